#pragma once
// The rock-maze event: its dice, mazes and steps.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <memory>
#include <rapidjson/document.h>
#include <string>
#include <vector>

class CmdReceivedMazeGift;

class RockMazeMgr : public ManagerInstance<RockMazeMgr> {
public:
    virtual ~RockMazeMgr() = default;

    // One city logic run while the event runs.
    virtual void loop() {}

    // The maze's configuration ("attackGift": level key -> list of {"id", "level", "num"}); none
    // until it is loaded.
    std::shared_ptr<const rapidjson::Document> config;
    // The key of the level-dependent tables, and the reward entry of the current maze battle.
    std::string levelKey = "5";
    // Dice the player holds.
    int numDice = 0;
    int attackGiftIndex = 0;

    // The walker reached a chest (7048): its gift is kept (the walker moves once the maze dialog
    // exists).
    virtual void onGetRockMazeMoveChest(CmdReceivedMazeGift* reply);
    std::vector<DataInventoryItem> chestGift;

protected:
    friend class ManagerInstance<RockMazeMgr>;
    RockMazeMgr() = default;
};
