#pragma once
// The rock maze on stage for its tests: a configuration of the test's own, the player's G, the
// clock, the maze's view and the requests sent.
#include "support/DialogStage.h"

#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/RockMazeView.h"
#include "engine/files/UserDefault.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rock_maze_testing {

constexpr long kNow = 1700000000;

class RockMazeStage : public dialog_testing::DialogStage {
protected:
    // The maze with this configuration, 1000 G, and `view` as its dialogs.
    void startMaze(const std::string& config, RockMazeView* view) {
        engine::UserDefault::getInstance()->setStringForKey("RockMaze.json", config);
        JsonMgr::getInstance()->init();
        RockMazeMgr::destroyInstance();
        maze = RockMazeMgr::getInstance();
        data = GameDataMgr::getInstance();
        GameDataMgr::paymentOn = false;
        data->myInfo.coin = 1000;
        CityMgr::getInstance();
        Utility::setCurTime(kNow);
        RockMazeView::install(view);
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        RockMazeView::install(nullptr);
        RockMazeMgr::destroyInstance();
        DialogStage::TearDown();
    }
    void deliver(int command, int code, const wire_bytes::Body& body = wire_bytes::Body()) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, code, body)));
    }

    RockMazeMgr* maze = nullptr;
    GameDataMgr* data = nullptr;
    std::vector<testing_support::SentPacket> sent;
};

} // namespace rock_maze_testing
