// The king and the queen: the guard mode of a defending hero (shared with the gods), the wander
// ring, the once-per-battle ability, the king's aura and the queen's bolt.
#include "Engine/GUI/framework/effects/Lightning.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "unit/battle/HeroStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using battle_testing::HeroStage;
using HeroTest = HeroStage;

// All the heroes that share the guard mode; tests of that mode run once for each code.
constexpr const char* kAllHeroes[] = {"ARM_11", "ARM_12", "ARM_13", "ARM_14", "ARM_15"};

// For the cell (40, 50) the listed points lie on the square from (39, 49) to (49, 59). Some of
// them come up more than once, such as (39, 49) at 0 and 4. Since the tick selects by index, the
// order and the repeats are part of the behaviour: removing duplicates would send heroes to other
// cells.
TEST_F(HeroTest, TheWanderRingHasItsEightyEightPointsInOrderAndTheTickPicksOne) {
    BarbariranKing king;
    king.setResponeCell(cellAt(40, 50));
    ASSERT_EQ(king.wanderRing.size(), 88u);
    const struct {
        size_t index;
        float x, y;
    } points[] = {
        {0, 39, 49}, {1, 40, 49}, {2, 48, 49},  {3, 49, 49},  {4, 39, 49},  {5, 39, 50},  {6, 39, 58},
        {7, 39, 59}, {8, 39, 50}, {80, 39, 59}, {83, 49, 59}, {85, 49, 50}, {87, 49, 59},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.index);
        EXPECT_EQ(king.wanderRing[p.index].x, p.x);
        EXPECT_EQ(king.wanderRing[p.index].y, p.y);
    }
    const struct {
        int tick;
        // The index is the tick modulo 88, wrapped to stay non-negative: 90 gives 2, and -89 gives
        // 87. The plain C++ remainder of -89 is -1, which would read before the ring, and replays
        // do run at ticks below 0.
        size_t index;
    } picks[] = {{0, 0}, {87, 87}, {88, 0}, {90, 2}, {-1, 87}, {-89, 87}};
    for (const auto& p : picks) {
        SCOPED_TRACE(p.tick);
        // The tick is the only thing set between picks. Both calls below must name the same point,
        // so a pick uses up no random number and changes no state.
        battle->setTick(p.tick);
        EXPECT_EQ(king.randomCell().x, king.wanderRing[p.index].x);
        EXPECT_EQ(king.randomCell().y, king.wanderRing[p.index].y);
    }
    // No cell was given to this hero, so its ring is empty. It must answer with the fixed fallback
    // point instead of taking a remainder by a size of 0.
    BarbariranKing ringless;
    EXPECT_EQ(ringless.randomCell().x, HeroObject::kNoRingX);
    EXPECT_EQ(ringless.randomCell().y, HeroObject::kNoRingY);
}

TEST_F(HeroTest, OnlyADefendingHeroStartsInGuardMode) {
    for (const char* code : kAllHeroes) {
        SCOPED_TRACE(code);
        reset();
        auto* defender = deploy<HeroObject>(code, cellAt(66, 66), 1, BattleObject::SIDE_DEFENDER);
        auto* attacker = deploy<HeroObject>(code, cellAt(20, 20), 1, BattleObject::SIDE_ATTACKER);
        EXPECT_TRUE(defender->guardMode);
        EXPECT_FALSE(attacker->guardMode);
    }
    // The altar lets its hero out through the battle manager.
    reset();
    // This path hands back nothing the test uses, so the king is looked up in the object list by
    // his code. He must come out as a defender with his ring already filled, since wandering
    // depends on it.
    battle->dropKingQueenFromBuilding(cellAt(40, 40), "ARM_11", 1);
    auto* king = dynamic_cast<BarbariranKing*>(list()->getObjectType("ARM_11", false));
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->side, BattleObject::SIDE_DEFENDER);
    EXPECT_TRUE(king->guardMode);
    EXPECT_EQ(king->wanderRing.size(), 88u);
}

TEST_F(HeroTest, ADefendingHeroStaysPutUntilAnAttackerIsOnTheFieldThenWandersOnItsRing) {
    for (const char* code : kAllHeroes) {
        SCOPED_TRACE(code);
        reset();
        auto* hero = deploy<HeroObject>(code, cellAt(66, 66), 1, BattleObject::SIDE_DEFENDER);
        // The position is kept to compare exactly later: before an attacker arrives the hero may
        // not move even by a fraction of a pixel.
        const double x = hero->moving.x, y = hero->moving.y;
        ticks(120);
        EXPECT_FALSE(hero->alerted);
        EXPECT_EQ(hero->moving.x, x);
        EXPECT_EQ(hero->moving.y, y);
        // Far beyond the engage radius, and held there.
        TroopObject* far = deploy("ARM_1", cellAt(5, 5));
        // The freeze outlasts the test, so the attacker cannot walk into the radius and end guard
        // mode by itself.
        far->onSetFreeze(100000);
        // The margin of one half leaves room for the hero's own wandering, which changes the
        // distance while the attacker stands still.
        ASSERT_GT(ellipse(hero, far), engageRadius() * 1.5);
        ticks(20);
        EXPECT_TRUE(hero->alerted) << "alerted on its first slot";
        std::vector<int> stops;
        bool wasWalking = false;
        for (int i = 0; i < 400; ++i) {
            tick();
            // A stop is the tick on which the hero was walking before and no longer is. Standing
            // still from the start or during a wait does not add another.
            if (wasWalking && !hero->moving.moving) stops.push_back(hero->getCurrentCell());
            wasWalking = hero->moving.moving;
        }
        EXPECT_TRUE(hero->guardMode) << "an attacker far away never ends guard mode";
        EXPECT_GE(stops.size(), 3u) << "it walks again after each wait";
        for (int cell : stops) {
            // A stop may match any point of the ring, since the tick on which the goal was picked
            // is not tracked. Points are turned into cell numbers, x + y * kSide, to compare with
            // the hero's cell.
            bool onRing = false;
            for (const engine::Vec2& p : hero->wanderRing)
                onRing |= static_cast<int>(p.x) + static_cast<int>(p.y) * kSide == cell;
            EXPECT_TRUE(onRing) << "stopped off the ring at " << cell % kSide << "," << cell / kSide;
        }
    }
}

TEST_F(HeroTest, AHeroLeavesGuardModeOnlyOnItsSlotUpToNineteenTicksLate) {
    // Shifts the attacker's arrival through one whole slot period, so each possible distance
    // between arrival and the hero's next slot is tried once.
    for (int delay = 0; delay < HeroObject::kGuardSlot; ++delay) {
        SCOPED_TRACE(delay);
        reset();
        auto* hero = deploy<HeroObject>("ARM_11", cellAt(66, 66), 1, BattleObject::SIDE_DEFENDER);
        ticks(delay);
        const int arrived = now();
        // Ten cells away along x, which the premise check below confirms is inside the engage
        // radius.
        TroopObject* near = deploy("ARM_1", cellAt(76, 66));
        near->onSetFreeze(100000);
        ASSERT_LT(ellipse(hero, near), engageRadius());
        // -1 means guard mode has not ended yet. The loop gives up after 40 ticks, so a hero that
        // never leaves fails the test instead of hanging it.
        int left = -1;
        for (int i = 0; i < 40 && left < 0; ++i) {
            tick();
            if (!hero->guardMode) left = now();
        }
        ASSERT_GT(left, 0);
        // A hero checks for enemies only on ticks that equal its index in the object list, modulo
        // the slot length. An index of 3 means tick 3, then 3 + kGuardSlot and so on, which
        // spreads the checks of several heroes over different ticks.
        EXPECT_EQ(tickMod(left, HeroObject::kGuardSlot), tickMod(indexOf(hero), HeroObject::kGuardSlot));
        // The longest wait is one full period, when the attacker arrives just after the hero's
        // slot has run; the shortest is the very next tick.
        EXPECT_LE(left - arrived, HeroObject::kGuardSlot);
        EXPECT_GT(left - arrived, 0);
        // Then it fights: the normal loop takes the attacker as its target.
        ticks(2);
        EXPECT_EQ(hero->target, near);
    }
}

// The distance is taken in map pixels with the vertical part weighted, so cell distances alone do
// not tell which side of the radius a case is on. Each case therefore proves its premise before
// the hero is checked.
TEST_F(HeroTest, AHeroOutsideTheRadiusStaysInGuardModeOneInsideLeavesIt) {
    const struct {
        int x, y;
        bool leaves;
    } cases[] = {{76, 66, true}, {66, 90, true}, {30, 30, false}, {110, 110, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        reset();
        auto* hero = deploy<HeroObject>("ARM_12", cellAt(66, 66), 1, BattleObject::SIDE_DEFENDER);
        TroopObject* enemy = deploy("ARM_1", cellAt(c.x, c.y));
        enemy->onSetFreeze(100000);
        // The comparison includes equality: an enemy exactly on the radius counts as inside.
        ASSERT_EQ(ellipse(hero, enemy) <= engageRadius(), c.leaves) << "the case's premise";
        // One full period holds exactly one slot of the hero, whatever its index, so it has made
        // its decision by then.
        ticks(HeroObject::kGuardSlot);
        EXPECT_EQ(hero->guardMode, !c.leaves);
    }
}

// The ability is spent for the rest of the battle, so the second call must leave healing,
// countdown, damage raise and summons as they are. An empty summon code marks the heroes that
// bring no units.
TEST_F(HeroTest, ASecondAbilityCallInTheSameBattleDoesNothing) {
    const struct {
        const char* code;
        const char* summon;
    } cases[] = {{"ARM_11", "ARM_1"}, {"ARM_12", "ARM_2"}, {"ARM_13", ""}, {"ARM_14", ""}, {"ARM_15", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        reset();
        auto* hero = deploy<HeroObject>(c.code, cellAt(66, 66), 2);
        hero->onSetFreeze(100000);
        // The wound comes first because healing cannot be seen on a hero with full hit points.
        hurt(hero, 500);
        const int wounded = hero->stats.hitPoints;
        hero->activeSkill();
        EXPECT_TRUE(hero->skillUsed);
        const HeroSkillStruct record = hero->readAbility();
        if (record.healthRecovery > 0) {
            EXPECT_GT(hero->stats.hitPoints, wounded);
        }
        // Summoned units come out over the following ticks rather than within the call, so they
        // are counted after ten ticks.
        ticks(10);
        const int summoned = c.summon[0] ? countOf(c.summon, BattleObject::SIDE_ATTACKER) : 0;
        if (c.summon[0]) {
            EXPECT_EQ(summoned, record.summonedUnits);
        }
        // Wounded again, so that a second heal would have something to restore and could not hide
        // behind full hit points.
        hurt(hero, 300);
        const int hp = hero->stats.hitPoints;
        const int countdown = hero->skillCountdown;
        const int increase = hero->damageIncreaseTicks;
        hero->activeSkill();
        EXPECT_EQ(hero->stats.hitPoints, hp) << "no second heal";
        EXPECT_EQ(hero->skillCountdown, countdown);
        EXPECT_EQ(hero->damageIncreaseTicks, increase);
        // The first call's units are all out by now. A refilled counter would show here at once,
        // before any unit appears.
        EXPECT_EQ(hero->summonsLeft, 0);
        // As long as the first wait, so units wrongly queued by the second call would have
        // appeared before the count.
        ticks(10);
        if (c.summon[0]) {
            EXPECT_EQ(countOf(c.summon, BattleObject::SIDE_ATTACKER), summoned) << "no second summons";
        }
    }
}

TEST_F(HeroTest, TheAbilityRaisesDamageAndSpeedForItsDurationAndShowsTheCodeEffect) {
    for (const char* code : {"ARM_11", "ARM_12"}) {
        SCOPED_TRACE(code);
        reset();
        auto* hero = deploy<HeroObject>(code, cellAt(66, 66), 2);
        hero->onSetFreeze(100000);
        hero->activeSkill();
        const HeroSkillStruct record = hero->readAbility();
        // The record gives seconds and the battle runs 30 ticks for each: an abilityTime of 10
        // would make 300 ticks.
        const int d = clampToInt(record.abilityTime * 30.0);
        ASSERT_GT(d, 0);
        EXPECT_EQ(hero->damageIncrease, record.damageIncrease);
        EXPECT_EQ(hero->skillCountdown, d);
        EXPECT_EQ(hero->speedBoostOn, record.speedIncrease != 0);
        // The record's speed in tenths of a pixel per tick: increase x 1/8 cell x 1.2.
        const double speed = clampToInt(record.speedIncrease * 0.125 * 38 * 1.2 * 10 * MapMgr::scale) / 10.0;
        if (record.speedIncrease != 0) {
            // The hero's speed bonus is one sum of the ability's part and the buff's, so the buff
            // has to be added before comparing.
            EXPECT_DOUBLE_EQ(hero->moving.speedBonus, speed + hero->getBuffSpeed());
        }
        EXPECT_TRUE(hero->hasEffect(code));
        // Stops one tick short of the end, so the single tick after it proves that effect,
        // countdown and damage raise all end together, neither early nor late.
        ticks(d - 1);
        EXPECT_TRUE(hero->hasEffect(code));
        tick();
        EXPECT_EQ(hero->skillCountdown, 0);
        EXPECT_FALSE(hero->hasEffect(code)) << "gone with the countdown";
        EXPECT_EQ(hero->damageIncrease, 0);
    }
}

// A code with S_ in front stands for a use of the ability, not for a unit. addTroop then creates
// nothing and returns null, and passes the call to the hero of that code on the attacker's side,
// although the defender has the same code.
TEST_F(HeroTest, ARecordedSkillRunsTheAttackersAbilityOnceAndNeverTheDefenders) {
    auto* attacker = deploy<HeroObject>("ARM_11", cellAt(30, 30), 2);
    auto* defender = deploy<HeroObject>("ARM_11", cellAt(100, 100), 2, BattleObject::SIDE_DEFENDER);
    for (HeroObject* h : {attacker, defender}) h->onSetFreeze(100000);
    EXPECT_EQ(battle->addTroop("S_ARM_11", cellAt(30, 30), 1, false, BattleObject::SIDE_ATTACKER), nullptr);
    EXPECT_TRUE(attacker->skillUsed);
    EXPECT_FALSE(defender->skillUsed);
    const int summons = attacker->summonsLeft;
    const int countdown = attacker->skillCountdown;
    // No tick runs between the two records, so only a second activation could change these values.
    // There must be summons left, or an unchanged count would prove little.
    ASSERT_GT(summons, 0);
    battle->addTroop("S_ARM_11", cellAt(30, 30), 1, false, BattleObject::SIDE_ATTACKER);
    EXPECT_EQ(attacker->summonsLeft, summons) << "a second record does nothing";
    EXPECT_EQ(attacker->skillCountdown, countdown);
    EXPECT_FALSE(defender->skillUsed);
}

// The fixture copies the sample records afresh for each test, so the file overwritten here does
// not reach the others.
TEST_F(HeroTest, NegativeAbilityTimeAndRecoveryInTheRecordAreTakenAsNone) {
    writeResource("json/SkillHero.json", R"({"S_ARM_11": {"1": {"abilityTime": -5.0, "damageIncrease": 50,
        "speedIncrease": 10, "healthRecovery": -300, "summonedUnits": 0}},
        "S_ARM_12": {"1": {"abilityTime": -5.0, "damageIncrease": 50,
        "speedIncrease": 10, "healthRecovery": -300, "summonedUnits": 0}}})");
    // The records are read at this call, so it has to follow the writing of the file and come
    // before any hero is deployed.
    JsonMgr::getInstance()->init();
    for (const char* code : {"ARM_11", "ARM_12"}) {
        SCOPED_TRACE(code);
        reset();
        auto* hero = deploy<HeroObject>(code, cellAt(66, 66), 2);
        hero->onSetFreeze(100000);
        hurt(hero, 100);
        const int hp = hero->stats.hitPoints;
        hero->activeSkill();
        // Both values are raised to 0 in the hero's copy of the record. Used as they stand, a
        // recovery of -300 would take hit points away, and -5 seconds would make a countdown of
        // -150 ticks.
        EXPECT_FLOAT_EQ(hero->ability.abilityTime, 0.f);
        EXPECT_EQ(hero->ability.healthRecovery, 0);
        EXPECT_EQ(hero->stats.hitPoints, hp) << "no wound from the recovery";
        // With a duration of 0 the raise of 50 must be gone after one tick.
        tick();
        EXPECT_EQ(hero->damageIncrease, 0) << "no raise that never ends";
        EXPECT_FALSE(hero->speedBoostOn);
    }
}

// Being inside the aura and being boosted are separate columns, because three of the units are
// near enough yet left out by their code or their side.
TEST_F(HeroTest, TheKingsAuraBoostsHisSidesBarbariansNearbyOnly) {
    auto* king = deploy<BarbariranKing>("ARM_11", cellAt(66, 66), 2);
    king->onSetFreeze(100000);
    const struct {
        const char* name;
        const char* code;
        int x, y, side;
        bool inside, boosted;
    } cases[] = {
        {"a barbarian beside him", "ARM_1", 68, 66, BattleObject::SIDE_ATTACKER, true, true},
        {"a barbarian near the aura's edge", "ARM_1", 66, 75, BattleObject::SIDE_ATTACKER, true, true},
        {"a barbarian far away", "ARM_1", 85, 85, BattleObject::SIDE_ATTACKER, false, false},
        {"a larger barbarian beside him", "ARM_10", 66, 68, BattleObject::SIDE_ATTACKER, true, false},
        {"an archer beside him", "ARM_2", 64, 66, BattleObject::SIDE_ATTACKER, true, false},
        {"an enemy barbarian beside him", "ARM_1", 66, 64, BattleObject::SIDE_DEFENDER, true, false},
    };
    std::vector<TroopObject*> units;
    for (const auto& c : cases) {
        TroopObject* u = deploy(c.code, cellAt(c.x, c.y), 1, c.side);
        u->onSetFreeze(100000);
        units.push_back(u);
        // The aura is measured from the point of the king's cell, so the premise uses that same
        // point and a circle in pixels, not the ellipse of the guard mode.
        const engine::Vec2 at = king->getCellPoint();
        const double dx = u->moving.x - at.x, dy = u->moving.y - at.y;
        ASSERT_EQ(dx * dx + dy * dy <= BarbariranKing::kAuraPixels * BarbariranKing::kAuraPixels, c.inside)
            << c.name << ": the case's premise";
    }
    // Called after the units are placed, since the first boost goes out within the call and is
    // checked before any tick runs.
    king->activeSkill();
    const HeroSkillStruct record = king->readAbility();
    // The units get 3 ticks for each second of the record, a tenth of the king's own 30: an
    // abilityTime of 10 would give them 30 ticks and him 300. The pulses keep it going from there.
    const int aura = clampToInt(record.abilityTime * 3.0);
    for (size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(units[i]->damageIncrease, cases[i].boosted ? record.damageIncrease : 0);
        EXPECT_EQ(units[i]->damageIncreaseTicks, cases[i].boosted ? aura : 0);
        EXPECT_EQ(units[i]->speedBoostOn, cases[i].boosted);
    }
    // The pulse every 10 ticks renews the damage increase; the speed boost runs its course.
    ticks(15);
    EXPECT_EQ(units[0]->damageIncrease, record.damageIncrease);
    // Without a renewal 15 ticks would leave aura - 15, which fails this bound. A pulse within the
    // last ten ticks leaves more than aura - 10.
    EXPECT_GT(units[0]->damageIncreaseTicks, aura - 10);
    EXPECT_EQ(units[0]->speedBoostCounter, 15) << "a running speed boost is not renewed";
}

// Raises belong to the shot from the moment it is fired. The first loss of hit points on the
// target is compared with what the shooter's state at that time should give.
TEST_F(HeroTest, AShotCarriesTheRageAndTheAbilityRaiseItsShooterHadWhenItFired) {
    const struct {
        const char* name;
        const char* code;
        bool raged;
        bool ability;
    } cases[] = {
        {"an archer", "ARM_2", false, false},
        {"a raged archer", "ARM_2", true, false},
        {"the queen", "ARM_12", false, false},
        {"the queen in her ability", "ARM_12", false, true},
    };
    constexpr double kRage = 1.5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        BuildingObject* barracks = enter("BAR_1", 20, 20);
        // So many hit points that no shot can destroy the building or be cut short by what is
        // left.
        barracks->stats.maxHitPoints = barracks->stats.hitPoints = 100000000;
        auto* shooter = deploy<TroopObject>(c.code, cellAt(60, 70), 2);
        if (c.raged) shooter->onSetDamageBoost(kRage, 100000);
        if (c.ability) shooter->activeSkill();
        // Ends on the first tick with damage, so the difference is the work of a single shot. The
        // limit of 300 ticks covers taking aim and the flight.
        for (int i = 0; i < 300 && barracks->stats.hitPoints == barracks->stats.maxHitPoints; ++i) tick();
        const int dealt = barracks->stats.maxHitPoints - barracks->stats.hitPoints;
        // The cast is reached only for the queen, so it never meets an archer and gives null.
        const int raise = c.ability ? dynamic_cast<HeroObject*>(shooter)->ability.damageIncrease : 0;
        if (c.ability) {
            ASSERT_GT(raise, 0);
        }
        // Rage multiplies the shooter's own damage, while the ability's raise is added flat after
        // the result is made whole. A damage of 20 would give 30 raged, or 70 with a raise of 50
        // and no rage.
        EXPECT_EQ(dealt, clampToInt(shooter->stats.damage * (c.raged ? kRage : 1.0)) + raise);
    }
}

class QueenBoltTest : public HeroStage {
protected:
    // The queen in range of two barracks, shooting until her bolt is up.
    void startShooting() {
        first = enter("BAR_1", 20, 20);
        second = enter("BAR_1", 25, 20);
        for (BuildingObject* b : {first, second}) b->stats.maxHitPoints = b->stats.hitPoints = 100000000;
        queen = deploy<AcherQueen>("ARM_12", cellAt(60, 70), 1);
        // Runs until the bolt first appears and stops on that tick. The check of attackTicks then
        // confirms it is the hit tick, from which the test counts.
        for (int i = 0; i < 1500 && !queen->bolt; ++i) tick();
        ASSERT_NE(queen->bolt, nullptr);
        ASSERT_EQ(queen->attackTicks, AcherQueen::kHitTick);
    }
    // These point at objects of the latest startShooting. reset() empties the object list, so they
    // are set again for each case before use.
    BuildingObject* first = nullptr;
    BuildingObject* second = nullptr;
    AcherQueen* queen = nullptr;
};

// The bolt may outlive the hit only while the queen keeps attacking the same living target. Each
// case changes one thing right after the hit tick and counts how long the bolt remains.
TEST_F(QueenBoltTest, TheBoltStaysUntilItsLastTickButGoesAtOnceWhenTheTargetChangesOrGoes) {
    const struct {
        const char* name;
        void (*change)(AcherQueen*, BuildingObject*);
        int ticksUp; // ticks the bolt is still up after the hit tick
    } cases[] = {
        {"the same target", [](AcherQueen*, BuildingObject*) {}, AcherQueen::kRemoveTick - AcherQueen::kHitTick - 1},
        {"another target", [](AcherQueen* q, BuildingObject* other) { q->target = other; }, 0},
        {"the target destroyed", [](AcherQueen* q, BuildingObject*) { q->target->death(); }, 0},
        {"she stops attacking", [](AcherQueen* q, BuildingObject*) { q->refindTarget(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        startShooting();
        // The barracks she is not shooting at. Which of the two she chose is left open, so the
        // test does not depend on how targets are picked.
        BuildingObject* other = queen->target == first ? second : first;
        c.change(queen, other);
        // Counts the ticks after which the bolt is still there. 0 means it went on the first tick
        // after the change, and the limit of 30 keeps a bolt that never goes from hanging the
        // test.
        int up = 0;
        for (int i = 0; i < 30; ++i) {
            tick();
            if (!queen->bolt) break;
            ++up;
        }
        EXPECT_EQ(up, c.ticksUp);
    }
}

} // namespace
