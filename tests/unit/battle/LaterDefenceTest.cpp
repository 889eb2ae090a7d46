// The later defences in a battle: the inferno tower's growing streak (and its bound), the multi
// inferno's beams on the first enemies in list order, the air sweeper's sector, the hidden tesla's
// hiding and its bolt, and the crossbow's two modes.
#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/Lightning.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/BattleObjects/BattleBuildings.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "unit/battle/BattleBuildingStage.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using battle_testing::StandingUnit;

// Cells are numbered row by row, x + y * kSide, so a cell's x is its number modulo kSide and its y
// the quotient; unit() takes the defence's cell apart and builds the new one this way.
constexpr int kSide = BattleMap::kSide;
constexpr int G = BattleObject::LAYER_GROUND;
constexpr int A = BattleObject::LAYER_AIR;

// Level 2 of each kind; the multi inferno's damage per second is its number of beams.
const char* const kRecords = R"({
    "DEF_6": {"2": {"damagePerSecond": 70, "damagePerShot": 9, "hitpoints": 1900, "width": 3, "height": 3}},
    "DEF_7": {"2": {"damagePerSecond": 70, "damagePerShot": 9, "hitpoints": 1900, "width": 3, "height": 3}},
    "DEF_8": {"2": {"damagePerSecond": 41, "damagePerShot": 25, "hitpoints": 630, "width": 2, "height": 2}},
    "DEF_9": {"2": {"damagePerSecond": 35, "damagePerShot": 37, "hitpoints": 1800, "width": 2, "height": 2}},
    "DEF_10": {"2": {"damagePerSecond": 3, "damagePerShot": 23, "hitpoints": 1800, "width": 2, "height": 2}},
    "DEF_11": {"2": {"damagePerSecond": 0, "damagePerShot": 20, "hitpoints": 800, "width": 2, "height": 2}}
})";
// These records have no level key, unlike the ones above. DEF_6 and DEF_7 are both entered as an
// XBow and differ here in attackArea and range: with 1 the crossbow takes ground units alone, with
// 2 it takes ground and air, which the crossbow tests rely on.
const char* const kBase = R"({
    "DEF_6": {"minRange": 0.0, "maxRange": 14, "attackSpeed": 0.2, "attackArea": 1, "attackRadius": 0.0},
    "DEF_7": {"minRange": 0.0, "maxRange": 11, "attackSpeed": 0.2, "attackArea": 2, "attackRadius": 0.0},
    "DEF_8": {"minRange": 0.0, "maxRange": 7, "attackSpeed": 0.6, "attackArea": 0, "attackRadius": 0.0},
    "DEF_9": {"minRange": 0.0, "maxRange": 9, "attackSpeed": 0.2, "attackArea": 0, "attackRadius": 0.0},
    "DEF_10": {"minRange": 0.0, "maxRange": 9, "attackSpeed": 0.2, "attackArea": 0, "attackRadius": 0.0},
    "DEF_11": {"minRange": 0.0, "maxRange": 15, "attackSpeed": 5.0, "attackArea": 0, "attackRadius": 0.0}
})";

// The tests place one defence and a few standing units, then either call a single step of the
// defence by hand (findTarget(), createBullet(), loop()) or run the whole object list tick by
// tick. The first way isolates targeting and pictures; the second is needed wherever a bullet has
// to travel and land.
class LaterDefenceTest : public battle_testing::BattleBuildingStage {
protected:
    // The stage is set up first, then both tables are written, and init() comes last so that it
    // can read them. A defence entered before that would not have the figures the tests compare
    // against.
    void SetUp() override {
        battle_testing::BattleBuildingStage::SetUp();
        writeResource("json/Defence.json", kRecords);
        writeResource("json/DefenceBase.json", kBase);
        JsonMgr::getInstance()->init();
    }
    // Called at the start of each case in a loop, so that the next defence can stand on the same
    // cell with no unit or bullet left over. Pointers to the previous case's objects must not be
    // used after it.
    void fresh() {
        battle->clearAllObj();
        maps()->clearMap();
    }
    // The defence goes in at 20, 20, which leaves room on all sides for the offsets that unit() is
    // given. The status is passed on as it is: 0 for a working defence, 1 for the one that the
    // tesla test needs to be upgrading.
    template <class T> T* defence(const char* code, int status = 0) {
        return enterHolding<T>(code, 20, 20, 0, 0, 0, status);
    }
    // A unit `across` battle cells to the right (same map y) and `up` cells straight above (same
    // map x, a greater map y; negative: below) of the defence's cell.
    StandingUnit* unit(const BattleObject* from, int across, int up, int layer = G, bool withFigure = false) {
        // Moving right on the map adds to x and takes from y, so x + y stays the same; moving up
        // adds to both, so x - y stays the same. From cell (60, 60), across 2 gives (62, 58) and
        // up 3 gives (63, 63). Nothing checks the edges: an x outside 0 to kSide - 1 would come
        // out as a cell of another row.
        const int c = from->getCurrentCell();
        const int x = c % kSide + across + up, y = c / kSide - across + up;
        auto* u = new StandingUnit(layer);
        u->moving.setCurCel(x + y * kSide);
        // The figure is placed once, from the unit's position, so the cell has to be set before
        // this. The unit holds it by a plain pointer, hence the retain() that keeps it alive past
        // the call.
        if (withFigure) {
            u->avatar = Avatar::create();
            u->avatar->retain();
            u->avatar->setPosition(u->getPosition());
        }
        // Units enter the list in the order of the calls, and the multi inferno cases depend on
        // that order.
        list()->addObj(u);
        return u;
    }
    // The bullets come back in list order, which lets a test match the n-th beam with the n-th
    // unit it expects. The cast is unchecked and relies on the kind alone.
    std::vector<Bullet*> bullets() const {
        std::vector<Bullet*> out;
        for (BattleObject* o : list()->getObjects())
            if (o->kind == BattleObject::KIND_BULLET) out.push_back(static_cast<Bullet*>(o));
        return out;
    }
    // The list run for `ticks` ticks from `from`; the hit sizes each unit took, tick by tick.
    std::vector<int> hitsOn(StandingUnit* u, int ticks) {
        // Hits are read off the change in hit points after each tick. A tick without a change adds
        // nothing, so an index into the result is the number of the hit, not of the tick, and two
        // hits within one tick would appear as one sum. The tick count starts from 0 on each call.
        std::vector<int> hits;
        int hp = u->stats.hitPoints;
        for (int tick = 0; tick < ticks; ++tick) {
            battle->setTick(tick);
            list()->loop();
            if (u->stats.hitPoints != hp) hits.push_back(hp - u->stats.hitPoints);
            hp = u->stats.hitPoints;
        }
        return hits;
    }
};

// ---- the single inferno tower -----------------------------------------------------------------

TEST_F(LaterDefenceTest, TheInfernoStreakGrowsOnOneTargetAndRestartsOnAnother) {
    InfernoTower* tower = defence<InfernoTower>("DEF_9");
    ASSERT_EQ(tower->stats.damage, 37);
    StandingUnit* first = unit(tower, 2, 0);
    StandingUnit* second = unit(tower, -2, 0);
    // 37 x 1.1^k truncated: 37, 40.7, 44.77, 49.247, 54.1717.
    struct Shot {
        StandingUnit* at;
        int damage;
    };
    // The damage is worked out from the base each time and truncated once at the end: truncating
    // shot by shot would give 37, 40, 44, 48, 52 instead. Returning to the first unit starts again
    // at 37, so the tower remembers only the current run and not a streak for each target.
    const Shot shots[] = {{first, 37},  {first, 40}, {first, 44}, {first, 49},  {first, 54},
                          {second, 37}, {first, 37}, {first, 40}, {second, 37}, {second, 40}};
    int i = 0;
    for (const Shot& s : shots) {
        SCOPED_TRACE(i++);
        // The target is set by hand and the bullet made directly, so neither the search nor the
        // attack interval plays a part; each call counts as one shot of the streak.
        tower->target = s.at;
        tower->createBullet();
        ASSERT_NE(tower->bullet, nullptr);
        EXPECT_EQ(tower->bullet->stats.damage, s.damage);
        EXPECT_EQ(tower->bullet->bulletKind, 16);
        EXPECT_EQ(tower->bullet->target, s.at);
    }
}

TEST_F(LaterDefenceTest, TheInfernoBurnsHarderShotByShotInTheBattle) {
    InfernoTower* tower = defence<InfernoTower>("DEF_9");
    StandingUnit* u = unit(tower, 3, 0);
    // Five shots are budgeted at one interval plus a tick each, with three ticks to spare for the
    // last to land. Only the first five hits are compared, so a further hit within that time does
    // no harm.
    const std::vector<int> hits = hitsOn(u, 5 * (tower->stats.attackInterval + 1) + 3);
    ASSERT_GE(hits.size(), 5u);
    const int expected[] = {37, 40, 44, 49, 54};
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(hits[k], expected[k]) << "shot " << k;
}

TEST_F(LaterDefenceTest, TheInfernoDamageStaysWithinAnIntOnAnEndlessStreak) {
    // A healed or immortal target can take hundreds of shots in a row.
    InfernoTower* tower = defence<InfernoTower>("DEF_9");
    StandingUnit* u = unit(tower, 2, 0);
    tower->target = u;
    int last = 0;
    // 37 x 1.1^k passes INT_MAX at k = 188, so 400 shots run far beyond the point where the
    // product no longer fits an int. A wrapped value would fail as negative or as smaller than the
    // shot before, and the last shot must sit exactly at the limit, so the streak's bound may not
    // be set so low that the damage stops short of it.
    for (int shot = 0; shot < 400; ++shot) {
        tower->createBullet();
        const int damage = tower->bullet->stats.damage;
        ASSERT_GT(damage, 0) << "shot " << shot;
        ASSERT_GE(damage, last) << "shot " << shot;
        last = damage;
    }
    EXPECT_EQ(last, INT_MAX);
    EXPECT_LE(tower->getStreak(), InfernoTower::kMaxStreak);
    // The pairs cover no streak, a base of zero, a product too large for an int, and a streak of a
    // million, where 1.1 to that power is too large even for a double. None of them may turn
    // negative.
    const std::pair<int, int> powers[] = {{1, 0}, {1, 1}, {1, 5}, {0, 400}, {37, 300}, {1, 1000000}};
    for (const auto& [damage, streak] : powers) {
        SCOPED_TRACE(streak);
        const int got = InfernoTower::streakDamage(damage, streak);
        EXPECT_GE(got, 0);
        EXPECT_LE(got, INT_MAX);
    }
    // 1.1^5 is 1.61051: from a base of 1 it truncates back to 1, while a base of 100000 shows all
    // the digits as 161051. A base of zero stays zero however long the streak.
    EXPECT_EQ(InfernoTower::streakDamage(1, 5), 1);
    EXPECT_EQ(InfernoTower::streakDamage(100000, 5), 161051);
    EXPECT_EQ(InfernoTower::streakDamage(37, 300), INT_MAX);
    EXPECT_EQ(InfernoTower::streakDamage(0, 400), 0);
}

TEST_F(LaterDefenceTest, TheInfernoBeamShowsAtTheShotDelayAndGoesThreeTicksLater) {
    InfernoTower* tower = defence<InfernoTower>("DEF_9");
    unit(tower, 2, 0, G, true);
    tower->findTarget();
    ASSERT_NE(tower->target, nullptr);
    EXPECT_NE(tower->getCoreGlow(), nullptr) << "the core glows while it attacks";
    EXPECT_EQ(tower->getLaser(), nullptr);
    // The tower is looped by itself, not through the list, so the count is exact: the beam appears
    // on the loop that completes the shot delay, shows frames 1 and 2 on the next two, and is
    // removed on the third.
    for (int i = 0; i < tower->shotDelay; ++i) tower->loop();
    ASSERT_NE(tower->getLaser(), nullptr);
    tower->loop();
    EXPECT_NE(tower->getLaser(), nullptr);
    EXPECT_EQ(tower->getLaser()->laserFrame, 1);
    tower->loop();
    ASSERT_NE(tower->getLaser(), nullptr);
    EXPECT_EQ(tower->getLaser()->laserFrame, 2);
    tower->loop();
    EXPECT_EQ(tower->getLaser(), nullptr);
    // Its target gone, off its search tick: idle.
    tower->target = nullptr;
    // The unit still stands in range, so a search on this loop would take it again and keep the
    // core glowing. The tick is therefore set one past the tower's object id, which keeps it off
    // the search.
    tower->state = BattleObject::STATE_IDLE;
    battle->setTick(tower->objectId + 1);
    tower->loop();
    EXPECT_EQ(tower->getCoreGlow(), nullptr) << "no glow outside an attack";
}

TEST_F(LaterDefenceTest, FrozenInfernosDropTheirBeamsAndDrawNoneWhileFrozen) {
    // Each kind shows its beams at the shot delay, is frozen, and loops on.
    auto check = [&](BuildingDefenses* tower, auto beams) {
        unit(tower, 2, 0, G, true);
        tower->findTarget();
        ASSERT_NE(tower->target, nullptr);
        for (int i = 0; i < tower->shotDelay; ++i) tower->loop();
        ASSERT_GT(beams(), 0u) << "beams at the shot delay";
        tower->onSetFreeze(30);
        for (int i = 0; i < 3; ++i) {
            tower->loop();
            EXPECT_EQ(beams(), 0u) << "frozen loop " << i;
        }
    };
    {
        SCOPED_TRACE("single");
        fresh();
        InfernoTower* tower = defence<InfernoTower>("DEF_9");
        // The pointer test becomes 0 or 1 here, the same type as the size() used for the multi
        // tower, so both can be compared with 0u.
        check(tower, [tower] { return static_cast<size_t>(tower->getLaser() != nullptr); });
    }
    {
        SCOPED_TRACE("multi");
        fresh();
        InfernoTowerMulti* tower = defence<InfernoTowerMulti>("DEF_10");
        check(tower, [tower] { return tower->getLasers().size(); });
    }
}

// ---- the multi inferno tower --------------------------------------------------------------------

TEST_F(LaterDefenceTest, TheMultiInfernoBurnsTheFirstInListOrder) {
    struct Case {
        const char* name;
        // Per unit in list order: its layer, and how it is spoilt (0: fine).
        std::vector<std::pair<int, int>> units;
        std::vector<int> burnt; // indexes into the units
    };
    // In the last case unit 0 is dead, 2 burrowed, 3 a defender and 4 out of range, so the three
    // beams go to 1, 5 and 6; unit 7 is fit to be hit but no beam is left for it.
    enum { FINE, DEAD, BURROWED, DEFENDER, FAR };
    const Case cases[] = {
        {"ground and air mixed", {{G, FINE}, {A, FINE}, {G, FINE}, {A, FINE}, {G, FINE}}, {0, 1, 2}},
        {"air first", {{A, FINE}, {A, FINE}, {G, FINE}, {G, FINE}, {A, FINE}}, {0, 1, 2}},
        {"fewer than the beams", {{A, FINE}, {G, FINE}}, {0, 1}},
        {"the dead, a burrowed miner, its own side and one out of range are passed over",
         {{G, DEAD}, {A, FINE}, {G, BURROWED}, {G, DEFENDER}, {G, FAR}, {G, FINE}, {A, FINE}, {G, FINE}},
         {1, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        InfernoTowerMulti* tower = defence<InfernoTowerMulti>("DEF_10");
        // The count of beams comes from damagePerSecond, so this must be 3 for the expected lists
        // to hold.
        ASSERT_EQ(tower->stats.damagePerSecond, 3);
        std::vector<StandingUnit*> units;
        int n = 0;
        for (const auto& [layer, how] : c.units) {
            // Farther units later in the list: list order, not distance, picks.
            StandingUnit* u = unit(tower, how == FAR ? 60 : 1 + n % 3, n % 2, layer);
            if (how == DEAD) u->state = BattleObject::STATE_DEAD;
            if (how == BURROWED) {
                // A burrowed troop needs both the type code and the state; the test sets the two
                // together.
                u->typeCode = BattleObject::kBurrowingCode;
                u->state = BattleObject::kBurrowedState;
            }
            if (how == DEFENDER) u->side = BattleObject::SIDE_DEFENDER;
            units.push_back(u);
            ++n;
        }
        // The target is the first unit expected to burn, as a search would have to leave the tower
        // with a unit that is fit to be hit.
        tower->target = units[c.burnt.front()];
        tower->beginAttackTarget();
        const std::vector<Bullet*> shot = bullets();
        ASSERT_EQ(shot.size(), c.burnt.size());
        for (size_t i = 0; i < shot.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shot[i]->target, units[static_cast<size_t>(c.burnt[i])]);
            EXPECT_EQ(shot[i]->bulletKind, 16);
            EXPECT_EQ(shot[i]->stats.damage, 23);
            EXPECT_EQ(shot[i]->getOwner(), tower);
            EXPECT_EQ(shot[i]->side, BattleObject::SIDE_DEFENDER);
        }
        EXPECT_TRUE(tower->shotPending);
    }
}

TEST_F(LaterDefenceTest, TheMultiInfernosBeamsLandAndTheirPicturesGo) {
    // Every hit picture the display draw may pick, so that each beam's end gets one.
    for (int i = 0; i <= InfernoTowerMulti::kHitPictures; ++i)
        writePicture("infernomulti_hit/0" + std::to_string(i) + ".png");
    InfernoTowerMulti* tower = defence<InfernoTowerMulti>("DEF_10");
    StandingUnit* a = unit(tower, 2, 0, G, true);
    StandingUnit* b = unit(tower, -2, 0, A, true);
    tower->findTarget();
    ASSERT_NE(tower->target, nullptr);
    // The multi tower draws its beams as soon as the attack begins, whereas the single tower has
    // none until its shot delay has passed.
    EXPECT_EQ(tower->getLasers().size(), 2u);
    EXPECT_EQ(tower->hitPictureCount(), 2) << "a hit picture at each beam's end";
    EXPECT_NE(tower->getCoreGlow(), nullptr);
    // The whole list runs here, since the bullets must move for the damage to land. A loss of
    // exactly 23 on each unit shows one hit per beam, on the ground unit and the flyer alike.
    for (int i = 0; i < tower->shotDelay + 3; ++i) {
        battle->setTick(i);
        list()->loop();
    }
    EXPECT_EQ(a->stats.maxHitPoints - a->stats.hitPoints, 23);
    EXPECT_EQ(b->stats.maxHitPoints - b->stats.hitPoints, 23);
    EXPECT_TRUE(tower->getLasers().empty()) << "gone three ticks after the shot delay";
    tower->target = nullptr;
    tower->state = BattleObject::STATE_IDLE;
    battle->setTick(tower->objectId + 1);
    tower->loop();
    EXPECT_EQ(tower->getCoreGlow(), nullptr);
    EXPECT_EQ(tower->hitPictureCount(), 0);
}

// ---- the air sweeper ----------------------------------------------------------------------------

TEST_F(LaterDefenceTest, EachFacingWatchesItsOwnSector) {
    // Points round the sweeper (map points, y up), and the facings that take each.
    struct Case {
        const char* name;
        float dx, dy;
        std::vector<int> facings;
    };
    // Facings run clockwise from 1 at the top, so 2 is above right and 3 is right. A point is
    // taken by the facing that looks at it and by the one on either side: the right by 2, 3 and 4,
    // and the top by 8, 1 and 2, where the numbers wrap.
    const Case cases[] = {
        {"above", 0, 100, {1, 2, 8}},         {"above right", 100, 75, {1, 2, 3}}, {"right", 100, 0, {2, 3, 4}},
        {"below right", 100, -75, {3, 4, 5}}, {"below", 0, -100, {4, 5, 6}},       {"below left", -100, -75, {5, 6, 7}},
        {"left", -100, 0, {6, 7, 8}},         {"above left", -100, 75, {1, 7, 8}},
    };
    const engine::Vec2 at(300, 200);
    for (const Case& c : cases)
        for (int facing = -1; facing <= 9; ++facing) {
            SCOPED_TRACE(std::string(c.name) + " facing " + std::to_string(facing));
            bool wanted = false;
            for (int f : c.facings) wanted = wanted || f == facing;
            EXPECT_EQ(MapMgr::checkInDir(at, at + engine::Vec2(c.dx, c.dy), facing), wanted);
        }
}

TEST_F(LaterDefenceTest, TheAirSweeperTakesOnlyAirAboveItWhenFacingUp) {
    struct Place {
        int across, up, layer;
    };
    struct Case {
        const char* name;
        std::vector<Place> units; // the one found, if any, is the last
        bool found;
    };
    auto above = [](BattleObject* s, BattleObject* u) { return u->getPosition().y > s->getPosition().y; };
    const Case cases[] = {
        {"an air troop above", {{0, 6, A}}, true},
        {"an air troop above and to the right: the facing stays", {{3, 8, A}}, true},
        {"a ground troop above is no air troop", {{0, 6, G}}, false},
        {"an air troop straight below, however near", {{0, -1, A}}, false},
        {"a nearer one below does not displace a farther one above", {{0, -1, A}, {0, 8, A}}, true},
        {"a nearer one above displaces a farther one above", {{0, 8, A}, {0, 3, A}}, true},
        {"beside it at the same height is outside the sector", {{3, 0, A}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        AirSweeper* sweeper = defence<AirSweeper>("DEF_11");
        sweeper->direction = 1;
        for (const Place& p : c.units) unit(sweeper, p.across, p.up, p.layer);
        // The last unit is looked up before findTarget(), because a bullet added to the list by
        // the attack would then be the last object.
        auto* last = list()->getObjects().back();
        if (c.found) {
            // This checks the table itself: a unit meant to be found must really be above the
            // sweeper, or the sector would not be what is tested.
            ASSERT_TRUE(above(sweeper, last));
        }
        sweeper->findTarget();
        EXPECT_EQ(sweeper->target, c.found ? last : nullptr);
        if (!c.found) continue;
        EXPECT_EQ(sweeper->direction, 1) << "its facing never turns to a target";
        Bullet* gust = sweeper->bullet;
        ASSERT_NE(gust, nullptr);
        EXPECT_EQ(gust->bulletKind, Bullet::KIND_GUST);
        EXPECT_EQ(gust->target, last);
        EXPECT_EQ(gust->stats.damage, 20) << "the push strength";
        EXPECT_EQ(gust->stats.typeCode, "DEF_11");
        // The radius is three cells in scaled map pixels, so it has to follow the map scale like
        // other distances on the map.
        EXPECT_DOUBLE_EQ(gust->splashRadius, 3 * BaseInfo::WIDTH_CELL * MapMgr::scale);
        EXPECT_EQ(gust->targetLayers, A);
    }
}

TEST_F(LaterDefenceTest, TheAirSweeperKeepsItsFacingWhateverItTakes) {
    for (int facing = 1; facing <= 8; ++facing) {
        // The offsets make a five by five grid without its centre, 24 places for each facing, and
        // most checks are skipped when the place lies outside the sector. The count makes sure
        // that each facing took at least one unit, so that the comparison of directions was really
        // made.
        int taken = 0;
        for (int across = -6; across <= 6; across += 3)
            for (int up = -6; up <= 6; up += 3) {
                if (across == 0 && up == 0) continue;
                SCOPED_TRACE("facing " + std::to_string(facing) + " at " + std::to_string(across) + ", " +
                             std::to_string(up));
                fresh();
                AirSweeper* sweeper = defence<AirSweeper>("DEF_11");
                sweeper->direction = facing;
                unit(sweeper, across, up, A);
                sweeper->findTarget();
                if (!sweeper->target) continue;
                ++taken;
                EXPECT_EQ(sweeper->direction, facing);
            }
        EXPECT_GT(taken, 0) << "facing " << facing << " took nothing";
    }
}

TEST_F(LaterDefenceTest, AnAirSweeperWithoutAFacingTakesNothing) {
    // All three values lie outside 1 to 8. Flyers stand above, below and to the right, so a
    // default facing towards one of those sides would be noticed.
    for (int facing : {0, 9, -3}) {
        SCOPED_TRACE(facing);
        fresh();
        AirSweeper* sweeper = defence<AirSweeper>("DEF_11");
        sweeper->direction = facing;
        for (int up : {-6, 6}) unit(sweeper, 0, up, A);
        unit(sweeper, 4, 0, A);
        sweeper->findTarget();
        EXPECT_EQ(sweeper->target, nullptr);
    }
}

// ---- the hidden tesla ---------------------------------------------------------------------------

TEST_F(LaterDefenceTest, TheHiddenTeslaShowsOnlyOnceItFires) {
    HiddenTesla* tesla = defence<HiddenTesla>("DEF_8");
    ASSERT_NE(tesla->avatar, nullptr);
    EXPECT_FALSE(tesla->isShown());
    EXPECT_FALSE(tesla->avatar->isVisible());
    tesla->viewInScreen();
    EXPECT_FALSE(tesla->avatar->isVisible()) << "culling never shows it";
    StandingUnit* u = unit(tesla, 2, 0, A, true);
    // The search alone starts the attack, and with it the tesla appears and has its bullet; no
    // loop is needed in between.
    tesla->findTarget();
    ASSERT_EQ(tesla->target, u);
    EXPECT_TRUE(tesla->isShown());
    EXPECT_TRUE(tesla->avatar->isVisible());
    ASSERT_NE(tesla->bullet, nullptr);
    EXPECT_EQ(tesla->bullet->bulletKind, 0);
    EXPECT_EQ(tesla->bullet->stats.damage, 25);
}

TEST_F(LaterDefenceTest, AnUpgradingTeslaStandsInSightAndNeverFires) {
    HiddenTesla* tesla = defence<HiddenTesla>("DEF_8", 1);
    ASSERT_NE(tesla->avatar, nullptr);
    EXPECT_TRUE(tesla->isShown());
    EXPECT_TRUE(tesla->avatar->isVisible());
    StandingUnit* u = unit(tesla, 2, 0);
    // A ground unit stands in range for sixty ticks, which gives the tesla time to search and fire
    // if its upgrade did not stop it. The target, the bullets and the unit's hit points are
    // checked separately, so a shot that missed would still be seen.
    for (int tick = 0; tick < 60; ++tick) {
        battle->setTick(tick);
        list()->loop();
    }
    EXPECT_EQ(tesla->target, nullptr);
    EXPECT_TRUE(bullets().empty());
    EXPECT_EQ(u->stats.hitPoints, u->stats.maxHitPoints);
}

TEST_F(LaterDefenceTest, TheTeslasBoltIsRedrawnEveryOtherTickUntilItGoes) {
    HiddenTesla* tesla = defence<HiddenTesla>("DEF_8");
    unit(tesla, 2, 0, G, true);
    tesla->findTarget();
    ASSERT_NE(tesla->target, nullptr);
    for (int i = 0; i < tesla->shotDelay; ++i) tesla->loop();
    Lightning* shown = tesla->getLightning();
    ASSERT_NE(shown, nullptr);
    // Every bolt seen is held, so that a redrawn one never takes a dropped one's address.
    std::vector<Lightning*> held{shown};
    shown->retain();
    std::vector<int> redrawnAt;
    // The bolt is gone from tick kBoltTicks on, which is 10 by the test below. Redraws therefore
    // fall on 2, 4, 6 and 8, and the tenth tick, though even, removes the bolt instead. The four
    // further loops show that it does not come back.
    for (int after = 1; after <= HiddenTesla::kBoltTicks + 4; ++after) {
        tesla->loop();
        Lightning* now = tesla->getLightning();
        if (after >= HiddenTesla::kBoltTicks) {
            EXPECT_EQ(now, nullptr) << after << " ticks after the shot delay";
            continue;
        }
        ASSERT_NE(now, nullptr) << after;
        if (now == shown) continue;
        redrawnAt.push_back(after);
        shown = now;
        shown->retain();
        held.push_back(shown);
    }
    // Each bolt in the vector was retained once when it was first seen, so one release apiece
    // balances the count.
    for (Lightning* l : held) l->release();
    EXPECT_EQ(redrawnAt, (std::vector<int>{2, 4, 6, 8}));
}

TEST_F(LaterDefenceTest, TheTeslasBoltIsRedrawnAndGoesOnTimeOnFreezeAndOnFalling) {
    struct Case {
        const char* name;
        std::function<void(HiddenTesla&)> after; // applied once the bolt shows
        int ticks;                               // loops after that
        bool boltLeft;
    };
    // Nine and ten loops stand on either side of the bolt's end. A freeze takes effect by the next
    // loop, while destroy() has to remove the bolt itself, as no loop follows it.
    const Case cases[] = {
        {"still on before the last redraw", [](HiddenTesla&) {}, 9, true},
        {"gone ten ticks after the shot delay", [](HiddenTesla&) {}, 10, false},
        {"frozen", [](HiddenTesla& t) { t.onSetFreeze(30); }, 1, false},
        {"destroyed", [](HiddenTesla& t) { t.destroy(); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        HiddenTesla* tesla = defence<HiddenTesla>("DEF_8");
        unit(tesla, 2, 0, G, true);
        tesla->findTarget();
        ASSERT_NE(tesla->target, nullptr);
        EXPECT_EQ(tesla->getLightning(), nullptr);
        for (int i = 0; i < tesla->shotDelay; ++i) tesla->loop();
        Lightning* first = tesla->getLightning();
        ASSERT_NE(first, nullptr) << "the bolt at the shot delay";
        EXPECT_TRUE(tesla->shotPending) << "kept for the redraws";
        c.after(*tesla);
        for (int i = 0; i < c.ticks; ++i) tesla->loop();
        EXPECT_EQ(tesla->getLightning() != nullptr, c.boltLeft);
    }
}

// ---- the crossbow -------------------------------------------------------------------------------

TEST_F(LaterDefenceTest, TheCrossbowsModeNamesItsLayers) {
    struct Case {
        const char* code;
        int layer;
        bool taken;
    };
    // Both codes make the same class, so the difference must come from the attack area in the
    // table. A refused unit leaves the crossbow without a bullet, which is why the loop moves on
    // before looking at one.
    const Case cases[] = {{"DEF_6", G, true}, {"DEF_6", A, false}, {"DEF_7", G, true}, {"DEF_7", A, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.layer == G ? " ground" : " air"));
        fresh();
        XBow* bow = defence<XBow>(c.code);
        StandingUnit* u = unit(bow, 3, 0, c.layer);
        bow->findTarget();
        EXPECT_EQ(bow->target == u, c.taken);
        if (!c.taken) continue;
        EXPECT_EQ(bow->bullet->bulletKind, 9);
        EXPECT_EQ(bow->shotDelay, 2);
    }
}

TEST_F(LaterDefenceTest, TheCrossbowsMuzzleComesFromItsModesTableUnscaled) {
    // The doubled scale makes a wrong multiplication show: the offset of 27, 77 would come out as
    // 54, 154. The offset is measured from the figure's position, so the place where the crossbow
    // stands drops out.
    MapMgr::scale = 2.0;
    struct Case {
        const char* code;
        int facing;
        float x, y;
    };
    const Case cases[] = {
        {"DEF_6", 2, 27, 77},
        {"DEF_7", 2, 21, 87},
        {"DEF_6", 1, 0, 82},
        {"DEF_7", 1, 0, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " facing " + std::to_string(c.facing));
        fresh();
        XBow* bow = defence<XBow>(c.code);
        bow->direction = c.facing;
        const engine::Vec2 offset = bow->getBulletPoint() - bow->avatar->getPosition();
        EXPECT_FLOAT_EQ(offset.x, c.x);
        EXPECT_FLOAT_EQ(offset.y, c.y);
    }
}

// ---- the battle manager -------------------------------------------------------------------------

TEST_F(LaterDefenceTest, TheBattleManagerMakesEachLaterKindAndTurnsTheSweeper) {
    // The mode's 8 matches the 8 that the building below is made with, and its 6 must come out as
    // the sweeper's direction. It is set once before the loop, so it has to outlast fresh().
    battle->editDescription().defenceModes = {DefenceMode{8, 6}};
    const std::pair<const char*, const char*> cases[] = {
        {"DEF_6", "XBow"},
        {"DEF_7", "XBow"},
        {"DEF_8", "HiddenTesla"},
        {"DEF_9", "InfernoTower"},
        {"DEF_10", "InfernoTowerMulti"},
        {"DEF_11", "AirSweeper"},
    };
    for (const auto& [code, className] : cases) {
        SCOPED_TRACE(code);
        fresh();
        // The building goes in at level 2, the one level that the tables above hold, with its cell
        // packed from 10, 10 by the grid size. The object made is then the last in the list.
        battle->setDefenses(BattleBuilding{8, code, 10 + 10 * MapMgr::kGridSize, 2, 0, 0, 0, 0});
        ASSERT_FALSE(list()->getObjects().empty());
        auto* b = dynamic_cast<BuildingDefenses*>(list()->getObjects().back());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->typeName(), className);
        if (std::string(code) == "DEF_11") {
            EXPECT_EQ(b->direction, 6);
            EXPECT_EQ(b->state, BattleObject::STATE_IDLE);
        }
    }
}

} // namespace
