// Projectiles: the flight in ticks per kind, what each kind does on landing (the target, a
// splash honouring the target layers, splash plus target hitting the aim once, heal on the own
// side, the ground crack, the gust's pushes), no call into an object that has left the list, and
// the pool: last in first out, reset fields, and a clean start in the next battle.
#include "Game/Battle/BaseInfo.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/BattleObjects/Bullet.h"
#include "Game/Map/MapMgr.h"
#include "support/LogCapture.h"
#include "unit/battle/BattleListStage.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An object that notes every hit, heal and push it is given.
class Recorder : public BattleObject {
public:
    Recorder() { createHealthBar("", ""); }
    // The hit is noted before the base class handles it, so the hits vector counts calls and
    // stats.hitPoints shows their effect. A heal does not come through here: the healing test sees
    // hit points rise while this list stays empty.
    void onDealDamage(BattleObject* dealer, int damage, int hitKind) override {
        hits.push_back(hitKind);
        BattleObject::onDealDamage(dealer, damage, hitKind);
    }
    // A push shows on the object's next tick, and ends after its duration.
    void loop() override {
        // Pushes are counted on the rising edge of repulsedOn. The flag is read before the base
        // tick, which may end a push, and remembered after it, so a push that ends on this tick
        // leaves the next one free to count. A second push that arrives while the first still runs
        // is not counted.
        if (repulsedOn && !wasRepulsed) ++pushes;
        BattleObject::loop();
        wasRepulsed = repulsedOn;
    }
    std::vector<int> hits;
    int pushes = 0;
    bool wasRepulsed = false;
};

class BulletTest : public battle_testing::BattleListStage {
protected:
    // The scale is a static of MapMgr and outlives a test: the flight test leaves it at 0.5. It is
    // put back here, after the stage is set up, because speeds and the cell width in points depend
    // on it.
    void SetUp() override {
        battle_testing::BattleListStage::SetUp();
        MapMgr::scale = 1.0;
    }

    // Stages an object at half its hit points, 500 of 1000, so that damage and healing both show
    // as a change and a heal of 120 is not cut off by the maximum.
    Recorder* put(double x, double y, int side = BattleObject::SIDE_DEFENDER, int kind = BattleObject::KIND_BUILDING,
                  int layer = BattleObject::LAYER_GROUND) {
        auto* o = new Recorder();
        o->kind = kind;
        o->side = side;
        o->layer = layer;
        o->stats.maxHitPoints = 1000;
        o->stats.hitPoints = 500;
        o->moving.x = x;
        o->moving.y = y;
        list->addObj(o);
        return o;
    }

    // Filled in the shooters' order and put into the list.
    Bullet* shoot(int kind, DPoint from, DPoint to, BattleObject* aim, int delay = 0, double radius = 0,
                  int layers = BattleObject::LAYER_BOTH, int damage = 10) {
        // The bullet comes from the pool, so its fields hold defaults until set here. Kind, radius
        // and layers are in place before fire, and the list comes last because its loop is what
        // moves the flight on.
        Bullet* b = Bullet::getABullet();
        b->setType(kind, 1);
        b->stats.damage = damage;
        b->target = aim;
        b->attackStyle = BattleObject::ATTACK_RANGED;
        b->targetLayers = layers;
        b->side = BattleObject::SIDE_ATTACKER;
        b->splashRadius = radius;
        b->fire(from, to, delay);
        list->addObj(b);
        return b;
    }

    // Ticks until the projectile leaves the list (it lands on the last of them).
    int flyOut(const Bullet* b, int limit = 1000) {
        // The list is checked after each loop, so the result counts the landing tick too. The
        // bullet is only compared by address. A flight that outlasts the limit gives -1, which is
        // why callers test for a result above 0.
        for (int loops = 1; loops <= limit; ++loops) {
            list->loop();
            if (!listed(b)) return loops;
        }
        return -1;
    }
};

TEST_F(BulletTest, FlightTicksPerKindLandOnTheTickAfter) {
    // From (0, 0) to (50, 120): 130 points. Ticks = trunc(130 / (speed x scale) x 30).
    const struct {
        int kind;
        double scale;
        int delay;
        int ticks;
    } cases[] = {
        {0, 1.0, 0, 6},  // 600: 6.5
        {1, 1.0, 0, 4},  // 900: 4.33
        {1, 0.5, 0, 8},  // 450: 8.67
        {3, 1.0, 0, 15}, // 250: 15.6
        {5, 1.0, 0, 19}, // 200: 19.5
        {7, 1.0, 0, 11}, // 350: 11.1
        {16, 1.0, 0, 1}, // 2000: 1.95
        {18, 1.0, 0, 9}, // 400: 9.75
        {42, 1.0, 0, 6}, // any other: 600
        {1, 1.0, 7, 11}, // the delay adds on
        {3, 0.5, 3, 34}, // 125: 31.2, plus 3
    };
    // The last case in full: at scale 0.5 the speed is 250 x 0.5 = 125, so 130 points take 31.2
    // ticks, cut to 31. The delay of 3 makes 34, and the bullet leaves the list on loop 35.
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " scale " + std::to_string(c.scale) + " delay " +
                     std::to_string(c.delay));
        list->clearAllObj();
        // This has to come before the shot, since the flight ticks are worked out from the scale
        // in force when the bullet is fired.
        MapMgr::scale = c.scale;
        Recorder* aim = put(50, 120);
        Bullet* b = shoot(c.kind, {0, 0}, {50, 120}, aim, c.delay);
        EXPECT_EQ(b->getFlightTicks(), c.ticks);
        EXPECT_EQ(b->getTicksFlown(), 0);
        // Landing takes one loop more than the flight: kind 16 with a single flight tick is gone
        // after the second loop.
        EXPECT_EQ(flyOut(b), c.ticks + 1);
    }
}

// The flight time keeps the exact seconds, while the tick count is truncated: kind 3 needs 130 /
// 250 = 0.52 s, or 15.6 ticks, and flies 15. Kind 18 has a lower arc than kinds 1 and 3 over the
// same distance, so the arc depends on the kind as well.
TEST_F(BulletTest, ArcHeightAndFlightTime) {
    const struct {
        int kind, arc;
        double seconds;
    } cases[] = {{3, 43, 130.0 / 250}, {18, 21, 130.0 / 400}, {1, 43, 130.0 / 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Without an aim the landing point still comes from the second point given to fire, as the
        // checks of targetX and targetY show.
        Bullet* b = shoot(c.kind, {0, 0}, {50, 120}, nullptr);
        EXPECT_EQ(b->arcHeight, c.arc);
        EXPECT_DOUBLE_EQ(b->flightTime, c.seconds);
        EXPECT_EQ(b->targetX, 50);
        EXPECT_EQ(b->targetY, 120);
    }
}

// A distance of zero gives zero flight ticks, so the landing falls on loop 1, or on loop 5 with a
// delay of 4. The first aim stays on the stage in the second round, but a bullet of kind 1 hits
// its own target alone.
TEST_F(BulletTest, ATargetAtTheStartLandsOnTheFirstTick) {
    for (int delay : {0, 4}) {
        SCOPED_TRACE(delay);
        Recorder* aim = put(10, 10);
        Bullet* b = shoot(1, {10, 10}, {10, 10}, aim, delay);
        EXPECT_EQ(flyOut(b), delay + 1);
        EXPECT_EQ(aim->hits.size(), 1u);
    }
}

// The arrival follows the kind and not the type code: kinds 8 and 9 share ARM_7 yet land
// differently, and so do kinds 7 and 10, whose code is empty. Kind 2 has no code and falls back to
// hitting its target.
TEST_F(BulletTest, TypeCodesAndArrivals) {
    const struct {
        int kind;
        const char* code;
        Bullet::Arrival arrival;
    } cases[] = {
        {0, "ARM_2", Bullet::ARRIVE_TARGET},
        {1, "DEF_1", Bullet::ARRIVE_TARGET},
        {3, "DEF_3", Bullet::ARRIVE_SPLASH},
        {4, "DEF_4", Bullet::ARRIVE_SPLASH_AND_TARGET},
        {5, "ARM_6", Bullet::ARRIVE_SPLASH},
        {6, "DEF_5", Bullet::ARRIVE_TARGET},
        {7, "", Bullet::ARRIVE_HEAL},
        {8, "ARM_7", Bullet::ARRIVE_SPLASH_AND_TARGET},
        {9, "ARM_7", Bullet::ARRIVE_TARGET},
        {10, "", Bullet::ARRIVE_CRACK},
        {12, "ARM_9", Bullet::ARRIVE_SPLASH_AND_TARGET},
        {13, "ARM_12", Bullet::ARRIVE_TARGET},
        {14, "ARM_14", Bullet::ARRIVE_TARGET},
        {15, "DAR_1", Bullet::ARRIVE_TARGET},
        {16, "", Bullet::ARRIVE_TARGET},
        {17, "DEF_11", Bullet::ARRIVE_GUST},
        {18, "ARM_16", Bullet::ARRIVE_SPLASH_AND_TARGET},
        {2, "", Bullet::ARRIVE_TARGET},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Bullet* b = Bullet::getABullet();
        b->setType(c.kind, 7);
        EXPECT_EQ(b->typeCode, c.code);
        EXPECT_EQ(b->getArrival(), c.arrival);
        // The sample pack lacks the pictures: showing the flight still works.
        b->fire({0, 0}, {100, 50}, 0);
        b->playEffect(1, {0, 0}, {100, 50});
        // The shown end point may stray from the real one by up to kImpactJitter on each axis, so
        // the test checks a bound and not an exact place.
        EXPECT_LE(std::abs(b->shownX - 100), Bullet::kImpactJitter);
        EXPECT_LE(std::abs(b->shownY - 50), Bullet::kImpactJitter);
        // No target was set, and a bullet fresh from the pool has none, so this flight also runs
        // every listed way of landing with a null aim.
        list->addObj(b);
        EXPECT_GT(flyOut(b), 0);
    }
}

TEST_F(BulletTest, WhoALandingHits) {
    // Aim at (200, 200), radius 60. Each case lists which of the staged objects are hit.
    enum { AIM, NEAR_GROUND, NEAR_AIR, NEAR_OWN, FAR, COUNT };
    const struct {
        const char* name;
        int kind, layers;
        bool aimOutside;
        int hits[COUNT];
        int hitKind;
    } cases[] = {
        {"cannon: the target only", 1, BattleObject::LAYER_BOTH, false, {1, 0, 0, 0, 0}, 0},
        {"arrow: the target only, sparks", 0, BattleObject::LAYER_BOTH, false, {1, 0, 0, 0, 0}, -1},
        {"mortar spares the air", 3, BattleObject::LAYER_GROUND, false, {1, 1, 0, 0, 0}, -1},
        {"splash of both layers", 5, BattleObject::LAYER_BOTH, false, {1, 1, 1, 0, 0}, -1},
        {"splash, the aim outside", 3, BattleObject::LAYER_BOTH, true, {0, 1, 1, 0, 0}, -1},
        {"wizard bolt, the aim outside, hit once", 4, BattleObject::LAYER_BOTH, true, {1, 1, 1, 0, 0}, -1},
        {"wizard bolt, the aim inside, hit once", 4, BattleObject::LAYER_BOTH, false, {1, 1, 1, 0, 0}, -1},
        {"ground crack splashes", 10, BattleObject::LAYER_GROUND, false, {1, 1, 0, 0, 0}, -1},
        {"gust deals nothing", 17, BattleObject::LAYER_BOTH, false, {0, 0, 0, 0, 0}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->clearAllObj();
        // The own object is 10 off on both axes, which weighs 100 + 177 against 3600, so its side
        // alone spares it. The far one is 62 off in y: 62^2 x 1.77 is about 6804, well outside.
        Recorder* staged[COUNT] = {
            // 61 points off in x is outside 60; 45 off in y weighs 45^2 x 1.77 < 60^2.
            put(c.aimOutside ? 261 : 200, 200),
            put(200, 245),
            put(160, 200, BattleObject::SIDE_DEFENDER, BattleObject::KIND_UNIT, BattleObject::LAYER_AIR),
            put(210, 210, BattleObject::SIDE_ATTACKER),
            put(200, 262),
        };
        // The shot goes to (200, 200) even when the aim stands at x 261. That is how a splash can
        // miss its own target, while a kind that adds a target hit still reaches it.
        Bullet* b = shoot(c.kind, {0, 0}, {200, 200}, staged[AIM], 0, 60, c.layers);
        ASSERT_GT(flyOut(b), 0);
        for (int i = 0; i < COUNT; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(static_cast<int>(staged[i]->hits.size()), c.hits[i]);
            for (int kind : staged[i]->hits) EXPECT_EQ(kind, c.hitKind);
        }
        if (c.hits[AIM]) {
            // One hit of 10 takes 500 to 490. A splash and a target hit both landing on the aim
            // would leave 480.
            EXPECT_EQ(staged[AIM]->stats.hitPoints, 490);
        }
    }
}

// The damage field carries the amount healed: 500 + 120 = 620. The own building is 5 points from
// the impact and is spared for its kind, the far unit is 200 away against a radius of 60, and the
// enemy is spared for its side.
TEST_F(BulletTest, HealingBoltHealsTheShootersUnitsOnly) {
    Recorder* own = put(200, 200, BattleObject::SIDE_ATTACKER, BattleObject::KIND_UNIT);
    Recorder* ownBuilding = put(195, 200, BattleObject::SIDE_ATTACKER, BattleObject::KIND_DEFENCE);
    Recorder* ownFar = put(400, 200, BattleObject::SIDE_ATTACKER, BattleObject::KIND_UNIT);
    Recorder* enemy = put(205, 200, BattleObject::SIDE_DEFENDER, BattleObject::KIND_UNIT);
    Bullet* b = shoot(7, {0, 0}, {200, 200}, own, 0, 60, BattleObject::LAYER_BOTH, 120);
    ASSERT_GT(flyOut(b), 0);
    EXPECT_EQ(own->stats.hitPoints, 620);
    EXPECT_EQ(ownFar->stats.hitPoints, 500);
    EXPECT_EQ(enemy->stats.hitPoints, 500);
    EXPECT_EQ(ownBuilding->stats.hitPoints, 500);
    EXPECT_TRUE(own->hits.empty());
}

TEST_F(BulletTest, GustTravelsFifteenCellsAndPushesEachTroopOnce) {
    // The distances below are written in cells of this width, so they keep their proportions if
    // the cell width changes.
    const double cell = BaseInfo::WIDTH_CELL * MapMgr::scale;
    // 38 points a cell, 200 a second: 15 cells are 85.5 ticks; 3 cells 17.1 ticks.
    Recorder* troop = put(2 * cell, 0, BattleObject::SIDE_DEFENDER, BattleObject::KIND_UNIT);
    Recorder* ownTroop = put(2 * cell, 0, BattleObject::SIDE_ATTACKER, BattleObject::KIND_UNIT);
    Recorder* building = put(2 * cell, 0);
    // Damage 5: a push of trunc(5 / 10 x 38 / 200 x 30) = 2 ticks, over before the next fifth tick.
    Bullet* b = shoot(Bullet::KIND_GUST, {0, 0}, {3 * cell, 0}, troop, 0, 4 * cell, BattleObject::LAYER_BOTH, 5);
    EXPECT_DOUBLE_EQ(b->getDistance(), 15 * cell);
    EXPECT_EQ(b->getFlightTicks(), 85);
    // The step covers the 3 cells to the aim in trunc(17.1) = 17 ticks. The flight of 85 ticks is
    // five times 17, so the gust ends exactly 15 cells out although 85.5 was cut to 85.
    EXPECT_DOUBLE_EQ(b->stepX, 3 * cell / 17);
    EXPECT_EQ(b->stepY, 0);
    EXPECT_EQ(b->getPushTicks(), 2);
    EXPECT_EQ(flyOut(b), 86);
    // The recorder sees a push on its own next tick, so one more loop lets a push given on the
    // landing tick be counted.
    list->loop();
    // 85 steps of 3 cells / 17 ticks: 15 cells.
    EXPECT_NEAR(b->moving.x, 15 * cell, 1e-9);
    // The troop is 2 cells from the start and the radius is 4, so it is within reach for a good
    // part of the flight. It is still pushed once, because the gust remembers the ids it has
    // pushed.
    EXPECT_EQ(troop->pushes, 1);
    EXPECT_DOUBLE_EQ(troop->repulsion[0], b->stepX);
    EXPECT_EQ(troop->repulsedDuration, 2);
    EXPECT_EQ(ownTroop->pushes, 0);
    EXPECT_EQ(building->pushes, 0);
    EXPECT_TRUE(troop->hits.empty());
}

// With start and aim in one place there is no direction to normalise. The steps must come out as 0
// and not as 0 / 0, while the flight keeps its full 85 ticks, since its length does not depend on
// the aim.
TEST_F(BulletTest, GustAtItsOwnPositionStaysWithoutNaN) {
    Recorder* troop = put(30, 30, BattleObject::SIDE_DEFENDER, BattleObject::KIND_UNIT);
    Bullet* b = shoot(Bullet::KIND_GUST, {30, 30}, {30, 30}, troop, 0, 60);
    EXPECT_EQ(b->stepX, 0);
    EXPECT_EQ(b->stepY, 0);
    EXPECT_EQ(b->getFlightTicks(), 85);
    b->playEffect(1, {30, 30}, {30, 30});
    // Fifty loops are fewer than the 85 flight ticks, so the gust is still in flight while its
    // position is checked.
    for (int i = 0; i < 50; ++i) {
        list->loop();
        ASSERT_TRUE(std::isfinite(b->moving.x) && std::isfinite(b->moving.y));
    }
    EXPECT_EQ(b->moving.x, 30);
    EXPECT_EQ(b->moving.y, 30);
    EXPECT_EQ(troop->pushes, 1);
    EXPECT_TRUE(std::isfinite(troop->repulsion[0]) && std::isfinite(troop->repulsion[1]));
}

TEST_F(BulletTest, CheckRepulsedAcceptsAnIdOnce) {
    Bullet* b = Bullet::getABullet();
    EXPECT_TRUE(b->checkRepulsed(4));
    EXPECT_TRUE(b->checkRepulsed(9));
    EXPECT_FALSE(b->checkRepulsed(4));
    EXPECT_EQ(b->pushedIds, (std::vector<int>{4, 9}));
    // Taken by hand, the bullet is in neither the pool nor the list. Adding it gives it a holder
    // before the test ends.
    list->addObj(b);
}

TEST_F(BulletTest, AnObjectThatLeftTheListIsNeverCalled) {
    const struct {
        const char* name;
        int kind;
        double radius;
    } cases[] = {{"target", 1, 0}, {"splash plus target", 4, 60}, {"splash", 3, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->clearAllObj();
        Recorder* shooter = put(0, 0, BattleObject::SIDE_ATTACKER, BattleObject::KIND_UNIT);
        Recorder* aim = put(200, 200);
        Recorder* other = put(205, 200);
        Bullet* b = shoot(c.kind, {0, 0}, {200, 200}, aim, 0, c.radius);
        b->owner = shooter;
        EXPECT_EQ(b->getOwner(), shooter);
        // The way is about 283 points, or 9 ticks for the fastest kind here at 900 a second, so
        // one loop leaves the bullet well short of landing.
        list->loop();
        // Both die in flight and wait in the to-delete list.
        list->removeObj(aim);
        list->removeObj(shooter);
        // The owner field was set above, yet getOwner gives null once the shooter has left the
        // list. Callers must ask again each time and not keep the pointer.
        EXPECT_EQ(b->getOwner(), nullptr);
        ASSERT_GT(flyOut(b), 0);
        EXPECT_TRUE(aim->hits.empty());
        // A splash goes by the landing point and not by the target, so the neighbour is still hit
        // after the aim has gone. The plain target shot has nobody left to hit.
        EXPECT_EQ(other->hits.size(), c.radius > 0 ? 1u : 0u);
    }
}

TEST_F(BulletTest, ThePoolGivesTheLastReturnedFirst) {
    testing_support::LogCapture log;
    // Landing on the first, second and third tick.
    Bullet* a = shoot(1, {0, 0}, {0, 0}, nullptr);
    Bullet* b = shoot(1, {0, 0}, {45, 0}, nullptr);
    Bullet* c = shoot(1, {0, 0}, {75, 0}, nullptr);
    EXPECT_EQ(log.count("GET BULLET"), 3);
    EXPECT_TRUE(Bullet::getAllButllet().empty());
    // The id is kept now because taking the bullet from the pool again sets it back to -1.
    const int firstId = a->objectId;
    while (!list->getObjects().empty()) list->loop();
    EXPECT_EQ(Bullet::getAllButllet(), (std::vector<Bullet*>{a, b, c}));
    for (Bullet* x : {a, b, c}) EXPECT_FALSE(x->outOfPool);
    // Returned bullets are appended in landing order and taken from the back, so they come out as
    // c, b, a.
    EXPECT_EQ(Bullet::getABullet(), c);
    EXPECT_EQ(Bullet::getABullet(), b);
    EXPECT_EQ(Bullet::getABullet(), a);
    EXPECT_TRUE(Bullet::getAllButllet().empty());
    // Back in the list: a new id, held once.
    list->addObj(a);
    EXPECT_GT(a->objectId, firstId);
    // A bullet in use again must not still be waiting in the to-delete list, or it would be
    // cleared away in mid-flight.
    EXPECT_EQ(std::count(list->getObjectsToDelete().begin(), list->getObjectsToDelete().end(), a), 0);
    list->addObj(b);
    list->addObj(c);
}

TEST_F(BulletTest, ATakenBulletIsReset) {
    Recorder* aim = put(10, 10);
    // About 14 points at 900 a second are less than half a tick, so the single loop below lands
    // the bullet and puts it back. The fields in between are given other values so that the reset
    // has something to undo.
    Bullet* b = shoot(1, {0, 0}, {10, 10}, aim);
    b->owner = aim;
    b->favouriteKind = 3;
    b->layer = BattleObject::LAYER_AIR;
    b->targetLayers = BattleObject::LAYER_GROUND;
    b->checkRepulsed(7);
    list->loop();
    // The checks below mean something only if the pool hands back the very bullet that was
    // changed, hence an assertion that stops the test.
    ASSERT_EQ(Bullet::getABullet(), b);
    EXPECT_TRUE(b->outOfPool);
    EXPECT_EQ(b->targetLayers, BattleObject::LAYER_BOTH);
    EXPECT_EQ(b->favouriteKind, 0);
    EXPECT_EQ(b->attackStyle, BattleObject::ATTACK_MELEE);
    EXPECT_EQ(b->layer, BattleObject::LAYER_GROUND);
    EXPECT_EQ(b->target, nullptr);
    EXPECT_EQ(b->owner, nullptr);
    EXPECT_EQ(b->avatar, nullptr);
    EXPECT_EQ(b->objectId, -1);
    EXPECT_EQ(b->state, BattleObject::STATE_IDLE);
    EXPECT_EQ(b->kind, BattleObject::KIND_BULLET);
    EXPECT_EQ(b->side, 0);
    EXPECT_EQ(b->getTicksFlown(), 0);
    EXPECT_EQ(b->getFlightTicks(), 0);
    EXPECT_EQ(b->sprite, nullptr);
    EXPECT_EQ(b->frameEffect, nullptr);
    EXPECT_EQ(b->particles, nullptr);
    EXPECT_TRUE(b->pushedIds.empty());
    list->addObj(b);
}

// Two equal rounds show that the second starts as the first did. Any bullet left in the pool by
// the first would raise the count of 2 in the second.
TEST_F(BulletTest, TheNextBattleStartsWithAnEmptyPool) {
    BattleMgr* battle = BattleMgr::getInstance();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Recorder* aim = put(100, 0);
        Bullet* landed = shoot(1, {0, 0}, {100, 0}, aim);
        // At 250 points a second, 900 points take 108 ticks, so this one is still flying when the
        // other lands on its fourth loop. The clearing thus meets bullets in the list and in the
        // pool.
        Bullet* inFlight = shoot(3, {0, 0}, {900, 0}, aim);
        // Taken and given back without ever reaching the list: the pool's own.
        Bullet::getABullet()->destroy();
        ASSERT_GT(flyOut(landed), 0);
        EXPECT_TRUE(listed(inFlight));
        EXPECT_EQ(Bullet::getAllButllet().size(), 2u);
        EXPECT_EQ(aim->hits.size(), 1u);
        // This empties the pool as well as the list, so landed, inFlight and aim are not used
        // after this call.
        battle->clearAllObj();
        EXPECT_TRUE(Bullet::getAllButllet().empty());
    }
    // The next battle's projectiles work.
    Recorder* aim = put(100, 0);
    Bullet* b = shoot(1, {0, 0}, {100, 0}, aim);
    EXPECT_GT(flyOut(b), 0);
    EXPECT_EQ(aim->hits.size(), 1u);
}

} // namespace
