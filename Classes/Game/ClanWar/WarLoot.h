#pragma once
// What a war member's base offers to loot: the "resourceRop" element of the war configuration at
// the member's town-hall level.
#include "rapidjson/document.h"

struct WarLoot {
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
    bool operator==(const WarLoot& o) const {
        return gold == o.gold && elixir == o.elixir && darkElixir == o.darkElixir;
    }
};

namespace war_loot {

// The element at that index of "resourceRop" ("goldRop", "elixirRop", "darkRop"); all 0 for a
// level outside the table, a missing table or a document that is none.
WarLoot atTownHallLevel(const rapidjson::Value* config, int townHallLevel);

} // namespace war_loot
