// An attack played through the screens against the loopback game server, frame by frame: the
// attack screen's search, the countdown's labels, the army bar's counts as units go down, the
// king's slot turning into his skill button and the skill's record reaching the server, the stars
// queued and flown one after another as the base falls, and the result screen with the bonuses
// paid on the loot; home again, the city shows what the server booked. A second attack in the same
// run finds the kept display and result screen afresh; a refused end report still leads home.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Battle/BattleBottomRightGui.h"
#include "Game/GUIs/Battle/BattleGui.h"
#include "Game/GUIs/Battle/BattleGuiEnd.h"
#include "Game/GUIs/Battle/BattleHud.h"
#include "Game/GUIs/Battle/BattleTopCenterGui.h"
#include "Game/GUIs/Battle/BattleTroopGui.h"
#include "Game/GUIs/Battle/BattleTroopItem.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GameProviders.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Screens/GameScreen.h"
#include "Game/GUIs/City/CityScreens.h"
#include "support/CityMapStage.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"
#include "support/GameScreenLoopback.h"
#include "support/SessionLoopback.h"
#include "widgets/UILabel.h"
#include "widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::LoopbackServer;
using testing_support::pumpUntil;
using testing_support::sampleScenario;

// The sample scenario with the king (level 2, who has a skill) in the first base's army,
// bonuses of 10 % gold and 12 % elixir on its result, and the player's storages with room for the
// loot and its bonuses.
std::string attackScenario() {
    std::string scenario = sampleScenario();
    const std::string stock = R"("gold": 3500,)";
    const std::string elixirStock = R"("elixir": 2400,)";
    const size_t g = scenario.find(stock);
    if (g == std::string::npos) return "";
    scenario.replace(g, stock.size(), R"("gold": 500,)");
    const size_t e = scenario.find(elixirStock);
    if (e == std::string::npos) return "";
    scenario.replace(e, elixirStock.size(), R"("elixir": 200,)");
    const std::string army = R"("army": [["ARM_1", 2, 20], ["ARM_2", 1, 5]])";
    const std::string bonuses = R"("bonuses": [0, 0, 0, 0, 0, 0, 0])";
    const size_t a = scenario.find(army);
    const size_t b = scenario.find(bonuses);
    if (a == std::string::npos || b == std::string::npos) return "";
    scenario.replace(b, bonuses.size(), R"("bonuses": [0, 0, 0, 0, 10, 12, 0])");
    scenario.replace(a, army.size(), R"("army": [["ARM_1", 2, 20], ["ARM_2", 1, 5], ["ARM_11", 2, 1]])");
    return scenario;
}

class AttackThroughHud : public testing_support::GameScreenLoopback {
protected:
    // Frames until the battle's tick has moved on by n (the screen ticks the battle).
    void ticks(BattleMgr* battle, int n) {
        const int until = battle->getTick() + n;
        for (int i = 0; i < 20 * n && battle->getTick() < until; ++i) step(1.f / 60);
    }
    // A tap on the battle map at a free corner of the city, as a finger's tap gives it.
    void tapMap(BattleMgr* battle, double x, double y) {
        battle->onClickMap(testing_support::cityPoint(*MapMgr::getInstance()->getCityMap(), x, y));
    }
    static void tapSlot(BattleTroopItem* slot) {
        slot->onButtonClick(slot->getButton(), engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    static std::string countText(const BattleTroopItem* slot) {
        return slot->getCountLabel() ? slot->getCountLabel()->getString() : "";
    }
    // From the city: the attack screen's search, paid and answered, the clouds open on the battle.
    BattleMgr* searchFromTheCity() {
        CityGuiLeft* left = CityScreens::getInstance()->getCityGuiLeft();
        left->onAttack(left->getAttackButton(), 0);
        GuiFindMatch* findMatch = CityScreens::getInstance()->getGuiFindMatch();
        if (!findMatch->isVisible()) return nullptr;
        findMatch->onButtonClick(findMatch->getSearchButton(), 0);
        if (!pumpUntil([] { return BattleMgr::getInstance()->isRunning(); })) return nullptr;
        if (!pumpUntil([&] { return CityScreens::getInstance()->getLoadingGui()->isOpen(); })) return nullptr;
        return BattleMgr::getInstance();
    }
    // Every barbarian set down, then the battle is left to end by itself (the base falls, the
    // units die or the time runs out); the result screen once it shows, else null.
    BattleGuiEnd* barbariansToTheResult(BattleMgr* battle) {
        for (int i = 0; i < 20; ++i) {
            tapMap(battle, 41.5, 41.5 - 0.5 * (i % 10) - (i / 10) * 6.0);
            ticks(battle, 3);
        }
        for (int i = 0; i < 60 * 240 && !(BattleHud::resultScreen() && BattleHud::resultScreen()->isShowing()); ++i)
            step(1.f / 60);
        BattleGuiEnd* result = BattleHud::resultScreen();
        return result && result->isShowing() ? result : nullptr;
    }
    // The result screen's home button, until the own city is shown again with the clouds open.
    bool homeFrom(BattleGuiEnd* result) {
        result->onButtonClick(nullptr, 0);
        return pumpUntil([&] { return !BattleMgr::getInstance()->isRunning() && GameDataMgr::gameState == 0; }) &&
               pumpUntil([&] {
                   return CityScreens::getInstance()->getLoadingGui()->isOpen() && !data->getBuildingList().empty();
               });
    }
};

TEST_F(AttackThroughHud, AnAttackFromTheSearchToTheResultAndHome) {
    const std::string scenario = attackScenario();
    ASSERT_FALSE(scenario.empty()) << "the sample scenario's first base changed";
    LoopbackServer server("game_server.py", scenario);
    ASSERT_TRUE(atHome(server));
    const int goldAtHome = data->myInfo.gold;

    // The attack button opens the attack screen; its search pays and asks.
    CityGuiLeft* left = CityScreens::getInstance()->getCityGuiLeft();
    left->onAttack(left->getAttackButton(), 0);
    GuiFindMatch* findMatch = CityScreens::getInstance()->getGuiFindMatch();
    ASSERT_TRUE(findMatch->isVisible());
    const int cost = findMatch->getSearchCost();
    findMatch->onButtonClick(findMatch->getSearchButton(), 0);
    ASSERT_TRUE(pumpUntil([] { return BattleMgr::getInstance()->isRunning(); }));
    BattleMgr* battle = BattleMgr::getInstance();
    ASSERT_TRUE(pumpUntil([&] { return CityScreens::getInstance()->getLoadingGui()->isOpen(); }));
    EXPECT_EQ(data->myInfo.gold, goldAtHome - cost);
    EXPECT_EQ(battle->defenderName, "Bob");

    // Scouting: 30 s counted in battle ticks, shown on the time label.
    BattleGui* hud = BattleHud::gui();
    BattleTopCenterGui* clock = hud->getTopCenter();
    ASSERT_TRUE(clock->isCounting());
    EXPECT_EQ(clock->getCaption(), "START_AFTER");
    ticks(battle, 1);
    EXPECT_EQ(clock->getTimeText(), "30s");
    ticks(battle, 31);
    EXPECT_EQ(clock->getTimeText(), "29s");

    // The army bar: one slot per entry, the first chosen.
    BattleTroopGui* bar = hud->getTroopBar();
    ASSERT_GE(bar->getItems().size(), 3u);
    BattleTroopItem* barbarians = bar->getItems()[0];
    BattleTroopItem* king = bar->getItems()[2];
    EXPECT_EQ(barbarians->getCode(), "ARM_1");
    EXPECT_EQ(countText(barbarians), "x20");
    EXPECT_EQ(king->getCode(), "ARM_11");
    EXPECT_EQ(battle->selectedCode, "ARM_1");

    // Every barbarian on the map, a tap every few ticks: the fight starts with the first and the
    // count goes down with each.
    for (int i = 0; i < 20; ++i) {
        tapMap(battle, 41.5, 41.5 - 0.5 * (i % 10) - (i / 10) * 6.0);
        ticks(battle, 3);
    }
    EXPECT_EQ(clock->getCaption(), "END_AFTER");
    EXPECT_EQ(countText(barbarians), "x0");
    EXPECT_FALSE(barbarians->getButton()->isEnabled());

    // The king: his slot chosen, set down, and then it is his skill button.
    tapSlot(king);
    EXPECT_EQ(battle->selectedCode, "ARM_11");
    tapMap(battle, 2.5, 41.5);
    ASSERT_EQ(king->getCount(), 0);
    ASSERT_NE(king->getSkillPicture(), nullptr);
    EXPECT_TRUE(king->getSkillPicture()->isVisible());
    EXPECT_TRUE(king->getButton()->isEnabled());
    ticks(battle, 3);
    tapSlot(king);
    const BattleObject* onField = battle->getBattleData()->getObjectType("ARM_11", true);
    ASSERT_NE(onField, nullptr);
    EXPECT_TRUE(onField->skillUsed);
    EXPECT_FALSE(king->getButton()->isEnabled()) << "the skill is cast once";

    // The base falls: the stars are queued and flown in turn, then the result screen.
    BattleBottomRightGui* panel = hud->getBottomRight();
    size_t mostQueued = 0;
    for (int i = 0; i < 60 * 240 && !(BattleHud::resultScreen() && BattleHud::resultScreen()->isShowing()); ++i) {
        step(1.f / 60);
        mostQueued = std::max(mostQueued, battle->getStarQueue().size());
    }
    BattleGuiEnd* result = BattleHud::resultScreen();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->isShowing()) << "stars " << battle->stars << " percent " << battle->percentage;
    EXPECT_EQ(battle->stars, 3);
    EXPECT_EQ(battle->percentage, 100);
    EXPECT_EQ(panel->getStarsShown(), 3) << "every queued star was flown";
    EXPECT_GE(mostQueued, 1u);

    // The result: the loot and, on top, the bonuses of the battle's description.
    const int gold = result->getGoldShown();
    const int elixir = result->getElixirShown();
    EXPECT_GT(gold, 0);
    EXPECT_GT(elixir, 0);
    EXPECT_EQ(result->getBonusesPaid()[0], gold * 10 / 100);
    EXPECT_EQ(result->getBonusesPaid()[1], elixir * 12 / 100);
    EXPECT_EQ(result->getText("labelGoldBonus"), "+" + std::to_string(gold * 10 / 100));
    // Room enough: nothing was clipped by the storages.
    const int goldShownBeforeHome = data->myInfo.gold;
    EXPECT_EQ(goldShownBeforeHome, goldAtHome - cost + gold + gold * 10 / 100);

    // Home: the own city again, with what the server booked, which is what the player saw.
    result->onButtonClick(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return !BattleMgr::getInstance()->isRunning() && GameDataMgr::gameState == 0; }));
    ASSERT_TRUE(pumpUntil(
        [&] { return CityScreens::getInstance()->getLoadingGui()->isOpen() && !data->getBuildingList().empty(); }));
    EXPECT_EQ(data->myInfo.gold, goldShownBeforeHome);
    server.sync();
    EXPECT_EQ(server.countLines("DUPLICATE DEPLOYMENT"), 0);
    EXPECT_EQ(server.countLines("MISSING DEPLOYMENT"), 0);
    EXPECT_EQ(server.countLines("DEPLOYMENT 1 21 S_ARM_11"), 1) << "the skill's record reached the server";
}

TEST_F(AttackThroughHud, ASecondAttackInTheSameRunUsesTheKeptScreensAfresh) {
    const std::string scenario = attackScenario();
    ASSERT_FALSE(scenario.empty()) << "the sample scenario's first base changed";
    LoopbackServer server("game_server.py", scenario);
    ASSERT_TRUE(atHome(server));
    const int goldAtHome = data->myInfo.gold;

    BattleMgr* battle = searchFromTheCity();
    ASSERT_NE(battle, nullptr);
    const int cost = CityScreens::getInstance()->getGuiFindMatch()->getSearchCost();
    ASSERT_GT(cost, 0);
    BattleGui* hud = BattleHud::gui();
    BattleGuiEnd* first = barbariansToTheResult(battle);
    ASSERT_NE(first, nullptr);
    const int gold1 = first->getGoldShown() + first->getBonusesPaid()[0];
    ASSERT_TRUE(homeFrom(first));
    data->myInfo.shieldEndTime = 0;

    // The second: the same display and result screen, as a new battle has them.
    ASSERT_EQ(searchFromTheCity(), battle);
    EXPECT_EQ(BattleHud::gui(), hud);
    EXPECT_EQ(battle->defenderName, "Cy");
    EXPECT_TRUE(hud->isVisible());
    EXPECT_FALSE(hud->isSearching());
    EXPECT_FALSE(hud->isEnding());
    EXPECT_TRUE(hud->isNextShown());
    EXPECT_TRUE(hud->isEndButtonEnabled());
    EXPECT_TRUE(hud->getTopCenter()->isCounting());
    EXPECT_EQ(battle->stars, 0);
    EXPECT_EQ(battle->percentage, 0);
    EXPECT_EQ(battle->roseSeeds, 0);
    EXPECT_EQ(battle->goatFood, 0);
    EXPECT_FALSE(first->isShowing());

    // The barbarians down and at work for a while, then the end button and the question's YES.
    for (int i = 0; i < 20; ++i) {
        tapMap(battle, 41.5, 41.5 - 0.5 * (i % 10) - (i / 10) * 6.0);
        ticks(battle, 3);
    }
    for (int i = 0; i < 120 && battle->gold == 0 && !battle->isEnded(); ++i) ticks(battle, 10);
    ASSERT_FALSE(battle->isEnded()) << "the second base must still stand for the end button";
    ASSERT_EQ(battle->getPhase(), BattleMgr::PHASE_DEPLOYED);
    EXPECT_EQ(hud->getBottomRight()->getStarsShown(), 0);
    hud->onButtonClick(hud->getEndButton(), 0);
    ASSERT_TRUE(CustomDialog::isShowing());
    CustomDialog::getCurInstance()->pressShownButton();
    ASSERT_TRUE(pumpUntil([&] { return BattleHud::resultScreen() && BattleHud::resultScreen()->isShowing(); }));
    BattleGuiEnd* second = BattleHud::resultScreen();
    EXPECT_EQ(second, first) << "the kept result screen";
    EXPECT_EQ(battle->getEndReason(), BattleMgr::END_SURRENDER);
    const int gold2 = second->getGoldShown() + second->getBonusesPaid()[0];
    EXPECT_GT(second->getGoldShown(), 0) << "loot of the second base";
    ASSERT_TRUE(homeFrom(second));
    EXPECT_EQ(data->myInfo.gold, goldAtHome - 2 * cost + gold1 + gold2) << "as the server booked it";
    server.sync();
    EXPECT_EQ(server.countLines("BATTLE END"), 2);
}

TEST_F(AttackThroughHud, ARefusedEndReportStillTakesThePlayerHome) {
    const std::string scenario = attackScenario();
    ASSERT_FALSE(scenario.empty()) << "the sample scenario's first base changed";
    LoopbackServer server("game_server.py", scenario);
    ASSERT_TRUE(atHome(server));
    BattleMgr* battle = searchFromTheCity();
    ASSERT_NE(battle, nullptr);
    server.control(R"({"op": "next", "command": 9003, "actions": [{"command": 9014, "error": 3}], "tag": "end"})");
    ASSERT_TRUE(server.waitForLines("ACK end", 1));
    BattleGuiEnd* result = barbariansToTheResult(battle);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return log->contains("battle update refused with code 3"); }));
    EXPECT_TRUE(battle->finishedWithResult) << "nothing more is to come of the end report";
    // Home as soon as the clouds have met, without waiting for an answer.
    result->onButtonClick(nullptr, 0);
    step(1.f / 60, static_cast<int>((LoadingGui::kSlideSeconds + 1) * 60));
    EXPECT_EQ(GameDataMgr::gameState, 0);
    EXPECT_FALSE(battle->isWaitingForBattleUpdate());
    EXPECT_TRUE(pumpUntil([&] {
        return CityScreens::getInstance()->getLoadingGui()->isOpen() && !data->getBuildingList().empty();
    })) << "not left behind the clouds";
}

} // namespace
