// The tests' reader of deployment records: whole bodies of each battle message read back, and
// short, overlong and padded ones read as not ok without reading past their bytes.
#include "Game/Network/Battle/BattleCommands.h"
#include "support/DeploymentRecords.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::deploymentRecords;
using wire_bytes::Body;

// Two listed records: codes, cells and ticks, then their sequences.
Body twoListed() {
    // The count 2 leads the list, and the sequences stand in a block behind both records, so they
    // pair up by position: 4 belongs to ARM_1 and 5 to SPE_1.
    Body b;
    b.intv(2).str("ARM_1").intv(501).intv(10).str("SPE_1").intv(502).intv(11).intv(4).intv(5);
    return b;
}

// What a 9003 carries ahead of its record list. Sent alone it makes the case without a list, where
// not even a count follows.
Body endReportHead() {
    Body b;
    b.intv(900).intv(1).intv(2).intv(3).intv(4).intv(-5).intv(6).str("sum").intv(0);
    return b;
}

// A record whose sequence is cut off is still listed, with sequence 0: the short 9002 gives {0},
// and the 9012 with two records but only the sequence 9 gives {9, 0}. A count that cannot be
// right, such as 1000000 with one int behind it or -1, yields no records at all.
TEST(DeploymentRecords, ReadsEachBattleMessageAndRefusesBadLengths) {
    const struct {
        const char* name;
        int command;
        Body body;
        bool ok;
        std::vector<int> sequences;
    } cases[] = {
        {"a 9002", battle_cmd::ADD_TROOP, Body().str("ARM_1").intv(501).intv(10).intv(7), true, {7}},
        {"a 9012", battle_cmd::ACK_BATTLE, Body().intv(300).raw(twoListed()), true, {4, 5}},
        {"an empty 9012", battle_cmd::ACK_BATTLE, Body().intv(300).intv(0), true, {}},
        {"a 9003", battle_cmd::END_BATTLE, Body().raw(endReportHead()).raw(twoListed()), true, {4, 5}},
        {"a 9002 cut short", battle_cmd::ADD_TROOP, Body().str("ARM_1").intv(501).intv(10), false, {0}},
        {"a 9012 missing a sequence",
         battle_cmd::ACK_BATTLE,
         Body().intv(300).intv(2).str("ARM_1").intv(1).intv(2).str("SPE_1").intv(3).intv(4).intv(9),
         false,
         {9, 0}},
        {"a count beyond the bytes", battle_cmd::ACK_BATTLE, Body().intv(300).intv(1000000).intv(1), false, {}},
        {"a negative count", battle_cmd::ACK_BATTLE, Body().intv(300).intv(-1), false, {}},
        {"a byte left over", battle_cmd::ACK_BATTLE, Body().intv(300).intv(0).byte(1), false, {}},
        {"a 9003 without its list", battle_cmd::END_BATTLE, endReportHead(), false, {}},
        {"another command", battle_cmd::ADD_TROOP + 100, Body().intv(300).intv(0), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sequences are compared for refused bodies too, so what a failed read leaves behind
        // is part of the contract.
        const testing_support::DeploymentRecords read = deploymentRecords(c.command, c.body.bytes());
        EXPECT_EQ(read.ok, c.ok);
        EXPECT_EQ(read.sequences(), c.sequences);
    }
}

TEST(DeploymentRecords, KeepsEachRecordsFields) {
    const testing_support::DeploymentRecords read = deploymentRecords(battle_cmd::ACK_BATTLE,
                                                                      Body().intv(300).raw(twoListed()).bytes());
    ASSERT_TRUE(read.ok);
    // Stops the test here on a wrong size, since the lines below index the second record.
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[1].code, "SPE_1");
    EXPECT_EQ(read.records[1].cell, 502);
    EXPECT_EQ(read.records[1].tick, 11);
    EXPECT_EQ(read.records[1].sequence, 5);
}

} // namespace
