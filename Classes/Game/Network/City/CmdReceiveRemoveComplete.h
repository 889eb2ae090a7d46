#pragma once
// Replies 2011 and 2019: an obstacle removed, with its rewards.
#include "Engine/Network/packet/CPacket.h"

class CmdReceiveRemoveComplete : public CPacket {
public:
    CmdReceiveRemoveComplete(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    int objectId = 0;
    int coinReward = 0;
    int diceReward = 0;

private:
    bool complete = false;
};
