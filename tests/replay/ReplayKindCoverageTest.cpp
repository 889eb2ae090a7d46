// Every troop, hero, god, spell, defence and trap kind of the sample configuration takes part in
// at least one recorded battle: a fault in a kind that none has would pass the whole suite. A kind
// added to the configuration needs a battle of its own (or a place in one) before this passes.
#include "support/ReplayHarness.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

using testing_support::ReplayExpectation;
using testing_support::ReplayScenario;

namespace {

// The top-level names of a configuration table of resources/json.
std::set<std::string> kindsOf(const std::string& file) {
    std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/resources/json/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    std::set<std::string> kinds;
    if (doc.HasParseError() || !doc.IsObject()) return kinds;
    for (const auto& member : doc.GetObject()) kinds.insert(member.name.GetString());
    return kinds;
}

// What a battle brings in: its buildings, the codes it taps or uses, and the codes whose objects
// its expectations watch act (summons, a hero's fire, a trap's release).
std::set<std::string> takingPart(const ReplayScenario& s) {
    std::set<std::string> codes;
    for (const auto& b : s.buildings) codes.insert(b.type);
    for (const auto& t : s.taps) codes.insert(t.code);
    for (const ReplayExpectation& e : s.expected)
        if (!e.code.empty()) codes.insert(e.code);
    return codes;
}

TEST(RecordedBattleKinds, EveryKindOfTheSampleConfigurationTakesPartInOne) {
    std::set<std::string> inBattles;
    for (const ReplayScenario& s : testing_support::replayScenarios())
        for (const std::string& code : takingPart(s)) inBattles.insert(code);
    const struct {
        const char* what;
        const char* file;
    } tables[] = {
        {"troop", "TroopBase.json"},    {"hero or god", "KingQueen.json"}, {"spell", "SpellBase.json"},
        {"item buff", "ItemBuff.json"}, {"defence", "DefenceBase.json"},   {"trap", "Trap.json"},
    };
    for (const auto& table : tables) {
        const std::set<std::string> kinds = kindsOf(table.file);
        ASSERT_FALSE(kinds.empty()) << "no kinds read from " << table.file;
        for (const std::string& kind : kinds)
            EXPECT_EQ(inBattles.count(kind), 1u)
                << "the " << table.what << " " << kind << " of " << table.file << " takes part in no recorded battle";
    }
}

} // namespace
