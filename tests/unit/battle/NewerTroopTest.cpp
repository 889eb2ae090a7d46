// The dark troops and the later elixir troops: the witch's skeletons and her count, the golem's
// death blow and golemites, the baby dragon's rage, the miner out of reach while it digs, the
// valkyrie's swing and the hog rider over walls.
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/BattleBuildings.h"
#include "Game/BattleObjects/BattleTroops.h"
#include "Game/BattleObjects/BuildingWall.h"
#include "Game/BattleObjects/Bullet.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/particles/ParticleSystem.h"
#include "unit/battle/TroopStage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using battle_testing::TroopStage;

constexpr int kDefender = BattleObject::SIDE_DEFENDER;
constexpr int kAttacker = BattleObject::SIDE_ATTACKER;
// Large enough to kill any troop here in one blow, to freeze for longer than a test runs, and to
// serve as hit points that do not run out, while still well below INT_MAX.
constexpr int kMuch = 100000000;

// The helpers let a test measure one effect at a time: hurt() deals a blow without a shooter in
// the battle, standBeside() sets frozen victims at exact distances, and hitsTaken() reads what
// they lost.
class NewerTroopTest : public TroopStage {
protected:
    // The dealer exists only for the length of the call, which is enough because the damage and
    // whatever a death sets off are done by the time it returns; the tests check the results
    // straight afterwards.
    static void hurt(BattleObject* victim, int damage) {
        BattleObject dealer;
        dealer.typeCode = "DEF_1";
        victim->onDealDamage(&dealer, damage, -1);
    }
    // A dead object can still be in the list, so the state is checked as well as the code. List
    // order is kept, and thus back() is the troop added last.
    std::vector<TroopObject*> living(const std::string& code) const {
        std::vector<TroopObject*> found;
        for (BattleObject* o : list()->getObjects())
            if (o->typeCode == code && o->state != BattleObject::STATE_DEAD)
                if (auto* t = dynamic_cast<TroopObject*>(o)) found.push_back(t);
        return found;
    }
    // A defender's barbarian held still `dx` map pixels to the right of `of`.
    TroopObject* standBeside(const BattleObject* of, double dx, const char* code = "ARM_1", int side = kDefender) {
        // The troop is deployed on the other's cell and then moved by pixels, since a cell is too
        // coarse for testing the edge of a radius. Freezing keeps it there and stops it from
        // fighting, and full hit points equal to the maximum make hitsTaken() start at 0.
        TroopObject* u = deploy(code, of->getCurrentCell(), 1, side);
        u->onSetFreeze(kMuch);
        u->stats.maxHitPoints = u->stats.hitPoints = kMuch;
        u->setPosition(of->moving.x + dx, of->moving.y);
        return u;
    }
    // Battle cells are droppable until a building raises them: a square of walkable ground for the
    // summons to land on.
    void walkableAround(int x, int y, int radius) {
        // A radius of 3 opens a square of 7 by 7 cells, centre included.
        for (int i = -radius; i <= radius; ++i)
            for (int j = -radius; j <= radius; ++j) battleMap->setIsoType(x + i, y + j, BaseMap::CAN_MOVE);
    }
    static int hitsTaken(const BattleObject* o) { return o->stats.maxHitPoints - o->stats.hitPoints; }
    // The map scale is read at the moment of the call, so a test that changes the scale has to do
    // so before it works out distances.
    static double cells(double n) { return n * BaseInfo::WIDTH_CELL * MapMgr::scale; }
};

// ---- the witch ---------------------------------------------------------------------------------

TEST_F(NewerTroopTest, AWitchRaisesOneEverySixtyTicksUpToHerMaximumAndThenNone) {
    // Nothing to attack: she and hers stay where they are.
    Witch* witch = deploy<Witch>("DAR_6", cellAt(60, 60));
    ASSERT_EQ(witch->maxSkeletons, 6);
    // Each round stops one tick short of the mark and then steps onto it: after 179 ticks two
    // skeletons live, after 180 three. Marks 7 and 8 pass at the maximum and must add none.
    for (int mark = 1; mark <= 8; ++mark) {
        ticks(59);
        EXPECT_EQ(static_cast<int>(living("DAR_7").size()), std::min(mark - 1, 6)) << "before mark " << mark;
        tick();
        EXPECT_EQ(static_cast<int>(living("DAR_7").size()), std::min(mark, 6)) << "at mark " << mark;
    }
    EXPECT_EQ(witch->livingSkeletons, 6);
    for (TroopObject* s : living("DAR_7")) {
        EXPECT_EQ(static_cast<Skeleton1*>(s)->witch, witch);
        EXPECT_EQ(s->level, 1);
        EXPECT_EQ(s->side, kAttacker);
    }
}

TEST_F(NewerTroopTest, AFrozenWitchsCountWaitsWithHer) {
    // Unfrozen she would have raised two by now.
    Witch* witch = deploy<Witch>("DAR_6", cellAt(60, 60));
    witch->onSetFreeze(200);
    // The 150 ticks end well within the freeze of 200, and the count must still be 0: it does not
    // merely hold back the skeletons but stands still.
    ticks(150);
    ASSERT_TRUE(witch->frozen);
    EXPECT_EQ(witch->summonCounter, 0);
    EXPECT_EQ(witch->livingSkeletons, 0);
}

TEST_F(NewerTroopTest, AtHerMaximumAWitchRaisesAgainAfterALossOnTheCellSheChoseLastWhenBelowIt) {
    // Without open ground round her she would have few cells or none to choose from, and the
    // chosen cell could not be told from another.
    walkableAround(60, 60, 3);
    Witch* witch = deploy<Witch>("DAR_6", cellAt(60, 60));
    ticks(6 * 60 - 10);
    // The sixth cell was chosen at the last 50-tick mark, with five living.
    const int chosen = witch->summonCell;
    ticks(10);
    ASSERT_EQ(witch->livingSkeletons, 6);
    // The next 50-tick mark passes at her maximum: no new cell.
    ticks(55);
    EXPECT_EQ(witch->summonCell, chosen);
    // The draw changes with the tick. If it gave the same cell now, the skeleton's landing there
    // would not show whether she kept the old choice or made a new one at the raise.
    ASSERT_NE(witch->getRandomCellCanMove(witch->getCurrentCell(), Witch::kSummonRadius), chosen)
        << "this tick would choose another cell";
    hurt(living("DAR_7").front(), kMuch);
    EXPECT_EQ(witch->livingSkeletons, 5);
    ticks(4);
    EXPECT_EQ(living("DAR_7").size(), 5u) << "not before the mark";
    tick();
    ASSERT_EQ(living("DAR_7").size(), 6u);
    EXPECT_EQ(living("DAR_7").back()->getCurrentCell(), chosen);
    EXPECT_EQ(witch->livingSkeletons, 6);
}

TEST_F(NewerTroopTest, SkeletonsWithoutALivingWitchChangeNoCount) {
    const struct {
        const char* name;
        bool witchDies; // else the skeleton is one dropped without a witch
    } cases[] = {{"a dead witch's skeleton", true}, {"a dropped skeleton", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list()->clearAllObj();
        Witch* witch = deploy<Witch>("DAR_6", cellAt(60, 60));
        ticks(120);
        ASSERT_EQ(witch->livingSkeletons, 2);
        TroopObject* victim = living("DAR_7").front();
        // The witch has to die before her skeleton; with her alive, its death would lower the
        // count to 1. In the other case she lives, but the skeleton that dies was never hers, so
        // her two stay counted.
        if (c.witchDies)
            hurt(witch, kMuch);
        else
            victim = deploy("DAR_7", cellAt(70, 70));
        hurt(victim, kMuch);
        EXPECT_EQ(witch->livingSkeletons, 2);
    }
}

TEST_F(NewerTroopTest, AWitchPastHerTablesTakesTheirLastEntry) {
    // Levels outside the tables are held to their ends: level 5 gives the same 8 as level 2, and
    // level 0 the same 6 as level 1. The witch deployed at level 5 below must take her figures the
    // same way.
    const struct { int level, most, perSummon; } cases[] = {{1, 6, 1}, {2, 8, 1}, {5, 8, 1}, {0, 6, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Witch::tableEntry(Witch::maxSkeleton, c.level), c.most);
        EXPECT_EQ(Witch::tableEntry(Witch::skeletonOnSummon, c.level), c.perSummon);
    }
    Witch* witch = deploy<Witch>("DAR_6", cellAt(60, 60), 5);
    EXPECT_EQ(witch->maxSkeletons, 8);
    EXPECT_EQ(witch->skeletonsPerSummon, 1);
    ticks(60);
    EXPECT_EQ(witch->livingSkeletons, 1);
}

// ---- the golem ---------------------------------------------------------------------------------

TEST_F(NewerTroopTest, TheDeathBlowReachesTheConfiguredPixelsPlusCellsBySide) {
    // "deathDamageRadius" taken as unscaled pixels, plus three scaled cells for an attacker, one
    // for a defender. A wide radius and a doubled map scale, so that either mistake shows.
    MapMgr::scale = 2.0;
    constexpr double kRadius = 40;
    const struct {
        const char* code;
        int side, cellsAdded;
    } cases[] = {{"DAR_4", kAttacker, 3}, {"DAR_4", kDefender, 1}, {"DAR_5", kAttacker, 3}, {"DAR_5", kDefender, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.side == kAttacker ? " attacking" : " defending"));
        list()->clearAllObj();
        TroopObject* golem = deploy(c.code, cellAt(60, 60), 2, c.side);
        // The radius is replaced after deployment, because its size has to be known to place the
        // others. At scale 2, scaling it by mistake would make it 80 and move the edge far past
        // the troops.
        golem->stats.deathDamageRadius = kRadius;
        const double reach = kRadius + cells(c.cellsAdded);
        const int other = c.side == kAttacker ? kDefender : kAttacker;
        // Two pixels either side of the edge pin the reach down closely. All stand level with the
        // golem, so the distance is purely horizontal. The friend and the flyer are one pixel away
        // and can be spared only for their side and their layer.
        TroopObject* inside = standBeside(golem, reach - 2, "ARM_1", other);
        TroopObject* outside = standBeside(golem, reach + 2, "ARM_1", other);
        TroopObject* friendly = standBeside(golem, 1, "ARM_1", c.side);
        TroopObject* flyer = standBeside(golem, 1, "DAR_1", other);
        const int blow = golem->stats.damageUponDeath;
        // A blow of zero would let the comparisons pass without anything having been struck. No
        // tick runs after the kill either, so what is measured is the death blow alone.
        ASSERT_GT(blow, 0);
        hurt(golem, kMuch);
        EXPECT_EQ(hitsTaken(inside), blow);
        EXPECT_EQ(hitsTaken(outside), 0);
        EXPECT_EQ(hitsTaken(friendly), 0) << "its own side";
        EXPECT_EQ(hitsTaken(flyer), 0) << "flyers";
    }
}

TEST_F(NewerTroopTest, AGolemBreaksIntoTwoGolemitesOfItsLevelAndAGolemiteIntoNone) {
    walkableAround(60, 60, 3);
    TroopObject* golem = deploy("DAR_4", cellAt(60, 60), 2);
    // The cell is noted before the kill, as the golem leaves the battle with it. The first
    // golemite takes this very cell and the second another one within the split radius on each
    // axis.
    const int cell = golem->getCurrentCell();
    hurt(golem, kMuch);
    std::vector<TroopObject*> golemites = living("DAR_5");
    ASSERT_EQ(golemites.size(), 2u);
    EXPECT_EQ(golemites[0]->getCurrentCell(), cell);
    const int second = golemites[1]->getCurrentCell();
    EXPECT_LE(std::abs(second % kSide - cell % kSide), Golem::kSplitRadius);
    EXPECT_LE(std::abs(second / kSide - cell / kSide), Golem::kSplitRadius);
    EXPECT_NE(second, cell) << "walkable cells around it";
    for (TroopObject* g : golemites) {
        EXPECT_EQ(g->level, 2);
        EXPECT_EQ(g->side, kAttacker);
    }
    // A golemite's death still strikes, but breaks into nothing.
    TroopObject* near = standBeside(golemites[0], 5);
    // The blow is read before the golemite dies. One golemite left out of two then shows that its
    // death added none.
    const int blow = golemites[0]->stats.damageUponDeath;
    ASSERT_GT(blow, 0);
    hurt(golemites[0], kMuch);
    EXPECT_EQ(living("DAR_5").size(), 1u);
    EXPECT_EQ(hitsTaken(near), blow);
}

TEST_F(NewerTroopTest, TwoEnemyGolemsKilledByEachOthersBlowEachDieOnce) {
    // The second's blow reaches the first while the first is still dying.
    walkableAround(60, 60, 3);
    TroopObject* first = deploy("DAR_4", cellAt(60, 60), 1, kAttacker);
    TroopObject* second = deploy("DAR_4", cellAt(60, 60), 1, kDefender);
    // With one hit point each, any blow kills. The first golem's death strikes the second, whose
    // own death strikes back at the first before it is done dying; were that taken as a second
    // death, the first would split again and its side would count four golemites.
    for (TroopObject* g : {first, second}) g->stats.hitPoints = 1;
    hurt(first, kMuch);
    EXPECT_FALSE(listed(first));
    EXPECT_FALSE(listed(second));
    // The side's value is used as the index, so the array has room for the values 0 to 2.
    int bySide[3] = {0, 0, 0};
    for (TroopObject* g : living("DAR_5")) ++bySide[g->side];
    EXPECT_EQ(bySide[kAttacker], 2);
    EXPECT_EQ(bySide[kDefender], 2);
}

// ---- the baby dragon ---------------------------------------------------------------------------

TEST_F(NewerTroopTest, TwoBabyDragonsStayCalmAndTheLastEnragesOnItsNextSlot) {
    BabyDragon* one = deploy<BabyDragon>("ARM_16", cellAt(60, 60));
    BabyDragon* two = deploy<BabyDragon>("ARM_16", cellAt(61, 61));
    const int damage = two->stats.damage, interval = two->stats.attackInterval;
    ticks(45);
    EXPECT_FALSE(one->enraged);
    EXPECT_FALSE(two->enraged);
    hurt(one, kMuch);
    // The index is read after the first dragon's death, since its removal can shift the places in
    // the list. The dragon checks for company on the tick whose slot matches its index, so the
    // loop stops one tick before that and must find it calm all the way.
    const int index = list()->getIndexObject(two->objectId);
    while (tickMod(now() + 1, BabyDragon::kEnrageSlot) != tickMod(index, BabyDragon::kEnrageSlot)) {
        tick();
        ASSERT_FALSE(two->enraged) << "tick " << now();
    }
    tick();
    EXPECT_TRUE(two->enraged);
    EXPECT_EQ(two->stats.damage, damage * 2);
    EXPECT_EQ(two->stats.attackInterval, interval / 2);
}

TEST_F(NewerTroopTest, RageAndCalmCyclesKeepTheCalmFigures) {
    // Interval 30 with a scale of 4: dividing and multiplying back would give 7, 28, 7, 28...
    BabyDragon* dragon = deploy<BabyDragon>("ARM_16", cellAt(60, 60));
    TroopObject* mate = deploy("DAR_1", cellAt(60, 60));
    dragon->stats.dmgScale = 4;
    dragon->stats.attackInterval = 30;
    dragon->stats.damage = 100;
    // Three times the distance within which a flyer counts as company, so the mate is clearly
    // away; setting it on the dragon's own position brings it back. checkEnrage() is called
    // directly, so no slot has to be waited for.
    const double far = 3 * BabyDragon::kCompanyRange * dragon->stats.range;
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        mate->setPosition(dragon->moving.x + far, dragon->moving.y);
        dragon->checkEnrage();
        ASSERT_TRUE(dragon->enraged);
        EXPECT_EQ(dragon->stats.attackInterval, 7);
        EXPECT_EQ(dragon->stats.damage, 400);
        mate->setPosition(dragon->moving.x, dragon->moving.y);
        dragon->checkEnrage();
        ASSERT_FALSE(dragon->enraged);
        EXPECT_EQ(dragon->stats.attackInterval, 30);
        EXPECT_EQ(dragon->stats.damage, 100);
    }
}

TEST_F(NewerTroopTest, ABuffTakenWhileEnragedOutlastsTheRage) {
    // The sword's buff while enraged: +20% damage, half as fast again (interval 7 -> 4).
    BabyDragon* dragon = deploy<BabyDragon>("ARM_16", cellAt(60, 60));
    TroopObject* mate = deploy("DAR_1", cellAt(60, 60));
    dragon->stats.dmgScale = 4;
    dragon->stats.attackInterval = 30;
    dragon->stats.damage = 100;
    const double far = 3 * BabyDragon::kCompanyRange * dragon->stats.range;
    mate->setPosition(dragon->moving.x + far, dragon->moving.y);
    dragon->checkEnrage();
    ASSERT_TRUE(dragon->enraged);
    // Enraged, the dragon has 100 x 4 = 400 damage and an interval of 30 / 4 = 7. The buff makes
    // them 480 and 4, a gain of 80 and a loss of 3 ticks.
    dragon->addItemBuffAtk("ITB_1");
    ASSERT_EQ(dragon->stats.damage, 480);
    ASSERT_EQ(dragon->stats.attackInterval, 4);
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        mate->setPosition(dragon->moving.x, dragon->moving.y);
        dragon->checkEnrage();
        ASSERT_FALSE(dragon->enraged);
        // Calming keeps the differences rather than dividing back: 100 + 80 = 180 and 30 - 3 = 27.
        // The next rage starts from those, 180 x 4 = 720 and 27 / 4 = 6, and the three cycles must
        // give the same numbers each time.
        EXPECT_EQ(dragon->stats.damage, 180) << "the buff's 80 stays";
        EXPECT_EQ(dragon->stats.attackInterval, 27) << "and its 3 ticks less";
        EXPECT_EQ(dragon->attackInterval, 27);
        mate->setPosition(dragon->moving.x + far, dragon->moving.y);
        dragon->checkEnrage();
        ASSERT_TRUE(dragon->enraged);
        EXPECT_EQ(dragon->stats.damage, 720);
        EXPECT_EQ(dragon->stats.attackInterval, 6);
    }
}

TEST_F(NewerTroopTest, ABabyDragonWithoutReachHasNoCompany) {
    // A flyer of its side across the map must not count: a radius of 0 is not the whole map.
    BabyDragon* dragon = deploy<BabyDragon>("ARM_16", cellAt(60, 60));
    deploy("DAR_1", cellAt(20, 20));
    for (const double range : {0.0, -1.0}) {
        SCOPED_TRACE(range);
        // The flag is cleared by hand so that the second range is judged afresh. The figures may
        // have been raised already, which does not matter as the flag alone is checked.
        dragon->enraged = false;
        dragon->stats.range = range;
        dragon->checkEnrage();
        EXPECT_TRUE(dragon->enraged);
    }
}

TEST_F(NewerTroopTest, AScaleOfZeroEnragesWithoutChangingTheFigures) {
    BabyDragon* dragon = deploy<BabyDragon>("ARM_16", cellAt(60, 60));
    // Taken as a plain factor, 0 would wipe out the damage and divide the interval by zero. The
    // rage must still be recorded, with both figures left alone.
    dragon->stats.dmgScale = 0;
    const int damage = dragon->stats.damage, interval = dragon->stats.attackInterval;
    dragon->checkEnrage();
    EXPECT_TRUE(dragon->enraged);
    EXPECT_EQ(dragon->stats.damage, damage);
    EXPECT_EQ(dragon->stats.attackInterval, interval);
}

// ---- the minion ---------------------------------------------------------------------------------

TEST_F(NewerTroopTest, AMinionsShotFliesFromTheAttacksStartAndShowsOnItsHitTick) {
    BuildingObject* barrack = enter("BAR_1", 20, 20);
    Minion* minion = deploy<Minion>("DAR_1", cellAt(80, 70));
    Bullet* shot = nullptr;
    int firedAt = -1;
    // The loop ends on the tick the bullet is first seen, so firedAt is the start of the attack.
    // The limit of 900 ticks keeps a minion that never fires from hanging the test.
    for (int i = 0; i < 900 && !shot; ++i) {
        tick();
        for (BattleObject* o : list()->getObjects())
            if (auto* b = dynamic_cast<Bullet*>(o))
                if (b->owner == minion) shot = b;
        firedAt = now();
    }
    ASSERT_NE(shot, nullptr);
    // The same shot with the hit tick as its delay would fly that much longer.
    const DPoint from{minion->moving.x, minion->moving.y}, to{barrack->moving.x, barrack->moving.y};
    // A second bullet of the same type is fired between the same two points purely to learn its
    // flight time, first without a delay and then with one. Once measured it goes into the list
    // already dead, so that it takes no part in the battle.
    Bullet* undelayed = Bullet::getABullet();
    undelayed->setType(Minion::kBulletKind, 1);
    undelayed->fire(from, to, 0);
    const int flight = undelayed->getFlightTicks();
    undelayed->fire(from, to, Minion::kHitTick);
    const int delayed = undelayed->getFlightTicks();
    list()->addObj(undelayed);
    undelayed->state = BattleObject::STATE_DEAD;
    // If both delays gave the same flight time, the next comparison could not tell which of them
    // the minion used.
    ASSERT_NE(flight, delayed);
    EXPECT_EQ(shot->getFlightTicks(), flight);
    EXPECT_TRUE(minion->bulletPending);
    while (minion->bulletPending && now() < firedAt + 20) tick();
    // The starting tick counts as the first, so with a hit tick of 8 the bullet shows seven ticks
    // after firedAt.
    EXPECT_EQ(now(), firedAt + Minion::kHitTick - 1) << "shown on the attack's eighth tick, the start counted";
}

// ---- the valkyrie ------------------------------------------------------------------------------

TEST_F(NewerTroopTest, TheValkyriesSwingReachesOneCellPastHerSplashAtATroopAndTwoOtherwise) {
    const struct {
        const char* name;
        bool troop;
        bool reachesBetween;
    } cases[] = {{"at a troop", true, false}, {"at a building", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list()->clearAllObj();
        maps()->clearMap();
        Valkyrie* valkyrie = deploy<Valkyrie>("DAR_3", cellAt(60, 60));
        const double splash = valkyrie->stats.splashRadius;
        ASSERT_GT(splash, 0);
        // The troop aimed at stands inside the splash as well and must still be struck just once.
        // The barrack stands elsewhere on the map and takes the blow as the target, while the
        // swing's reach is measured from the valkyrie.
        BattleObject* aim = c.troop ? static_cast<BattleObject*>(standBeside(valkyrie, 2)) : enter("BAR_1", 10, 10);
        // The three stand half a cell to either side of the limits: at a troop the reach is the
        // splash plus one cell, which takes the first alone; at a building it is plus two, which
        // takes the second as well. The third is beyond both.
        TroopObject* close = standBeside(valkyrie, splash + cells(0.5));
        TroopObject* between = standBeside(valkyrie, splash + cells(1.5));
        TroopObject* beyond = standBeside(valkyrie, splash + cells(2.5));
        TroopObject* flyer = standBeside(valkyrie, 2, "DAR_1");
        TroopObject* friendly = standBeside(valkyrie, 2, "ARM_1", kAttacker);
        const int aimHp = aim->stats.hitPoints;
        valkyrie->target = aim;
        // Called by hand with the target already set, so one swing and nothing else is measured;
        // the troops around her are frozen.
        valkyrie->onAttack();
        const int blow = valkyrie->stats.damage;
        EXPECT_EQ(aimHp - aim->stats.hitPoints, blow) << "the target once";
        EXPECT_EQ(hitsTaken(close), blow);
        EXPECT_EQ(hitsTaken(between), c.reachesBetween ? blow : 0);
        EXPECT_EQ(hitsTaken(beyond), 0);
        EXPECT_EQ(hitsTaken(flyer), 0) << "ground only";
        EXPECT_EQ(hitsTaken(friendly), 0) << "enemies only";
    }
}

// ---- the hog rider -----------------------------------------------------------------------------

TEST_F(NewerTroopTest, AHogRiderGoesForTheWalledDefenceOverTheWalls) {
    // A defence in a ring of walls and a barrack nearer the deployment; the giant, which also
    // prefers defences, has to break in.
    const struct {
        const char* code;
        bool overWalls;
    } cases[] = {{"DAR_2", true}, {"ARM_4", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        list()->clearAllObj();
        maps()->clearMap();
        // Buildings are entered by grid cell and troops by battle cell, three to a side, hence the
        // factors of 3 below. The walls run from 29 to 33 on both axes, a ring of 16 round the
        // defence. The defence is frozen so that it does not shoot at the rider.
        BuildingObject* defence = enter<Canon>("DEF_1", 30, 30);
        defence->onSetFreeze(kMuch);
        std::vector<BuildingObject*> walls;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                if (i == 0 || j == 0 || i == 4 || j == 4) walls.push_back(enter<BuildingWall>("WAL_1", 29 + i, 29 + j));
        BuildingObject* barrack = enter("BAR_1", 20, 30);
        TroopObject* rider = deploy(c.code, cellAt(18 * 3, 31 * 3));
        rider->stats.maxHitPoints = rider->stats.hitPoints = kMuch;
        tick();
        // A troop that has to break in may aim at a wall and keep the defence as its blocked
        // target, so either pointer shows which building it chose.
        EXPECT_TRUE(rider->target == defence || rider->blockedTarget == defence)
            << "the defence, though the barrack is nearer";
        bool wallHit = false;
        // The run ends at the first damage to the defence or after 900 ticks. The giant is
        // required only to have hit a wall by then, not to have got through.
        for (int i = 0; i < 900 && defence->stats.hitPoints == defence->stats.maxHitPoints; ++i) {
            tick();
            for (const BuildingObject* w : walls) wallHit |= w->stats.hitPoints < w->stats.maxHitPoints;
        }
        EXPECT_EQ(barrack->stats.hitPoints, barrack->stats.maxHitPoints);
        if (c.overWalls) {
            EXPECT_LT(defence->stats.hitPoints, defence->stats.maxHitPoints) << "it reached the defence";
            EXPECT_FALSE(wallHit);
        } else {
            EXPECT_TRUE(wallHit);
        }
        // Next on its way a wall's cell: only the hog rider jumps.
        ASSERT_NE(rider->avatar, nullptr);
        // The state is built by hand: a running figure, no wall cell remembered as already
        // handled, and a path whose next cell is a wall. One call to checkNextWall() must then
        // switch the hog rider to its jump action and leave the giant running.
        rider->avatar->setAction(Avatar::RUN, 1, Avatar::kForever, 0);
        rider->lastWallCellX = rider->lastWallCellY = -1;
        rider->moving.path = {walls.front()->getCurrentCell()};
        rider->checkNextWall();
        EXPECT_EQ(rider->avatar->getAction() == Avatar::ATTACK02, c.overWalls);
    }
}

// ---- the miner ---------------------------------------------------------------------------------

class MinerTest : public NewerTroopTest {
protected:
    // These tables replace whatever the stage wrote for the defences, so they are written after
    // its set-up and init() runs once more to take them in. The three ranges differ, and the miner
    // test measures its way against that of DEF_1.
    void SetUp() override {
        NewerTroopTest::SetUp();
        writeResource("json/Defence.json", R"({
            "DEF_1": {"2": {"damagePerSecond": 18, "damagePerShot": 14, "hitpoints": 840, "width": 3, "height": 3}},
            "DEF_2": {"2": {"damagePerSecond": 36, "damagePerShot": 28, "hitpoints": 840, "width": 3, "height": 3}},
            "DEF_4": {"2": {"damagePerSecond": 13, "damagePerShot": 17, "hitpoints": 660, "width": 3, "height": 3}}})");
        writeResource("json/DefenceBase.json", R"({
            "DEF_1": {"minRange": 0.0, "maxRange": 9, "attackSpeed": 1.0, "attackArea": 0, "attackRadius": 0.0},
            "DEF_2": {"minRange": 0.0, "maxRange": 10, "attackSpeed": 1.0, "attackArea": 0, "attackRadius": 0.0},
            "DEF_4": {"minRange": 0.0, "maxRange": 7, "attackSpeed": 1.0, "attackArea": 1, "attackRadius": 1.0}})");
        JsonMgr::getInstance()->init();
    }
};

TEST_F(MinerTest, ABurrowingMinerIsSkippedByEveryDefenceUntilItSurfaces) {
    std::vector<BattleObject*> defences = {enterHolding<Canon>("DEF_1", 20, 20, 0, 0, 0),
                                           enterHolding<AcherTower>("DEF_2", 25, 20, 0, 0, 0),
                                           enterHolding<WizardTower>("DEF_4", 20, 25, 0, 0, 0)};
    Miner* miner = deploy<Miner>("ARM_17", cellAt(120, 120));
    miner->stats.maxHitPoints = miner->stats.hitPoints = kMuch;
    // A defender's troop skips it too.
    TroopObject* guard = deploy("ARM_2", cellAt(70, 70), 1, kDefender);
    // The squared range is compared with squared distances below, which saves a root.
    const double reach2 = defences[0]->stats.range * defences[0]->stats.range;
    int walked = 0, walkedInReach = 0, surfacedAt = -1;
    for (int i = 0; i < 900 && surfacedAt < 0; ++i) {
        tick();
        if (miner->state == BattleObject::STATE_MOVING) {
            ++walked;
            // These hold on every tick the miner moves: hidden, targeted by neither defences nor
            // guard, and unhurt. The last also catches damage from a splash or from a bullet whose
            // owner has since changed its target.
            ASSERT_TRUE(miner->isBurrowed());
            ASSERT_FALSE(miner->avatar && miner->avatar->isVisible()) << "hidden while it digs";
            for (const BattleObject* d : defences) ASSERT_NE(d->target, miner) << d->typeCode << " tick " << now();
            ASSERT_NE(guard->target, miner);
            ASSERT_EQ(miner->stats.hitPoints, kMuch);
            const engine::Vec2 at = miner->getCellPoint();
            const double dx = at.x - defences[0]->moving.x, dy = at.y - defences[0]->moving.y;
            // Vertical distance is weighted before it is added, so the reach is an ellipse on the
            // map. The count afterwards must pass 10, otherwise the defences might have ignored
            // the miner simply because it was too far away.
            walkedInReach += dy * dy * BattleObject::kVerticalWeight + dx * dx <= reach2;
        }
        // The miner is up once its attack counter is back at 0, not as soon as its state turns to
        // attacking, so the loop waits for both.
        if (miner->state == BattleObject::STATE_ATTACKING && miner->attackCounter == 0) surfacedAt = now();
    }
    ASSERT_GT(walked, 0);
    ASSERT_GT(walkedInReach, 10) << "it walked in the cannon's reach";
    ASSERT_GT(surfacedAt, 0);
    EXPECT_TRUE(miner->avatar && miner->avatar->isVisible());
    EXPECT_FALSE(miner->isDigging());
    bool shot = false;
    // The defences do not look for a target on each tick, so they get sixty to notice it, and one
    // of them taking it is enough.
    for (int i = 0; i < 60 && !shot; ++i) {
        tick();
        for (const BattleObject* d : defences) shot |= d->target == miner;
    }
    EXPECT_TRUE(shot) << "above ground it is a target";
}

TEST_F(NewerTroopTest, TheMinersDustFollowsItWhileItDigsAndGoesWhenItSurfacesOrDies) {
    // A duration of -1 makes an emitter run without end, so when the dust disappears it is because
    // the miner removed it and not because it ran out.
    const std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                              "<key>maxParticles</key><integer>4</integer><key>duration</key><real>-1</real>"
                              "<key>particleLifespan</key><real>1</real></dict></plist>\n";
    for (const char* file : {Miner::kDust, Miner::kSmallDust}) writeResource(file, plist);
    // Counts the particle systems directly under the map, which would also show an emitter left
    // behind after the miner had dropped its pointer to it.
    const auto emittersOnMap = [this] {
        int n = 0;
        for (engine::Node* child : battleMap->getChildren())
            n += dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
        return n;
    };
    const struct {
        const char* name;
        bool killedDigging; // else it reaches the barrack and surfaces
    } cases[] = {{"surfacing", false}, {"dying underground", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list()->clearAllObj();
        maps()->clearMap();
        enter("BAR_1", 20, 20);
        Miner* miner = deploy<Miner>("ARM_17", cellAt(100, 100));
        for (int i = 0; i < 10; ++i) tick();
        ASSERT_EQ(miner->state, BattleObject::STATE_MOVING);
        ASSERT_NE(miner->dust, nullptr);
        ASSERT_NE(miner->smallDust, nullptr);
        EXPECT_EQ(miner->dust->getParent(), battleMap);
        EXPECT_EQ(emittersOnMap(), 2);
        EXPECT_FLOAT_EQ(miner->dust->getScale(), static_cast<float>(MapMgr::scale));
        // The qualified call takes the base class's position and passes over any override in the
        // miner's own class.
        EXPECT_EQ(miner->dust->getPosition(), miner->BattleObject::getPosition()) << "it follows";
        if (c.killedDigging) {
            hurt(miner, kMuch);
        } else {
            for (int i = 0; i < 900 && miner->state != BattleObject::STATE_ATTACKING; ++i) tick();
            ASSERT_EQ(miner->state, BattleObject::STATE_ATTACKING);
            // Its state turns to attacking before it is above ground, so the dust may go on until
            // the attack counter reaches 0. In the other case no tick follows the kill, and the
            // death itself has to clear both emitters.
            for (int i = 0; i < 40 && miner->attackCounter != 0; ++i) tick();
        }
        EXPECT_FALSE(miner->isDigging());
        EXPECT_EQ(emittersOnMap(), 0);
    }
}

} // namespace
