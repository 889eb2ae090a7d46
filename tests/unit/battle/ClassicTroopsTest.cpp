// The classic kinds' own rules: the goblin's resource bonus, the wall breaker's blast, the
// healer's patients, the balloon's bomb, melee and ranged units before walls, the dragon's
// targets, and a headless battle of every kind run to its end.
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/BattleTroops.h"
#include "Game/BattleObjects/BuildingWall.h"
#include "Game/BattleObjects/Bullet.h"
#include "Game/Map/BattleMap.h"
#include "support/HeadlessBattle.h"
#include "unit/battle/TroopStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using battle_testing::TroopStage;

class ClassicTroopsTest : public TroopStage {
protected:
    // The dealer lives just for this call, so its address must not be kept. Its type code gives
    // the victim a named source of damage without putting a real defence on the stage.
    static void hurt(BattleObject* victim, int damage) {
        BattleObject dealer;
        dealer.typeCode = "DEF_1";
        victim->onDealDamage(&dealer, damage, -1);
    }
    // The bullets in the list that this unit fired.
    std::vector<Bullet*> bulletsOf(const BattleObject* shooter) const {
        // The owner field is compared directly, not through getOwner, so bullets whose shooter has
        // already left the list are found as well.
        std::vector<Bullet*> found;
        for (BattleObject* o : list()->getObjects())
            if (auto* b = dynamic_cast<Bullet*>(o))
                if (b->owner == shooter) found.push_back(b);
        return found;
    }
    // Brings objects, map and tick count back to the start so that the cases of one test begin
    // alike. Pointers held by a fixture, such as its walls, are not touched: a test that builds
    // again must clear them itself.
    void reset() {
        list()->clearAllObj();
        maps()->clearMap();
        battle->setTick(1);
    }
};

TEST_F(ClassicTroopsTest, AGoblinHitsAsItsAttackStartsTimesItsScaleOnResourcesOnly) {
    const struct {
        const char* code;
        bool resource;
    } cases[] = {{"RES_1", true}, {"STO_1", true}, {"BAR_1", false}, {"DEF_1", false}, {"TOW_1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        reset();
        BuildingObject* building = enter(c.code, 20, 20);
        // Far more hit points than 400 ticks of blows can take, so the building never falls and
        // the goblin keeps its target.
        building->stats.maxHitPoints = building->stats.hitPoints = 100000000;
        TroopObject* goblin = deploy("ARM_3", cellAt(52, 64));
        // The expected double damage rests on this scale, so the test stops here if the goblin's
        // data say otherwise.
        ASSERT_EQ(goblin->stats.dmgScale, 2);
        const int expected = c.resource ? goblin->stats.damage * 2 : goblin->stats.damage;
        int hp = building->stats.hitPoints;
        int blows = 0, starts = 0;
        for (int i = 0; i < 400; ++i) {
            tick();
            // A counter of 0 while attacking marks the first tick of an attack. A blow seen on any
            // other tick fails the test.
            const bool started = goblin->state == BattleObject::STATE_ATTACKING && goblin->attackCounter == 0;
            starts += started;
            if (building->stats.hitPoints == hp) continue;
            ++blows;
            EXPECT_TRUE(started) << "a blow on tick " << now() << " outside an attack's first tick";
            EXPECT_EQ(hp - building->stats.hitPoints, expected);
            hp = building->stats.hitPoints;
        }
        // Without a minimum, a goblin that never reached the building would pass with zero blows
        // for zero starts.
        EXPECT_GE(starts, 3);
        EXPECT_EQ(blows, starts) << "one blow per attack";
    }
}

// Adds a fixed scene for the wall breaker. Nothing is built in SetUp, so a test calls build
// itself, and one that runs several cases can do so after each reset.
class WallBreakerTest : public ClassicTroopsTest {
protected:
    // Walls at city (20..22, 20) and (26, 20), a barrack next to the row; the breaker west.
    void build() {
        // Indexes 0 to 2 are the joined row, with 1 in the middle and a neighbour on either side.
        // Index 3 stands apart with three empty cells between. The walls are appended, so a second
        // build needs an empty vector.
        for (int x : {20, 21, 22, 26}) walls.push_back(enter<BuildingWall>("WAL_1", x, 20));
        barrack = enter("BAR_1", 20, 21);
        breaker = deploy<WallBreaker>("ARM_5", cellAt(50, 61));
    }
    std::vector<BuildingWall*> walls;
    BuildingObject* barrack = nullptr;
    WallBreaker* breaker = nullptr;
};

TEST_F(WallBreakerTest, TheBlastHitsEveryEnemyWallInItsRadiusAndNothingElse) {
    // The blast reaches the neighbours in the row only with the half cell a wall target adds.
    build();
    const double dx = walls[1]->moving.x - walls[0]->moving.x, dy = walls[1]->moving.y - walls[0]->moving.y;
    // The difference in y is weighted as in the splash test of a bullet, so this is the distance
    // the blast itself measures and not the plain one.
    const double neighbour = std::sqrt(dx * dx + dy * dy * BattleObject::kVerticalWeight);
    const int wallHp = walls[0]->stats.hitPoints;
    const int barrackHp = barrack->stats.hitPoints;
    breaker->stats.damage = 10;
    breaker->stats.dmgScale = 40;
    // Once multiplied by kBlastScale, this radius ends short of the neighbours by half of the wall
    // bonus. With the full bonus added it passes them by the same half, so they are hit just when
    // the bonus counts.
    breaker->stats.splashRadius = (neighbour - WallBreaker::kWallBlastExtra * MapMgr::scale / 2) /
                                  WallBreaker::kBlastScale;
    breaker->target = walls[1];
    // Called directly, without a tick, so the blast and the breaker's death happen within this
    // call and no walking or planning comes between.
    breaker->beginAttackTarget();
    EXPECT_FALSE(listed(breaker)) << "it dies in its blast";
    // Damage 10 times the scale of 40 gives 400. The neighbours lose the same amount, but the wall
    // that was aimed at is the one marked as broken by the blast.
    EXPECT_EQ(walls[1]->stats.hitPoints, wallHp - 400);
    EXPECT_TRUE(walls[1]->isBrokenByBlast());
    for (BuildingWall* w : {walls[0], walls[2]}) {
        EXPECT_EQ(w->stats.hitPoints, wallHp - 400);
        EXPECT_FALSE(w->isBrokenByBlast());
    }
    EXPECT_EQ(walls[3]->stats.hitPoints, wallHp) << "out of the radius";
    EXPECT_EQ(barrack->stats.hitPoints, barrackHp) << "not of the target's kind";
}

TEST_F(WallBreakerTest, AgainstAnotherKindTheBlastHasNoWallBonus) {
    build();
    const int wallHp = walls[0]->stats.hitPoints;
    const int barrackHp = barrack->stats.hitPoints;
    breaker->stats.damage = 10;
    breaker->stats.dmgScale = 40;
    // Four cells easily take in the row of walls beside the barrack, so it is their kind and not
    // their distance that spares them.
    breaker->stats.splashRadius = 4 * BaseInfo::WIDTH_CELL * MapMgr::scale;
    breaker->target = barrack;
    breaker->beginAttackTarget();
    // Against a building the scale of 40 is left out: the barrack loses the bare damage of 10, not
    // 400.
    EXPECT_EQ(barrack->stats.hitPoints, barrackHp - 10);
    for (BuildingWall* w : walls) EXPECT_EQ(w->stats.hitPoints, wallHp);
}

TEST_F(WallBreakerTest, ATargetThatFallsOnTheBlastTickIsNotBlownUp) {
    const struct {
        const char* name;
        bool wall; // else the barrack
    } cases[] = {{"a wall", true}, {"a building", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        // The reset removed the objects but left their old pointers in this vector, and build
        // would append the new walls behind them.
        walls.clear();
        build();
        // The breaker gets one ordinary tick before its fields are set by hand, so its first
        // planning does not undo them.
        tick();
        BattleObject* aim = c.wall ? static_cast<BattleObject*>(walls[1]) : barrack;
        // Due to blow up on its next tick.
        breaker->target = aim;
        // Cleared so that no building behind a wall remains as a stored goal from the tick before.
        breaker->blockedTarget = nullptr;
        breaker->state = BattleObject::STATE_ATTACKING;
        breaker->attackInterval = breaker->stats.attackInterval;
        // With the counter at the full interval the blast is due on the next tick. The target is
        // brought down between the two ticks, so the breaker must notice that before it blows up.
        breaker->attackCounter = breaker->attackInterval;
        std::vector<int> hp;
        for (BuildingWall* w : walls) hp.push_back(w->stats.hitPoints);
        hurt(aim, 100000000);
        tick();
        EXPECT_TRUE(listed(breaker)) << "no blast";
        EXPECT_NE(breaker->state, BattleObject::STATE_DEAD);
        EXPECT_NE(breaker->state, BattleObject::STATE_ATTACKING);
        EXPECT_NE(breaker->target, aim) << "it looks for another";
        // The aim lost its hit points to hurt and is left out. The others must be untouched, which
        // would not hold after a blast at the middle of the row.
        for (size_t i = 0; i < walls.size(); ++i)
            if (walls[i] != aim) {
                EXPECT_EQ(walls[i]->stats.hitPoints, hp[i]);
            }
    }
}

// The breaker walks to the wall by itself here, so the test covers the arrival and the wait that
// the other tests skip by setting fields or calling the attack directly.
TEST_F(WallBreakerTest, ItBlowsUpWhenItsIntervalRunsOutAtTheWall) {
    build();
    int reached = -1;
    for (int i = 0; i < 600 && reached < 0; ++i) {
        tick();
        if (breaker->state == BattleObject::STATE_ATTACKING) reached = now();
    }
    ASSERT_GT(reached, 0);
    EXPECT_EQ(breaker->attackCounter, WallBreaker::kCounterAtTarget);
    const int interval = breaker->attackInterval;
    while (listed(breaker) && now() < reached + 1000) tick();
    // The counter starts at kCounterAtTarget and not at 0, so the blast comes 9 ticks sooner than
    // a full interval after the arrival. With an interval of 30 it would fall 21 ticks after it.
    EXPECT_EQ(now(), reached + interval - 9);
}

TEST_F(ClassicTroopsTest, AHealerHealsTroopsOnlyAndWaitsBesideAHealthyAlly) {
    // A defender's healer with a damaged building of its side and no troop: it goes to the
    // building and its bolts land there, but they leave the building's hit points alone.
    BuildingObject* barrack = enter("BAR_1", 20, 20);
    hurt(barrack, 100);
    const int barrackHp = barrack->stats.hitPoints;
    ASSERT_LT(barrackHp, barrack->stats.maxHitPoints);
    Healer* guard = deploy<Healer>("ARM_8", cellAt(55, 64), 1, BattleObject::SIDE_DEFENDER);
    int bolts = 0;
    for (int i = 0; i < 400; ++i) {
        tick();
        // Attack starts are counted in place of hit points, because a bolt at a building changes
        // nothing that could be measured.
        if (guard->state == BattleObject::STATE_ATTACKING && guard->attackCounter == 0) ++bolts;
    }
    EXPECT_EQ(guard->target, barrack);
    EXPECT_GE(bolts, 2);
    EXPECT_EQ(barrack->stats.hitPoints, barrackHp);

    // An attacker's healer over a healthy barbarian held still: it stays and does not shoot.
    reset();
    TroopObject* ally = deploy("ARM_1", cellAt(80, 80));
    // Frozen for far longer than the 300 ticks that follow at most, the ally neither walks off nor
    // takes the healer along.
    ally->onSetFreeze(100000);
    Healer* healer = deploy<Healer>("ARM_8", cellAt(80, 80));
    const double x = healer->moving.x, y = healer->moving.y;
    for (int i = 0; i < 100; ++i) {
        tick();
        // Checked after every tick and not once at the end, since a bolt could be fired and land
        // again in between.
        ASSERT_TRUE(bulletsOf(healer).empty()) << "tick " << now();
        ASSERT_NE(healer->state, BattleObject::STATE_ATTACKING);
    }
    EXPECT_EQ(healer->target, ally);
    EXPECT_DOUBLE_EQ(healer->moving.x, x);
    EXPECT_DOUBLE_EQ(healer->moving.y, y);

    // Hurt, the ally is healed by the healer's heals per attack.
    hurt(ally, 30);
    const int wounded = ally->stats.hitPoints;
    ASSERT_LT(wounded, ally->stats.maxHitPoints);
    // Stops at the first change, so the check below sees a single heal. If none comes within 200
    // ticks, the hit points still equal the wounded value and the comparison fails.
    for (int i = 0; i < 200 && ally->stats.hitPoints == wounded; ++i) tick();
    // The ally lost 30, and a heal may be larger than that, so the expected value is capped at the
    // maximum.
    EXPECT_EQ(ally->stats.hitPoints, std::min(ally->stats.maxHitPoints, wounded + healer->stats.healsPerAttack));
    // With a heal of 0 the check above would pass without any healing.
    EXPECT_GT(healer->stats.healsPerAttack, 0);
}

TEST_F(ClassicTroopsTest, ABalloonDropsABombOfItsOwnDamageAtEveryAttackStart) {
    BuildingObject* tower = enter("DEF_1", 20, 20);
    tower->stats.maxHitPoints = tower->stats.hitPoints = 100000000;
    TroopObject* balloon = deploy("ARM_6", cellAt(52, 64), 2);
    int starts = 0;
    for (int i = 0; i < 600 && starts < 2; ++i) {
        tick();
        if (balloon->state != BattleObject::STATE_ATTACKING || balloon->attackCounter != 0) continue;
        ++starts;
        const std::vector<Bullet*> bombs = bulletsOf(balloon);
        // Exactly one bomb on an attack's first tick means that it is dropped at once and that the
        // bomb of the attack before has already landed.
        ASSERT_EQ(bombs.size(), 1u) << "tick " << now();
        EXPECT_EQ(bombs[0]->bulletKind, Balloon::kBombKind);
        EXPECT_EQ(bombs[0]->stats.damage, balloon->stats.damage);
        EXPECT_EQ(bombs[0]->target, tower);
        EXPECT_EQ(bombs[0]->targetLayers, BattleObject::LAYER_GROUND);
        EXPECT_EQ(bombs[0]->side, balloon->side);
    }
    EXPECT_EQ(starts, 2);
}

// A barrack at city (20, 20) in a tight ring of walls, the unit west of it.
class WalledTroopsTest : public ClassicTroopsTest {
protected:
    void build() {
        barrack = enter("BAR_1", 20, 20);
        // Of the 5 x 5 cells just the border gets a wall, 25 - 9 = 16 pieces, which leaves the 3 x
        // 3 cells from 20 to 22 for the barrack.
        for (int x = 19; x <= 23; ++x)
            for (int y = 19; y <= 23; ++y)
                if (x == 19 || x == 23 || y == 19 || y == 23) walls.push_back(enter("WAL_1", x, y));
    }
    bool isWall(const BattleObject* o) const {
        for (const BattleObject* w : walls)
            if (w == o) return true;
        return false;
    }
    BuildingObject* barrack = nullptr;
    std::vector<BattleObject*> walls;
};

TEST_F(WalledTroopsTest, MeleeUnitsAttackTheWallRangedOnesShootOverIt) {
    const struct {
        const char* code;
        bool atWall;
    } cases[] = {{"ARM_1", true}, {"ARM_4", true}, {"ARM_2", false}, {"ARM_7", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        reset();
        walls.clear();
        build();
        TroopObject* unit = deploy(c.code, cellAt(50, 64));
        tick();
        ASSERT_NE(unit->target, nullptr);
        if (c.atWall) {
            EXPECT_TRUE(isWall(unit->target));
            // The building the unit was after is kept in blockedTarget while the wall in its way
            // takes the place of the target.
            EXPECT_EQ(unit->blockedTarget, barrack);
        } else {
            EXPECT_EQ(unit->target, barrack);
        }
        // Either way it ends up attacking without crossing the ring.
        const int reached = [&] {
            for (int i = 0; i < 1500; ++i) {
                tick();
                if (unit->state == BattleObject::STATE_ATTACKING) return now();
            }
            return -1;
        }();
        EXPECT_GT(reached, 0);
        // Checked again on arrival, because the target may have changed on the way: a melee unit
        // must still be at a wall and a ranged one must not have turned to one.
        EXPECT_EQ(isWall(unit->target), c.atWall);
    }
}

TEST_F(ClassicTroopsTest, ADragonTakesTheNearestOfAnyKindButWalls) {
    const struct {
        const char* name;
        bool nearWall, airEnemy;
        int expected; // 0 the barrack, 1 the flying enemy
    } cases[] = {
        {"a wall next to it is passed over", true, false, 0},
        {"a flying enemy nearer than the barrack", true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        BuildingObject* barrack = enter("BAR_1", 30, 30);
        // A city cell is three battle cells wide, so this wall begins at battle cell (33, 33),
        // right under the dragon. Nothing could be nearer, and it is still passed over.
        if (c.nearWall) enter("WAL_1", 11, 11);
        TroopObject* flyer = nullptr;
        if (c.airEnemy) {
            flyer = deploy("ARM_6", cellAt(40, 40), 1, BattleObject::SIDE_DEFENDER);
            // Held still so that the flyer is where it was put when the dragon chooses.
            flyer->onSetFreeze(100000);
        }
        TroopObject* dragon = deploy("ARM_9", cellAt(33, 33));
        tick();
        EXPECT_EQ(dragon->target, c.expected == 0 ? static_cast<BattleObject*>(barrack) : flyer);
    }
}

// The shot is in the list from the attack's first tick, but it stays pending until the hit tick,
// and the damage follows later still when it lands.
TEST_F(ClassicTroopsTest, RangedKindsShowTheirShotOnTheHitTickAndItLandsLater) {
    const char* const codes[] = {"ARM_2", "ARM_7", "ARM_9"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        reset();
        BuildingObject* barrack = enter("BAR_1", 20, 20);
        barrack->stats.maxHitPoints = barrack->stats.hitPoints = 100000000;
        TroopObject* unit = deploy(code, cellAt(52, 64));
        int start = -1;
        for (int i = 0; i < 1500 && start < 0; ++i) {
            tick();
            if (unit->state == BattleObject::STATE_ATTACKING && unit->attackCounter == 0) start = now();
        }
        ASSERT_GT(start, 0);
        ASSERT_EQ(bulletsOf(unit).size(), 1u);
        EXPECT_TRUE(unit->bulletPending);
        while (now() < start + unit->hitTick - 2) tick();
        EXPECT_TRUE(unit->bulletPending) << "shown too early";
        // The start counts as the attack's first tick. With a hitTick of 10 and a start on tick
        // 100, the shot is still pending on 108 and shown on 109, the tenth tick.
        tick();
        EXPECT_FALSE(unit->bulletPending) << "shown on the hit tick";
        const int hp = barrack->stats.hitPoints;
        for (int i = 0; i < 300 && barrack->stats.hitPoints == hp; ++i) tick();
        // The loop stops at the first drop, so this is one shot's damage. It also shows that the
        // hit had not landed when the shot was shown.
        EXPECT_EQ(hp - barrack->stats.hitPoints, unit->stats.damage);
    }
}

// ---- a whole battle --------------------------------------------------------------------------

class ClassicTroopsBattleTest : public testing_support::AppFixture {
protected:
    // The second battle is entered by hand and left in the singleton, so it is destroyed here,
    // before the application beneath it is taken down.
    void TearDown() override {
        BattleMgr::destroyInstance();
        AppFixture::TearDown();
    }
};

TEST_F(ClassicTroopsBattleTest, AHeadlessBattleOfEveryKindRunsToItsEndTheSameTwice) {
    testing_support::HeadlessBattleInput input;
    input.description = testing_support::makeSyntheticBattle(
        20, {"DEF_1", "RES_1", "STO_1", "DEF_2", "RES_2", "STO_2", "BAR_1", "AMC_1"}, 30);
    const char* const codes[] = {"ARM_1", "ARM_2", "ARM_3", "ARM_4", "ARM_5", "ARM_6", "ARM_7", "ARM_8", "ARM_9"};
    for (const char* code : codes) input.description.army.push_back({code, 3, 1});
    int t = 1000;
    for (const char* code : codes)
        for (int i = 0; i < 3; ++i) input.deployments.push_back({code, 6 + (6 + i) * 132, t++, 1});
    const testing_support::HeadlessResult first = testing_support::HeadlessBattle::run(input);
    EXPECT_TRUE(first.outcome.ended);
    EXPECT_GT(first.outcome.percent, 0) << "the troops did some damage";
    // Again with the display generator reseeded before every tick: facings and throws draw from
    // it, the outcome must not.
    testing_support::HeadlessBattle::enter(input);
    // Fetched after enter, so that the pointer is to the battle just set up and not to one from
    // the first run.
    BattleMgr* again = BattleMgr::getInstance();
    testing_support::HeadlessResult second;
    while (second.loops < input.tickLimit && !again->isEnded()) {
        // The seed changes with the loop count, so a draw from this generator gives other numbers
        // than in the first run. If one of them reached the battle's rules, the check sums would
        // part from that loop on.
        Utility::seedRandom(987654321L + 7919L * second.loops);
        again->loop();
        ++second.loops;
        second.checkSums.push_back(again->getCheckSum());
    }
    second.outcome.ended = again->isEnded();
    // The lengths are compared first because the loop below indexes both vectors by the first
    // one's size.
    ASSERT_EQ(second.checkSums.size(), first.checkSums.size());
    for (size_t i = 0; i < first.checkSums.size(); ++i)
        ASSERT_EQ(second.checkSums[i], first.checkSums[i]) << "loop " << i;
    EXPECT_TRUE(second.outcome.ended);
    EXPECT_EQ(again->percentage, first.outcome.percent);
    EXPECT_EQ(again->stars, first.outcome.stars);
}

} // namespace
