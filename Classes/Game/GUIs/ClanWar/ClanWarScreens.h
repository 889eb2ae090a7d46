#pragma once
// The war's screens behind ClanWarView. The war map's member slots and most of its panels are
// not made yet: the map shows its left panel (the way home), and the city its war badge.
#include "Game/Views/ClanWarView.h"
#include "Game/GUIs/ClanWar/ClanWarLeft.h"
#include "Game/GUIs/ClanWar/ClanMapGUI.h"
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

    // ---- the map of the members and their panels
    void updateClan() override;
    void updateDonation(const DataWarClansTownhall& member) override;
    void stopDonationWait() override;
    void markInfoUnderAttack(bool attacked, const std::string& attacker) override;
    ClanMapGUI* getMap() const { return map.get(); }
    // The map of the screens installed as the war's view, or null.
    static ClanMapGUI* currentMap();

    // The game screen's layer of the war's panels.
    static constexpr int kPanelsZOrder = 3;
    static constexpr int kGameScreen = 2;

private:
    engine::RefPtr<ClanWarLeft> left;
    void showMembersMap(bool enemy);
    void hideMembersMap();
    engine::RefPtr<ClanMapGUI> map;
};
