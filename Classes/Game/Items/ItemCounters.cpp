/*
 * Holds the arithmetic for choosing how many items to use and for crediting rewards to storages.
 * The counters keep the chosen number within what is held and what the job allows. creditReward
 * changes the player's money and shop coins and returns a record of it, which takeBack needs to
 * undo exactly that change.
 */
#include "Game/Items/ItemCounters.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Network/ServerCommunication.h"

#include <algorithm>

namespace item_counters {

// The step is counter divided by kStartCounter, so it grows as calls go on. Passing the limit sets
// n to the count held, but never below 1, and starts the counter over.
void PackCount::plus(int count) {
    n += counter / kStartCounter;
    ++counter;
    if (n > count) {
        n = std::max(1, count);
        counter = 0;
    }
}

void PackCount::minus() {
    n -= counter / kStartCounter;
    ++counter;
    if (n < 1) {
        n = 1;
        counter = 0;
    }
}

ReduceCount ReduceCount::forJob(long long remaining, int used, int secondsPerItem) {
    ReduceCount c;
    c.remaining = remaining;
    // A job that has already used up its allowance gets 0, not a negative number, so plus refuses
    // from the start.
    c.allowed = std::max(0, kMostPerJob - used);
    c.secondsPerItem = secondsPerItem;
    return c;
}

void ReduceCount::plus(int count) {
    // An item more once the time is covered would be spent for nothing.
    if (covered() || n >= allowed) return;
    n = std::min(n + 1, std::max(0, count));
}

long long storageAfter(const std::string& key, long long held, long long adding) {
    const long long capacity = GameDataMgr::getInstance()->getMaxCapacity(key);
    // Dark elixir held above the capacity is kept as it is. With a capacity of 1000, 1200 dark
    // elixir stays 1200, while 1200 gold gives 1000.
    if (key == "darkElixir" && held > capacity) return held;
    return std::min(capacity, held + adding);
}

long long freeRoom(const std::string& key) {
    const GameDataMgr* data = GameDataMgr::getInstance();
    return std::max<long long>(0, data->getMaxCapacity(key) - data->getMoney(key));
}

namespace {

struct Credit {
    int type;
    const char* key;
};
// Credited at once; dark elixir only into the free room (addMoney does not cap it).
constexpr Credit kCredits[] = {
    {DataInventoryItem::kPremium, "coin"},
    {DataInventoryItem::kGrantedGold, "gold"},
    {DataInventoryItem::kGrantedElixir, "elixir"},
    {DataInventoryItem::kGrantedDarkElixir, "darkElixir"},
};

} // namespace

Credited creditReward(const std::vector<DataInventoryItem>& items) {
    GameDataMgr* data = GameDataMgr::getInstance();
    Credited credited;
    for (const DataInventoryItem& item : items) {
        if (item.type == DataInventoryItem::kShopCoin) {
            if (data->getDataItem(DataInventoryItem::kShopCoin, 0)) {
                data->addNumOfItem(DataInventoryItem::kShopCoin, item.count);
                credited.shopCoins += item.count;
            } else {
                // Without a shop coin record there is nothing to add to, so the item data is
                // requested from the server and no coins are noted as credited.
                ServerCommunication::getInstance()->sendGetItemInfo();
            }
            continue;
        }
        for (const Credit& c : kCredits) {
            if (c.type != item.type) continue;
            long long amount = std::max(0, item.count);
            if (item.type == DataInventoryItem::kGrantedDarkElixir) amount = std::min(amount, freeRoom(c.key));
            if (amount <= 0) continue;
            data->addMoney(c.key, amount);
            // The amount is noted after the cut to the free room. A reward of 250 with room for
            // 100 is noted as 100, so takeBack removes 100.
            credited.money.emplace_back(c.key, amount);
        }
    }
    return credited;
}

void takeBack(const Credited& credited) {
    GameDataMgr* data = GameDataMgr::getInstance();
    for (const auto& [key, amount] : credited.money) data->addMoney(key, -amount);
    // The record is looked up again, as it may be gone since the credit.
    if (credited.shopCoins != 0 && data->getDataItem(DataInventoryItem::kShopCoin, 0))
        data->addNumOfItem(DataInventoryItem::kShopCoin, -credited.shopCoins);
}

} // namespace item_counters
