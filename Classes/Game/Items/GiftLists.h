#pragma once
// The item gift lists of a JSON file: one object whose members, in file order, are the lists;
// each list maps item type ids to item levels to counts (all in decimal). Every pair with a count
// above 0 becomes an item of the configuration with that count.
#include "Game/Items/DataInventoryItem.h"
#include <rapidjson/document.h>

#include <vector>

namespace gift_lists {

using GiftList = std::vector<DataInventoryItem>;

// A list longer than this is cut there.
constexpr int kMaxItemsPerList = 64;

// The lists of `doc` in member order; a member that is not an object is an empty list, a type or
// level name that is not a whole number from 0 to 1,000,000 is skipped (logged).
std::vector<GiftList> read(const rapidjson::Value& doc, const char* fileName);

} // namespace gift_lists
