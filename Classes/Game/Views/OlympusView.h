#pragma once
// What the Olympus manager asks of the Olympus screens: the map with its panels, the daily gift
// window and the slot machine. Installed by the screens at launch; neutral (nothing shown) until
// then.
#include "Engine/Utility/GameProvider.h"

#include <vector>

class OlympusView : public GameProvider<OlympusView> {
public:
    virtual ~OlympusView() = default;

    // The map and its panels, built anew; gone.
    virtual void showScreen() {}
    virtual void hideScreen() {}
    virtual bool isScreenShown() const { return false; }
    // The map and the panels show the state again; only the G label.
    virtual void updateStatus() {}
    virtual void updateCoin() {}
    // The map's animations of a climb completed by battle and by the lucky win.
    virtual void win() {}
    virtual void luckyWin() {}
    // The map back at the foot of the mountain.
    virtual void scrollBackStart() {}
    virtual void showDailyGift() {}
    // The slot machine's spin was answered with these packs (checked): true when the machine
    // shows them, false when it is closed (the manager applies them at once). Or the spin
    // failed: no answer in time, a refusal or a malformed answer, the spin already given back.
    virtual bool spinAnswered(const std::vector<int>&) { return false; }
    virtual void spinFailed() {}
    // The spin shop's counter of spins.
    virtual void spinsChanged() {}
};
