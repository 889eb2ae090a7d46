/*
 * Picks one row of the war configuration, using the town-hall level directly as the array index,
 * and returns zero loot at the first check that fails.
 */
#include "Game/ClanWar/WarLoot.h"

#include "Game/Data/JsonMgr.h"

namespace war_loot {

WarLoot atTownHallLevel(const rapidjson::Value* config, int townHallLevel) {
    if (!config || !config->IsObject()) return {};
    const auto table = config->FindMember("resourceRop");
    // MemberEnd must be ruled out first, since table->value may not be read there.
    if (table == config->MemberEnd() || !table->value.IsArray()) return {};
    // A level the table does not reach offers nothing.
    if (townHallLevel < 0 || static_cast<rapidjson::SizeType>(townHallLevel) >= table->value.Size()) return {};
    const rapidjson::Value& row = table->value[static_cast<rapidjson::SizeType>(townHallLevel)];
    if (!row.IsObject()) return {};
    return {jsonIntMember(row, "goldRop"), jsonIntMember(row, "elixirRop"), jsonIntMember(row, "darkRop")};
}

} // namespace war_loot
