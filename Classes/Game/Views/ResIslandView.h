#pragma once
// What the resource-island manager asks of its screens: the event screen, the two shops, the
// daily gift and the ranking. Installed by the screens at launch; neutral (nothing shown) until
// then.
#include "Engine/Utility/GameProvider.h"
#include "Game/Items/DataInventoryItem.h"

#include <vector>

class ResIslandView : public GameProvider<ResIslandView> {
public:
    virtual ~ResIslandView() = default;

    // The event screen, its labels again, the bounce of one of its item buttons (50 to 53) and
    // its three raid buttons.
    virtual void showScreen() {}
    virtual void updateScreen() {}
    virtual void bounceItem(int) {}
    virtual void enableRaids(bool) {}
    // The ticket and sword shops show the counters and prices again.
    virtual void updateShops() {}
    // The daily gift's window with these gifts.
    virtual void showDailyGift(const std::vector<DataInventoryItem>&) {}
    // The ranking's table again, when the ranking is on stage.
    virtual void rankingChanged() {}
};
