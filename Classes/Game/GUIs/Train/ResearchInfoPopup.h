#pragma once
// What the troop and the spell information popups share: the type and level shown, the title and
// the description, the stacked bars of figures, and in the upgrade view (the one the research
// screen opens) the next level's research price and time and the button that starts the research
// in the laboratory the research screen shows.
#include "Game/GUIs/Common/BasePopupDialog.h"

#include <string>
#include <vector>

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

    // Stacks a bar upward in the bar holder, right-aligned, 10 points apart; empties both holders.
    void addInfoImage(engine::Node* bar);
    void reset();
    // The keys of the bars stacked, bottom to top, and the extra texts they carry.
    const std::vector<std::string>& getBarKeys() const { return barKeys; }
    // The description label (null before the first filling).
    engine::Node* getDescription() const { return description; }
    // The picture holder (null without "avatar_panel").
    engine::Node* getAvatarHolder() const { return avatar; }
    static constexpr float kBarGap = 10.f;
    // The upgrade view's resource row, on the button's label (null outside the upgrade view).
    static constexpr int kPriceRowTag = 360;
    engine::Node* getPriceRow() const;

protected:
    bool initWithLayout(const char* file);
    // The next level's research elixir, dark elixir and seconds.
    virtual void nextPrice(int& elixir, int& darkElixir, int& seconds) const = 0;
    struct Price {
        int gold = 0, elixir = 0, darkElixir = 0, g = 0;
    };
    // What the upgrade view's resource row shows: the research's elixir and dark elixir.
    virtual Price upgradePrice() const;
    virtual void startResearch(LaboratoryObject& lab) = 0;
    // The type's own figures and bars for the level shown.
    virtual void fillFacts() {}
    // A bar of that key stacked (the key is remembered for the figures' checks).
    void addBar(const std::string& key, engine::Node* bar);
    engine::Node* avatarHolder();

    CustomExt::UIWidget* root = nullptr;
    std::string type;
    int level = 0;
    bool upgradeView = false;
    engine::Node* barHolder = nullptr;   // a child of "info_bar_panel"
    engine::Node* avatar = nullptr;      // a child of "avatar_panel"
    engine::Node* description = nullptr; // a child of "bgImage"
    std::vector<std::string> barKeys;
};
