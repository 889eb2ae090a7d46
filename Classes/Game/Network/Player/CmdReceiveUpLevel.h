#pragma once
// Reply 1013: the player's new level.
#include "Engine/Network/packet/CPacket.h"

class CmdReceiveUpLevel : public CPacket {
public:
    CmdReceiveUpLevel(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    int newLevel = 0;
    int secondValue = 0;

private:
    bool complete = false;
};
