// The search and the battle's end across their classes: answers of given-up searches taken in
// their turn, the way home of a failed search, the next button's search once the battle has moved
// on, the end closing the message box, the end report's answer refused or missing, the event
// rewards reset, the analytics events of a battle and the wait for a battle asked for by a request
// of its own.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/Screen.h"
#include "Game/Battle/BattleDescription.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Battle/BattleGui.h"
#include "Game/GUIs/Battle/BattleHud.h"
#include "Game/GUIs/Battle/BattleTopCenterGui.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GameProviders.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Screens/GameScreen.h"
#include "Game/Views/CityHudView.h"
#include "support/AnalyticsRecorder.h"
#include "support/AppFixture.h"
#include "support/GameScreenStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the battles it is given instead of building them.
class WatchedBattle : public BattleMgr {
public:
    WatchedBattle() = default;
    // The name is noted before the base class takes the battle, so `opened` lists battles in the
    // order they came. Nothing here empties it when a battle is deleted: a test that goes through
    // several cases clears it itself.
    void onGetBattleInfo(const BattleDescription& battle) override {
        opened.push_back(battle.opponentName);
        BattleMgr::onGetBattleInfo(battle);
    }
    std::vector<std::string> opened;
};

// The whole game screen with the city controller, clouds and all; nothing reaches a server.
class BattleFlow : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        analytics = testing_support::AnalyticsRecorder::install();
        // The search tests read `opened` after giving answers to MatchSearch, so the singleton it
        // hands battles to has to be this recording one.
        battle = BattleMgr::makeInstanceAs<WatchedBattle>();
        city = testing_support::stageGameScreen();
        step(1.f / 60);
        data = GameDataMgr::getInstance();
        // The player's hall is level 2 and the gold is plentiful; a test that checks amounts sets
        // its own gold first.
        data->myInfo.townHallLevel = 2;
        data->myInfo.gold = 100000;
    }
    void TearDown() override {
        // The observer is static and would outlive the test that set it, so it is cleared before
        // the base class tears the rest down.
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }
    // Stakes and an army but no buildings: a test that needs the defender's town hall adds it to
    // the copy it gets.
    static BattleDescription description(const std::string& name) {
        BattleDescription d;
        d.opponentName = name;
        d.trophiesWin = 30;
        d.trophiesLose = 12;
        d.army = {{"ARM_1", 5, 2}};
        return d;
    }
    // Opens a battle directly, without MatchSearch. The state goes in first because the
    // description carries none: after enter(10) the battle's own battleState reads 10.
    void enter(int state, const BattleDescription& d) {
        GameDataMgr::gameState = state;
        battle->onGetBattleInfo(d);
    }
    void enter(int state) { enter(state, description("Bob")); }
    // Looked up on each call rather than kept, since the tables of cases delete one battle and
    // open the next.
    BattleGui* gui() const { return BattleHud::gui(); }

    testing_support::AnalyticsRecorder* analytics = nullptr;
    WatchedBattle* battle = nullptr;
    CityMgr* city = nullptr;
    GameDataMgr* data = nullptr;
};

// Answers are told apart by their order alone. A time-out leaves one answer owed, and the next
// onAnswer is spent on that debt, returning true, before the running search can have its own. The
// gold shows it: 1000, 900 once paid, 1000 after the time-out, 900 for the second search, and
// still 900 after the late answer, be it a refusal or a battle.
TEST_F(BattleFlow, AnAnswerDueToAGivenUpSearchIsLeftAndTheNewSearchKeepsWaiting) {
    const BattleDescription found = description("Found");
    const struct {
        const char* name;
        int lateCode; // the given-up search's answer: 0 a battle, else a refusal
    } cases[] = {{"late refusal", 5}, {"late battle", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchSearch::destroyInstance();
        MatchSearch* search = MatchSearch::getInstance();
        battle->opened.clear();
        GameDataMgr::gameState = 1;
        data->myInfo.gold = 1000;
        search->pay(100);
        search->send(0, 0);
        search->onTimeOut(0);
        ASSERT_EQ(search->getLateAnswers(), 1);
        ASSERT_EQ(data->myInfo.gold, 1000) << "the given-up search's gold is back";

        // The time-out has sent the player home, which leaves state 0, so the searching state is
        // set again before the second send.
        GameDataMgr::gameState = 1;
        search->pay(100);
        search->send(0, 0);
        const BattleDescription late = description("Late");
        // A refusal comes with no battle, hence the null. True means the answer was taken for a
        // given-up search and the caller has nothing more to do with it.
        EXPECT_TRUE(search->onAnswer(c.lateCode, c.lateCode == 0 ? &late : nullptr));
        EXPECT_TRUE(search->isWaiting()) << "the new search still waits for its own answer";
        EXPECT_EQ(search->getGoldPaid(), 100);
        EXPECT_EQ(data->myInfo.gold, 900) << "the new search stays paid for";
        EXPECT_TRUE(battle->opened.empty());
        EXPECT_EQ(search->getLateAnswers(), 0);

        // Its own answer comes next and opens the battle.
        EXPECT_FALSE(search->onAnswer(0, &found));
        EXPECT_FALSE(search->isWaiting());
        EXPECT_EQ(battle->opened, std::vector<std::string>{"Found"});
        EXPECT_EQ(data->myInfo.gold, 900);
        battle->deleteBattle();
    }
}

TEST_F(BattleFlow, ALostConnectionForgetsTheAnswersOfGivenUpSearches) {
    MatchSearch* search = MatchSearch::getInstance();
    GameDataMgr::gameState = 1;
    search->send(0, 0);
    search->onTimeOut(0);
    ASSERT_EQ(search->getLateAnswers(), 1);
    // Answers owed on a dropped connection can no longer arrive. Were the count to stay at 1, the
    // next search's own battle would be taken for the late one and `opened` would stay empty.
    search->onConnectionLost();
    EXPECT_EQ(search->getLateAnswers(), 0);
    // The next connection's first answer is the next search's own.
    GameDataMgr::gameState = 1;
    search->send(0, 0);
    const BattleDescription found = description("Found");
    search->onAnswer(0, &found);
    EXPECT_EQ(battle->opened, std::vector<std::string>{"Found"});
}

TEST_F(BattleFlow, AFailedSearchGoesHomeByTheStateItWasSentFromNotByTheLastBattle) {
    const struct {
        const char* name;
        bool timesOut;
    } cases[] = {{"refused", false}, {"unanswered", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchSearch::destroyInstance();
        // The last battle fought was an island's.
        enter(10);
        battle->deleteBattle();
        // Deleting the battle leaves its state behind, so 10 is still there to mislead a way home
        // that looked at it. The search has to go by the 1 it was sent from, which leads to 0.
        ASSERT_EQ(battle->battleState, 10);
        GameDataMgr::gameState = 1;
        MatchSearch* search = MatchSearch::getInstance();
        search->send(0, 0);
        if (c.timesOut)
            search->onTimeOut(0);
        else
            search->onAnswer(5, nullptr);
        EXPECT_EQ(GameDataMgr::gameState, 0) << "the own city, not the world map";
        CustomDialog::destroyInstance();
    }
}

TEST_F(BattleFlow, TheNextSearchIsRefusedOnceTheBattleHasMovedOn) {
    // The shortfall offer's purchase calls findMatch back, past the button's own checks.
    const struct {
        const char* name;
        int phase;
        bool ended;
        bool searching;
    } cases[] = {
        {"deployed", BattleMgr::PHASE_DEPLOYED, false, false},
        {"fight started", BattleMgr::PHASE_FIGHT, false, false},
        {"ended", BattleMgr::PHASE_SCOUTING, true, false},
        {"searching", BattleMgr::PHASE_SCOUTING, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchSearch::destroyInstance();
        enter(1);
        data->myInfo.gold = 100000;
        if (c.searching) {
            // The searching row starts a real search first and gives it two seconds to get under
            // way, so the second call below meets one already running.
            gui()->findMatch();
            runFor(2);
        }
        // The end comes before the phase is set, so the ended row stands in PHASE_SCOUTING again
        // and only the battle being over can refuse its search.
        if (c.ended) battle->endBattle(BattleMgr::END_TIME);
        battle->setPhase(c.phase);
        // Read after the searching row's first search, so what that one cost is not counted
        // against the refused call. The waiting flag is compared the same way: a running search
        // keeps running and none is started where there was none.
        const long long before = data->myInfo.gold;
        const bool waited = MatchSearch::getInstance()->isWaiting();
        gui()->findMatch();
        runFor(2);
        EXPECT_EQ(data->myInfo.gold, before);
        EXPECT_EQ(MatchSearch::getInstance()->isWaiting(), waited);
        battle->deleteBattle();
    }
}

TEST_F(BattleFlow, TheNextSearchStopsTheScoutingCountdown) {
    enter(1);
    BattleTopCenterGui* clock = gui()->getTopCenter();
    ASSERT_TRUE(clock->isCounting());
    gui()->onButtonClick(gui()->getNextButton(), 0);
    ASSERT_TRUE(gui()->isSearching());
    // The countdown stops with the click itself; no frame has run since.
    EXPECT_FALSE(clock->isCounting());
    // Scouting's whole time under the clouds: the fight does not start.
    for (int i = 0; i < 40 * BattleMgr::kTicksPerSecond; ++i) battle->loop();
    EXPECT_EQ(battle->getPhase(), BattleMgr::PHASE_SCOUTING);
}

TEST_F(BattleFlow, TheEndClosesTheEndQuestionWithoutItsAnswer) {
    enter(1);
    battle->setPhase(BattleMgr::PHASE_DEPLOYED);
    gui()->onButtonClick(gui()->getEndButton(), 0);
    ASSERT_TRUE(CustomDialog::isShowing());
    CustomDialog* question = CustomDialog::getCurInstance();
    // Ending the battle closes the dialog and may drop its last reference. The extra one keeps the
    // object alive for the callback check and is given back at the end of the test.
    question->retain();
    battle->endBattle(BattleMgr::END_TIME);
    EXPECT_FALSE(CustomDialog::isShowing());
    EXPECT_EQ(question->getCloseCallBack(), nullptr) << "its YES can no longer surrender";
    EXPECT_EQ(battle->getEndReason(), BattleMgr::END_TIME);
    question->release();
}

// Going home waits for the answer to the end report. A refusal ends the wait early, silence ends
// it at kBattleUpdateWaitSeconds, and the rows one second either side of that limit pin it down.
// Until then the state stays at 6.
TEST_F(BattleFlow, ARefusedOrMissingEndReportAnswerTakesThePlayerHome) {
    const struct {
        const char* name;
        bool refused;
        float waited; // seconds of game time after leaving for home
        bool home;
    } cases[] = {
        {"refused", true, 0.5f, true},
        {"no answer yet", false, BattleMgr::kBattleUpdateWaitSeconds - 1, false},
        {"no answer", false, BattleMgr::kBattleUpdateWaitSeconds + 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter(1);
        battle->endBattle(BattleMgr::END_TIME);
        // The result screen's home button.
        GameDataMgr::gameState = 6;
        battle->returnHome();
        EXPECT_TRUE(battle->isWaitingForBattleUpdate());
        if (c.refused) battle->onBattleUpdateFailed(3);
        runFor(c.waited);
        EXPECT_EQ(GameDataMgr::gameState, c.home ? 0 : 6);
        EXPECT_EQ(battle->isWaitingForBattleUpdate(), !c.home);
        // In the row still waiting this answer ends the wait; in the other two it comes after the
        // player is home and must not start it again.
        battle->onGetBattleUpdate(true);
        EXPECT_FALSE(battle->isWaitingForBattleUpdate());
    }
}

TEST_F(BattleFlow, TheEventRewardsOfABattleDoNotCarryOver) {
    enter(1);
    // The counters sit on the manager, which outlives each battle, so deleteBattle has to zero
    // them or the next battle would begin with 3 and 2.
    battle->roseSeeds = 3;
    battle->goatFood = 2;
    battle->deleteBattle();
    EXPECT_EQ(battle->roseSeeds, 0);
    EXPECT_EQ(battle->goatFood, 0);
}

TEST_F(BattleFlow, TheAnalyticsOfABattleOpenedAndEnded) {
    BattleDescription d = description("Bob");
    BattleBuilding hall;
    hall.type = "TOW_1";
    // Level 1 against the player's own 2, so the AREA_TH_LEVEL_1 expected below can only be the
    // defender's hall.
    hall.level = 1;
    hall.cell = 20 * MapMgr::kGridSize + 20;
    d.buildings = {hall};
    const struct {
        const char* name;
        int state;
        int stars;
        std::vector<std::string> opened;
        std::vector<std::string> ended;
    } cases[] = {
        {"attack lost",
         1,
         0,
         {"BATTLE:PVP:EVENT_FIND_MATCH|1|AREA_TH_LEVEL_1"},
         {"BATTLE:PVP:EVENT_LOSE|1|AREA_TH_LEVEL_1",
          "RESOURCE:RESOURCE_GOLD:EVENT_RESOURCE_GET:ACTION_PVP_MATCH|70|AREA_TH_LEVEL_",
          "RESOURCE:RESOURCE_ELIXIR:EVENT_RESOURCE_GET:ACTION_PVP_MATCH|40|AREA_TH_LEVEL_"}},
        {"attack won",
         1,
         2,
         {"BATTLE:PVP:EVENT_FIND_MATCH|1|AREA_TH_LEVEL_1"},
         {"BATTLE:PVP:EVENT_WIN|1|AREA_TH_LEVEL_1",
          "RESOURCE:RESOURCE_GOLD:EVENT_RESOURCE_GET:ACTION_PVP_MATCH|70|AREA_TH_LEVEL_",
          "RESOURCE:RESOURCE_ELIXIR:EVENT_RESOURCE_GET:ACTION_PVP_MATCH|40|AREA_TH_LEVEL_"}},
        {"single-player point",
         5,
         1,
         {},
         {"RESOURCE:RESOURCE_GOLD:EVENT_RESOURCE_GET:ACTION_SINGLE_MATCH_|70|AREA_TH_LEVEL_",
          "RESOURCE:RESOURCE_ELIXIR:EVENT_RESOURCE_GET:ACTION_SINGLE_MATCH_|40|AREA_TH_LEVEL_"}},
        {"friendly attack", 15, 1, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->sentDesignEvents.clear();
        enter(c.state, d);
        EXPECT_EQ(analytics->sentDesignEvents, c.opened);
        // Emptied between opening and ending, so each list is compared on its own.
        analytics->sentDesignEvents.clear();
        // Stars and loot are set by hand just before the end, which reports them: 0 stars gives
        // EVENT_LOSE, 2 gives EVENT_WIN, and 70 and 40 return as the gold and elixir amounts.
        // State 5 reports loot but no win or loss, and state 15 nothing at all.
        battle->stars = c.stars;
        battle->gold = 70;
        battle->elixir = 40;
        battle->endBattle(BattleMgr::END_TIME);
        EXPECT_EQ(analytics->sentDesignEvents, c.ended);
        battle->deleteBattle();
    }
}

} // namespace

// Two messages can answer such a request: its own reply and the battle. Reply 0 only lets the wait
// go on, as the last row shows by still timing out; any other code ends it and runs the way back.
// The battle ends the wait even if no reply came before it.
TEST_F(BattleFlow, ARequestedBattleKeepsTheScreenUntilItComesAndARefusalGoesBack) {
    const BattleDescription found = description("Found");
    const struct {
        const char* name;
        int requestCode;  // the request's own reply, -1 none
        bool battleComes; // the 9001 answer with the battle
        bool timesOut;
        bool wentBack;
    } cases[] = {
        {"the request's reply then the battle", 0, true, false, false},
        {"the battle alone", -1, true, false, false},
        {"refused", 7, false, false, true},
        {"no battle in time", 0, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatchSearch::destroyInstance();
        MatchSearch* search = MatchSearch::getInstance();
        battle->opened.clear();
        int backs = 0;
        GameDataMgr::gameState = 8;
        // The callback is the way back. Counting its runs shows that a failure takes it exactly
        // once and a battle that comes never does.
        search->awaitBattle(battle_cmd::ROCK_MAZE_BATTLE, [&] { ++backs; });
        EXPECT_TRUE(search->isAwaitingBattle());
        if (c.requestCode >= 0) search->onBattleRequestAnswer(battle_cmd::ROCK_MAZE_BATTLE, c.requestCode);
        // Another request's answer is not this wait's.
        EXPECT_FALSE(search->onBattleRequestAnswer(battle_cmd::ATTACK_FRIEND, 3));
        if (c.timesOut) search->onBattleTimeOut(0);
        if (c.battleComes) EXPECT_FALSE(search->onAnswer(0, &found));
        EXPECT_EQ(backs, c.wentBack ? 1 : 0);
        EXPECT_FALSE(search->isAwaitingBattle());
        EXPECT_EQ(battle->opened, c.battleComes ? std::vector<std::string>{"Found"} : std::vector<std::string>{});
        if (c.wentBack) EXPECT_TRUE(CityHudView::get().isCurtainOpen()) << "the clouds open on the way back";
        if (c.battleComes) battle->deleteBattle();
        CustomDialog::destroyInstance();
    }
}

TEST_F(BattleFlow, TheBattleOfATimedOutRequestIsLeftWhenItComesLate) {
    MatchSearch* search = MatchSearch::getInstance();
    int backs = 0;
    search->awaitBattle(battle_cmd::ATTACK_OCCUPY, [&] { ++backs; });
    search->onBattleTimeOut(0);
    ASSERT_EQ(backs, 1);
    ASSERT_EQ(search->getLateRequestedBattles(), 1);
    const BattleDescription late = description("Late");
    // The time-out left one battle owed, so this one is taken as late and dropped, and the count
    // returns to 0.
    EXPECT_TRUE(search->onAnswer(0, &late));
    EXPECT_TRUE(battle->opened.empty()) << "the player is back on his screen";
    EXPECT_EQ(search->getLateRequestedBattles(), 0);
    // A later refusal of a timed-out request means its battle will not come either.
    search->awaitBattle(battle_cmd::ATTACK_OCCUPY, [&] { ++backs; });
    search->onBattleTimeOut(0);
    // The refusal settles the debt as the late battle did. If the count stayed at 1, the next
    // battle asked for would be dropped in its place.
    search->onBattleRequestAnswer(battle_cmd::ATTACK_OCCUPY, 4);
    EXPECT_EQ(search->getLateRequestedBattles(), 0);
    // One way back for each time-out; neither the late battle nor the late refusal runs it again.
    EXPECT_EQ(backs, 2);
    CustomDialog::destroyInstance();
}
