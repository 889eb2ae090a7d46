#pragma once
// The resource islands of the world map: the event's notice is shown once before the player
// first goes out to them.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/DataInventoryItem.h"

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

protected:
    friend class ManagerInstance<ResIslandMgr>;
    ResIslandMgr() = default;
};
