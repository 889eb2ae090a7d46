// The shooting defences in a battle: which enemy they take (the weighted ring, the mortar's dead
// zone, layers, list order), how long they keep it (the plain distance at the end of each attack
// interval), when an idle one looks (its id's tick in 20), what stops them (freeze, upgrading) and
// the battle's defence bonuses.
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/BattleObjects/BattleBuildings.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BattleMap.h"
#include "unit/battle/BattleBuildingStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using battle_testing::StandingUnit;

constexpr int kSide = BattleMap::kSide;
// Layers are bit flags: the shot table below writes G | A for a shot that reaches both.
constexpr int G = BattleObject::LAYER_GROUND;
constexpr int A = BattleObject::LAYER_AIR;

// Level 2 of each kind, one second (30 ticks) between shots.
const char* const kDefenceRecords = R"({
    "DEF_1": {"2": {"damagePerSecond": 18, "damagePerShot": 14, "hitpoints": 840, "width": 3, "height": 3}},
    "DEF_2": {"2": {"damagePerSecond": 36, "damagePerShot": 28, "hitpoints": 840, "width": 3, "height": 3}},
    "DEF_3": {"2": {"damagePerSecond": 9, "damagePerShot": 42, "hitpoints": 840, "width": 3, "height": 3}},
    "DEF_4": {"2": {"damagePerSecond": 13, "damagePerShot": 17, "hitpoints": 660, "width": 3, "height": 3}},
    "DEF_5": {"2": {"damagePerSecond": 110, "damagePerShot": 110, "hitpoints": 850, "width": 3, "height": 3}}
})";
// DEF_3 is the only row with a minRange above zero, so it alone has a dead zone to test.
const char* const kDefenceBase = R"({
    "DEF_1": {"minRange": 0.0, "maxRange": 9, "attackSpeed": 1.0, "attackArea": 0, "attackRadius": 0.0},
    "DEF_2": {"minRange": 0.0, "maxRange": 10, "attackSpeed": 1.0, "attackArea": 0, "attackRadius": 0.0},
    "DEF_3": {"minRange": 4.0, "maxRange": 11, "attackSpeed": 1.0, "attackArea": 1, "attackRadius": 1.5},
    "DEF_4": {"minRange": 0.0, "maxRange": 7, "attackSpeed": 1.0, "attackArea": 1, "attackRadius": 1.0},
    "DEF_5": {"minRange": 0.0, "maxRange": 10, "attackSpeed": 1.0, "attackArea": 0, "attackRadius": 0.0}
})";

class DefenceTest : public battle_testing::BattleBuildingStage {
protected:
    // Both tables must be on disk before JsonMgr is initialised, because the defences entered
    // afterwards take their figures from it: the 14 damage and 840 hit points expected of DEF_1
    // below are its row in the records.
    void SetUp() override {
        battle_testing::BattleBuildingStage::SetUp();
        writeResource("json/Defence.json", kDefenceRecords);
        writeResource("json/DefenceBase.json", kDefenceBase);
        JsonMgr::getInstance()->init();
    }

    // A defence entered as the battle manager enters it, at city cell (20, 20).
    template <class T> T* defence(const char* code, int status = 0, int cityX = 20) {
        // Status 0 gives a working defence and 1 one that is being upgraded. Tests that need two
        // defences at once put the second at cityX 26, clear of the three-cell footprint at 20.
        return enterHolding<T>(code, cityX, 20, 0, 0, 0, status);
    }
    // A unit `across` battle cells to the right (same screen height) and `down` cells straight
    // below (same screen x) of the defence's cell.
    StandingUnit* unit(const BattleObject* from, int across, int down, int layer = G) {
        // The map is drawn diagonally, so a step across the screen is x + 1 and y - 1, and a step
        // down is x + 1 and y + 1. From cell (50, 50), across 4 gives (54, 46) and down 4 gives
        // (54, 54). Nothing checks the result: both coordinates must stay between 0 and kSide - 1,
        // or the index means a cell in another row.
        const int c = from->getCurrentCell();
        const int x = c % kSide + across + down, y = c / kSide - across + down;
        auto* u = new StandingUnit(layer);
        u->moving.setCurCel(x + y * kSide);
        list()->addObj(u);
        return u;
    }
    // A successful findTarget already fires a projectile, so tests about the following shot
    // compare with a count taken just before, not with zero.
    int bullets() const {
        int n = 0;
        for (const BattleObject* o : list()->getObjects()) n += o->kind == BattleObject::KIND_BULLET;
        return n;
    }
    // Runs the defence to the end of its attack interval (one loop a tick); the next loop decides.
    static void waitInterval(BattleObject* d) {
        // Only the ticks still left are run. With an interval of 30 and a counter at 1, that is 29
        // loops. It must be called on an attacking defence, as the counter grows only then.
        const int ticks = d->attackInterval - d->attackCounter;
        for (int i = 0; i < ticks; ++i) d->loop();
        // A failed ASSERT in a helper leaves the helper only; the calling test carries on.
        ASSERT_EQ(d->attackCounter, d->attackInterval) << "the counter grows by one a tick while attacking";
    }
    // Squared distance without the vertical weight, from the defence's position to the unit's cell
    // point rather than to the unit's own position. Callers take the root when they need a range,
    // so dx 3 and dy 4 give 25 here and a range of 5.
    static double plain2(const BattleObject* d, const BattleObject* u) {
        const engine::Vec2 p = u->getCellPoint();
        const double dx = p.x - d->moving.x, dy = p.y - d->moving.y;
        return dx * dx + dy * dy;
    }
};

// ---- target choice and retention ----------------------------------------------------------------

TEST_F(DefenceTest, TheRingIsWeightedForTheSearchAndPlainForKeeping) {
    struct Case {
        const char* name;
        int across, down;
        double rangeShift; // the range is set to the unit's plain distance plus this
        // taken is the result of a fresh search at that range; kept is the result of the check at
        // the end of the interval at the same range.
        bool taken, kept;
    };
    // Both checks include the border itself, which is why a shift of 0 passes and -0.01 fails. The
    // third row is the one that tells the two apart: straight below, the weight makes the distance
    // count for more than the range in the search, while the plain check still holds the unit.
    const Case cases[] = {
        {"across, exactly at the range", 4, 0, 0, true, true},
        {"across, just beyond", 4, 0, -0.01, false, false},
        {"below, at the plain range: the weight keeps the search off", 0, 4, 0, false, true},
        {"below, just beyond the plain range", 0, 4, -0.01, false, false},
        {"below, well inside even weighted", 0, 4, 40, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->clearAllObj();
        maps()->clearMap();
        Canon* cannon = defence<Canon>("DEF_1");
        StandingUnit* u = unit(cannon, c.across, c.down);
        const double range = std::sqrt(plain2(cannon, u)) + c.rangeShift;
        // With equal heights there is no vertical part, so the weight cannot affect the "across"
        // rows. The matching check below makes sure that the "below" rows are purely vertical.
        if (c.down == 0) {
            ASSERT_EQ(u->getCellPoint().y, static_cast<float>(cannon->moving.y));
        }
        if (c.across == 0) {
            ASSERT_EQ(u->getCellPoint().x, static_cast<float>(cannon->moving.x));
        }

        cannon->stats.range = range;
        cannon->findTarget();
        EXPECT_EQ(cannon->target == u, c.taken);

        // Taken from nearby, then the ring shrinks around it.
        cannon->stats.range = 10 * range;
        // The tenfold range makes the cannon hold the unit in every row, including those where the
        // first search refused it, so that keeping can be tested apart from taking.
        cannon->findTarget();
        ASSERT_EQ(cannon->target, u);
        // Shrinking the range in the middle of an attack changes nothing yet; it is read again by
        // the loop that follows the full interval.
        cannon->stats.range = range;
        const int shots = bullets();
        waitInterval(cannon);
        EXPECT_EQ(bullets(), shots) << "no shot before the interval is over";
        cannon->loop();
        EXPECT_EQ(cannon->target == u, c.kept);
        // A kept target is shot again in that same loop. A dropped one leaves nobody else to shoot
        // at, so the count stays.
        EXPECT_EQ(bullets(), shots + (c.kept ? 1 : 0));
    }
}

// The range is set to the exact distance of the cell's point. Shifted by +0.4 the unit itself
// stands beyond that range, so a search that measured its real position would miss it; at -0.4 it
// stands nearer.
TEST_F(DefenceTest, AWalkingCandidateIsMeasuredAtItsCellsPoint) {
    // Half a step further along its cell than the cell's point: still the same cell.
    const double shifts[] = {-0.4, 0.4};
    for (double shift : shifts) {
        SCOPED_TRACE(shift);
        battle->clearAllObj();
        maps()->clearMap();
        Canon* cannon = defence<Canon>("DEF_1");
        StandingUnit* u = unit(cannon, 4, 0);
        cannon->stats.range = std::sqrt(plain2(cannon, u));
        const int cellBefore = u->getCurrentCell();
        u->moving.x += shift * battleMap->getHalfWidth();
        ASSERT_EQ(u->getCurrentCell(), cellBefore);
        cannon->findTarget();
        EXPECT_EQ(cannon->target, u);
    }
}

TEST_F(DefenceTest, TheMortarLeavesItsDeadZoneAlone) {
    Motar* mortar = defence<Motar>("DEF_3");
    const double step = 2 * battleMap->getHalfWidth();
    // Whole cells on either side of the dead zone's edge, with a margin against rounding. If
    // minRange were 5.6 steps, inside would be 4 and outside 8. The two assertions after this stop
    // the test if the map's scale leaves no room for such cells.
    const int inside = static_cast<int>(mortar->stats.minRange / step) - 1;
    const int outside = static_cast<int>(mortar->stats.minRange / step) + 3;
    ASSERT_GT(inside, 0);
    ASSERT_LT(outside * step, mortar->stats.range);

    StandingUnit* near = unit(mortar, inside, 0);
    mortar->findTarget();
    EXPECT_EQ(mortar->target, nullptr) << "only a unit in the dead zone: none";

    StandingUnit* far = unit(mortar, -outside, 0);
    mortar->findTarget();
    EXPECT_EQ(mortar->target, far) << "the nearer one stands inside";

    // The far one walks in during the attack: kept to the end of the interval, then dropped for
    // one outside.
    StandingUnit* other = unit(mortar, 0, outside);
    // From here both earlier units stand in the dead zone, and the one below is the only unit the
    // mortar may take. The current target is moved only after the attack has begun, so the search
    // plays no part until the interval ends.
    far->moving.setCurCel(near->getCurrentCell());
    for (int i = 0; i < mortar->attackInterval; ++i) {
        mortar->loop();
        ASSERT_EQ(mortar->target, far) << "tick " << i << " of the interval";
    }
    mortar->loop();
    EXPECT_EQ(mortar->target, other);
}

TEST_F(DefenceTest, EachKindTakesItsLayers) {
    using Make = std::function<BuildingDefenses*()>;
    struct Case {
        const char* code;
        // A factory rather than an object, because each case needs a new defence of its own class
        // after the battle has been cleared.
        Make make;
        bool ground, air;
    };
    const Case cases[] = {
        {"DEF_1", [this] { return defence<Canon>("DEF_1"); }, true, false},
        {"DEF_2", [this] { return defence<AcherTower>("DEF_2"); }, true, true},
        {"DEF_3", [this] { return defence<Motar>("DEF_3"); }, true, false},
        {"DEF_4", [this] { return defence<WizardTower>("DEF_4"); }, true, true},
        {"DEF_5", [this] { return defence<AirDefense>("DEF_5"); }, false, true},
    };
    for (const Case& c : cases)
        for (int layer : {G, A}) {
            SCOPED_TRACE(std::string(c.code) + (layer == G ? " ground" : " air"));
            battle->clearAllObj();
            maps()->clearMap();
            BuildingDefenses* d = c.make();
            // Outside the mortar's dead zone, inside every range.
            StandingUnit* u = unit(d, 0, 14, layer);
            // The unit is straight below, so its whole distance is vertical and the weight can be
            // applied to all of it. With both ring limits ruled out, only the layer can decide
            // whether it is taken.
            ASSERT_LT(plain2(d, u) * BattleObject::kVerticalWeight, d->stats.range * d->stats.range);
            ASSERT_GT(plain2(d, u), d->stats.minRange * d->stats.minRange);
            d->findTarget();
            EXPECT_EQ(d->target == u, layer == G ? c.ground : c.air);
            // Choosing a target and entering the attack state go together: a search that finds
            // nobody must not leave the defence attacking.
            EXPECT_EQ(d->state == BattleObject::STATE_ATTACKING, d->target != nullptr);
        }
}

TEST_F(DefenceTest, AtEqualDistanceTheEarlierInTheListWins) {
    // Both orders are run, so a rule that preferred one side of the screen would fail in one of
    // them.
    for (bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst ? "left first" : "right first");
        battle->clearAllObj();
        maps()->clearMap();
        Canon* cannon = defence<Canon>("DEF_1");
        StandingUnit* first = unit(cannon, leftFirst ? -3 : 3, 0);
        StandingUnit* second = unit(cannon, leftFirst ? 3 : -3, 0);
        ASSERT_EQ(plain2(cannon, first), plain2(cannon, second));
        cannon->findTarget();
        EXPECT_EQ(cannon->target, first);
        EXPECT_NE(cannon->target, second);
    }
}

TEST_F(DefenceTest, ALostTargetSendsTheDefenceLookingAtTheEndOfTheInterval) {
    struct Case {
        const char* name;
        std::function<void(BattleObject&)> lose;
    };
    const Case cases[] = {
        {"destroyed", [](BattleObject& u) { u.state = BattleObject::STATE_DEAD; }},
        {"a burrowed miner",
         [](BattleObject& u) {
             // Being burrowed takes both the type code and the state, so the case sets the two
             // together.
             u.typeCode = BattleObject::kBurrowingCode;
             u.state = BattleObject::kBurrowedState;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->clearAllObj();
        maps()->clearMap();
        AcherTower* tower = defence<AcherTower>("DEF_2");
        StandingUnit* u = unit(tower, 2, 0);
        // Farther away than the first unit (4 cells against 2), so it is chosen only once the
        // first no longer counts.
        StandingUnit* next = unit(tower, -4, 0);
        tower->findTarget();
        ASSERT_EQ(tower->target, u);
        c.lose(*u);
        // This loop uses up one tick of the interval, and waitInterval runs just the rest.
        tower->loop();
        EXPECT_EQ(tower->target, u) << "looked at only when the interval is over";
        waitInterval(tower);
        tower->loop();
        EXPECT_EQ(tower->target, next);
    }
}

// ---- timing ---------------------------------------------------------------------------------------

TEST_F(DefenceTest, AnIdleDefenceLooksOnlyOnItsIdsTick) {
    // Objects ahead of it give it an id that is not a multiple of 20.
    for (int i = 0; i < 7; ++i) {
        auto* filler = new StandingUnit(G);
        // Put on the defender's side so that the tower does not take a filler as its target.
        filler->side = BattleObject::SIDE_DEFENDER;
        list()->addObj(filler);
    }
    WizardTower* tower = defence<WizardTower>("DEF_4");
    ASSERT_NE(tickMod(tower->objectId, 20), 0);
    StandingUnit* u = unit(tower, 2, 0);
    // The range runs through negative ticks as well as positive ones. An id of 8, for instance,
    // looks at ticks 8 and 28 and stays idle between them.
    for (int tick = -45; tick <= 45; ++tick) {
        SCOPED_TRACE(tick);
        battle->setTick(tick);
        // Put back to idle before each loop; otherwise the first find would start an attack and
        // the later ticks would no longer test the idle search.
        tower->target = nullptr;
        tower->state = BattleObject::STATE_IDLE;
        tower->loop();
        EXPECT_EQ(tower->target == u, tickMod(tick, 20) == tickMod(tower->objectId, 20));
    }
}

TEST_F(DefenceTest, ShotsAtOneTargetLandAnIntervalAndOneTickApart) {
    Canon* cannon = defence<Canon>("DEF_1");
    StandingUnit* u = unit(cannon, 3, 0);
    std::vector<int> hits;
    int hp = u->stats.hitPoints;
    for (int tick = 0; tick < 200; ++tick) {
        battle->setTick(tick);
        // The list's loop is needed here, since a hit requires the projectile to fly and land as
        // well as the cannon to shoot.
        list()->loop();
        if (u->stats.hitPoints != hp) {
            EXPECT_EQ(hp - u->stats.hitPoints, 14) << "the cannon's damage per shot";
            hits.push_back(tick);
            hp = u->stats.hitPoints;
        }
    }
    ASSERT_GE(hits.size(), 3u);
    // The counter needs a full interval to fill and one more loop to fire, so an interval of 30
    // gives hits 31 ticks apart. The unit stands still, so every flight takes equally long and the
    // gap between hits equals the gap between shots.
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_EQ(hits[i] - hits[i - 1], cannon->stats.attackInterval + 1);
}

TEST_F(DefenceTest, EachKindsShotCarriesItsFiguresAndLandsAfterItsDelay) {
    struct Case {
        const char* code;
        std::function<BuildingDefenses*()> make;
        // shotDelay is in ticks, layers is what the projectile may hit, and unitLayer is one layer
        // the defence can take, used to place its target.
        int bulletKind, shotDelay, layers, unitLayer;
    };
    const Case cases[] = {
        {"DEF_1", [this] { return defence<Canon>("DEF_1"); }, 1, 2, G, G},
        {"DEF_2", [this] { return defence<AcherTower>("DEF_2"); }, 0, 6, G | A, A},
        {"DEF_3", [this] { return defence<Motar>("DEF_3"); }, 3, 6, G, G},
        {"DEF_4", [this] { return defence<WizardTower>("DEF_4"); }, 8, 18, G | A, G},
        {"DEF_5", [this] { return defence<AirDefense>("DEF_5"); }, 6, 8, A, A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        battle->clearAllObj();
        maps()->clearMap();
        BuildingDefenses* d = c.make();
        // Far enough for the mortar's dead zone, and every ring made wide enough to reach it.
        StandingUnit* u = unit(d, 20, 0, c.unitLayer);
        d->stats.range = 1e6;
        d->findTarget();
        ASSERT_EQ(d->target, u);
        Bullet* b = d->bullet;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->bulletKind, c.bulletKind);
        EXPECT_EQ(d->shotDelay, c.shotDelay);
        EXPECT_EQ(b->targetLayers, c.layers);
        EXPECT_EQ(b->target, u);
        EXPECT_EQ(b->side, BattleObject::SIDE_DEFENDER);
        EXPECT_EQ(b->stats.damage, d->stats.damage);
        EXPECT_EQ(b->splashRadius, d->stats.splashRadius);
        EXPECT_EQ(b->stats.typeCode, c.code);
        EXPECT_EQ(b->getOwner(), d);
        // The flight, from the defence to the unit, counts the shot delay on top.
        const double dx = u->moving.x - d->moving.x, dy = u->moving.y - d->moving.y;
        // The flight time is cut to whole ticks before the delay is added. A distance of 300 at
        // speed 600 takes half a second, so 15 ticks, and the cannon's delay of 2 makes 17.
        EXPECT_EQ(b->getFlightTicks(),
                  static_cast<int>(std::sqrt(dx * dx + dy * dy) / b->speed * BattleMgr::kTicksPerSecond) + c.shotDelay);
    }
}

TEST_F(DefenceTest, TheDisplayDrawsNeverChangeTheFight) {
    // The idle timers and turns draw from the display generator; reseeding it differently must
    // leave every hit where it was.
    auto run = [this](long seed) {
        battle->clearAllObj();
        maps()->clearMap();
        srand48(seed);
        Canon* cannon = defence<Canon>("DEF_1");
        AcherTower* tower = defence<AcherTower>("DEF_2", 0, 26);
        std::vector<int> record;
        std::vector<StandingUnit*> units;
        for (int tick = 0; tick < 1500; ++tick) {
            // Reseeding on every tick gives the two runs different draws throughout, not just at
            // the start.
            srand48(seed * 7919 + tick);
            // The units come late, so idle timers and turns have long been drawing by then. A
            // braced list is evaluated left to right, so the units enter the object list in the
            // same order in both runs, which matters for choosing between equals.
            if (tick == 1300) units = {unit(cannon, 3, 0), unit(tower, -2, 1, A), unit(cannon, 0, 6)};
            battle->setTick(tick);
            list()->loop();
            // Three entries a tick from tick 1300 on, and none before, in the order of the units.
            for (const StandingUnit* u : units) record.push_back(u->stats.hitPoints);
        }
        return record;
    };
    const std::vector<int> first = run(1);
    ASSERT_FALSE(first.empty());
    ASSERT_GE(first.size(), 3u);
    // The last three entries are the final hit points of the three units: the first stands beside
    // the cannon and the second, in the air, beside the tower. Without these checks two runs with
    // no fighting at all would also match.
    EXPECT_LT(first[first.size() - 3], 1000000) << "the cannon fought";
    EXPECT_LT(first[first.size() - 2], 1000000) << "the tower fought";
    EXPECT_EQ(run(424242), first);
}

TEST_F(DefenceTest, TheShotShowsOnlyWhileItsProjectileIsStillTheDefences) {
    writePicture("cannon_bullet.png");
    struct Case {
        const char* name;
        // Applied after the shot is fired and before its delay has run out, the time in which the
        // projectile may stop being the defence's.
        std::function<void(Bullet& shot, BattleObject& unit)> meanwhile;
        bool shown;
    };
    const Case cases[] = {
        {"still its own", [](Bullet&, BattleObject&) {}, true},
        {"taken by another shooter", [](Bullet& b, BattleObject& u) { b.owner = &u; }, false},
        {"landed and back in the pool", [](Bullet& b, BattleObject&) { b.owner = nullptr; }, false},
        {"the target lost its figure",
         [](Bullet&, BattleObject& u) {
             // Gives back the reference that the test takes with retain below; the pointer is
             // cleared so that nobody reaches the figure through the unit.
             u.avatar->release();
             u.avatar = nullptr;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->clearAllObj();
        maps()->clearMap();
        Canon* cannon = defence<Canon>("DEF_1");
        StandingUnit* u = unit(cannon, 3, 0);
        u->avatar = Avatar::create();
        ASSERT_NE(u->avatar, nullptr);
        u->avatar->retain();
        cannon->findTarget();
        Bullet* shot = cannon->bullet;
        ASSERT_NE(shot, nullptr);
        ASSERT_NE(shot->sprite, nullptr);
        EXPECT_FALSE(shot->sprite->isVisible()) << "hidden until the shot delay is over";
        EXPECT_TRUE(cannon->shotPending);
        c.meanwhile(*shot, *u);
        // When the delay ends the pending mark goes out in every case; only the showing of the
        // sprite depends on the owner and the target's figure.
        for (int i = 0; i < cannon->shotDelay; ++i) cannon->loop();
        EXPECT_EQ(shot->sprite->isVisible(), c.shown);
        EXPECT_FALSE(cannon->shotPending);
    }
}

TEST_F(DefenceTest, IdleTurningGoesRoundTheFacings) {
    Canon* cannon = defence<Canon>("DEF_1");
    // Followed from 1, the facings run 5, 6, 7, 8, 4, 3, 2 and then 5 again, so a cannon that
    // leaves 1 does not turn back to it idly.
    const std::pair<int, int> turns[] = {{1, 5}, {2, 5}, {3, 2}, {4, 3}, {5, 6}, {6, 7}, {7, 8}, {8, 4}};
    for (const auto& [from, to] : turns) {
        SCOPED_TRACE(from);
        cannon->direction = from;
        // A timer of 2 needs two calls: the first only counts down, the second turns the cannon
        // and draws a new timer within the spread.
        cannon->idleTimer = 2;
        cannon->showIdle();
        EXPECT_EQ(cannon->direction, from) << "not yet";
        cannon->showIdle();
        EXPECT_EQ(cannon->direction, to);
        EXPECT_GE(cannon->idleTimer, BuildingDefenses::kIdleTicks - BuildingDefenses::kIdleTurnSpread);
        EXPECT_LE(cannon->idleTimer, BuildingDefenses::kIdleTicks + BuildingDefenses::kIdleTurnSpread);
    }
    // The kinds that aim by their own rule never turn idly.
    cannon->typeCode = "DEF_9";
    cannon->direction = 5;
    // One call away from a turn, so a kind that did turn idly would show it at once.
    cannon->idleTimer = 1;
    cannon->showIdle();
    EXPECT_EQ(cannon->direction, 5);
}

TEST_F(DefenceTest, AKindThatSetsNoShotDelayShowsItsShotAfterThreeTicks) {
    // The base class itself is entered, so no kind has set a delay and the default must be filled
    // in.
    BuildingDefenses* plain = defence<BuildingDefenses>("DEF_1");
    EXPECT_EQ(plain->shotDelay, BuildingDefenses::kDefaultShotDelay);
    EXPECT_EQ(defence<Canon>("DEF_1", 0, 26)->shotDelay, 2) << "a kind's own delay stays";
}

// ---- what stops a defence -------------------------------------------------------------------------

TEST_F(DefenceTest, AFrozenDefenceSkipsItsWholeAttack) {
    struct Case {
        const char* name;
        std::function<void(BattleObject& defence, BattleObject& unit)> atIntervalEnd;
        bool keeps;
    };
    const Case cases[] = {
        {"its target fell", [](BattleObject&, BattleObject& u) { u.state = BattleObject::STATE_DEAD; }, false},
        {"its target left the range", [](BattleObject& d, BattleObject&) { d.stats.range = 1; }, false},
        {"its target is still there: the next shot waits", [](BattleObject&, BattleObject&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->clearAllObj();
        maps()->clearMap();
        Canon* cannon = defence<Canon>("DEF_1");
        StandingUnit* u = unit(cannon, 3, 0);
        cannon->findTarget();
        ASSERT_EQ(cannon->target, u);
        // Stops just before the deciding loop, so whatever happens to the target next would be
        // acted on at once if the defence were not frozen.
        waitInterval(cannon);
        c.atIntervalEnd(*cannon, *u);
        cannon->onSetFreeze(5);
        const int shots = bullets();
        // A freeze of 5 blocks four loops: target, state and counter all stand still, even when
        // the target is dead or out of range.
        for (int i = 0; i < 4; ++i) cannon->loop();
        EXPECT_EQ(cannon->target, u);
        EXPECT_EQ(cannon->state, BattleObject::STATE_ATTACKING);
        EXPECT_EQ(cannon->attackCounter, cannon->attackInterval);
        EXPECT_EQ(bullets(), shots);
        // The freeze ends on its fifth tick, which goes on with the attack.
        cannon->loop();
        EXPECT_EQ(cannon->target == u, c.keeps);
        EXPECT_EQ(bullets(), shots + (c.keeps ? 1 : 0));
    }
}

TEST_F(DefenceTest, AFrozenIdleDefenceDoesNotLookOnItsTick) {
    Canon* cannon = defence<Canon>("DEF_1");
    StandingUnit* u = unit(cannon, 3, 0);
    cannon->onSetFreeze(100);
    // Using its own id as the tick makes this its turn to look. The tick stays the same when the
    // freeze is lifted below, so the freeze alone explains why the first loop found nobody.
    battle->setTick(cannon->objectId);
    cannon->loop();
    EXPECT_EQ(cannon->target, nullptr);
    cannon->frozen = false;
    cannon->loop();
    EXPECT_EQ(cannon->target, u);
}

TEST_F(DefenceTest, AnUpgradingDefenceNeverActsButFalls) {
    Canon* cannon = defence<Canon>("DEF_1", 1);
    unit(cannon, 3, 0);
    // Forty ticks pass its own looking tick twice, so the missing target is not a matter of
    // timing.
    for (int tick = 0; tick < 40; ++tick) {
        battle->setTick(tick);
        cannon->loop();
    }
    EXPECT_EQ(cannon->target, nullptr);
    EXPECT_EQ(bullets(), 0);
    // Damage equal to all its hit points: upgrading stops it from acting but does not protect it.
    cannon->onDealDamage(nullptr, cannon->stats.hitPoints, -1);
    EXPECT_EQ(cannon->state, BattleObject::STATE_DEAD);
    EXPECT_EQ(battle->destroyed, std::vector<int>{840});
}

// ---- the battle's bonuses -------------------------------------------------------------------------

TEST_F(DefenceTest, TheDefenceBonusesOfTheBattle) {
    struct Case {
        const char* name;
        double damageBonus, hpBonus, buildingBonus;
        int damage, hitPoints;
        bool damageMark, hpMark;
    };
    // The bonuses are percentages. 14 raised by 50 is 21 and 840 raised by 25 is 1050; 14 cut by
    // 30 is 9.8, which becomes 9. Cuts beyond 100 would go negative, so damage stops at 0 and hit
    // points at 1. The marks appear only for a raise, not for a cut.
    const Case cases[] = {
        {"none", 0, 0, 0, 14, 840, false, false},
        {"raised", 50, 25, 0, 21, 1050, true, true},
        {"cut, truncated", -30, -10, 0, 9, 756, false, false},
        {"the buildings' bonus is not the defences'", 0, 0, 50, 14, 840, false, false},
        {"cut beyond the whole: no damage, one hit point", -150, -200, 0, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->clearAllObj();
        maps()->clearMap();
        // Set before the defence is entered, because its figures are worked out on entry.
        battle->defenceDamageBonus = c.damageBonus;
        battle->defenceHpBonus = c.hpBonus;
        battle->buildingHpBonus = c.buildingBonus;
        Canon* cannon = defence<Canon>("DEF_1");
        EXPECT_EQ(cannon->stats.damage, c.damage);
        EXPECT_EQ(cannon->stats.maxHitPoints, c.hitPoints);
        EXPECT_EQ(cannon->stats.hitPoints, c.hitPoints);
        ASSERT_NE(cannon->avatar, nullptr);
        EXPECT_EQ(cannon->hasEffect("DAMA_DEF"), c.damageMark);
        EXPECT_EQ(cannon->hasEffect("HP_DEF"), c.hpMark);
    }
}

// ---- the battle manager ---------------------------------------------------------------------------

TEST_F(DefenceTest, TheBattleManagerMakesEachKindsClass) {
    // DEF_6 has no row in the tables written by the fixture, yet the manager must still pick its
    // class.
    const std::pair<const char*, const char*> cases[] = {
        {"DEF_1", "Canon"},       {"DEF_2", "AcherTower"}, {"DEF_3", "Motar"},
        {"DEF_4", "WizardTower"}, {"DEF_5", "AirDefense"}, {"DEF_6", "XBow"},
    };
    for (const auto& [code, className] : cases) {
        SCOPED_TRACE(code);
        battle->setDefenses(BattleBuilding{7, code, 10 + 10 * MapMgr::kGridSize, 2, 0, 0, 0, 0});
        ASSERT_FALSE(list()->getObjects().empty());
        // A new building goes to the end of the list, so the last object is the one just made.
        auto* b = dynamic_cast<BuildingObject*>(list()->getObjects().back());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->typeName(), className);
        EXPECT_EQ(b->kind, BattleObject::KIND_DEFENCE);
        // Frees the cell, since every kind is entered at the same place.
        battle->clearAllObj();
        maps()->clearMap();
    }
}

} // namespace
