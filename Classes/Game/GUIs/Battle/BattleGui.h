#pragma once
// The battle's head-up display: the countdown, the destruction and star panel, the loot panel and
// the end button. One exists for the life of the battle manager; each battle shows, fills and
// hides it again.
#include "Engine/GUI/CloseCallBack.h"
#include "engine/nodes/Layer.h"

#include <string>

class BattleBottomRightGui;
class BattleTopCenterGui;
class BattleTroopGui;
class OlympusBattleGui;

class BattleGui : public engine::Layer, public CloseCallBack {
public:
    static BattleGui* create() { return engine::create<BattleGui>(); }
    std::string typeName() const override { return "BattleGui"; }
    bool init() override;

    virtual void initGUI();
    virtual void showBattleGui();
    // Stops the countdown and hides the display.
    virtual void hideBattleGui();
    virtual void hideNormalGui();
    // Marks the battle finished and goes home behind the clouds.
    virtual void endGame();
    // The end-battle confirmation: hide, then surrender.
    void acceptCallBack() override;

    // What the battle manager pushes as the battle goes on.
    virtual void showDarkElixir(bool shown);
    virtual void updateLoot(int gold, int elixir, int darkElixir);
    virtual void setEndButtonEnabled(bool enabled);
    bool isEndButtonEnabled() const { return endEnabled; }
    bool isSearching() const { return searching; }
    bool isEnding() const { return ending; }
    bool isDarkElixirShown() const { return darkElixirShown; }

    // The clouds' callback of endGame.
    void returnHome();

    BattleTopCenterGui* getTopCenter() const { return topCenter; }
    BattleBottomRightGui* getBottomRight() const { return bottomRight; }
    BattleTroopGui* getTroopBar() const { return troopBar; }
    OlympusBattleGui* getOlympusPanel() const { return olympusPanel; }

protected:
    BattleTroopGui* troopBar = nullptr;          // a child
    OlympusBattleGui* olympusPanel = nullptr;    // a child
    BattleTopCenterGui* topCenter = nullptr;     // a child
    BattleBottomRightGui* bottomRight = nullptr; // a child
    bool searching = false;
    bool ending = false;
    bool endEnabled = true;
    bool darkElixirShown = false;
};
