// How battle objects choose what to attack: units by squared battle-cell distance (list order
// breaking ties, favourites and wounded allies first), defences within their weighted ring and
// their direction, the goal cells taken by tick, and a melee unit that is walled off attacking
// the first wall on its way.
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "unit/battle/BattleListStage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Battle-cell indices run row by row, so x is `index % kSide` and y is `index / kSide`. The wall
// test below takes indices apart that way.
constexpr int kSide = BattleMap::kSide;
int cell(int x, int y) { return x + y * kSide; }

// Two ways to put an object into the battle: `add` only enters it in the list, which is enough for
// tests of distance and preference. `building` also enters it on the map grids, which the tests on
// walls in the way depend on.
class TargetTest : public battle_testing::BattleListStage {
protected:
    // A plain object in the list at a battle cell.
    BattleObject* add(int kind, int side, int at, int layer = BattleObject::LAYER_GROUND) {
        auto* o = new BattleObject();
        o->kind = kind;
        o->side = side;
        o->layer = layer;
        o->moving.setCurCel(at);
        list->addObj(o);
        return o;
    }
    // A building of the defender on the grids, standing where the battle puts it.
    BuildingObject* building(const char* code, int kind, int cityX, int cityY, int size, int id) {
        auto* b = new BuildingObject();
        b->typeCode = code;
        b->kind = kind;
        b->side = BattleObject::SIDE_DEFENDER;
        // City cells index a grid of their own width, `MapMgr::kGridSize`. Battle cells are three
        // times finer and use `kSide`, so the two kinds of index must not be mixed.
        b->cell = cityX + cityY * MapMgr::kGridSize;
        b->width = b->height = size;
        b->stats.maxHitPoints = b->stats.hitPoints = 100;
        // A wall's cell is its corner, a building's lies inside it.
        const int inset = kind == BattleObject::KIND_WALL ? 0 : size * 3 / 2;
        // The 4-cell hall at city (20, 20) gets inset 4 * 3 / 2 = 6 and battle cell (66, 66). A
        // 3-cell building there gets 9 / 2 = 4, rounded down, and (64, 64). A wall at city (30,
        // 30) stays at its corner, (90, 90).
        b->moving.setCurCel(cell(3 * cityX + inset, 3 * cityY + inset));
        list->addObj(b);
        MapMgr::getInstance()->updateBatteMapLogic(b, id);
        return b;
    }
};

// ---- units ------------------------------------------------------------------------------------

TEST_F(TargetTest, UnitsTakeTheNearestWithTheirPreferences) {
    // The defaults describe a live, unhurt ground object without a code, so a row spells out later
    // fields only when its rule needs them. The order is positional: `{B, D, 51, 50, 1, 10, "",
    // 4}` is layer 1, 10 hit points, no code, state 4.
    struct Other {
        int kind, side, x, y;
        int layer = BattleObject::LAYER_GROUND;
        int hitPoints = 10;
        const char* code = "";
        int state = 0;
    };
    // `targetLayers` is a bit mask: 1 takes ground targets, 2 air targets, 3 both. `friendly`
    // turns the search from the other side to the seeker's own.
    struct Case {
        const char* name;
        std::vector<Other> others;
        int favourite, targetLayers;
        bool friendly;
        int expected; // index in `others`, -1 for none
    };
    const int B = BattleObject::KIND_BUILDING, W = BattleObject::KIND_WALL, U = BattleObject::KIND_UNIT;
    const int A = BattleObject::SIDE_ATTACKER, D = BattleObject::SIDE_DEFENDER;
    // Distances are squared and counted from the seeker at (50, 50). The three tied buildings are
    // each 9 away, so list order decides; (52, 51) at 5 beats (60, 60) at 200; and the favourite
    // at (120, 120) wins at 9800 against a neighbour at 1. The wounded ally wins over the same
    // gap, with 9 of 10 hit points.
    const Case cases[] = {
        {"equal distance: the earlier in the list", {{B, D, 53, 50}, {B, D, 50, 53}, {B, D, 47, 50}}, 0, 3, false, 0},
        {"the nearer", {{B, D, 60, 60}, {B, D, 52, 51}}, 0, 3, false, 1},
        {"a favourite beats any distance", {{B, D, 51, 50}, {2, D, 120, 120}}, 2, 3, false, 1},
        {"no favourite given: plain distance", {{B, D, 51, 50}, {2, D, 120, 120}}, 0, 3, false, 0},
        {"own side never", {{B, A, 51, 50}, {B, D, 90, 90}}, 0, 3, false, 1},
        {"walls only for favourite 3", {{W, D, 51, 50}, {B, D, 90, 90}}, 0, 3, false, 1},
        {"walls for favourite 3", {{B, D, 51, 50}, {W, D, 90, 90}}, 3, 3, false, 1},
        {"kinds 6 to 10 never",
         {{6, D, 51, 50}, {7, D, 51, 50}, {8, D, 51, 50}, {9, D, 51, 50}, {10, D, 51, 50}, {B, D, 90, 90}},
         0,
         3,
         false,
         5},
        {"a favourite of kind 7 still never", {{7, D, 51, 50}}, 7, 3, false, -1},
        {"the dead never", {{B, D, 51, 50, 1, 10, "", 4}, {B, D, 90, 90}}, 0, 3, false, 1},
        {"a burrowed miner never",
         {{U, D, 51, 50, 1, 10, "ARM_17", 1}, {U, D, 90, 90, 1, 10, "ARM_17", 2}},
         0,
         3,
         false,
         1},
        {"air only", {{U, D, 51, 50, 1}, {U, D, 90, 90, 2}}, 0, 2, false, 1},
        {"ground only", {{U, D, 51, 50, 2}, {U, D, 90, 90, 1}}, 0, 1, false, 1},
        {"both layers", {{U, D, 90, 90, 1}, {U, D, 51, 50, 2}}, 0, 3, false, 1},
        // A healer flies and heals the ground, so it is never its own patient.
        {"friendly: a wounded ally beats any full one",
         {{U, A, 51, 50}, {U, A, 120, 120, 1, 9}, {U, D, 50, 51}},
         0,
         1,
         true,
         1},
        {"friendly: the nearest full ally", {{U, A, 60, 60}, {U, A, 52, 50}, {U, D, 50, 51}}, 0, 1, true, 1},
        {"nothing to attack", {{B, A, 51, 50}}, 0, 3, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->clearAllObj();
        BattleObject* seeker = add(U, A, cell(50, 50));
        seeker->favouriteKind = c.favourite;
        seeker->targetLayers = c.targetLayers;
        // The seeker is in the searched list itself, at distance 0. The enemy cases rule it out by
        // side; the friendly ones can do so only by layer, so they must keep the ground-only mask
        // 1.
        seeker->layer = BattleObject::LAYER_AIR; // never its own target
        std::vector<BattleObject*> made;
        for (const Other& o : c.others) {
            BattleObject* m = add(o.kind, o.side, cell(o.x, o.y), o.layer);
            // The maximum is the same for all, so 10 hit points means full and 9 means wounded.
            m->stats.maxHitPoints = 10;
            m->stats.hitPoints = o.hitPoints;
            m->typeCode = o.code;
            m->state = o.state;
            // Only the others are collected, so `expected` counts from the first of them although
            // the seeker comes first in the list.
            made.push_back(m);
        }
        BattleObject* found = seeker->findNearestTarget(c.friendly);
        EXPECT_EQ(found, c.expected < 0 ? nullptr : made[static_cast<size_t>(c.expected)]);
    }
}

// Being attackable depends on kind, then state, then building status. State 4 refuses even a
// favourite wall, while states 2 and 7 do not matter. Naming a kind as favourite opens up walls
// (3) but not kind 8.
TEST_F(TargetTest, CheckCanAttackByKindAndState) {
    const struct {
        int kind, state, favourite;
        const char* code;
        bool can;
    } cases[] = {
        {0, 0, 0, "TOW_1", true}, {1, 0, 0, "", true},  {2, 2, 0, "", true},      {3, 0, 0, "", false},
        {3, 0, 3, "", true},      {4, 7, 0, "", true},  {5, 0, 0, "", true},      {6, 0, 0, "", false},
        {7, 0, 0, "", false},     {8, 0, 8, "", false}, {9, 0, 0, "", false},     {10, 0, 0, "", false},
        {1, 4, 0, "", false},     {3, 4, 3, "", false}, {1, 0, 0, "CLC_1", true},
    };
    BattleObject self;
    // This castle never enters the list, so the test has to release it itself.
    auto* castle = new BuildingObject();
    castle->typeCode = "CLC_1";
    castle->kind = BattleObject::KIND_BUILDING;
    EXPECT_TRUE(self.checkCanAttack(castle, 0));
    // Only the status changes between the two checks, so it alone turns the answer. The last row
    // of the table shows the other half: a plain object with the code CLC_1 and no building status
    // can be attacked.
    castle->status = 2;
    EXPECT_FALSE(self.checkCanAttack(castle, 0)) << "a clan castle not rebuilt";
    castle->release();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " state " << c.state << " favourite " << c.favourite);
        BattleObject o;
        o.kind = c.kind;
        o.state = c.state;
        o.typeCode = c.code;
        EXPECT_EQ(self.checkCanAttack(&o, c.favourite), c.can);
    }
}

// ---- defences ---------------------------------------------------------------------------------

TEST_F(TargetTest, DefencesSearchTheirWeightedRing) {
    // `dx` and `dy` lead from the tower to the unit. A unit is found when dx^2 + 1.77 x dy^2 lies
    // between 40^2 = 1600 and 100^2 = 10000. Along x no weight applies: 99 gives 9801 and is in,
    // 101 gives 10201 and is out, 39 gives 1521 and is too close.
    struct Case {
        const char* name;
        double dx, dy;
        bool found;
    };
    // Range 100, minimum 40: the vertical distance counts 1.77 times in squares.
    const Case cases[] = {
        {"inside along x", 99, 0, true},
        {"just outside along x", 101, 0, false},
        {"inside along y", 0, 75, true},                      // 75^2 x 1.77 = 9956
        {"outside only because of the weight", 0, 76, false}, // 10224
        {"within the minimum range", 39, 0, false},
        {"beyond the minimum only because of the weight", 0, 30.5, true}, // 1646.6
        {"within the minimum with the weight", 0, 30, false},             // 1593
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->clearAllObj();
        BattleObject* tower = add(BattleObject::KIND_DEFENCE, BattleObject::SIDE_DEFENDER, cell(60, 60));
        tower->stats.range = 100;
        tower->stats.minRange = 40;
        BattleObject* unit = add(BattleObject::KIND_UNIT, BattleObject::SIDE_ATTACKER, cell(60, 60));
        // The candidate is measured at its cell's point: the tower moves instead.
        tower->moving.x = unit->moving.x - c.dx;
        tower->moving.y = unit->moving.y - c.dy;
        EXPECT_EQ(tower->findNearesTargetInRange() == unit, c.found);
    }
}

TEST_F(TargetTest, DefencesPreferNearerThenEarlierAndTheirFavourite) {
    BattleObject* tower = add(BattleObject::KIND_DEFENCE, BattleObject::SIDE_DEFENDER, cell(60, 60));
    tower->stats.range = 500;
    // No object here has kind -1, so until a favourite is set further down only the score decides.
    tower->favouriteKind = -1;
    auto unitAt = [&](double dx, double dy, int layer) {
        BattleObject* u = add(BattleObject::KIND_UNIT, BattleObject::SIDE_ATTACKER, cell(60, 60), layer);
        u->moving.x = tower->moving.x + dx;
        u->moving.y = tower->moving.y + dy;
        return u;
    };
    // All offsets lie along x, where the weight plays no part: the scores are 40000 for `far`,
    // 10000 for each of the two at 100, and 2500 for `air`.
    BattleObject* far = unitAt(200, 0, BattleObject::LAYER_GROUND);
    BattleObject* first = unitAt(-100, 0, BattleObject::LAYER_GROUND);
    unitAt(100, 0, BattleObject::LAYER_GROUND);
    BattleObject* air = unitAt(50, 0, BattleObject::LAYER_AIR);
    EXPECT_EQ(tower->findNearesTargetInRange(), air);
    // Without the air layer the best score is shared by the units at -100 and +100, and the one
    // added first must win.
    tower->targetLayers = BattleObject::LAYER_GROUND;
    EXPECT_EQ(tower->findNearesTargetInRange(), first) << "equal scores: the earlier";
    // Turning `far` into the favourite kind makes it win with 40000 against 10000, so for defences
    // too a favourite outranks distance.
    far->kind = BattleObject::KIND_BUILDING;
    tower->favouriteKind = BattleObject::KIND_BUILDING;
    EXPECT_EQ(tower->findNearesTargetInRange(), far);
    // A defence that finds a target starts attacking it.
    tower->stats.attackInterval = 45;
    // A leftover count of 9 makes the reset visible: a new target must start the attack interval
    // from 0.
    tower->attackCounter = 9;
    tower->findTarget();
    EXPECT_EQ(tower->target, far);
    EXPECT_TRUE(tower->attacking);
    EXPECT_EQ(tower->attackInterval, 45);
    EXPECT_EQ(tower->attackCounter, 0);
}

// The wall is never marked dead here, so the unit's return to searching comes from
// `updateStatus(1)` and not from a look at the target's state. The tower gets the same call and
// must keep both target and state.
TEST_F(TargetTest, AFallenWallSendsUnitsLookingAgain) {
    BattleObject* wall = add(BattleObject::KIND_WALL, BattleObject::SIDE_DEFENDER, cell(30, 30));
    BattleObject* unit = add(BattleObject::KIND_UNIT, BattleObject::SIDE_ATTACKER, cell(20, 20));
    BattleObject* tower = add(BattleObject::KIND_DEFENCE, BattleObject::SIDE_DEFENDER, cell(40, 40));
    unit->target = wall;
    unit->state = BattleObject::STATE_ATTACKING;
    tower->target = unit;
    tower->state = BattleObject::STATE_ATTACKING;
    for (BattleObject* o : {unit, tower}) o->updateStatus(1);
    EXPECT_EQ(unit->target, nullptr);
    EXPECT_EQ(unit->state, BattleObject::STATE_FIND_TARGET);
    EXPECT_EQ(tower->target, unit) << "only units plan again";
    EXPECT_EQ(tower->state, BattleObject::STATE_ATTACKING);
}

TEST_F(TargetTest, ADirectionalDefenceSeesOnlyItsSector) {
    BattleObject* tower = add(BattleObject::KIND_DEFENCE, BattleObject::SIDE_DEFENDER, cell(60, 60));
    // The farthest offset, 70 by 70, scores about 13573 against 250000, so range never decides
    // here and only the direction can exclude the unit.
    tower->stats.range = 500;
    tower->typeCode = "DEF_11";
    BattleObject* unit = add(BattleObject::KIND_UNIT, BattleObject::SIDE_ATTACKER, cell(60, 60));
    const struct {
        double dx, dy;
    } offsets[] = {{0, 100}, {100, 0}, {0, -100}, {-100, 0}, {70, 70}, {-70, -70}, {70, -70}, {-70, 70}};
    for (const auto& o : offsets) {
        unit->moving.x = tower->moving.x + o.dx;
        unit->moving.y = tower->moving.y + o.dy;
        for (int dir = 0; dir <= 9; ++dir) {
            SCOPED_TRACE(testing::Message() << o.dx << "," << o.dy << " dir " << dir);
            // The expected answer comes from `checkInDir` itself. The test therefore proves that
            // both searches agree with that function for every direction tried, not that its
            // sectors have the right shape.
            const bool inSector = MapMgr::checkInDir(tower->getPosition(), unit->getPosition(), dir);
            EXPECT_EQ(tower->findNearestTargetInRangeAndDir(dir) == unit, inSector);
            tower->direction = dir;
            // The target of the previous direction must go first, or a search that finds nothing
            // could look like a hit.
            tower->target = nullptr;
            tower->findTarget();
            EXPECT_EQ(tower->target == unit, inSector);
        }
    }
}

// ---- goal cells -------------------------------------------------------------------------------

TEST_F(TargetTest, GoalCellsAroundABuildingGoByTick) {
    BuildingObject* hall = building("TOW_1", BattleObject::KIND_TOWN_HALL, 20, 20, 4, 1);
    BattleObject* wall = building("WAL_1", BattleObject::KIND_WALL, 30, 30, 1, 2);
    BattleObject* unit = add(BattleObject::KIND_UNIT, BattleObject::SIDE_DEFENDER, cell(10, 10));
    BattleObject* self = add(BattleObject::KIND_UNIT, BattleObject::SIDE_ATTACKER, cell(40, 40));
    const int from = self->getCurrentCell();
    // A 4-cell hall: cells within 4 x 3 / 2 - 1 = 5 of its cell.
    const std::vector<int> around = map->getCellBoundInRange(from, hall->getCurrentCell(), 5, false);
    // A reach of 5 to each side gives a square of 11 x 11 = 121 cells.
    ASSERT_EQ(around.size(), 121u);
    const std::vector<int> edge = map->getCellBoundInRange(from, hall->getCurrentCell(), 5, true);
    // With the last argument true the list holds 11 cells, as many as one side of the square and
    // not its whole border of 40.
    ASSERT_EQ(edge.size(), 11u);
    // The tick picks the cell by floor mod over the 121 cells: 121 wraps to 0, -1 gives 120, and
    // -122 + 242 gives 120 again. The 11 edge cells wrap on their own, so tick 120 takes edge cell
    // 10.
    const struct {
        int tick;
        size_t index;
    } ticks[] = {{0, 0}, {5, 5}, {120, 120}, {121, 0}, {-1, 120}, {-122, 120}, {-121, 0}};
    for (const auto& t : ticks) {
        SCOPED_TRACE(t.tick);
        BattleMgr::getInstance()->setTick(t.tick);
        EXPECT_EQ(self->getCellGoal(from, hall, false), around[t.index]);
        EXPECT_EQ(self->getCellGoal(from, hall, true), edge[static_cast<size_t>(tickMod(t.tick, 11))]);
        EXPECT_EQ(self->getCellGoal(from, wall, false), wall->getCurrentCell()) << "a wall is walked to itself";
        EXPECT_EQ(self->getCellGoal(from, unit, true), unit->getCurrentCell());
    }
}

// The pick is the tick's floor mod over the walkable cells in reach, taken in scan order, so the
// same tick and map give the same cell.
TEST_F(TargetTest, ASummonCellIsAWalkableCellByTick) {
    BattleObject* self = add(BattleObject::KIND_UNIT, BattleObject::SIDE_ATTACKER, cell(50, 50));
    EXPECT_EQ(self->getRandomCellCanMove(cell(50, 50), 3), cell(50, 50)) << "no walkable cell: its own";
    // Walkable cells in x-then-y order: (48, 52), (50, 47), (50, 49), (53, 50); others drop, wall, blocked.
    map->setIsoType(50, 49, BaseMap::CAN_MOVE);
    map->setIsoType(48, 52, BaseMap::CAN_MOVE);
    map->setIsoType(53, 50, BaseMap::CAN_MOVE);
    map->setIsoType(50, 47, BaseMap::CAN_MOVE);
    map->setIsoType(49, 49, BaseMap::IS_WALL);
    map->setIsoType(51, 51, BaseMap::CANT_MOVE);
    map->setIsoType(54, 50, BaseMap::CAN_MOVE); // out of reach
    const int order[] = {cell(48, 52), cell(50, 47), cell(50, 49), cell(53, 50)};
    // Four cells qualify: ticks 4 and -4 return to the first, 7 and -1 take the last, and -6 + 8 =
    // 2 takes (50, 49).
    for (int tick : {0, 1, 2, 3, 4, 7, -1, -4, -6}) {
        SCOPED_TRACE(tick);
        BattleMgr::getInstance()->setTick(tick);
        EXPECT_EQ(self->getRandomCellCanMove(cell(50, 50), 3), order[tickMod(tick, 4)]);
    }
}

// Which estimate the path finder uses: the first for healers and whenever a mode is named, the
// tick's otherwise; the goal is met exactly when the target is a unit.
class Healer : public BattleObject {
public:
    bool isHealer() const override { return true; }
};

TEST_F(TargetTest, PathsUseTheFirstEstimateForHealersAndNamedModes) {
    BattleObject* goal = add(BattleObject::KIND_UNIT, BattleObject::SIDE_DEFENDER, cell(60, 35));
    BattleObject* plain = add(BattleObject::KIND_UNIT, BattleObject::SIDE_ATTACKER, cell(20, 20));
    auto* healer = new Healer();
    healer->kind = BattleObject::KIND_UNIT;
    healer->moving.setCurCel(cell(20, 20));
    list->addObj(healer);
    for (BattleObject* o : {plain, static_cast<BattleObject*>(healer)}) o->pathMode = 3; // flying: no range test
    // The tick selects the estimate for a plain unit, so it must be one that does not select the
    // first. The `ASSERT_NE` below stops the test if that no longer holds.
    BattleMgr::getInstance()->setTick(1);
    const int from = cell(20, 20), to = goal->getCurrentCell();
    // The two reference paths differ only in the fourth argument, which forces the first estimate
    // when true.
    const std::vector<int> byTick = map->pathTo(from, to, 3, false, false, true, 3);
    const std::vector<int> byFirst = map->pathTo(from, to, 3, true, false, true, 3);
    ASSERT_NE(byTick, byFirst) << "the fixture must tell the estimates apart";
    EXPECT_EQ(plain->getPath(goal, 0, -1), byTick);
    EXPECT_EQ(healer->getPath(goal, 0, -1), byFirst);
    // Mode 3 is already this unit's own `pathMode`, so the route changes only because a mode is
    // named instead of -1.
    EXPECT_EQ(plain->getPath(goal, 0, 3), byFirst) << "a named mode";
    EXPECT_TRUE(plain->getPath(nullptr, 0, -1).empty());
}

TEST_F(TargetTest, TickModIsAFloorMod) {
    // C++'s `%` keeps the sign of the dividend: -21 % 20 is -1, which could not index a list.
    // `tickMod` gives 19 there, and 2 for -7 mod 3.
    const struct {
        int tick, n, slot;
    } cases[] = {{0, 20, 0}, {19, 20, 19}, {20, 20, 0}, {-1, 20, 19}, {-20, 20, 0}, {-21, 20, 19}, {-7, 3, 2}};
    for (const auto& c : cases) EXPECT_EQ(tickMod(c.tick, c.n), c.slot) << c.tick << " mod " << c.n;
}

// ---- walls in the way -------------------------------------------------------------------------

// A barrack at city (20, 20) inside a ring of walls from 16 to 27, with gaps as asked; the unit
// stands west of it.
class WalledTest : public TargetTest {
protected:
    // Appends to `walls` without emptying it, so a test that builds again must first clear the
    // object list, the map and `walls`. The full ring is the border of a 12 x 12 square, 44 walls.
    void build(const std::vector<std::pair<int, int>>& gaps) {
        barrack = building("BAR_1", BattleObject::KIND_BUILDING, 20, 20, 3, 1);
        // Wall ids start at 100 to stay apart from the barrack's 1 and the 2 given to a second
        // building below.
        int id = 100;
        for (int x = 16; x <= 27; ++x)
            for (int y = 16; y <= 27; ++y) {
                if (x != 16 && x != 27 && y != 16 && y != 27) continue;
                bool gap = false;
                for (const auto& g : gaps) gap = gap || (g.first == x && g.second == y);
                if (!gap) walls.push_back(building("WAL_1", BattleObject::KIND_WALL, x, y, 1, id++));
            }
        // Battle cell (36, 63) is city cell (12, 21), in line with the gaps used below at (16, 21)
        // and (27, 21).
        unit = add(BattleObject::KIND_UNIT, BattleObject::SIDE_ATTACKER, cell(36, 63));
        unit->stats.speed = 100;
    }
    // Compares pointers only, so a null target simply gives false.
    bool isWall(const BattleObject* o) const {
        for (const BattleObject* w : walls)
            if (w == o) return true;
        return false;
    }
    BuildingObject* barrack = nullptr;
    std::vector<BattleObject*> walls;
    BattleObject* unit = nullptr;
};

TEST_F(WalledTest, AWalledOffMeleeUnitAttacksTheFirstWallOnItsWay) {
    // With the gap at (27, 21) an open way exists, but it leads around the whole ring, and the
    // unit still goes through a wall. Only the gap in front of it lets it aim at the barrack
    // directly.
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> gaps;
        bool throughWall;
    } cases[] = {
        {"closed ring", {}, true},
        {"a gap on the far side: the way round is too long", {{27, 21}}, true},
        {"a gap facing the unit", {{16, 21}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->clearAllObj();
        MapMgr::getInstance()->clearMap();
        walls.clear();
        build(c.gaps);
        BattleMgr::getInstance()->setTick(1);
        // The wall-crossing path is taken before the unit chooses, while it still stands in its
        // starting state, and serves as the reference for which wall comes first.
        const std::vector<int> wallPath = unit->getPath(barrack, 0, BaseMap::IS_WALL);
        ASSERT_FALSE(wallPath.empty());
        unit->meleeFindTarget();
        if (!c.throughWall) {
            EXPECT_EQ(unit->target, barrack);
            EXPECT_EQ(unit->blockedTarget, nullptr);
            EXPECT_EQ(unit->state, BattleObject::STATE_MOVING);
            continue;
        }
        ASSERT_NE(unit->target, nullptr);
        EXPECT_TRUE(isWall(unit->target));
        EXPECT_EQ(unit->blockedTarget, barrack) << "the real target is remembered";
        // The wall is the first one the wall-crossing way meets; the unit walks up to it.
        size_t first = 0;
        while (first < wallPath.size() && map->getCellType(wallPath[first]) != BaseMap::IS_WALL) ++first;
        ASSERT_LT(first, wallPath.size());
        const int c0 = wallPath[first];
        // Rounding each coordinate down to a multiple of 3 gives the wall's corner, which is its
        // cell. A path cell (49, 64) would belong to the wall at (48, 63), city cell (16, 21).
        EXPECT_EQ(unit->target->getCurrentCell(), cell(c0 % kSide / 3 * 3, c0 / kSide / 3 * 3));
        // Without a cell before the wall, `first - 1` would wrap around, as `size_t` is unsigned.
        ASSERT_GT(first, 0u);
        EXPECT_EQ(unit->lastPathCell, wallPath[first - 1]);
        EXPECT_EQ(unit->state, BattleObject::STATE_MOVING);
    }
}

TEST_F(WalledTest, ARangedUnitNearEnoughShootsOverTheWall) {
    build({});
    BattleMgr::getInstance()->setTick(1);
    unit->attackStyle = BattleObject::ATTACK_RANGED;
    unit->stats.range = 2000;
    unit->findTarget();
    EXPECT_EQ(unit->target, barrack);
    EXPECT_EQ(unit->blockedTarget, nullptr);
    // The barrack is still the target from the first search, so this also shows that `findTarget`
    // decides afresh instead of keeping what it had.
    unit->stats.range = 10;
    unit->findTarget();
    EXPECT_TRUE(isWall(unit->target)) << "too far to shoot over";
    EXPECT_EQ(unit->blockedTarget, barrack);
}

TEST_F(WalledTest, UnitsThatMayCrossWallsWalkStraightIn) {
    build({});
    BattleMgr::getInstance()->setTick(1);
    // In this mode the closed ring is no obstacle, so no wall becomes the target and there is
    // nothing to remember in `blockedTarget`.
    unit->pathMode = 2;
    unit->findTarget();
    EXPECT_EQ(unit->target, barrack);
    EXPECT_EQ(unit->blockedTarget, nullptr);
    EXPECT_EQ(unit->state, BattleObject::STATE_MOVING);
    EXPECT_NE(unit->lastPathCell, -1);
}

// A wall breaker recognised by its class.
class Breaker : public BattleObject {
public:
    bool isWallBreaker() const override { return true; }
};

TEST_F(WalledTest, AnAttackingWallBreakerGoesForTheWalledInTarget) {
    build({});
    // The shed stands at battle cell (27, 66), squared distance 90 from the breaker, and the
    // barrack at (64, 64), distance 785. A plain nearest search would take the shed, so finding
    // the barrack proves that only walled-in targets count.
    BattleObject* shed = building("BAR_1", BattleObject::KIND_BUILDING, 8, 21, 2, 2); // nearer, open
    auto* breaker = new Breaker();
    breaker->kind = BattleObject::KIND_UNIT;
    breaker->favouriteKind = BattleObject::KIND_WALL;
    breaker->moving.setCurCel(cell(36, 63));
    list->addObj(breaker);
    BattleMgr::getInstance()->setTick(1);
    EXPECT_EQ(breaker->findNearestTargetTrapped(), barrack) << "the shed has a way in";
    breaker->findTarget();
    EXPECT_TRUE(isWall(breaker->target));
    EXPECT_EQ(breaker->blockedTarget, barrack);
    // A defender's breaker looks for no trapped target: its favourite walls come first.
    breaker->side = BattleObject::SIDE_DEFENDER;
    // The breaker has changed sides, so walls and buildings must change too or it would have no
    // enemy walls. `unit` is now an enemy as well and stands on the breaker's own cell, yet the
    // favourite walls still win.
    for (BattleObject* w : walls) w->side = BattleObject::SIDE_ATTACKER;
    barrack->side = shed->side = BattleObject::SIDE_ATTACKER;
    // Cleared by hand so that the barrack remembered by the first search cannot be taken for a
    // result of the second.
    breaker->blockedTarget = nullptr;
    breaker->findTarget();
    EXPECT_TRUE(isWall(breaker->target));
    EXPECT_EQ(breaker->blockedTarget, nullptr);
}

TEST_F(WalledTest, ADeadTargetIsDroppedWhenLookingAgain) {
    build({});
    unit->meleeFindTarget();
    ASSERT_NE(unit->target, nullptr);
    // In a closed ring the unit aims at a wall and remembers the barrack behind it, so both have
    // to be dead before it has nothing left to return to.
    unit->target->state = BattleObject::STATE_DEAD;
    barrack->state = BattleObject::STATE_DEAD;
    unit->refindTarget();
    // The other walls still stand, but `refindTarget` takes none of them: it empties both pointers
    // and leaves the choice to the next search.
    EXPECT_EQ(unit->target, nullptr);
    EXPECT_EQ(unit->blockedTarget, nullptr);
    EXPECT_EQ(unit->state, BattleObject::STATE_FIND_TARGET);
}

} // namespace
