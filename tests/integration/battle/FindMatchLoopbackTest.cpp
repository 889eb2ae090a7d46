// A search for a player from the attack screen or the battle's next button against the loopback
// game server: answered, it opens the battle; refused, or left unanswered for the search's wait,
// the gold comes back, the clouds open, the player is home with a message (the own city's visit
// brings the player's figures again), and an answer that comes after that is left, also when it
// arrives while the next search waits.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Battle/BattleGui.h"
#include "Game/GUIs/Battle/BattleHud.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GameProviders.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/Screens/GameScreen.h"
#include "Game/GUIs/City/CityScreens.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"
#include "support/GameScreenLoopback.h"
#include "support/SessionLoopback.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::LoopbackServer;
using testing_support::pumpFrames;
using testing_support::pumpUntil;
using testing_support::sampleScenario;

std::string received(int command) { return "RECV 1 " + std::to_string(command) + " "; }

class FindMatchLoopback : public testing_support::GameScreenLoopback {
protected:
    // Logged in with the sample city shown and the attack screen open, no shield.
    bool atTheAttackScreen(LoopbackServer& server) {
        if (!atHome(server, [&] { return !data->mapPoints.empty(); })) return false;
        findMatch = CityScreens::getInstance()->getGuiFindMatch();
        if (!findMatch || !findMatch->getSearchButton()) return false;
        CityScreens::getInstance()->getCityGuiLeft()->onAttack(
            CityScreens::getInstance()->getCityGuiLeft()->getAttackButton(), 0);
        goldBefore = data->myInfo.gold;
        return findMatch->isVisible() && findMatch->getSearchCost() > 0 && goldBefore >= findMatch->getSearchCost();
    }
    // A tap on the search button; the request goes once the clouds have met.
    bool search() {
        // Sent is what counts: a quick refusal can end the wait within the frame it was sent in.
        const int sentBefore = log->count("find match: point ");
        findMatch->onButtonClick(findMatch->getSearchButton(), 0);
        return pumpUntil([&] { return log->count("find match: point ") > sentBefore; });
    }
    // The next 9001 gets these actions instead of the scenario's battle.
    void nextSearchGets(LoopbackServer& server, const std::string& actions) {
        server.control(R"({"op": "next", "command": 9001, "actions": )" + actions + R"(, "tag": "next"})");
        ASSERT_TRUE(server.waitForLines("ACK next", 1));
    }
    // Home again: the gold back, the clouds open, the own city asked for, and the message.
    void expectHomeWithMessage(LoopbackServer& server, const char* messageKey) {
        EXPECT_FALSE(MatchSearch::getInstance()->isWaiting());
        EXPECT_EQ(data->myInfo.gold, goldBefore);
        EXPECT_EQ(MatchSearch::getInstance()->getGoldPaid(), 0);
        EXPECT_TRUE(CityScreens::getInstance()->getLoadingGui()->isOpen());
        EXPECT_EQ(GameDataMgr::gameState, 0);
        EXPECT_FALSE(BattleMgr::getInstance()->isRunning());
        CustomDialog* box = CustomDialog::getCurInstance();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(CustomDialog::isShowing());
        EXPECT_EQ(box->getText(), localizedText(messageKey));
        EXPECT_TRUE(server.waitForLines(received(player_cmd::VISIT_FRIEND), 1)) << "the own city is asked for";
    }

public:
    bool atTheAttackScreenFor(LoopbackServer& server) { return atTheAttackScreen(server); }
    bool searchFor() { return search(); }
    void nextSearchGetsFor(LoopbackServer& server, const std::string& actions) { nextSearchGets(server, actions); }
    void stepFor(int frames) { step(1.f / 60, frames); }
    int searchesSent() const { return log->count("find match: point "); }
    CityMgr* cityFor() const { return city; }
    void expectHomeWithMessageFrom(LoopbackServer& server, const char* messageKey, int gold) {
        goldBefore = gold;
        expectHomeWithMessage(server, messageKey);
    }

protected:
    GuiFindMatch* findMatch = nullptr;
    int goldBefore = 0;
};

TEST_F(FindMatchLoopback, AnAnsweredSearchPaysOnceAndOpensTheBattle) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(atTheAttackScreen(server));
    // The single-player progress of the log-in reached the screen: the sample's highest point,
    // clamped to the sample's three configured points.
    EXPECT_EQ(findMatch->getCurrentPoint(), 3);
    EXPECT_EQ(findMatch->getPointCount(), 3);
    findMatch->onButtonClick(findMatch->getSearchButton(), 0);
    EXPECT_EQ(data->myInfo.gold, goldBefore - findMatch->getSearchCost());
    ASSERT_TRUE(pumpUntil([] { return BattleMgr::getInstance()->isRunning(); }));
    EXPECT_FALSE(MatchSearch::getInstance()->isWaiting());
    EXPECT_EQ(MatchSearch::getInstance()->getGoldPaid(), 0);
    EXPECT_EQ(data->myInfo.gold, goldBefore - findMatch->getSearchCost());
    EXPECT_EQ(GameDataMgr::gameState, 1);
    EXPECT_FALSE(findMatch->isVisible());
    server.sync();
    EXPECT_EQ(server.countLines(received(battle_cmd::GET_BATTLE_INFO)), 1);
}

TEST_F(FindMatchLoopback, ARefusedSearchGivesTheGoldBackAndTakesThePlayerHomeWithAMessage) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(atTheAttackScreen(server));
    nextSearchGets(server, R"([{"command": 9001, "error": 5}])");
    ASSERT_TRUE(search());
    ASSERT_TRUE(server.waitForLines(received(battle_cmd::GET_BATTLE_INFO), 1));
    ASSERT_TRUE(pumpUntil([] { return !MatchSearch::getInstance()->isWaiting(); }));
    pumpUntil([&] { return CityScreens::getInstance()->getLoadingGui()->isOpen(); }, 2);
    expectHomeWithMessage(server, MatchSearch::kRefusedMessage);
    EXPECT_TRUE(log->contains("refused with code 5"));
}

TEST_F(FindMatchLoopback, AnUnansweredSearchGivesUpAfterItsWaitResyncsThroughTheOwnCityAndLeavesTheLateAnswer) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(atTheAttackScreen(server));
    nextSearchGets(server, "[]");
    server.sync();
    const int playerAsks = server.countLines(received(player_cmd::GET_PLAYER_INFO));
    ASSERT_TRUE(search());
    ASSERT_TRUE(server.waitForLines(received(battle_cmd::GET_BATTLE_INFO), 1));
    // Just short of the wait nothing has changed yet.
    const float frame = 1.f / 60;
    const int frames = static_cast<int>(MatchSearch::kReplySeconds / frame);
    step(frame, frames - 30);
    EXPECT_TRUE(MatchSearch::getInstance()->isWaiting());
    EXPECT_EQ(data->myInfo.gold, goldBefore - findMatch->getSearchCost());
    step(frame, 60);
    EXPECT_TRUE(log->contains("no answer in 20 s"));
    expectHomeWithMessage(server, MatchSearch::kTimedOutMessage);
    // The own city's visit is answered with the player, the city and the troops: no separate ask.
    ASSERT_TRUE(pumpUntil([&] { return !data->getBuildingList().empty(); }));
    server.sync();
    EXPECT_EQ(server.countLines(received(player_cmd::GET_PLAYER_INFO)), playerAsks);
    EXPECT_EQ(data->myInfo.gold, goldBefore) << "the server's figure: it booked nothing";

    // The battle the server finds at last is not opened over the city.
    ASSERT_TRUE(server.run("1", R"([{"command": 9001, "message": "battle", "ref": "battle"}])"));
    ASSERT_TRUE(pumpUntil([&] { return log->contains("after its time-out, left"); }));
    pumpFrames(10);
    EXPECT_FALSE(BattleMgr::getInstance()->isRunning());
    EXPECT_EQ(GameDataMgr::gameState, 0);
    EXPECT_EQ(MatchSearch::getInstance()->getLateAnswers(), 0);
}

TEST_F(FindMatchLoopback, ALostConnectionEndsTheWaitAndLeavesThePlayerToTheDisconnectDialog) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(atTheAttackScreen(server));
    nextSearchGets(server, R"([{"action": "close"}])");
    ASSERT_TRUE(search());
    ASSERT_TRUE(pumpUntil([] { return !MatchSearch::getInstance()->isWaiting(); }));
    EXPECT_TRUE(log->contains("connection lost while waiting"));
    EXPECT_EQ(MatchSearch::getInstance()->getGoldPaid(), 0);
    // Its wait has ended: no time-out follows over the disconnect dialog.
    step(1.f / 60, static_cast<int>(MatchSearch::kReplySeconds * 60) + 60);
    EXPECT_FALSE(log->contains("no answer in"));
    EXPECT_EQ(MatchSearch::getInstance()->getLateAnswers(), 0);
}

TEST_F(FindMatchLoopback, AGivenUpSearchsAnswerComingWhileTheNextSearchWaitsIsLeftAndTheNextIsServed) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(atTheAttackScreen(server));
    const int cost = findMatch->getSearchCost();
    nextSearchGets(server, "[]");
    ASSERT_TRUE(search());
    step(1.f / 60, static_cast<int>(MatchSearch::kReplySeconds * 60) + 60);
    expectHomeWithMessage(server, MatchSearch::kTimedOutMessage);
    ASSERT_TRUE(pumpUntil([&] { return !data->getBuildingList().empty(); }));
    CustomDialog::getCurInstance()->pressShownButton();
    pumpUntil([] { return !CustomDialog::isShowing(); }, 2);

    // The server answers the given-up search at last (refused) and then the new one.
    // The player brought again has the sample's shield back.
    data->myInfo.shieldEndTime = 0;
    CityScreens::getInstance()->getCityGuiLeft()->onAttack(
        CityScreens::getInstance()->getCityGuiLeft()->getAttackButton(), 0);
    ASSERT_TRUE(findMatch->isVisible());
    nextSearchGets(server, R"([{"command": 9001, "error": 5}, {"action": "find_match"}])");
    ASSERT_TRUE(search());
    ASSERT_TRUE(pumpUntil([] { return BattleMgr::getInstance()->isRunning(); }));
    EXPECT_TRUE(log->contains("answer 5 after its time-out, left"));
    EXPECT_FALSE(log->contains("refused with code 5"));
    EXPECT_EQ(GameDataMgr::gameState, 1);
    EXPECT_EQ(MatchSearch::getInstance()->getLateAnswers(), 0);
    EXPECT_EQ(data->myInfo.gold, goldBefore - cost) << "charged by the server, not given back";
    EXPECT_FALSE(CustomDialog::isShowing());
}

// From a battle the attack screen's search opened, the next button's search fails as the server
// is told to: the old battle is left, its display hidden, the price given back once, home.
void nextSearchFails(FindMatchLoopback& t, LoopbackServer& server, const std::string& actions, const char* message) {
    ASSERT_TRUE(t.atTheAttackScreenFor(server));
    ASSERT_TRUE(t.searchFor());
    ASSERT_TRUE(pumpUntil([] { return BattleMgr::getInstance()->isRunning(); }));
    ASSERT_TRUE(pumpUntil([&] { return CityScreens::getInstance()->getLoadingGui()->isOpen(); }));
    BattleMgr* battle = BattleMgr::getInstance();
    BattleGui* hud = BattleHud::gui();
    ASSERT_TRUE(hud->isNextShown());
    GameDataMgr* data = GameDataMgr::getInstance();
    const int inBattle = data->myInfo.gold;

    t.nextSearchGetsFor(server, actions);
    // The search goes out once the clouds have closed; a quick refusal may end its wait within the
    // same frame, so what is waited for is the search sent, not the wait seen.
    const int sentBefore = t.searchesSent();
    hud->onButtonClick(hud->getNextButton(), 0);
    EXPECT_EQ(data->myInfo.gold, inBattle - hud->getSearchCost());
    ASSERT_TRUE(pumpUntil([&] { return t.searchesSent() > sentBefore; }));
    t.stepFor(static_cast<int>(MatchSearch::kReplySeconds * 60) + 60);
    pumpUntil([&] { return CityScreens::getInstance()->getLoadingGui()->isOpen(); }, 2);
    EXPECT_FALSE(battle->isRunning()) << "the old battle is left";
    EXPECT_FALSE(hud->isVisible());
    EXPECT_EQ(data->myInfo.gold, inBattle) << "the next search's price comes back once";
    t.expectHomeWithMessageFrom(server, message, inBattle);
}

TEST_F(FindMatchLoopback, ARefusedNextSearchLeavesTheOldBattleAndGivesItsGoldBackOnce) {
    LoopbackServer server("game_server.py", sampleScenario());
    nextSearchFails(*this, server, R"([{"command": 9001, "error": 5}])", MatchSearch::kRefusedMessage);
}

TEST_F(FindMatchLoopback, AnUnansweredNextSearchLeavesTheOldBattleAndGivesItsGoldBackOnce) {
    LoopbackServer server("game_server.py", sampleScenario());
    nextSearchFails(*this, server, "[]", MatchSearch::kTimedOutMessage);
}

} // namespace
