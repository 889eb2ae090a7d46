#pragma once
// The resource-island screens behind ResIslandView: each call finds its dialog.
#include "Game/Views/ResIslandView.h"

class ResIslandScreens : public ResIslandView {
public:
    void showScreen() override;
    void updateScreen() override;
    void bounceItem(int type) override;
    void enableRaids(bool on) override;
    void updateShops() override;
    void showDailyGift(const std::vector<DataInventoryItem>& gifts) override;
    void rankingChanged() override;
};
