// Battles replayed against the loopback game server must repeat bit for bit: the checksum after
// every tick, the outcome and every deployment message, whatever the display generator's stream,
// whatever battle ran before in the process, and as recorded in tests/fixtures/replay/.
//
// A deliberate change of battle behaviour regenerates the recorded files (in the same commit,
// saying why):
//   BRAKMOOR_UPDATE_GOLDEN=1 ./build/default/tests/brakmoor_replay_tests
//       --gtest_filter='Scenarios/ReplayDeterminism.MatchesTheRecordedBattle/*'
// (one command line), then review the diff of tests/fixtures/replay/.
#include "support/ReplayHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using testing_support::replayDifference;
using testing_support::ReplayFixture;
using testing_support::replayGoldenText;
using testing_support::ReplayRecord;
using testing_support::ReplayScenario;

namespace {

// Display seeds far apart from the default stream.
constexpr long kOtherDisplaySeed = 987654321;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool updatingGoldens() {
    const char* value = std::getenv("BRAKMOOR_UPDATE_GOLDEN");
    return value && std::string(value) == "1";
}

class ReplayDeterminism : public ReplayFixture, public ::testing::WithParamInterface<std::string> {
protected:
    const ReplayScenario& scenario() const { return *testing_support::findReplayScenario(GetParam()); }
    // The scenario after this one in the table (the first after the last).
    const ReplayScenario& another() const {
        const auto& all = testing_support::replayScenarios();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].name == GetParam()) return all[(i + 1) % all.size()];
        return all.front();
    }
    // A played record that shows what its scenario is there for, or the reason it does not.
    ::testing::AssertionResult played(const ReplayRecord& r) {
        if (!r.failure.empty()) return ::testing::AssertionFailure() << r.failure;
        if (r.checkSums.empty()) return ::testing::AssertionFailure() << "no tick was played";
        if (!r.unmet.empty()) {
            ::testing::AssertionResult failure = ::testing::AssertionFailure();
            for (const std::string& line : r.unmet) failure << line << "\n";
            return failure;
        }
        return ::testing::AssertionSuccess();
    }
    static std::vector<std::string> deploymentLines(const ReplayRecord& r) {
        std::vector<std::string> lines;
        for (const std::string& m : r.messages)
            if (m.rfind("DEPLOYMENT ", 0) == 0) lines.push_back(m);
        return lines;
    }
    static void expectSame(const ReplayRecord& expected, const ReplayRecord& actual, const char* what) {
        EXPECT_EQ(replayDifference(replayGoldenText(expected, true), replayGoldenText(actual, true)), "") << what;
    }
};

TEST_P(ReplayDeterminism, RepeatsWhateverTheDisplayStream) {
    const ReplayRecord first = play(scenario());
    ASSERT_TRUE(played(first));
    // Every tap deploys: a refused one would leave the scenario short of what it is there for.
    EXPECT_EQ(deploymentLines(first).size(), scenario().taps.size());
    const ReplayRecord again = play(scenario());
    ASSERT_TRUE(played(again));
    expectSame(first, again, "the same run twice");
    // Another stream, the generator reseeded before every tick on top, and each tap made with
    // another seed that draws the same cell: what a tap draws after its cell (a unit's facing)
    // changes too.
    const ReplayRecord other = play(scenario(), {kOtherDisplaySeed, true, true});
    ASSERT_TRUE(played(other));
    ASSERT_EQ(other.tapSeeds.size(), first.tapSeeds.size());
    for (size_t i = 0; i < other.tapSeeds.size(); ++i) EXPECT_NE(other.tapSeeds[i], first.tapSeeds[i]) << "tap " << i;
    EXPECT_EQ(deploymentLines(other), deploymentLines(first)) << "the other tap seeds deployed elsewhere";
    expectSame(first, other, "another display stream");
}

TEST_P(ReplayDeterminism, RepeatsAfterAnotherBattleInTheProcess) {
    const ReplayRecord first = play(scenario());
    ASSERT_TRUE(played(first));
    ASSERT_TRUE(played(play(another())));
    const ReplayRecord after = play(scenario());
    ASSERT_TRUE(played(after));
    expectSame(first, after, std::string("after " + another().name).c_str());
}

// Also run all in one process in table order, each after the battles before it (see
// tests/CMakeLists.txt).
TEST_P(ReplayDeterminism, MatchesTheRecordedBattle) {
    const ReplayRecord record = play(scenario());
    ASSERT_TRUE(played(record));
    const std::string actual = replayGoldenText(record);
    const std::string path = testing_support::replayGoldenPath(GetParam());
    if (updatingGoldens()) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << actual;
        ASSERT_TRUE(out.good()) << "could not write " << path;
        return;
    }
    const std::string expected = readFile(path);
    ASSERT_FALSE(expected.empty()) << path << " is missing: record it with BRAKMOOR_UPDATE_GOLDEN=1";
    EXPECT_EQ(replayDifference(expected, replayGoldenText(record, true)), "") << "against " << path;
}

// The server's replay of the battle, built from the messages it received, played through the
// replay manager and the game screen's logic run: the checksum at the start of every logic run
// from the first drop to the end, the stars, percent, loot and used list are the live battle's.
// The server's player has the summoned codes researched above level 1 and the viewer none, so a
// summon must take the recorded level. Each way of playing it back is a row.
TEST_P(ReplayDeterminism, TheServersReplayRepeatsTheBattle) {
    struct Way {
        const char* what;
        int speed;
        long displaySeed;
        bool afterAnother;
    };
    const Way ways[] = {
        {"at speed 1", 1, 0, false},
        {"at speed 2", 2, 0, false},
        {"with another display seed before the replay", 1, kOtherDisplaySeed, false},
        // Fought, then another battle fought in the same session, then replayed: whatever the
        // other battle leaves behind is there when the replay runs.
        {"after another battle in the same session", 1, 0, true},
    };
    for (const Way& way : ways) {
        ReplayFixture::Options options;
        options.replay = true;
        options.replaySpeed = way.speed;
        options.replayDisplaySeed = way.displaySeed;
        const ReplayRecord record = way.afterAnother ? playAfterAnother(scenario(), another(), options)
                                                     : play(scenario(), options);
        ASSERT_TRUE(played(record)) << way.what;
        EXPECT_EQ(testing_support::replayAgainstLive(record), "") << way.what << ", log " << record.replayLogId;
        // The speed panel's choice holds through the playback, and its end sets it back.
        EXPECT_EQ(record.speedBefore, 1) << way.what;
        EXPECT_EQ(record.replaySpeeds, std::set<int>{way.speed}) << way.what;
        EXPECT_EQ(record.speedAfter, 1) << way.what;
    }
}

// The same right after the other battle, in its session: the managers are not made again, so
// whatever the other battle leaves behind (its marks on the battle grids) reaches the replay.
TEST_P(ReplayDeterminism, TheServersReplayRepeatsRightAfterAnotherBattle) {
    ReplayFixture::Options options;
    options.replay = true;
    const ReplayRecord record = playAfterAnother(scenario(), another(), options, false);
    ASSERT_TRUE(played(record));
    EXPECT_EQ(testing_support::replayAgainstLive(record), "") << "after " << another().name;
}

std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    for (const ReplayScenario& s : testing_support::replayScenarios()) names.push_back(s.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ReplayDeterminism, ::testing::ValuesIn(scenarioNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The comparison itself: it names the first tick that parts and shows both checksum strings, the
// recorded side's nearest kept one when the file keeps none at that tick.
TEST(ReplayDifference, NamesTheFirstDifferingTickWithBothCheckSums) {
    const std::string prefix = "check sum curLoop numObj,hp,dx,dy,ext : ";
    ReplayRecord a;
    for (int t = 1; t <= 250; ++t) {
        a.ticks.push_back(t);
        a.checkSums.push_back(prefix + std::to_string(t) + "_5_100_0_0_0_0 1_0_0");
    }
    a.outcome = "stars 0";
    a.messages = {"RECV 9003 00"};
    struct Case {
        const char* what;
        int tick;            // the tick changed (0: none)
        const char* outcome; // the other side's outcome line
        bool recordedSparse; // the expected side as a recorded file (strings every 100 ticks)
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"equal", 0, "stars 0", false, {}},
        {"equal against the recorded file", 0, "stars 0", true, {}},
        {"one tick",
         150,
         "stars 0",
         false,
         {"first differing tick 150", prefix + "150_5_100_0_0_0_0 1_0_0", prefix + "150_5_101_0_0_0_0 1_0_0"}},
        {"one tick against the recorded file",
         150,
         "stars 0",
         true,
         {"first differing tick 150", "at tick 100: " + prefix + "100_5_100", prefix + "150_5_101_0_0_0_0 1_0_0"}},
        {"the first tick against the recorded file",
         1,
         "stars 0",
         true,
         {"first differing tick 1", "tick 1 hash", prefix + "1_5_100_0_0_0_0 1_0_0", prefix + "1_5_101_0_0_0_0 1_0_0"}},
        {"the first of two ticks", 7, "stars 1", false, {"first differing tick 7"}},
        {"the outcome", 0, "stars 1", false, {"expected outcome stars 0", "actual   outcome stars 1"}},
    };
    for (const Case& c : cases) {
        ReplayRecord b = a;
        b.outcome = c.outcome;
        if (c.tick)
            b.checkSums[static_cast<size_t>(c.tick - 1)] = prefix + std::to_string(c.tick) + "_5_101_0_0_0_0 1_0_0";
        if (c.tick == 7) b.checkSums[99] = "later";
        const std::string diff = replayDifference(replayGoldenText(a, !c.recordedSparse), replayGoldenText(b, true));
        if (c.shown.empty()) {
            EXPECT_EQ(diff, "") << c.what;
        }
        for (const std::string& text : c.shown)
            EXPECT_NE(diff.find(text), std::string::npos) << c.what << ": no \"" << text << "\" in\n" << diff;
    }
}

// The other tap seed draws the same cell, on open ground and on a building's edge, and something
// else after it.
TEST(ReplayTapSeeds, AnotherSeedDrawsTheSameCellAndThenOtherwise) {
    struct Case {
        const char* what;
        int columns;
        int rows;
    };
    const Case cases[] = {{"open ground", 0, 0}, {"a building of 6 x 6 battle cells", 6, 6}, {"3 x 9", 3, 9}};
    for (const Case& c : cases) {
        const long usual = testing_support::replayTapSeed(3);
        const long other = testing_support::replayMatchingTapSeed(usual, c.columns, c.rows);
        ASSERT_GE(other, 0) << c.what;
        EXPECT_NE(other, usual) << c.what;
        const std::vector<int> cell = testing_support::replayTapCellDraws(usual, c.columns, c.rows);
        const long after = lrand48();
        EXPECT_EQ(testing_support::replayTapCellDraws(other, c.columns, c.rows), cell) << c.what;
        EXPECT_NE(lrand48() % 7, after % 7) << c.what;
    }
}

// A scenario file whose "battle" record cannot be replaced fails the run rather than playing the
// sample's own battle.
TEST(ReplayServerScenario, ReplacesTheBattleRecordOrSaysWhyNot) {
    ReplayScenario scenario;
    scenario.name = "probe";
    const struct {
        const char* text;
        bool replaced;
    } cases[] = {
        {R"({"player": {}, "battle": {"opponent_name": "x", "army": [{"a": "}"}]}, "after": 1})", true},
        {R"({"player": {}, "after": 1})", false},
        {R"({"battle": 5, "after": {}})", false},
        {R"({"battle": {"opponent_name": "x", "army": [)", false},
    };
    for (const auto& c : cases) {
        std::string failure;
        const std::string out = testing_support::replayWithBattleRecord(c.text, scenario, failure);
        if (c.replaced) {
            EXPECT_EQ(failure, "") << c.text;
            EXPECT_NE(out.find(R"("opponent_name": "probe")"), std::string::npos) << out;
            EXPECT_NE(out.find(R"(, "after": 1})"), std::string::npos) << out;
        } else {
            EXPECT_EQ(out, "") << c.text;
            EXPECT_NE(failure, "") << c.text;
        }
    }
}

// The per-tick hash is the published 64-bit FNV-1a: a recorded file stays readable by other tools.
TEST(ReplayGoldenText, HashesEachTickWithFnv1a64) {
    const std::pair<const char*, unsigned long long> cases[] = {
        {"", 0xcbf29ce484222325ull}, {"a", 0xaf63dc4c8601ec8cull}, {"foobar", 0x85944171f73967e8ull}};
    for (const auto& [text, hash] : cases) EXPECT_EQ(testing_support::fnv1a64(text), hash) << '"' << text << '"';
    ReplayRecord r;
    r.ticks = {7};
    r.checkSums = {"a"};
    r.outcome = "stars 0";
    EXPECT_EQ(replayGoldenText(r), "tick 7 af63dc4c8601ec8c\nsum 7 a\noutcome stars 0\n");
}

// The server's replay played in a process that fought nothing: one run writes the body of the
// server's 9011 answer and the live battle's checksums (replay_bodies/<scenario>.txt in the
// working directory), a later run in a fresh process has a fresh server answer the 9011 with that
// body and compares. Disabled in the usual runs, whose order is not fixed; tests/CMakeLists.txt
// runs the two in turn.
class ServersReplayBody : public ReplayFixture, public ::testing::WithParamInterface<std::string> {
protected:
    const ReplayScenario& scenario() const { return *testing_support::findReplayScenario(GetParam()); }
    std::string path() const { return "replay_bodies/" + GetParam() + ".txt"; }
};

TEST_P(ServersReplayBody, DISABLED_WrittenAfterTheLiveBattle) {
    ReplayFixture::Options options;
    options.replay = true;
    const ReplayRecord record = play(scenario(), options);
    ASSERT_EQ(record.failure, "");
    ASSERT_EQ(testing_support::replayAgainstLive(record), "") << "in the live battle's process";
    ASSERT_FALSE(record.replayBody.empty()) << "no REPLAY BODY line from the server";
    std::filesystem::create_directories("replay_bodies");
    std::ofstream out(path(), std::ios::binary | std::ios::trunc);
    out << "log " << record.replayLogId << "\nbody " << record.replayBody << "\nresult " << record.liveResult << "\n";
    for (const auto& [tick, sum] : record.liveSums) out << "sum " << tick << " " << sum << "\n";
    ASSERT_TRUE(out.good()) << "could not write " << path();
}

TEST_P(ServersReplayBody, DISABLED_PlayedInAFreshProcess) {
    std::ifstream in(path(), std::ios::binary);
    ASSERT_TRUE(in) << path() << " is missing: the writing run comes first";
    int logId = 0;
    std::string body;
    ReplayRecord live;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "log") words >> logId;
        if (key == "body") words >> body;
        if (key == "result") live.liveResult = line.substr(key.size() + 1);
        if (key == "sum") {
            int tick = 0;
            words >> tick;
            std::string sum;
            std::getline(words, sum);
            live.liveSums.emplace_back(tick, sum.empty() ? sum : sum.substr(1));
        }
    }
    ASSERT_GT(logId, 0) << path();
    ASSERT_FALSE(body.empty()) << path();
    ASSERT_FALSE(live.liveSums.empty()) << path();
    ReplayFixture::Options options;
    options.replay = true;
    ReplayRecord record = playRecordedReplay(scenario(), body, logId, options);
    ASSERT_EQ(record.failure, "");
    record.liveSums = live.liveSums;
    record.liveResult = live.liveResult;
    EXPECT_EQ(testing_support::replayAgainstLive(record), "");
}

// Summons of the attacker's research (the queen's archers, the witch's skeletons) and of the
// defender's (a defending king's fight).
INSTANTIATE_TEST_SUITE_P(FreshProcess, ServersReplayBody,
                         ::testing::Values("queen_ability", "witch_raising_skeletons", "defending_king_engaged"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
