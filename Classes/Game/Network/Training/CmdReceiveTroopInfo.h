#pragma once
// Reply 1003: the player's troops (type and count; level 0).
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/TroopStruct.h"

#include <vector>

class CmdReceiveTroopInfo : public CPacket {
public:
    CmdReceiveTroopInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    std::vector<TroopStruct> troops;

private:
    bool complete = false;
};
