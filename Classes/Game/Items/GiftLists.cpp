/*
 * Turns gift lists from parsed JSON into inventory items and credits them to the player. itemsOf
 * reads nested objects keyed by type and level, entriesOf reads an array of flat entries, and both
 * build their items through itemOf and stop at the same size limit. Malformed parts are passed
 * over, so the readers return a shorter or empty list and report no error.
 */
#include "Game/Items/GiftLists.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <string>

namespace gift_lists {

namespace {

// A count above this is a broken file, not a gift.
constexpr double kMostOfOneItem = 1e9;
// Nine digits reach at most 999999999, which fits a 32-bit int, so stoi cannot throw out of range.
constexpr size_t kLongestNumber = 9;

// Only digits pass, so signs, spaces and decimals are refused, while "007" reads as 7. On failure
// out keeps its old value.
bool number(const rapidjson::Value& key, int& out) {
    const std::string text(key.GetString(), key.GetStringLength());
    if (text.empty() || text.size() > kLongestNumber || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::stoi(text);
    return true;
}

} // namespace

DataInventoryItem itemOf(int type, int level, int count) {
    DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(type, level);
    // Type and level are written again after the lookup, so the item carries the requested ones
    // whatever the configuration returned.
    item.type = type;
    item.level = level;
    item.count = count;
    return item;
}

List itemsOf(const rapidjson::Value& byType) {
    List items;
    if (!byType.IsObject()) return items;
    for (const auto& kind : byType.GetObject()) {
        int type = 0;
        if (!number(kind.name, type) || !kind.value.IsObject()) continue;
        for (const auto& byLevel : kind.value.GetObject()) {
            int level = 0;
            if (!number(byLevel.name, level) || !byLevel.value.IsNumber()) continue;
            const double count = byLevel.value.GetDouble();
            // The range is checked on the double, before the cast, because converting a value too
            // large for int is undefined. A count of 0.5 is skipped and 4.7 becomes 4.
            if (count < 1 || count > kMostOfOneItem) continue;
            if (items.size() >= kMaxItemsPerList) {
                engine::log("gift list: a list past %zu items is cut", kMaxItemsPerList);
                return items;
            }
            items.push_back(itemOf(type, level, static_cast<int>(count)));
        }
    }
    return items;
}

std::vector<List> listsOf(const rapidjson::Value& document) {
    std::vector<List> lists;
    if (!document.IsObject()) return lists;
    for (const auto& member : document.GetObject()) lists.push_back(itemsOf(member.value));
    return lists;
}

// The sum is wider than int: three counts of 1000000000 already pass the int limit.
long long premiumCount(const List& items) {
    long long total = 0;
    for (const DataInventoryItem& item : items)
        if (item.type == 0) total += item.count;
    return total;
}

void credit(const List& gifts) {
    constexpr int kG = 0;
    constexpr int kTimeItem = 14;
    constexpr int kGold = 16;
    constexpr int kElixir = 17;
    constexpr int kDarkElixir = 18;
    GameDataMgr* data = GameDataMgr::getInstance();
    for (const DataInventoryItem& gift : gifts) {
        switch (gift.type) {
        case kG: data->addMoney("coin", gift.count); break;
        case kGold: data->addMoney("gold", gift.count); break;
        case kElixir: data->addMoney("elixir", gift.count); break;
        case kDarkElixir: {
            const long long room = data->getMaxCapacity("darkElixir") - data->getMoney("darkElixir");
            // With a capacity of 1000, 900 held and a gift of 250, only 100 is added. A storage
            // that is full or over its limit gets nothing, and the rest of the gift is dropped.
            if (room > 0) data->addMoney("darkElixir", std::min<long long>(room, gift.count));
            break;
        }
        case kTimeItem:
            if (data->getDataItem(kTimeItem, 0)) data->addNumOfItem(kTimeItem, gift.count);
            break;
        default: break;
        }
    }
}

bool wholeNumberName(const rapidjson::Value& key, int& out) { return number(key, out); }

List entriesOf(const rapidjson::Value& array, const char* typeKey, bool (*keep)(int type)) {
    List items;
    if (!array.IsArray()) return items;
    for (const rapidjson::Value& g : array.GetArray()) {
        if (!g.IsObject()) continue;
        const int type = jsonIntMember(g, typeKey);
        // Refused types are left out before the size check, so they do not count towards the
        // limit.
        if (keep && !keep(type)) continue;
        if (items.size() >= kMaxItemsPerList) {
            engine::log("gift list: a list past %zu items is cut", kMaxItemsPerList);
            break;
        }
        items.push_back(itemOf(type, jsonIntMember(g, "level"), jsonIntMember(g, "number")));
    }
    return items;
}

} // namespace gift_lists
