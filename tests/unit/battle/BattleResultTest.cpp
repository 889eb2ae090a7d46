// The battle's result screen: the bonuses paid on top of the loot, the conquest line, the seed
// panel, the stars and their animation, the island's win threshold, the used troops' row, the
// kept screen between battles, the way home and the clan war's expired day; and the battle
// manager opening it when a battle ends.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/GUIs/Battle/BattleGuiEnd.h"
#include "Game/GUIs/Battle/BattleHud.h"
#include "Game/GUIs/Battle/BattleTroopItem.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "support/MessageBoxProbe.h"
#include "engine/nodes/Scene.h"
#include "widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The player state with storages of a chosen size.
class Storehouse : public GameDataMgr {
public:
    // The constructor is defaulted and public so that makeInstanceAs can build this type in place
    // of the plain player state.
    Storehouse() = default;
    // Writes the inherited capacity members directly, so a test chooses how much the storages hold
    // without placing a single building.
    void setCapacity(int goldCap, int elixirCap, int darkCap) {
        goldCapacity = goldCap;
        elixirCapacity = elixirCap;
        darkElixirCapacity = darkCap;
    }
};

// The first visible node of that name, depth first, as the desktop host finds what it taps.
engine::Node* visibleNamed(engine::Node* node, const std::string& name) {
    // A hidden node ends the search of its whole branch, so a child that is itself visible is not
    // found under a hidden parent. A null node gives null as well.
    if (!node || !node->isVisible()) return nullptr;
    if (node->getName() == name) return node;
    // The node is tested before its children and the children in their stored order, so of two
    // visible nodes with the same name the one met first wins.
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = visibleNamed(child, name)) return found;
    return nullptr;
}

// Fixture that brings a battle to its last moment and opens the result through the battle manager.
// A test calls enter(), writes the battle's fields, calls result() and reads the screen. Tests
// that open several results leave each battle, by returnHome() or by the home button, before the
// next enter().
class BattleResultTest : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The observer takes the packets and does nothing with them. It is set before the first
        // request for the instance here, so no packet passes before it is in place.
        ServerCommunication::sendObserver = [](const CPacket&) {};
        ServerCommunication::getInstance();
        // An instance that already exists goes first, so that the Storehouse made next is the
        // current player state and starts with nothing from an earlier test.
        if (GameDataMgr::getCurInstance()) GameDataMgr::destroyInstance();
        data = GameDataMgr::makeInstanceAs<Storehouse>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // player state.
        ASSERT_NE(data, nullptr);
        // Far above the amounts in the cases, the largest being 12,345 gold, so a full storage
        // cannot be what cuts a payment.
        data->setCapacity(1000000, 1000000, 100000);
        JsonMgr::getInstance()->init();
        MapMgr::getInstance()->getMapConfig();
        MapMgr::getInstance()->initMap();
        city = CityMgr::getInstance();
        city->init();
        battle = BattleMgr::getInstance();
        battle->init();
        // gameState is static and would otherwise keep the value an earlier test left in it.
        GameDataMgr::gameState = 1;
    }
    void TearDown() override {
        // The observer is static too and would outlive this fixture, so it is taken off before the
        // stage is torn down.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }

    // A battle in that game state with its used list; the fight has begun and troops are down.
    void enter(int state, const std::vector<TroopStruct>& used = {}) {
        // Opening a result leaves gameState at -1, so the state must be set again for each battle,
        // and before onGetBattleInfo() so that the battle starts in the mode asked for.
        GameDataMgr::gameState = state;
        BattleDescription d;
        d.opponentName = "Bob";
        // A one-star win is expected to show 10 of these 30 trophies, which the test of
        // endBattle() relies on.
        d.trophiesWin = 30;
        d.trophiesLose = 12;
        // The army is the same for each test and is independent of the used list: the row of used
        // troops comes from the recorded deployments, so a test may use 7 ARM_1 or a spell that is
        // not listed here.
        d.army = {{"ARM_1", 5, 2}};
        battle->onGetBattleInfo(d);
        // One deployment at a time, as the taps record them.
        for (const TroopStruct& t : used)
            for (int i = 0; i < t.count; ++i) battle->addListTroopDrop(t.type, 1, t.level);
        // Comes after the deployments, so that this phase stands when enter() returns. A surrender
        // opens a result in this phase, but not in PHASE_FIGHT.
        battle->setPhase(BattleMgr::PHASE_DEPLOYED);
    }
    // The result of the battle now in progress, as the manager opens it.
    BattleGuiEnd* result(int stars) {
        // Stars are written just before the screen opens. Loot, percentage and event values must
        // therefore be set between enter() and result(), because the screen is filled as it opens.
        battle->stars = stars;
        // Called directly, which passes by endBattle() and its decision whether a result is due.
        battle->showBattleGuiEnd(0);
        // The screen is kept between battles of the same layout, so this may be the object an
        // earlier call returned, filled anew. Callers check it for null before use where a case
        // could fail.
        return BattleHud::resultScreen();
    }

    // The tests name their result screen "screen", which hides the stage's member of that name, so
    // the member is reached through this accessor.
    fr::Screen* gameScreen() const { return DialogStage::screen; }

    // These three point at the managers' instances; the fixture deletes none of them. This one has
    // the derived type so that setCapacity() can be reached.
    Storehouse* data = nullptr;
    CityMgr* city = nullptr;
    BattleMgr* battle = nullptr;
};

// The bonus is the amount taken times the percentage, cut to a whole number: 10 percent of 12,345
// is 1234.5 and pays 1234. Showing and paying are checked separately, because a replay shows the
// same figure but leaves the balance alone.
TEST_F(BattleResultTest, BonusesArePaidOnTopOfTheLootAndShownWithAPlusSign) {
    struct Case {
        const char* name;
        int state;
        int taken[3];
        // Percentages can have fractions. 999 at 12.5 percent is 124.875 and gives 124; 1999 at
        // 7.5 percent is 149.925 and gives 149, so rounding to the nearest would fail both.
        double percent[3];
        // A label showing "+0" and a hidden label are different results. Gold and elixir show "+0"
        // when a percentage is set but nothing was taken, while dark elixir is hidden in that
        // case.
        const char* shown[3]; // the bonus label's text; nullptr when it stays hidden
        // The expected change of the balance, zero in replay states 4 and 14 even where a bonus is
        // shown.
        int paid[3];
    };
    const std::vector<Case> cases = {
        {"ten percent of 12,345 gold", 1, {12345, 0, 0}, {10, 0, 0}, {"+1234", nullptr, nullptr}, {1234, 0, 0}},
        {"nothing taken: gold and elixir show 0, dark elixir nothing",
         1,
         {0, 0, 0},
         {10, 10, 10},
         {"+0", "+0", nullptr},
         {0, 0, 0}},
        {"dark elixir taken", 1, {0, 0, 501}, {0, 0, 20}, {nullptr, nullptr, "+100"}, {0, 0, 100}},
        {"fractions are cut", 5, {999, 1999, 0}, {12.5, 7.5, 0}, {"+124", "+149", nullptr}, {124, 149, 0}},
        {"no bonus in a clan-war attack", 13, {5000, 5000, 500}, {10, 10, 10}, {nullptr, nullptr, nullptr}, {0, 0, 0}},
        // What a replay shows was paid when the battle was fought.
        {"a replay shows the bonus, pays nothing",
         4,
         {12345, 0, 501},
         {10, 0, 20},
         {"+1234", nullptr, "+100"},
         {0, 0, 0}},
        {"a clan-war replay shows the bonus, pays nothing",
         14,
         {999, 1999, 0},
         {12.5, 7.5, 0},
         {"+124", "+149", nullptr},
         {0, 0, 0}},
    };
    // Index 0, 1 and 2 stand for gold, elixir and dark elixir here, in keys and in the arrays of
    // Case, so the order has to stay the same in all of them.
    const char* labels[3] = {"labelGoldBonus", "labelElixirBonus", "labelDarkElixirBonus"};
    const char* keys[3] = {"gold", "elixir", "darkElixir"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.state);
        battle->gold = c.taken[0];
        battle->elixir = c.taken[1];
        battle->darkElixir = c.taken[2];
        for (int i = 0; i < 3; ++i) battle->resultBonus[i] = c.percent[i];
        long long before[3];
        // Read before the result opens, since opening it is what pays. The balance carries over
        // from case to case, so only the difference is compared.
        for (int i = 0; i < 3; ++i) before[i] = data->getMoney(keys[i]);
        BattleGuiEnd* screen = result(2);
        ASSERT_NE(screen, nullptr);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(keys[i]);
            EXPECT_EQ(screen->isWidgetVisible(labels[i]), c.shown[i] != nullptr);
            // The text of a hidden label is left unchecked, as nobody can see it.
            if (c.shown[i]) EXPECT_EQ(screen->getText(labels[i]), c.shown[i]);
            EXPECT_EQ(data->getMoney(keys[i]) - before[i], c.paid[i]);
        }
        battle->returnHome();
    }
}

// The kind picks the resource and the battle's percentage picks the share: at 67 percent kind 1
// gets 201 of 300 gold, kind 2 gets 670 of 1000 elixir and kind 3 gets 33 of 50 dark elixir, with
// 33.5 cut down.
TEST_F(BattleResultTest, TheConquestLineReplacesItsPlaceholderWithTheKindsShare) {
    struct Case {
        int kind;
        int state;
        int stars;
        long long bonus;
        // False means an empty text. Kinds 0 and 7 earn nothing but still have a line, with 0 in
        // it, so a bonus of zero alone does not tell the two apart.
        bool line;
    };
    // 1,000 gold, 1,000 elixir... each kind's loot differs, so the wrong one shows.
    const std::vector<Case> cases = {
        {2, 1, 1, 670, true}, {1, 1, 1, 201, true}, {3, 1, 3, 33, true},
        {0, 1, 1, 0, true},   {7, 1, 1, 0, true},   {2, 1, 0, 0, false}, // a defeat has no line
        {2, 5, 2, 0, false},                                             // only against a player
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " state " + std::to_string(c.state));
        enter(c.state);
        // The kind is part of the player state rather than of the battle, so it stays from one
        // case to the next unless written again.
        data->conquestKind = c.kind;
        battle->gold = 300;
        battle->elixir = 1000;
        battle->darkElixir = 50;
        battle->percentage = 67;
        BattleGuiEnd* screen = result(c.stars);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getConquestBonus(), c.bonus);
        std::string expected;
        if (c.line) {
            expected = localizedText("BONUS_POINT_CHINH_PHAT");
            // Without this check a text lacking the placeholder would make replace() throw
            // std::out_of_range instead of reporting a clear failure.
            ASSERT_NE(expected.find("%s"), std::string::npos);
            expected.replace(expected.find("%s"), 2, std::to_string(c.bonus));
        }
        // In the cases without a line expected stays empty, which also proves that the line of the
        // case before has been cleared from the kept screen.
        EXPECT_EQ(screen->getText("tich_luy"), expected);
        battle->returnHome();
    }
}

TEST_F(BattleResultTest, ALocalisedPercentSignIsNeverTakenAsAFormat) {
    // The sample pack with an English table whose conquest line holds conversions of its own.
    const std::string sampleRoot = resourceRoot();
    // The sample root was read before this call, so the sample's own table can still be opened
    // below.
    useOwnResources();
    for (const char* part :
         {"Config.json", "Content", "Map.json", "Screen.json", "json", "tarn_gui", "shaders", "sound", "common"})
        copySampleResource(part);
    std::string table;
    std::ifstream in(sampleRoot + "common/localization_en");
    // The first definition of a key is the one read: the sample's own line goes.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("\"BONUS_POINT_CHINH_PHAT\"", 0) != 0) table += line + "\n";
    // With the sample's line filtered out, this appended one is the only definition of the key. It
    // holds a second %s and two other conversions, so both a formatting call and a replacement of
    // every placeholder would give a different text.
    table += "\"BONUS_POINT_CHINH_PHAT\" = \"%s%n %d %s\";\n";
    // Must follow the copying above, because "common" is copied as a whole and would put the
    // sample's table back.
    writeResource("common/localization_en", table);
    // A manager that already exists may hold texts loaded from the sample pack, so a new one has
    // to read the table just written.
    LanguageManager::destroyInstance();
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    // Makes sure that the changed table is in use; otherwise a wrong line on the screen could not
    // be told from a failed setup.
    ASSERT_EQ(localizedText("BONUS_POINT_CHINH_PHAT"), "%s%n %d %s");

    enter(1);
    data->conquestKind = 1;
    // 50 percent of 100 gold gives the 50 that takes the place of the first %s.
    battle->gold = 100;
    battle->percentage = 50;
    BattleGuiEnd* screen = result(1);
    ASSERT_NE(screen, nullptr);
    // Only the placeholder is replaced; the rest stands as written.
    EXPECT_EQ(screen->getText("tich_luy"), "50%n %d %s");
}

TEST_F(BattleResultTest, TheRoseSeedsArePreciousFromTheTrophyRangeOn) {
    // The event's span is opened as wide as possible and its town hall level dropped to 0, so that
    // only trophies, stars and game state decide what is shown.
    EventConfig::roseEventStart = -1;
    EventConfig::roseEventEnd = INT_MAX;
    EventConfig::roseEventTownHallLevelRequire = 0;
    struct Case {
        int trophies;
        int stars;
        int state;
        bool panel;
        // Tells which of the two seed pictures is expected, and is read only when the panel is
        // shown.
        bool vip;
    };
    // Taken from the configuration so that the cases sit right on its edge whatever its value: the
    // range itself already counts as precious, one trophy less does not.
    const int range = EventConfig::roseEventTrophyRange;
    const std::vector<Case> cases = {
        {range, 1, 1, true, true},     {range - 1, 1, 1, true, false},
        {range + 1, 3, 1, true, true}, {range, 0, 1, false, false}, // a defeat wins no seeds
        {range, 2, 5, false, false},                                // only against a player
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("trophies " + std::to_string(c.trophies) + " stars " + std::to_string(c.stars));
        enter(c.state);
        data->myInfo.trophies = c.trophies;
        battle->roseSeeds = 3;
        BattleGuiEnd* screen = result(c.stars);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->isWidgetVisible("panel_seed"), c.panel);
        if (c.panel) {
            EXPECT_EQ(screen->isWidgetVisible("seed_vip"), c.vip);
            EXPECT_EQ(screen->isWidgetVisible("seed_normal"), !c.vip);
            EXPECT_EQ(screen->getText("labelSeed"), " + 3");
        }
        battle->returnHome();
    }
}

// Follows the animation at two moments, when the screen opens and after it has had time to end.
// The order of the cases matters as well: a victory follows a defeat on the same kept screen, so
// pictures left over would show.
TEST_F(BattleResultTest, StarsAppearOneAfterTheOtherAndNoneAfterADefeat) {
    struct Case {
        int stars;
        const char* outcome;
        const char* sound;
    };
    const std::vector<Case> cases = {
        {0, "imageLost", "defeated"}, {1, "imageWin", "victory"}, {3, "imageWin", "victory"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        enter(1);
        BattleGuiEnd* screen = result(c.stars);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isWidgetVisible(c.outcome));
        // The opposite picture has to be hidden, not merely covered, because the kept screen may
        // have shown it for the battle before.
        EXPECT_FALSE(screen->isWidgetVisible(c.stars ? "imageLost" : "imageWin"));
        EXPECT_EQ(screen->getLastSound(), c.sound);
        // The first star at once, the next after its pulse; none stays running after the last.
        EXPECT_EQ(screen->getStarsShown(), c.stars ? 1 : 0);
        // Long enough for three stars to appear and finish their pulses one after the other.
        runFor(3.0);
        EXPECT_EQ(screen->getStarsShown(), c.stars);
        // Once the animation is over the counter stands one past the last star: 4 after three
        // stars, 2 after one and 1 after a defeat.
        EXPECT_EQ(screen->getStarCounter(), c.stars + 1);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(screen->getWidget("imageStar" + std::to_string(i))->numberOfRunningActions(), 0u) << i;
        battle->returnHome();
    }
}

// One star wins an ordinary battle but not an island attack, and picture, sound and result panel
// must all follow the stricter threshold.
TEST_F(BattleResultTest, AnIslandAttackNeedsTwoStarsToBeWon) {
    struct Case {
        int stars;
        bool won;
    };
    for (const Case& c : std::vector<Case>{{0, false}, {1, false}, {2, true}, {3, true}}) {
        SCOPED_TRACE(c.stars);
        enter(10);
        // In this state eventValueB is the number shown in labelUranium. It is compared only after
        // a win, when panel_result is visible.
        battle->eventValueB = 42;
        BattleGuiEnd* screen = result(c.stars);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getLayoutKind(), BattleGuiEnd::KIND_ISLAND);
        EXPECT_EQ(screen->isWidgetVisible("imageWin"), c.won);
        EXPECT_EQ(screen->isWidgetVisible("imageLost"), !c.won);
        EXPECT_EQ(screen->isWidgetVisible("panel_result"), c.won);
        EXPECT_EQ(screen->getLastSound(), c.won ? "victory" : "defeated");
        if (c.won) EXPECT_EQ(screen->getText("labelUranium"), "42");
        battle->returnHome();
    }
}

TEST_F(BattleResultTest, TheEventSpellsGoToTheirCountsAndTheRestToACentredRow) {
    // SPE_12 is deployed before SPE_11 so that the test can tell a place chosen by code from one
    // chosen by order: SPE_11 belongs in num_spell_0 and SPE_12 in num_spell_1. SPE_1 is a spell
    // too but stays in the row with the troops.
    enter(1, {{"ARM_1", 7, 2}, {"SPE_12", 2, 1}, {"ARM_3", 4, 1}, {"SPE_11", 1, 1}, {"SPE_1", 3, 1}});
    BattleGuiEnd* screen = result(1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getText("num_spell_0"), "x1");
    EXPECT_EQ(screen->getText("num_spell_1"), "x2");
    EXPECT_EQ(screen->getText("num_spell_2"), "x0");
    const std::vector<BattleTroopItem*>& slots = screen->getItems();
    // Fatal on purpose, since the checks below index up to slots[2].
    ASSERT_EQ(slots.size(), 3u);
    // The slots keep the order of deployment, with the event spells left out between them. Seven
    // single deployments of ARM_1 add up to one slot with a count of 7.
    const std::vector<std::pair<std::string, int>> expected = {{"ARM_1", 7}, {"ARM_3", 4}, {"SPE_1", 3}};
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->getCode(), expected[i].first);
        EXPECT_EQ(slots[i]->getCount(), expected[i].second);
        EXPECT_FLOAT_EQ(slots[i]->getScale(), BattleGuiEnd::kSlotScale);
        EXPECT_EQ(slots[i]->getParent(), screen->getRoot());
    }
    // One row, equally spaced, centred on the screen but for half a gap.
    const float width = screen->getRoot()->getSize().width;
    EXPECT_FLOAT_EQ(slots[0]->getPositionY(), slots[2]->getPositionY());
    // Positions near the screen's middle: a few ulps of their size, not of the gaps between them.
    constexpr float kPlace = 1e-3f;
    EXPECT_NEAR(slots[1]->getPositionX() - slots[0]->getPositionX(),
                slots[2]->getPositionX() - slots[1]->getPositionX(), kPlace);
    // The midpoint of the row lies half of kSlotGap to the left of the screen's middle, whatever
    // the number of slots; the single slot further down is expected at the same place.
    EXPECT_NEAR((slots[0]->getPositionX() + slots[2]->getPositionX()) / 2, width / 2 - BattleGuiEnd::kSlotGap / 2,
                kPlace);
    EXPECT_LT(slots[0]->getPositionX(), slots[1]->getPositionX());

    // The next result shows its own troops only.
    battle->returnHome();
    enter(1, {{"ARM_2", 1, 1}});
    screen = result(1);
    ASSERT_EQ(screen->getItems().size(), 1u);
    EXPECT_EQ(screen->getItems()[0]->getCode(), "ARM_2");
    // The count was x1 in the battle before, so this shows that a spell not used is written back
    // to x0 rather than left as it was.
    EXPECT_EQ(screen->getText("num_spell_0"), "x0");
    EXPECT_FLOAT_EQ(screen->getItems()[0]->getPositionX(), width / 2 - BattleGuiEnd::kSlotGap / 2);
}

// Walks through game states and watches when the screen object is replaced. States 1 and 5 share
// the ordinary layout and so the screen, 10 and 16 each need their own, and going back to 1 makes
// a new one because only the latest screen is kept.
TEST_F(BattleResultTest, TheKeptScreenGoesWhenABattleEndsOnAnotherLayout) {
    struct Step {
        int state;
        bool sameScreen; // as the step before
        int kind;
    };
    const std::vector<Step> steps = {
        {1, false, BattleGuiEnd::KIND_ORDINARY},    {5, true, BattleGuiEnd::KIND_ORDINARY},
        {10, false, BattleGuiEnd::KIND_ISLAND},     {10, true, BattleGuiEnd::KIND_ISLAND},
        {16, false, BattleGuiEnd::KIND_RES_ISLAND}, {1, false, BattleGuiEnd::KIND_ORDINARY},
    };
    // Only compared, never dereferenced, because the screen it points to may be gone once the
    // layout has changed.
    BattleGuiEnd* before = nullptr;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.state);
        enter(s.state);
        BattleGuiEnd* screen = result(1);
        ASSERT_NE(screen, nullptr);
        if (before) EXPECT_EQ(screen == before, s.sameScreen);
        EXPECT_EQ(screen->getLayoutKind(), s.kind);
        EXPECT_EQ(screen->getParent(), gameScreen());
        EXPECT_EQ(screen->getZOrder(), BattleHud::kResultScreenZ);
        EXPECT_TRUE(screen->isShowing());
        // The game state no longer tells which kind of battle was fought once the result is open.
        EXPECT_EQ(GameDataMgr::gameState, -1);
        // Only the one screen stands on the game screen.
        int results = 0;
        // Counts by type, each match adding 1, so an old screen left beside the new one would make
        // the sum 2.
        for (engine::Node* child : gameScreen()->getChildren())
            results += dynamic_cast<BattleGuiEnd*>(child) != nullptr;
        EXPECT_EQ(results, 1);
        before = screen;
        battle->returnHome();
        // Leaving the battle hides the screen without destroying it, which lets the next step use
        // it again.
        EXPECT_FALSE(screen->isShowing());
    }
}

// Leaving takes two stages. The tap stops the animations at once, while the battle itself is left
// only after the clouds have closed.
TEST_F(BattleResultTest, TheHomeButtonGoesHomeBehindTheClouds) {
    enter(1, {{"ARM_1", 2, 1}});
    BattleGuiEnd* screen = result(2);
    ASSERT_NE(screen, nullptr);
    step(1.f / 60);
    ASSERT_NE(screen->getLight(), nullptr);
    EXPECT_EQ(screen->getLight()->numberOfRunningActions(), 1u) << "the light turns";
    // Searched from the running scene through visible nodes only, so a button inside a hidden
    // panel would fail the test as it would fail a player.
    engine::Node* home = visibleNamed(engine::Director::getInstance()->getRunningScene(), "buttonHome");
    ASSERT_NE(home, nullptr);
    tapNode(home);
    // 0 is the counter's value after a stop; an animation that ran to its end would have left it
    // at 3 for these two stars.
    EXPECT_EQ(screen->getStarCounter(), 0);
    EXPECT_EQ(screen->getLight()->numberOfRunningActions(), 0u);
    EXPECT_TRUE(battle->isRunning()) << "the battle is left once the clouds have met";
    // Time for the clouds to meet, after which the battle is left and the state goes to 6.
    runFor(1.5);
    EXPECT_EQ(GameDataMgr::gameState, 6);
    EXPECT_FALSE(battle->isRunning());
    EXPECT_FALSE(screen->isShowing());
}

TEST_F(BattleResultTest, AReplayIsMarkedFinishedSoTheWayHomeLeadsOutOfIt) {
    struct Case {
        int state;
        bool finished; // marked by the button, before the server says so
        int after;     // the game state once the clouds have met
    };
    // A replay goes back to where it was watched from; an attack waits for the server's word at 6.
    for (const Case& c : std::vector<Case>{{4, true, 0}, {14, true, 11}, {1, false, 6}}) {
        SCOPED_TRACE(c.state);
        enter(c.state);
        BattleGuiEnd* screen = result(1);
        ASSERT_NE(screen, nullptr);
        // The handler is called directly with a null sender, so it must work without the widget
        // that was pressed.
        screen->onButtonClick(nullptr, 0);
        // Looked at before any time passes, so the mark can come only from the press itself.
        EXPECT_EQ(battle->finishedWithResult, c.finished);
        // The battle is left during this time, which is why the loop needs no returnHome() before
        // the next case.
        runFor(1.5);
        EXPECT_EQ(GameDataMgr::gameState, c.after);
        EXPECT_FALSE(battle->isRunning());
    }
}

// The message depends on the day alone, while the gold shown depends on the stars: a win shows the
// 111 of currentBattle on either day, and a defeat shows the battle's own 500.
TEST_F(BattleResultTest, AClanWarResultAfterItsBattleDayShowsTheExpiredMessage) {
    ClanWarMgr* war = ClanWarMgr::getInstance();
    // Differs from the 500 gold written to the battle below, so the number on the screen tells
    // which source was used.
    war->currentBattle = {111, 222, 33};
    struct Case {
        bool battleDay;
        int stars;
        bool message;
        int goldShown;
    };
    for (const Case& c : std::vector<Case>{{false, 1, true, 111}, {true, 1, false, 111}, {false, 0, true, 500}}) {
        SCOPED_TRACE(std::to_string(c.battleDay) + " " + std::to_string(c.stars));
        // The battle day is the configured attack day.
        war->weekDay = c.battleDay ? war->attackDate : war->attackDate + 1;
        enter(13);
        battle->gold = 500;
        BattleGuiEnd* screen = result(c.stars);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getGoldShown(), c.goldShown);
        EXPECT_TRUE(screen->isWidgetVisible("labelDarkElixir")) << "a clan war always shows dark elixir";
        EXPECT_FALSE(screen->isWidgetVisible("bgTrophy"));
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.showing, c.message);
        if (c.message) {
            EXPECT_EQ(box.title, localizedText("thongbao"));
            EXPECT_EQ(box.text, localizedText("WAR_EXPRITED_MSG"));
        }
        battle->returnHome();
        // A message left open would answer the next case's check of box.showing. The second that
        // follows gives the closing time to finish.
        if (CustomDialog* open = CustomDialog::getCurInstance()) open->close(nullptr, 0);
        runFor(1.0);
    }
}

// Goes through endBattle(), which decides from phase and reason whether a result is due, where the
// other tests open the screen directly.
TEST_F(BattleResultTest, TheBattleManagerOpensTheResultWhenTroopsWereDown) {
    struct Case {
        const char* name;
        int phase;
        int reason;
        bool screen;
    };
    const std::vector<Case> cases = {
        {"surrender after a deployment", BattleMgr::PHASE_DEPLOYED, BattleMgr::END_SURRENDER, true},
        {"time out", BattleMgr::PHASE_FIGHT, BattleMgr::END_TIME, true},
        {"surrender with nothing down", BattleMgr::PHASE_FIGHT, BattleMgr::END_SURRENDER, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(1, {{"ARM_1", 1, 1}});
        // Replaces the phase set by enter(). In the last case one ARM_1 is recorded but the phase
        // is back at PHASE_FIGHT, and a surrender then opens nothing: the phase decides, not the
        // list.
        battle->setPhase(c.phase);
        battle->stars = 1;
        battle->endBattle(c.reason);
        BattleGuiEnd* screen = BattleHud::resultScreen();
        // The screen may be null, or may be one kept hidden from an earlier case; both count as no
        // result.
        EXPECT_EQ(screen && screen->isShowing(), c.screen);
        if (c.screen) {
            EXPECT_EQ(GameDataMgr::gameState, -1);
            EXPECT_EQ(screen->getStarsShown(), 1);
            // One star of three brings a third of the 30 trophies from enter().
            EXPECT_EQ(screen->getTrophiesShown(), 10);
        }
        runFor(1.5);
        battle->returnHome();
    }
}

// Three results on the kept screen: with dark elixir, without it and with it again. The third one
// shows that the row is placed anew each time and does not stay where the second left it.
TEST_F(BattleResultTest, WithoutDarkElixirTheTrophyRowMovesUp) {
    enter(1);
    battle->hasDarkStorage = true;
    BattleGuiEnd* screen = result(1);
    ASSERT_NE(screen, nullptr);
    // Copied before the screen is used again, as the later results are measured against this first
    // layout.
    const engine::Vec2 laidOut = screen->getTrophyRowPosition();
    const float darkRow = screen->getWidget("bgDarkElixir")->getPositionY();
    EXPECT_TRUE(screen->isWidgetVisible("labelDarkElixir"));
    battle->returnHome();

    enter(1);
    battle->hasDarkStorage = false;
    screen = result(1);
    EXPECT_FALSE(screen->isWidgetVisible("bgDarkElixir"));
    EXPECT_FALSE(screen->isWidgetVisible("labelDarkElixir"));
    EXPECT_FLOAT_EQ(screen->getTrophyRowPosition().x, laidOut.x);
    // The trophy row takes the height of the hidden dark elixir row, and its horizontal place
    // stays the same.
    EXPECT_FLOAT_EQ(screen->getTrophyRowPosition().y, darkRow);
    battle->returnHome();

    enter(1);
    battle->hasDarkStorage = true;
    screen = result(1);
    EXPECT_FLOAT_EQ(screen->getTrophyRowPosition().y, laidOut.y) << "back in its own place";
}

} // namespace

namespace {

TEST_F(BattleResultTest, TheIslandsBonusTicketFollowsTheIslandValue) {
    struct Case {
        int value;
        bool shown;
    };
    // 50, 51 and 52 show the ticket; 53, zero and a negative value lie outside and hide it.
    for (const Case& c : std::vector<Case>{{0, false}, {-3, false}, {50, true}, {51, true}, {52, true}, {53, false}}) {
        SCOPED_TRACE(c.value);
        enter(10);
        battle->islandValue = c.value;
        // Two stars, the fewest that win an island attack.
        BattleGuiEnd* screen = result(2);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->isWidgetVisible("panel_bonus_ticket"), c.shown);
        battle->returnHome();
    }
}

// The island's resource is the first that applies: gold if gold was stored, elixir if elixir was
// stored or taken, otherwise dark elixir. The amount shown is what was taken of that resource, so
// a gold island with only elixir taken shows 0.
TEST_F(BattleResultTest, TheIslandListShowsTheIslandsResourceAndTheGiftsOfThePercentReached) {
    ResIslandMgr* islands = ResIslandMgr::getInstance();
    DataInventoryItem gift;
    gift.type = 1;
    gift.level = 1;
    gift.count = 2;
    // Each threshold has a list of a different length, so the number of gifts shown tells which
    // one was picked. The highest threshold reached counts: 49 percent gets the single gift of 30,
    // and 50 percent already gets two.
    islands->bonusGifts = {{30, {gift}}, {50, {gift, gift}}, {100, {gift, gift, gift}}};
    struct Case {
        int stored[3];
        int taken[3];
        int percent;
        const char* nameKey;
        const char* amount;
        size_t gifts;
    };
    const std::vector<Case> cases = {
        {{500, 0, 0}, {0, 70, 0}, 49, "L_GOLD_ISLAND", "0", 1}, // stored gold makes it a gold island
        {{0, 0, 0}, {0, 1200, 5}, 50, "L_ELIXIR_ISLAND", "1,200", 2},
        {{0, 300, 0}, {0, 0, 9}, 30, "L_ELIXIR_ISLAND", "0", 1}, // stored elixir, nothing of it taken
        {{0, 0, 80}, {0, 0, 40}, 100, "L_DELIXIR_ISLAND", "40", 3},
        {{0, 0, 0}, {0, 0, 0}, 10, "L_DELIXIR_ISLAND", "0", 0}, // below every threshold: no gift
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameKey + std::string(" ") + std::to_string(c.percent));
        enter(16, {{"ARM_1", 2, 1}});
        battle->lootGold = c.stored[0];
        battle->lootElixir = c.stored[1];
        battle->lootDarkElixir = c.stored[2];
        battle->gold = c.taken[0];
        battle->elixir = c.taken[1];
        battle->darkElixir = c.taken[2];
        battle->percentage = c.percent;
        BattleGuiEnd* screen = result(1);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getLayoutKind(), BattleGuiEnd::KIND_RES_ISLAND);
        EXPECT_EQ(screen->getText("lb_island"), localizedText(c.nameKey));
        EXPECT_EQ(screen->getText("lb_rop_res"), c.amount);
        // The row exists even when no threshold was reached, as at 10 percent; it is then empty.
        ASSERT_NE(screen->getGiftRow(), nullptr);
        EXPECT_EQ(screen->getGiftRow()->getTag(), BattleGuiEnd::kAddedTag);
        EXPECT_EQ(screen->getGiftRow()->getChildren().size(), c.gifts);
        // The two single deployments of ARM_1 share one slot.
        EXPECT_EQ(screen->getItems().size(), 1u);
        battle->returnHome();
    }
}

// The reward is looked up by level key and gift index. From two stars on the text promises a gift,
// but an index outside the list, 5 or -1 here, leaves the tile out instead of reading past the
// entries.
TEST_F(BattleResultTest, ARockMazeWinShowsItsRewardAndAMissingEntryShowsNone) {
    RockMazeMgr* maze = RockMazeMgr::getInstance();
    auto doc = std::make_shared<rapidjson::Document>();
    // Only level "5" has gifts, so levelKey must name it. Index 0 gives 4 pieces and index 1 gives
    // 9, so the count tells which entry was read.
    doc->Parse(R"({"attackGift": {"5": [{"id": 3, "level": 1, "num": 4}, {"id": 7, "level": 2, "num": 9}]}})");
    maze->mazeConfig = doc;
    maze->levelKey = "5";
    struct Case {
        int stars;
        int giftIndex;
        const char* resultKey;
        int count; // of the reward tile; -1 for none
    };
    const std::vector<Case> cases = {
        {1, 0, "TRY_AGAIN_BATTLE", -1}, {2, 1, "RECEIVE_GIFT", 9},
        {3, 0, "RECEIVE_GIFT", 4},      {3, 5, "RECEIVE_GIFT", -1}, // beyond the list
        {3, -1, "RECEIVE_GIFT", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars, gift " + std::to_string(c.giftIndex));
        maze->attackGiftIndex = c.giftIndex;
        enter(8);
        BattleGuiEnd* screen = result(c.stars);
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->isWidgetVisible("panel_result"));
        EXPECT_TRUE(screen->isWidgetVisible("panel_rockmaze"));
        EXPECT_EQ(screen->getText("quan_da_su_dung"), localizedText("TIP_ROCK_MAZE_END_BATTLE"));
        EXPECT_EQ(screen->getText("rockmaze_result"), localizedText(c.resultKey));
        ItemButton* tile = screen->getRockMazeReward();
        // The tile is expected exactly when the case names a count; -1 stands for no tile.
        EXPECT_EQ(tile != nullptr, c.count >= 0);
        if (tile) {
            EXPECT_EQ(tile->getItem().count, c.count);
            // The tile only displays the reward and cannot be used from here.
            EXPECT_FALSE(tile->usable);
            EXPECT_EQ(tile->getParent(), screen->getWidget("rockmaze_result"));
        }
        battle->returnHome();
    }
    // Another battle: the ordinary panel again, the dice won in the seed panel.
    enter(1);
    battle->eventValueA = 2;
    BattleGuiEnd* screen = result(1);
    EXPECT_TRUE(screen->isWidgetVisible("panel_result"));
    EXPECT_FALSE(screen->isWidgetVisible("panel_rockmaze"));
    // The last maze battles and this one follow each other, so a tile that was not removed would
    // be found.
    EXPECT_EQ(screen->getRockMazeReward(), nullptr);
    EXPECT_TRUE(screen->isWidgetVisible("panel_seed"));
    EXPECT_EQ(screen->getText("labelSeed"), " + 2");
}

TEST_F(BattleResultTest, AnOlympusBattleShowsItsTicketLine) {
    struct Case {
        // 0 is a god like the others, so only a negative value means that this is no Olympus
        // battle.
        int god;
        int stars;
        const char* key; // nullptr: no Olympus panel
    };
    for (const Case& c : std::vector<Case>{{0, 3, "L_WIN_TICKET"}, {2, 2, "L_WIN_FOR_TICKET"}, {-1, 3, nullptr}}) {
        SCOPED_TRACE(c.god);
        enter(1);
        battle->olympusGod = c.god;
        BattleGuiEnd* screen = result(c.stars);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->isWidgetVisible("panel_olympus"), c.key != nullptr);
        EXPECT_EQ(screen->isWidgetVisible("panel_result"), c.key == nullptr);
        // The line is a label added under this widget and found by its tag, whichever of the two
        // texts it carries. In the last case the cast of a null child gives null, which also shows
        // that the line of the battle before was removed.
        auto* line =
            dynamic_cast<LabelBM*>(screen->getWidget("L_WIN_FOR_TICKET")->getChildByTag(BattleGuiEnd::kAddedTag));
        EXPECT_EQ(line != nullptr, c.key != nullptr);
        if (line) EXPECT_EQ(line->getString(), localizedText(c.key));
        battle->returnHome();
    }
}

TEST_F(BattleResultTest, TheGoatFoodTakesTheSeedPanelsPlaceDuringItsEvent) {
    // Opens the event's span as wide as possible, so that the current time does not matter.
    EventConfig::goatEventStart = -1;
    EventConfig::goatEventEnd = INT_MAX;
    // Exactly the required level, which must already be enough.
    data->myInfo.townHallLevel = EventConfig::vicStarRequireTownHallLevel;
    struct Case {
        int stars;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{1, true}, {0, false}}) {
        SCOPED_TRACE(c.stars);
        enter(1);
        battle->goatFood = 2;
        BattleGuiEnd* screen = result(c.stars);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->isWidgetVisible("panel_seed"), c.shown);
        if (c.shown) {
            // Goat food borrows the seed panel and its label, but neither seed picture may appear
            // with it.
            EXPECT_FALSE(screen->isWidgetVisible("seed_vip"));
            EXPECT_FALSE(screen->isWidgetVisible("seed_normal"));
            EXPECT_EQ(screen->getText("labelSeed"), " + 2");
        }
        battle->returnHome();
    }
}

} // namespace
