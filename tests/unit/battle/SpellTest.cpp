// Spells in a battle: when each kind pulses and ends, where the lightning's strikes fall and what
// their bullets do, who the healing, rage, jump and freeze reach, and the instant kinds that act
// once on the whole battlefield without entering the object list.
#include "Game/Battle/BaseInfo.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/BattleSpells.h"
#include "Game/BattleObjects/BuildingWall.h"
#include "Game/BattleObjects/Bullet.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "unit/battle/TroopStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Level 1 of each kind pulses; level 2 has no strikes; level 3 of the healing has no time between
// strikes and level 3 of the freeze a freeze time (15 ticks) below its counter's start (60 - 40). Intervals: lightning 12 ticks, healing 15,
// rage 9, jump 30, freeze 30, fire rain 6.
constexpr const char* kSpellBase = R"({
 "SPE_1": {"radius": 2.0, "randomRadius": 1.0, "timeBetweenStrikes": 0.4, "numberOfStrikes": 3},
 "SPE_2": {"radius": 3.0, "randomRadius": 3.0, "timeBetweenStrikes": 0.5, "numberOfStrikes": 4},
 "SPE_3": {"radius": 3.0, "randomRadius": 3.0, "timeBetweenStrikes": 0.3, "numberOfStrikes": 3},
 "SPE_4": {"radius": 3.0, "randomRadius": 3.0, "timeBetweenStrikes": 1.0, "numberOfStrikes": 2},
 "SPE_5": {"radius": 3.0, "randomRadius": 3.0, "timeBetweenStrikes": 1.0, "numberOfStrikes": 1},
 "SPE_7": {"radius": 2.0, "randomRadius": 3.0, "timeBetweenStrikes": 0.2, "numberOfStrikes": 5},
 "SPE_11": {"numberOfStrikes": 1}, "SPE_12": {"numberOfStrikes": 1}, "SPE_13": {"numberOfStrikes": 1}
})";
// A level row overrides the base record where both hold a field: SPE_2 has 4 strikes in the base,
// 0 at level 2, and at level 3 keeps the 4 but loses the pause. Times are seconds at 30 ticks
// each, so a boostTime of 1.0 is 30 ticks. For SPE_5 damgeBoost is the freeze time: 3.0 gives 90
// ticks, 0.5 gives 15.
constexpr const char* kSpellLevel = R"({
 "SPE_1": {"1": {"damagePerStrike": 70}, "2": {"damagePerStrike": 70, "numberOfStrikes": 0}},
 "SPE_2": {"1": {"damagePerStrike": 25}, "2": {"damagePerStrike": 25, "numberOfStrikes": 0},
           "3": {"damagePerStrike": 25, "timeBetweenStrikes": 0}},
 "SPE_3": {"1": {"damgeBoost": 1.5, "speedBoost": 20, "boostTime": 1.0},
           "2": {"damgeBoost": 1.5, "speedBoost": 20, "boostTime": 1.0, "numberOfStrikes": 0}},
 "SPE_4": {"1": {"boostTime": 2.0}, "2": {"boostTime": 2.0, "numberOfStrikes": 0}},
 "SPE_5": {"1": {"damgeBoost": 3.0}, "2": {"damgeBoost": 3.0, "numberOfStrikes": 0},
           "3": {"damgeBoost": 0.5, "timeBetweenStrikes": 2.0}},
 "SPE_7": {"1": {"damagePerStrike": 40}, "2": {"damagePerStrike": 40, "numberOfStrikes": 0}},
 "SPE_11": {"1": {"totalDamage": 300}},
 "SPE_12": {"1": {"totalDamage": 20}},
 "SPE_13": {"1": {"totalDamage": 15}}
})";
// Far above any single hit here (the largest is 70), so a struck figure stays alive and its loss
// can be read off exactly.
constexpr int kFigureHitPoints = 1000;

// An object of no class of its own: kind, side, layer and a health bar to take hits and heals.
class Figure : public BattleObject {
public:
    // A figure starts at full hit points, so a test of healing has to lower them first or the mend
    // would not show.
    Figure(int ofKind, int onSide, int onLayer, int startState) {
        kind = ofKind;
        side = onSide;
        layer = onLayer;
        state = startState;
        typeCode = "FIG_1";
        stats.maxHitPoints = stats.hitPoints = kFigureHitPoints;
        createHealthBar("", "");
    }
};

// Shared stage for the spell tests. Tests place figures first, drop a spell and then step the
// battle tick by tick, counting from the tick of the drop.
class SpellTest : public battle_testing::TroopStage {
protected:
    // Column 66, row 66 on a grid 132 wide, so the index is 8778. Three of these cells make one
    // city cell, which puts the drop in city cell (22, 22).
    static constexpr int kDropCell = 66 + 66 * 132;
    static constexpr int G = BattleObject::LAYER_GROUND;
    static constexpr int A = BattleObject::LAYER_AIR;
    static constexpr int ATT = BattleObject::SIDE_ATTACKER;
    static constexpr int DEF = BattleObject::SIDE_DEFENDER;

    // The stage must exist before its resources are written, and both files must be written before
    // JsonMgr::init reads them. The clock starts at 100, so the first pulse of a spell dropped at
    // once comes on tick 140.
    void SetUp() override {
        TroopStage::SetUp();
        writeResource("json/SpellBase.json", kSpellBase);
        writeResource("json/SpellLevel.json", kSpellLevel);
        JsonMgr::getInstance()->init();
        battle->setTick(100);
    }
    // A refused spell comes back as null. EXPECT only records that, because ASSERT cannot be used
    // in a function that returns a value, so callers must ASSERT on the result before using it.
    SpellObject* drop(const std::string& code, int level = 1, int cell = kDropCell, int side = ATT) {
        auto* spell = dynamic_cast<SpellObject*>(battle->addSpell(code, cell, level, false, side));
        EXPECT_NE(spell, nullptr) << code;
        return spell;
    }
    // Undoes the index made by x + y * 132: for 8778 the remainder is 66 and the quotient is 66.
    engine::Vec2 pointOf(int cell) const { return battleMap->isoToPoint(cell % kSide, cell / kSide); }
    // A figure `dx`, `dy` map pixels from the point, in the list.
    Figure* figure(const engine::Vec2& at, double dx, double dy, int ofKind, int onSide, int onLayer = G,
                   int startState = BattleObject::STATE_MOVING) {
        auto* f = new Figure(ofKind, onSide, onLayer, startState);
        // Offsets are map pixels, not cells, so a distance from cells() can be passed straight in.
        f->moving.x = at.x + dx;
        f->moving.y = at.y + dy;
        list()->addObj(f);
        return f;
    }
    // Follows the current MapMgr::scale, so a test that changes the scale must do so before it
    // measures.
    static double cells(double n) { return BaseInfo::rangeToPixels(n); }

    // Ticks after the drop on which the spell pulsed, and the tick it left the list (0: never).
    struct Timeline {
        std::vector<int> pulses;
        int gone = 0;
    };
    // Steps the battle until the spell leaves the list or `most` ticks have run. A spell that
    // never ends leaves `gone` at 0 instead of hanging the test.
    Timeline follow(SpellObject* spell, int most) {
        Timeline t;
        const int dropped = now();
        int strikes = spell->strikesLeft;
        for (int i = 0; i < most && listed(spell); ++i) {
            tick();
            // A pulse is seen as a drop in strikesLeft, so this suits only the kinds that count
            // strikes there. It comes before the check of the list, so a tick that both pulsed and
            // ended the spell would be recorded as both.
            if (spell->strikesLeft < strikes) t.pulses.push_back(now() - dropped);
            strikes = spell->strikesLeft;
            if (!listed(spell)) t.gone = now() - dropped;
        }
        return t;
    }
};

// The pulse counter starts at the interval minus 40, which is why the first pulse comes at 40
// whatever the interval. Lightning: 12 - 40 = -28, reaches 12 after 40 ticks, pulses again at 52
// and 64, then finds no strikes left at 76.
TEST_F(SpellTest, EachKindPulsesFortyTicksAfterTheDropThenEveryIntervalAndEndsOneIntervalAfterItsLast) {
    struct Case {
        const char* code;
        std::vector<int> pulses;
        int gone;
    };
    // The freeze has no row here: its strikesLeft holds a freeze time in ticks, not a number of
    // pulses.
    const Case cases[] = {
        {"SPE_1", {40, 52, 64}, 76},
        {"SPE_2", {40, 55, 70, 85}, 100},
        {"SPE_4", {40, 70}, 100},
        {"SPE_7", {40, 46, 52, 58, 64}, 70},
        // The rage tests its strikes first: it ends on the tick after its last pulse.
        {"SPE_3", {40, 49, 58}, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh list: a landing strike of the case before would make the list skip the next
        // object for a tick.
        list()->clearAllObj();
        SpellObject* spell = drop(c.code);
        ASSERT_NE(spell, nullptr);
        // 400 ticks is four times the longest life in the table, so a `gone` of 0 means the spell
        // really got stuck.
        const Timeline t = follow(spell, 400);
        EXPECT_EQ(t.pulses, c.pulses);
        EXPECT_EQ(t.gone, c.gone);
    }
}

// The strikes are tested only when the counter first reaches the interval, so an empty spell still
// waits its 40 ticks. The rage tests them on every tick and goes at once.
TEST_F(SpellTest, NoStrikesEndsFortyTicksAfterTheDropWithoutAPulseAndTheRageOnItsFirstTick) {
    struct Case {
        const char* code;
        int gone;
    };
    const Case cases[] = {{"SPE_1", 40}, {"SPE_2", 40}, {"SPE_4", 40}, {"SPE_7", 40}, {"SPE_3", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SpellObject* spell = drop(c.code, 2);
        ASSERT_NE(spell, nullptr);
        const Timeline t = follow(spell, 400);
        EXPECT_TRUE(t.pulses.empty());
        EXPECT_EQ(t.gone, c.gone);
        // Ending without a pulse must not have fired a bullet either.
        EXPECT_EQ(spell->getLastStrike(), nullptr);
    }
}

TEST_F(SpellTest, NoTimeBetweenStrikesPulsesOnEveryTickAndStillEnds) {
    // Met only on the tick it equals the interval, the counter would run past 0 for ever.
    SpellObject* spell = drop("SPE_2", 3);
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->getPulseInterval(), 0);
    // The counter starts at 0 - 40 and reaches 0 at tick 40. From there every tick counts as due:
    // four strikes go on 40 to 43, and tick 44 finds none left.
    const Timeline t = follow(spell, 400);
    EXPECT_EQ(t.pulses, (std::vector<int>{40, 41, 42, 43}));
    EXPECT_EQ(t.gone, 44);
}

// The healing is the only object in the list. Its last pulse is at 85 and it ends at 100, so the
// battle has to be open after 99 ticks and over after one more.
TEST_F(SpellTest, ASpellIsAnAttackerThatHoldsTheBattleOpenUntilItEnds) {
    battle->setPhase(BattleMgr::PHASE_DEPLOYED);
    SpellObject* spell = drop("SPE_2");
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->kind, BattleObject::KIND_SPELL);
    ticks(99);
    EXPECT_FALSE(battle->isEnded());
    tick();
    EXPECT_FALSE(listed(spell));
    EXPECT_TRUE(battle->isEnded());
    EXPECT_EQ(battle->getEndReason(), BattleMgr::END_ALL_DEAD);
}

// Where each of the lightning's strikes fell, as the points its bullets were aimed at (a pooled
// bullet comes back for a later strike: a strike is told by the strikes left).
std::vector<std::pair<float, float>> strikePoints(SpellObject* spell, int ticksToRun,
                                                  const std::function<void()>& tickOnce) {
    // A free function has no fixture to step, so the caller hands in its own tick as a function.
    std::vector<std::pair<float, float>> points;
    int strikes = spell->strikesLeft;
    for (int i = 0; i < ticksToRun; ++i) {
        tickOnce();
        const Bullet* shot = spell->getLastStrike();
        // Both tests are needed. The bullet is null before the first strike and after a landing,
        // and one in flight stays visible for several ticks, so only the fall in strikesLeft marks
        // a new strike. The points are narrowed to float to compare exactly with a Vec2.
        if (shot && spell->strikesLeft < strikes)
            points.emplace_back(static_cast<float>(shot->targetX), static_cast<float>(shot->targetY));
        strikes = spell->strikesLeft;
    }
    return points;
}

TEST_F(SpellTest, TheFirstStrikeFallsOnTheCellAndLaterOnesWhereTheTickPutsThemTheSameOnAReplay) {
    SpellObject* first = drop("SPE_1");
    ASSERT_NE(first, nullptr);
    const int dropTick = now();
    // 80 ticks cover the pulses at 40, 52 and 64 and the end at 76.
    const auto points = strikePoints(first, 80, [this] { tick(); });
    ASSERT_EQ(points.size(), 3u);
    const engine::Vec2 cell = pointOf(kDropCell);
    // Exact equality is meant: the first strike takes the drop cell's point with no offset at all.
    EXPECT_EQ(points[0], std::make_pair(cell.x, cell.y));
    EXPECT_NE(points[1], points[0]);
    EXPECT_NE(points[2], points[1]);
    // The second strike: the iso offset the tick of the first pulse gave.
    const int firstPulse = dropTick + 40;
    // Each pulse sets the place of the next one. The strike at 52 ticks after the drop therefore
    // depends on the tick of the pulse at 40, not on its own.
    const engine::Vec2 second = battleMap->isoToPoint(66 + tickMod(firstPulse, 18) - 9,
                                                      66 + tickMod(firstPulse, 13) - 6);
    EXPECT_EQ(points[1], std::make_pair(second.x, second.y));

    // The same drop on the same tick of a fresh battle falls on the same points.
    list()->clearAllObj();
    // Offsets come from the battle's absolute tick, so the clock has to go back to the same drop
    // tick. A drop on another tick could fall elsewhere.
    battle->setTick(dropTick);
    SpellObject* again = drop("SPE_1");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(strikePoints(again, 80, [this] { tick(); }), points);
}

// Differs from the lightning only in the row: the tick is taken over 12 steps here and over 13
// there, while the column uses 18 in both.
TEST_F(SpellTest, TheFireRainTakesItsRowOffsetOverTwelveSteps) {
    SpellObject* rain = drop("SPE_7");
    ASSERT_NE(rain, nullptr);
    const int firstPulse = now() + 40;
    // 50 ticks are enough for the pulses at 40 and 46, and the second is the first one to carry an
    // offset.
    const auto points = strikePoints(rain, 50, [this] { tick(); });
    ASSERT_GE(points.size(), 2u);
    const engine::Vec2 second = battleMap->isoToPoint(66 + tickMod(firstPulse, 18) - 9,
                                                      66 + tickMod(firstPulse, 12) - 6);
    EXPECT_EQ(points[1], std::make_pair(second.x, second.y));
}

// Each figure isolates one condition: two stand at 0.9 and 1.1 of the splash to bracket its edge,
// while the flyer and the own unit stand dead centre, so only layer or side can spare them.
TEST_F(SpellTest, AStrikeIsAGroundBulletOfTheSpellThatLandsTenTicksLaterOnEnemiesInItsSplash) {
    const engine::Vec2 at = pointOf(kDropCell);
    const double splash = cells(2.0);
    Figure* inside = figure(at, splash * 0.9, 0, BattleObject::KIND_BUILDING, DEF);
    Figure* outside = figure(at, splash * 1.1, 0, BattleObject::KIND_BUILDING, DEF);
    Figure* flying = figure(at, 0, 0, BattleObject::KIND_UNIT, DEF, A);
    Figure* own = figure(at, 0, 0, BattleObject::KIND_UNIT, ATT);
    // The event's damage buff raises the attackers' blows, never a strike of the sky.
    battle->addSuperBuff("SPE_12", 50);
    SpellObject* spell = drop("SPE_1");
    ASSERT_NE(spell, nullptr);
    ticks(40);
    Bullet* shot = spell->getLastStrike();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(listed(shot));
    EXPECT_EQ(shot->bulletKind, SpellObject::kStrikeBullet);
    EXPECT_EQ(shot->stats.damage, 70);
    EXPECT_DOUBLE_EQ(shot->splashRadius, splash);
    EXPECT_EQ(shot->getFlightTicks(), SpellObject::kStrikeFlightTicks);
    EXPECT_EQ(shot->side, ATT);
    EXPECT_EQ(shot->targetLayers, BattleObject::LAYER_GROUND);
    EXPECT_EQ(shot->getOwner(), spell);
    // The bullet fired at tick 40 is still in the air at 49 and lands at 50. The next strike is
    // not fired before 52, so exactly one hit of 70 is counted below.
    ticks(9);
    EXPECT_EQ(inside->stats.hitPoints, kFigureHitPoints);
    tick();
    EXPECT_FALSE(listed(shot));
    // The pool hands the bullet to another shooter: it is no longer the spell's strike.
    EXPECT_EQ(spell->getLastStrike(), nullptr);
    Bullet* reused = Bullet::getABullet();
    // Once back in the list the same bullet object would pass a check that only looked for the old
    // pointer there, so the spell must tell whose bullet it is now.
    list()->addObj(reused);
    EXPECT_EQ(spell->getLastStrike(), nullptr);
    EXPECT_EQ(inside->stats.hitPoints, kFigureHitPoints - 70);
    EXPECT_EQ(outside->stats.hitPoints, kFigureHitPoints);
    EXPECT_EQ(flying->stats.hitPoints, kFigureHitPoints);
    EXPECT_EQ(own->stats.hitPoints, kFigureHitPoints);
}

// With the records above the lightning reaches 1 + 1 = 2 cells and the fire rain 3 + 1 = 4. The
// healing gets its plain 3, so the extra cell belongs to the strike kinds.
TEST_F(SpellTest, TheLightningAndTheFireRainReachOneCellFartherThanTheirRecord) {
    for (const char* code : {"SPE_1", "SPE_7"}) {
        SCOPED_TRACE(code);
        SpellObject* spell = drop(code);
        ASSERT_NE(spell, nullptr);
        EXPECT_DOUBLE_EQ(spell->stats.range, cells(spell->spell.randomRadius) + cells(1));
    }
    SpellObject* heal = drop("SPE_2");
    ASSERT_NE(heal, nullptr);
    EXPECT_DOUBLE_EQ(heal->stats.range, cells(3.0));
}

TEST_F(SpellTest, AtHalfTheMapScaleTheRadiiTheSplashAndTheRageSpeedAreHalved) {
    // The scale is static and shared with other tests. The destructor puts it back even when an
    // ASSERT leaves the test early, and the old value must be saved before the new one is set.
    struct ScaleBack {
        double was = MapMgr::scale;
        ~ScaleBack() { MapMgr::scale = was; }
    } scaleBack;
    MapMgr::scale = 0.5;
    // One cell is 38 x 0.5 x 1.333 = 25.327 map pixels.
    SpellObject* lightning = drop("SPE_1");
    ASSERT_NE(lightning, nullptr);
    // Two cells of 25.327: one from the random radius and one added.
    EXPECT_NEAR(lightning->stats.range, 50.654, 1e-9) << "its random radius and one cell";
    EXPECT_NEAR(lightning->stats.splashRadius, 50.654, 1e-9);
    SpellObject* heal = drop("SPE_2");
    ASSERT_NE(heal, nullptr);
    // Three cells of 25.327, with nothing added for the healing.
    EXPECT_NEAR(heal->stats.range, 75.981, 1e-9);

    // The first strike falls on the cell: 0.9 of the splash away is hit, 1.1 is not.
    const engine::Vec2 at = pointOf(kDropCell);
    Figure* inside = figure(at, 50.654 * 0.9, 0, BattleObject::KIND_BUILDING, DEF);
    Figure* outside = figure(at, 50.654 * 1.1, 0, BattleObject::KIND_BUILDING, DEF);
    Figure* own = figure(at, 0, 0, BattleObject::KIND_UNIT, ATT);
    SpellObject* rage = drop("SPE_3");
    ASSERT_NE(rage, nullptr);
    // Tick 50 is when the first strike lands, two ticks before the second is fired. The rage has
    // pulsed at 40 and 49, and its 30-tick boost is still running.
    ticks(50);
    EXPECT_EQ(inside->stats.hitPoints, kFigureHitPoints - 70);
    EXPECT_EQ(outside->stats.hitPoints, kFigureHitPoints);
    // The rage's 20 as speed: 20 x 0.125 x 38 x 1.2 x 0.5 = 57 pixels.
    EXPECT_TRUE(own->speedBoostOn);
    EXPECT_DOUBLE_EQ(own->moving.speedBonus, 57 + own->getBuffSpeed());
}

TEST_F(SpellTest, HealingMendsEveryOwnSideObjectInItsRadiusOfAnyKindAndNoEnemy) {
    const engine::Vec2 at = pointOf(kDropCell);
    const double radius = cells(3.0);
    struct Case {
        const char* name;
        int kind;
        int side;
        int layer;
        double dx;
        bool healed;
    };
    const Case cases[] = {
        {"own ground unit", BattleObject::KIND_UNIT, ATT, G, 0, true},
        {"own flyer", BattleObject::KIND_UNIT, ATT, A, radius * 0.5, true},
        {"own building", BattleObject::KIND_BUILDING, ATT, G, -radius * 0.9, true},
        {"own unit outside", BattleObject::KIND_UNIT, ATT, G, radius * 1.1, false},
        {"enemy unit", BattleObject::KIND_UNIT, DEF, G, 0, false},
        {"enemy defence", BattleObject::KIND_DEFENCE, DEF, G, 0, false},
        // Projectiles, obstacles, traps, spells and decorations are never in an area.
        {"own trap", BattleObject::KIND_TRAP, ATT, G, 0, false},
    };
    std::vector<Figure*> figures;
    for (const Case& c : cases) {
        Figure* f = figure(at, c.dx, 0, c.kind, c.side, c.layer);
        // Half of the full bar leaves room for the mend to show.
        f->stats.hitPoints = 500;
        figures.push_back(f);
    }
    SpellObject* spell = drop("SPE_2");
    ASSERT_NE(spell, nullptr);
    // Stops on the first pulse and 15 ticks short of the second, so a healed figure has gained 25
    // exactly once: 500 becomes 525.
    ticks(40);
    for (size_t i = 0; i < figures.size(); ++i)
        EXPECT_EQ(figures[i]->stats.hitPoints, cases[i].healed ? 525 : 500) << cases[i].name;
}

TEST_F(SpellTest, TheRangeEffectAndTheBoltLiveOnlyAsLongAsTheSpell) {
    // No falling picture in the pack: the range effect shows at the drop.
    SpellObject* heal = drop("SPE_2");
    SpellObject* lightning = drop("SPE_1");
    ASSERT_NE(heal, nullptr);
    ASSERT_NE(lightning, nullptr);
    ASSERT_NE(heal->getRangeEffect(), nullptr);
    EXPECT_EQ(heal->getRangeEffect()->getParent(), battleMap);
    ticks(40);
    // The bolt belongs to the lightning class alone and appears with the first strike, so it can
    // be fetched only after the 40 ticks.
    auto* bolt = dynamic_cast<LightingSpell*>(lightning)->getBolt();
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->getParent(), battleMap);
    // Retained here to see it leave the map.
    bolt->retain();
    // Taken while the spell is alive, since getRangeEffect returns null once it has ended. The
    // extra reference keeps the node readable for the parent check and is given back at the end.
    engine::Node* range = heal->getRangeEffect();
    range->retain();
    // Tick 100 is past both ends: the lightning goes at 76 and the healing at 100.
    ticks(60);
    EXPECT_FALSE(listed(heal));
    EXPECT_FALSE(listed(lightning));
    EXPECT_EQ(heal->getRangeEffect(), nullptr);
    EXPECT_EQ(dynamic_cast<LightingSpell*>(lightning)->getBolt(), nullptr);
    EXPECT_EQ(range->getParent(), nullptr);
    EXPECT_EQ(bolt->getParent(), nullptr);
    range->release();
    bolt->release();
}

// The first rage pulses 40, 49 and 58 ticks after its drop, the second 45, 54 and 63 on the same
// clock. All later pulses fall inside the boost that runs from 40 to 70, so none may restart it,
// and none is left to start a new one at 70.
TEST_F(SpellTest, RageBoostsOwnSideObjectsOnceAndASecondRageDoesNotExtendTheBoost) {
    const engine::Vec2 at = pointOf(kDropCell);
    Figure* own = figure(at, 0, 0, BattleObject::KIND_UNIT, ATT);
    Figure* enemy = figure(at, 0, 0, BattleObject::KIND_UNIT, DEF);
    SpellObject* first = drop("SPE_3");
    ASSERT_NE(first, nullptr);
    ticks(5);
    SpellObject* second = drop("SPE_3");
    ASSERT_NE(second, nullptr);
    ticks(35); // the first pulse of the first spell
    // 20 x 0.125 x 38 x 1.2 is 114, then scaled by the map and cut to a whole number.
    const int bonus = clampToInt(20 * 0.125 * 38 * 1.2 * MapMgr::scale);
    EXPECT_TRUE(own->damageBoostOn);
    EXPECT_DOUBLE_EQ(own->damageMultiplier, 1.5);
    EXPECT_EQ(own->damageBoostDuration, 30);
    EXPECT_TRUE(own->speedBoostOn);
    EXPECT_DOUBLE_EQ(own->moving.speedBonus, bonus + own->getBuffSpeed());
    EXPECT_FALSE(enemy->damageBoostOn);
    EXPECT_FALSE(enemy->speedBoostOn);
    // Both spells pulse again while it runs (the second first at 5 ticks on): it still ends 30
    // ticks after it began.
    ticks(29);
    EXPECT_TRUE(own->damageBoostOn);
    EXPECT_TRUE(own->speedBoostOn);
    tick();
    EXPECT_FALSE(own->damageBoostOn);
    EXPECT_FALSE(own->speedBoostOn);
    EXPECT_DOUBLE_EQ(own->damageMultiplier, 1.0);
}

// At 30 ticks a second this pause is -2.4 billion ticks, beyond the range of an int. It has to
// become 0, which gives pulses on consecutive ticks from 40.
TEST_F(SpellTest, ANegativePauseBetweenPulsesIsTakenAsNone) {
    writeResource("json/SpellBase.json", R"({"SPE_1": {"radius": 2.0, "randomRadius": 1.0,
        "timeBetweenStrikes": -80000000.0, "numberOfStrikes": 3}})");
    // Reads the records again, since SetUp has already loaded the usual ones. The level rows stay
    // as they were written there.
    JsonMgr::getInstance()->init();
    SpellObject* spell = drop("SPE_1");
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->stats.attackInterval, 0);
    const Timeline t = follow(spell, 200);
    EXPECT_EQ(t.pulses, (std::vector<int>{40, 41, 42}));
    EXPECT_GT(t.gone, 0) << "it ends";
}

TEST_F(SpellTest, JumpLetsOwnWalkersCrossWallsAndLeavesEnemyWallsTranslucentOnlyWhileItLives) {
    // Walls a city cell from the drop cell's city cell (22, 22), and one far off.
    for (int x : {21, 22, 23, 5})
        battle->setWall(BattleBuilding{500 + x, "WAL_1", x + 23 * MapMgr::kGridSize, 2, 0, 0, 0, 0});
    std::vector<BattleObject*> walls;
    for (BattleObject* o : list()->getObjects())
        if (o->kind == BattleObject::KIND_WALL) walls.push_back(o);
    // The loops below index by order of placing: 0 to 2 are the walls near the drop, 3 is the far
    // one.
    ASSERT_EQ(walls.size(), 4u);
    for (BattleObject* w : walls) ASSERT_NE(w->getDisplayNode(), nullptr);
    const engine::Vec2 at = pointOf(kDropCell);
    Figure* walker = figure(at, 0, 0, BattleObject::KIND_UNIT, ATT);
    // Same place, kind and side as the walker. Only the state differs, so it shows that the jump
    // takes moving units alone.
    Figure* standing = figure(at, 0, 0, BattleObject::KIND_UNIT, ATT, G, BattleObject::STATE_IDLE);
    SpellObject* spell = drop("SPE_4");
    ASSERT_NE(spell, nullptr);
    ticks(39);
    for (BattleObject* w : walls) EXPECT_EQ(w->getDisplayNode()->getOpacity(), 255);
    tick();
    EXPECT_EQ(walker->pathMode, 2);
    // A boostTime of 2.0 seconds at 30 ticks each.
    EXPECT_EQ(walker->jumpTicks, 60);
    EXPECT_EQ(standing->pathMode, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(walls[i]->getDisplayNode()->getOpacity(), JumpSpell::kWallSeeThrough);
    EXPECT_EQ(walls[3]->getDisplayNode()->getOpacity(), 255);
    // The jump pulses at 40 and 70 and ends at 100, so at 99 the walls must still be see-through,
    // and the next tick restores them.
    ticks(59);
    EXPECT_TRUE(listed(spell));
    EXPECT_EQ(walls[0]->getDisplayNode()->getOpacity(), JumpSpell::kWallSeeThrough);
    tick();
    EXPECT_FALSE(listed(spell));
    for (BattleObject* w : walls) EXPECT_EQ(w->getDisplayNode()->getOpacity(), JumpSpell::kWallOpaque);
}

TEST_F(SpellTest, FreezeStopsEnemyDefencesInItsRadiusAndEndsAtItsFreezeTime) {
    const engine::Vec2 at = pointOf(kDropCell);
    Figure* defence = figure(at, 0, 0, BattleObject::KIND_DEFENCE, DEF);
    Figure* farDefence = figure(at, cells(3.0) * 1.1, 0, BattleObject::KIND_DEFENCE, DEF);
    Figure* enemyUnit = figure(at, 0, 0, BattleObject::KIND_UNIT, DEF);
    Figure* ownUnit = figure(at, 0, 0, BattleObject::KIND_UNIT, ATT);
    SpellObject* spell = drop("SPE_5");
    ASSERT_NE(spell, nullptr);
    // 3.0 seconds of freeze as ticks. The freeze keeps this in strikesLeft, where the other kinds
    // count their strikes.
    EXPECT_EQ(spell->strikesLeft, 90);
    ticks(39);
    EXPECT_FALSE(defence->frozen);
    tick();
    EXPECT_TRUE(defence->frozen);
    EXPECT_EQ(defence->freezeDuration, 90);
    EXPECT_FALSE(farDefence->frozen);
    EXPECT_FALSE(enemyUnit->frozen);
    EXPECT_FALSE(ownUnit->frozen);
    // The counter started at 30 - 40 and is not reset by the freeze: the end is at 90.
    ticks(59);
    EXPECT_TRUE(listed(spell));
    tick();
    EXPECT_FALSE(listed(spell));
}

// The interval is 60 ticks, so the counter starts at 60 - 40 = 20, already beyond the freeze time
// of 15. A test for equality would never be met, and the battle could not end while the spell
// stayed listed.
TEST_F(SpellTest, AFreezeTimeBelowTheCountersStartEndsTheSpellInsteadOfKeepingItForEver) {
    battle->setPhase(BattleMgr::PHASE_DEPLOYED);
    SpellObject* spell = drop("SPE_5", 3);
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->getPulseCounter(), 20);
    EXPECT_EQ(spell->strikesLeft, 15);
    tick();
    EXPECT_FALSE(listed(spell));
    EXPECT_TRUE(battle->isEnded());
}

// The freeze takes its end from the freeze time, so a strike count of 0 changes nothing: it
// freezes at 40 and goes at 100, as at level 1.
TEST_F(SpellTest, AFreezeWithNoStrikesStillFreezesAndEnds) {
    const engine::Vec2 at = pointOf(kDropCell);
    Figure* defence = figure(at, 0, 0, BattleObject::KIND_DEFENCE, DEF);
    SpellObject* spell = drop("SPE_5", 2);
    ASSERT_NE(spell, nullptr);
    ticks(40);
    EXPECT_TRUE(defence->frozen);
    ticks(60);
    EXPECT_FALSE(listed(spell));
}

// ---- the instant kinds --------------------------------------------------------------------------

class InstantSpellTest : public SpellTest {
protected:
    // The base SetUp comes first because the lines below change the battle it prepares and rely on
    // the spell records it loads.
    void SetUp() override {
        SpellTest::SetUp();
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 1;
        battle->setReported(false);
        battle->deployEnabled = true;
        battle->setPhase(BattleMgr::PHASE_FIGHT);
        for (const char* code : {"SPE_11", "SPE_12", "SPE_13"}) battle->addToTroopList({code, 3, 1});
        battle->hasAresSword = true;
    }
    // Casts from the event's panel or the sword's button, on a tick past the debounce.
    void cast(const std::string& code) {
        // Only the clock moves; no object is updated. Whatever a test sees after cast() was
        // therefore done by the cast itself, at once.
        battle->setTick(battle->getTick() + 5);
        // Taken before the cast so the size check holds whatever figures or troops a test has
        // already placed.
        const size_t before = list()->getObjects().size();
        if (code == "ITB_1")
            battle->addAresSword(code, 1, ATT);
        else
            battle->addSpellOlympus(code, 1, ATT);
        EXPECT_EQ(list()->getObjects().size(), before) << code << " entered the list";
        for (const BattleObject* o : list()->getObjects()) EXPECT_NE(o->kind, BattleObject::KIND_SPELL);
    }
};

TEST_F(InstantSpellTest, ACellSpellIsNeverCastAtTheCentreNorAnInstantDroppedOnACell) {
    // On a cell an instant would never end, and the battle with it.
    for (const char* code : {"SPE_11", "SPE_12", "SPE_13", "ITB_1"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(battle->addSpell(code, kDropCell, 1, false, ATT), nullptr);
    }
    EXPECT_EQ(list()->getObjects().size(), 0u);
    // At the centre a lightning would strike and be freed while its bullet still points at it.
    const engine::Vec2 at = pointOf(BattleMgr::kCentreCell);
    Figure* enemy = figure(at, 0, 0, BattleObject::KIND_DEFENCE, DEF);
    battle->addToTroopList({"SPE_1", 1, 1});
    battle->setTick(battle->getTick() + 5);
    battle->addSpellOlympus("SPE_1", 1, ATT);
    EXPECT_EQ(list()->getObjects().size(), 1u) << "no bullet";
    // Twice the 10 ticks a strike takes to land, so a bullet that had been fired would have hit by
    // now.
    ticks(20);
    EXPECT_EQ(enemy->stats.hitPoints, enemy->stats.maxHitPoints);
    // Just the one cast at the centre counts; the four refused drops above left no record.
    EXPECT_EQ(battle->getDeploymentCount(), 1) << "the cast is still recorded";
}

TEST_F(InstantSpellTest, SuperHealingMendsEveryOwnSideObjectOnTheBattlefield) {
    const engine::Vec2 at = pointOf(kDropCell);
    Figure* near = figure(at, 0, 0, BattleObject::KIND_UNIT, ATT);
    // Thousands of pixels away, far outside any spell radius, so a mend here shows that distance
    // plays no part.
    Figure* far = figure(at, 5000, 3000, BattleObject::KIND_BUILDING, ATT);
    Figure* enemy = figure(at, 0, 0, BattleObject::KIND_UNIT, DEF);
    for (Figure* f : {near, far, enemy}) f->stats.hitPoints = 100;
    cast("SPE_11");
    // 100 + 300 from totalDamage, well below the full 1000.
    EXPECT_EQ(near->stats.hitPoints, 400);
    EXPECT_EQ(far->stats.hitPoints, 400);
    EXPECT_EQ(enemy->stats.hitPoints, 100);
    EXPECT_EQ(battle->getDeploymentCount(), 1);
}

// Casts add up as percentages: 20 and 20 make 40, which a troop reads as a bonus of 0.4. The
// defender is the same troop on the other side, so only its side can keep the buff and its effect
// away.
TEST_F(InstantSpellTest, SuperDamageGrowsTheBattlesBuffAndShowsOnEveryOwnSideTroop) {
    TroopObject* barbarian = deploy("ARM_1", kDropCell);
    TroopObject* defender = deploy("ARM_1", kDropCell, 1, DEF);
    ASSERT_NE(barbarian, nullptr);
    ASSERT_NE(defender, nullptr);
    cast("SPE_12");
    EXPECT_FLOAT_EQ(battle->getSuperBuff("SPE_12"), 20);
    cast("SPE_12");
    EXPECT_FLOAT_EQ(battle->getSuperBuff("SPE_12"), 40);
    EXPECT_DOUBLE_EQ(barbarian->getBonusDamage(), 0.4);
    EXPECT_DOUBLE_EQ(defender->getBonusDamage(), 0);
    ASSERT_NE(barbarian->avatar, nullptr);
    EXPECT_TRUE(barbarian->hasEffect("NewAtkBuff"));
    EXPECT_FALSE(defender->hasEffect("NewAtkBuff"));
}

TEST_F(InstantSpellTest, SuperSpeedRaisesEveryOwnSideObjectAndTroopsDeployedLater) {
    const engine::Vec2 at = pointOf(kDropCell);
    Figure* own = figure(at, 0, 0, BattleObject::KIND_UNIT, ATT);
    Figure* enemy = figure(at, 0, 0, BattleObject::KIND_UNIT, DEF);
    cast("SPE_13");
    // The 15 is added as it stands, without the conversion to map pixels that the rage's speed
    // goes through.
    EXPECT_DOUBLE_EQ(own->moving.speedBonus, 15);
    EXPECT_DOUBLE_EQ(enemy->moving.speedBonus, 0);
    EXPECT_FLOAT_EQ(battle->getSuperBuff("SPE_13"), 15);
    cast("SPE_13");
    EXPECT_DOUBLE_EQ(own->moving.speedBonus, 30);
    TroopObject* later = deploy("ARM_1", kDropCell);
    ASSERT_NE(later, nullptr);
    // A troop deployed after two casts gets the whole sum of 30 on top of the battle's own troop
    // bonus, not just the last 15.
    EXPECT_DOUBLE_EQ(later->moving.speedBonus, battle->troopSpeedBonus + 30);
}

TEST_F(InstantSpellTest, TheAresSwordBuffsEveryOwnSideTroopOnceAndTheTroopsThatComeLater) {
    TroopObject* barbarian = deploy("ARM_1", kDropCell);
    TroopObject* defender = deploy("ARM_1", kDropCell, 1, DEF);
    ASSERT_NE(barbarian, nullptr);
    ASSERT_NE(defender, nullptr);
    // Read before the cast, because the sword changes these stats in place. The expected values
    // use whole-number division, so a fraction is dropped: 20 % of 8 would add 1.
    const int damage = barbarian->stats.damage;
    const int hitPoints = barbarian->stats.maxHitPoints;
    cast("ITB_1");
    // The stage's sword: +20 % damage, +15 % hit points.
    EXPECT_EQ(barbarian->stats.damage, damage + damage * 20 / 100);
    EXPECT_EQ(barbarian->stats.maxHitPoints, hitPoints + hitPoints * 15 / 100);
    EXPECT_EQ(defender->stats.damage, damage);
    // The battle remembers the sword by its code, once, and the troop deployed next comes in with
    // the same raised damage.
    EXPECT_EQ(battle->itemBuffs, (std::vector<std::string>{"ITB_1"}));
    TroopObject* later = deploy("ARM_1", kDropCell);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->stats.damage, barbarian->stats.damage);
    // Used once: a second press changes nothing.
    cast("ITB_1");
    EXPECT_EQ(barbarian->stats.damage, damage + damage * 20 / 100);
}

} // namespace
