#include "Game/Items/GiftLists.h"

#include "Game/Data/JsonMgr.h"
#include "engine/base/Log.h"

#include <string>

namespace gift_lists {

namespace {

constexpr long kMaxId = 1000000;
constexpr size_t kMaxIdDigits = 7;

// A member name as a whole number from 0 to kMaxId, or -1.
long idOf(const rapidjson::Value& name) {
    if (!name.IsString()) return -1;
    const std::string text(name.GetString(), name.GetStringLength());
    if (text.empty() || text.size() > kMaxIdDigits) return -1;
    long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n <= kMaxId ? n : -1;
}

} // namespace

std::vector<GiftList> read(const rapidjson::Value& doc, const char* fileName) {
    std::vector<GiftList> lists;
    if (!doc.IsObject()) return lists;
    for (auto list = doc.MemberBegin(); list != doc.MemberEnd(); ++list) {
        GiftList items;
        if (list->value.IsObject()) {
            for (auto type = list->value.MemberBegin(); type != list->value.MemberEnd(); ++type) {
                const long typeId = idOf(type->name);
                if (typeId < 0 || !type->value.IsObject()) {
                    engine::log("%s: an item type that is not a number is skipped", fileName);
                    continue;
                }
                for (auto level = type->value.MemberBegin(); level != type->value.MemberEnd(); ++level) {
                    const long levelId = idOf(level->name);
                    if (levelId < 0 || !level->value.IsInt()) {
                        engine::log("%s: an item level or count that is not a number is skipped", fileName);
                        continue;
                    }
                    const int count = level->value.GetInt();
                    if (count <= 0) continue;
                    if (static_cast<int>(items.size()) >= kMaxItemsPerList) {
                        engine::log("%s: a list past %d items is cut", fileName, kMaxItemsPerList);
                        break;
                    }
                    DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(static_cast<int>(typeId),
                                                                                          static_cast<int>(levelId));
                    item.count = count;
                    items.push_back(item);
                }
            }
        }
        lists.push_back(std::move(items));
    }
    return lists;
}

} // namespace gift_lists
