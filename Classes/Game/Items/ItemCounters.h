#pragma once
// The numbers the item windows count with: how many resource packs or time items to spend, and
// what a reward list credits at once.
#include "Game/Items/DataInventoryItem.h"

#include <string>
#include <utility>
#include <vector>

namespace item_counters {

// The resource packs' counter: steps grow with the hold (counter / 4, the counter starting at 4),
// between 1 and the stack's count.
struct PackCount {
    int n = 1;
    int counter = kStartCounter;
    static constexpr int kStartCounter = 4;

    void pressed() { counter = kStartCounter; }
    void plus(int count);
    void minus();
};

// The time items' counter for one job: from 0, at most the stack, at most what the job still
// allows, and no more once the chosen items cover the time left.
struct ReduceCount {
    static constexpr int kMostPerJob = 50;
    int n = 0;
    int allowed = kMostPerJob; // kMostPerJob less the items used on the job
    long long remaining = 0;   // seconds of the job left
    int secondsPerItem = 0;

    static ReduceCount forJob(long long remaining, int used, int secondsPerItem);
    long long left() const { return remaining - static_cast<long long>(n) * secondsPerItem; }
    bool covered() const { return left() <= 0; }
    void plus(int count);
    void minus() {
        if (n > 0) --n;
    }
};

// What the resource packs' window shows as the storage after the use.
long long storageAfter(const std::string& key, long long held, long long adding);

// Credits a reward list's G and directly granted resources, under the storage caps; shop coins
// add to a held stack or reload the inventory. Other items are the server's. What it added, so
// that a refused claim can take it back.
struct Credited {
    std::vector<std::pair<std::string, long long>> money; // resource key, amount
    int shopCoins = 0;                                    // added to the held stack
};
Credited creditReward(const std::vector<DataInventoryItem>& items);
// Takes back what creditReward added.
void takeBack(const Credited& credited);
// The free room of a resource's storage, 0 when full or over.
long long freeRoom(const std::string& key);

} // namespace item_counters
