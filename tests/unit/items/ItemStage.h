#pragma once
// The item tests' stage: the game screen on stage, an empty inventory, the requests recorded, and
// item stacks made in one line.
#include "support/DialogStage.h"
#include "support/SentPackets.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/Network/ServerCommunication.h"

#include <vector>

namespace item_testing {

inline DataInventoryItem stack(int id, int type, int level, int count, int value = 0) {
    DataInventoryItem item;
    item.id = id;
    item.type = type;
    item.level = level;
    item.count = count;
    item.value = value;
    return item;
}

class ItemStage : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::recordPackets(sent);
        data()->itemList.clear();
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    // Frames (and their actions) for that long.
    void settle(float seconds = 1.f) {
        for (float t = 0; t < seconds; t += 1.f / 60) step(1.f / 60);
    }
    const testing_support::SentPacket* last(int command) const { return testing_support::lastOf(sent, command); }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }

    std::vector<testing_support::SentPacket> sent;
};

} // namespace item_testing
