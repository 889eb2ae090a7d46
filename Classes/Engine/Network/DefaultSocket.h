#pragma once
// TCP over BSD sockets, IPv4 or IPv6 as the name resolves. The descriptor is non-blocking:
// connecting has a time-out, writes never block the main thread, and a write to a closed peer
// reports an error instead of raising SIGPIPE.
#include "Engine/Network/CommonSocket.h"

#include <atomic>
#include <sys/socket.h>

class DefaultSocket : public CommonSocket {
public:
    static constexpr int kDefaultConnectTimeoutMs = 10000;
    // A silent peer is probed after kKeepAliveIdleSeconds, every kKeepAliveIntervalSeconds, and
    // given up after kKeepAliveProbes unanswered probes; data it does not acknowledge within
    // kUnacknowledgedTimeoutMs ends the connection too. A half-open peer is thus noticed in
    // well under a minute, and the reader's read fails.
    static constexpr int kKeepAliveIdleSeconds = 10;
    static constexpr int kKeepAliveIntervalSeconds = 5;
    static constexpr int kKeepAliveProbes = 3;
    static constexpr int kUnacknowledgedTimeoutMs = 30000;

    DefaultSocket();
    ~DefaultSocket() override;

    int connectSocket(const char* host, int port) override;
    int readData(std::vector<char>& buffer, int count) override;
    int sendData(const char* bytes, int count) override;
    // Shuts the connection down, which wakes a read blocked on another thread. The descriptor
    // itself is released when the socket is destroyed, so that it cannot be reused under a
    // thread that still holds it.
    void closeSocket() override;

    void setConnectTimeoutMs(int ms) { connectTimeoutMs = ms; }
    // The connected descriptor (-1 before a connect succeeds), for checks of its options.
    int handle() const { return descriptor; }
    // Turns on keep-alive with the intervals above; false (logged) when the system refuses one.
    static bool setKeepAlive(int fd);

    // The first address the resolver gives for host, with port set; false when none.
    static bool resolve(const char* host, int port, sockaddr_storage& address, socklen_t& length);

private:
    std::atomic<int> descriptor{-1}; // set only when a connect succeeds
    std::atomic<int> newDescriptor{-1};
    std::atomic<bool> closed{false};
    int connectTimeoutMs = kDefaultConnectTimeoutMs;
};
