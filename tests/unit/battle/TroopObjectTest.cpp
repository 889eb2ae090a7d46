// The unit base: deployment through the battle manager, the walk-and-attack cycle's timing, a
// wall attacked for what stands behind it, the chase of a walking troop, item buffs and the
// tombstones of fallen units.
#include "engine/nodes/Sprite.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/BattleTroops.h"
#include "Game/Map/BattleMap.h"
#include "unit/battle/TroopStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using battle_testing::TroopStage;

class TroopObjectTest : public TroopStage {
protected:
    // Kills the object as a hit of a dealer of that code would.
    static void killWith(BattleObject* victim, const char* dealerCode) {
        BattleObject dealer;
        dealer.typeCode = dealerCode;
        victim->onDealDamage(&dealer, 1000000, -1);
    }
    // The ticks on which an attack began (the counter is 0 only then), over `n` ticks.
    std::vector<int> attackStarts(TroopObject* unit, int n) {
        std::vector<int> at;
        for (int i = 0; i < n && listed(unit); ++i) {
            tick();
            if (unit->state == BattleObject::STATE_ATTACKING && unit->attackCounter == 0) at.push_back(now());
        }
        return at;
    }
    // Runs until the unit stands in range of its target; the tick, or -1.
    int tickInRange(TroopObject* unit, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            tick();
            if (unit->state == BattleObject::STATE_ATTACKING) return now();
        }
        return -1;
    }
};

TEST_F(TroopObjectTest, EachCodeIsDeployedAsItsKindWithTheTableValues) {
    const int G = BattleObject::LAYER_GROUND, A = BattleObject::LAYER_AIR, B = BattleObject::LAYER_BOTH;
    const int M = BattleObject::ATTACK_MELEE, R = BattleObject::ATTACK_RANGED;
    const struct {
        const char* code;
        const char* className;
        int layer, targets, favourite, style, hitTick, bulletType, pathMode;
        bool wallBreaker, healer;
        bool configured = true; // the sample configuration has its records
    } cases[] = {
        {"ARM_1", "Barbariran", G, G, 0, M, 16, 0, 1, false, false},
        {"ARM_2", "Acher", G, B, 0, R, 14, 0, 1, false, false},
        {"ARM_3", "Goblin", G, G, 5, M, 30, 0, 1, false, false},
        {"ARM_4", "Giant", G, G, 2, M, 16, 0, 1, false, false},
        {"ARM_5", "WallBreaker", G, G, 3, M, 0, 0, 1, true, false},
        {"ARM_6", "Balloon", A, G, 2, M, 0, 5, 3, false, false},
        {"ARM_7", "Wizard", G, B, 0, R, 18, 8, 1, false, false},
        {"ARM_8", "Healer", A, G, 4, R, 8, 7, 3, false, true},
        {"ARM_9", "Dragon", A, B, 0, R, 10, 12, 3, false, false},
        {"ARM_10", "Barbariran", G, G, 0, M, 16, 0, 1, false, false, false},
    };
    const int at = cellAt(30, 40);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        TroopObject* unit = deploy(c.code, at, 2);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->typeName(), c.className);
        EXPECT_EQ(unit->kind, BattleObject::KIND_UNIT);
        EXPECT_EQ(unit->layer, c.layer);
        EXPECT_EQ(unit->targetLayers, c.targets);
        EXPECT_EQ(unit->favouriteKind, c.favourite);
        EXPECT_EQ(unit->attackStyle, c.style);
        EXPECT_EQ(unit->hitTick, c.hitTick);
        EXPECT_EQ(unit->bulletType, c.bulletType);
        EXPECT_EQ(unit->pathMode, c.pathMode);
        EXPECT_EQ(unit->isWallBreaker(), c.wallBreaker);
        EXPECT_EQ(unit->isHealer(), c.healer);
        EXPECT_EQ(unit->typeCode, c.code);
        EXPECT_EQ(unit->displayCode, c.code);
        EXPECT_EQ(unit->level, 2);
        // The figure comes from the level's content number; it stands on the cell's point.
        ASSERT_NE(unit->avatar, nullptr);
        if (c.configured) {
            EXPECT_EQ(unit->avatar->getAvatarName(), std::string(c.code) + "_2");
        }
        EXPECT_EQ(unit->avatar->getParent(), battleMap);
        EXPECT_EQ(unit->getCurrentCell(), at);
        EXPECT_EQ(unit->moving.homeCell, at);
        EXPECT_FLOAT_EQ(unit->avatar->getPosition().x, static_cast<float>(unit->moving.x));
        EXPECT_FLOAT_EQ(unit->avatar->getPosition().y, static_cast<float>(unit->moving.y));
        EXPECT_NE(unit->healthBar, nullptr);
        EXPECT_TRUE(listed(unit));
        if (c.configured) {
            EXPECT_GT(unit->stats.hitPoints, 0);
        }
    }
    EXPECT_EQ(battle->addTroop("ARM_99", at, 1, false, BattleObject::SIDE_ATTACKER), nullptr);
}

TEST_F(TroopObjectTest, AttacksBeginSixTicksAfterReachingRangeThenEveryIntervalAndOne) {
    const struct {
        const char* code;
        int interval; // the sample configuration's attack speed in ticks
    } cases[] = {{"ARM_1", 30}, {"ARM_4", 60}, {"ARM_3", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        list()->clearAllObj();
        maps()->clearMap();
        battle->setTick(1);
        // Hit points no blow takes away in this test.
        BuildingObject* tower = enter("DEF_1", 20, 20);
        tower->stats.maxHitPoints = tower->stats.hitPoints = 100000000;
        TroopObject* unit = deploy(c.code, cellAt(52, 64));
        ASSERT_NE(unit, nullptr);
        ASSERT_EQ(unit->stats.attackInterval, c.interval);
        const int reached = tickInRange(unit);
        ASSERT_GT(reached, 0) << "never came within range";
        EXPECT_EQ(unit->target, tower);
        EXPECT_EQ(unit->attackCounter, c.interval - TroopObject::kFirstStrikeLead);
        EXPECT_EQ(unit->retargetCountdown, TroopObject::kRetargetTicks);
        const std::vector<int> starts = attackStarts(unit, 6 + 3 * (c.interval + 1));
        const std::vector<int> expected = {reached + 6, reached + 6 + (c.interval + 1),
                                           reached + 6 + 2 * (c.interval + 1), reached + 6 + 3 * (c.interval + 1)};
        EXPECT_EQ(starts, expected);
    }
}

TEST_F(TroopObjectTest, AMeleeBlowLandsOnTheHitTickOfEachAttack) {
    // Each attack's blow lands on its 16th tick, the start tick counted as the first; both
    // intervals (30 and 60 ticks) hold that tick.
    const struct {
        const char* code;
        int hitTick;
    } cases[] = {{"ARM_1", 16}, {"ARM_4", 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        list()->clearAllObj();
        maps()->clearMap();
        battle->setTick(1);
        BuildingObject* tower = enter("DEF_1", 20, 20);
        tower->stats.maxHitPoints = tower->stats.hitPoints = 100000000;
        TroopObject* unit = deploy(c.code, cellAt(52, 64));
        ASSERT_NE(unit, nullptr);
        ASSERT_GT(tickInRange(unit), 0);
        std::vector<int> starts, blows;
        int hp = tower->stats.hitPoints;
        for (int i = 0; i < 200; ++i) {
            tick();
            if (unit->attackCounter == 0) starts.push_back(now());
            if (tower->stats.hitPoints != hp) {
                EXPECT_EQ(hp - tower->stats.hitPoints, unit->stats.damage);
                hp = tower->stats.hitPoints;
                blows.push_back(now());
            }
        }
        // The last attack may have begun too late for its blow.
        ASSERT_GE(blows.size(), 3u);
        ASSERT_LE(starts.size() - blows.size(), 1u);
        for (size_t i = 0; i < blows.size(); ++i) EXPECT_EQ(blows[i], starts[i] + c.hitTick - 1);
    }
}

TEST_F(TroopObjectTest, ABlowHalfCountedAtAFallenTargetDoesNotLandEarlyOnTheNext) {
    // The first building falls to someone else while the unit's attack on it has counted
    // `counted` ticks; the unit walks on to the second. Its first blow there comes on the hit
    // tick of the first attack it begins there, not during the lead-in.
    const struct {
        const char* code;
        int counted;
    } cases[] = {{"ARM_1", 11}, {"ARM_1", 15}, {"ARM_4", 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " after " + std::to_string(c.counted));
        list()->clearAllObj();
        maps()->clearMap();
        battle->setTick(1);
        BuildingObject* first = enter("BAR_1", 20, 20);
        BuildingObject* second = enter("BAR_1", 28, 20);
        for (BuildingObject* b : {first, second}) b->stats.maxHitPoints = b->stats.hitPoints = 100000000;
        TroopObject* unit = deploy(c.code, cellAt(52, 64));
        ASSERT_NE(unit, nullptr);
        ASSERT_GT(tickInRange(unit), 0);
        ASSERT_EQ(unit->target, first);
        for (int i = 0; i < 200 && unit->attackTicks != c.counted; ++i) tick();
        ASSERT_EQ(unit->attackTicks, c.counted);
        first->stats.hitPoints = 1;
        killWith(first, "DEF_1");
        ASSERT_FALSE(listed(first));
        int reached = -1;
        for (int i = 0; i < 600 && reached < 0; ++i) {
            tick();
            if (unit->state == BattleObject::STATE_ATTACKING && unit->target == second) reached = now();
        }
        ASSERT_GT(reached, 0) << "never reached the second building";
        // Untouched until now; the tick of reaching it counts too.
        const int hp = 100000000;
        int start = -1, blow = second->stats.hitPoints != hp ? now() : -1;
        for (int i = 0; i < 60 && blow < 0; ++i) {
            tick();
            if (start < 0 && unit->attackCounter == 0) start = now();
            if (second->stats.hitPoints != hp) blow = now();
        }
        ASSERT_GT(blow, 0);
        ASSERT_GT(start, 0) << "a blow on tick " << blow << " before any attack began";
        EXPECT_EQ(start, reached + 6);
        EXPECT_EQ(blow, start + unit->hitTick - 1);
    }
}

TEST_F(TroopObjectTest, AWallIsAttackedOnlyWhileWhatStandsBehindItLives) {
    const struct {
        const char* name;
        bool behind;       // a blocked target is remembered
        bool behindFalls;  // and it is destroyed
        int expectedState; // after one more tick
    } cases[] = {
        {"the building behind stands", true, false, BattleObject::STATE_ATTACKING},
        {"the building behind fell", true, true, BattleObject::STATE_FIND_TARGET},
        {"nothing behind it", false, false, BattleObject::STATE_FIND_TARGET},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list()->clearAllObj();
        maps()->clearMap();
        battle->setTick(1);
        BuildingObject* barrack = enter("BAR_1", 30, 20);
        BuildingObject* wall = enter("WAL_1", 20, 20);
        wall->stats.maxHitPoints = wall->stats.hitPoints = 100000000;
        TroopObject* unit = deploy("ARM_1", cellAt(57, 61));
        unit->stats.range = 1000;
        tick();
        unit->target = wall;
        unit->blockedTarget = c.behind ? barrack : nullptr;
        unit->state = BattleObject::STATE_ATTACKING;
        unit->attackInterval = unit->stats.attackInterval;
        unit->attackCounter = 0;
        if (c.behindFalls) killWith(barrack, "ARM_1");
        tick();
        EXPECT_EQ(unit->state, c.expectedState);
    }
}

TEST_F(TroopObjectTest, AChaseOfAWalkingTroopLooksAgainAfterTwentyThenEveryFortyTicks) {
    // A defender's giant held still far away: the attacker's barbarian walks after it.
    TroopObject* prey = deploy("ARM_4", cellAt(110, 110), 1, BattleObject::SIDE_DEFENDER);
    prey->onSetFreeze(100000);
    TroopObject* hunter = deploy("ARM_1", cellAt(12, 12));
    const int deployed = now();
    std::vector<int> looks;
    for (int i = 0; i < 130; ++i) {
        tick();
        ASSERT_EQ(hunter->state, BattleObject::STATE_MOVING) << "tick " << now();
        ASSERT_EQ(hunter->target, prey);
        if (hunter->retargetCountdown == TroopObject::kRetargetAgainTicks) looks.push_back(now() - deployed);
    }
    // The first tick finds the target and walks; the countdown falls below 0 on the 21st
    // walking tick, and then 41 ticks after each look.
    const std::vector<int> expected = {21, 62, 103};
    EXPECT_EQ(looks, expected);
}

TEST_F(TroopObjectTest, ReachingAChasedTroopRestartsTheCountdown) {
    // A defender's giant held still a few cells away; the countdown has fallen on the way.
    TroopObject* prey = deploy("ARM_4", cellAt(60, 60), 1, BattleObject::SIDE_DEFENDER);
    prey->onSetFreeze(100000);
    prey->stats.maxHitPoints = prey->stats.hitPoints = 100000000;
    TroopObject* hunter = deploy("ARM_1", cellAt(60, 72));
    int before = -1;
    for (int i = 0; i < 200 && hunter->state != BattleObject::STATE_ATTACKING; ++i) {
        before = hunter->retargetCountdown;
        tick();
    }
    ASSERT_EQ(hunter->state, BattleObject::STATE_ATTACKING);
    ASSERT_EQ(hunter->target, prey);
    ASSERT_NE(before, TroopObject::kRetargetTicks) << "the walk was too short to move the countdown";
    EXPECT_EQ(hunter->retargetCountdown, TroopObject::kRetargetTicks);
}

TEST_F(TroopObjectTest, AnAttackedTroopThatGetsOutOfRangeIsLeft) {
    const struct {
        const char* name;
        int dx, dy; // where the target goes, in battle cells
        int expectedState;
    } cases[] = {
        {"stays where it stood", 0, 0, BattleObject::STATE_ATTACKING},
        {"moves ten cells away", 10, 0, BattleObject::STATE_FIND_TARGET},
        {"moves ten cells the other way", 0, -10, BattleObject::STATE_FIND_TARGET},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list()->clearAllObj();
        maps()->clearMap();
        battle->setTick(1);
        TroopObject* prey = deploy("ARM_4", cellAt(60, 60), 1, BattleObject::SIDE_DEFENDER);
        prey->onSetFreeze(100000);
        prey->stats.maxHitPoints = prey->stats.hitPoints = 100000000;
        TroopObject* hunter = deploy("ARM_1", cellAt(60, 66));
        ASSERT_GT(tickInRange(hunter), 0);
        ticks(10);
        ASSERT_EQ(hunter->state, BattleObject::STATE_ATTACKING);
        ASSERT_EQ(hunter->target, prey);
        const int cell = prey->getCurrentCell();
        prey->moving.setCurCel(cellAt(cell % kSide + c.dx, cell / kSide + c.dy));
        prey->setPosition(prey->moving.x, prey->moving.y);
        tick();
        EXPECT_EQ(hunter->state, c.expectedState);
    }
}

TEST_F(TroopObjectTest, ItemBuffsRaiseTheStatsAndKeepTheAttackIntervalAtATickOrMore) {
    const struct {
        const char* item;
        int interval, expectedInterval;
        int damage, expectedDamage;
        int hp, expectedHp;
        double speed, expectedSpeed;
    } cases[] = {
        {"ITB_1", 30, 20, 50, 60, 200, 230, 12.5, 13.5}, {"ITB_1", 1, 1, 3, 3, 7, 8, 5.0, 5.0},
        {"ITB_9", 90, 1, 50, 50, 200, 200, 12.5, 12.5},  {"ITB_9", 100000, 99, 50, 50, 200, 200, 12.5, 12.5},
        {"NONE", 30, 30, 50, 50, 200, 200, 12.5, 12.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on " + std::to_string(c.interval));
        TroopObject* unit = deploy("ARM_1", cellAt(30, 30));
        unit->stats.attackInterval = c.interval;
        unit->stats.damage = c.damage;
        unit->stats.maxHitPoints = unit->stats.hitPoints = c.hp;
        unit->stats.speed = c.speed;
        unit->addItemBuffAtk(c.item);
        EXPECT_EQ(unit->stats.attackInterval, c.expectedInterval);
        EXPECT_EQ(unit->stats.damage, c.expectedDamage);
        EXPECT_EQ(unit->stats.maxHitPoints, c.expectedHp);
        EXPECT_EQ(unit->stats.hitPoints, c.expectedHp);
        EXPECT_DOUBLE_EQ(unit->stats.speed, c.expectedSpeed);
    }
}

TEST_F(TroopObjectTest, DeploymentTakesTheBattlesItemsButTheOtherKindOfItem) {
    battle->itemBuffs = {"ITB_2", "ITB_1"};
    const int plain = JsonMgr::getInstance()->getTroopInfo("ARM_1", 1).damagePerAttack;
    TroopObject* attacker = deploy("ARM_1", cellAt(30, 30));
    TroopObject* defender = deploy("ARM_1", cellAt(90, 90), 1, BattleObject::SIDE_DEFENDER);
    // ITB_1 only: 20 % more damage.
    EXPECT_EQ(attacker->stats.damage, plain + plain * 20 / 100);
    EXPECT_EQ(defender->stats.damage, plain);
}

TEST_F(TroopObjectTest, TheAttackersBattleBonusesApplyOnDeployment) {
    battle->troopDamageBonus = 50;
    battle->troopHpBonus = 10;
    const TroopInfoStruct info = JsonMgr::getInstance()->getTroopInfo("ARM_4", 1);
    TroopObject* attacker = deploy("ARM_4", cellAt(30, 30));
    TroopObject* defender = deploy("ARM_4", cellAt(90, 90), 1, BattleObject::SIDE_DEFENDER);
    EXPECT_EQ(attacker->stats.damage, info.damagePerAttack + info.damagePerAttack / 2);
    EXPECT_EQ(attacker->stats.maxHitPoints, info.hitpoints + info.hitpoints / 10);
    EXPECT_EQ(attacker->stats.hitPoints, attacker->stats.maxHitPoints);
    EXPECT_TRUE(attacker->hasEffect("DAMA_TROOP"));
    EXPECT_TRUE(attacker->hasEffect("HP_TROOP"));
    EXPECT_EQ(defender->stats.damage, info.damagePerAttack);
    EXPECT_EQ(defender->stats.maxHitPoints, info.hitpoints);
}

TEST_F(TroopObjectTest, TombstonesOnePerPointNoneForTrappedUnitsOrHeroes) {
    struct Death {
        int x, y;
        const char* killer;
        const char* code = nullptr; // the unit's code when it dies, if not its own
    };
    const struct {
        const char* name;
        std::vector<Death> deaths;
        size_t stones;
        const char* picture = "rip_elixir.png"; // of every tombstone laid
    } cases[] = {
        {"one death, one tombstone", {{40, 40, "DEF_1"}}, 1},
        {"thrown by the spring trap: none", {{40, 40, "TRA_2"}}, 0},
        {"two on one city cell: one", {{40, 40, "DEF_1"}, {41, 41, "DEF_1"}}, 1},
        {"two on two city cells: two", {{40, 40, "DEF_1"}, {43, 40, "DEF_1"}}, 2},
        {"a hero: none", {{40, 40, "DEF_1", "ARM_11"}}, 0},
        {"a dark troop: one", {{40, 40, "DEF_1", "DAR_1"}}, 1, "rip_darkElixir.png"},
        {"thrown, then buried on that cell", {{40, 40, "TRA_2"}, {40, 40, "DEF_1"}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list()->clearAllObj();
        for (const Death& d : c.deaths) {
            TroopObject* unit = deploy("ARM_1", cellAt(d.x, d.y));
            if (d.code) unit->typeCode = d.code;
            killWith(unit, d.killer);
            EXPECT_FALSE(listed(unit));
        }
        EXPECT_EQ(list()->getTombstones().size(), c.stones);
        for (const BattleData::Tombstone& stone : list()->getTombstones()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(stone.node);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getSourceName(), c.picture);
        }
    }
    list()->clearAllObj();
    EXPECT_TRUE(list()->getTombstones().empty());
}

TEST_F(TroopObjectTest, AnArmyWideItemBuffReachesTheLivingAttackersOnly) {
    TroopObject* attacker = deploy("ARM_1", cellAt(30, 30));
    TroopObject* defender = deploy("ARM_1", cellAt(90, 90), 1, BattleObject::SIDE_DEFENDER);
    BuildingObject* barrack = enter("BAR_1", 10, 10);
    const int damage = attacker->stats.damage, barrackDamage = barrack->stats.damage;
    list()->addItemBuffAtk("ITB_1");
    EXPECT_EQ(attacker->stats.damage, damage + damage * 20 / 100);
    EXPECT_EQ(defender->stats.damage, damage);
    EXPECT_EQ(barrack->stats.damage, barrackDamage);
}

TEST_F(TroopObjectTest, AWaitingUnitLooksForATargetOnlyOnItsSlot) {
    // Units wait in state 7 with nothing to attack; then a building appears. Each looks on the
    // tick whose remainder by 20 is its list index's.
    std::vector<TroopObject*> units;
    for (int i = 0; i < 3; ++i) units.push_back(deploy("ARM_1", cellAt(30 + 3 * i, 30)));
    tick();
    for (TroopObject* u : units) ASSERT_EQ(u->state, BattleObject::STATE_FIND_TARGET);
    BuildingObject* barrack = enter("BAR_1", 30, 30);
    std::vector<int> found(units.size(), -1);
    for (int i = 0; i < 40; ++i) {
        tick();
        for (size_t u = 0; u < units.size(); ++u)
            if (found[u] < 0 && units[u]->target == barrack) found[u] = now();
    }
    for (size_t u = 0; u < units.size(); ++u) {
        SCOPED_TRACE(u);
        ASSERT_GE(found[u], 0);
        const int index = list()->getIndexObject(units[u]->objectId);
        EXPECT_EQ(tickMod(found[u], TroopObject::kWaitSlot), tickMod(index, TroopObject::kWaitSlot));
    }
}

TEST_F(TroopObjectTest, APushMovesTheUnitUnlessItWouldLeaveTheMap) {
    const struct {
        const char* name;
        double stepX, stepY;
        bool moves;
    } cases[] = {
        {"inside the map", 3, -2, true},
        {"past the left edge", -100000, 0, false},
        {"past the bottom edge", 0, -100000, false},
        {"past the right edge", 100000, 0, false},
        {"past the top edge", 0, 100000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list()->clearAllObj();
        TroopObject* unit = deploy("ARM_1", cellAt(60, 60));
        const double x = unit->moving.x, y = unit->moving.y;
        unit->onSetRepulsed(10, c.stepX, c.stepY, 0, 0);
        tick();
        EXPECT_DOUBLE_EQ(unit->moving.x, c.moves ? x + c.stepX : x);
        EXPECT_DOUBLE_EQ(unit->moving.y, c.moves ? y + c.stepY : y);
        EXPECT_FLOAT_EQ(unit->avatar->getPosition().x, static_cast<float>(unit->moving.x));
        EXPECT_EQ(unit->state, BattleObject::STATE_FIND_TARGET);
    }
}

} // namespace
