#pragma once
// Reply 7013: the player's rose event: seeds, a second counter and whether today's gift is due.
#include "Engine/Network/packet/CPacket.h"

class CmdReceiveRoseEventInfo : public CPacket {
public:
    CmdReceiveRoseEventInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    int seeds = 0;
    int secondValue = 0;
    bool dailyGift = false;

private:
    bool complete = false;
};
