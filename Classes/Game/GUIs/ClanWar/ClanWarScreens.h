#pragma once
// The war's screens behind ClanWarView: the panels over the war map in their three forms, the
// history and ranking pages, and the city's war badge.
#include "Game/Views/ClanWarView.h"
#include "Game/GUIs/ClanWar/ClanMapGUI.h"
#include "Game/GUIs/ClanWar/ClanWarMainGui.h"
#include "engine/base/Ref.h"

class ClanWarScreens : public ClanWarView {
public:
    void showClanWarMap(const DataWarClans& side, bool enemy) override;
    bool isClanWarMapShown() const override;
    void hideClanWarMap() override;
    bool hasPanels() const override { return mainGui.get() != nullptr; }
    void showWarPanels(bool shown) override;
    void showMapSide(bool enemy, bool animated) override;
    void showWarBadge() override;
    void saveWarBaseLayout(int slot, const std::vector<DataBaseHouse>& buildings,
                           const std::vector<DefenceMode>& directions) override;
    void showScoutGUI() override;
    void setScoutInfo(const std::string& name, const std::string& clanName, int emblem) override;
    void showBattleGUI(int userId) override;
    void showBoardText(const std::string& key) override;
    void updateTopCenter() override;
    void updateHistory() override;
    void updateRanking() override;
    void registerSuccess() override;
    ClanWarMainGui* getMainGui() const { return mainGui.get(); }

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
    // The panels of that form in place of the ones before, on the game screen.
    ClanWarMainGui* showPanels(ClanWarMainGui::Form form, int userId = 0);
    void removePanels();
    engine::RefPtr<ClanWarMainGui> mainGui;
    // The members' map under the panels, its own side shown.
    void showMembersMap();
    void hideMembersMap();
    engine::RefPtr<ClanMapGUI> map;
};
