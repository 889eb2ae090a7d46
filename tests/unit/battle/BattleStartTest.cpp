// Starting battles: the battle manager keeps its own copy of the description, a replay starts the
// battle its record describes and keeps the drops to play, and a revenge keeps its description
// only when the server agreed.
#include "Game/Battle/BattleMgr.h"
#include "Game/Replay/ReplayMgr.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Each test begins and ends without a battle manager, so a null getCurInstance() really means that
// no battle was started.
class BattleStart : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        BattleMgr::destroyInstance();
    }
    void TearDown() override {
        // The exit order leaves the battle manager alone.
        BattleMgr::destroyInstance();
        AppFixture::TearDown();
    }
};

BattleDescription against(const std::string& name) {
    BattleDescription d;
    d.opponentName = name;
    // A single building, enough to notice whether the manager's list survives when the caller's is
    // cleared.
    d.buildings = {{1, "TOW_1", 900, 5, 1000, 2000, 0, 2}};
    d.army = {{"ARM_1", 20, 3}};
    return d;
}

TEST_F(BattleStart, TheManagerKeepsItsOwnCopyAndStartsAfresh) {
    BattleMgr* battle = BattleMgr::getInstance();
    // A value other than zero, so that the check for 0 below proves a reset.
    battle->setTick(77);
    {
        BattleDescription given = against("Bob");
        battle->onGetBattleInfo(given);
        // The caller's description is changed and then destroyed at the end of the block, so a
        // manager that kept only a reference to it would fail the checks below.
        given.opponentName = "changed";
        given.buildings.clear();
    }
    EXPECT_TRUE(battle->isRunning());
    EXPECT_EQ(battle->getTick(), 0);
    EXPECT_EQ(battle->getDeploymentCount(), 0);
    EXPECT_EQ(battle->getDescription().opponentName, "Bob");
    EXPECT_EQ(battle->getDescription().buildings.size(), 1u);
    EXPECT_EQ(battle->getDescription().army, (std::vector<TroopStruct>{{"ARM_1", 20, 3}}));

    // A second battle may start while the first is still running, and its description replaces the
    // old one.
    battle->onGetBattleInfo(against("Cy"));
    EXPECT_EQ(battle->getDescription().opponentName, "Cy");
}

// The start is the tick of the first drop in the list less 90: 100 gives 10, and 600 gives 510
// although a later entry has 300. Without drops the replay starts at 0.
TEST_F(BattleStart, AReplayStartsItsBattleAndPlaysFromNinetyTicksBeforeTheFirstDrop) {
    struct Case {
        const char* name;
        std::vector<ReplayDropStruct> drops;
        int startTick;
    };
    const std::vector<Case> cases = {
        {"first drop at 100", {{"ARM_1", 40, 2, 100}, {"ARM_2", 41, 1, 160}}, 10},
        {"first drop in the body, not the earliest", {{"ARM_1", 40, 2, 600}, {"ARM_2", 41, 1, 300}}, 510},
        {"no drops", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayRecord record;
        record.description = against("Bob");
        // Set to 30 so that the 0 expected below shows that a replay has no trophies to win.
        record.description.trophiesWin = 30;
        record.description.summonLevels = {{"ARM_9", 1, 4}};
        record.drops = c.drops;
        record.endTick = 5400;
        record.percentage = 87;
        ReplayMgr* replays = ReplayMgr::getInstance();
        replays->onGetReplayBattleInfo(record);

        EXPECT_EQ(replays->startTick, c.startTick);
        EXPECT_EQ(replays->endTick, 5400);
        EXPECT_EQ(replays->recordedPercentage, 87);
        ASSERT_EQ(replays->drops.size(), c.drops.size());
        for (size_t i = 0; i < c.drops.size(); ++i) {
            EXPECT_EQ(replays->drops[i].type, c.drops[i].type);
            EXPECT_EQ(replays->drops[i].cell, c.drops[i].cell);
            EXPECT_EQ(replays->drops[i].tick, c.drops[i].tick);
        }
        const BattleMgr* battle = BattleMgr::getCurInstance();
        ASSERT_NE(battle, nullptr);
        EXPECT_TRUE(battle->isRunning());
        EXPECT_EQ(battle->getDescription().opponentName, "Bob");
        EXPECT_EQ(battle->getDescription().trophiesWin, 0);
        // The army is built from the drops, one entry for each here, and not from the 20 ARM_1 in
        // the record; without drops it is empty.
        EXPECT_EQ(battle->getDescription().army.size(), c.drops.size());
        EXPECT_EQ(battle->getDescription().summonLevels, (std::vector<TroopStruct>{{"ARM_9", 1, 4}}));
        // The next case must start its battle by itself and cannot pass on the one left here.
        BattleMgr::destroyInstance();
    }
}

// The steps share one battle manager in order, so a refusal is tried both before any battle and
// while one is running, when it must leave that battle as it is.
TEST_F(BattleStart, ARevengeStartsOnlyWhenTheServerAgreed) {
    struct Step {
        int errorCode;
        const char* opponent;
        // Empty means that no battle is running after the step.
        std::optional<std::string> fighting; // the running battle's opponent afterwards
        const char* logged;
    };
    const std::vector<Step> steps = {
        {31, "Bob", std::nullopt, "revenge refused: 31"},
        {0, "Cy", std::string("Cy"), nullptr},
        {33, "Di", std::string("Cy"), "revenge refused: 33"}, // a refusal changes nothing
        {0, "Ed", std::string("Ed"), nullptr},
    };
    ReplayMgr* replays = ReplayMgr::getInstance();
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.errorCode) + " " + s.opponent);
        // Keeps the refusal logged by an earlier step from satisfying this one's check.
        log->clear();
        replays->onGetBattleRevenge(s.errorCode, against(s.opponent));
        // Without clouds to close the battle starts at once and the kept description goes.
        EXPECT_FALSE(replays->revenge.has_value());
        const BattleMgr* battle = BattleMgr::getCurInstance();
        EXPECT_EQ(battle != nullptr && battle->isRunning(), s.fighting.has_value());
        if (battle != nullptr && s.fighting) {
            EXPECT_EQ(battle->getDescription().opponentName, *s.fighting);
        }
        // A null text means that the step makes no claim about the log.
        if (s.logged) {
            EXPECT_TRUE(log->contains(s.logged));
        }
    }
}

} // namespace
