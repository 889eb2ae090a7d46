#pragma once
// The tutorial's view on the screens: its overlay, the city panels and the buttons its arrow
// points at, found in the screens that show them.
#include "Game/Views/TutorialView.h"

class TutorialGUI;

class TutorialScreens : public TutorialView {
public:
    void attachOverlay() override;
    bool hasOverlay() const override;
    void dropOverlay() override;
    bool showGuid(const std::string& key) override;
    bool showGoblin(const std::string& key) override;
    bool showInputName(const std::string& key) override;
    void hideAll() override;
    void resetGUI() override;

    void hideChatPanel() override;
    void showRightPanel(bool show) override;
    void showLeftPanel(bool show) override;
    void setLeftPanelPermit(bool permit) override;
    void showLeftButtons(bool show) override;

    engine::Node* target(Target which, int row) override;
    bool isShown(Screen which) const override;
    engine::Node* gameScreen() override;

    void openShopTabFor(const std::string& type) override;
    void openShopBuyRes() override;
    void shopScrollTo(int row) override;
    void shopResEnableOnly(int row) override;
    void hideShopBack() override;
    void closeTrainWindow() override;

    TutorialGUI* getOverlay() const;
};
