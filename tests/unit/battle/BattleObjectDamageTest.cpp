// Damage, healing, death and the timed effects of battle objects: the hit formula with the
// dealer's multiplier, bonus and flat increase; no damage while immortal or without a health bar;
// death at 0 hit points takes the object out of the list; each timed effect ends on its tick.
#include "Engine/GUI/FramesEffect.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/nodes/ProgressTimer.h"
#include "unit/battle/BattleListStage.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A plain object that can have a health bar; its bonus stands in for the battle's super buff.
class Target : public BattleObject {
public:
    using BattleObject::createHealthBar;
    double bonus = 0;
    double getBonusDamage() const override { return bonus; }
};

// The stage supplies the list and the listed() check. The tests put objects on that list and then
// call their hit, effect and loop methods directly, so one loop() call is one step of the timed
// effects.
class DamageTest : public battle_testing::BattleListStage {
protected:
    // Builds a defending building at full hit points and puts it on the list, so a test changes
    // only the fields it is about. The raw pointer stays usable after the object dies, because the
    // list keeps dead objects until it is cleared. After clearAllObj() it must not be used again.
    Target* add(int hitPoints, bool withBar = true) {
        auto* o = new Target();
        o->kind = BattleObject::KIND_BUILDING;
        o->side = BattleObject::SIDE_DEFENDER;
        o->stats.maxHitPoints = o->stats.hitPoints = hitPoints;
        // The sample pack has neither picture: the bar must exist all the same.
        if (withBar) o->createHealthBar("Content/no_such_bar.png", "Content/no_such_bg.png");
        // The cell index is column plus row times the map's side, which puts each object on column
        // 40, row 40.
        o->moving.setCurCel(40 + 40 * BattleMap::kSide);
        list->addObj(o);
        return o;
    }
};

// The loss is the amount given, or the dealer's own damage when that is 0, times the sum of
// multiplier and bonus, cut to a whole number, plus the increase. The last row: 40 * (2.0 + 0.5) =
// 100, plus 3 is 103, so 897 of 1000 are left. In the first row the dealer's own 99 plays no part.
TEST_F(DamageTest, TheHitFormula) {
    const struct {
        const char* name;
        int given, own;
        double multiplier, bonus;
        int increase, left;
    } cases[] = {
        {"the amount given", 30, 99, 1.0, 0, 0, 970},
        {"0 takes the dealer's own damage", 0, 25, 1.0, 0, 0, 975},
        {"the multiplier, cut", 10, 0, 1.45, 0, 0, 986},     // 14.5
        {"multiplier plus bonus", 10, 0, 1.0, 0.29, 0, 988}, // 12.9
        {"the increase after the cut", 10, 0, 1.45, 0, 7, 979},
        {"own damage boosted", 0, 40, 2.0, 0.5, 3, 897},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty list, so both objects are made anew and nothing set for
        // one row reaches the next.
        list->clearAllObj();
        Target* target = add(1000);
        Target* dealer = add(10);
        dealer->side = BattleObject::SIDE_ATTACKER;
        dealer->stats.damage = c.own;
        dealer->damageMultiplier = c.multiplier;
        dealer->bonus = c.bonus;
        dealer->damageIncrease = c.increase;
        target->onDealDamage(dealer, c.given, -1);
        EXPECT_EQ(target->stats.hitPoints, c.left);
        // A hit also shows the bar and sets its timer to the full count. The percentage is taken
        // from the hit points after the hit, 97 for 970 of 1000.
        EXPECT_EQ(target->healthBarTimer, BattleObject::kHealthBarTicks);
        EXPECT_FLOAT_EQ(target->healthBar->getPercentage(), static_cast<float>(c.left * 100.0 / 1000));
        EXPECT_TRUE(target->healthBar->isVisible());
    }
}

// The damage buff of 30 percent becomes 0.3 and reaches the attacker's units and projectiles.
// Speed adds two sources: 12 from the buff for attacking units plus troopSpeedBonus of 5 for units
// of either side, so 17 and 5. A projectile gets no speed from either.
TEST_F(DamageTest, TheBattlesBuffsGoToAttackersOnly) {
    BattleMgr* battle = BattleMgr::getInstance();
    battle->addSuperBuff("SPE_12", 30.f);
    battle->addSuperBuff("SPE_13", 12.f);
    battle->troopSpeedBonus = 5;
    const struct {
        const char* name;
        int side, kind;
        double damage, speed;
    } cases[] = {
        {"attacking unit", BattleObject::SIDE_ATTACKER, BattleObject::KIND_UNIT, 0.3, 17},
        {"defending unit", BattleObject::SIDE_DEFENDER, BattleObject::KIND_UNIT, 0, 5},
        {"attacker's projectile", BattleObject::SIDE_ATTACKER, BattleObject::KIND_BULLET, 0.3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleObject o;
        o.side = c.side;
        o.kind = c.kind;
        // 0.3 has no exact binary form, so the damage is compared with a tolerance, while the
        // speeds are whole numbers and compare directly.
        EXPECT_NEAR(o.getBonusDamage(), c.damage, 1e-12);
        EXPECT_DOUBLE_EQ(o.getBuffSpeed(), c.speed);
    }
    // The bonus adds to the dealer's multiplier.
    Target* target = add(1000);
    // The dealer has to be a plain BattleObject: Target overrides getBonusDamage() with its own
    // field and would hide the battle's buff. The hit is then 100 * (1.0 + 0.3) = 130, which
    // leaves 870.
    auto* dealer = new BattleObject();
    dealer->side = BattleObject::SIDE_ATTACKER;
    list->addObj(dealer);
    target->onDealDamage(dealer, 100, -1);
    EXPECT_EQ(target->stats.hitPoints, 870);
}

TEST_F(DamageTest, NoHealthBarOrImmortalTakesNothing) {
    Target* dealer = add(10);
    // Without a bar even a blow of five times the hit points takes nothing, and the object stays
    // on the list.
    Target* bare = add(100, false);
    bare->onDealDamage(dealer, 500, -1);
    EXPECT_EQ(bare->stats.hitPoints, 100);
    EXPECT_TRUE(listed(bare));
    Target* guarded = add(100);
    guarded->onSetImortal(2);
    guarded->onDealDamage(dealer, 500, -1);
    EXPECT_EQ(guarded->stats.hitPoints, 100);
    // Two loops use up the two immortal ticks. The same dealer's next blow then counts in full,
    // 100 - 30 = 70.
    guarded->loop();
    guarded->loop();
    guarded->onDealDamage(dealer, 30, -1);
    EXPECT_EQ(guarded->stats.hitPoints, 70) << "immortality ran out";
}

TEST_F(DamageTest, DeathAtZeroLeavesTheListAndNamesTheKiller) {
    Target* dealer = add(10);
    dealer->typeCode = "ARM_2";
    Target* target = add(50);
    // This leaves exactly 1 hit point, the lowest value at which the object still lives and stays
    // listed.
    target->onDealDamage(dealer, 49, -1);
    EXPECT_TRUE(listed(target));
    target->onDealDamage(dealer, 1, 0);
    EXPECT_FALSE(listed(target));
    EXPECT_EQ(target->state, BattleObject::STATE_DEAD);
    EXPECT_EQ(target->killerCode, "ARM_2");
    EXPECT_EQ(target->healthBar, nullptr) << "destroyed";
    // Leaving the list does not free the object. It moves to the objects to delete, which is why
    // target can still be read and hit below.
    const auto& gone = list->getObjectsToDelete();
    EXPECT_NE(std::find(gone.begin(), gone.end(), target), gone.end()) << "kept until the battle is cleared";
    // A second blow on the dead object changes nothing.
    target->onDealDamage(dealer, 10, -1);
    EXPECT_EQ(target->stats.hitPoints, 0);
    // The second blow must not queue the object again, or the same pointer would stand twice among
    // the objects to delete.
    EXPECT_EQ(list->getObjectsToDelete().size(), 1u);
}

TEST_F(DamageTest, HealingStopsAtTheMaximum) {
    Target* target = add(200);
    target->stats.hitPoints = 50;
    // 50 + 100 = 150 of 200, so the bar stands at 75. The next heal would reach 250 and is held at
    // the maximum of 200.
    target->onHeal(100, false);
    EXPECT_EQ(target->stats.hitPoints, 150);
    EXPECT_FLOAT_EQ(target->healthBar->getPercentage(), 75.f);
    target->onHeal(100, true);
    EXPECT_EQ(target->stats.hitPoints, 200);
    EXPECT_EQ(target->healthBarTimer, BattleObject::kHealthBarTicks);
}

TEST_F(DamageTest, TheHealthBarHidesOnItsSlot) {
    Target* target = add(100);
    // The tick on which the timer falls depends on the id, and the tick expected at the end holds
    // only for id 0, so any other id stops the test here.
    ASSERT_EQ(target->objectId, 0);
    target->onDealDamage(target, 1, -1);
    // The timer falls on ticks whose floor-mod 5 is the id's: 31 of them hide it again.
    int hiddenAt = 0;
    // The ticks searched are all negative, which leaves 0 free to mean "not hidden yet". They also
    // check that the slot is right for negative ticks, where the plain % of C++ can give a
    // negative remainder.
    for (int tick = -200; tick < 0 && !hiddenAt; ++tick) {
        BattleMgr::getInstance()->setTick(tick);
        target->loop();
        if (!target->healthBar->isVisible()) hiddenAt = tick;
    }
    // The timer falls at -200, -195, -190 and so on. The 31st such tick is -200 + 5 * 30 = -50.
    EXPECT_EQ(hiddenAt, -200 + 5 * 30);
}

TEST_F(DamageTest, TimedEffectsEndOnTheirTick) {
    // start sets the effect off for the given ticks, and on reads back the fields that show it
    // running. Freeze and stun share the one flag, frozen.
    struct Case {
        const char* name;
        int ticks;
        std::function<void(Target&, int)> start;
        std::function<bool(const Target&)> on;
    };
    const Case cases[] = {
        {"freeze", 4, [](Target& o, int t) { o.onSetFreeze(t); }, [](const Target& o) { return o.frozen; }},
        {"stun", 3, [](Target& o, int t) { o.onSetStun(t); }, [](const Target& o) { return o.frozen; }},
        {"damage boost", 5, [](Target& o, int t) { o.onSetDamageBoost(2.5, t); },
         [](const Target& o) { return o.damageBoostOn && o.damageMultiplier == 2.5; }},
        {"speed boost", 6, [](Target& o, int t) { o.onSetSpeedBoost(40, t); },
         [](const Target& o) { return o.speedBoostOn && o.moving.speedBonus == 40; }},
        {"immortality", 3, [](Target& o, int t) { o.onSetImortal(t); },
         [](const Target& o) { return o.immortalTicks > 0; }},
        {"damage increase", 4, [](Target& o, int t) { o.onSetDamageIncrease(12, t); },
         [](const Target& o) { return o.damageIncrease == 12; }},
        {"repulsion", 2, [](Target& o, int t) { o.onSetRepulsed(t, 1, 2, 3, 4); },
         [](const Target& o) { return o.repulsedOn; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->clearAllObj();
        Target* o = add(100);
        o->kind = BattleObject::KIND_UNIT;
        o->side = BattleObject::SIDE_DEFENDER;
        c.start(*o, c.ticks);
        // The effect must hold after each loop but the last, then be gone: a freeze of 4 is on
        // after loops 1, 2 and 3 and off after loop 4. An end one tick early or late fails.
        for (int i = 1; i < c.ticks; ++i) {
            o->loop();
            EXPECT_TRUE(c.on(*o)) << "after " << i << " ticks";
        }
        o->loop();
        EXPECT_FALSE(c.on(*o)) << "after " << c.ticks << " ticks";
    }
}

// Freeze, damage boost and immortality refuse a new start while they run, so neither strength nor
// length changes. The freeze of 3 ends after three loops in all, although 10 was asked for after
// the first.
TEST_F(DamageTest, ARunningEffectIsNotRestarted) {
    Target* o = add(100);
    o->onSetFreeze(3);
    o->loop();
    o->onSetFreeze(10);
    o->loop();
    o->loop();
    EXPECT_FALSE(o->frozen) << "the second freeze was refused";
    o->onSetDamageBoost(2.0, 2);
    o->onSetDamageBoost(3.0, 9);
    EXPECT_EQ(o->damageMultiplier, 2.0);
    o->onSetImortal(2);
    o->onSetImortal(50);
    EXPECT_EQ(o->immortalTicks, 2);
    o->onSetSpeedBoost(0, 10);
    EXPECT_FALSE(o->speedBoostOn) << "a bonus of 0 is no boost";
    // The damage increase is set again whatever runs.
    o->onSetDamageIncrease(5, 3);
    // The new call replaces both amount and length: 8 for one tick takes over from 5 for three, so
    // a single loop brings the increase back to 0.
    o->onSetDamageIncrease(8, 1);
    EXPECT_EQ(o->damageIncrease, 8);
    o->loop();
    EXPECT_EQ(o->damageIncrease, 0);
}

TEST_F(DamageTest, OneSummonATick) {
    Target* o = add(100);
    o->summonsLeft = 2;
    o->summonCode = "ARM_1";
    o->loop();
    EXPECT_EQ(o->summonsLeft, 1);
    o->loop();
    // The third loop finds no summons left, and the count stays at 0 and does not go negative.
    o->loop();
    EXPECT_EQ(o->summonsLeft, 0);
}

// A jump sets pathMode to 2 for its length and the loop that uses up the last tick puts it back to
// 1. Here that is the third loop. The call is refused while the object is idle and while a jump is
// already running.
TEST_F(DamageTest, AJumpEndsByPlanningAgainOffTheWalls) {
    Target* o = add(100);
    o->kind = BattleObject::KIND_UNIT;
    o->side = BattleObject::SIDE_ATTACKER;
    o->state = BattleObject::STATE_IDLE;
    o->onSetDeeplevelBoost(5);
    EXPECT_EQ(o->jumpTicks, 0) << "only while moving or at a wall";
    o->state = BattleObject::STATE_MOVING;
    o->onSetDeeplevelBoost(3);
    EXPECT_EQ(o->jumpTicks, 3);
    EXPECT_EQ(o->pathMode, 2) << "walls may be crossed";
    o->onSetDeeplevelBoost(9);
    EXPECT_EQ(o->jumpTicks, 3) << "no second jump";
    o->loop();
    o->loop();
    EXPECT_EQ(o->pathMode, 2);
    o->loop();
    EXPECT_EQ(o->jumpTicks, 0);
    EXPECT_EQ(o->pathMode, 1);
}

TEST_F(DamageTest, EffectsAreNamedAttachedOnceAndRemoved) {
    Target* bare = add(100);
    EXPECT_EQ(bare->addOtherEffect("HP_DEF", 5, engine::Vec2(), 3), nullptr) << "no avatar, no effect";
    struct Case {
        const char* code;
        const char* effect;
        float y, scale;
    };
    // Offset (0, 10); the unit's number picks the raise and the scale.
    const Case cases[] = {
        {"ARM_6", "NewAtkBuff", 50, 1.f},  {"ARM_1", "NewAtkBuff", 10, 1.f}, {"ARM_4", "NewAtkBuff", -10, 1.f},
        {"ARM_4", "BuffSpeed", 10, 1.3f},  {"ARM_5", "BuffSpeed", 10, 1.f},  {"ARM_12", "BuffSpeed", 10, 1.3f},
        {"ARM_40", "NewAtkBuff", 10, 1.f}, {"DEF_1", "HP_DEF", 10, 1.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.effect);
        list->clearAllObj();
        Target* o = add(100);
        o->kind = c.code[0] == 'A' ? BattleObject::KIND_UNIT : BattleObject::KIND_DEFENCE;
        o->typeCode = c.code;
        o->avatar = Avatar::create();
        // The object holds its avatar by a plain pointer, so the test takes a reference for it.
        // destroy() clears that pointer at the end of the row.
        o->avatar->retain();
        FramesEffect* e = o->addOtherEffect(c.effect, 5, engine::Vec2(0, 10), 3);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getParent(), o->avatar);
        EXPECT_FLOAT_EQ(e->getPosition().y, c.y);
        EXPECT_FLOAT_EQ(e->getScaleX(), c.scale);
        // A second call with a name already attached returns the effect that is there. The count
        // of 2 below is therefore this effect and "frozen", with no duplicate.
        EXPECT_EQ(o->addOtherEffect(c.effect, 5, engine::Vec2(0, 99), 3), e) << "one of a name";
        o->addOtherEffect("frozen", 5, engine::Vec2(), 3);
        EXPECT_EQ(o->effects.size(), 2u);
        o->removeOtherEffect("frozen");
        EXPECT_FALSE(o->hasEffect("frozen"));
        EXPECT_TRUE(o->hasEffect(c.effect));
        o->addOtherEffect("frozen", 5, engine::Vec2(), 3);
        o->removeOtherEffect("");
        EXPECT_TRUE(o->effects.empty()) << "an empty name removes all";
        // One effect is attached again so that destroy() has something to remove. destroy()
        // empties the object but does not free it, so its fields can still be checked.
        o->addOtherEffect("frozen", 5, engine::Vec2(), 3);
        o->destroy();
        EXPECT_EQ(o->avatar, nullptr);
        EXPECT_EQ(o->healthBar, nullptr);
        EXPECT_TRUE(o->effects.empty());
        EXPECT_EQ(o->state, BattleObject::STATE_DEAD);
    }
}

} // namespace
