#pragma once
// Reply 10001: the item inventory. The handler takes the list over (moves it out).
#include "Engine/Network/packet/CPacket.h"
#include "Game/Items/DataInventoryItem.h"

#include <vector>

class CmdReceiveItemInfo : public CPacket {
public:
    CmdReceiveItemInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    std::vector<DataInventoryItem> items;

private:
    bool complete = false;
};
