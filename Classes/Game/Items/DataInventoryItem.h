#pragma once
// One item of the player's inventory: its instance id, item type and level, and the count held.
// The item's template (icon, texts) comes from the item configuration by type and level.
struct DataInventoryItem {
    int id = 0;
    int type = 0;
    int level = 0;
    int count = 0;
};
