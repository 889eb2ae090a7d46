/*
 * Fills a window about one unit in one of three ways: at its current level, compared with the next
 * level, or as an upgrade offer. Opening stores the code, level and mode, and the matching show
 * method then builds the picture, bars and texts from records looked up by level. The code and the
 * top level must be set before that, as the lookups rest on them. A skill page can take the place
 * of the general panel, and two flags remember which page and which level are on view so that a
 * button press can switch between them.
 */
#include "Game/GUIs/Event/GodInfoGUI.h"

#include "Game/GUIs/Train/TrainingTexts.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Event/GodSkillInfo.h"
#include "Game/GUIs/Event/KQSkillInfo.h"
#include "Game/GUIs/Train/TroopInfoGUI.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/MapObject/KQBarrack.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "engine/base/Log.h"
#include "widgets/UIWidget.h"

#include <cstdio>

using namespace layout_widgets;

namespace {

constexpr int kCloseTag = 102;
constexpr int kUpgradeTag = 103;

// The altar in the city of the unit: the king's, the queen's, or the gods' one.
std::string altarOf(const std::string& code) {
    if (code == "ARM_11") return "KQB_1";
    if (code == "ARM_12") return "KQB_2";
    return "KQB_3";
}

// A translation is text, never a format: its first "%d" takes the number.
std::string printf1(const std::string& pattern, int value) {
    return training_texts::fillFirst(pattern, "%d", std::to_string(value));
}

std::string oneDecimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

constexpr float kDescriptionWidth = 380.f;
// Small screens have no room for the description.
constexpr double kSmallScreenScale = 0.6;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBonusColour(118, 245, 70);

// " +" and value x percent / 100 with one decimal; "" without a bonus.
std::string bonusText(double value, double percent) {
    // A value of 200 with 15 percent gives " +30.0".
    return percent == 0 ? "" : " +" + oneDecimal(value * percent / 100.0);
}

float f(int v) { return static_cast<float>(v); }

} // namespace

bool GodInfoGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    // Without its layout the window still keeps what it was opened on.
    if (!root) return true;
    wireButton(root, "btn_more", kMoreTag, control_selector(GodInfoGUI::onButtonClick));
    wireButton(root, "btn_next_level", kNextLevelTag, control_selector(GodInfoGUI::onButtonClick));
    wireButton(root, "close", kCloseTag, control_selector(GodInfoGUI::onButtonClick));
    wireButton(root, "upgrade", kUpgradeTag, control_selector(GodInfoGUI::onButtonClick));
    // The layout widget's renderer is the parent of this node, which gives the bars one place that
    // can be emptied without touching the layout itself. It starts at the panel's centre.
    if (CustomExt::UIWidget* bars = find(root, "info_bar_panel")) {
        figures = engine::Node::create();
        figures->setPosition(engine::Vec2(bars->getSize().width * 0.5f, bars->getSize().height * 0.5f));
        bars->getRenderer()->addChild(figures);
    }
    if (CustomExt::UIWidget* pictures = find(root, "avatar_panel")) {
        avatar = engine::Node::create();
        avatar->setContentSize(pictures->getSize());
        pictures->getRenderer()->addChild(avatar);
    }
    CustomExt::UIWidget* bg = find(root, "bgImage");
    // Created only when there is a background to hold it; the other methods test the pointer
    // before using it.
    description = bg ? LabelBM::create("", FONT_TYPE_7, kDescriptionWidth) : nullptr;
    if (description) {
        description->setAnchorPoint(engine::Vec2(0, 0.5f));
        // Placed just right of the next level button: half the button's width and a border are
        // added to the button's position, and the label is anchored at its left edge.
        if (CustomExt::UIWidget* next = find(root, "btn_next_level"))
            description->setPosition(next->getPosition() + engine::Vec2(next->getSize().width * 0.5f + BORDER_SIZE, 0));
        bg->addChild(description);
    }
    return true;
}

// This answer decides which table the records come from, which skill page opens, and whether the
// button for more is shown at every level.
bool GodInfoGUI::isGod(const std::string& c) { return c == "ARM_13" || c == "ARM_14" || c == "ARM_15"; }

TroopInfoStruct GodInfoGUI::recordAt(int level) const {
    JsonMgr* json = JsonMgr::getInstance();
    return isGod(code) ? json->getTroopInfo(code, level) : json->getKingQueenInfo(code, level);
}

// Can be called again on the same window: the old picture and bars are removed and the flags reset
// before the new unit is drawn. An empty code leaves everything as it was, and the window is not
// opened.
void GodInfoGUI::startDialog(const std::string& shownCode, int heroLevel, bool upgrade) {
    if (shownCode.empty()) {
        engine::log("GodInfoGUI: no hero or god to show");
        return;
    }
    if (avatar) avatar->removeAllChildrenWithCleanup(true);
    if (figures) {
        figures->removeAllChildrenWithCleanup(true);
        figures->setContentSize(engine::Size(0, 0));
    }
    code = shownCode;
    shownLevel = heroLevel;
    upgradeMode = upgrade;
    showingNext = false;
    const int top = JsonMgr::getInstance()->getMaxLevel(code);
    // A code without a known top level counts as having one level, so the lookups at the top level
    // do not ask for level 0 or below.
    topLevel = top > 0 ? top : 1;
    if (upgradeMode)
        showUpgrade();
    else
        showCurrentLevel();
    // Takes off a skill page left from an earlier opening, so the window starts on the general
    // panel.
    showGeneralInfo();
    BasePopupDialog::startDialog();
}

// Takes the record to describe from the caller, so the same texts serve the current and the next
// level. The title and the description's visibility set here are changed afterwards by
// showUpgrade().
void GodInfoGUI::addBaseInfo(const TroopInfoStruct& record) {
    if (!root) return;
    const std::string title = localizedText(code) + " " + localizedText("LEVEL") + " " + std::to_string(record.level);
    setLabel(root, "title", title);
    setLabel(root, "f_target", localizedText("Favorite_" + record.favoriteTarget));
    setLabel(root, "ATK_type", localizedText("AttackRadius_0"));
    setLabel(root, "target", localizedText("AttackArea_" + std::to_string(record.attackArea)));
    // The fraction is cut off, not rounded: 16.9 shows as 16. The clan's bonus follows it with one
    // decimal.
    std::string speed = std::to_string(static_cast<int>(record.moveSpeed));
    const float bonus = GameDataMgr::getInstance()->getBuffFromClanSkill("SPEED_TROOP");
    if (bonus > 0) speed += " +" + oneDecimal(bonus);
    setLabel(root, "move_speed", speed);
    if (description) {
        std::string text = localizedText("Information_" + code);
        // The search goes on behind the inserted title, so the loop ends even if the title itself
        // should contain "@Name". The 5 is the length of that mark.
        for (size_t at = text.find("@Name"); at != std::string::npos; at = text.find("@Name", at + title.size()))
            text.replace(at, 5, title);
        description->setText(text);
        description->setVisible(MapMgr::scale > kSmallScreenScale);
    }
    // Gods have the button at every level, the others from kHeroSkillLevel on, judged by the
    // record on view: looking at the next level can bring the button out earlier.
    setShown(root, "btn_more", isGod(code) || record.level >= kHeroSkillLevel);
    townHallRequirement();
}

void GodInfoGUI::townHallRequirement() {
    GameDataMgr* d = GameDataMgr::getInstance();
    const MapObject* altar = d->getBuilding(altarOf(code));
    const TownHallObject* hall = d->getTownHall();
    const int required = altar ? altar->townHallLevelRequired : 0;
    // Counts as short only when both the altar and the town hall are found: a hall of level 5 with
    // 7 required shows the notice and disables the upgrade, while a missing building does neither.
    const bool short_ = altar && hall && hall->level < required;
    setShown(root, "level_required", short_);
    if (short_) setLabel(root, "level_required", printf1(localizedText("NOTIFY_TOWN_HALL_LEVEL"), required));
    if (fr::Button* upgrade = hostedButton(root, "upgrade")) upgrade->setEnabled(!short_);
}

void GodInfoGUI::createAvatar(const std::string& shownCode, int level, bool next) {
    if (!avatar) return;
    avatar->removeAllChildrenWithCleanup(true);
    // The level given here stays the current one even when the next is meant; the flag tells the
    // picture's maker which is wanted.
    engine::Node* picture = TroopInfoGUI::createAvatar(shownCode, level, next);
    if (!picture) return;
    // The picture is centred across the panel, and half its own height is used for y, so with a
    // centred anchor it stands on the panel's lower edge.
    picture->setPosition(engine::Vec2(avatar->getContentSize().width * 0.5f, picture->getContentSize().height * 0.5f));
    avatar->addChild(picture);
}

void GodInfoGUI::addInfoImage(engine::Node* bar) { SkillInfoPage::stackBar(figures, bar); }

void GodInfoGUI::addInfoBar(bool withNext) {
    // The size goes back to zero along with the children, because the bars are stacked into this
    // node and must start from an empty one.
    if (figures) {
        figures->removeAllChildrenWithCleanup(true);
        figures->setContentSize(engine::Size(0, 0));
    }
    const TroopInfoStruct at = recordAt(shownLevel);
    // The record of the top level supplies the upper figure for each bar, whichever level is being
    // shown.
    const TroopInfoStruct top = recordAt(topLevel);
    // Regeneration time: the hero's and god's records keep it in the training time.
    const std::string regen = localizedText("TIME_REG") + ": ";
    if (withNext) {
        // Stops at the top level: at 20 of 20 the comparison is between 20 and 20, not with a
        // record for 21.
        const TroopInfoStruct next = recordAt(std::min(shownLevel + 1, topLevel));
        addInfoImage(createInfoBarWithType("SKILL_LEVEL", f(at.skillLevel), f(top.skillLevel), f(next.skillLevel)));
        if (InfoBar* time = createInfoBarWithType("TIME", f(at.trainingTime), f(top.trainingTime),
                                                  f(next.trainingTime))) {
            time->setTitle(regen + Utility::timeToShortStringCap(next.trainingTime));
            addInfoImage(time);
        }
        addInfoImage(createInfoBarWithType("Hitpoints_Icon", f(at.hitpoints), f(top.hitpoints), f(next.hitpoints)));
        addInfoImage(createInfoBarWithType("Damage_Icon", f(at.damagePerAttack), f(top.damagePerAttack),
                                           f(next.damagePerAttack)));
        return;
    }
    // Bonuses are added in this view alone; the comparison with the next level above uses the
    // plain records.
    GameDataMgr* d = GameDataMgr::getInstance();
    addInfoImage(createInfoBarNoMaxValue("SKILL_LEVEL", f(at.skillLevel), f(top.skillLevel), "", kWhite));
    if (InfoBar* time = createInfoBarNoMaxValue("TIME", f(at.trainingTime), f(top.trainingTime), "", kWhite)) {
        const std::string title = regen + Utility::timeToShortStringCap(at.trainingTime);
        std::string saved;
        // The bonus is a percentage taken off the time: 600 with a bonus of 10 adds a saving of 60
        // to the title. Without a bonus the text stays empty and nothing is coloured.
        if (const float bonus = d->getBuffFromClanSkill("KING_QUEEN_HOLY_REGEN_TIME"); bonus > 0)
            saved = " -" + Utility::timeToShortStringCap(static_cast<long>(at.trainingTime * bonus / 100));
        time->setTitle(title + saved);
        if (!saved.empty())
            if (LabelBM* label = time->getTitleLabel()) label->setColorSegment(kBonusColour, saved);
        addInfoImage(time);
    }
    addInfoImage(createInfoBarNoMaxValue("Hitpoints_Icon", f(at.hitpoints), f(top.hitpoints),
                                         bonusText(at.hitpoints, d->getBuff("HP_TROOP")), kBonusColour));
    // Damage adds up two sources before the percentage is applied: 10 and 5 on a damage of 200
    // give " +30.0". Hitpoints use the first source alone.
    const float damageBonus = d->getBuff("DAMA_TROOP") + d->getBuffFromClanSkill("DAMA_TROOP");
    addInfoImage(createInfoBarNoMaxValue("Damage_Icon", f(at.damagePerAttack), f(top.damagePerAttack),
                                         bonusText(at.damagePerAttack, damageBonus), kBonusColour));
}

void GodInfoGUI::showCurrentLevel() {
    showingNext = false;
    createAvatar(code, shownLevel, false);
    addInfoBar(false);
    addBaseInfo(recordAt(shownLevel));
    if (!root) return;
    setLabel(root, "L_VIEW_NEXT_LEVEL", localizedText("L_VIEW_NEXT_LEVEL"));
    // At the top level there is nothing to go on to, so both the button and its label are hidden.
    const bool top = shownLevel >= topLevel;
    setShown(root, "L_VIEW_NEXT_LEVEL", !top);
    setShown(root, "btn_next_level", !top);
    setShown(root, "upgrade", false);
}

// The button stays and its label changes to the current level, since the same button now leads
// back.
void GodInfoGUI::showNextLevel() {
    showingNext = true;
    createAvatar(code, shownLevel, true);
    addInfoBar(true);
    addBaseInfo(recordAt(std::min(shownLevel + 1, topLevel)));
    if (!root) return;
    setShown(root, "upgrade", false);
    setLabel(root, "L_VIEW_NEXT_LEVEL", localizedText("L_CURRENT_LEVEL"));
}

// The order matters: addBaseInfo() writes the usual title and may show the description, so the
// upgrade title and the hiding of the description have to come after it.
void GodInfoGUI::showUpgrade() {
    showingNext = true;
    createAvatar(code, shownLevel, true);
    addBaseInfo(recordAt(std::min(shownLevel + 1, topLevel)));
    addInfoBar(true);
    if (description) description->setVisible(false);
    if (!root) return;
    if (CustomExt::UIWidget* label = find(root, "upgrade_button_label")) {
        // A second opening on the same layout would otherwise put a new cost row over the old one.
        if (engine::Node* old = label->getChildByTag(kCostTag)) old->removeFromParentAndCleanup(true);
        const MapObject* altar = GameDataMgr::getInstance()->getBuilding(altarOf(code));
        // The cast succeeds only for an altar of this type, which has the extra cost; for other
        // buildings that cost is passed as 0, and without an altar no row is made.
        const auto* hero = dynamic_cast<const KQBarrack*>(altar);
        if (engine::Node* cost = altar ? createListLabelRes(altar->costGold, altar->costElixir, altar->costDarkElixir,
                                                            altar->costG, hero ? hero->uraniumCost : 0, FONT_TYPE_2)
                                       : nullptr) {
            cost->setTag(kCostTag);
            label->addChild(cost);
        }
    }
    setLabel(root, "title", printf1(localizedText("UPGRADE_TO_LEVEL"), shownLevel + 1));
    setShown(root, "btn_next_level", false);
    setShown(root, "L_VIEW_NEXT_LEVEL", false);
    setShown(root, "upgrade", true);
}

engine::Node* GodInfoGUI::getCostRow() const {
    CustomExt::UIWidget* label = root ? find(root, "upgrade_button_label") : nullptr;
    return label ? label->getChildByTag(kCostTag) : nullptr;
}

// The pages are the process's singletons: asking them (not keeping a pointer) never reaches one
// that was destroyed meanwhile.
SkillInfoPage* GodInfoGUI::getSkillPage() const {
    CustomExt::UIWidget* info = root ? find(root, "panel_info") : nullptr;
    engine::Node* parent = info ? info->getParent() : nullptr;
    if (!parent) return nullptr;
    // Both kinds are asked, and a page counts only while it hangs beside this window's general
    // panel; a page placed somewhere else is ignored.
    for (SkillInfoPage* page : {static_cast<SkillInfoPage*>(GodSkillInfo::getCurInstance()),
                                static_cast<SkillInfoPage*>(KQSkillInfo::getCurInstance())})
        if (page && page->getParent() == parent) return page;
    return nullptr;
}

// Shows the panel and detaches skill pages until none is left beside it. Each removal clears the
// page's parent, which is what ends the loop. They are removed without cleanup because the same
// page objects are put back later.
void GodInfoGUI::showGeneralInfo() {
    showingSkills = false;
    if (!root) return;
    setShown(root, "panel_info", true);
    while (SkillInfoPage* page = getSkillPage()) page->removeFromParentAndCleanup(false);
}

void GodInfoGUI::showGodSkillInfo() {
    // Clears away a page of the other kind first, as the window may have been reopened on another
    // unit. It also resets the flag, so the flag is set only after this call.
    showGeneralInfo();
    showingSkills = true;
    if (!root) return;
    setShown(root, "panel_info", false);
    SkillInfoPage* page = isGod(code) ? static_cast<SkillInfoPage*>(GodSkillInfo::getInstance())
                                      : static_cast<SkillInfoPage*>(KQSkillInfo::getInstance());
    CustomExt::UIWidget* info = find(root, "panel_info");
    engine::Node* parent = info ? info->getParent() : nullptr;
    if (!page || !parent) {
        engine::log("GodInfoGUI: no place for the skill page");
        return;
    }
    // The shared page may still hang under another parent, and a node must be free of its parent
    // before it is added to a new one.
    page->removeFromParentAndCleanup(false);
    page->setPosition(info->getPosition());
    parent->addChild(page);
    // Passes on whether the next level is on view, so the skills match the level the general panel
    // was showing.
    page->updateData(code, shownLevel, showingNext);
}

void GodInfoGUI::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node has no tag and is treated like the close button.
    const int tag = node ? node->getTag() : kCloseTag;
    switch (tag) {
    case kMoreTag: showingSkills ? showGeneralInfo() : showGodSkillInfo(); break;
    case kNextLevelTag: {
        const bool wasNext = showingNext;
        // Switching the level also leaves the skill page; otherwise the new figures would be drawn
        // on a hidden panel.
        showGeneralInfo();
        wasNext ? showCurrentLevel() : showNextLevel();
        break;
    }
    case kUpgradeTag:
        if (MapObject* altar = GameDataMgr::getInstance()->getBuilding(altarOf(code))) altar->upgrade();
        // The window goes away whether or not an altar was found, and whatever came of the
        // upgrade.
        remove();
        break;
    default: closeDialog(); break;
    }
}
