#pragma once
// The war's screens behind ClanWarView. The war map's member slots and most of its panels are
// not made yet: the map shows its left panel (the way home), and the city its war badge.
#include "Game/Views/ClanWarView.h"
#include "Game/GUIs/ClanWar/ClanWarLeft.h"
#include "engine/base/Ref.h"

class ClanWarScreens : public ClanWarView {
public:
    void showClanWarMap(const DataWarClans& side, bool enemy) override;
    bool isClanWarMapShown() const override { return left.get() != nullptr; }
    void hideClanWarMap() override;
    bool hasPanels() const override { return left.get() != nullptr; }
    void showWarPanels(bool shown) override;
    void showMapSide(bool enemy, bool animated) override;
    void showWarBadge() override;
    void saveWarBaseLayout(int slot, const std::vector<DataBaseHouse>& buildings,
                           const std::vector<DefenceMode>& directions) override;
    ClanWarLeft* getLeft() const { return left.get(); }

    // The game screen's layer of the war's panels.
    static constexpr int kPanelsZOrder = 3;
    static constexpr int kGameScreen = 2;

private:
    engine::RefPtr<ClanWarLeft> left;
};
