#pragma once
// One item of the player's inventory: its instance id, item type and level, and the count held.
// The item's template (icon, texts) comes from the item configuration by type and level.
#include <string>

class MapObject;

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

    // Places an item from the inventory on the map: a new level-1 object of that code (a rose of
    // a seed) on a free place near `near`, handed to the placing mode with the city's panels
    // hidden. A rose's code becomes the code being placed in series. `count` is not used.
    static void useItemOnMap(int count, const std::string& code, MapObject* near);
};
