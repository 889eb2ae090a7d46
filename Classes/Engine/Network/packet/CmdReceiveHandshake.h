#pragma once
// The reply to the server's greeting (command 0).
#include "Engine/Network/packet/CPacket.h"

#include <string>

class CmdReceiveHandshake : public CPacket {
public:
    CmdReceiveHandshake(const char* bytes, int count);
    // Header, then the body as one string.
    void readData();
    const std::string& getMessage() const { return message; }

private:
    std::string message;
};
