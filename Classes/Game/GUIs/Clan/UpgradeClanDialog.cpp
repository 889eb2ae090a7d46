/*
 * Fills the popup that asks to confirm the next clan level and hands the accepted upgrade to the
 * clan page. startDialog works out the target level, and initData looks up the rows of the present
 * and the next level and writes price, time and benefit into the layout. The layout is loaded once
 * in init, so initData must put back whatever an earlier fill hid. The dialog starts no upgrade by
 * itself: onButtonClick finds the page by its tag and calls doUpgrade there.
 */
#include "Game/GUIs/Clan/UpgradeClanDialog.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/ClanLevels.h"
#include "Game/Clan/ClanRules.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/MyClanGUI.h"
#include "Game/GUIs/Common/LayoutWidgets.h"

#include <cstdio>

namespace {

using namespace layout_widgets;

// Two ints of up to 11 characters each and the arrow fit the buffer with room to spare.
std::string change(int from, int to) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d > %d", from, to);
    return buf;
}

} // namespace

bool UpgradeClanDialog::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    setLabel(root, "lb_only_leader", localizedText("OnlyLeader"));
    setShown(root, "lb_only_leader", false);
    wireButton(root, "btn_exit", 0, control_selector(UpgradeClanDialog::onClose));
    wireButton(root, "btn_accept", 1, control_selector(UpgradeClanDialog::onButtonClick));
    return true;
}

void UpgradeClanDialog::startDialog() {
    initData(GameDataMgr::getInstance()->myInfo.clan.level + 1);
    BasePopupDialog::startDialog();
}

void UpgradeClanDialog::initData(int target) {
    level = target;
    const bool leader = GameDataMgr::getInstance()->myInfo.clanTitle == clan_rules::kTitleLeader;
    if (fr::Button* accept = hostedButton(root, "btn_accept")) accept->setEnabled(leader);
    setShown(root, "lb_only_leader", !leader);
    ClanLevels* levels = ClanLevels::getInstance();
    // Rows count from 0 while levels count from 1: target 4 reads row 3 for the new level and row
    // 2 for the present one. Target 2 is the lowest that keeps both indexes from going below 0.
    const ClanLevelRow& to = levels->row(target - 1);
    const ClanLevelRow& from = levels->row(target - 2);
    setLabel(root, "L_CLAN_TITLE", localizedText("L_CLAN_TITLE") + std::to_string(target));
    setLabel(root, "lb_cost", Utility::standardNumber(to.requireUranium));
    setLabel(root, "lb_time_upgrade", Utility::timeToShortString(to.upgradeTime));
    const auto feature = [&](const char* titleKey, int a, int b) {
        setShown(root, "lb_benefit", false);
        setShown(root, "lb_feature_title", true);
        setShown(root, "lb_feature", true);
        setLabel(root, "lb_feature_title", localizedText(titleKey));
        setLabel(root, "lb_feature", change(a, b));
    };
    // Target 6, for example, shows the holyLevel of rows 4 and 5 as "old > new", while 2 and 5
    // have a text of their own instead of numbers. Both branches set all three widgets; a target
    // without a case leaves them as they were.
    switch (target) {
    case 4:
    case 6:
    case 8: feature("L_GOD_LEVEL_UPGRADE", from.holyLevel, to.holyLevel); break;
    case 3:
    case 7: feature("L_ISLAND_OWNER_NUMBER", from.maxIslandOwner, to.maxIslandOwner); break;
    case 2:
    case 5:
        setShown(root, "lb_benefit", true);
        setLabel(root, "lb_benefit", localizedText(("CLAN_BENEFIT_" + std::to_string(target)).c_str()));
        setShown(root, "lb_feature", false);
        setShown(root, "lb_feature_title", false);
        break;
    default: break; // nothing new to tell
    }
}

void UpgradeClanDialog::onButtonClick(engine::Ref*, unsigned) {
    // Without the clan window, or with another page under that tag, the tap does nothing and the
    // dialog stays open.
    ClanGUI* window = ClanGUI::getCurInstance();
    engine::Node* pages = window ? window->getPagePicture() : nullptr;
    auto* page = pages ? dynamic_cast<MyClanGUI*>(pages->getChildByTag(ClanGUI::kMainPageTag)) : nullptr;
    if (!page) return;
    page->doUpgrade();
    closeDialog();
}

void UpgradeClanDialog::onClose(engine::Ref*, unsigned) { closeDialog(); }
