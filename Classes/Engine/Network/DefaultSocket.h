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

    // The first address the resolver gives for host, with port set; false when none.
    static bool resolve(const char* host, int port, sockaddr_storage& address, socklen_t& length);

private:
    std::atomic<int> descriptor{-1}; // set only when a connect succeeds
    std::atomic<int> newDescriptor{-1};
    std::atomic<bool> closed{false};
    int connectTimeoutMs = kDefaultConnectTimeoutMs;
};
