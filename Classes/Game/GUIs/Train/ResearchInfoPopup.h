#pragma once
// What the troop and the spell information popups share in their upgrade view, the one the
// research screen opens: the type and level shown, the next level's research price and time, and
// the button that starts the research in the laboratory the research screen shows.
#include "Game/GUIs/Common/BasePopupDialog.h"

#include <string>

class LaboratoryObject;

class ResearchInfoPopup : public BasePopupDialog {
public:
    static constexpr int kCloseTag = 1;
    static constexpr int kUpgradeTag = 2;

    using BasePopupDialog::startDialog;
    // Fills the popup for that type at that level; the upgrade view offers the research.
    virtual void fill(const std::string& type, int level, bool upgradeView);
    virtual void close();
    // The research button: the laboratory the research screen shows pays and starts it.
    virtual void upgrade();
    void onButtonClick(engine::Ref* sender, unsigned event);

    const std::string& getType() const { return type; }
    int getLevel() const { return level; }
    bool isUpgradeView() const { return upgradeView; }
    bool isShowing() const { return isRunning() && isVisible(); }
    CustomExt::UIWidget* getRoot() const { return root; }
    std::string typeName() const override { return "ResearchInfoPopup"; }

protected:
    bool initWithLayout(const char* file);
    // The next level's research elixir, dark elixir and seconds.
    virtual void nextPrice(int& elixir, int& darkElixir, int& seconds) const = 0;
    virtual void startResearch(LaboratoryObject& lab) = 0;

    CustomExt::UIWidget* root = nullptr;
    std::string type;
    int level = 0;
    bool upgradeView = false;
};
