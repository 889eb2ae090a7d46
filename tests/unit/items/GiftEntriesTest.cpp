// The [{type, level, number}] gift arrays the rose exchange, the rose chests, the month's gifts
// and the daily quests read.
#include "Game/Items/GiftLists.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Entry = std::tuple<int, int, int>; // type, level, count

// Without a filter all types are kept. The parse result is not checked here, so broken JSON
// reaches entriesOf too, which must then return an empty list.
std::vector<Entry> read(const std::string& json, const char* typeKey, bool (*keep)(int) = nullptr) {
    rapidjson::Document doc;
    doc.Parse(json.c_str());
    // Tuples bring their own equality, so whole lists can be compared at once.
    std::vector<Entry> out;
    for (const DataInventoryItem& item : gift_lists::entriesOf(doc, typeKey, keep))
        out.emplace_back(item.type, item.level, item.count);
    return out;
}

// With this filter type 12 is left out and type 2 stays.
bool belowTen(int type) { return type < 10; }

} // namespace

TEST(GiftEntries, EachObjectIsOneItemInFileOrderAndAnythingElseIsSkipped) {
    const struct {
        const char* what;
        const char* json;
        // The member that holds the item's type differs between lists: "type" in some, "id" in
        // others.
        const char* typeKey;
        std::vector<Entry> want;
    } cases[] = {
        {"by type",
         R"([{"type": 7, "level": 2, "number": 3}, {"type": 1, "level": 1, "number": 500}])",
         "type",
         {{7, 2, 3}, {1, 1, 500}}},
        {"by id", R"([{"id": 4, "level": 1, "number": 2}])", "id", {{4, 1, 2}}},
        {"not objects skipped", R"([5, "x", null, {"type": 3, "level": 1, "number": 1}, []])", "type", {{3, 1, 1}}},
        {"not an array", R"({"type": 3, "level": 1, "number": 1})", "type", {}},
        {"not json", "[{", "type", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.json, c.typeKey), c.want);
    }
}

TEST(GiftEntries, RefusedTypesAreLeftOutAndALongListIsCut) {
    EXPECT_EQ(read(R"([{"id": 12, "level": 1, "number": 1}, {"id": 2, "level": 1, "number": 1}])", "id", belowTen),
              (std::vector<Entry>{{2, 1, 1}}));
    std::string many = "[";
    // Five entries too many, numbered from 1, so that each count tells its entry's place in the
    // list.
    for (size_t i = 0; i < gift_lists::kMaxItemsPerList + 5; ++i)
        many += std::string(i ? "," : "") + R"({"type": 1, "level": 1, "number": )" + std::to_string(i + 1) + "}";
    many += "]";
    const std::vector<Entry> cut = read(many, "type");
    ASSERT_EQ(cut.size(), gift_lists::kMaxItemsPerList);
    // The last count equals the cap, so the first entries were kept and the five at the end cut.
    EXPECT_EQ(std::get<2>(cut.back()), static_cast<int>(gift_lists::kMaxItemsPerList));
}
