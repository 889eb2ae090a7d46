/*
 * An icon and its tooltip work as a pair: pressing the icon fills the shared ClanSkillInfo
 * instance and places it beside the button, and ending the touch detaches it. The tooltip is kept
 * and reused rather than rebuilt, so setData first undoes what the previous skill left behind. The
 * icon holds its own copy of the skill record, from which both the level label and the tooltip are
 * filled.
 */
#include "Game/GUIs/Clan/ClanSkillButton.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Clan/ClanSkills.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/Tooltips.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <cstdio>

namespace {

// This skill's value is printed as a plain number, the others' as a percentage.
constexpr int kLastSkill = 6;
const engine::Color3B kValueColor(118, 245, 70);

} // namespace

// ---- the icon ---------------------------------------------------------------------------------

ClanSkillButton* ClanSkillButton::createClanSkillButton(const DataSKillClan& record, float scale) {
    auto* icon = new ClanSkillButton();
    // The icon is not in the autorelease pool yet, so a failed one is deleted directly.
    if (!icon->init() || !icon->initWith(record, scale)) {
        delete icon;
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

bool ClanSkillButton::initWith(const DataSKillClan& record, float scale) {
    skill = record;
    const std::string frame = "god_clan/SKILL_" + std::to_string(skill.skill) + ".png";
    button = fr::Button::createWithFrameName("", frame);
    if (!button) {
        // A pack without the skill's picture: a grey box the player can still hold.
        engine::log("ClanSkillButton: no picture %s", frame.c_str());
        if (engine::Sprite* box = engine::Sprite::create("tarn_gui/NewProject/img/icon_gray.png"))
            button = fr::Button::create(box);
    }
    if (!button) return false;
    button->setTouchPriority(0);
    button->setZoomOnTouchDown(false);
    button->setScale(scale);
    // The tooltip lives as long as the touch: it shows on touch down, and all three ways a touch
    // can end hide it. Without the cancel event it would stay up when the touch is interrupted.
    button->addTargetWithActionForControlEvents(this, control_selector(ClanSkillButton::showInfo),
                                                engine::CONTROL_EVENT_TOUCH_DOWN);
    button->addTargetWithActionForControlEvents(this, control_selector(ClanSkillButton::hideInfo),
                                                engine::CONTROL_EVENT_TOUCH_UP_INSIDE |
                                                    engine::CONTROL_EVENT_TOUCH_UP_OUTSIDE |
                                                    engine::CONTROL_EVENT_TOUCH_CANCEL);
    const engine::Size size = button->getContentSize();
    // The button's content size ignores its scale, so the node's own size is multiplied here: an
    // 80 by 80 picture at scale 0.5 makes a 40 by 40 icon for whoever lays it out.
    setContentSize(engine::Size(size.width * scale, size.height * scale));
    addChild(button);
    levelLabel = LabelBM::create("", FONT_TYPE_2, size.width * scale, engine::TextHAlignment::CENTER);
    if (levelLabel) {
        levelLabel->setAnchorPoint(engine::Vec2(0, 0));
        levelLabel->setPosition(engine::Vec2(size.width * scale, 0));
        button->addChild(levelLabel, 1);
    }
    updateData();
    return true;
}

void ClanSkillButton::updateData() {
    if (levelLabel) levelLabel->setText(std::to_string(skill.level));
}

void ClanSkillButton::setZoomOnTouchDown(bool zoom) {
    if (button) button->setZoomOnTouchDown(zoom);
}

void ClanSkillButton::showInfo(engine::Ref*, unsigned) {
    ClanSkillInfo* tip = ClanSkillInfo::getInstance();
    if (!tip || !button) return;
    // A node can have only one parent, so the shared tooltip leaves the icon that showed it last
    // before it is placed again. The data is set before placing, because setData may change the
    // size.
    tip->removeFromParentAndCleanup(false);
    tip->setData(skill);
    tooltips::showBeside(tip, button);
}

void ClanSkillButton::hideInfo(engine::Ref*, unsigned) {
    if (ClanSkillInfo* tip = ClanSkillInfo::getCurInstance()) tip->removeFromParentAndCleanup(false);
}

// ---- the tooltip ------------------------------------------------------------------------------

bool ClanSkillInfo::init() {
    if (!engine::Layer::init()) return false;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!root) {
        engine::log("ClanSkillInfo: %s cannot be read", kLayoutFile);
        return false;
    }
    CustomExt::UILayer* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    layout_widgets::setShown(root, "title", false);
    panel = layout_widgets::find(root, "panel");
    // With this fallback panel is never null after a successful init, and setData relies on that.
    if (!panel) panel = root;
    // The layout's own size, kept as the starting point for each setData call.
    baseSize = panel->getSize();
    // Placed by its lower-right corner, which the icon keeps inside the screen.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(1, 0));
    setContentSize(baseSize);
    return true;
}

void ClanSkillInfo::setData(const DataSKillClan& record) {
    // Back to the layout's size first, or a short text would keep the panel grown for an earlier
    // long one.
    panel->setSize(baseSize);
    engine::Node* holder = panel->getRenderer();
    holder->removeChildByTag(kTextTag, true);
    char value[48];
    // A buff of 12.5 reads "12.5" for the last skill and "12.5%" for the others.
    std::snprintf(value, sizeof value, record.skill == kLastSkill ? "%.1f" : "%.1f%%", record.buff);
    const std::string text = clan_skills::fillFormat(localizedText("CLAN_SKILL_INFO_" + std::to_string(record.skill)),
                                                     value);
    const float width = baseSize.width - BORDER_SIZE;
    LabelBM* label = LabelBM::create(text, FONT_TYPE_10, width, engine::TextHAlignment::CENTER);
    engine::Size size = baseSize;
    if (label) {
        // The segment to colour is given by its text, so it must be the very string that was put
        // into the message.
        label->setColorSegment(kValueColor, value);
        // The panel grows in each direction only as far as the label needs. With a base of 200 by
        // 100 and a label 180 by 130, it becomes 200 by 130 and the label is centred at (100, 65).
        if (label->getHeight() > size.height || label->getWidth() > size.width) {
            size.height = std::max(size.height, label->getHeight());
            size.width = std::max(size.width, label->getWidth());
            panel->setSize(size);
        }
        label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        holder->addChild(label, 1, kTextTag);
    }
    // The layer follows the panel, since its anchor is a fraction of the content size.
    setContentSize(size);
}

std::string ClanSkillInfo::getText() const {
    // The label is found by its tag, so before the first setData, or without a panel, the result
    // is empty.
    auto* label = panel ? dynamic_cast<LabelBM*>(panel->getRenderer()->getChildByTag(kTextTag)) : nullptr;
    return label ? label->getString() : "";
}
