#pragma once
// Reply 7037: a goat harvested: its id and the rewards it brought.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Items/DataInventoryItem.h"

#include <vector>

class CmdReceiveHarvestGoat : public CPacket {
public:
    // Each reward: short item type, byte level, short count.
    static constexpr int kRewardBytes = 2 + 1 + 2;

    CmdReceiveHarvestGoat(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported, the rewards emptied) when
    // it is short or its count lies.
    bool readData();
    bool isComplete() const { return complete; }

    int goatId = 0;
    // Made from the item configuration, with the count received.
    std::vector<DataInventoryItem> rewards;

private:
    bool complete = false;
};
