// The clan-detail reply read from the server's bytes: every field in its place, the standings
// matched to the members, and any body that ends early or lies about a count refused whole.
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Clan/CmdReceiveClanDetail.h"
#include "support/AppFixture.h"
#include "support/ClanDetailBytes.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// Parses in the constructor, while the payload, a temporary in each of these tests, surely still
// exists; the tests then look at the filled reply and the result side by side.
struct Read {
    explicit Read(const std::vector<char>& payload)
        : reply(payload.data(), static_cast<int>(payload.size())), ok(reply.readData()) {}
    CmdReceiveClanDetail reply;
    // Must stay declared after reply: members are initialised in declaration order, and this one's
    // initialiser calls readData() on reply.
    bool ok;
};

// An error other than 0 still carries the given body, which lets the failure test show that a
// readable body is left alone.
std::vector<char> payload(const Body& body, int error = 0) {
    return wire_bytes::reply(clan_cmd::GET_CLAN_DETAIL, error, body);
}

class ClanDetailReply : public testing_support::AppFixture {};

TEST_F(ClanDetailReply, AWholeBodyFillsTheClanItsMembersAndTheirStandings) {
    Read r(payload(clan_detail_bytes::body()));
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.reply.isComplete());
    EXPECT_EQ(r.reply.getRemaining(), 0);

    const ClanInfoStruct& c = r.reply.info;
    // One long long type holds the numeric fields of different widths, so a single loop can
    // compare them; the name only labels a failure.
    struct Field {
        const char* name;
        long long got, want;
    };
    const std::vector<Field> numbers = {
        {"id", c.id, 77},
        {"avatar", c.avatar, 3},
        {"entry type", c.entryType, 2},
        {"required trophies", c.requiredTrophies, 1200},
        {"clan trophies", c.clanTrophies, 5400},
        {"member count", c.memberCount, 2},
        {"clan value", c.clanValue, 6},
        {"uranium", c.uranium, 900},
        {"level", c.level, 4},
        {"upgrade end", c.upgradeEndTime, 1700000000},
        // The sample's level table: level 4 grants god level 2.
        {"god level", c.godLevel, 2},
        {"last value", c.otherValue, 42},
    };
    for (const Field& f : numbers) EXPECT_EQ(f.got, f.want) << f.name;
    EXPECT_EQ(c.name, "Owls");
    EXPECT_EQ(c.description, "hoot");
    EXPECT_EQ(c.clanText, "motto");
    EXPECT_EQ(c.godName, "Zeus");
    EXPECT_TRUE(r.reply.flag);

    // Has to stop the test on a mismatch, since the loop below indexes the members by the length
    // of the expected list.
    ASSERT_EQ(r.reply.members.size(), 2u);
    struct Member {
        int userId, title, level, townHall, trophies;
        const char* name;
        int donated, received;
    };
    const std::vector<Member> want = {{11, 1, 30, 8, 2100, "Ada", 50, 40}, {12, 2, 25, 7, 1800, "Bo", 5, 9}};
    for (size_t i = 0; i < want.size(); ++i) {
        const UserInfoStruct& u = r.reply.members[i];
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(u.userId, want[i].userId);
        EXPECT_EQ(u.clanTitle, want[i].title);
        EXPECT_EQ(u.level, want[i].level);
        EXPECT_EQ(u.townHallLevel, want[i].townHall);
        EXPECT_EQ(u.trophies, want[i].trophies);
        EXPECT_EQ(u.name, want[i].name);
        EXPECT_EQ(u.troopsDonated, want[i].donated);
        EXPECT_EQ(u.troopsReceived, want[i].received);
    }
    // One standing per member in member order; the stranger's is dropped.
    EXPECT_EQ(r.reply.uraniumRanks, (std::vector<UraniumClanRank>{{11, 0, 0}, {12, 300, 1}}));
    // Entries without an amount are dropped; a negative third value marks the entry.
    EXPECT_EQ(r.reply.lastWeekUraniumRanks,
              (std::vector<LastWeekUraniumClanRank>{{11, 40, -1, true}, {13, 7, 3, false}}));
    EXPECT_TRUE(log->contains("CmdReceiveClanDetail 1"));
}

TEST_F(ClanDetailReply, BodiesThatCannotBeReadAreRefusedWithNothingKept) {
    const std::vector<char> whole = clan_detail_bytes::body().bytes();
    // A clan of one member, read whole up to the standings' count.
    const auto upToStandings = [] {
        // Each call builds a fresh Body, so one case can append its own tail without changing what
        // another case starts from.
        return Body()
            .intv(1)
            .str("A")
            .byte(0)
            .byte(1)
            .intv(0)
            .str("")
            .intv(0)
            .byte(0)
            .str("")
            .intv(0)
            .intv(0)
            .intv(0)
            .dbl(0)
            .str("");
    };
    struct Case {
        const char* name;
        Body body;
    };
    // The counts and lengths here promise more than follows: 1000 standings with one int behind
    // them, or a string of 4000 with a single int left. The reader has to refuse them instead of
    // running past the end.
    std::vector<Case> cases = {
        {"no body", Body()},
        {"more members than bytes", Body().intv(1).str("A").byte(0).byte(1).intv(0).str("").intv(0).byte(200)},
        {"a negative standing count", upToStandings().intv(-1)},
        {"more standings than bytes", upToStandings().intv(1000).intv(1)},
        {"more last-week entries than bytes",
         upToStandings().intv(0).boolean(false).intv(50000).intv(1).intv(1).intv(1)},
        {"a string longer than the body", Body().intv(1).shortv(4000).raw(Body().intv(0))},
    };
    // Every cut of the whole body, down to the empty one.
    for (size_t cut = 1; cut < whole.size(); ++cut) {
        // A cut of 1 loses just the last byte and the largest cut leaves a single byte; the body
        // with no bytes is the first case of the table.
        Body b;
        // Goes through unsigned char so that a byte held as a negative char is passed on as 128 to
        // 255.
        for (size_t i = 0; i < whole.size() - cut; ++i) b.byte(static_cast<unsigned char>(whole[i]));
        cases.push_back({"a cut body", b});
    }
    for (const Case& c : cases) {
        // The cut bodies share one name, so the size is what tells which length failed.
        SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(c.body.size()) + " bytes");
        // Without clearing, the log check at the end of the loop could be met by the line an
        // earlier case left.
        log->clear();
        Read r(payload(c.body));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.reply.isComplete());
        // Several bodies begin with a readable id of 1, yet 0 is expected: a field read before the
        // failure must not show in the reply.
        EXPECT_EQ(r.reply.info.id, 0);
        EXPECT_TRUE(r.reply.members.empty());
        EXPECT_TRUE(r.reply.uraniumRanks.empty());
        EXPECT_TRUE(r.reply.lastWeekUraniumRanks.empty());
        EXPECT_TRUE(log->contains("CmdReceiveClanDetail"));
    }
}

// Code 7 comes with the full sample body. The read counts as successful because the reply itself
// is well formed, but the id stays 0 instead of the sample's 77.
TEST_F(ClanDetailReply, AFailureCodeReadsNoBody) {
    Read r(payload(clan_detail_bytes::body(), 7));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.reply.getErrorCode(), 7);
    EXPECT_EQ(r.reply.info.id, 0);
    EXPECT_TRUE(r.reply.members.empty());
}

} // namespace
