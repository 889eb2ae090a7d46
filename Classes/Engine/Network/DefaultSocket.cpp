/*
 * Connects, reads and writes a TCP socket without blocking in the kernel for longer than a short
 * poll. newDescriptor holds the socket from its creation, so closeSocket can reach it even while
 * connecting; descriptor is set only once the connection stands, and reading and writing go by it.
 * closeSocket raises closed and shuts the connection down, and the waiting loops in the other
 * methods watch that flag. The descriptor itself is closed by the destructor or by the next
 * connectSocket.
 */
#include "Engine/Network/DefaultSocket.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

namespace {
// Waits are cut into slices so that a close from another thread is noticed quickly.
constexpr int kPollSliceMs = 50;
} // namespace

DefaultSocket::DefaultSocket() = default;

DefaultSocket::~DefaultSocket() {
    const int fd = newDescriptor.exchange(-1);
    if (fd >= 0) {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
}

// Takes the first address the resolver returns, IPv4 or IPv6. This may block, and closeSocket does
// not interrupt it.
bool DefaultSocket::resolve(const char* host, int port, sockaddr_storage& address, socklen_t& length) {
    std::memset(&address, 0, sizeof address);
    length = 0;
    if (host == nullptr || *host == '\0') return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    if (::getaddrinfo(host, nullptr, &hints, &result) != 0 || result == nullptr) return false;
    std::memcpy(&address, result->ai_addr, result->ai_addrlen);
    ::freeaddrinfo(result);
    // No service was given to getaddrinfo, so the port is filled in here, in network byte order:
    // port 80 is stored as the bytes 0, 80.
    const uint16_t netPort = htons(static_cast<uint16_t>(port));
    if (address.ss_family == AF_INET) {
        reinterpret_cast<sockaddr_in&>(address).sin_port = netPort;
        length = sizeof(sockaddr_in);
        return true;
    }
    if (address.ss_family == AF_INET6) {
        reinterpret_cast<sockaddr_in6&>(address).sin6_port = netPort;
        length = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

bool DefaultSocket::setKeepAlive(int fd) {
    struct Option {
        int level, name, value;
        const char* label;
    };
    const Option options[] = {
        {SOL_SOCKET, SO_KEEPALIVE, 1, "SO_KEEPALIVE"},
        {IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveIdleSeconds, "TCP_KEEPIDLE"},
        {IPPROTO_TCP, TCP_KEEPINTVL, kKeepAliveIntervalSeconds, "TCP_KEEPINTVL"},
        {IPPROTO_TCP, TCP_KEEPCNT, kKeepAliveProbes, "TCP_KEEPCNT"},
        {IPPROTO_TCP, TCP_USER_TIMEOUT, kUnacknowledgedTimeoutMs, "TCP_USER_TIMEOUT"},
    };
    bool ok = true;
    for (const Option& o : options) {
        // A refused option is logged and the remaining ones are still tried; connectSocket goes on
        // without them.
        if (::setsockopt(fd, o.level, o.name, &o.value, sizeof o.value) == 0) continue;
        engine::log("socket option %s refused: %s", o.label, std::strerror(errno));
        ok = false;
    }
    return ok;
}

int DefaultSocket::connectSocket(const char* host, int port) {
    sockaddr_storage address;
    socklen_t length = 0;
    const bool resolved = resolve(host, port, address, length);
    // A host that did not resolve gets an IPv4 socket that is never connected, and leaves by the
    // common failure path below.
    const int family = resolved && address.ss_family == AF_INET6 ? AF_INET6 : AF_INET;
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        engine::log("Unable to init socket");
        return 0;
    }
    const int previous = newDescriptor.exchange(fd);
    if (previous >= 0) ::close(previous);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
    setKeepAlive(fd);

    bool ok = false;
    if (!resolved) {
        engine::log("cannot resolve the server address");
    } else if (!closed && ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0) {
        ok = true;
    } else if (!closed && errno == EINPROGRESS) {
        // A steady clock, so that changing the system time neither shortens nor prolongs the wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(connectTimeoutMs);
        while (!closed) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0) {
                engine::log("connect timed out after %d ms", connectTimeoutMs);
                break;
            }
            pollfd p{fd, POLLOUT, 0};
            // With 120 ms left the waits are about 50, 50 and 20 ms, and closed is looked at
            // between them.
            const int r = ::poll(&p, 1, static_cast<int>(left < kPollSliceMs ? left : kPollSliceMs));
            if (r < 0 && errno != EINTR) break;
            if (r > 0) {
                // poll also reports a failed connect as ready, so only SO_ERROR tells success (0)
                // from refusal.
                int error = 0;
                socklen_t len = sizeof error;
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len);
                ok = error == 0;
                break;
            }
        }
    }
    // closed is tested again because closeSocket may have come while the connection was being
    // made.
    if (ok && !closed) {
        descriptor = fd;
        return 1;
    }
    engine::log("Unable to connect to server ");
    ::shutdown(fd, SHUT_RDWR);
    return 0;
}

int DefaultSocket::readData(std::vector<char>& buffer, int count) {
    if (count <= 0) return 0;
    // The buffer only grows, so it can be longer than the data; the returned count tells how much
    // of it is valid.
    if (buffer.size() < static_cast<size_t>(count)) buffer.resize(static_cast<size_t>(count));
    const int fd = descriptor;
    if (fd < 0) return -1;
    while (!closed) {
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, kPollSliceMs);
        if (r < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (r == 0) continue;
        // Does not block even if poll's report no longer holds; the EAGAIN that follows leads back
        // to polling. A result of 0 means the peer has ended its side.
        const ssize_t n = ::recv(fd, buffer.data(), static_cast<size_t>(count), MSG_DONTWAIT);
        if (n >= 0) return static_cast<int>(n);
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
        return -1;
    }
    return 0;
}

int DefaultSocket::sendData(const char* bytes, int count) {
    const int fd = descriptor;
    if (fd < 0 || closed) return -1;
    if (count <= 0) return 0;
    // May take fewer bytes than offered, so the caller has to send the rest. MSG_NOSIGNAL turns a
    // write to a broken connection into an error instead of a SIGPIPE, which by default ends the
    // process.
    const ssize_t n = ::send(fd, bytes, static_cast<size_t>(count), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n >= 0) return static_cast<int>(n);
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
    return -1;
}

void DefaultSocket::closeSocket() {
    // Raised before the shutdown, so a thread woken by it finds the flag set when it tests its
    // loop again.
    closed = true;
    const int fd = newDescriptor;
    // Only shut down: this wakes a blocked poll but keeps the number taken. Closing here could let
    // the system give the same number to another file while the reader still uses it.
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}
