#pragma once
// Replies that bring event gifts as inventory items made from the item configuration, with the
// counts received.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Items/DataInventoryItem.h"

#include <vector>

// Reply 7010: the gifts for sharing a photo. byte n; n groups: byte item type, byte m,
// m x (byte level, short count). Items with a count of 0 or less are dropped.
class CmdReceivedGiftList : public CPacket {
public:
    static constexpr int kGroupMin = 1 + 1;
    static constexpr int kLevelBytes = 1 + 2;

    CmdReceivedGiftList(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    std::vector<DataInventoryItem> gifts;

private:
    bool complete = false;
};

// Reply 7048: a rock-maze chest. Two ints the maze does not use, int n, n x (int type, int level,
// int count) keeping the items with a count above 0, then a bool that adds one item of type 25.
class CmdReceivedMazeGift : public CPacket {
public:
    static constexpr int kItemBytes = 4 * 3;
    static constexpr int kBonusType = 25;

    CmdReceivedMazeGift(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    int firstValue = 0;
    int secondValue = 0;
    std::vector<DataInventoryItem> gifts;

private:
    bool complete = false;
};
