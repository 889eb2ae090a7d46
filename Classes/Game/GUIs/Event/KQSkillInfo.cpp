/*
 * Builds and runs the skill pages: the shared base loads a layout, prepares bar nodes and bubble
 * texts, and swaps a bubble with the skill's name and level while its button is held. The hero's
 * page adds its own widget names and figures. initWithLayout() must run first, because the other
 * methods work on the root and the skill list it sets. updateData() then fills the page and may be
 * repeated, as icons, texts and bars are replaced, not added.
 */
#include "Game/GUIs/Event/KQSkillInfo.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/GodInfoGUI.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/InfoBar.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {
constexpr const char* kBarsName = "bars";
// Shown until the page is filled.
constexpr const char* kPlaceholder = "...";
// Small screens have no room for the full-size bubble texts.
constexpr double kSmallScreenScale = 0.6;
constexpr float kSmallTextScale = 0.75f;
const engine::Color3B kWhite(255, 255, 255);
} // namespace

// Returns false only when the layer itself fails; an unreadable layout leaves root null, and the
// other methods test for that. `shown` is copied into the member first, since the bubble labels
// made below are stored in that copy.
bool SkillInfoPage::initWithLayout(const char* file, const std::vector<Skill>& shown,
                                   const std::vector<std::string>& barPanels) {
    if (!engine::Layer::init()) return false;
    skills = shown;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file);
    // Without its layout the page stays empty; the window still opens.
    if (!root) {
        engine::log("%s: %s cannot be read", typeName().c_str(), file);
        return true;
    }
    CustomExt::UILayer* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    setContentSize(root->getSize());
    for (const std::string& name : barPanels) {
        CustomExt::UIWidget* panel = find(root, name);
        if (!panel) continue;
        // The bars get a node of their own inside the panel, so that emptying them leaves the
        // panel's other children alone. barsOf() finds it again by its name.
        engine::Node* bars = engine::Node::create();
        bars->setName(kBarsName);
        panel->getRenderer()->addChild(bars);
    }
    for (size_t i = 0; i < skills.size(); ++i) {
        Skill& s = skills[i];
        if (fr::Button* b = buttonOrPlainBox(root, s.button, "skill page")) {
            // The tag carries the skill's index to showBubble() and hideBubble(), which read it
            // back from the sender.
            b->setTag(static_cast<int>(i));
            b->addTargetWithActionForControlEvents(this, control_selector(SkillInfoPage::showBubble),
                                                   engine::CONTROL_EVENT_TOUCH_DOWN);
            // All three ways a touch can end hide the bubble; without the outside and cancel
            // events it would stay open when the finger slides off the button.
            b->addTargetWithActionForControlEvents(this, control_selector(SkillInfoPage::hideBubble),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE |
                                                       engine::CONTROL_EVENT_TOUCH_UP_OUTSIDE |
                                                       engine::CONTROL_EVENT_TOUCH_CANCEL);
        }
        CustomExt::UIWidget* bubble = find(root, s.bubble);
        if (!bubble) continue;
        bubble->setAnchorPoint(engine::Vec2(0, 0.5f));
        const engine::Size size = bubble->getSize();
        // The text starts three borders in and is four borders narrower than the bubble, which
        // leaves one border on the right. With a border of 5 and a bubble of 300 it is 280 wide,
        // from 15 to 295.
        s.text = LabelBM::create(kPlaceholder, FONT_TYPE_7, size.width - 4.f * BORDER_SIZE);
        if (s.text) {
            s.text->setAnchorPoint(engine::Vec2(0, 0.5f));
            s.text->setPosition(engine::Vec2(3.f * BORDER_SIZE, size.height * 0.5f));
            bubble->getRenderer()->addChild(s.text);
        }
        showBubbleOf(i, false);
    }
    return true;
}

engine::Node* SkillInfoPage::barsOf(const std::string& panel) const {
    CustomExt::UIWidget* holder = root ? find(root, panel) : nullptr;
    return holder ? holder->getRenderer()->getChildByName(kBarsName) : nullptr;
}

engine::Node* SkillInfoPage::emptyBars(const std::string& panel) {
    engine::Node* bars = barsOf(panel);
    if (!bars) return nullptr;
    bars->removeAllChildrenWithCleanup(true);
    // The height of the stack is kept in the node's content size, so it must go back to zero or
    // the new bars would start above the space of the removed ones.
    bars->setContentSize(engine::Size(0, 0));
    return bars;
}

void SkillInfoPage::stackBar(engine::Node* holder, engine::Node* bar) { stackInfoBar(holder, bar, kBarGap); }

void SkillInfoPage::setIcon(const std::string& button, const std::string& frame) {
    fr::Button* b = root ? hostedButton(root, button) : nullptr;
    if (!b) return;
    // The old icon goes first, so a repeated update does not pile up icons; when the new frame is
    // missing the button stays without one.
    b->removeChildByTag(kIconTag, true);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
    if (!icon) {
        engine::log("%s: no icon %s", typeName().c_str(), frame.c_str());
        return;
    }
    const engine::Size size = b->getContentSize();
    icon->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    b->addChild(icon, 1, kIconTag);
}

void SkillInfoPage::setBubbleText(size_t skill, const std::string& text) {
    if (skill >= skills.size() || !skills[skill].text) return;
    LabelBM* label = skills[skill].text;
    label->setText(text);
    // Set in both cases, because the label is kept between updates. At a map scale of 0.5 the text
    // is drawn at 0.75, at 0.8 in full size.
    label->setScale(MapMgr::scale <= kSmallScreenScale ? kSmallTextScale : 1.f);
}

void SkillInfoPage::showBubbleOf(size_t skill, bool shown) {
    if (skill >= skills.size() || !root) return;
    const Skill& s = skills[skill];
    setShown(root, s.bubble, shown);
    setShown(root, s.name, !shown);
    setShown(root, s.level, !shown);
}

void SkillInfoPage::showBubble(engine::Ref* sender, unsigned) {
    // A tag of -1 turns into a huge index here, which the range check in showBubbleOf() rejects.
    if (auto* node = dynamic_cast<engine::Node*>(sender)) showBubbleOf(static_cast<size_t>(node->getTag()), true);
}

void SkillInfoPage::hideBubble(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) showBubbleOf(static_cast<size_t>(node->getTag()), false);
}

bool SkillInfoPage::isBubbleShown(size_t skill) const {
    return root && skill < skills.size() && isShown(root, skills[skill].bubble);
}

std::string SkillInfoPage::bubbleText(size_t skill) const {
    return skill < skills.size() && skills[skill].text ? skills[skill].text->getString() : "";
}

// ---- the hero's page --------------------------------------------------------------------------

bool KQSkillInfo::init() {
    if (!initWithLayout(
            kLayoutFile,
            {{"btn_active_skill", "bg_message_active_skill_info", "lb_active_skill_name", "lb_active_skill_level"}},
            {kBarPanel}))
        return false;
    if (!root) return true;
    if (CustomExt::UIWidget* bars = find(root, kBarPanel)) bars->setAnchorPoint(engine::Vec2(0, 1));
    if (CustomExt::UIWidget* bg = find(root, "bgImage")) bg->setColor(engine::Color3B(255, 238, 204));
    return true;
}

// The figures are found in two steps: the hero's level gives a skill level, and that gives the
// skill record. The skill level is also what the level label shows.
void KQSkillInfo::updateData(const std::string& code, int level, bool next) {
    JsonMgr* json = JsonMgr::getInstance();
    // A hero has its skill from level 10 on.
    const auto skillLevelAt = [&](int l) {
        return l >= GodInfoGUI::kHeroSkillLevel ? json->getKingQueenInfo(code, l).skillLevel : 0;
    };
    const int skillLevel = skillLevelAt(level);
    const int topSkill = skillLevelAt(json->getMaxLevel(code));
    const int nextSkill = json->getKingQueenInfo(code, level + 1).skillLevel;
    // At hero level 9 the skill level is 0, and an empty record stands in for the current figures
    // without a lookup.
    const HeroSkillStruct at = skillLevel > 0 ? json->getHeroActiveSkill(code, skillLevel) : HeroSkillStruct{};
    const HeroSkillStruct top = json->getHeroActiveSkill(code, topSkill);
    const HeroSkillStruct then = json->getHeroActiveSkill(code, nextSkill);

    if (root) {
        setLabel(root, "lb_active_skill_name", localizedText("SKILL_ACTIVE_" + code));
        setLabel(root, "lb_active_skill_level", localizedText("Level") + std::to_string(next ? nextSkill : skillLevel));
    }
    setIcon("btn_active_skill", "ic_active_skill_" + code + ".png");
    setBubbleText(0, localizedText("SKILL_ACTIVE_" + code + "_INFO"));

    engine::Node* bars = emptyBars(kBarPanel);
    const auto bar = [&](const std::string& key, float value, float max, float nextValue) -> InfoBar* {
        return next ? createInfoBarWithType(key, value, max, nextValue)
                    : createInfoBarNoMaxValue(key, value, max, "", kWhite);
    };
    if (InfoBar* time = bar("TIME", at.abilityTime, top.abilityTime, then.abilityTime)) {
        // This title shows a single duration, the next level's when comparing, cut to a whole
        // number: 7.9 becomes 7.
        const float shown = next ? then.abilityTime : at.abilityTime;
        time->setTitle(localizedText("Duration_Icon") + ": " + Utility::timeToShortStringCap(static_cast<long>(shown)));
        stackBar(bars, time);
    }
    stackBar(bars, bar("Heal_Icon", static_cast<float>(at.healthRecovery), static_cast<float>(top.healthRecovery),
                       static_cast<float>(then.healthRecovery)));
    if (InfoBar* damage = bar(next ? "Damage_Icon" : "Boost_Damage_Icon", static_cast<float>(at.damageIncrease),
                              static_cast<float>(top.damageIncrease), static_cast<float>(then.damageIncrease))) {
        // With 40 now and 55 next the title ends in ":40+15"; when the next level brings no rise
        // the plus part is left out.
        std::string title = localizedText("Boost_Damage_Icon") + ":" + std::to_string(at.damageIncrease);
        if (next && then.damageIncrease > at.damageIncrease)
            title += "+" + std::to_string(then.damageIncrease - at.damageIncrease);
        damage->setTitle(title);
        stackBar(bars, damage);
    }
    // A skill that gives no speed even at the top level gets no speed bar, unless the next level
    // is shown and has some.
    if (top.speedIncrease != 0 || (next && then.speedIncrease > 0))
        stackBar(bars, bar("Speed_Icon", static_cast<float>(at.speedIncrease), static_cast<float>(top.speedIncrease),
                           static_cast<float>(then.speedIncrease)));
    stackBar(bars, bar("ic_summon_unit", static_cast<float>(at.summonedUnits), static_cast<float>(top.summonedUnits),
                       static_cast<float>(then.summonedUnits)));
}
