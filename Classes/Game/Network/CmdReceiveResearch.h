#pragma once
// Reply 11005: header only.
#include "Engine/Network/packet/CPacket.h"

class CmdReceiveResearch : public CPacket {
public:
    CmdReceiveResearch(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

private:
    bool complete = false;
};
