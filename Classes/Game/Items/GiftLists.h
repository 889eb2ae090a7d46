#pragma once
// Gift lists as the configuration writes them: an object of item type ids holding objects of item
// levels holding counts ({"10": {"2": 4}}). Keys that are not whole numbers, values that are not
// objects or numbers and counts below 1 are skipped, so a bad file gives a shorter list.
#include "Game/Items/DataInventoryItem.h"
#include <rapidjson/document.h>

#include <vector>

namespace gift_lists {

using List = std::vector<DataInventoryItem>;

// A list longer than this is cut there (logged).
constexpr size_t kMaxItemsPerList = 64;

// An item of the configuration's record for that type and level, with the count.
DataInventoryItem itemOf(int type, int level, int count);
// One list, in file order, at most kMaxItemsPerList items.
List itemsOf(const rapidjson::Value& byType);
// Every member of an object is a list, in file order (one that is not an object an empty
// list, so the lists keep their places); anything else has none.
std::vector<List> listsOf(const rapidjson::Value& document);
// The count of every premium-currency item (type 0) of a list, added up.
long long premiumCount(const List& items);
// The gifts credited to the own player by type: G, gold and elixir as they are, dark elixir only
// into the room its storages have, item 14 only onto a record the player holds; others skipped.
void credit(const List& gifts);
// A member name that is a whole number (as the lists' type and level keys are).
bool wholeNumberName(const rapidjson::Value& key, int& out);
// The other shape, an array of {"<typeKey>": type, "level": level, "number": count} objects: one
// item each, in file order, at most kMaxItemsPerList; entries that are not objects are skipped,
// and so is every type `keep` (when given) refuses. Anything but an array has none.
List entriesOf(const rapidjson::Value& array, const char* typeKey, bool (*keep)(int type) = nullptr);

} // namespace gift_lists
