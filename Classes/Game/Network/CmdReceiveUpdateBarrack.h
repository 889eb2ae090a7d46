#pragma once
// Reply 11014: header only; the player data reads the barrack records from the body itself.
#include "Engine/Network/packet/CPacket.h"

class CmdReceiveUpdateBarrack : public CPacket {
public:
    CmdReceiveUpdateBarrack(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

private:
    bool complete = false;
};
