#pragma once
// The information screen as drawn: its layout filled from what BuildingInfoGUI holds (the
// picture, the name, the description, the bars stacked upward, the row of small items, the clan
// skills, and in upgrade mode the time, the cost on the accept button and the town-hall
// requirement). BuildingInfoGUI draws it again each time what it holds changes; the popup keeps
// nothing of the object shown.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>
#include <vector>

class BuildingInfoGUI;
namespace fr {
class Button;
}
class ORVOGUIScollView;

class BuildingInfoPopup : public BasePopupDialog, public DialogInstance<BuildingInfoPopup> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/building_info.json";
    static constexpr int kCloseTag = 1;
    static constexpr int kUpgradeTag = 2;
    // The tags of the layout's children this popup puts in: the picture, the description and
    // cost rows.
    static constexpr int kPictureTag = 1;
    static constexpr int kTextTag = 2;

    static BuildingInfoPopup* create() { return createDialog<BuildingInfoPopup>(); }
    bool init() override;
    void draw(const BuildingInfoGUI& screen);
    void onButtonClick(engine::Ref* sender, unsigned event);

    CustomExt::UIWidget* getRoot() const { return root; }
    // The titles of the bars and the text lines, bottom to top.
    const std::vector<std::string>& getStackTexts() const { return stackTexts; }
    // The texts put in "info_BG" (the description, the star upgrade's chance and amulets).
    const std::vector<std::string>& getInfoTexts() const { return infoTexts; }
    engine::Node* getBarHolder() const { return barHolder; }
    engine::Node* getSkillHolder() const { return skillHolder; }
    ORVOGUIScollView* getRow() const { return row; }
    engine::Node* getPicture() const { return picture; }
    // The accept button of the upgrade mode (the tutorial points at it), or null.
    fr::Button* getUpgradeButton() const;
    // The cost row on the accept button (null when there is none).
    engine::Node* getCostRow() const { return costRow; }
    std::string typeName() const override { return "BuildingInfoPopup"; }

protected:
    void clear();
    void drawPicture(const BuildingInfoGUI& screen);
    void drawStack(const BuildingInfoGUI& screen);
    void drawRow(const BuildingInfoGUI& screen);
    void drawClanSkills(const BuildingInfoGUI& screen);
    void drawInfoTexts(const BuildingInfoGUI& screen);
    void drawAccept(const BuildingInfoGUI& screen);
    void stack(engine::Node* item, float height, float gap);
    void addInfoText(const std::string& text, int font, float width, const engine::Vec2& at);

    CustomExt::UIWidget* root = nullptr;
    engine::Node* barHolder = nullptr;   // at the centre of "info_bar_panel"
    engine::Node* skillHolder = nullptr; // at the centre of "clan_skill_panel"
    engine::Node* picture = nullptr;     // the tag-1 child of "avatar_panel"
    engine::Node* costRow = nullptr;     // the tag-2 child of "upgrade_button_label"
    ORVOGUIScollView* row = nullptr;
    engine::Vec2 barHome;
    std::vector<std::string> stackTexts;
    std::vector<std::string> infoTexts;
};
