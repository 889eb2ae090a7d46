// The island dialogs on stage: the reward chests (one free, two bought, never a fourth), the
// taken island's buttons by whose island it is, and the island battles asked for behind the
// clouds with the way back to the map when the server refuses.
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/NoticeTexts.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/GUIs/WorldMap/IslandDialogs.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/WorldMap/WorldMapCommands.h"
#include "Game/WorldMap/WorldMapMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using layout_widgets::isShown;
using layout_widgets::labelText;

// Runs the island dialogs and the map's attack calls on a small world map config and checks
// buttons, coins, game state and packets. The player is user 77 of clan 5 with 100 coins, so an
// island with ownerId 77 is the player's own and one with 78 belongs to somebody else. The dialog
// tests call the click handlers directly and compare the coins with moneyOpen and moneyHelp. The
// attack tests set canAttack, let the frames run and then deliver the server's reply.
constexpr const char* kConfig = R"({
  "config": {"production": 1000, "capacity": 1000, "maxHelp": 1, "moneyHelp": [10], "moneyOpen": [0, 5, 7]},
  "clan": [{"numIsland": 3, "maxIslandOwner": 2}],
  "gift": [{"id": 1, "level": 1, "number": 100}]
})";

class IslandDialogs : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::recordPackets(sent);
        testing_support::useConfig({{"WorldMap.json", kConfig}});
        // Dropped after the config is set, so that the manager the tests get is a new one.
        WorldMapMgr::destroyInstance();
        GameDataMgr* d = GameDataMgr::getInstance();
        d->myInfo.userId = 77;
        d->myInfo.clan.id = 5;
        d->myInfo.clan.level = 1;
        d->setMoney("coin", 100);
        // A static that the attacks switch to kIsland, so each test has to start from the map's
        // state again.
        GameDataMgr::gameState = GameState::kWorldMap;
    }
    void TearDown() override {
        // The observer writes into `sent`, which goes with the fixture.
        ServerCommunication::sendObserver = nullptr;
        map()->canAttack = false;
        DialogStage::TearDown();
    }
    static WorldMapMgr* map() { return WorldMapMgr::getInstance(); }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    // Runs one second of frames, 60 steps of 1/60 s, so that a closed dialog can leave or the
    // clouds can finish before the test looks on.
    void settle() {
        for (int i = 0; i < 60; ++i) step(1.f / 60);
    }
    std::vector<testing_support::SentPacket> sent;
};

TEST_F(IslandDialogs, OneChestIsFreeTwoAreBoughtAndAFourthCannotBeOpened) {
    ChestIslandGui* chests = ChestIslandGui::getInstance();
    ASSERT_NE(chests, nullptr);
    chests->startDialog();
    chests->setGiftIndex(0);
    fr::Button* more = chests->getMoreButton();
    ASSERT_NE(more, nullptr);
    // Buying is barred until the free chest has been opened.
    EXPECT_FALSE(more->isEnabled());
    // Round 0 opens the free chest and buys the next for 5, round 1 opens that one and buys
    // another for 7, and round 2 opens the last and buys nothing.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        chests->onChest(chests->chestButton(k), 0);
        EXPECT_FALSE(chests->chestButton(k)->isVisible());
        // In the last round this is the fourth chest, which stays disabled for good.
        EXPECT_FALSE(chests->chestButton(k + 1)->isEnabled());
        if (k < 2) {
            EXPECT_TRUE(more->isEnabled());
            chests->onButtonClick(more, 0);
            EXPECT_TRUE(chests->chestButton(k + 1)->isEnabled());
            EXPECT_FALSE(more->isEnabled());
        }
    }
    EXPECT_FALSE(more->isEnabled());
    // moneyOpen ends at 7, so after the second purchase the price stays on its last entry.
    EXPECT_EQ(chests->getNextPrice(), 7);
    EXPECT_EQ(labelText(chests->getRoot(), "cost"), "7");
    // One packet for each purchase; the free chest sends none of this kind.
    EXPECT_EQ(sentCount(world_map_cmd::MORE_GIFT), 2);
    // The free chest and two at 5 and 7.
    EXPECT_EQ(GameDataMgr::getInstance()->getMoney("coin"), 100 - 5 - 7);
}

TEST_F(IslandDialogs, AClanMatesTakenIslandShowsAttackOnlyWithAHelpRequest) {
    struct Case {
        bool help;
        bool attack;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.help);
        DataIsland island;
        island.islandId = 2;
        island.ownerId = 78;
        island.holderId = 900;
        island.ownerName = "mate";
        island.holderName = "taker";
        island.helpRequested = c.help;
        OccupyIslandGui* dialog = OccupyIslandGui::getInstance();
        ASSERT_NE(dialog, nullptr);
        dialog->showFriendIsland(island);
        EXPECT_EQ(isShown(dialog->getRoot(), "button_atk"), c.attack);
        // Visiting is offered with or without a request, while asking for help belongs to the
        // owner's own island.
        EXPECT_TRUE(isShown(dialog->getRoot(), "button_visit"));
        EXPECT_FALSE(isShown(dialog->getRoot(), "button_help"));
        EXPECT_EQ(labelText(dialog->getRoot(), "owner_name"), "mate");
        // Closed and given time to leave, so that the next row opens the shared dialog afresh.
        dialog->remove();
        settle();
    }
}

TEST_F(IslandDialogs, TheOwnTakenIslandsHelpButtonGoesWhenTheHelpsAreUsedUp) {
    DataIsland island;
    island.islandId = 2;
    island.ownerId = 77;
    island.holderId = 900;
    // maxHelp is 1, so with none used one request is left, and with one used there is none.
    for (int used : {0, 1}) {
        SCOPED_TRACE(used);
        map()->helpsUsed = used;
        OccupyIslandGui* dialog = OccupyIslandGui::getInstance();
        dialog->showMyIsland(island);
        fr::Button* help = layout_widgets::hostedButton(dialog->getRoot(), "button_help");
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->isEnabled(), used == 0);
        EXPECT_FALSE(isShown(dialog->getRoot(), "button_visit"));
        if (used == 0) {
            EXPECT_EQ(labelText(dialog->getRoot(), "cost"), "10");
            dialog->onButtonClick(help, 0);
            EXPECT_EQ(sentCount(world_map_cmd::HELP_OCCUPY), 1);
            // The 10 coins of moneyHelp go at the click, 100 - 10 = 90, before any reply has come.
            EXPECT_EQ(GameDataMgr::getInstance()->getMoney("coin"), 90);
        }
        dialog->remove();
        settle();
    }
}

TEST_F(IslandDialogs, WithoutAnArmyAnIslandAttackIsOnlyANotice) {
    map()->canAttack = false;
    EXPECT_FALSE(map()->attackFreeIsland(1));
    EXPECT_FALSE(map()->attackHeldIsland(900, 2));
    // Neither way of attacking may reach the server; the sum covers both commands at once.
    EXPECT_EQ(sentCount(battle_cmd::GET_BATTLE_INFO) + sentCount(battle_cmd::ATTACK_OCCUPY), 0);
    EXPECT_EQ(GameDataMgr::gameState, GameState::kWorldMap);
    const std::vector<std::string> notices = testing_support::noticeTexts();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), localizedText("NeedArmyToAttack"));
}

TEST_F(IslandDialogs, AFreeIslandsAttackAsksForItsBattleInTheIslandState) {
    map()->canAttack = true;
    ASSERT_TRUE(map()->attackFreeIsland(3));
    // The change of state and the request are looked for only after the clouds have had their
    // second of frames.
    settle();
    EXPECT_EQ(GameDataMgr::gameState, GameState::kIsland);
    const testing_support::SentPacket* ask = testing_support::lastOf(sent, battle_cmd::GET_BATTLE_INFO);
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(MatchSearch::getInstance()->isWaiting());
    // Emptied so that the count below holds only what the refusal itself sends; `ask` was taken
    // from `sent` and is not used after this.
    sent.clear();
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(battle_cmd::GET_BATTLE_INFO, 4, wire_bytes::Body())));
    EXPECT_EQ(GameDataMgr::gameState, GameState::kWorldMap);
    // Going back to the map asks the server for the islands again, exactly once.
    EXPECT_EQ(sentCount(world_map_cmd::ISLAND_MAP_INFO), 1);
}

TEST_F(IslandDialogs, ARefusedHeldIslandAttackReturnsToTheMap) {
    map()->canAttack = true;
    ASSERT_TRUE(map()->attackHeldIsland(900, 2));
    settle();
    EXPECT_EQ(GameDataMgr::gameState, GameState::kIsland);
    ASSERT_EQ(sentCount(battle_cmd::ATTACK_OCCUPY), 1);
    // The search waits for this command and not for GET_BATTLE_INFO as with a free island, so the
    // refusal has to arrive under the same one.
    EXPECT_EQ(MatchSearch::getInstance()->getAwaitedCommand(), battle_cmd::ATTACK_OCCUPY);
    sent.clear();
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(battle_cmd::ATTACK_OCCUPY, 5, wire_bytes::Body())));
    EXPECT_EQ(GameDataMgr::gameState, GameState::kWorldMap);
    EXPECT_EQ(sentCount(world_map_cmd::ISLAND_MAP_INFO), 1);
    // The refusal must also end the wait, or the search would still count on a battle while the
    // player is back on the map.
    EXPECT_FALSE(MatchSearch::getInstance()->isAwaitingBattle());
}

} // namespace
