// Traps in a battle: the trigger on the trap's slot of four ticks (the defences' nearest-enemy
// rule, its layers only), the fuse, the blast limited by housing space with heroes left out, the
// air mines that fly to their target, the skeleton traps' paced releases, and that no trap counts
// towards the destruction.
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/BattleObjects/SkeletonTrap.h"
#include "Game/BattleObjects/Trap.h"
#include "Game/BattleObjects/TrapAir.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "unit/battle/BattleBuildingStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int G = BattleObject::LAYER_GROUND;
constexpr int A = BattleObject::LAYER_AIR;

// The traps' own records: level 1 of "TRA_1" has no capacity, level 2 a capacity of 20, level 3
// no blast radius. Fuses: "TRA_1" 15 ticks, the air traps 30, the skeleton traps none.
constexpr const char* kTrapRecords = R"({
 "TRA_1": {
  "1": {"damage": 40, "skillSlotsWorth": 0, "blastRadius": 2.0, "triggerRadius": 1.5, "width": 1, "height": 1, "timeActive": 0.5},
  "2": {"damage": 40, "skillSlotsWorth": 20, "blastRadius": 2.0, "triggerRadius": 1.5, "width": 1, "height": 1, "timeActive": 0.5},
  "3": {"damage": 40, "skillSlotsWorth": 0, "blastRadius": 0, "triggerRadius": 1.5, "width": 1, "height": 1, "timeActive": 0.5}},
 "TRA_2": {"1": {"damage": 1000, "skillSlotsWorth": 20, "blastRadius": 1.0, "triggerRadius": 1.0, "width": 1, "height": 1, "timeActive": 0}},
 "TRA_3": {"1": {"damage": 175, "skillSlotsWorth": 0, "blastRadius": 3.0, "triggerRadius": 2.0, "width": 2, "height": 2, "timeActive": 0.5}},
 "TRA_4": {"1": {"damage": 100, "skillSlotsWorth": 0, "blastRadius": 1.0, "triggerRadius": 5.0, "width": 1, "height": 1, "timeActive": 1.0}},
 "TRA_5": {
  "1": {"damage": 1500, "skillSlotsWorth": 0, "blastRadius": 0, "triggerRadius": 4.0, "width": 1, "height": 1, "timeActive": 1.0},
  "2": {"damage": 1500, "skillSlotsWorth": 0, "blastRadius": 1.0, "triggerRadius": 4.0, "width": 1, "height": 1, "timeActive": 1.0}},
 "TRA_6": {"1": {"damage": 4, "triggerRadius": 5.0, "width": 1, "height": 1, "timeActive": 0}},
 "TRA_7": {
  "1": {"damage": 4, "triggerRadius": 5.0, "width": 1, "height": 1, "timeActive": 0},
  "2": {"damage": 0, "triggerRadius": 5.0, "width": 1, "height": 1, "timeActive": 0}}
})";
constexpr int kShortFuse = 15;
constexpr int kAirFuse = 30;
constexpr int kUnitHitPoints = 5000;

// A unit of no class of its own: kind, code, layer, housing space and a bar to take hits with.
class FieldUnit : public BattleObject {
public:
    FieldUnit(const std::string& code, int onLayer, int housing) {
        kind = KIND_UNIT;
        side = SIDE_ATTACKER;
        typeCode = code;
        layer = onLayer;
        stats.housingSpace = housing;
        stats.maxHitPoints = stats.hitPoints = kUnitHitPoints;
        createHealthBar("", "");
    }
    bool hit() const { return stats.hitPoints < stats.maxHitPoints; }
};

// Notes every unit the battle is asked to put down, with the tick.
class SummonNotingBattleMgr : public battle_testing::NotingBattleMgr {
public:
    struct Call {
        std::string code;
        int cell;
        int level;
        int side;
        int tick;
    };
    BattleObject* addTroop(const std::string& code, int cell, int level, bool badge, int toSide) override {
        calls.push_back({code, cell, level, toSide, getTick()});
        return BattleMgr::addTroop(code, cell, level, badge, toSide);
    }
    std::vector<Call> calls;
};

// Where a unit stands, in map pixels from the trap, and what it is.
struct Placed {
    double dx, dy;
    const char* code = "ARM_1";
    int layer = G;
    int housing = 10;
    int state = BattleObject::STATE_MOVING;
    int side = BattleObject::SIDE_ATTACKER;
};

class TrapTest : public battle_testing::BattleBuildingStage {
protected:
    void SetUp() override {
        battle_testing::BattleBuildingStage::SetUp();
        writeResource("json/Trap.json", kTrapRecords);
        JsonMgr::getInstance()->init();
        summons = useBattleMgr<SummonNotingBattleMgr>();
        halfW = battleMap->getHalfWidth();
        halfH = battleMap->getHalfHeight();
    }
    // A trap at city cell (20, 20) entered as the battle enters buildings.
    template <class T = Trap> T* trap(const std::string& code, int level = 1) { return enter<T>(code, 20, 20, level); }
    FieldUnit* unit(const BattleObject* near, const Placed& p) {
        auto* u = new FieldUnit(p.code, p.layer, p.housing);
        u->moving.x = near->moving.x + p.dx;
        u->moving.y = near->moving.y + p.dy;
        u->state = p.state;
        u->side = p.side;
        list()->addObj(u);
        return u;
    }
    std::vector<FieldUnit*> units(const BattleObject* near, const std::vector<Placed>& placed) {
        std::vector<FieldUnit*> made;
        for (const Placed& p : placed) made.push_back(unit(near, p));
        return made;
    }
    // One battle tick as the manager runs it: the tick moves on, then every object's loop.
    void step() {
        battle->setTick(battle->getTick() + 1);
        list()->loop();
    }
    void run(int ticks) {
        for (int i = 0; i < ticks; ++i) step();
    }
    // Steps until `done` holds (at most `limit` ticks); the tick it held on, or INT_MIN.
    template <class Done> int runUntil(Done done, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            step();
            if (done()) return battle->getTick();
        }
        return INT_MIN;
    }
    bool listed(const BattleObject* o) const {
        const auto& objects = list()->getObjects();
        return std::find(objects.begin(), objects.end(), o) != objects.end();
    }
    static std::vector<bool> hits(const std::vector<FieldUnit*>& us) {
        std::vector<bool> h;
        for (const FieldUnit* u : us) h.push_back(u->hit());
        return h;
    }

    // Whether the object stands on the point of its battle cell, where the trigger measures it.
    static bool onItsCellPoint(const BattleObject* o) {
        const engine::Vec2 p = o->getCellPoint();
        return std::abs(p.x - o->moving.x) < 1e-3 && std::abs(p.y - o->moving.y) < 1e-3;
    }

    SummonNotingBattleMgr* summons = nullptr;
    // Half a battle cell across and down, in map pixels. The cells' points lie on this lattice:
    // from a trap on its cell's point, a step count of the same parity both ways (i * halfW,
    // j * halfH) is the point of another cell, in the middle of that cell.
    double halfW = 0, halfH = 0;
};

// ---- the ground traps -------------------------------------------------------------------------

TEST_F(TrapTest, AGroundTrapTriggersOnTheNearestEnemyAndBlastsWhatItsCapacityAllows) {
    // At map scale 1 the trigger radius is 1.5 cells = 76 px, the blast radius 2 cells = 101 px;
    // vertical differences count 1.77 times in squares. The trigger measures a troop at the point
    // of its battle cell, the blast at where it stands.
    struct Case {
        const char* name;
        int level;
        std::vector<Placed> placed;
        bool triggers;
        std::vector<bool> hit;
        int status = 0;
    };
    const Case cases[] = {
        {"only air troops in the trigger radius: never",
         1,
         {{10, 0, "ARM_5", A}, {-20, 5, "ARM_5", A}},
         false,
         {false, false}},
        {"capacity 20 over three of housing 10: the first two in list order",
         2,
         {{60, 0}, {-60, 0}, {5, 0}},
         true,
         {true, true, false}},
        {"the last one may take the capacity below 0",
         2,
         {{60, 0, "ARM_1", G, 15}, {-60, 0}, {5, 0}},
         true,
         {true, true, false}},
        {"a hero is never counted nor hit under a capacity",
         2,
         {{5, 0, "ARM_11", G, 25}, {60, 0}, {-60, 0}, {0, 10}},
         true,
         {false, true, true, false}},
        {"every hero code is left out under a capacity",
         2,
         {{5, 0, "ARM_10"},
          {5, 0, "ARM_11"},
          {5, 0, "ARM_12"},
          {5, 0, "ARM_13"},
          {5, 0, "ARM_14"},
          {5, 0, "ARM_15"},
          {5, 0, "ARM_2"}},
         true,
         {false, false, false, false, false, false, true}},
        {"capacity 0: every troop in the blast, heroes too, none beyond it",
         1,
         {{5, 0, "ARM_11", G, 25}, {60, 0}, {-60, 0}, {0, 10}, {150, 0}},
         true,
         {true, true, true, true, false}},
        {"an air troop inside the blast of a ground trap is spared",
         1,
         {{10, 0}, {12, 0, "ARM_5", A}},
         true,
         {true, false}},
        {"a burrowed miner neither sets it off nor is hit",
         1,
         {{5, 0, "ARM_17", G, 6, BattleObject::kBurrowedState}},
         false,
         {false}},
        {"a burrowed miner is skipped, the troop beyond sets it off",
         1,
         {{5, 0, "ARM_17", G, 6, BattleObject::kBurrowedState}, {70, 0}},
         true,
         {false, true}},
        {"the defender's own units never", 1, {{5, 0, "ARM_1", G, 10, 1, BattleObject::SIDE_DEFENDER}}, false, {false}},
        // Cell points (64, 32): plain 71.6, weighted 76.9; (74.7, 8): weighted 75.4; (74.7, 24):
        // weighted 81.2.
        {"inside by plain distance, outside by the weighted one", 1, {{6 * halfW, 4 * halfH}}, false, {false}},
        {"just inside, nearly along x", 1, {{7 * halfW, halfH}}, true, {true}},
        {"just outside, nearly along x", 1, {{7 * halfW, 3 * halfH}}, false, {false}},
        // Its cell's point is the one just inside; where it stands (79.6 weighted) is outside.
        {"a troop on its way out of a cell inside is measured at the cell's point",
         1,
         {{7.4 * halfW, halfH}},
         true,
         {true}},
        {"an upgrading trap never triggers", 1, {{5, 0}, {-5, 0}}, false, {false, false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list()->clearAllObj();
        Trap* t = trap("TRA_1", c.level);
        t->status = c.status;
        const std::vector<FieldUnit*> us = units(t, c.placed);
        ASSERT_NE(t->avatar, nullptr);
        EXPECT_FALSE(t->avatar->isVisible()) << "hidden until it triggers";
        run(4 + kShortFuse);
        EXPECT_EQ(!listed(t), c.triggers) << "the trap is gone once it has blown up";
        EXPECT_EQ(hits(us), c.hit);
        if (!c.triggers && listed(t)) {
            EXPECT_EQ(t->state, BattleObject::STATE_IDLE);
            EXPECT_FALSE(t->avatar->isVisible());
        }
    }
}

TEST_F(TrapTest, WithoutABlastRadiusOnlyTheTroopThatSetItOffIsHit) {
    Trap* t = trap("TRA_1", 3);
    ASSERT_TRUE(onItsCellPoint(t));
    // Weighted 1812, 1820, 1137; by plain distance the first (1024) would be the nearest.
    const std::vector<FieldUnit*> us = units(t, {{0, 4 * halfH}, {-4 * halfW, 0}, {3 * halfW, halfH}});
    for (const FieldUnit* u : us) ASSERT_TRUE(onItsCellPoint(u));
    run(4 + kShortFuse);
    EXPECT_FALSE(listed(t));
    EXPECT_EQ(hits(us), (std::vector<bool>{false, false, true})) << "the nearest by weighted distance set it off";
}

TEST_F(TrapTest, TheTriggerTakesTheNearestAndTheFirstInListOnATie) {
    struct Case {
        const char* name;
        std::vector<Placed> placed;
        int chosen;
    };
    // The weighted squares of the cells' points are given, and the plain ones where they differ.
    const Case cases[] = {
        // 1820, 1133, 455
        {"the nearer by weighted distance", {{4 * halfW, 0}, {halfW, 3 * halfH}, {-2 * halfW, 0}}, 2},
        // 1812, 1137 (plain 1024, 1088)
        {"the vertical difference weighs more", {{0, 4 * halfH}, {3 * halfW, halfH}}, 1},
        // 455, 455, 4078
        {"equal distance: the earlier in the list", {{2 * halfW, 0}, {-2 * halfW, 0}, {0, 6 * halfH}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list()->clearAllObj();
        Trap* t = trap("TRA_1");
        ASSERT_TRUE(onItsCellPoint(t));
        const std::vector<FieldUnit*> us = units(t, c.placed);
        for (const FieldUnit* u : us) ASSERT_TRUE(onItsCellPoint(u));
        runUntil([&] { return t->state == BattleObject::STATE_ATTACKING; }, 4);
        ASSERT_EQ(t->state, BattleObject::STATE_ATTACKING);
        EXPECT_EQ(t->target, us[static_cast<size_t>(c.chosen)]);
        EXPECT_TRUE(t->avatar->isVisible());
    }
}

TEST_F(TrapTest, TheTriggerRunsOnTheIdsSlotOfFourAndTheBlastComesOnTheFusesLastTick) {
    struct Case {
        int startTick;
        int objectsBefore; // the trap's id
    };
    const Case cases[] = {{0, 0}, {0, 1}, {0, 3}, {5, 2}, {-9, 1}, {-1, 0}, {-6, 3}, {250, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.startTick << ", id " << c.objectsBefore);
        list()->clearAllObj();
        for (int i = 0; i < c.objectsBefore; ++i) {
            auto* filler = new BattleObject();
            filler->kind = BattleObject::KIND_DECORATION;
            list()->addObj(filler);
        }
        Trap* t = trap("TRA_1");
        ASSERT_EQ(t->objectId, c.objectsBefore);
        FieldUnit* u = unit(t, {20, 0});
        battle->setTick(c.startTick);
        const int triggered = runUntil([&] { return t->state == BattleObject::STATE_ATTACKING; }, 8);
        int expected = c.startTick + 1;
        while (tickMod(expected, Trap::kTriggerSlots) != c.objectsBefore % Trap::kTriggerSlots) ++expected;
        EXPECT_EQ(triggered, expected);
        run(kShortFuse - 1);
        EXPECT_TRUE(listed(t)) << "still counting down one tick before the end of the fuse";
        EXPECT_FALSE(u->hit());
        step();
        EXPECT_FALSE(listed(t));
        EXPECT_EQ(u->stats.hitPoints, kUnitHitPoints - 40);
    }
}

TEST_F(TrapTest, TheBattleMakesEachTrapCodeItsClassAndNeverCountsTraps) {
    struct Case {
        const char* code;
        const char* className;
        int watches;
        const char* releases;
    };
    const Case cases[] = {
        {"TRA_1", "Trap", G, ""},
        {"TRA_2", "Trap", G, ""},
        {"TRA_3", "Trap", G, ""},
        {"TRA_4", "TrapAir", A, ""},
        {"TRA_5", "TrapAir", A, ""},
        {"TRA_6", "SkeletonTrap", A, "DAR_8"},
        {"TRA_7", "SkeletonTrap", G, "DAR_7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        list()->clearAllObj();
        summons->totalLife = 0;
        battle->setTrap(BattleBuilding{7, c.code, 20 + 20 * MapMgr::kGridSize, 1, 0, 0, 0, 0});
        ASSERT_EQ(list()->getObjects().size(), 1u);
        BattleObject* made = list()->getObjects().front();
        auto* t = dynamic_cast<Trap*>(made);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->typeName(), c.className);
        EXPECT_EQ(t->kind, BattleObject::KIND_TRAP);
        EXPECT_EQ(t->side, BattleObject::SIDE_DEFENDER);
        EXPECT_EQ(t->targetLayers, c.watches);
        EXPECT_EQ(t->summonCode, c.releases);
        EXPECT_EQ(t->stats.maxHitPoints, 1);
        EXPECT_EQ(summons->totalLife, 0) << "a trap is not part of the destruction total";
        ASSERT_NE(t->avatar, nullptr);
        EXPECT_FALSE(t->avatar->isVisible());
    }
    // Blowing up adds nothing to the destroyed total.
    list()->clearAllObj();
    battle->setTrap(BattleBuilding{7, "TRA_1", 20 + 20 * MapMgr::kGridSize, 1, 0, 0, 0, 0});
    BattleObject* t = list()->getObjects().front();
    unit(t, {5, 0});
    run(4 + kShortFuse);
    EXPECT_FALSE(listed(t));
    EXPECT_TRUE(summons->destroyed.empty());
}

TEST_F(TrapTest, TheStatsComeFromTheTrapRecord) {
    Trap* t = trap("TRA_3");
    EXPECT_EQ(t->width, 2);
    EXPECT_EQ(t->height, 2);
    EXPECT_EQ(t->stats.hitPoints, 1);
    EXPECT_EQ(t->stats.attackInterval, 15);
    EXPECT_EQ(t->stats.damage, 175);
    EXPECT_DOUBLE_EQ(t->stats.range, BaseInfo::rangeToPixels(2.0));
    EXPECT_DOUBLE_EQ(t->stats.splashRadius, BaseInfo::rangeToPixels(3.0));
    EXPECT_EQ(t->stats.housingSpace, 0);
    EXPECT_EQ(t->shotDelay, 10);
    EXPECT_EQ(trap("TRA_1", 2)->stats.housingSpace, 20) << "the capacity is the record's skillSlotsWorth";
}

TEST_F(TrapTest, PlateNames) {
    const struct {
        const char* code;
        int height, gameState, theme;
        const char* name;
    } cases[] = {
        {"TRA_1", 1, 1, 0, "BG_0/1.png"},         {"TRA_1", 1, 5, 2, "BG_2/1.png"},
        {"TRA_4", 2, 5, 0, "GRASS_2_Goblin.png"}, {"TRA_3", 2, 5, 0, "GRASS_2_OBS_Goblin.png"},
        {"TRA_3", 2, 13, 3, "BG_3/2.png"},        {"TRA_3", 2, 10, 1, "BG_1/2.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Trap::plateName(c.code, c.height, c.gameState, c.theme), c.name)
            << c.code << " height " << c.height << " state " << c.gameState;
}

// ---- the air traps ----------------------------------------------------------------------------

TEST_F(TrapTest, AnAirTrapFliesToItsTargetAndBlowsUpThere) {
    struct Case {
        const char* name;
        const char* code;
        int level;
        std::vector<Placed> placed; // the first is the one it goes for
        std::vector<bool> hit;
    };
    // Blast radius 1 cell = 50.7 px. A troop at 120 px stands on the cell whose point is at 128, one
    // at 140 on the next one along x: the first is the nearer, not only the earlier.
    const Case cases[] = {
        {"the air bomb hits the air around its target, not the ground",
         "TRA_4",
         1,
         {{120, 0, "ARM_5", A}, {140, 0, "ARM_5", A}, {-200, 0, "ARM_5", A}, {120, 5, "ARM_1", G}},
         {true, true, false, false}},
        {"the seeking mine without a blast radius hits its target alone",
         "TRA_5",
         1,
         {{120, 0, "ARM_5", A}, {140, 0, "ARM_5", A}},
         {true, false}},
        {"the seeking mine never hits what it never goes for",
         "TRA_5",
         2,
         {{120, 0, "ARM_5", A}, {125, 0, "ARM_8", A}, {122, 0, "DAR_1", A}, {140, 0, "ARM_9", A}},
         {true, false, false, true}},
        {"the air bomb goes for a healer", "TRA_4", 1, {{120, 0, "ARM_8", A}}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list()->clearAllObj();
        auto* mine = trap<TrapAir>(c.code, c.level);
        const engine::Vec2 start = mine->BattleObject::getPosition();
        const std::vector<FieldUnit*> us = units(mine, c.placed);
        const int triggered = runUntil([&] { return mine->state == BattleObject::STATE_ATTACKING; }, 4);
        ASSERT_NE(triggered, INT_MIN);
        EXPECT_EQ(mine->target, us.front());
        run(kAirFuse);
        EXPECT_EQ(mine->state, BattleObject::STATE_MOVING) << "the fuse is out: it flies";
        const int exploded = runUntil([&] { return !listed(mine); });
        ASSERT_NE(exploded, INT_MIN);
        EXPECT_GT(exploded, triggered + kAirFuse + 1) << "it took some ticks to get there";
        // It blew up over the target: within half a cell of the target's cell.
        const double dx = mine->moving.x - us.front()->moving.x, dy = mine->moving.y - us.front()->moving.y;
        EXPECT_LT(dx * dx + dy * dy, 40.0 * 40.0);
        EXPECT_GT(std::abs(mine->moving.x - start.x), 100.0);
        EXPECT_EQ(hits(us), c.hit);
    }
}

TEST_F(TrapTest, ASeekingMineWhoseTargetDiesDuringTheFuseGivesUpAndWaits) {
    auto* mine = trap<TrapAir>("TRA_5");
    FieldUnit* first = unit(mine, {60, 0, "ARM_5", A});
    const int triggered = runUntil([&] { return mine->state == BattleObject::STATE_ATTACKING; }, 4);
    ASSERT_NE(triggered, INT_MIN);
    run(5);
    first->death();
    run(kAirFuse);
    EXPECT_TRUE(listed(mine));
    EXPECT_EQ(mine->target, nullptr);
    EXPECT_NE(mine->state, BattleObject::STATE_MOVING);
    EXPECT_NE(mine->state, BattleObject::STATE_ATTACKING);
    const engine::Vec2 waiting = mine->BattleObject::getPosition();
    run(12);
    EXPECT_EQ(mine->BattleObject::getPosition(), waiting) << "waiting where it stands";
    // A new target sets it off again, and it goes for that one.
    FieldUnit* second = unit(mine, {-80, 0, "ARM_5", A});
    ASSERT_NE(runUntil([&] { return mine->state == BattleObject::STATE_ATTACKING; }, 4), INT_MIN);
    EXPECT_EQ(mine->target, second);
    ASSERT_NE(runUntil([&] { return !listed(mine); }), INT_MIN);
    EXPECT_EQ(second->stats.hitPoints, kUnitHitPoints - 1500);
}

TEST_F(TrapTest, AnAirBombInFlightPlansAgainForATargetThatMovedOn) {
    struct Case {
        const char* name;
        int movesAfter; // ticks into the flight, -1 for never
        bool hit;
    };
    // 200 px to fly at 6 px a tick, about 28 ticks: the first new plan comes on the 21st, the next
    // one too late.
    const Case cases[] = {
        {"a target that stays", -1, true},
        {"moved early: the new plan finds it", 5, true},
        {"moved after the new plan: the bomb goes off where it was", 24, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list()->clearAllObj();
        auto* mine = trap<TrapAir>("TRA_4");
        FieldUnit* balloon = unit(mine, {200, 0, "ARM_5", A});
        ASSERT_NE(runUntil([&] { return mine->state == BattleObject::STATE_MOVING; }, 4 + kAirFuse + 1), INT_MIN);
        for (int i = 0; i < 200 && listed(mine); ++i) {
            if (i == c.movesAfter) balloon->moving.y = mine->moving.y - 160;
            step();
        }
        EXPECT_FALSE(listed(mine));
        EXPECT_EQ(balloon->hit(), c.hit);
    }
}

TEST_F(TrapTest, WhatEachAirTrapIgnores) {
    struct Case {
        const char* trapCode;
        const char* unitCode;
        int layer;
        bool triggers;
    };
    const Case cases[] = {
        {"TRA_5", "ARM_8", A, false}, {"TRA_5", "DAR_1", A, false}, {"TRA_5", "ARM_5", A, true},
        {"TRA_4", "ARM_8", A, true},  {"TRA_4", "DAR_1", A, true},  {"TRA_4", "ARM_1", G, false},
        {"TRA_5", "ARM_1", G, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.trapCode << " and " << c.unitCode);
        list()->clearAllObj();
        auto* mine = trap<TrapAir>(c.trapCode);
        unit(mine, {30, 0, c.unitCode, c.layer});
        run(8);
        EXPECT_EQ(mine->state == BattleObject::STATE_ATTACKING, c.triggers);
    }
}

// ---- the skeleton traps -----------------------------------------------------------------------

TEST_F(TrapTest, ASkeletonTrapReleasesItsUnitsOneEverySixTicksAndFallsWithTheLast) {
    struct Case {
        const char* code;
        int level;
        Placed intruder;
        bool triggers;
        const char* releases;
        std::vector<int> afterStart; // the ticks of the releases, counted from the start of the drop
    };
    const Case cases[] = {
        {"TRA_7", 1, {30, 0, "ARM_1", G}, true, "DAR_7", {1, 7, 13, 19}},
        {"TRA_6", 1, {30, 0, "ARM_5", A}, true, "DAR_8", {1, 7, 13, 19}},
        {"TRA_6", 1, {30, 0, "ARM_1", G}, false, "", {}},
        {"TRA_7", 1, {30, 0, "ARM_5", A}, false, "", {}},
        // Nothing to release: it falls at the start instead of waiting for ever.
        {"TRA_7", 2, {30, 0, "ARM_1", G}, true, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " level " << c.level << " and " << c.intruder.code);
        list()->clearAllObj();
        summons->calls.clear();
        auto* t = trap<SkeletonTrap>(c.code, c.level);
        unit(t, c.intruder);
        const int triggered = runUntil([&] { return t->state == BattleObject::STATE_ATTACKING; }, 4);
        if (!c.triggers) {
            EXPECT_EQ(triggered, INT_MIN);
            run(40);
            EXPECT_TRUE(summons->calls.empty());
            EXPECT_TRUE(listed(t));
            continue;
        }
        ASSERT_NE(triggered, INT_MIN);
        const int started = triggered + t->shotDelay;
        const int fell = runUntil([&] { return !listed(t); }, 60);
        std::vector<int> ticks;
        for (const auto& call : summons->calls) {
            ticks.push_back(call.tick - started);
            EXPECT_EQ(call.code, c.releases);
            EXPECT_EQ(call.side, BattleObject::SIDE_DEFENDER);
        }
        EXPECT_EQ(ticks, c.afterStart);
        EXPECT_EQ(fell - started, c.afterStart.empty() ? 0 : c.afterStart.back()) << "falls with the last";
        EXPECT_TRUE(summons->destroyed.empty());
    }
}

TEST_F(TrapTest, TheReleaseCellsComeFromTheTickNotFromTheDisplayDraws) {
    // A few walkable cells near the trap; everything else is drop ground, which no unit comes out
    // on.
    auto releaseCells = [&](long seed) {
        list()->clearAllObj();
        summons->calls.clear();
        battle->setTick(0);
        auto* t = trap<SkeletonTrap>("TRA_7");
        const int cx = t->getCurrentCell() % BattleMap::kSide, cy = t->getCurrentCell() / BattleMap::kSide;
        const int walkable[][2] = {{cx + 2, cy - 1}, {cx - 3, cy + 3}, {cx, cy + 1}, {cx + 4, cy}};
        for (const auto& w : walkable) battleMap->setIsoType(w[0], w[1], BaseMap::CAN_MOVE);
        unit(t, {30, 0});
        for (int i = 0; i < 60 && listed(t); ++i) {
            Utility::seedRandom(seed + i);
            step();
        }
        std::vector<int> cells;
        for (const auto& call : summons->calls) {
            const int x = call.cell % BattleMap::kSide, y = call.cell / BattleMap::kSide;
            EXPECT_LE(std::abs(x - cx), SkeletonTrap::kReleaseRadius);
            EXPECT_LE(std::abs(y - cy), SkeletonTrap::kReleaseRadius);
            EXPECT_EQ(battleMap->getIsoType(x, y), BaseMap::CAN_MOVE);
            cells.push_back(call.cell);
        }
        return cells;
    };
    const std::vector<int> first = releaseCells(1);
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(releaseCells(977), first);
    EXPECT_EQ(releaseCells(123456), first);
}

TEST_F(TrapTest, ReleasedUnitsTakeTheDefendingClanTroopsLevelNeverTheAttackersLevels) {
    // The trap is the defender's: neither the attacker's army, nor a replay's summon levels, nor
    // the player's own research reach its summons.
    const int savedState = GameDataMgr::gameState;
    GameDataMgr::getInstance()->researchLevels = {{"DAR_7", 0, 9}};
    const std::vector<TroopStruct> none;
    const std::vector<TroopStruct> clan = {{"ARM_1", 2, 6}, {"DAR_7", 3, 4}};
    const struct {
        int gameState;
        const std::vector<TroopStruct>& defenderClan;
        int level;
    } cases[] = {{1, none, 1},  {1, clan, 4},  {4, none, 1},  {4, clan, 4},
                 {14, none, 1}, {14, clan, 4}, {13, none, 1}, {5, clan, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "game state " << c.gameState << ", clan troops " << c.defenderClan.size());
        GameDataMgr::gameState = c.gameState;
        BattleDescription d;
        d.army = {{"ARM_1", 5, 3}, {"DAR_7", 1, 2}};
        d.summonLevels = {{"DAR_8", 0, 7}, {"DAR_7", 0, 5}};
        d.defenderClanTroops = c.defenderClan;
        battle->onGetBattleInfo(d);
        EXPECT_EQ(trap<SkeletonTrap>("TRA_7")->summonLevel(), c.level);
    }
    GameDataMgr::gameState = savedState;
}

TEST_F(TrapTest, TheCapacityRuleByItself) {
    struct Troop {
        const char* code;
        int housing;
    };
    struct Case {
        std::vector<Troop> troops; // in list order
        int capacity;
        bool spareHeroes;
        std::vector<int> affected;
    };
    // "ARM_99" has no record: a housing space of 0 stays 0.
    const Troop T10{"ARM_99", 10}, T5{"ARM_99", 5}, T0{"ARM_99", 0}, Hero{"ARM_12", 10};
    const Case cases[] = {
        {{T10, T10, T10}, 20, true, {0, 1}},      {{T10, T10, T10}, 0, true, {0, 1, 2}},
        {{T10, T10, T10}, -5, true, {0, 1, 2}},   {{{"ARM_99", 30}, T10}, 20, true, {0}},
        {{T0, T0, T10, T10}, 5, true, {0, 1, 2}}, {{T5, T5, T5, T5, T5}, 20, true, {0, 1, 2, 3}},
        {{Hero, T10, T10}, 20, true, {1, 2}},     {{Hero, T10, T10}, 20, false, {0, 1}},
        {{Hero, T10}, 0, true, {0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<FieldUnit>> made;
        std::vector<BattleObject*> troops;
        for (const Troop& t : c.troops) {
            made.push_back(std::make_unique<FieldUnit>(t.code, G, t.housing));
            troops.push_back(made.back().get());
        }
        std::vector<int> affected;
        for (BattleObject* o : Trap::affectedByCapacity(troops, c.capacity, c.spareHeroes))
            affected.push_back(static_cast<int>(std::find(troops.begin(), troops.end(), o) - troops.begin()));
        EXPECT_EQ(affected, c.affected) << "capacity " << c.capacity << (c.spareHeroes ? ", heroes spared" : "");
    }
}

} // namespace
