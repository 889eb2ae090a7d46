#pragma once
// A reply read by its header only; its handler reads the rest of the body itself.
#include "Engine/Network/packet/CPacket.h"

class CmdReceiveErrorCode : public CPacket {
public:
    CmdReceiveErrorCode(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

private:
    bool complete = false;
};
