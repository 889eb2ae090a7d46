// The BSD socket under the client: name resolution for both families, and a connection over the
// IPv6 loopback when the machine has one.
#include "Engine/Network/DefaultSocket.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>
#include <poll.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// A listening IPv4 socket on the loopback at a port of the system's choice (in `a`); -1 when
// any step fails.
int listenOnLoopback(int backlog, sockaddr_in& a) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0) return -1;
    a = sockaddr_in{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof a;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener, backlog) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &l) != 0) {
        ::close(listener);
        return -1;
    }
    return listener;
}

TEST(DefaultSocket, ResolvesBothFamiliesAndPutsThePort) {
    struct Case {
        const char* host;
        int port;
        bool ok;
        int family;
    };
    for (const Case& c : {Case{"127.0.0.1", 8080, true, AF_INET}, Case{"::1", 443, true, AF_INET6},
                          Case{"", 1, false, 0}, Case{"no-such-host.invalid", 1, false, 0}}) {
        SCOPED_TRACE(c.host);
        sockaddr_storage address;
        socklen_t length = 0;
        ASSERT_EQ(DefaultSocket::resolve(c.host, c.port, address, length), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(address.ss_family, c.family);
        if (c.family == AF_INET) {
            EXPECT_EQ(length, sizeof(sockaddr_in));
            EXPECT_EQ(ntohs(reinterpret_cast<sockaddr_in&>(address).sin_port), c.port);
        } else {
            EXPECT_EQ(length, sizeof(sockaddr_in6));
            EXPECT_EQ(ntohs(reinterpret_cast<sockaddr_in6&>(address).sin6_port), c.port);
        }
    }
}

TEST(DefaultSocket, TalksOverTheIpv6Loopback) {
    const int listener = ::socket(AF_INET6, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_loopback;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(listener);
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin6_port);

    std::thread peer([listener] {
        const int c = ::accept(listener, nullptr, nullptr);
        char buf[4];
        ssize_t got = 0;
        while (got < 4) {
            const ssize_t n = ::recv(c, buf + got, static_cast<size_t>(4 - got), 0);
            if (n <= 0) break;
            got += n;
        }
        ::send(c, buf, static_cast<size_t>(got), 0);
        ::close(c);
    });

    DefaultSocket socket;
    ASSERT_EQ(socket.connectSocket("::1", port), 1);
    int sent = 0;
    while (sent < 4) {
        const int n = socket.sendData("ping" + sent, 4 - sent);
        ASSERT_GE(n, 0);
        sent += n;
    }
    std::vector<char> buffer;
    std::string echoed;
    while (echoed.size() < 4) {
        const int n = socket.readData(buffer, 16);
        if (n <= 0) break;
        echoed.append(buffer.data(), static_cast<size_t>(n));
    }
    EXPECT_EQ(echoed, "ping");
    EXPECT_EQ(socket.readData(buffer, 16), 0) << "the peer closed";
    EXPECT_LT(socket.sendData("x", 1) + socket.sendData("x", 1) + socket.sendData("x", 1), 3)
        << "writes to a closed peer fail instead of raising a signal";
    peer.join();
    ::close(listener);
}

TEST(DefaultSocket, AConnectionProbesASilentPeerWithShortKeepAlives) {
    sockaddr_in a{};
    const int listener = listenOnLoopback(1, a);
    ASSERT_GE(listener, 0);

    DefaultSocket socket;
    ASSERT_EQ(socket.connectSocket("127.0.0.1", ntohs(a.sin_port)), 1);
    struct Case {
        const char* name;
        int level, option, value;
    };
    for (const Case& c :
         {Case{"keep-alive", SOL_SOCKET, SO_KEEPALIVE, 1},
          Case{"idle", IPPROTO_TCP, TCP_KEEPIDLE, DefaultSocket::kKeepAliveIdleSeconds},
          Case{"interval", IPPROTO_TCP, TCP_KEEPINTVL, DefaultSocket::kKeepAliveIntervalSeconds},
          Case{"probes", IPPROTO_TCP, TCP_KEEPCNT, DefaultSocket::kKeepAliveProbes},
          Case{"unacknowledged", IPPROTO_TCP, TCP_USER_TIMEOUT, DefaultSocket::kUnacknowledgedTimeoutMs}}) {
        SCOPED_TRACE(c.name);
        int value = -1;
        socklen_t length = sizeof value;
        ASSERT_EQ(::getsockopt(socket.handle(), c.level, c.option, &value, &length), 0);
        EXPECT_EQ(value, c.value);
    }
    // Noticed within a minute: idle, then every probe unanswered.
    EXPECT_LE(DefaultSocket::kKeepAliveIdleSeconds +
                  DefaultSocket::kKeepAliveIntervalSeconds * DefaultSocket::kKeepAliveProbes,
              60);
    socket.closeSocket();
    ::close(listener);
}

TEST(DefaultSocket, NothingListeningFailsWithTheLogText) {
    DefaultSocket socket;
    socket.setConnectTimeoutMs(2000);
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t l = sizeof a;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&a), &l);
    ::close(probe); // a port that was free a moment ago and has no listener
    testing_support::LogCapture log;
    EXPECT_EQ(socket.connectSocket("127.0.0.1", ntohs(a.sin_port)), 0);
    EXPECT_TRUE(log.contains("Unable to connect to server "));
    std::vector<char> buffer;
    EXPECT_LT(socket.readData(buffer, 8), 0);
    EXPECT_LT(socket.sendData("x", 1), 0);
}

// A listener whose accept queue is full answers no new handshake, so a connect to it hangs the
// way one to an unreachable server does.
TEST(DefaultSocket, AConnectNobodyAnswersEndsAtTheTimeOut) {
    sockaddr_in a{};
    const int listener = listenOnLoopback(0, a);
    ASSERT_GE(listener, 0);

    // Fill the queue: connect until one connect is left unanswered.
    std::vector<int> fillers;
    bool full = false;
    for (int i = 0; i < 8 && !full; ++i) {
        const int f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        fillers.push_back(f);
        if (::connect(f, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) continue;
        pollfd p{f, POLLOUT, 0};
        full = ::poll(&p, 1, 300) == 0;
    }
    if (!full) {
        for (int f : fillers) ::close(f);
        ::close(listener);
        GTEST_SKIP() << "this kernel answers connects beyond the accept queue";
    }

    testing_support::LogCapture log;
    DefaultSocket socket;
    socket.setConnectTimeoutMs(300);
    EXPECT_EQ(socket.connectSocket("127.0.0.1", ntohs(a.sin_port)), 0);
    EXPECT_TRUE(log.contains("connect timed out after 300 ms"));
    EXPECT_TRUE(log.contains("Unable to connect to server "));
    for (int f : fillers) ::close(f);
    ::close(listener);
}

} // namespace
