#include "Game/Items/DataInventoryItem.h"

std::string DataInventoryItem::getType(bool byType) const {
    if (type == 0) return "g" + std::to_string(level);
    std::string key = "ITEM_" + std::to_string(type);
    if (!byType) key += "_" + std::to_string(level);
    return key;
}
