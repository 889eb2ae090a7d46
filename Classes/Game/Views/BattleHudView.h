#pragma once
// What the battle asks of its head-up display, army bar and result screen.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
//
// The battle decides everything itself (the countdown, the end, the result's game state); the
// display only shows it, reading the battle manager's figures where it needs more than is passed.
#include "Engine/Utility/GameProvider.h"
#include "Game/Data/TroopStruct.h"

#include <string>
#include <vector>

class BattleHudView : public GameProvider<BattleHudView> {
public:
    virtual ~BattleHudView() = default;

    // ---- the screens' life --------------------------------------------------------------------
    // The head-up display made once, hidden, on the game screen; nothing when it is made already.
    virtual void initGui() {}
    // The head-up display and the result screen leave the game screen (the battle manager ends)...
    virtual void removeScreens() {}
    // ... and are let go.
    virtual void releaseScreens() {}

    // ---- the head-up display ----------------------------------------------------------------
    // What a battle entered in that game state shows; the next button unless `hideNext`.
    virtual void showBattleGuis(int, bool) {}
    // Shown for the battle: searching and ending cleared, the search cost read.
    virtual void showBattleGui() {}
    // Hidden, the army bar taking no touches.
    virtual void hideBattleGui() {}
    // The rock maze's troop shop with the army bar.
    virtual void showRockMazeBattleGui() {}
    // The rock maze's troop offer runs on with the battle's ticks.
    virtual void stepTroopShop() {}
    virtual void showDarkElixir(bool) {}
    virtual void showAresSword(bool, bool) {}
    virtual void setEndButtonEnabled(bool) {}
    virtual void setNextButtonVisible(bool) {}
    virtual void setHomeButtonVisible(bool) {}
    // A search for the next opponent is under way.
    virtual bool isSearching() const { return false; }
    // The battle is left without a result screen: finished, home behind the clouds.
    virtual void endGame() {}

    // The opponent's panel: name, gold, elixir, trophies won, trophies lost, dark elixir.
    virtual void showOpponent(const std::string&, int, int, int, int, int) {}
    // The loot still to take (gold, elixir, dark elixir).
    virtual void showLoot(int, int, int) {}
    // The event rewards the battle's town hall gives.
    virtual void showRoseSeeds() {}
    virtual void showGoatFood() {}
    // The battle theme's line.
    virtual void showTheme() {}

    // The countdown's caption for its kind (BattleCountdown's), its whole seconds left, and
    // whether it is shown at all.
    virtual void showCountdown(int) {}
    virtual void showCountdownTime(long long) {}
    virtual void setCountdownVisible(bool) {}

    // The destruction panel, its percentage, and the stars flying into it: a star's flight ends
    // in BattleMgr::onEffectStarFinish.
    virtual void showDestruction() {}
    virtual void showPercent(int) {}
    virtual void playStarEffect(int) {}
    virtual void showStar(int) {}

    // The army bar: the battle's army list, a deployment taken from it, the Olympus pack's slot.
    virtual void showArmy(const std::vector<TroopStruct>&) {}
    virtual void subTroop(const std::string&, int) {}
    virtual void showOlympusPack() {}

    // ---- the result screen --------------------------------------------------------------------
    // The one kept from an earlier battle goes unless it has the layout this battle (of that
    // state) ends on.
    virtual void keepResultScreenFor(int) {}
    // Made for the battle's state when there is none, on the game screen and filled.
    virtual void showResultScreen(int) {}
    virtual void hideResultScreen() {}
};
