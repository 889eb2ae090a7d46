#pragma once
// What the tutorial asks of the screens: its overlay (the guide's and the goblin's speech), the
// city panels it hides and shows, and the buttons its arrow points at. Installed by the screens at
// launch; neutral (no overlay, nothing to point at) until then.
#include "Engine/Utility/GameProvider.h"

#include <string>

namespace engine {
class Node;
}

class TutorialView : public GameProvider<TutorialView> {
public:
    virtual ~TutorialView() = default;

    // ---- the overlay ------------------------------------------------------------------------
    // Makes the overlay when there is none; either way it is put on the game screen, on top.
    virtual void attachOverlay() {}
    virtual bool hasOverlay() const { return false; }
    // Off the screen and forgotten (the end of a tutorial).
    virtual void dropOverlay() {}
    // The text of the key in the guide's or the goblin's panel; false when it was already shown.
    virtual bool showGuid(const std::string&) { return false; }
    virtual bool showGoblin(const std::string&) { return false; }
    // The guide's text with the name entry below it.
    virtual bool showInputName(const std::string&) { return false; }
    virtual void hideAll() {}
    virtual void resetGUI() {}

    // ---- the city panels --------------------------------------------------------------------
    virtual void hideChatPanel() {}
    virtual void showRightPanel(bool) {}
    virtual void showLeftPanel(bool) {}
    virtual void setLeftPanelPermit(bool) {}
    virtual void showLeftButtons(bool) {}
    // The seven-day log-in reward; `onlyWhenNone`: not when one is already made.
    virtual void openLoginReward(bool) {}

    // ---- what the arrow points at -----------------------------------------------------------
    enum class Target {
        ShopButton,        // the right panel's shop button
        AchievementButton, // the right panel's achievement button
        AttackButton,      // the left panel's attack button
        ShopRow,           // a building row of the shop's open tab
        ShopResRow,        // a resource-pack row of the buy-resources tab
        BarAccept,         // the selected-object bar's buttons
        BarQuickFinish,
        BarUpgrade,
        BarTrain,
        InfoUpgradeAccept, // the accept button of the information screen's upgrade mode
        TrainFirstTroop,   // the training screen's first troop
        TrainQuickFinish,
        MatchFirstPoint,   // the match screen's first single-player map point
        BuyResDialogButton // the buy-resources dialog's button
    };
    // The button, or null when it is not on screen.
    virtual engine::Node* target(Target, int /*row*/ = 0) { return nullptr; }
    enum class Screen { Shop, BuildingInfo, MatchScreen, BuyResDialog };
    virtual bool isShown(Screen) const { return false; }
    // The layer the arrow's caption and a layer's arrow go on (the game screen).
    virtual engine::Node* gameScreen() { return nullptr; }

    // ---- the shop and the training window ---------------------------------------------------
    // The shop's tab for a building type (defences, army, else resources).
    virtual void openShopTabFor(const std::string&) {}
    virtual void openShopBuyRes() {}
    virtual void shopScrollTo(int) {}
    virtual void shopResEnableOnly(int) {}
    virtual void hideShopBack() {}
    virtual void closeTrainWindow() {}
};
