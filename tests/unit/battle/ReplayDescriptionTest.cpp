// The battle a replay plays: every field of the recorded battle reaches it, and what a record does
// not carry (trophies, the Olympus value, the army) has the values a replay gives it.
#include "Game/Battle/BattleDescription.h"
#include "Game/Network/Battle/CmdReceiveReplayBattleInfo.h"
#include "Game/Replay/ReplayRecord.h"
#include "support/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The text overloads turn each field type into a string, so one table can hold fields of unrelated
// types and a mismatch prints readably. They must stand above textList: int and bool get no
// argument-dependent lookup, so a template only finds the overloads declared before it.
std::string text(int v) { return std::to_string(v); }
// A string literal would land here, because pointer to bool beats the conversion to std::string.
// Pass std::string values.
std::string text(bool v) { return v ? "true" : "false"; }
std::string text(const std::string& v) { return "\"" + v + "\""; }
// A stream drops trailing zeros: 0.5 gives "0.5", where std::to_string would give "0.500000".
std::string text(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
std::string text(const TroopStruct& t) { return t.type + " x" + text(t.count) + " L" + text(t.level); }
std::string text(const DefenceMode& m) { return text(m.buildingId) + ":" + text(m.mode); }
std::string text(const BattleBuilding& b) {
    return text(b.buildingId) + " " + b.type + " @" + text(b.cell) + " L" + text(b.level) + " " + text(b.gold) + "/" +
           text(b.elixir) + "/" + text(b.darkElixir) + " s" + text(b.state);
}
// The opening bracket alone has size 1, so a longer string means an element was already written
// and a comma is due. An empty list gives "[]".
template <class List> std::string textList(const List& list) {
    std::string out = "[";
    for (const auto& v : list) out += (out.size() > 1 ? ", " : "") + text(v);
    return out + "]";
}
template <class T> std::string text(const std::vector<T>& v) { return textList(v); }
template <class T, size_t N> std::string text(const std::array<T, N>& v) { return textList(v); }

struct FieldCase {
    const char* field;
    std::function<std::string(const BattleDescription&)> read;
    std::string expected;
};

// The member name serves twice: as the label in a failure trace and as the access in the lambda,
// where its type selects the text overload.
#define FIELD(name, expected)                                                                                          \
    {                                                                                                                  \
#name, [](const BattleDescription& d) { return text(d.name); }, expected                                       \
    }

// The 9011 sample record, read from its bytes.
ReplayRecord sampleRecord() {
    // Kept in a named local so the buffer is still alive whenever the reply reads through the
    // pointer.
    const std::vector<char> bytes = reply_fixtures::replay9011();
    CmdReceiveReplayBattleInfo reply(bytes.data(), static_cast<int>(bytes.size()));
    // An ASSERT macro returns without a value, which this function cannot do, so a failed read is
    // reported and the record is returned anyway.
    EXPECT_TRUE(reply.readData());
    return reply.record;
}

TEST(ReplayDescription, EveryRecordedFieldLandsInTheBattleAndTheRestHasTheReplayValues) {
    ReplayRecord record = sampleRecord();
    // Whatever the record's own description says of these, a replay has nothing at stake.
    record.description.trophiesWin = 30;
    record.description.trophiesLose = 12;
    record.description.olympusValue = 2;
    // ARM_7 is not among the sample's drops, so it would show up in the result if the
    // description's own army were passed through.
    record.description.army = {{"ARM_7", 9, 9}};
    const BattleDescription battle = describeReplay(record);

    const std::vector<FieldCase> cases = {
        // Carried by the record.
        FIELD(opponentId, "4242"),
        FIELD(opponentName, "\"Bob\""),
        FIELD(attackerClanName, "\"Ravens\""),
        FIELD(attackerClanAvatar, "1"),
        FIELD(defenderClanName, "\"Owls\""),
        FIELD(defenderClanAvatar, "4"),
        FIELD(buildings, "[1 TOW_1 @900 L5 1000/2000/0 s2]"),
        FIELD(attackerClanTroops, "[ARM_3 x4 L2]"),
        FIELD(defenderClanTroops, "[]"),
        FIELD(heroValues, "[1, 0, 0]"),
        FIELD(bonuses, "[1, 2, 3, 4, 5, 6, 7]"),
        FIELD(thirdHeroType, "\"ARM_21\""),
        FIELD(defenceModes, "[1:2]"),
        FIELD(theme, "1"),
        FIELD(speedBonus, "0.5"),
        FIELD(buildingHpBonus, "12"),
        FIELD(summonLevels, "[ARM_9 x1 L4]"),
        // A replay's own values: the drops (one troop each, in order) are the army.
        FIELD(army, "[ARM_1 x1 L3, ARM_2 x1 L2]"),
        FIELD(trophiesWin, "0"),
        FIELD(trophiesLose, "0"),
        FIELD(olympusValue, "-1"),
        // Not in a record at all.
        FIELD(noNext, "false"),
        FIELD(rockMazeSeeds, "0"),
        FIELD(uranium, "0"),
        FIELD(olympusTroops, "[]"),
        FIELD(texts, "[]"),
        FIELD(bonusTicket, "0"),
    };
    for (const FieldCase& c : cases) {
        // Names the field, since the loop reports every mismatch from the same line.
        SCOPED_TRACE(c.field);
        EXPECT_EQ(c.read(battle), c.expected);
    }
}

TEST(ReplayDescription, ArmyIsTheDropListWhateverItsLength) {
    struct Case {
        std::vector<ReplayDropStruct> drops;
        std::vector<TroopStruct> army;
    };
    // Each drop becomes one troop with count 1 and the drop's third value as its level: {"SPE_1",
    // 300, 4, 90} gives {"SPE_1", 1, 4}. Two ARM_2 drops stay two entries and are not merged into
    // a count of 2. With no drops the army is empty.
    const std::vector<Case> cases = {
        {{}, {}},
        {{{"SPE_1", 300, 4, 90}}, {{"SPE_1", 1, 4}}},
        {{{"ARM_2", 7, 1, 650}, {"ARM_1", 8, 5, 600}, {"ARM_2", 7, 1, 600}},
         {{"ARM_2", 1, 1}, {"ARM_1", 1, 5}, {"ARM_2", 1, 1}}}, // body order, not tick order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drops.size());
        ReplayRecord record;
        // Preset in every case, so the one without drops also proves that the old army is cleared.
        record.description.army = {{"ARM_7", 9, 9}};
        record.drops = c.drops;
        EXPECT_EQ(describeReplay(record).army, c.army);
    }
}

} // namespace
