// The battle's head-up display: which parts each kind of battle shows, the loot panel's rows and
// names, the next-opponent search it pays for, the end button's confirmation and the Olympus
// buffs.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GameProviders.h"
#include "Game/Screens/GameScreen.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Battle/BattleBottomRightGui.h"
#include "Game/GUIs/Battle/BattleGui.h"
#include "Game/GUIs/Battle/BattleHud.h"
#include "Game/GUIs/Battle/BattleShopTroop.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "Game/GUIs/Battle/BattleTopCenterGui.h"
#include "Game/GUIs/Battle/BattleTopLeftGui.h"
#include "Game/GUIs/Battle/BattleTroopGui.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/GUIs/City/CityScreens.h"
#include "support/DialogStage.h"
#include "support/GameScreenStage.h"
#include "widgets/UIWidget.h"
#include "Engine/Utility/Utility.h"
#include "engine/files/UserDefault.h"
#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Watches what the display asks of the search; nothing goes out.
class WatchedSearch : public MatchSearch {
public:
    WatchedSearch() = default;
    // The amount is noted first and then handed to the base method, so the search's own handling
    // of a payment still runs and the tests see both effects.
    void paid(int gold) override {
        payments.push_back(gold);
        MatchSearch::paid(gold);
    }
    // The base method is not called, so a search ends here as a recorded pair of map point and
    // island. The next button gives (0, 0), and an attack on single-player point 7 gives (7, 0).
    void send(int mapPoint, int island) override { sends.push_back({mapPoint, island}); }
    std::vector<int> payments;
    std::vector<std::pair<int, int>> sends;
};

// Records each end asked for (leaving without a result resets the battle's own record).
class WatchedBattle : public BattleMgr {
public:
    WatchedBattle() = default;
    // The reason is noted before the real ending runs, so the entry in `ends` exists whatever the
    // base method then resets.
    void endBattle(int reason) override {
        ends.push_back(reason);
        BattleMgr::endBattle(reason);
    }
    std::vector<int> ends;
};

// The pictures playing as effects over the game screen (notices show there too, as text).
int effectsOn(engine::Node* screen) {
    // Both conditions are needed: notices sit at the same z order as the effects and differ only
    // in their type name. Each child adds 0 or 1, the value of the combined condition.
    int n = 0;
    for (engine::Node* child : screen->getChildren())
        n += child->getZOrder() == BattleGui::kEffectZ && child->typeName() == "Sprite";
    return n;
}

// Stages the display with a watched search and a watched battle manager in place of the ordinary
// ones. The fixture has the same name as the display's global class and hides it inside this
// namespace, so the tests reach the real one as `::BattleHud`.
class BattleHud : public dialog_testing::DialogStage {
protected:
    // The watched search and battle are installed before any battle is entered, so what the
    // display asks of either singleton lands in their lists. The configuration and the map are set
    // up before `battle->init()`.
    void SetUp() override {
        DialogStage::SetUp();
        ServerCommunication::sendObserver = [](const CPacket&) {};
        ServerCommunication::getInstance();
        JsonMgr::getInstance()->init();
        MapMgr::getInstance()->getMapConfig();
        MapMgr::getInstance()->initMap();
        search = MatchSearch::makeInstanceAs<WatchedSearch>();
        battle = BattleMgr::makeInstanceAs<WatchedBattle>();
        battle->init();
        data = GameDataMgr::getInstance();
        // Two tests rest on this level: the search cost is compared with `getCostToFind(2)`, and
        // the event rewards replace it with levels above, equal to and below a defender of level
        // 2.
        data->myInfo.townHallLevel = 2;
        GameDataMgr::gameState = 1;
        Utility::setCurTime(kNow);
    }
    // The fixed clock decides which events run. An event from 1 to INT_MAX (2147483647) contains
    // 1700000000 and is on; one from 0 to 0, or from 0 to 1, is long over.
    static constexpr long kNow = 1700000000;
    // The observer is static and would outlast the fixture, so it is cleared. The battle manager
    // goes before the stage beneath it is taken down, and `battle` dangles from then on.
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        BattleMgr::destroyInstance();
        DialogStage::TearDown();
    }
    // Opens a battle of the given kind by the same call that delivers a real description. Trophies
    // to win are fixed at 31, and `items` become the description's texts, which is how a battle
    // comes to carry the Ares sword.
    void enter(int state, bool noNext = false, int trophiesLose = 12, std::vector<std::string> items = {}) {
        // The state has to be set before the description is delivered, because the parts shown are
        // chosen by it during `onGetBattleInfo`.
        GameDataMgr::gameState = state;
        BattleDescription d;
        d.opponentName = "Bob";
        d.trophiesWin = 31;
        d.trophiesLose = trophiesLose;
        d.noNext = noNext;
        d.texts = std::move(items);
        d.army = {{"ARM_1", 5, 2}};
        battle->onGetBattleInfo(d);
    }
    // The leading `::` matters: without it the name would mean this fixture, and the method would
    // call itself without end.
    BattleGui* gui() const { return ::BattleHud::gui(); }
    BattleTopLeftGui* topLeft() const { return gui()->getTopLeft(); }
    // Calls the click handler directly instead of sending a touch, so a tap arrives even when the
    // button is hidden. The tests of ignored taps depend on that, since the handler itself must
    // then refuse.
    void tapNext() { gui()->onButtonClick(gui()->getNextButton(), 0); }
    void tapEnd() { gui()->onButtonClick(gui()->getEndButton(), 0); }
    // The rose event runs for this player.
    void roseEventOn() {
        // The range from 1 to INT_MAX contains the fixture's fixed time, and a required level of 0
        // lets every town hall level used here take part.
        EventConfig::roseEventStart = 1;
        EventConfig::roseEventEnd = INT_MAX;
        EventConfig::roseEventTownHallLevelRequire = 0;
    }

    WatchedBattle* battle = nullptr;
    WatchedSearch* search = nullptr;
    GameDataMgr* data = nullptr;
};

TEST_F(BattleHud, EachKindOfBattleShowsItsParts) {
    struct Case {
        int state;
        bool noNext;
        // Enabled and shown are separate facts about the end button: state 8 has it enabled but
        // hidden. `clock` stands for the whole top centre panel.
        bool endEnabled, endShown, bar, topLeft, info, clock, next, sword;
    };
    // The next button appears in state 1 alone, and there `noNext` takes it away without changing
    // any other part. The sword belongs to state 16 alone.
    const Case cases[] = {
        {1, false, true, true, true, true, true, true, true, false},
        {1, true, true, true, true, true, true, true, false, false},
        {5, false, true, true, true, true, false, false, false, false},
        {8, false, true, false, true, true, false, false, false, false},
        {10, false, true, true, true, true, false, true, false, false},
        {13, false, true, true, true, false, false, true, false, false},
        {15, false, true, true, true, true, true, true, false, false},
        {16, false, true, true, true, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + (c.noNext ? " without next" : ""));
        enter(c.state, c.noNext);
        BattleGui* hud = gui();
        EXPECT_TRUE(hud->isVisible());
        EXPECT_EQ(hud->isEndButtonEnabled(), c.endEnabled);
        EXPECT_EQ(hud->isEndButtonShown(), c.endShown);
        EXPECT_EQ(hud->getTroopBar()->isVisible(), c.bar);
        EXPECT_EQ(topLeft()->isVisible(), c.topLeft);
        EXPECT_EQ(topLeft()->getWidget("infoPanel")->isVisible(), c.info);
        EXPECT_EQ(hud->getTopCenter()->isVisible(), c.clock);
        // No column is needed for this panel, as it is hidden on entry in each of the listed
        // states.
        EXPECT_FALSE(hud->getBottomRight()->isVisible());
        EXPECT_EQ(hud->isNextShown(), c.next);
        EXPECT_EQ(hud->isAresSwordShown(), c.sword);
        // Closes this row's battle so that the next `enter` has to set every part again instead of
        // finding it left over.
        battle->deleteBattle();
    }
}

TEST_F(BattleHud, TheAresSwordIsUsableOnlyWhenTheBattleCarriesIt) {
    // The sword's item travels in the description's texts. The second battle comes without it and
    // must show the sword disabled, which also proves that the first battle's item is not carried
    // over.
    enter(16, false, 12, {"ITB_1"});
    EXPECT_TRUE(gui()->isAresSwordShown());
    EXPECT_TRUE(gui()->isAresSwordEnabled());
    battle->deleteBattle();
    enter(16);
    EXPECT_TRUE(gui()->isAresSwordShown());
    EXPECT_FALSE(gui()->isAresSwordEnabled());
}

TEST_F(BattleHud, TheFightHidesTheNextButton) {
    enter(1);
    ASSERT_TRUE(gui()->isNextShown());
    battle->startBattle();
    EXPECT_FALSE(gui()->isNextShown());
}

TEST_F(BattleHud, TrophiesToLoseAreShownAsALoss) {
    // A positive loss gains a minus sign, so 12 reads "-12". Zero stays "0" and not "-0", and a
    // value already negative keeps its single sign, so -3 reads "-3".
    const struct {
        int lose;
        const char* shown;
    } cases[] = {{12, "-12"}, {0, "0"}, {-3, "-3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lose);
        enter(1, false, c.lose);
        EXPECT_EQ(topLeft()->getLabelText("label_TrophyLost"), c.shown);
        EXPECT_EQ(topLeft()->getLabelText("label_TrophyWin"), "31");
        battle->deleteBattle();
    }
}

TEST_F(BattleHud, TheTrophyRowShowsOnlyWhereTrophiesAreAtStake) {
    // State 10 and state 13 both lack the info panel's clock-side partner rules of state 1, so the
    // trophy row is checked on its own: it shows in states 1 and 13 and in none of the other five.
    const struct {
        int state;
        bool shown;
    } cases[] = {{1, true}, {13, true}, {5, false}, {8, false}, {10, false}, {15, false}, {16, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        enter(c.state);
        EXPECT_EQ(topLeft()->getWidget("trophy_panel")->isVisible(), c.shown);
        battle->deleteBattle();
    }
}

TEST_F(BattleHud, TheRowsCloseUpFromTheBottom) {
    enter(1);
    BattleTopLeftGui* panel = topLeft();
    // The three resting places are read once, before any row moves, and serve as the expected
    // positions below. They must differ from each other, or the comparisons would pass wherever a
    // row stood.
    const engine::Vec2 dark = panel->getDarkElixirPlace();
    const engine::Vec2 seed = panel->getSeedPlace();
    const engine::Vec2 trophy = panel->getTrophyPlace();
    ASSERT_NE(dark, seed);
    ASSERT_NE(seed, trophy);
    // From the bottom the rows are dark elixir, seeds, trophies. A missing row lets those above it
    // drop one place: without dark elixir the seeds take its place and the trophies take the
    // seeds'; without both, the trophies drop two places.
    const struct {
        bool dark, seeds;
        engine::Vec2 trophyAt, seedAt;
    } cases[] = {
        {true, true, trophy, seed},
        {true, false, seed, seed},
        {false, true, seed, dark},
        {false, false, dark, seed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dark ? "dark elixir" : "no dark elixir") + (c.seeds ? ", seeds" : ", no seeds"));
        battle->hasDarkStorage = c.dark;
        // Opens the event with 1 to INT_MAX or closes it with 0 to 1, which ended long before the
        // fixture's time.
        EventConfig::roseEventStart = c.seeds ? 1 : 0;
        EventConfig::roseEventEnd = c.seeds ? INT_MAX : 1;
        // One panel is laid out again for all four cases, so each layout must start from the fixed
        // places. Moving rows relative to where the last call left them would drift.
        panel->checkToShowDarkElixir();
        EXPECT_EQ(panel->getWidget("dElixir_panel")->isVisible(), c.dark);
        EXPECT_EQ(panel->getWidget("panel_seed")->isVisible(), c.seeds);
        EXPECT_TRUE(panel->getWidget("trophy_panel")->getPosition() == c.trophyAt);
        // Where a hidden seed row rests does not matter, so `seedAt` is just a filler in the cases
        // without seeds.
        if (c.seeds) EXPECT_TRUE(panel->getWidget("panel_seed")->getPosition() == c.seedAt);
    }
}

TEST_F(BattleHud, TheBetterSeedNeedsMoreTrophiesThanTheRange) {
    roseEventOn();
    const int range = EventConfig::roseEventTrophyRange;
    // The limit itself still gives the normal seed: with a range of r, both r - 1 and r show
    // `seed_normal`, and r + 1 is the first to show `seed_vip`.
    const struct {
        int trophies;
        bool vip;
    } cases[] = {{range - 1, false}, {range, false}, {range + 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trophies);
        // Set before `enter`, because the kind of seed is chosen while the battle's description is
        // taken in.
        data->myInfo.trophies = c.trophies;
        enter(1);
        EXPECT_TRUE(topLeft()->isWidgetShown("panel_seed"));
        EXPECT_EQ(topLeft()->getWidget("seed_vip")->isVisible(), c.vip);
        EXPECT_EQ(topLeft()->getWidget("seed_normal")->isVisible(), !c.vip);
        battle->deleteBattle();
    }
}

TEST_F(BattleHud, TheTownHallSetsTheEventRewardsShown) {
    // The cap limits seeds but not food. An attacker of level 1 against level 2 earns 3 seeds;
    // with 8 of 10 collected, 2 are left to earn, with 10 none, and with 12 still 0 instead of -2.
    // The food stays at 2 in all of these.
    EventConfig::roseEventMaxSeed = 10;
    const struct {
        int ownLevel; // against a defender of level 2
        int collected;
        int seeds;
        int food;
    } cases[] = {
        {3, 0, 1, 1}, {2, 0, 2, 2}, {1, 0, 3, 2}, {1, 8, 2, 2}, {1, 10, 0, 2}, {1, 12, 0, 2},
    };
    // The same cases run once for each event, with the other event's range set to 0 to 0 so that
    // the two never overlap and the label can hold one reward only.
    for (const bool goat : {false, true}) {
        EventConfig::roseEventStart = goat ? 0 : 1;
        EventConfig::roseEventEnd = goat ? 0 : INT_MAX;
        EventConfig::goatEventStart = goat ? 1 : 0;
        EventConfig::goatEventEnd = goat ? INT_MAX : 0;
        EventConfig::vicStarRequireTownHallLevel = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(goat ? "goat" : "rose") + " own " + std::to_string(c.ownLevel) + " collected " +
                         std::to_string(c.collected));
            // Set in the goat event's rounds as well, which shows that seeds already collected do
            // not reduce the food.
            data->roseEventFirstValue = c.collected;
            data->myInfo.townHallLevel = c.ownLevel;
            GameDataMgr::gameState = 1;
            BattleDescription d;
            // The description holds nothing but this building, so the defender's level has to come
            // from it.
            d.buildings = {{1, "TOW_1", 5 + 5 * 44, 2, 0, 0, 0, 2}};
            battle->onGetBattleInfo(d);
            const int expected = goat ? c.food : c.seeds;
            EXPECT_EQ(goat ? battle->goatFood : battle->roseSeeds, expected);
            // Both events write their reward to the same label, so one check covers seeds and
            // food.
            EXPECT_EQ(topLeft()->getLabelText("label_Seed"), std::to_string(expected));
            battle->deleteBattle();
        }
    }
}

TEST_F(BattleHud, TheSinglePlayerMapShowsNoSeeds) {
    // The event is running here, so it is state 5 and not a closed event that hides the seeds.
    roseEventOn();
    enter(5);
    EXPECT_FALSE(topLeft()->getWidget("panel_seed")->isVisible());
}

TEST_F(BattleHud, TheGoatEventShowsItsFoodOnceInsteadOfSeeds) {
    EventConfig::goatEventStart = 1;
    EventConfig::goatEventEnd = INT_MAX;
    EventConfig::vicStarRequireTownHallLevel = 0;
    ASSERT_TRUE(data->isGoatEvent());
    enter(1);
    BattleTopLeftGui* panel = topLeft();
    engine::Sprite* food = panel->getFoodPicture();
    ASSERT_NE(food, nullptr);
    EXPECT_FALSE(panel->getWidget("seed_vip")->isVisible());
    EXPECT_FALSE(panel->getWidget("seed_normal")->isVisible());
    // The food takes the normal seed's position but has a scale of its own, while both seed
    // pictures are hidden.
    EXPECT_FLOAT_EQ(food->getScale(), BattleTopLeftGui::kFoodScale);
    EXPECT_TRUE(food->getPosition() == panel->getWidget("seed_normal")->getPosition());
    // The panel is refreshed often, so a second pass must reuse the picture. The same pointer and
    // an unchanged child count together show that no second sprite was added.
    const size_t children = panel->getWidget("panel_seed")->getChildrenCount();
    panel->checkToShowDarkElixir();
    EXPECT_EQ(panel->getFoodPicture(), food);
    EXPECT_EQ(panel->getWidget("panel_seed")->getChildrenCount(), children);
}

TEST_F(BattleHud, TheNextButtonOneGoldShortOffersThatOneGold) {
    enter(1);
    const int cost = gui()->getSearchCost();
    ASSERT_GT(cost, 0);
    // The 2 is the player's own town hall level from `SetUp`.
    EXPECT_EQ(cost, JsonMgr::getInstance()->getCostToFind(2));
    EXPECT_EQ(gui()->getCostText(), std::to_string(cost));
    data->myInfo.gold = cost - 1;
    tapNext();
    BuyResDialog* offer = BuyResDialog::getCurInstance();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getShortGold(), 1);
    EXPECT_EQ(offer->getShortElixir(), 0);
    // A refused tap leaves everything as it was: the gold is not touched, no payment is recorded,
    // no search goes out and the button stays for another try.
    EXPECT_EQ(data->myInfo.gold, cost - 1);
    EXPECT_TRUE(search->payments.empty());
    EXPECT_TRUE(search->sends.empty());
    EXPECT_FALSE(gui()->isSearching());
    EXPECT_TRUE(gui()->isNextShown());
}

TEST_F(BattleHud, TheNextButtonPaysRecordsThePaymentAndSearches) {
    enter(1);
    const int cost = gui()->getSearchCost();
    // Exactly the cost is enough.
    data->myInfo.gold = cost;
    tapNext();
    EXPECT_EQ(BuyResDialog::getCurInstance(), nullptr);
    EXPECT_EQ(data->myInfo.gold, 0);
    EXPECT_EQ(search->payments, std::vector<int>{cost});
    // On this stage the search goes out within the tap itself. On the full game screen it waits
    // for the clouds, as `TheSearchGoesOutOnceTheCloudsHaveClosed` checks.
    ASSERT_EQ(search->sends.size(), 1u);
    EXPECT_EQ(search->sends[0], std::make_pair(0, 0));
    EXPECT_TRUE(gui()->isSearching());
    EXPECT_FALSE(gui()->isNextShown());
    EXPECT_FALSE(gui()->isEndButtonShown());
    // A new battle's display forgets the search.
    battle->deleteBattle();
    enter(1);
    EXPECT_FALSE(gui()->isSearching());
    EXPECT_TRUE(gui()->isNextShown());
}

TEST_F(BattleHud, TheNextButtonIsIgnoredWhileSearchingOrOnceTheBattleIsUnderWay) {
    const struct {
        const char* name;
        int phase;
        bool searchFirst;
        bool endFirst; // the end button tapped with nothing deployed: the battle is leaving
    } cases[] = {
        {"searching", BattleMgr::PHASE_SCOUTING, true, false},
        {"deployed", BattleMgr::PHASE_DEPLOYED, false, false},
        {"fight started", BattleMgr::PHASE_FIGHT, false, false},
        {"surrendering", BattleMgr::PHASE_SCOUTING, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter(1);
        search->payments.clear();
        search->sends.clear();
        // Far more than a search costs, so a refusal below cannot be put down to a lack of gold.
        data->myInfo.gold = 100000;
        if (c.searchFirst) tapNext();
        battle->setPhase(c.phase);
        if (c.endFirst) {
            tapEnd();
            ASSERT_TRUE(gui()->isEnding());
        }
        // Counted only now because the `searchFirst` case has already paid and sent once. What
        // must stay unchanged is the state after that first tap.
        const long long before = data->myInfo.gold;
        const size_t paidBefore = search->payments.size();
        const size_t sentBefore = search->sends.size();
        tapNext();
        EXPECT_EQ(data->myInfo.gold, before);
        EXPECT_EQ(search->payments.size(), paidBefore);
        EXPECT_EQ(search->sends.size(), sentBefore);
        battle->deleteBattle();
    }
}

// The phase alone does not decide: `PHASE_FIGHT` asks in state 8 but ends at once in state 1. In
// `PHASE_DEPLOYED` both 1 and 13 ask, and 13 has a question of its own.
TEST_F(BattleHud, TheEndButtonAsksOnlyOnceSomethingIsDeployed) {
    const struct {
        int state;
        int phase;
        const char* question; // null: ends at once
    } cases[] = {
        {13, BattleMgr::PHASE_DEPLOYED, "ASK_END_BATTLE_IN_WAR"},
        {1, BattleMgr::PHASE_DEPLOYED, "ASK_END_GAME"},
        {8, BattleMgr::PHASE_FIGHT, "ASK_END_GAME"},
        {13, BattleMgr::PHASE_SCOUTING, nullptr},
        {1, BattleMgr::PHASE_SCOUTING, nullptr},
        {1, BattleMgr::PHASE_FIGHT, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + " phase " + std::to_string(c.phase));
        enter(c.state);
        // The same watched battle manager serves all rows, so endings recorded by the previous row
        // have to be dropped.
        battle->ends.clear();
        battle->setPhase(c.phase);
        tapEnd();
        // May be null when no question was asked, so it is used only in the branch with a question
        // and behind the check further down.
        CustomDialog* dialog = CustomDialog::getCurInstance();
        if (c.question) {
            ASSERT_TRUE(CustomDialog::isShowing());
            EXPECT_EQ(dialog->getText(), localizedText(c.question));
            EXPECT_EQ(dialog->getCloseCallBack(), gui());
            EXPECT_TRUE(battle->ends.empty());
            EXPECT_FALSE(gui()->isEnding());
            // The dialog's callback is the display itself, so this call stands for the player
            // accepting. Until then no ending was recorded and the display was not ending.
            gui()->acceptCallBack();
            EXPECT_FALSE(gui()->isVisible());
        } else {
            EXPECT_FALSE(CustomDialog::isShowing());
            EXPECT_TRUE(gui()->isEnding());
        }
        // Both ways lead to exactly one surrender: at once, or after the question was accepted.
        EXPECT_EQ(battle->ends, std::vector<int>{BattleMgr::END_SURRENDER});
        if (dialog) dialog->setVisible(false);
        // A dialog left over would make `isShowing` true in the next row, even where no question
        // is expected.
        CustomDialog::destroyInstance();
        battle->deleteBattle();
    }
}

TEST_F(BattleHud, TheEndButtonWaitsForAPendingSearchExceptInTheRockMaze) {
    const struct {
        int state;
        bool ends;
    } cases[] = {{1, false}, {8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        enter(c.state);
        battle->ends.clear();
        data->myInfo.gold = 100000;
        // The search is started directly because state 8 shows no next button to tap.
        gui()->findMatch();
        ASSERT_TRUE(gui()->isSearching());
        tapEnd();
        // In state 1 the tap is dropped while the search is pending. In state 8 it goes through
        // and records one ending.
        EXPECT_EQ(battle->ends.size(), c.ends ? 1u : 0u);
        battle->deleteBattle();
    }
}

TEST_F(BattleHud, TheOlympusBuffsShowDamageInPercentAndSpeedWithout) {
    enter(1);
    // The fractions are cut off, not rounded: 12.7 shows as 12% and 30.9 as 30.
    battle->addSuperBuff("SPE_12", 12.7f);
    battle->addSuperBuff("SPE_13", 30.9f);
    BattleTopLeftGui* panel = topLeft();
    // The Olympus panel takes the place of the loot and info panels, and switching it off must
    // bring both back.
    panel->updateOlympus(true);
    EXPECT_EQ(panel->getLabelText("buff_dam_value"), "12%");
    EXPECT_EQ(panel->getLabelText("buff_speed_value"), "30");
    EXPECT_TRUE(panel->getWidget("panelOlympus")->isVisible());
    EXPECT_FALSE(panel->getWidget("panelRes")->isVisible());
    EXPECT_FALSE(panel->getWidget("infoPanel")->isVisible());
    panel->updateOlympus(false);
    EXPECT_FALSE(panel->getWidget("panelOlympus")->isVisible());
    EXPECT_TRUE(panel->getWidget("panelRes")->isVisible());
    EXPECT_TRUE(panel->getWidget("infoPanel")->isVisible());
}

TEST_F(BattleHud, TheLootPanelFollowsTheLootTaken) {
    enter(1);
    // The amounts are written straight into the battle, so the panel learns of them only through
    // `addMoney`. Gold then reads 1000 - 400 = 600, and the elixir label showing 2000 proves that
    // the refresh covers the other rows too.
    battle->lootGold = 1000;
    battle->lootElixir = 2000;
    battle->lootDarkElixir = 30;
    battle->addMoney("gold", 400);
    EXPECT_EQ(topLeft()->getLabelText("label_Gold"), Utility::standardNumber(600));
    EXPECT_EQ(topLeft()->getLabelText("label_Elixir"), Utility::standardNumber(2000));
}

TEST_F(BattleHud, TheIslandShowsUraniumInsteadOfGold) {
    GameDataMgr::gameState = 10;
    BattleDescription d;
    d.opponentName = "Isle";
    d.uranium = 250;
    battle->onGetBattleInfo(d);
    EXPECT_TRUE(topLeft()->isWidgetShown("label_Uranium"));
    EXPECT_FALSE(topLeft()->isWidgetShown("label_Gold"));
    EXPECT_FALSE(topLeft()->isWidgetShown("panel_normal"));
    EXPECT_EQ(topLeft()->getLabelText("label_Uranium"), "250");
}

TEST_F(BattleHud, TheThemeTextIsBuiltFromItsRecord) {
    GameDataMgr::gameState = 1;
    BattleDescription d;
    d.theme = 2;
    battle->onGetBattleInfo(d);
    const DataThemeStruct record = JsonMgr::getInstance()->getDataTheme(2);
    // A positive buff is required because the expected text prints it as it is; a negative one
    // would be shown without its sign.
    ASSERT_GT(record.buff, 0);
    EXPECT_EQ(gui()->getTopCenter()->getThemeText(),
              localizedText(record.typeBuff) + ": " + std::to_string(record.buff) + "%");
}

TEST_F(BattleHud, TheThemeShowsOnlyInAnAttackWithItsBuffAsAStrength) {
    // Theme 3 lowers what it names: its strength is shown without the sign.
    engine::UserDefault::getInstance()->setStringForKey(
        "Theme.json", R"({"1": {"g": 500, "buff": 5, "typeBuff": "TRAIN_TROOP_TIME"},)"
                      R"( "3": {"g": 700, "buff": -7, "typeBuff": "TRAIN_TROOP_TIME"}})");
    const std::string name = localizedText("TRAIN_TROOP_TIME");
    // Text and visibility are checked apart because they can differ: state 15 with theme 1 builds
    // the text but keeps it hidden, while states 5 and 13 do not even build it. Theme 3 with its
    // buff of -7 reads 7%.
    const struct {
        int state;
        int theme;
        bool shown;
        std::string text;
    } cases[] = {
        {1, 1, true, name + ": 5%"},
        {1, 3, true, name + ": 7%"},
        {1, 0, false, ""},
        // The single-player map and the clan war take no theme at all.
        {5, 1, false, ""},
        {13, 3, false, ""},
        {15, 1, false, name + ": 5%"},
        {16, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + " theme " + std::to_string(c.theme));
        GameDataMgr::gameState = c.state;
        BattleDescription d;
        d.theme = c.theme;
        battle->onGetBattleInfo(d);
        EXPECT_EQ(gui()->getTopCenter()->isThemeShown(), c.shown);
        EXPECT_EQ(gui()->getTopCenter()->getThemeText(), c.text);
        battle->deleteBattle();
    }
    engine::UserDefault::getInstance()->setStringForKey("Theme.json", "");
}

TEST_F(BattleHud, TheGoatFoodGoesAgainInABattleWithoutTheEvent) {
    EventConfig::goatEventStart = 1;
    EventConfig::goatEventEnd = INT_MAX;
    EventConfig::vicStarRequireTownHallLevel = 0;
    enter(1);
    // Kept across the battles below: the panel holds on to the sprite it made, so the pointer
    // stays valid and hiding is the only way the food goes away.
    engine::Sprite* food = topLeft()->getFoodPicture();
    ASSERT_NE(food, nullptr);
    EXPECT_TRUE(food->isVisible());
    battle->deleteBattle();
    // The rose event instead, then no event at all.
    for (const bool rose : {true, false}) {
        SCOPED_TRACE(rose ? "rose event" : "no event");
        // Both ends at 0 close the goat event at the fixture's time.
        EventConfig::goatEventStart = EventConfig::goatEventEnd = 0;
        EventConfig::roseEventStart = rose ? 1 : 0;
        EventConfig::roseEventEnd = rose ? INT_MAX : 0;
        EventConfig::roseEventTownHallLevelRequire = 0;
        ASSERT_FALSE(data->isGoatEvent());
        enter(1);
        EXPECT_EQ(topLeft()->getFoodPicture(), food);
        EXPECT_FALSE(food->isVisible());
        // Which seed picture shows depends on the player's trophies, which this test leaves open,
        // so either one counts.
        EXPECT_EQ(topLeft()->isWidgetShown("seed_normal") || topLeft()->isWidgetShown("seed_vip"), rose);
        battle->deleteBattle();
    }
}

TEST_F(BattleHud, TheRockMazeOfferRunsOutWithTheBattlesTicks) {
    enter(8);
    BattleShopTroop* shop = gui()->getShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->isOpen());
    // The offer is counted in battle ticks. After one tick fewer than the total it is still open
    // with 1 left, and the next tick closes it.
    const int offer = BattleShopTroop::kOfferSeconds * BattleShopTroop::kTicksPerSecond;
    for (int i = 1; i < offer; ++i) battle->loop();
    EXPECT_TRUE(shop->isOpen());
    EXPECT_EQ(shop->getTicksLeft(), 1);
    battle->loop();
    EXPECT_FALSE(shop->isOpen());
}

TEST_F(BattleHud, TheAttackedPointNamesTheSinglePlayerBattle) {
    GuiFindMatch* screen = GuiFindMatch::create();
    screen->retain();
    screen->setAttackButtonPosition(7);
    screen->sendAttackSingleMap();
    ASSERT_EQ(search->sends, (std::vector<std::pair<int, int>>{{7, 0}}));
    enter(5);
    std::string expected = localizedText("SINGLE_MAP_NAME");
    // Guards the line below: `replace` throws when given `npos` as its position.
    ASSERT_NE(expected.find("%d"), std::string::npos);
    expected.replace(expected.find("%d"), 2, "7");
    // `enter` names the opponent "Bob", yet in state 5 the label shows the point attacked last,
    // which reached the panel by way of the search screen.
    EXPECT_EQ(topLeft()->getLabelText("label_Name"), expected);
    screen->release();
}

TEST_F(BattleHud, ButtonsWithoutTheirPicturesAreBoxesAPersonCanSeeAndTap) {
    BattleGui* hud = gui();
    for (fr::Button* button :
         {hud->getNextButton(), hud->getEndButton(), hud->getHomeButton(), hud->getAresSwordButton()}) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->getName());
        // With no picture to take a size from, a button could end up with an empty area that can
        // be neither seen nor hit.
        EXPECT_GT(button->getContentSize().width, 0.f);
        EXPECT_GT(button->getContentSize().height, 0.f);
    }
}

TEST_F(BattleHud, TheAresSwordsEffectPlaysOnlyWhenTheSwordIsUsedAndOnce) {
    enter(16, false, 12, {"ITB_1"});
    BattleGui* hud = gui();
    fr::Button* sword = hud->getAresSwordButton();
    // The effect is added to the game screen and not to the display, so that is where it is
    // counted.
    engine::Node* screen = fr::GuiMgr::shared()->getScreen(MapMgr::kGameScreenId);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(hud->isAresSwordEnabled());
    // The rows build on each other within one battle. Tick 1 is too early and must not use up the
    // sword, tick 50 uses it, and tick 100 is refused because it is spent. Where exactly the
    // waiting time ends is not fixed here.
    const struct {
        const char* name;
        int tick;
        bool used;
    } taps[] = {
        {"too soon after the battle opened", 1, false},
        {"used", 50, true},
        {"already used", 100, false},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.name);
        battle->setTick(t.tick);
        const int before = effectsOn(screen);
        hud->useAresSword(sword, 0);
        // Compared with the count just before the tap, since the effect of an earlier tap may
        // still be on the screen.
        EXPECT_EQ(effectsOn(screen), before + (t.used ? 1 : 0));
        if (t.used) {
            EXPECT_FALSE(hud->isAresSwordEnabled());
            // Whatever animation the button was running has to stop once the sword is spent.
            EXPECT_EQ(sword->numberOfRunningActions(), 0u);
        }
    }
}

TEST_F(BattleHud, TheHomeButtonFollowsTheBattleManager) {
    EXPECT_FALSE(gui()->isHomeShown());
    battle->showGoHome(true);
    EXPECT_TRUE(gui()->isHomeShown());
    battle->showGoHome(false);
    EXPECT_FALSE(gui()->isHomeShown());
}

// The whole game screen, clouds and all.
class BattleHudOnGameScreen : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Installed before the screen is staged, so that nothing on the screen can meet the
        // ordinary search first.
        search = MatchSearch::makeInstanceAs<WatchedSearch>();
        testing_support::stageGameScreen();
        step(1.f / 60);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }
    WatchedSearch* search = nullptr;
};

TEST_F(BattleHudOnGameScreen, TheSearchGoesOutOnceTheCloudsHaveClosed) {
    // The loading screen carries the clouds, and its presence is what makes the search wait, so
    // the test means nothing without it.
    ASSERT_NE(CityScreens::getInstance()->getLoadingGui(), nullptr);
    BattleMgr* battle = BattleMgr::getInstance();
    GameDataMgr* data = GameDataMgr::getInstance();
    GameDataMgr::gameState = 1;
    BattleDescription d;
    d.opponentName = "Bob";
    battle->onGetBattleInfo(d);
    BattleGui* gui = ::BattleHud::gui();
    data->myInfo.gold = gui->getSearchCost() + 5;
    gui->onButtonClick(gui->getNextButton(), 0);
    // The payment is taken at the tap itself, while the search is still held back until the clouds
    // meet.
    EXPECT_EQ(search->payments, std::vector<int>{gui->getSearchCost()});
    EXPECT_TRUE(search->sends.empty()) << "sent before the clouds closed";
    // Runs a little past the slide, so the check does not hang on the exact last frame.
    runFor(LoadingGui::kSlideSeconds + 0.2);
    ASSERT_EQ(search->sends.size(), 1u);
    EXPECT_EQ(search->sends[0], std::make_pair(0, 0));
}

// The panel alone, with texts of the test's own.
class TopLeftNames : public testing_support::AppFixture {
protected:
    // The texts are written before the language is set, so that the language manager loads these
    // and not the game's own.
    void SetUp() override {
        AppFixture::SetUp();
        useOwnResources();
        writeResource("common/localization_en", "\"SINGLE_MAP_NAME\" = \"Point %d\";\n"
                                                "\"L_BATTLEFIELD\" = \"Battlefield\";\n"
                                                "\"ISLAND_KEY\" = \"Coral isle\";\n");
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
        panel = BattleTopLeftGui::create();
        panel->retain();
        // The point's number is kept in the panel, not passed to `getName`, and is used in state 5
        // alone.
        panel->setSinglePoint(7);
    }
    void TearDown() override {
        panel->release();
        AppFixture::TearDown();
    }
    BattleTopLeftGui* panel = nullptr;
};

TEST_F(TopLeftNames, TheNameByKindOfBattle) {
    // State 5 ignores the name given and state 16 looks it up as a text key. State 8 swaps the
    // first two words for one localized word and keeps the number, whatever the spacing. Player
    // names such as "Bob %s%n" must not be read as a format. 99999999999 fails as a number because
    // it is beyond a 32-bit int.
    const struct {
        int state;
        const char* name;
        const char* shown;
    } cases[] = {
        {5, "anything", "Point 7"},
        {16, "ISLAND_KEY", "Coral isle"},
        {8, "rock maze 12", "Battlefield 12"},
        {8, "  rock\tmaze   -3 ", "Battlefield -3"},
        {1, "Bob %s%n", "Bob %s%n"},
        {13, "Clan foe", "Clan foe"},
        // A rock-maze name that is not two words and a number is shown as it came.
        {8, "rock maze", "rock maze"},
        {8, "rock maze twelve", "rock maze twelve"},
        {8, "rock maze 12x", "rock maze 12x"},
        {8, "rock maze 99999999999", "rock maze 99999999999"},
        {8, "rock maze 12 more", "rock maze 12 more"},
        {8, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " \"" + c.name + "\"");
        GameDataMgr::gameState = c.state;
        EXPECT_EQ(panel->getName(c.name), c.shown);
    }
}

TEST_F(TopLeftNames, AMalformedRockMazeNameIsLogged) {
    GameDataMgr::gameState = 8;
    panel->getName("rock maze twelve");
    bool logged = false;
    // Looks for the name within each line, so the wording around it is free to change, and one
    // matching line is enough.
    for (const std::string& line : log->lines()) logged |= line.find("rock maze twelve") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(TopLeftNames, ASinglePlayerTextWithFormatSignsIsShownAsItStands) {
    writeResource("common/localization_en", "\"SINGLE_MAP_NAME\" = \"%s%s%n point %d %s\";\n");
    // The instance made in `SetUp` already holds the earlier texts, so it is dropped to have the
    // new file read. The panel stays, so it must look its text up at each call.
    LanguageManager::destroyInstance();
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    GameDataMgr::gameState = 5;
    // Only `%d` is filled in, by plain replacement. Passed to a printf-style function, the `%s`
    // and `%n` would read arguments that were not given.
    EXPECT_EQ(panel->getName(""), "%s%s%n point 7 %s");
}

} // namespace
