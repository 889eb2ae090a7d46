/*
 * Turns two JSON files into gift lists, daily limits and invitation rules, and fills values into
 * localised texts. Each file is parsed on first use and kept in a function-local static; the
 * overloads that take a JSON string run the same readers on their own document instead. Town-hall
 * levels are first mapped to a table key, by townHallKey for the friend gifts and by a separate
 * lower bound for the invitations. Missing members give zeros or empty lists, so callers get a
 * usable value either way.
 */
#include "Game/Friends/FriendConfig.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <memory>

namespace friend_config {

namespace {

// Item type of the tables that is never given.
constexpr int kNeverGivenType = 101;
// The highest and lowest keys of the Friend.json tables, and the lowest invitation key.
constexpr int kHighestTableKey = 10;
constexpr int kLowestTableKey = 1;
constexpr int kLowestInviteKey = 2;

// A missing member and a value of another type, such as the number 1, both read as false.
bool boolOf(const rapidjson::Value* v) { return v && v->IsBool() && v->GetBool(); }

// The documents of the run, read on first use.
const rapidjson::Document& friendDocument() {
    static std::unique_ptr<rapidjson::Document> doc;
    // The pointer is static, so the parsed document lives to the end of the run and the returned
    // reference stays usable.
    if (!doc) doc = JsonMgr::loadJsonFile(kFriendFile);
    return *doc;
}

const rapidjson::Document& inviteDocument() {
    static std::unique_ptr<rapidjson::Document> doc;
    if (!doc) doc = JsonMgr::loadJsonFile(kInviteFile);
    return *doc;
}

gift_lists::List giftIn(const rapidjson::Value& doc, const char* table, int townHallLevel, int index) {
    const rapidjson::Value* byLevel = jsonMember(doc, table);
    const rapidjson::Value* entries = byLevel ? jsonMember(*byLevel, townHallKey(townHallLevel).c_str()) : nullptr;
    // The checks run from left to right: the array test has to come before Size(), which is valid
    // only on an array.
    if (!entries || !entries->IsArray() || index < 0 || static_cast<size_t>(index) >= entries->Size()) {
        engine::log("friend gifts: no entry %d in \"%s\" for town hall %d", index, table, townHallLevel);
        return {};
    }
    gift_lists::List items = gift_lists::itemsOf((*entries)[static_cast<rapidjson::SizeType>(index)]);
    // remove_if moves the kept items to the front in their order, and erase cuts off the rest. An
    // entry that held nothing but type 101 ends up as an empty list, without a log line.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const DataInventoryItem& i) { return i.type == kNeverGivenType; }),
                items.end());
    return items;
}

FriendLimits limitsIn(const rapidjson::Value& doc) {
    FriendLimits l;
    const rapidjson::Value* config = jsonMember(doc, "config");
    // Without a "config" member the three limits stay at 0.
    if (!config) return l;
    l.maxCallOnline = jsonIntMember(*config, "inviteFriendComeBackTimes");
    l.maxInvite = jsonIntMember(*config, "inviteTimes");
    l.maxHelp = jsonIntMember(*config, "helpFriendTimes");
    return l;
}

// One item per type, from its first level member when that count is above 0; the last wins for
// the reward.
gift_lists::List firstLevels(const rapidjson::Value& byType) {
    gift_lists::List items;
    if (!byType.IsObject()) return items;
    for (const auto& kind : byType.GetObject()) {
        if (!kind.value.IsObject() || kind.value.MemberCount() == 0) continue;
        // Only the first member counts: {"5": {"3": 10, "4": 2}} gives one item of type 5, level
        // 3, count 10. If that first count is not a positive int the whole type is skipped, even
        // when a later level has one.
        const auto& first = *kind.value.MemberBegin();
        int type = 0;
        int level = 0;
        if (!first.value.IsInt() || first.value.GetInt() <= 0) continue;
        // Both names have to be whole numbers, since they become the item's type and level;
        // otherwise the type is left out.
        if (!gift_lists::wholeNumberName(kind.name, type) || !gift_lists::wholeNumberName(first.name, level)) continue;
        DataInventoryItem item;
        item.type = type;
        item.level = level;
        item.count = first.value.GetInt();
        items.push_back(item);
    }
    return items;
}

InviteRules rulesIn(const rapidjson::Value& doc, int townHallLevel) {
    InviteRules r;
    // Level 0 or 1 reads the entries of "2". There is no upper bound here, so a level above the
    // table's last key finds no reward and no milestones.
    const std::string key = std::to_string(std::max(townHallLevel, kLowestInviteKey));
    if (const rapidjson::Value* config = jsonMember(doc, "config")) {
        // Negative limits in the file are read as 0.
        r.giftPerDay = std::max(0, jsonIntMember(*config, "giftPerDay"));
        r.maxPerDay = std::max(0, jsonIntMember(*config, "maxPerDay"));
        r.facebook = boolOf(jsonMember(*config, "facebook"));
        r.pontix = boolOf(jsonMember(*config, "pontix"));
    }
    if (const rapidjson::Value* gifts = jsonMember(doc, "inviteGift")) {
        if (const rapidjson::Value* forLevel = jsonMember(*gifts, key.c_str())) {
            gift_lists::List items = firstLevels(*forLevel);
            // With several types listed, the reward is the one that comes last in the file; with
            // none, it stays a default item.
            if (!items.empty()) r.reward = items.back();
        }
    }
    if (const rapidjson::Value* chests = jsonMember(doc, "milestoneGift")) {
        if (const rapidjson::Value* forLevel = jsonMember(*chests, key.c_str()); forLevel && forLevel->IsObject()) {
            for (const auto& m : forLevel->GetObject()) {
                Milestone milestone;
                // atoi gives 0 for a name that does not start with a number. Milestones keep the
                // file's order and are not sorted by threshold.
                milestone.threshold = std::atoi(m.name.GetString());
                milestone.gifts = firstLevels(m.value);
                r.milestones.push_back(std::move(milestone));
            }
        }
    }
    return r;
}

} // namespace

std::string townHallKey(int townHallLevel) {
    // Level 12 gives "10", level 7 gives "7", and 0 or a negative level gives "1".
    if (townHallLevel > kHighestTableKey) return std::to_string(kHighestTableKey);
    if (townHallLevel >= kLowestTableKey) return std::to_string(townHallLevel);
    return std::to_string(kLowestTableKey);
}

gift_lists::List giftOf(const char* table, int townHallLevel, int index) {
    return giftIn(friendDocument(), table, townHallLevel, index);
}

gift_lists::List giftOf(const std::string& json, const char* table, int townHallLevel, int index) {
    // Parses the given text on each call and leaves the cached document untouched.
    return giftIn(*JsonMgr::readJsonText(json), table, townHallLevel, index);
}

int playerTownHall() {
    GameDataMgr* data = GameDataMgr::getInstance();
    // The 0 for a missing town hall is a valid input further on: townHallKey reads it as "1" and
    // the invitation rules as "2".
    return data && data->getTownHall() ? data->getTownHall()->level : 0;
}

FriendLimits limits() { return limitsIn(friendDocument()); }
FriendLimits limitsOf(const std::string& json) { return limitsIn(*JsonMgr::readJsonText(json)); }

InviteRules inviteRules(int townHallLevel) { return rulesIn(inviteDocument(), townHallLevel); }
InviteRules inviteRulesOf(const std::string& json, int townHallLevel) {
    return rulesIn(*JsonMgr::readJsonText(json), townHallLevel);
}

std::string userKey(const char* key) {
    GameDataMgr* data = GameDataMgr::getInstance();
    return data ? data->getKeyForUser(key) : std::string(key);
}

} // namespace friend_config

namespace friend_texts {

std::string with(const char* key, const std::string& value) {
    std::string text = localizedText(key);
    CStringUtils::replace(text, "%s", value);
    return text;
}

std::string with(const char* key, long long value) {
    std::string text = localizedText(key);
    // The translation may hold the number as "%d" or "%s"; the second is tried only when the first
    // was not found, so one placeholder is filled.
    if (!CStringUtils::replace(text, "%d", std::to_string(value)))
        CStringUtils::replace(text, "%s", std::to_string(value));
    return text;
}

void notice(const std::string& text) { DialogsView::get().popUpNotify(text, engine::Color3B(255, 255, 255)); }

} // namespace friend_texts
