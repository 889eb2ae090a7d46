#include "Game/GUIs/Event/GodInfoGUI.h"

#include "Engine/GUI/framework/control/Button.h"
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

std::string printf1(const std::string& pattern, int value) {
    char text[512];
    std::snprintf(text, sizeof text, pattern.c_str(), value);
    return text;
}

std::string oneDecimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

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
    return true;
}

bool GodInfoGUI::isGod(const std::string& c) { return c == "ARM_13" || c == "ARM_14" || c == "ARM_15"; }

TroopInfoStruct GodInfoGUI::recordAt(int level) const {
    JsonMgr* json = JsonMgr::getInstance();
    return isGod(code) ? json->getTroopInfo(code, level) : json->getKingQueenInfo(code, level);
}

void GodInfoGUI::startDialog(const std::string& shownCode, int heroLevel, bool upgrade) {
    if (shownCode.empty()) {
        engine::log("GodInfoGUI: no hero or god to show");
        return;
    }
    code = shownCode;
    shownLevel = heroLevel;
    upgradeMode = upgrade;
    showingNext = false;
    const int top = JsonMgr::getInstance()->getMaxLevel(code);
    topLevel = top > 0 ? top : 1;
    if (upgradeMode)
        showUpgrade();
    else
        showCurrentLevel();
    showGeneralInfo();
    BasePopupDialog::startDialog();
}

void GodInfoGUI::addBaseInfo(const TroopInfoStruct& record) {
    if (!root) return;
    const std::string title = localizedText(code) + " " + localizedText("LEVEL") + " " + std::to_string(record.level);
    setLabel(root, "title", title);
    setLabel(root, "f_target", localizedText("Favorite_" + record.favoriteTarget));
    setLabel(root, "ATK_type", localizedText("AttackRadius_0"));
    setLabel(root, "target", localizedText("AttackArea_" + std::to_string(record.attackArea)));
    std::string speed = std::to_string(static_cast<int>(record.moveSpeed));
    const float bonus = GameDataMgr::getInstance()->getBuffFromClanSkill("SPEED_TROOP");
    if (bonus > 0) speed += " +" + oneDecimal(bonus);
    setLabel(root, "move_speed", speed);
    setShown(root, "btn_more", isGod(code) || record.level >= kHeroSkillLevel);
    townHallRequirement();
}

void GodInfoGUI::townHallRequirement() {
    GameDataMgr* d = GameDataMgr::getInstance();
    const MapObject* altar = d->getBuilding(altarOf(code));
    const TownHallObject* hall = d->getTownHall();
    const int required = altar ? altar->townHallLevelRequired : 0;
    const bool short_ = altar && hall && hall->level < required;
    setShown(root, "level_required", short_);
    if (short_) setLabel(root, "level_required", printf1(localizedText("NOTIFY_TOWN_HALL_LEVEL"), required));
    if (fr::Button* upgrade = hostedButton(root, "upgrade")) upgrade->setEnabled(!short_);
}

void GodInfoGUI::showCurrentLevel() {
    showingNext = false;
    addBaseInfo(recordAt(shownLevel));
    if (!root) return;
    setLabel(root, "L_VIEW_NEXT_LEVEL", localizedText("L_VIEW_NEXT_LEVEL"));
    const bool top = shownLevel >= topLevel;
    setShown(root, "L_VIEW_NEXT_LEVEL", !top);
    setShown(root, "btn_next_level", !top);
    setShown(root, "upgrade", false);
}

void GodInfoGUI::showNextLevel() {
    showingNext = true;
    addBaseInfo(recordAt(std::min(shownLevel + 1, topLevel)));
    if (!root) return;
    setShown(root, "upgrade", false);
    setLabel(root, "L_VIEW_NEXT_LEVEL", localizedText("L_CURRENT_LEVEL"));
}

void GodInfoGUI::showUpgrade() {
    showingNext = true;
    addBaseInfo(recordAt(std::min(shownLevel + 1, topLevel)));
    if (!root) return;
    setLabel(root, "title", printf1(localizedText("UPGRADE_TO_LEVEL"), shownLevel + 1));
    setShown(root, "btn_next_level", false);
    setShown(root, "L_VIEW_NEXT_LEVEL", false);
    setShown(root, "upgrade", true);
}

void GodInfoGUI::showGeneralInfo() {
    showingSkills = false;
    if (root) setShown(root, "panel_info", true);
}

void GodInfoGUI::showGodSkillInfo() {
    showingSkills = true;
    if (root) setShown(root, "panel_info", false);
}

void GodInfoGUI::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int tag = node ? node->getTag() : kCloseTag;
    switch (tag) {
    case kMoreTag: showingSkills ? showGeneralInfo() : showGodSkillInfo(); break;
    case kNextLevelTag: {
        const bool wasNext = showingNext;
        showGeneralInfo();
        wasNext ? showCurrentLevel() : showNextLevel();
        break;
    }
    case kUpgradeTag:
        if (MapObject* altar = GameDataMgr::getInstance()->getBuilding(altarOf(code))) altar->upgrade();
        remove();
        break;
    default: closeDialog(); break;
    }
}
