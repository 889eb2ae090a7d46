#pragma once
// Reply 1015: the server time.
#include "Engine/Network/packet/CPacket.h"

class CmdReceiveGetCurTime : public CPacket {
public:
    CmdReceiveGetCurTime(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    long long serverTime = 0;

private:
    bool complete = false;
};
