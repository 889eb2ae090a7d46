#pragma once
// One item of the player's inventory: its instance id, item type and level, and the count held.
// The item's template (icon, texts) comes from the item configuration by type and level.
#include <string>

struct DataInventoryItem {
    int id = 0;
    int type = 0;
    int level = 0;
    int count = 0;
    // From the item configuration (types 1 to 99): the item's value, its making time in seconds
    // and its dark-elixir price.
    int value = 0;
    int makeTime = 0;
    int darkElixir = 0;

    // The item's key: "ITEM_<type>" (byType) or "ITEM_<type>_<level>"; the premium currency
    // (type 0) is "g<level>" either way. Its icon is "kho_do/" + getType(false) + ".png".
    std::string getType(bool byType) const;
};
