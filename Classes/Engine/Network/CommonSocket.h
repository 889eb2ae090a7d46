#pragma once
// The socket a client reads and writes. Reads happen on the client's reader thread, connecting
// too; writes on the main thread; closeSocket may come from either and must wake a blocked read.
#include <vector>

class CommonSocket {
public:
    // 1 when connected, 0 otherwise.
    virtual int connectSocket(const char* host, int port) = 0;
    // Up to count bytes into the start of buffer: the count read, 0 when the peer closed the
    // connection (or the socket was closed), negative on error.
    virtual int readData(std::vector<char>& buffer, int count) = 0;
    // The count written (0 when nothing can be written just now), negative on error.
    virtual int sendData(const char* bytes, int count) = 0;
    virtual void closeSocket() = 0;
    virtual ~CommonSocket() = default;
};
