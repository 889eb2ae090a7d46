#pragma once
// A clan skill's small icon with its level, which other screens place; holding it shows the
// skill's tooltip, kept inside the screen.
#include "Game/Data/DataSKillClan.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Layer.h"

class LabelBM;
namespace CustomExt {
class UIWidget;
}
namespace fr {
class Button;
}

class ClanSkillButton : public engine::Node {
public:
    // A new icon (released automatically), or null without its button.
    static ClanSkillButton* createClanSkillButton(const DataSKillClan& skill, float scale);
    void showInfo(engine::Ref* sender, unsigned event);
    void hideInfo(engine::Ref* sender, unsigned event);
    // The level label follows the record.
    virtual void updateData();
    void setZoomOnTouchDown(bool zoom);
    const DataSKillClan& getSkill() const { return skill; }
    fr::Button* getButton() const { return button; }
    std::string typeName() const override { return "ClanSkillButton"; }

protected:
    bool initWith(const DataSKillClan& record, float scale);
    DataSKillClan skill;
    fr::Button* button = nullptr;  // a child
    LabelBM* levelLabel = nullptr; // the button's child
};

// The skill tooltip ("itemInfo.json"): the skill's text with its value coloured, the panel grown
// to the text.
class ClanSkillInfo : public engine::Layer, public DialogInstance<ClanSkillInfo> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/itemInfo.json";
    static constexpr int kTextTag = 141;
    static ClanSkillInfo* create() { return createDialog<ClanSkillInfo>(); }
    static void destroy() { destroyInstance(); }
    bool init() override;
    virtual void setData(const DataSKillClan& skill);
    std::string typeName() const override { return "ClanSkillInfo"; }
    // The text shown ("" before any).
    std::string getText() const;

protected:
    CustomExt::UIWidget* root = nullptr;
    CustomExt::UIWidget* panel = nullptr;
    engine::Size baseSize;
};
