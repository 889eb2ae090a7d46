// The gods: the passive skill's chance from the tick, Zeus's chain and sky strikes, Hera's stun
// and heal, Ares's fire rain and immunity, and the same passives in two equal battles.
#include "Engine/GUI/framework/effects/Lightning.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "unit/battle/HeroStage.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using battle_testing::HeroStage;

// Notes the spells the gods add.
class SpellNotingBattleMgr : public battle_testing::NotingBattleMgr {
public:
    // What the tests check of a spell: its code, the cell it falls on, its level and its side.
    struct Added {
        std::string code;
        int cell, level, side;
    };
    // Notes the call and then passes it on unchanged, so the battle runs as it would without the
    // notes.
    BattleObject* addSpell(const std::string& code, int cell, int level, bool flag, int side) override {
        added.push_back({code, cell, level, side});
        return BattleMgr::addSpell(code, cell, level, flag, side);
    }
    std::vector<Added> added;
};

// Fixture for the gods. Some tests let the battle tick and watch a god fight by himself; others
// freeze him and call castSkill() or activeSkill() directly, so that one use can be counted
// exactly.
class GodTest : public HeroStage {
protected:
    // Hit points far beyond what a test can deal: the building outlasts the fight, and the points
    // missing from 100000000 are exactly the damage done.
    BuildingObject* sturdy(const char* code, int x, int y) {
        BuildingObject* b = enter(code, x, y);
        b->stats.maxHitPoints = b->stats.hitPoints = 100000000;
        return b;
    }
};

TEST_F(GodTest, ThePassiveMarkFollowsTheTickAgainstPercentSkill) {
    // Both ends of the range and a value between them. At 37 a tick whose tickMod is 36 sets the
    // mark and one at 37 does not.
    const int percents[] = {0, 100, 37};
    for (const char* code : {"ARM_13", "ARM_14", "ARM_15"}) {
        for (int percent : percents) {
            SCOPED_TRACE(std::string(code) + " at " + std::to_string(percent));
            reset();
            sturdy("DEF_1", 20, 20);
            auto* god = deploy<GodObject>(code, cellAt(60, 66));
            god->stats.percentSkill = percent;
            int starts = 0, fired = 0;
            for (int i = 0; i < 1500; ++i) {
                tick();
                // Looks only at the first tick of each attack, where the mark is decided for the
                // whole attack.
                if (god->state != BattleObject::STATE_ATTACKING || god->attackCounter != 0) continue;
                ++starts;
                fired += god->passiveSkill;
                EXPECT_EQ(god->passiveSkill, tickMod(now(), 100) < percent) << "tick " << now();
            }
            // Without enough attacks in the 1500 ticks the checks on the counts would say little.
            ASSERT_GE(starts, 5);
            if (percent == 0) {
                EXPECT_EQ(fired, 0);
            }
            if (percent == 100) {
                EXPECT_EQ(fired, starts);
            }
        }
    }
}

TEST_F(GodTest, ZeussChainSkipsWallsAndTheTargetAndStrikesAtMostNumTargetPlusOne) {
    // One more than numTarget is struck, as long as there are that many: 9 would allow ten, but
    // only three buildings qualify.
    const struct {
        int numTarget;
        size_t struck;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {9, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numTarget);
        reset();
        BuildingObject* main = sturdy("BAR_1", 20, 20);
        std::vector<BuildingObject*> walls;
        // A row of eight walls, entered before the other buildings, so they would come first if
        // the chain took them.
        for (int x = 17; x <= 24; ++x) walls.push_back(sturdy("WAL_1", x, 24));
        const BuildingObject* others[] = {sturdy("DEF_1", 24, 20), sturdy("RES_1", 16, 20), sturdy("STO_1", 20, 16)};
        auto* zeus = deploy<Zeus>("ARM_13", cellAt(80, 80));
        // Frozen, he does nothing of his own accord, and the one castSkill() call below accounts
        // for the whole chain.
        zeus->onSetFreeze(100000);
        // Puts the whole map in reach, so kind and number alone decide who is struck.
        zeus->stats.splashRadius = 100000;
        zeus->stats.numTarget = c.numTarget;
        // castSkill() is called here outside his own loop, so the target it chains from has to be
        // set by hand.
        zeus->target = main;
        zeus->castSkill();
        EXPECT_EQ(zeus->chained.size(), c.struck);
        for (const BattleObject* o : zeus->chained) {
            EXPECT_NE(o, main);
            EXPECT_NE(o->kind, BattleObject::KIND_WALL);
        }
        // In list order.
        for (size_t i = 0; i < zeus->chained.size(); ++i) EXPECT_EQ(zeus->chained[i], others[i]);
        EXPECT_EQ(zeus->chainBolts.size(), c.struck);
        EXPECT_EQ(zeus->target, main) << "the main target stays";
    }
}

TEST_F(GodTest, ZeussOwnLoopChainsOnAttackTickNineAndTakesTheBoltsDownSevenTicksAfterTheHit) {
    BuildingObject* barracks = sturdy("BAR_1", 20, 20);
    BuildingObject* near[] = {sturdy("DEF_1", 24, 20), sturdy("RES_1", 16, 20)};
    auto* zeus = deploy<Zeus>("ARM_13", cellAt(60, 70));
    zeus->stats.percentSkill = 100;
    zeus->stats.splashRadius = 100000;
    zeus->stats.numTarget = 1;
    int attacks = 0;
    // Stops after two chained attacks, with 1500 ticks as the limit if they do not come. The
    // second attack shows that the first one's bolts were cleared away.
    for (int i = 0; i < 1500 && attacks < 2; ++i) {
        tick();
        if (zeus->state != BattleObject::STATE_ATTACKING) continue;
        const int t = zeus->attackTicks;
        SCOPED_TRACE("attack tick " + std::to_string(t));
        // Bolts may exist only from the chain tick until kRemove ticks after the hit. Outside that
        // span the list must be empty.
        if (t < Zeus::kChainTick || t >= zeus->hitTick + Zeus::kRemove) {
            EXPECT_TRUE(zeus->chainBolts.empty());
        }
        if (t == Zeus::kChainTick) {
            ++attacks;
            EXPECT_TRUE(zeus->passiveSkill);
            // numTarget is 1, so the chain takes two: both buildings near the barracks.
            ASSERT_EQ(zeus->chained.size(), 2u);
            EXPECT_EQ(zeus->chainBolts.size(), 2u);
            for (const Lightning* l : zeus->chainBolts) EXPECT_NE(l, nullptr);
            // The chain's bullets are in flight to the objects near the target.
            int chainShots = 0;
            for (const BattleObject* o : list()->getObjects()) {
                // The object list holds other things as well. The cast leaves the bullets, and
                // owner and target leave those of the chain, without his shot at the barracks.
                const auto* shot = dynamic_cast<const Bullet*>(o);
                chainShots += shot && shot->getOwner() == zeus && (shot->target == near[0] || shot->target == near[1]);
            }
            EXPECT_EQ(chainShots, 2);
        }
        if (t == zeus->hitTick + Zeus::kRemove) {
            EXPECT_EQ(zeus->mainBolt, nullptr);
        }
    }
    // The checks above sit inside conditions; this one proves that they were reached.
    EXPECT_EQ(attacks, 2);
    EXPECT_EQ(zeus->target, barracks) << "the chain leaves the main target";
}

TEST_F(GodTest, ZeussAbilityStrikesDefencesEighteenTicksApartAndWithNoneKeepsTrying) {
    const struct {
        const char* name;
        bool defence;
    } cases[] = {{"a defence to strike", true}, {"no defence left", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        BuildingObject* barrack = sturdy("BAR_1", 20, 20);
        BuildingObject* defence = c.defence ? sturdy("DEF_1", 30, 30) : nullptr;
        auto* zeus = deploy<Zeus>("ARM_13", cellAt(80, 80));
        // His own shots do nothing here: only the strikes count.
        zeus->stats.damage = 0;
        zeus->activeSkill();
        const HeroSkillStruct record = zeus->readAbility();
        // With a single strike there would be no interval to test.
        ASSERT_GT(record.summonedUnits, 1);
        const int full = 100000000;
        if (c.defence) {
            EXPECT_EQ(defence->stats.hitPoints, full - record.damageIncrease) << "the first strike at once";
        }
        // Goes two intervals past the last strike, to show that no more follow.
        for (int strike = 1; strike <= record.summonedUnits + 2; ++strike) {
            ticks(Zeus::kStrikeTicks);
            if (c.defence) {
                // The first strike came with activeSkill(), so after n intervals there are n + 1,
                // up to the record's number. With 3 strikes in the record the count runs 2, 3, 3,
                // 3, 3.
                const int strikes = strike < record.summonedUnits ? strike + 1 : record.summonedUnits;
                EXPECT_EQ(defence->stats.hitPoints, full - strikes * record.damageIncrease) << "strike " << strike;
            } else {
                // With no defence to hit, the count stays at 1 after each interval instead of
                // running out, which is why the effect is still on him at the end.
                EXPECT_EQ(zeus->strikesLeft, 1);
            }
        }
        EXPECT_EQ(barrack->stats.hitPoints, full) << "only defences are struck";
        EXPECT_EQ(zeus->hasEffect("ARM_13"), !c.defence) << "the effect stays while it keeps trying";
    }
}

TEST_F(GodTest, HerasStunTakesDefencesOnlyAndAtMostNumTargetPlusOne) {
    const struct {
        int numTarget;
        int stunned;
    } cases[] = {{0, 1}, {1, 2}, {5, 3}};
    // As with the chain, one more than numTarget: 5 would allow six, but there are three defences.
    // The barracks and the storage are within the radius as well and must stay unfrozen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numTarget);
        reset();
        BuildingObject* main = sturdy("BAR_1", 20, 20);
        BuildingObject* defences[] = {sturdy("DEF_1", 24, 20), sturdy("DEF_1", 16, 20), sturdy("DEF_1", 20, 16)};
        BuildingObject* storage = sturdy("STO_1", 20, 24);
        auto* hera = deploy<Hera>("ARM_14", cellAt(80, 80));
        hera->onSetFreeze(100000);
        hera->stats.splashRadius = 100000;
        hera->stats.numTarget = c.numTarget;
        hera->target = main;
        hera->castSkill();
        int stunned = 0;
        for (int i = 0; i < 3; ++i) {
            stunned += defences[i]->frozen;
            EXPECT_EQ(defences[i]->frozen, i < c.stunned) << "in list order";
            if (defences[i]->frozen) {
                // The duration is timeSkill times 30 in ticks, so 2 would freeze for 60.
                EXPECT_EQ(defences[i]->freezeDuration, clampToInt(hera->stats.timeSkill * 30));
            }
        }
        EXPECT_EQ(stunned, c.stunned);
        EXPECT_FALSE(main->frozen);
        EXPECT_FALSE(storage->frozen);
    }
}

TEST_F(GodTest, HerasAbilityHealsEveryAlliedObjectWhereverItStands) {
    auto* hera = deploy<Hera>("ARM_14", cellAt(66, 66));
    hera->onSetFreeze(100000);
    std::vector<TroopObject*> allies;
    // One ally beside her and the others far out towards the corners, so a heal limited by
    // distance would miss some.
    for (const auto& at : {std::pair<int, int>{67, 66}, {5, 5}, {125, 10}, {10, 125}, {126, 126}}) {
        TroopObject* u = deploy("ARM_4", cellAt(at.first, at.second));
        u->onSetFreeze(100000);
        allies.push_back(u);
    }
    TroopObject* enemy = deploy("ARM_4", cellAt(68, 66), 1, BattleObject::SIDE_DEFENDER);
    enemy->onSetFreeze(100000);
    // The record heals at least 200, so the allies come back exactly to their maximum and not
    // beyond it.
    for (TroopObject* u : allies) hurt(u, 200);
    hurt(enemy, 200);
    // Hurt more than the allies, to leave her room for the heal, which is then checked as an exact
    // gain.
    hurt(hera, 1000);
    const int heraHp = hera->stats.hitPoints;
    hera->activeSkill();
    const HeroSkillStruct record = hera->readAbility();
    ASSERT_GE(record.healthRecovery, 200);
    for (TroopObject* u : allies) {
        EXPECT_EQ(u->stats.hitPoints, u->stats.maxHitPoints);
        EXPECT_TRUE(u->hasEffect("ARM_14"));
    }
    EXPECT_EQ(hera->stats.hitPoints, heraHp + record.healthRecovery);
    EXPECT_LT(enemy->stats.hitPoints, enemy->stats.maxHitPoints) << "the other side is not healed";
    EXPECT_FALSE(enemy->hasEffect("ARM_14"));
    ticks(Hera::kHealMarkTicks);
    for (TroopObject* u : allies) EXPECT_FALSE(u->hasEffect("ARM_14"));
    EXPECT_FALSE(hera->hasEffect("ARM_14"));
}

TEST_F(GodTest, HerasMarksGoWithHerWhenSheDiesBeforeTheirTime) {
    auto* hera = deploy<Hera>("ARM_14", cellAt(66, 66));
    TroopObject* ally = deploy("ARM_4", cellAt(10, 10));
    ally->onSetFreeze(100000);
    hera->activeSkill();
    ASSERT_TRUE(ally->hasEffect("ARM_14"));
    tick();
    // Enough to kill her. The ticks that follow let the battle take her off the list, and her
    // marks must go with her instead of staying on the ally.
    hurt(hera, 1000000);
    ticks(3);
    EXPECT_FALSE(listed(hera));
    EXPECT_FALSE(ally->hasEffect("ARM_14"));
}

TEST_F(GodTest, AFrozenZeusHoldsHisStrikesUntilTheFreezeEnds) {
    BuildingObject* defence = sturdy("DEF_1", 30, 30);
    auto* zeus = deploy<Zeus>("ARM_13", cellAt(80, 80));
    zeus->stats.damage = 0;
    zeus->activeSkill();
    const int after = defence->stats.hitPoints;
    zeus->onSetFreeze(3 * Zeus::kStrikeTicks);
    // Stops one tick before the freeze ends. By then nearly three intervals have passed, and
    // without the freeze he would have struck again.
    ticks(3 * Zeus::kStrikeTicks - 1);
    EXPECT_EQ(defence->stats.hitPoints, after);
    // Finishes the freeze and adds a full interval, time enough for the next strike.
    ticks(Zeus::kStrikeTicks + 1);
    EXPECT_LT(defence->stats.hitPoints, after);
}

TEST_F(GodTest, AStrikeOfNoDamageInTheRecordLeavesTheDefenceWhole) {
    // Replaces the skill record by one with two strikes of no damage. JsonMgr has to be
    // initialised again to read it, before the ability is used.
    writeResource("json/SkillHero.json", R"({"S_ARM_13": {"1": {"abilityTime": 0.0, "damageIncrease": 0,
        "speedIncrease": 0, "healthRecovery": 0, "summonedUnits": 2}}})");
    JsonMgr::getInstance()->init();
    BuildingObject* defence = sturdy("DEF_1", 30, 30);
    auto* zeus = deploy<Zeus>("ARM_13", cellAt(80, 80));
    zeus->onSetFreeze(2);
    zeus->activeSkill();
    // One of the two strikes is used up, so the full hit points below come from a strike without
    // damage and not from a missing one.
    EXPECT_EQ(zeus->strikesLeft, 1) << "it struck";
    EXPECT_EQ(defence->stats.hitPoints, 100000000);
}

TEST_F(GodTest, AresTakesNoDamageDuringHisAbilityWhateverHitsHim) {
    auto* ares = deploy<Ares>("ARM_15", cellAt(66, 66));
    ares->onSetFreeze(100000);
    ares->activeSkill();
    // The length of the ability in ticks, 30 to the second: 5.0 would give 150.
    const int d = clampToInt(ares->readAbility().abilityTime * 30.0);
    ASSERT_GT(d, 1);
    const int hp = ares->stats.hitPoints;
    BattleObject defence, trap;
    defence.typeCode = "DEF_3";
    trap.typeCode = "TRA_5";
    // Taken in turn, one per tick: a defence's hit, a very strong trap, and damage without a
    // dealer. Immunity must depend on none of these.
    const struct {
        BattleObject* dealer;
        int damage, hitKind;
    } hits[] = {{&defence, 500, 0}, {&trap, 100000, -1}, {nullptr, 1, -1}};
    // One tick less than the ability lasts, so each hit falls inside it. The two ticks afterwards
    // carry the battle past its end.
    for (int i = 0; i < d - 1; ++i) {
        tick();
        const auto& h = hits[i % 3];
        ares->onDealDamage(h.dealer, h.damage, h.hitKind);
        ASSERT_EQ(ares->stats.hitPoints, hp) << "hit on tick " << i;
    }
    ticks(2);
    EXPECT_FALSE(ares->hasEffect("ARM_15"));
    ares->onDealDamage(&defence, 500, 0);
    EXPECT_EQ(ares->stats.hitPoints, hp - 500) << "mortal again";
}

TEST_F(GodTest, AressPassiveSkillRainsFireOnHisTargetsCell) {
    // Put in place before the building and Ares enter, so that their battle runs on the manager
    // that takes the notes.
    auto* noting = useBattleMgr<SpellNotingBattleMgr>();
    noting->setTick(1);
    BuildingObject* defence = sturdy("DEF_1", 20, 20);
    auto* ares = deploy<Ares>("ARM_15", cellAt(60, 66), 2);
    ares->stats.percentSkill = 100;
    for (int i = 0; i < 1500 && noting->added.empty(); ++i) tick();
    ASSERT_FALSE(noting->added.empty());
    EXPECT_EQ(noting->added[0].code, "SPE_7");
    EXPECT_EQ(noting->added[0].cell, defence->getCurrentCell());
    // He is deployed at level 2, and the rain takes its level from him.
    EXPECT_EQ(noting->added[0].level, 2);
    EXPECT_EQ(noting->added[0].side, BattleObject::SIDE_ATTACKER);
    // With the chance at 0 he fights on for 300 ticks and no more rain may come, so it belongs to
    // the passive skill and not to his plain attack.
    ares->stats.percentSkill = 0;
    const size_t rains = noting->added.size();
    ticks(300);
    EXPECT_EQ(noting->added.size(), rains);
}

TEST_F(GodTest, TwoBattlesWithTheSameDeploymentsFireTheSamePassiveSkills) {
    // Plays one battle from a fresh start and returns the passive skills fired. The second run has
    // to repeat deployments and waits exactly, so they are all in here.
    auto run = [this] {
        reset();
        sturdy("DEF_1", 20, 20);
        sturdy("BAR_1", 26, 26);
        std::vector<GodObject*> gods;
        int deployAt = 0;
        for (const char* code : {"ARM_13", "ARM_14", "ARM_15"}) {
            // Waits 7, 8 and 9 ticks before the three gods, which then stand at x 61, 62 and 63,
            // because deployAt has already gone up when the cell is worked out.
            ticks(7 + deployAt++);
            gods.push_back(deploy<GodObject>(code, cellAt(60 + deployAt, 70)));
        }
        std::vector<std::string> fired;
        for (int i = 0; i < 1200; ++i) {
            tick();
            for (const GodObject* g : gods)
                if (g->state == BattleObject::STATE_ATTACKING && g->attackCounter == 0 && g->passiveSkill)
                    fired.push_back(g->typeCode + "@" + std::to_string(now()));
        }
        return fired;
    };
    const std::vector<std::string> first = run();
    const std::vector<std::string> second = run();
    // Two empty lists would be equal as well.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

} // namespace
