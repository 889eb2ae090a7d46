#pragma once
// What the clan-war manager asks of the war's screens (the war map, its panels and dialogs) and
// of the layout list that keeps the war base's slot.
// Installed by the screens at launch; neutral (nothing shown, nothing kept) until then.
#include "Engine/Utility/GameProvider.h"
#include "Game/Battle/BattleDescription.h"
#include "Game/Data/DataBaseHouse.h"

#include <string>
#include <vector>

struct DataWarClans;
struct DataWarClansTownhall;

class ClanWarView : public GameProvider<ClanWarView> {
public:
    virtual ~ClanWarView() = default;

    // The war map with its panels, laid out for the side shown (the own side unless `enemy`).
    virtual void showClanWarMap(const DataWarClans&, bool /*enemy*/) {}
    virtual bool isClanWarMapShown() const { return false; }
    // The map, the panels and the war dialogs go.
    virtual void hideClanWarMap() {}
    // The panels of a scouted base, then its owner's line (name with its place, clan, emblem).
    virtual void showScoutGUI() {}
    virtual void setScoutInfo(const std::string&, const std::string&, int) {}
    // The panels of a war battle against that member.
    virtual void showBattleGUI(int) {}
    virtual bool hasPanels() const { return false; }
    // The panels over the map go while a member's own panel is open, and come back after.
    virtual void showWarPanels(bool) {}
    // The map turned to a side; the manager's `isShowingMyClan` follows.
    virtual void showMapSide(bool /*enemy*/, bool /*animated*/) {}
    // The bottom board's text (a key), made visible.
    virtual void showBoardText(const std::string&) {}
    // The side shown redrawn; the information dialog's under-attack mark.
    virtual void updateClan() {}
    virtual void markInfoUnderAttack(bool, const std::string&) {}
    virtual void updateTopCenter() {}
    // The history and ranking windows, refreshed when up (else their singletons go).
    virtual void updateHistory() {}
    virtual void updateRanking() {}
    // The donation dialog refreshed with that member when up (else its singleton goes).
    virtual void updateDonation(const DataWarClansTownhall&) {}
    // The donation dialog stops waiting for the server.
    virtual void stopDonationWait() {}
    // The city's clan-war button shows its "!" badge.
    virtual void showWarBadge() {}
    // The war base's layout slot takes the server's buildings and directions.
    virtual void saveWarBaseLayout(int, const std::vector<DataBaseHouse>&, const std::vector<DefenceMode>&) {}
    // The registration was taken: the register button goes, the board tells it.
    virtual void registerSuccess() {}
};
