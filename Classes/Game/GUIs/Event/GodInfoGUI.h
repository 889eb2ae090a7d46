#pragma once
// The hero and god information window: a hero's or god's figures at a level, the next level or
// against the top level, and for the king and the queen also their altar's upgrade window.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Data/TroopInfoStruct.h"

#include <string>

class LabelBM;
class SkillInfoPage;

class GodInfoGUI : public BasePopupDialog, public DialogInstance<GodInfoGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/god_info.json";
    static constexpr int kMoreTag = 100;
    static constexpr int kNextLevelTag = 101;
    // Heroes show their skills from this level on.
    static constexpr int kHeroSkillLevel = 10;
    static GodInfoGUI* create() { return createDialog<GodInfoGUI>(); }
    std::string typeName() const override { return "GodInfoGUI"; }
    bool init() override;

    using BasePopupDialog::startDialog;
    // Opens on `code` at `heroLevel`; `upgradeMode` shows it as the altar's upgrade window.
    virtual void startDialog(const std::string& code, int heroLevel, bool upgradeMode);
    virtual void showCurrentLevel();
    virtual void showNextLevel();
    virtual void showUpgrade();
    virtual void showGeneralInfo();
    virtual void showGodSkillInfo();
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    // The unit's picture at `level` (the next level's with `next`) in the picture node.
    virtual void createAvatar(const std::string& code, int level, bool next);
    // The figure bars of the level shown against the top level, and with `withNext` also the
    // next level's.
    virtual void addInfoBar(bool withNext);
    // Stacks a figure bar on the figures node.
    void addInfoImage(engine::Node* bar);

    // "ARM_13" to "ARM_15" are gods; "ARM_11" and "ARM_12" heroes.
    static bool isGod(const std::string& code);

    const std::string& getCode() const { return code; }
    int getLevel() const { return shownLevel; }
    bool isUpgradeMode() const { return upgradeMode; }
    bool isShowingNext() const { return showingNext; }
    bool isShowingSkills() const { return showingSkills; }
    int getTopLevel() const { return topLevel; }
    CustomExt::UIWidget* getRoot() const { return root; }
    engine::Node* getFigures() const { return figures; }
    engine::Node* getAvatarNode() const { return avatar; }
    LabelBM* getDescription() const { return description; }
    // The skill page on screen, or null.
    SkillInfoPage* getSkillPage() const;
    // The upgrade view's cost row on "upgrade_button_label".
    static constexpr int kCostTag = 360;
    engine::Node* getCostRow() const;

protected:
    TroopInfoStruct recordAt(int level) const;
    void addBaseInfo(const TroopInfoStruct& record);
    void townHallRequirement();

    CustomExt::UIWidget* root = nullptr;
    std::string code;
    int shownLevel = 0;
    int topLevel = 1;
    bool upgradeMode = false;
    bool showingNext = false;
    bool showingSkills = false;
    engine::Node* figures = nullptr; // a child of "info_bar_panel"
    engine::Node* avatar = nullptr;  // a child of "avatar_panel"
    LabelBM* description = nullptr;  // a child of "bgImage"
};
