// A battle object's figures come from its configuration record: cells become map pixels at the
// map's scale (ranges of defences, traps and spells also times 1.333), seconds become whole
// ticks, and a unit's speed keeps one decimal, cut rather than rounded.
#include "Game/Battle/BaseInfo.h"
#include "Game/Data/DataDefenseStruct.h"
#include "Game/Data/DataSpell.h"
#include "Game/Data/DataTrap.h"
#include "Game/Data/TroopInfoStruct.h"
#include "Game/Map/MapMgr.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

namespace {

class BaseInfoTest : public testing_support::AppFixture {};

TEST_F(BaseInfoTest, UnitSpeedIsCutToOneDecimal) {
    const struct {
        double moveSpeed, scale, speed;
    } cases[] = {
        {10, 1.0, 57.0},  // 10 x 0.125 x 38 x 1.2
        {13, 1.0, 74.1},  // 74.1 exactly
        {24, 1.0, 136.7}, // 136.79999999999998 in doubles
        {11, 0.8, 50.1},  // 50.16: cut, not rounded to 50.2
        {16, 0.6, 54.7},  // 54.72
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moveSpeed);
        // The scale is shared by the whole program and goes into the speed as the record is
        // converted, so each case sets it before setTroopInfo. For 11 at scale 0.8: 11 x 0.125 x
        // 38 x 0.8 x 1.2 = 50.16, cut to 50.1.
        MapMgr::scale = c.scale;
        TroopInfoStruct t;
        t.moveSpeed = c.moveSpeed;
        BaseInfo info;
        info.setTroopInfo(t);
        // This comparison allows a difference of a few last binary digits only, so a speed of
        // 136.8 does not pass for 136.7.
        EXPECT_DOUBLE_EQ(info.speed, c.speed);
    }
}

TEST_F(BaseInfoTest, UnitRecordFillsItsFields) {
    MapMgr::scale = 0.5;
    TroopInfoStruct t;
    t.hitpoints = 45;
    t.attackRange = 4;
    t.attackRadius = 1.5;
    t.attackSpeed = 0.25; // 7.5 ticks
    t.damagePerAttack = 9;
    t.type = "ARM_3";
    t.level = 2;
    t.favoriteTarget = "Resource";
    t.housingSpace = 5;
    BaseInfo info;
    info.setTroopInfo(t);
    EXPECT_EQ(info.maxHitPoints, 45);
    EXPECT_EQ(info.hitPoints, 45);
    // A unit's distances are cells x 38 x scale with no 1.333: 4 cells give 76 pixels and the
    // 1.5-cell splash 28.5.
    EXPECT_DOUBLE_EQ(info.range, 4 * 38 * 0.5);
    EXPECT_DOUBLE_EQ(info.splashRadius, 1.5 * 38 * 0.5);
    EXPECT_EQ(info.attackInterval, 7);
    EXPECT_EQ(info.damage, 9);
    EXPECT_EQ(info.typeCode, "ARM_3");
    EXPECT_EQ(info.level, 2);
    EXPECT_EQ(info.favoriteTarget, "Resource");
    EXPECT_EQ(info.housingSpace, 5);
    EXPECT_DOUBLE_EQ(info.minRange, 0) << "units have no minimum range";
}

TEST_F(BaseInfoTest, DefenceTrapAndSpellRangesTakeTheMapFactor) {
    MapMgr::scale = 1;
    struct Case {
        const char* name;
        // Starts empty and is filled through the array index below, so the setter calls must
        // follow the order of the rows.
        BaseInfo info;
        double range, minRange, splash;
        int interval, damage, hitPoints;
    };
    DataDefenseStruct d;
    d.maxRange = 9;
    d.minRange = 4;
    d.attackRadius = 1;
    d.attackSpeed = 1.5;
    d.damagePerShot = 30;
    d.hitpoints = 400;
    DataTrap t;
    t.triggerRadius = 1.5;
    t.blastRadius = 2;
    t.timeActive = 0.5;
    t.damage = 20;
    t.skillSlotsWorth = 3;
    DataSpell s;
    s.randomRadius = 3;
    s.radius = 2.5;
    s.timeBetweenStrikes = 0.4;
    s.damagePerStrike = 150;
    // At scale 1 the defence's range is 9 x 38 x 1.333 = 455.886 and its interval 1.5 s x 30 ticks
    // = 45. The trap's trigger radius gives 1.5 x 38 x 1.333 = 75.981, and its single hit point
    // comes from the setter, as DataTrap is given none here.
    Case cases[] = {
        {"defence", {}, 455.886, 202.616, 38.0, 45, 30, 400},
        {"trap", {}, 75.981, 0, 101.308, 15, 20, 1},
        {"spell", {}, 151.962, 0, 126.635, 12, 150, 0},
    };
    cases[0].info.setDefensesInfo(d);
    cases[1].info.minRange = 5; // a trap always has none
    cases[1].info.setTrapInfo(t);
    cases[2].info.setSpellInfo(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.info.range, c.range, 1e-9);
        EXPECT_NEAR(c.info.minRange, c.minRange, 1e-9);
        EXPECT_NEAR(c.info.splashRadius, c.splash, 1e-9) << "a defence's splash has no 1.333";
        EXPECT_EQ(c.info.attackInterval, c.interval);
        EXPECT_EQ(c.info.damage, c.damage);
        EXPECT_EQ(c.info.hitPoints, c.hitPoints);
    }
    // A trap's skillSlotsWorth lands in the field that holds a unit's housing space.
    EXPECT_EQ(cases[1].info.housingSpace, 3);
}

// Seconds x 30 can lie far outside int, where a plain cast is undefined in C++. The result is held
// at the nearest int limit instead.
TEST_F(BaseInfoTest, ARecordOfNoNumberGivesSafeTicks) {
    TroopInfoStruct t;
    t.attackSpeed = 1e300;
    BaseInfo info;
    info.setTroopInfo(t);
    EXPECT_EQ(info.attackInterval, 2147483647);
    t.attackSpeed = -1e300;
    info.setTroopInfo(t);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int literal.
    EXPECT_EQ(info.attackInterval, -2147483647 - 1);
}

} // namespace
