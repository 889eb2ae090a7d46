// The city's walkers on exact logic ticks: troops dealt over the army camps, trained troops
// walking to a camp, where a troop stands on its camp, when it wanders and when a leaving one
// goes, a moved camp's troops; builders walking out, hammering along the sides of their building,
// going home and leaving their hut taken until it is freed.
#include "support/AppFixture.h"
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/ScriptedDraws.h"

#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/GameProviders.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/Builder.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/CityTroop.h"
#include "Game/MapObject/MapObject.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// The fixture sets the game clock to this value, so a job end written as kNow + 100 or kNow + 600
// still lies in the future and its hut counts as busy.
constexpr long long kNow = 1700000000;

using testing_support::fineCellOf;
using testing_support::placeFootprint;
using testing_support::ScriptedDraws;

using Ranges = std::vector<std::pair<int, int>>;

// The helpers are static because the state under test sits in singletons: the city's walkers in
// CityMgr, buildings and troop kinds in GameDataMgr, the fine grid in MapMgr. What a test leaves
// there would reach the next one, so SetUp resets the flags, clock and random seed, and TearDown
// empties the walker lists.
class CityWalkers : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        installGameProviders();
        testing_support::useSampleCityMap();
        JsonMgr::getInstance()->init();
        // Made first: a new player state starts outside the own city.
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        GameDataMgr::showCityTroop = true;
        GameDataMgr::isEditMode = false;
        Utility::setCurTime(kNow);
        // With a fixed seed, the tests that script no draws repeat the same walks on each run.
        // They still assert ranges of cells rather than exact ones.
        Utility::seedRandom(11);
    }
    void TearDown() override {
        // A test may end with its script still installed, and draws is destroyed with the fixture.
        // Going back to the real generator first keeps Utility from holding on to it.
        Utility::setDrawSource(nullptr);
        // The walkers go while the engine objects of the base fixture still exist, hence before
        // AppFixture::TearDown().
        city()->destroyCityAvatar();
        AppFixture::TearDown();
    }
    static CityMgr* city() { return CityMgr::getInstance(); }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static BattleMap* fine() { return MapMgr::getInstance()->getBattleMap(); }
    // Ticks until the walker no longer walks; how many it took (-1 past the limit).
    static int walkToStop(CityTroop* w, int limit = 3000) {
        // The count starts at 1 and includes the tick that stops the walker. One that stands
        // already and stays standing therefore gives 1, not 0, and callers tell success from the
        // limit by testing for a result above 0.
        for (int t = 1; t <= limit; ++t) {
            w->loop();
            if (w->getCurrentAction() != Avatar::RUN) return t;
        }
        return -1;
    }
    // Keeps the list's order, so the result shows which camp each troop was dealt to in turn, not
    // just how many each camp got.
    static std::vector<int> campsOfTroops() {
        std::vector<int> camps;
        for (CityTroop* t : city()->getCityTroops()) camps.push_back(t->campId);
        return camps;
    }
    // Compares addresses and doesn't look into the troop, so it can be asked about one that has
    // left the list. Callers hold such a troop in a RefPtr, which also keeps its address from
    // being reused.
    static bool listed(const CityTroop* troop) {
        const auto& list = city()->getCityTroops();
        return std::find(list.begin(), list.end(), troop) != list.end();
    }
    static bool listedBuilder(const Builder* b) {
        const auto& list = city()->getBuilders();
        return std::find(list.begin(), list.end(), b) != list.end();
    }
    // Replaces the random generator once a test calls use(). It hands out the scripted values in
    // order and records each requested range in asked, so a test can check how many draws were
    // made and with which bounds.
    ScriptedDraws draws;
};

// A troop that only counts its wanders: it keeps standing, so every tick is a standing one.
class CountingTroop : public CityTroop {
public:
    static CountingTroop* make() { return engine::create<CountingTroop>(); }
    void autoRunAway() override { wanders.push_back(tick); }
    // Set by the test before each loop() call, so that autoRunAway() can note the tick on which it
    // was called.
    int tick = 0;
    std::vector<int> wanders;
};

// ---- troops on the camps -----------------------------------------------------------------------

TEST_F(CityWalkers, UnitsAreDealtOverTheCampsWithOneCountOverAllKinds) {
    struct Case {
        const char* name;
        std::vector<TroopStruct> army;
        int camps;
        bool shown;
        // The camp id of each troop in list order. An empty list also means that there are no
        // troops to look at one by one.
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"seven of one kind, two camps", {{"ARM_1", 7, 1}}, 2, true, {50, 51, 50, 51, 50, 51, 50}},
        {"kinds share the count", {{"ARM_1", 3, 1}, {"ARM_2", 2, 2}}, 2, true, {50, 51, 50, 51, 50}},
        {"three camps", {{"ARM_1", 2, 1}, {"ARM_3", 3, 1}}, 3, true, {50, 51, 52, 50, 51}},
        {"city troops kept off", {{"ARM_1", 7, 1}}, 2, false, {}},
        {"no camp", {{"ARM_1", 2, 1}}, 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the camps of the case before, so that the number of camps is the one this case
        // names.
        testing_support::setCity({});
        // Camps get the ids 50, 51, 52 and stand at x = 4, 10, 16. A camp is 5 cells wide, so
        // steps of 6 keep them from overlapping.
        for (int i = 0; i < c.camps; ++i) placeFootprint<ArmyCampObject>(50 + i, "AMC_1", 4 + 6 * i, 10);
        data()->setTroopList(std::vector<TroopStruct>(c.army));
        GameDataMgr::showCityTroop = c.shown;
        city()->dropTroopToArmyCamp();
        // Unit n goes to camp n modulo the number of camps, with n running on from one kind to the
        // next. For 3 ARM_1 and 2 ARM_2 on two camps, the first ARM_2 is unit 3 and goes to 51; a
        // count begun anew for each kind would put it on 50.
        EXPECT_EQ(campsOfTroops(), c.expected);
        if (c.expected.empty()) continue;
        // Each troop: its kind's code and level, its camp's cell, the next walker id.
        size_t k = 0;
        // k isn't reset between kinds, which matches both the order of the troop list and the
        // walker ids.
        for (const TroopStruct& kind : c.army)
            for (int i = 0; i < kind.count; ++i, ++k) {
                const CityTroop* t = city()->getCityTroops()[k];
                EXPECT_EQ(t->type, kind.type);
                EXPECT_EQ(t->level, kind.level);
                EXPECT_EQ(t->walkerId, static_cast<int>(k));
                const MapObject* camp = data()->getBuilding(t->campId);
                // A walker's home is in fine cells, three to a city cell: a camp at x = 10 gives
                // 30.
                EXPECT_EQ(t->homeX, 3 * camp->posX);
                EXPECT_EQ(t->homeY, 3 * camp->posY);
            }
        // Placed anew: the walkers there before are gone.
        city()->dropTroopToArmyCamp();
        // Had the second call added to the first, the seven troops of the first case would now be
        // fourteen.
        EXPECT_EQ(city()->getCityTroops().size(), c.expected.size());
    }
}

TEST_F(CityWalkers, ATrainedTroopWalksFromItsBarracksToTheNextCampInTurn) {
    placeFootprint<ArmyCampObject>(50, "AMC_1", 4, 10);
    placeFootprint<ArmyCampObject>(51, "AMC_1", 30, 30);
    data()->setTroopList({{"ARM_1", 3, 1}});
    city()->dropTroopToArmyCamp();
    // Three troops over two camps: the fourth goes to camp 3 % 2 = 1, with id 2 + 1.
    city()->finishTraining(TroopStruct("ARM_2", 1, 4), 20, 4);
    ASSERT_EQ(city()->getCityTroops().size(), 4u);
    CityTroop* trained = city()->getCityTroops().back();
    EXPECT_EQ(trained->campId, 51);
    EXPECT_EQ(trained->walkerId, 3);
    EXPECT_EQ(trained->type, "ARM_2");
    EXPECT_EQ(trained->level, 4);
    // The second camp stands at city cell (30, 30), so its corner is fine cell (90, 90).
    EXPECT_EQ(trained->homeX, 90);
    EXPECT_EQ(trained->homeY, 90);
    EXPECT_EQ(trained->getCurrentAction(), Avatar::RUN) << "on its way at once";
    const auto [x, y] = fineCellOf(trained);
    // The starting square begins at city cell (20, 4) times 3 = (60, 12) and is 15 fine cells on a
    // side. No building was placed there: the cell passed to finishTraining() is enough.
    EXPECT_TRUE(x >= 60 && x < 75 && y >= 12 && y < 27) << "starts at the barracks, at " << x << "," << y;
    ASSERT_GT(walkToStop(trained), 0);
    const auto [ax, ay] = fineCellOf(trained);
    EXPECT_TRUE(ax >= 90 && ax < 105 && ay >= 90 && ay < 105) << "stands on its camp, at " << ax << "," << ay;

    // Never in the layout editor, nor with city troops off, nor without a camp.
    const struct {
        const char* name;
        bool editing;
        bool shown;
        bool camps;
    } refused[] = {{"editor", true, true, true}, {"troops off", false, false, true}, {"no camp", false, true, false}};
    // Each case breaks a single condition and leaves the other two met, so a refusal can be pinned
    // on that condition.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        GameDataMgr::isEditMode = c.editing;
        GameDataMgr::showCityTroop = c.shown;
        // The city isn't filled again afterwards, so this case has to stay last; a case after it
        // would be refused for want of a camp.
        if (!c.camps) testing_support::setCity({});
        // Read after the city may have been emptied, so that the comparison covers
        // finishTraining() alone.
        const size_t before = city()->getCityTroops().size();
        city()->finishTraining(TroopStruct("ARM_1", 1, 1), 20, 4);
        EXPECT_EQ(city()->getCityTroops().size(), before);
    }
}

TEST_F(CityWalkers, ATroopNeverStandsInTheMiddleBandOfItsCamp) {
    // Draws a, b, then the redraw's coin and value; the asked ranges show which one was redrawn.
    struct Case {
        // An initializer_list doesn't own its values. They live as long as the cases table, so a
        // Case must not be copied to anything that outlives it.
        std::initializer_list<int> draws;
        int a;
        int b;
        Ranges asked;
    };
    // Upper bounds are exclusive, so (0, 15) gives the offsets 0 to 14 of a camp's 15 fine cells.
    // A column a of 5 to 9 is redrawn and the row b kept. Otherwise a row of 5 or more is redrawn,
    // as with 12 and 14. In either case the coin picks the near side, 0 to 4, or the far side, 10
    // to 14. Draws 7, 3, 0, 2 thus end at (2, 3), and 2, 12, 1, 10 at (2, 10).
    const Ranges twoOffsets = {{0, 15}, {0, 15}};
    const Ranges redrawLeft = {{0, 15}, {0, 15}, {0, 2}, {0, 5}};
    const Ranges redrawRight = {{0, 15}, {0, 15}, {0, 2}, {10, 15}};
    const Case cases[] = {
        {{7, 3, 0, 2}, 2, 3, redrawLeft},   {{7, 3, 1, 12}, 12, 3, redrawRight},  {{5, 0, 1, 10}, 10, 0, redrawRight},
        {{9, 14, 0, 4}, 4, 14, redrawLeft}, {{2, 12, 0, 4}, 2, 4, redrawLeft},    {{2, 12, 1, 10}, 2, 10, redrawRight},
        {{14, 5, 0, 0}, 14, 0, redrawLeft}, {{0, 14, 1, 14}, 0, 14, redrawRight}, {{2, 3}, 2, 3, twoOffsets},
        {{4, 4}, 4, 4, twoOffsets},         {{10, 4}, 10, 4, twoOffsets},
    };
    CityTroop* troop = CityTroop::create();
    // City cell (10, 20) puts the home at fine cell (30, 60), the base that the expected cells
    // below add their offsets to.
    troop->updateCellAMC(10, 20, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a " << *c.draws.begin() << " b " << *(c.draws.begin() + 1));
        draws.use(c.draws);
        const engine::Vec2 cell = troop->randomCell();
        EXPECT_EQ(cell.x, 30 + c.a);
        EXPECT_EQ(cell.y, 60 + c.b);
        // An equal record proves that no further draw was made. A redraw where none is due would
        // show here even if it happened to give the right cell.
        EXPECT_EQ(draws.asked, c.asked);
    }
    // The real generator: never a column of the middle band.
    Utility::setDrawSource(nullptr);
    for (int i = 0; i < 2000; ++i) {
        const engine::Vec2 cell = troop->randomCell();
        const int a = static_cast<int>(cell.x) - 30, b = static_cast<int>(cell.y) - 60;
        ASSERT_TRUE(a >= 0 && a < 15 && (a < 5 || a > 9)) << a;
        // The row is checked against the camp's bounds alone: when the column is redrawn the row
        // stays as it was drawn, as in the case 9, 14 above, which keeps row 14.
        ASSERT_TRUE(b >= 0 && b < 15) << b;
    }
}

TEST_F(CityWalkers, AStandingTroopWandersWhenItsCounterRunsOutThenEvery360StandingTicks) {
    const struct {
        int counter;
        std::vector<int> wanders;
    } cases[] = {
        {0, {1, 361, 721}}, {1, {1, 361, 721}}, {2, {2, 362, 722}}, {100, {100, 460}}, {360, {360, 720}},
    };
    // A counter c gives the first wander on tick c, or on tick 1 when c is 0, and the following
    // ones 360 ticks apart. Starting from 100 they come on ticks 100 and 460; the next would be
    // 820, past the 800 ticks run here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        CountingTroop* troop = CountingTroop::make();
        troop->idleTicks = c.counter;
        for (troop->tick = 1; troop->tick <= 800; ++troop->tick) troop->loop();
        EXPECT_EQ(troop->wanders, c.wanders);
    }
}

TEST_F(CityWalkers, OnlyStandingTicksCountTowardTheNextWander) {
    placeFootprint<ArmyCampObject>(50, "AMC_1", 4, 4);
    data()->setTroopList({{"ARM_1", 1, 1}});
    city()->dropTroopToArmyCamp();
    CityTroop* troop = city()->getCityTroops().front();
    // The target is in fine cells. The camp's corner is at (12, 12), so the walk is long enough to
    // run through many ticks.
    troop->moveToIso(120, 120);
    // Small on purpose: if walking ticks counted, the value would change on the first of them and
    // run out a few ticks later.
    troop->idleTicks = 5;
    int walked = 0;
    while (troop->getCurrentAction() == Avatar::RUN && walked < 3000) {
        troop->loop();
        ++walked;
        // The tick on which the troop stops is left out of this check, as that one does count
        // down.
        if (troop->getCurrentAction() == Avatar::RUN) {
            ASSERT_EQ(troop->idleTicks, 5) << "tick " << walked;
        }
    }
    // Without this, a troop that arrived at once would pass with hardly a walking tick checked.
    ASSERT_GT(walked, 30) << "a long walk";
    // The tick it stops on is its first standing one.
    EXPECT_EQ(troop->idleTicks, 4);
}

TEST_F(CityWalkers, ALeavingTroopGoesOnTheTickItStopsAndNotWhileItWalks) {
    placeFootprint<ArmyCampObject>(50, "AMC_1", 4, 4);
    data()->setTroopList({{"ARM_1", 2, 1}, {"ARM_2", 1, 1}});
    city()->dropTroopToArmyCamp();
    // The city list lets go of a troop when it leaves, yet its mover and cell are read after that,
    // so the test holds its own reference.
    engine::RefPtr<CityTroop> first(city()->getCityTroops()[0]);
    engine::RefPtr<CityTroop> stays(city()->getCityTroops()[1]);
    city()->cityTroopGoAway("ARM_1");
    EXPECT_TRUE(first->isLeaving);
    EXPECT_FALSE(stays->isLeaving);
    // The next call takes the next one of the code that is not leaving yet.
    city()->cityTroopGoAway("ARM_1");
    EXPECT_TRUE(stays->isLeaving);
    // Unmarked again, so that a second troop of the same code and camp can show that the departure
    // of the first takes nobody else along.
    stays->isLeaving = false;

    int ticks = 0;
    while (listed(first.get()) && ticks < 3000) {
        // Taken before the tick, because the tick that ends the walk also removes the troop.
        // Afterwards it could no longer be seen that the troop had been walking until then.
        const bool walkedBefore = first->getCurrentAction() == Avatar::RUN;
        first->loop();
        ++ticks;
        if (listed(first.get())) {
            ASSERT_EQ(first->getCurrentAction(), Avatar::RUN) << "standing but kept, tick " << ticks;
        } else {
            EXPECT_TRUE(walkedBefore);
            EXPECT_FALSE(first->mover.moving) << "gone while still walking, tick " << ticks;
        }
    }
    // Rules out a troop that vanished near the start of its way, for which the checks in the loop
    // would have run only a few times.
    EXPECT_GT(ticks, 30);
    EXPECT_FALSE(listed(first.get()));
    // Off to the map's right side: city cell (44 - 2, 22).
    EXPECT_EQ(fineCellOf(first.get()), std::make_pair(126, 66));
    EXPECT_TRUE(listed(stays.get()));
}

// A kind configured without speed would walk for ever: it is put where it goes instead.
TEST_F(CityWalkers, ATroopWithoutSpeedArrivesAtOnceAndALeavingOneStillGoes) {
    testing_support::useConfig({{"TroopBase.json", R"({"ARM_1": {"housingSpace": 1, "moveSpeed": 0}})"}});
    placeFootprint<ArmyCampObject>(50, "AMC_1", 4, 4);
    data()->setTroopList({{"ARM_1", 2, 1}});
    city()->dropTroopToArmyCamp();
    engine::RefPtr<CityTroop> wanderer(city()->getCityTroops()[0]);
    engine::RefPtr<CityTroop> leaving(city()->getCityTroops()[1]);
    // A configured moveSpeed of 0 gives a speed of 0, the condition that the rest of this test
    // rests on.
    ASSERT_EQ(wanderer->speed, 0);
    wanderer->moveToIso(40, 20);
    // The cell is right before any loop() call: moveToIso() itself puts the troop there. The
    // action changes on the tick that follows.
    EXPECT_EQ(fineCellOf(wanderer.get()), std::make_pair(40, 20));
    wanderer->loop();
    EXPECT_NE(wanderer->getCurrentAction(), Avatar::RUN) << "stands from its next tick";
    // This picks the first troop of the code that isn't marked yet, which is wanderer. The one
    // held in leaving is not marked and stays on the list.
    city()->cityTroopGoAway("ARM_1");
    EXPECT_TRUE(wanderer->isLeaving);
    // One tick is enough, since a troop without speed is already at its destination when its next
    // tick comes.
    wanderer->loop();
    EXPECT_FALSE(listed(wanderer.get()));
    EXPECT_TRUE(listed(leaving.get()));
}

TEST_F(CityWalkers, RemovingTroopsTakesTheLastOnesOfTheCodeThatAreNotLeaving) {
    const struct {
        const char* name;
        std::string code;
        int n;
        std::vector<int> kept;
    } cases[] = {
        {"one", "ARM_1", 1, {0, 1, 3, 4}},
        {"none asked is one", "ARM_1", 0, {0, 1, 3, 4}},
        {"two", "ARM_1", 2, {1, 3, 4}},
        {"more than there are", "ARM_1", 9, {1, 3, 4}},
        {"another code", "ARM_2", 1, {0, 2, 3, 4}},
    };
    placeFootprint<ArmyCampObject>(50, "AMC_1", 4, 4);
    // Removal goes from the end of the list and skips marked troops. The ARM_1 have ids 0, 2 and
    // 3, with 3 leaving, so one removal takes 2 and a second takes 0. Asking for 9 stops there,
    // and asking for 0 counts as 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Walker ids 0..4: ARM_1, ARM_2, ARM_1, ARM_1 (leaving), ARM_3.
        data()->setTroopList({{"ARM_1", 1, 1}, {"ARM_2", 1, 1}, {"ARM_1", 2, 1}, {"ARM_3", 1, 1}});
        // Rebuilds the whole list for each case, with ids that start at 0 again.
        city()->dropTroopToArmyCamp();
        city()->getCityTroops()[3]->isLeaving = true;
        city()->removeTroop(c.code, c.n);
        std::vector<int> kept;
        for (CityTroop* t : city()->getCityTroops()) kept.push_back(t->walkerId);
        EXPECT_EQ(kept, c.kept);
    }
    // The list now holds ids 0, 2, 3, 4. The argument is a walker id, not a position: taking
    // position 3 would remove id 4 instead. A leaving troop can be removed this way too, and an id
    // that nobody has, such as 77, changes nothing.
    city()->removeCityTroop(3);
    city()->removeCityTroop(77);
    std::vector<int> kept;
    for (CityTroop* t : city()->getCityTroops()) kept.push_back(t->walkerId);
    EXPECT_EQ(kept, (std::vector<int>{0, 2, 4}));
}

TEST_F(CityWalkers, AMovedCampsTroopsRunToItsNewPlaceAtOnce) {
    placeFootprint<ArmyCampObject>(50, "AMC_1", 4, 4);
    placeFootprint<ArmyCampObject>(51, "AMC_1", 12, 4);
    data()->setTroopList({{"ARM_1", 4, 1}});
    city()->dropTroopToArmyCamp();
    // Troops dropped on a camp stand there from the start, so any running seen below comes from
    // the move.
    for (CityTroop* t : city()->getCityTroops()) ASSERT_NE(t->getCurrentAction(), Avatar::RUN);
    city()->updateIsoArmyCamp(50, 30, 30);
    for (CityTroop* t : city()->getCityTroops()) {
        SCOPED_TRACE(t->walkerId);
        const bool moved = t->campId == 50;
        // The new corner of camp 50 is 30 x 3 = 90; camp 51 keeps 12 x 3 = 36. Two camps are
        // needed to show that the other one's troops aren't disturbed.
        EXPECT_EQ(t->homeX, moved ? 90 : 36);
        EXPECT_EQ(t->homeMode, moved ? 1 : 0);
        EXPECT_EQ(t->getCurrentAction() == Avatar::RUN, moved);
    }
    CityTroop* mover = city()->getCityTroops().front();
    ASSERT_GT(walkToStop(mover), 0);
    const auto [x, y] = fineCellOf(mover);
    EXPECT_TRUE(x >= 90 && x < 105 && y >= 90 && y < 105) << x << "," << y;
}

TEST_F(CityWalkers, TroopsTakeTheirCodesResearchLevelAndTheirSpeedFromTheirKind) {
    placeFootprint<ArmyCampObject>(50, "AMC_1", 4, 4);
    data()->setTroopList({{"ARM_1", 1, 1}, {"ARM_2", 1, 1}});
    // The two codes get different research levels, so giving a troop the level of the wrong code
    // would show.
    data()->researchLevels = {{"ARM_1", 0, 3}, {"ARM_2", 0, 5}};
    city()->dropTroopToArmyCamp();
    city()->updateLevelCityTroop();
    EXPECT_EQ(city()->getCityTroops()[0]->level, data()->getTroopLevel("ARM_1"));
    EXPECT_EQ(city()->getCityTroops()[1]->level, data()->getTroopLevel("ARM_2"));
    // Guards the two checks above: with equal levels they couldn't tell the codes apart.
    EXPECT_NE(city()->getCityTroops()[0]->level, city()->getCityTroops()[1]->level);

    // moveSpeed x 0.125 x the half cell (32) x scale x 1.333, truncated; beyond int it stops.
    const struct {
        double moveSpeed;
        double scale;
        int speed;
    } speeds[] = {{16, 1, 85},
                  {24, 1, 127},
                  {16, 0.5, 42},
                  {0, 1, 0},
                  {1e12, 1, std::numeric_limits<int>::max()},
                  {-1e12, 1, std::numeric_limits<int>::min()}};
    // 24 x 0.125 x 32 is 96, and times 1.333 it is 127.97, which is cut to 127 and not rounded to
    // 128. At scale 0.5, 16 gives 42.66 and so 42. The figures for 1e12 and -1e12 lie outside int,
    // where a plain conversion would be undefined behaviour, so the nearest limit is expected.
    for (const auto& c : speeds) {
        SCOPED_TRACE(c.moveSpeed);
        // speedFor() is static and takes the scale from MapMgr, so the scale has to be set before
        // the call.
        MapMgr::scale = c.scale;
        EXPECT_EQ(CityTroop::speedFor(c.moveSpeed), c.speed);
    }
}

// ---- builders ----------------------------------------------------------------------------------

TEST_F(CityWalkers, ABuilderStandsOnTheLeftOrRightEdgeOfItsBuildingAtAnyRow) {
    MapObject* barrack = placeFootprint<MapObject>(7, "BAR_1", 10, 20);
    Builder* builder = Builder::create(0, barrack);
    ASSERT_NE(builder, nullptr);
    // A barracks covers 3 x 3 city cells, which makes 9 x 9 fine cells.
    EXPECT_EQ(builder->areaWidth, 9);
    EXPECT_EQ(builder->areaHeight, 9);
    // The corner is (30, 60) and the middle of 9 cells is offset 4, hence (34, 64).
    EXPECT_EQ(builder->workCell, fine()->isoToCell(34, 64)) << "the centre of the 9 x 9 area";
    struct Case {
        std::initializer_list<int> draws;
        int a;
        int b;
        Ranges asked;
    };
    // A column drawn as 0 or 8 is an edge already and is kept. Any other column costs one coin: 0
    // sends the builder to column 0, 1 to column 8. The row is used as drawn, so 4, 2, 1 ends at
    // (8, 2).
    const Ranges plain = {{0, 9}, {0, 9}};
    const Ranges coin = {{0, 9}, {0, 9}, {0, 2}};
    const Case cases[] = {
        {{0, 4}, 0, 4, plain},   {{8, 0}, 8, 0, plain},   {{1, 8}, 0, 8, coin},
        {{4, 2, 0}, 0, 2, coin}, {{4, 2, 1}, 8, 2, coin}, {{7, 5, 1}, 8, 5, coin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a " << *c.draws.begin());
        draws.use(c.draws);
        const engine::Vec2 cell = builder->randomCell();
        EXPECT_EQ(cell.x, 30 + c.a);
        EXPECT_EQ(cell.y, 60 + c.b);
        EXPECT_EQ(draws.asked, c.asked);
    }
    Utility::setDrawSource(nullptr);
    for (int i = 0; i < 1000; ++i) {
        const engine::Vec2 cell = builder->randomCell();
        const int a = static_cast<int>(cell.x) - 30, b = static_cast<int>(cell.y) - 60;
        ASSERT_TRUE(a == 0 || a == 8) << a;
        ASSERT_TRUE(b >= 0 && b < 9) << b;
    }
    // Builder::create() doesn't put the builder on the city's list, so the clean-up in TearDown
    // wouldn't reach it and the test destroys it itself.
    builder->destroy();
}

TEST_F(CityWalkers, ABuilderOnAZeroFootprintStandsOnItsCornerWithoutAnEmptyDraw) {
    // The two mixed sizes check the axes apart from each other: an empty width must not pin the
    // row, nor an empty height the column.
    const struct {
        int w;
        int h;
    } cases[] = {{0, 0}, {0, 3}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        MapObject* odd = placeFootprint<MapObject>(9, "DEC_1", 10, 20, c.w, c.h);
        // Cleared before the builder is made, so that a draw made during its creation is covered
        // too and no message of an earlier case is found.
        log->clear();
        engine::RefPtr<Builder> builder(Builder::create(0, odd));
        for (int i = 0; i < 20; ++i) {
            const engine::Vec2 cell = builder->randomCell();
            // A width of 3 city cells is 9 fine cells, which puts the edges at 30 and 30 + 8 = 38.
            // A width of 0 leaves the corner column 30.
            EXPECT_TRUE(c.w == 0 ? cell.x == 30 : (cell.x == 30 || cell.x == 38));
            EXPECT_TRUE(c.h == 0 ? cell.y == 60 : (cell.y >= 60 && cell.y < 69));
        }
        // Drawing from a range without values logs this message, so its absence shows that an
        // empty side was handled without a draw.
        EXPECT_FALSE(log->contains("randomBetween needs b > a"));
        builder->destroy();
        // Takes building 9 out so that the next case can place it under the same id with another
        // size.
        data()->removeBuilding(odd);
    }
}

TEST_F(CityWalkers, ABuilderWalksOutOfItsHutAndHammersFacingTheMiddleOfItsBuilding) {
    BuilderHutObject* hut = placeFootprint<BuilderHutObject>(50, "BDH_1", 30, 30, 2, 2);
    MapObject* barrack = placeFootprint<MapObject>(7, "BAR_1", 6, 6);
    // Mode 1 starts the builder at its hut. The index 0 means the first hut, not a building id.
    Builder* builder = city()->createBuilder(0, barrack, 1);
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->targetId, 7);
    EXPECT_EQ(builder->homeX, 18) << "works on the barracks";
    {
        const auto [x, y] = fineCellOf(builder);
        // The hut is 2 x 2 city cells at (30, 30), so it covers the fine cells 90 to 95 both ways.
        EXPECT_TRUE(x >= 90 && x < 96 && y >= 90 && y < 96) << "starts at its hut, at " << x << "," << y;
    }
    EXPECT_EQ(builder->getCurrentAction(), Avatar::RUN);
    int ticks = 0;
    while (builder->getCurrentAction() == Avatar::RUN && ticks < 3000) {
        builder->loop();
        ++ticks;
    }
    ASSERT_EQ(builder->getCurrentAction(), Builder::kHammer);
    const auto [x, y] = fineCellOf(builder);
    // The barracks begin at 6 x 3 = 18, so the two edge columns are 18 and 18 + 8 = 26.
    EXPECT_TRUE((x == 18 || x == 26) && y >= 18 && y < 27) << x << "," << y;
    // (22, 22) is the middle of the barracks, 18 + 4. The expected direction is worked out from
    // the cell actually reached, since either edge and any row may have been drawn.
    EXPECT_EQ(builder->getAvatar()->getDirection(),
              fine()->getDirToCell(builder->mover.getCurCel(), fine()->isoToCell(22, 22)));

    // The same hut's next job: the builder there goes over; no second one.
    MapObject* lab = placeFootprint<MapObject>(8, "LAB_1", 20, 6);
    // Hut 0 has a builder out already, so the same object is given the new target instead of a
    // second one being made.
    EXPECT_EQ(city()->createBuilder(0, lab, 1), builder);
    EXPECT_EQ(city()->getBuilders().size(), 1u);
    EXPECT_EQ(builder->targetId, 8);
    EXPECT_EQ(builder->homeX, 60);
    EXPECT_EQ(builder->getCurrentAction(), Avatar::RUN);
    // Mode 0 (a job found on loading): a new builder right at the building.
    Builder* loaded = city()->createBuilder(1, barrack, 0);
    // There is just one hut here, and yet a builder with index 1 is made: mode 0 places it at the
    // building and needs no hut to start from.
    ASSERT_NE(loaded, nullptr);
    const auto [lx, ly] = fineCellOf(loaded);
    EXPECT_TRUE((lx == 18 || lx == 26) && ly >= 18 && ly < 27) << lx << "," << ly;
    EXPECT_EQ(city()->getBuilders().size(), 2u);
    (void)hut;

    // None in the layout editor, with city troops off, or without a building.
    const struct {
        bool editing;
        bool shown;
        MapObject* building;
    } refused[] = {{true, true, barrack}, {false, false, barrack}, {false, true, nullptr}};
    // Index 2 hasn't been used before, so a null result can't be confused with the reuse of a
    // builder that is already out.
    for (const auto& c : refused) {
        GameDataMgr::isEditMode = c.editing;
        GameDataMgr::showCityTroop = c.shown;
        EXPECT_EQ(city()->createBuilder(2, c.building, 0), nullptr);
        EXPECT_EQ(city()->getBuilders().size(), 2u);
    }
}

TEST_F(CityWalkers, AHammeringBuilderMovesOnWhenItsCounterRunsOutThenEvery360HammeringTicks) {
    MapObject* barrack = placeFootprint<MapObject>(7, "BAR_1", 6, 6);
    const struct {
        int counter;
        int firstMove;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {360, 360}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        engine::RefPtr<Builder> builder(Builder::create(0, barrack));
        // High enough that the first tick only starts the hammering. The counter of the case is
        // set after that, which makes the next tick the first one counted.
        builder->idleTicks = 100;
        builder->loop();
        ASSERT_EQ(builder->getCurrentAction(), Builder::kHammer);
        builder->idleTicks = c.counter;
        // Draws that keep it on its own cell would not show a move: force the far edge.
        const auto [x, y] = fineCellOf(builder.get());
        // Columns 0 and 8 are edges and need no coin, so two draws settle the new cell. From 18
        // the builder is sent to 18 + 8 = 26, from 26 back to 18, in the same row.
        draws.use({x == 18 ? 8 : 0, static_cast<int>(y - 18)});
        int t = 0;
        while (builder->getCurrentAction() == Builder::kHammer && t < 1000) {
            builder->loop();
            ++t;
        }
        // Counters 0 and 1 both give a move on the first tick; from there on the tick equals the
        // counter.
        EXPECT_EQ(t, c.firstMove);
        EXPECT_EQ(builder->idleTicks, 360);
        EXPECT_EQ(builder->getCurrentAction(), Avatar::RUN);
        // The next case creates a builder before it scripts its draws, and that builder should not
        // be placed from this case's script.
        Utility::setDrawSource(nullptr);
        builder->destroy();
    }
}

TEST_F(CityWalkers, ABuilderSentHomeGoesWhenItReachesItsHutAndTheHutStaysTakenUntilFreed) {
    BuilderHutObject* hut = placeFootprint<BuilderHutObject>(50, "BDH_1", 30, 30, 2, 2);
    MapObject* barrack = placeFootprint<MapObject>(7, "BAR_1", 6, 6);
    barrack->state = MapObject::kStateUpgrading;
    // Records the job in hut 0, which is what makes the hut taken. The walking builder made next
    // is a separate thing.
    data()->takeBuilder(0, barrack->id, barrack->type, kNow + 600);
    engine::RefPtr<Builder> builder(city()->createBuilder(0, barrack, 0));
    ASSERT_TRUE(builder);
    // Keeps the builder hammering in its place, so that the run seen later can come only from
    // being sent home.
    builder->idleTicks = 100000;
    builder->loop();
    ASSERT_EQ(builder->getCurrentAction(), Builder::kHammer);
    city()->builderReturnHome(99);
    EXPECT_FALSE(builder->isReturning) << "another building's builder";
    city()->builderReturnHome(barrack->id);
    EXPECT_TRUE(builder->isReturning);
    // The way home is treated as a new target: targetId now names the hut, 50, and no longer the
    // barracks, 7.
    EXPECT_EQ(builder->targetId, hut->id);
    EXPECT_EQ(builder->getCurrentAction(), Avatar::RUN);
    int ticks = 0;
    while (listedBuilder(builder.get()) && ticks < 3000) {
        builder->loop();
        ++ticks;
        if (listedBuilder(builder.get())) {
            // As long as it is listed it must be walking, so there is no tick on which it stands
            // at the hut and is still there.
            ASSERT_EQ(builder->getCurrentAction(), Avatar::RUN) << ticks;
        }
    }
    EXPECT_GT(ticks, 30);
    EXPECT_FALSE(listedBuilder(builder.get()));
    const auto [x, y] = fineCellOf(builder.get());
    // The hut is 6 fine cells wide, so its edge columns are 90 and 90 + 5 = 95.
    EXPECT_TRUE((x == 90 || x == 95) && y >= 90 && y < 96) << "at its hut, at " << x << "," << y;
    // The walker is gone; the hut is not free before freeBuilder.
    EXPECT_EQ(hut->workTargetId, barrack->id);
    // -1 means that no hut is free. The only hut still carries the job, though its builder has
    // left the list.
    EXPECT_EQ(data()->getFreeBuilder(), -1);
    data()->freeBuilder(barrack->id);
    // The result is the index of the free hut, 0, and not its building id, 50.
    EXPECT_EQ(data()->getFreeBuilder(), 0);
}

TEST_F(CityWalkers, BuildersComeBackForHutJobsAndFollowAMovedBuilding) {
    BuilderHutObject* busy = placeFootprint<BuilderHutObject>(50, "BDH_1", 30, 30, 2, 2);
    BuilderHutObject* idle = placeFootprint<BuilderHutObject>(51, "BDH_1", 34, 30, 2, 2);
    BuilderHutObject* lost = placeFootprint<BuilderHutObject>(52, "BDH_1", 38, 30, 2, 2);
    MapObject* barrack = placeFootprint<MapObject>(7, "BAR_1", 6, 6);
    busy->workTargetId = barrack->id;
    busy->busyUntil = kNow + 100;
    // A job record whose end is 0 is no job, whatever it names.
    idle->workTargetId = placeFootprint<MapObject>(8, "LAB_1", 20, 6)->id;
    lost->workTargetId = 404; // no such building
    lost->busyUntil = kNow + 100;
    city()->createAvartarBuilder();
    // Three huts give one builder: the first has a job with an end and an existing building, while
    // each of the others lacks one of these.
    ASSERT_EQ(city()->getBuilders().size(), 1u);
    Builder* builder = city()->getBuilders().front();
    EXPECT_EQ(builder->builderIndex, 0);
    EXPECT_EQ(builder->targetId, barrack->id);

    // The last argument is the building that moved. No builder works on 404, so the home stays at
    // 6 x 3 = 18.
    city()->updateIsoBuilder(12, 14, 404);
    EXPECT_EQ(builder->homeX, 18);
    city()->updateIsoBuilder(12, 14, barrack->id);
    EXPECT_EQ(builder->homeX, 36);
    EXPECT_EQ(builder->homeY, 42);
    EXPECT_EQ(builder->homeMode, 1);
    // The new corner is (12, 14) x 3 = (36, 42), and 4 more each way gives the middle, (40, 46).
    EXPECT_EQ(builder->workCell, fine()->isoToCell(40, 46));
    EXPECT_EQ(builder->getCurrentAction(), Avatar::RUN);

    // Same hut index and same building as the listed builder, but another object. As its removal
    // changes nothing, the list must be matched by object and not by index or target.
    engine::RefPtr<Builder> stranger(Builder::create(0, barrack));
    city()->removeBuilder(stranger.get());
    city()->removeBuilder(nullptr);
    EXPECT_EQ(city()->getBuilders().size(), 1u);
    city()->removeBuilder(builder);
    EXPECT_TRUE(city()->getBuilders().empty());
}

TEST_F(CityWalkers, AHutKeepsOneBuilderAndOneGoingHomeTakesOnlyItselfOff) {
    BuilderHutObject* hut = placeFootprint<BuilderHutObject>(50, "BDH_1", 30, 30, 2, 2);
    MapObject* barrack = placeFootprint<MapObject>(7, "BAR_1", 6, 6);
    MapObject* lab = placeFootprint<MapObject>(8, "LAB_1", 20, 6);
    // A job found on loading for a hut whose builder is out already: that one goes over.
    engine::RefPtr<Builder> first(city()->createBuilder(0, barrack, 0));
    ASSERT_TRUE(first);
    EXPECT_EQ(city()->createBuilder(0, lab, 0), first.get());
    EXPECT_EQ(city()->getBuilders().size(), 1u);
    EXPECT_EQ(first->targetId, lab->id);

    // Two of one hut on the list anyway: the one reaching the hut goes, the other stays.
    engine::RefPtr<Builder> late(Builder::create(0, barrack));
    // Goes around the one-per-hut rule that createBuilder() applies, in order to get two builders
    // with index 0 on the list.
    city()->addBuilder(late.get());
    ASSERT_TRUE(late->returnBuildingHurt());
    EXPECT_EQ(late->targetId, hut->id);
    // Just the late one gets ticks, so first can't leave by a walk of its own.
    for (int t = 0; t < 3000 && listedBuilder(late.get()); ++t) late->loop();
    EXPECT_FALSE(listedBuilder(late.get()));
    // Both have the index 0, so a removal by hut index could have taken this one.
    EXPECT_TRUE(listedBuilder(first.get()));
}

TEST_F(CityWalkers, AHutIsFoundByItsIndexAmongTheHutsAndNoneOutOfRange) {
    // The barracks are placed between the two huts on purpose: they don't count, so the second hut
    // has index 1 although it is the third building.
    BuilderHutObject* a = placeFootprint<BuilderHutObject>(50, "BDH_1", 30, 30, 2, 2);
    placeFootprint<MapObject>(7, "BAR_1", 6, 6);
    BuilderHutObject* b = placeFootprint<BuilderHutObject>(51, "BDH_1", 34, 30, 2, 2);
    const struct {
        int index;
        BuilderHutObject* hut;
    } cases[] = {{-1, nullptr}, {0, a}, {1, b}, {2, nullptr}, {std::numeric_limits<int>::max(), nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(data()->getBuilderHut(c.index), c.hut);
    }
}

// ---- the layout editor -------------------------------------------------------------------------

TEST_F(CityWalkers, TheLayoutEditorTakesTheWalkersOffAndLeavingItBringsThemBack) {
    BuilderHutObject* hut = placeFootprint<BuilderHutObject>(50, "BDH_1", 30, 30, 2, 2);
    placeFootprint<ArmyCampObject>(51, "AMC_1", 4, 10);
    MapObject* barrack = placeFootprint<MapObject>(7, "BAR_1", 6, 6);
    // The hut needs a target and an end in the future, or createAvartarBuilder() would find no
    // job, neither now nor when the editor closes.
    hut->workTargetId = barrack->id;
    hut->busyUntil = kNow + 100;
    data()->setTroopList({{"ARM_1", 3, 1}});
    city()->dropTroopToArmyCamp();
    city()->createAvartarBuilder();
    ASSERT_EQ(city()->getCityTroops().size(), 3u);
    ASSERT_EQ(city()->getBuilders().size(), 1u);

    SortBuildingGUI* editor = SortBuildingGUI::getInstance();
    // Opening the editor empties both lists by itself; the test clears nothing.
    editor->startSortMode(1);
    EXPECT_TRUE(city()->getCityTroops().empty());
    EXPECT_TRUE(city()->getBuilders().empty());
    // Nothing walks out while the layout is edited.
    city()->dropTroopToArmyCamp();
    // With a camp placed and city troops shown, the editor is the one reason left for refusing
    // this troop.
    city()->finishTraining({"ARM_1", 1, 1}, 6, 6);
    city()->createAvartarBuilder();
    EXPECT_TRUE(city()->getCityTroops().empty());
    EXPECT_TRUE(city()->getBuilders().empty());

    editor->endSortMode();
    // The walkers are made anew from the troop list and the hut's job, both of which the editing
    // left in place.
    EXPECT_EQ(city()->getCityTroops().size(), 3u);
    ASSERT_EQ(city()->getBuilders().size(), 1u);
    EXPECT_EQ(city()->getBuilders().front()->targetId, barrack->id);
    // Leaving an editor that is not open brings no second set.
    editor->endSortMode();
    EXPECT_EQ(city()->getCityTroops().size(), 3u);
    EXPECT_EQ(city()->getBuilders().size(), 1u);
}

// ---- what a troop carries ----------------------------------------------------------------------

TEST_F(CityWalkers, ATroopCastsTheShadowOfItsSizeAndAHealerCarriesItsAura) {
    const struct {
        const char* code;
        const char* shadow;
        bool aura;
    } cases[] = {
        {"ARM_1", "small_shadow_troop.png", false}, {"ARM_4", "big_shadow_troop.png", false},
        {"ARM_10", "big_shadow_troop.png", false},  {"ARM_11", "big_shadow_troop.png", false},
        {"ARM_12", "big_shadow_troop.png", false},  {"DAR_1", "small_shadow_troop.png", false},
        {"DAR_2", "big_shadow_troop.png", false},   {"DAR_4", "big_shadow_troop.png", false},
        {"ARM_8", "small_shadow_troop.png", true},
    };
    engine::Texture2D* sheet = engine::Texture2D::create("shadows.png", 32, 32);
    auto* frames = engine::SpriteFrameCache::getInstance();
    // A shadow is looked up by frame name, so the names must be in the cache before setInfo()
    // runs. The picture doesn't matter, which is why both frames show the same piece of one sheet.
    for (const char* name : {"small_shadow_troop.png", "big_shadow_troop.png"})
        frames->addSpriteFrame(engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 16, 16)), name);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        engine::RefPtr<CityTroop> troop(CityTroop::create());
        troop->setInfo(c.code, 1, 4, 10);
        ASSERT_NE(troop->getAvatar(), nullptr);
        ASSERT_NE(troop->getAvatar()->getShadow(), nullptr);
        EXPECT_EQ(troop->getAvatar()->getShadow()->getShownFrameName(), c.shadow);
        EXPECT_EQ(troop->hasEffect("healeraura"), c.aura);
        // These troops were made directly and are on no city list, so each is destroyed here.
        troop->destroy();
    }
    // The frame cache is shared by the whole process; frames left in it would be found by other
    // tests.
    for (const char* name : {"small_shadow_troop.png", "big_shadow_troop.png"}) frames->removeSpriteFrameByName(name);
}

TEST_F(CityWalkers, HealerAurasLeaveTheEffectRegistryWithTheirTroops) {
    placeFootprint<ArmyCampObject>(50, "AMC_1", 4, 10);
    data()->setTroopList({{"ARM_8", 2, 1}, {"ARM_1", 1, 1}});
    GameEffect* registry = data()->getGameEffect();
    // The counts below are absolute, so they mean something only if the registry starts out empty.
    ASSERT_EQ(registry->size(), 0u);
    city()->dropTroopToArmyCamp();
    // Three troops but two auras: the ARM_1 adds none.
    EXPECT_EQ(registry->size(), 2u);
    // Placed again: the old troops' auras go with them.
    city()->dropTroopToArmyCamp();
    // If the old auras stayed behind there would be four entries now.
    EXPECT_EQ(registry->size(), 2u);
    city()->destroyCityAvatar();
    EXPECT_EQ(registry->size(), 0u);
}

TEST_F(CityWalkers, CityTroopsShowTheTroopBuffsWhileTheirTotalsAreNotZero) {
    placeFootprint<ArmyCampObject>(50, "AMC_1", 4, 10);
    data()->setTroopList({{"ARM_1", 2, 1}, {"DAR_1", 1, 1}});
    city()->dropTroopToArmyCamp();
    ASSERT_EQ(data()->getBuff("DAMA_TROOP"), 0.f);
    ASSERT_EQ(data()->getBuff("HP_TROOP"), 0.f);
    const struct {
        const char* type;
        float amount;
        bool damage;
        bool hp;
    } steps[] = {
        {"DAMA_TROOP", 5, true, false},
        {"HP_TROOP", 3, true, true},
        {"DAMA_TROOP", -5, false, true},
        {"HP_TROOP", -3, false, false},
    };
    // The amounts add up from step to step: DAMA_TROOP goes 5, then 0, while HP_TROOP goes 3, then
    // 0. The third step ends one effect while the other stays on. The troops were dropped before,
    // so updateBuff() has to reach walkers that are already there.
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.type << " " << s.amount);
        data()->updateBuff(s.type, s.amount);
        for (CityTroop* t : city()->getCityTroops()) {
            EXPECT_EQ(t->hasEffect("DAMA_TROOP"), s.damage) << t->type;
            EXPECT_EQ(t->hasEffect("HP_TROOP"), s.hp) << t->type;
        }
    }
    // A troop that walks out while a buff is on shows it at once, a quarter of its figure up.
    data()->setTroopList({});
    city()->dropTroopToArmyCamp();
    // Half scale makes the rise checked below depend on the scale; at 1 a missing factor would go
    // unnoticed.
    MapMgr::scale = 0.5;
    data()->updateBuff("DAMA_TROOP", 2);
    data()->updateBuff("HP_TROOP", 2);
    city()->finishTraining({"ARM_1", 1, 1}, 6, 6);
    CityTroop* trained = city()->getCityTroops().back();
    EXPECT_TRUE(trained->hasEffect("DAMA_TROOP"));
    EXPECT_TRUE(trained->hasEffect("HP_TROOP"));
    // A figure 80 high (the test's figures have no frames): shown again over it.
    trained->getPicture()->setContentSize(engine::Size(40, 80));
    // The effects were put on before the figure had this height. They are taken off here so that
    // the next call places them by the new one.
    trained->removeOtherEffect("");
    data()->updateBuffEffectTroop(trained);
    trained->loop();
    engine::Node* layer = trained->getAvatar()->getParent();
    ASSERT_NE(layer, nullptr);
    const engine::Node* damage = layer->getChildByName("DAMA_TROOP");
    const engine::Node* hp = layer->getChildByName("HP_TROOP");
    ASSERT_NE(damage, nullptr);
    ASSERT_NE(hp, nullptr);
    // A quarter of the height 80 is 20, and at scale 0.5 that makes 10. It applies to the damage
    // effect; the HP effect stays at the walker's own point.
    const float rise = 80.f / 4 * 0.5f;
    EXPECT_EQ(damage->getPosition(), trained->mover.getPoint() + engine::Vec2(0, rise));
    EXPECT_EQ(hp->getPosition(), trained->mover.getPoint());
    EXPECT_EQ(damage->getZOrder(), CityTroop::kAvatarDepth + 30000);
    EXPECT_EQ(hp->getZOrder(), CityTroop::kAvatarDepth + 6);

    // Only troops take the troop effects.
    engine::RefPtr<CityTroop> other(CityTroop::create());
    // Both buff totals are still 2 at this point, so a missing effect is due to the code and not
    // to a buff that is off.
    for (const char* code : {"BD_1", "DEF_1", ""}) {
        other->type = code;
        data()->updateBuffEffectTroop(other.get());
        EXPECT_FALSE(other->hasEffect("DAMA_TROOP")) << code;
    }
    // A null troop has to be accepted; there is nothing to compare, and getting past the call is
    // the check.
    data()->updateBuffEffectTroop(nullptr);
}

TEST_F(CityWalkers, AScriptedDrawOutsideItsRangeIsReportedThenClamped) {
    const struct {
        int value;
        int got;
        bool reported;
    } cases[] = {{-1, 0, true}, {0, 0, false}, {4, 4, false}, {5, 4, true}, {99, 4, true}};
    // The upper bound is exclusive, so 5 is already outside (0, 5) and becomes 4, just as 99 does,
    // while -1 becomes 0. The report matters because a clamped value alone would let a wrongly
    // scripted test run on with draws that it didn't ask for.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        log->clear();
        draws.use({c.value});
        EXPECT_EQ(Utility::randomBetween(0, 5), c.got);
        EXPECT_EQ(log->contains("draw source gave"), c.reported);
    }
}

} // namespace
