/*
 * Turns the four packaged JSON files into plain tables and answers bounds-checked lookups in them.
 * WorldMapConfig::load passes each file's root to a filler that replaces the members it owns, so
 * loading again never appends to old rows. The fillers touch separate members, which makes the
 * order of the files free. Array positions carry meaning: callers look rows up by index.
 */
#include "Game/WorldMap/WorldMapConfig.h"

#include "Game/Data/JsonMgr.h"

#include <rapidjson/document.h>

#include <memory>

namespace {

// An element that is no integer becomes 0 instead of being skipped, so later prices keep their
// index: [5, "x", 7] gives {5, 0, 7}.
std::vector<int> intsOf(const rapidjson::Value& object, const char* key) {
    std::vector<int> out;
    if (!object.IsObject() || !object.HasMember(key) || !object[key].IsArray()) return out;
    for (const rapidjson::Value& v : object[key].GetArray()) out.push_back(v.IsInt() ? v.GetInt() : 0);
    return out;
}

// The count's key is a parameter because "Bonus" names it "num" and "gift" names it "number".
WorldMapGift giftOf(const rapidjson::Value& e, const char* countKey) {
    return {jsonIntMember(e, "id"), jsonIntMember(e, "level"), jsonIntMember(e, countKey)};
}

std::vector<WorldMapPlace> pointsOf(const rapidjson::Value& array) {
    std::vector<WorldMapPlace> out;
    if (!array.IsArray()) return out;
    for (const rapidjson::Value& e : array.GetArray())
        out.push_back({jsonIntMember(e, "x"), jsonIntMember(e, "y"), jsonIntMember(e, "type")});
    return out;
}

template <class Fill> void loadFile(const char* file, Fill fill) { fill(*JsonMgr::loadJsonFile(file)); }

void fillMain(WorldMapConfig& c, const rapidjson::Value& root) {
    // Cleared before the root is checked, so an unusable root leaves zeros and empty lists, not
    // the previous load's values.
    c.production = c.capacity = c.maxHelp = 0;
    c.moneyHelp.clear();
    c.moneyOpen.clear();
    c.clan.clear();
    c.bonus.clear();
    c.gift.clear();
    if (!root.IsObject()) return;
    if (root.HasMember("config")) {
        const rapidjson::Value& config = root["config"];
        c.production = jsonIntMember(config, "production");
        c.capacity = jsonIntMember(config, "capacity");
        c.maxHelp = jsonIntMember(config, "maxHelp");
        c.moneyHelp = intsOf(config, "moneyHelp");
        c.moneyOpen = intsOf(config, "moneyOpen");
    }
    if (root.HasMember("clan") && root["clan"].IsArray())
        for (const rapidjson::Value& e : root["clan"].GetArray())
            c.clan.push_back({jsonIntMember(e, "numIsland"), jsonIntMember(e, "maxIslandOwner"),
                              jsonIntMember(e, "costChangeHoly")});
    if (root.HasMember("Bonus") && root["Bonus"].IsArray())
        for (const rapidjson::Value& list : root["Bonus"].GetArray()) {
            // An entry that is no array still adds an empty list, which keeps the indexes of the
            // lists after it.
            std::vector<WorldMapGift> gifts;
            if (list.IsArray())
                for (const rapidjson::Value& e : list.GetArray()) gifts.push_back(giftOf(e, "num"));
            c.bonus.push_back(gifts);
        }
    if (root.HasMember("gift") && root["gift"].IsArray())
        for (const rapidjson::Value& e : root["gift"].GetArray()) c.gift.push_back(giftOf(e, "number"));
}

void fillPlaces(WorldMapConfig& c, const rapidjson::Value& root) {
    c.places.clear();
    if (root.IsObject() && root.HasMember("IslandMap")) c.places = pointsOf(root["IslandMap"]);
}

} // namespace

void WorldMapConfig::load() {
    loadFile(kFile, [this](const rapidjson::Value& v) { fillMain(*this, v); });
    loadFile(kPlacesFile, [this](const rapidjson::Value& v) { fillPlaces(*this, v); });
    loadFile(kWaterFile, [this](const rapidjson::Value& v) { water = pointsOf(v); });
    loadFile(kCloudFile, [this](const rapidjson::Value& v) { clouds = pointsOf(v); });
}

// Levels count from 1: level 1 reads clan[0]. The reference points into `clan` or to the shared
// zero row, so don't keep it across another load().
const WorldMapClanLevel& WorldMapConfig::ofLevel(int level) const {
    static const WorldMapClanLevel none;
    if (level < 1 || level > static_cast<int>(clan.size())) return none;
    return clan[static_cast<size_t>(level - 1)];
}

// `out` is left untouched when the index is refused.
bool WorldMapConfig::chestGift(int index, WorldMapGift& out) const {
    if (index < 0 || index >= static_cast<int>(gift.size())) return false;
    out = gift[static_cast<size_t>(index)];
    return true;
}
