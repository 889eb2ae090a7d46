#pragma once
// The resource islands of the world map: the event's notice is shown once before the player
// first goes out to them.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

class ResIslandMgr : public ManagerInstance<ResIslandMgr> {
public:
    virtual ~ResIslandMgr() = default;
    // Set when the world map is visited from the portal.
    bool notifyShown = false;

    // The raid's bonus gifts by destruction percent, in configuration order: (threshold, gifts).
    std::vector<std::pair<int, std::vector<DataInventoryItem>>> bonusGifts;
    // The gifts of the last threshold (walking back from the end) not above the percent; none
    // below every threshold.
    std::vector<DataInventoryItem> getBonusGift(int percent) const {
        for (auto it = bonusGifts.rbegin(); it != bonusGifts.rend(); ++it)
            if (it->first <= percent) return it->second;
        return {};
    }

    // The player's island tickets and Ares swords (1 each until the event's reply says more).
    int goldTickets = 1;
    int elixirTickets = 1;
    int darkElixirTickets = 1;
    int swords = 1;
    // A mail's gift of kind 50 (gold tickets), 51 (elixir tickets), 52 (dark-elixir tickets) or
    // 53 (swords) goes to its counter; false for any other kind.
    bool addMailGift(int kind, int amount) {
        int* counters[] = {&goldTickets, &elixirTickets, &darkElixirTickets, &swords};
        if (kind < kFirstGiftKind || kind >= kFirstGiftKind + 4) return false;
        // A server's amount never wraps a counter.
        const long long sum = static_cast<long long>(*counters[kind - kFirstGiftKind]) + amount;
        *counters[kind - kFirstGiftKind] = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
        return true;
    }
    static constexpr int kFirstGiftKind = 50;

    // The event's island choice (the city's event strip opens it).
    virtual void showSelectIslandGUI();

protected:
    friend class ManagerInstance<ResIslandMgr>;
    ResIslandMgr() = default;
};
