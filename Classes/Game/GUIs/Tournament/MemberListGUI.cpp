/*
 * Shows the clan's tournament members in a table and lets the leader mark who takes part. The
 * window holds a pointer to the manager's own member list, so a pick made in a row is written
 * straight into that list and counted from there. A row's press goes through flip to setSelectUser
 * and is accepted only while the window is in selecting mode, which the first press of the main
 * button turns on. The second press sends the roster if the number of picks is exact.
 * updateMemberList redraws the table and decides whether the button is offered.
 */
#include "Game/GUIs/Tournament/MemberListGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/TournamentView.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <cstdio>

using namespace layout_widgets;

namespace {

const engine::Size kRowFallback(600, 60);
const engine::Color3B kOwnTint(120, 255, 115);
const engine::Color3B kNoTint(255, 255, 255);
const engine::Color3B kWhite(255, 255, 255);
constexpr int kLeader = 1;

TopClanMgr* mgr() { return TopClanMgr::getInstance(); }

// Replaces the first "%d" only; a text without one comes back unchanged.
std::string withNumber(const std::string& text, int n) {
    std::string out = text;
    const size_t at = out.find("%d");
    if (at != std::string::npos) out.replace(at, 2, std::to_string(n));
    return out;
}

} // namespace

// ---- a row -------------------------------------------------------------------------------------

TopClanMemberItem* TopClanMemberItem::create() { return table_rows::createCell<TopClanMemberItem>(nullptr, nullptr); }

void TopClanMemberItem::createSlot(engine::Ref*, engine::SEL_ControlHandler) {
    rowWidget = table_rows::adoptRow(this, kLayoutFile, false, "TopClanMemberItem");
    if (!rowWidget) return;
    // The button names tell the state shown, not the action: "btn_select" is visible on a picked
    // row, so pressing it removes the pick, and "btn_unselect" adds one.
    clan_page::wire(rowWidget, "btn_select", this, control_selector(TopClanMemberItem::unSelect));
    clan_page::wire(rowWidget, "btn_unselect", this, control_selector(TopClanMemberItem::select));
}

void TopClanMemberItem::setSlotData(const TopWorldClanMember& m, int r) {
    // The row number is kept because flip needs it to tell the list which member was pressed.
    // Cells are reused, so it changes with each filling.
    row = r;
    if (!rowWidget) return;
    setLabel(rowWidget, "lb_number", std::to_string(r + 1) + ".");
    setLabel(rowWidget, "lb_name", m.name);
    setLabel(rowWidget, "lb_level", std::to_string(m.level));
    setLabel(rowWidget, "lb_member_type", localizedText("CLAN_TITLE_" + std::to_string(m.title)));
    setLabel(rowWidget, "lb_trophy", Utility::standardNumber(m.trophy));
    setShown(rowWidget, "btn_select", m.selected);
    setShown(rowWidget, "btn_unselect", !m.selected);
    // A reused cell loses the tint of the row it showed before.
    tinted = m.userId == GameDataMgr::getInstance()->myInfo.userId;
    if (CustomExt::UIWidget* bg = find(rowWidget, "bgImage")) bg->setColor(tinted ? kOwnTint : kNoTint);
}

// Switches the two buttons in place and records the pick, without a table reload. Outside
// selecting mode, or with no window open, a press changes nothing.
void TopClanMemberItem::flip(bool picked) {
    MemberListGUI* list = MemberListGUI::getCurInstance();
    if (!list || !list->isSelecting()) return;
    setShown(rowWidget, "btn_select", picked);
    setShown(rowWidget, "btn_unselect", !picked);
    list->setSelectUser(row, picked);
}

void TopClanMemberItem::select(engine::Ref*, unsigned) { flip(true); }

void TopClanMemberItem::unSelect(engine::Ref*, unsigned) { flip(false); }

// ---- the window --------------------------------------------------------------------------------

MemberListGUI::~MemberListGUI() {
    // The window is both data source and delegate of the table, so it detaches itself to keep the
    // table from calling a destroyed object.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool MemberListGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "btn_exit", 0, control_selector(MemberListGUI::close));
    wireButton(root, "btn_select_member", 0, control_selector(MemberListGUI::onButtonClick));
    setLabel(root, "L_SELECT_MEMBER", localizedText("L_SELECT_MEMBER"));
    char hours[32];
    // With a configured value of 24 this gives "0-24 h". It replaces "%s" in the localized text,
    // or goes to its end if the text has no such mark.
    std::snprintf(hours, sizeof hours, "0-%d h", EventConfig::timeToReselectMember);
    std::string text = localizedText("TIME_TO_RESELECT_MEMBER");
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, hours);
    else
        text += hours;
    setLabel(root, "lb_time_to_reselect_member", text);
    cellSize = clan_page::rowSize("member/bg_item_member.png", kRowFallback);
    CustomExt::UIWidget* bg = find(root, "panel_bg");
    if (bg) bg->setScale(ScreenUtils::share()->getMinScale());
    // The table is placed under the scaled background when there is one, so that it shrinks and
    // grows with it.
    table = clan_page::tableAt(root, bg ? bg->getRenderer() : root->getRenderer(), this, this, engine::Size(600, 360),
                               "scr_member_list");
    // Without a table init fails, which is why the later methods use the pointer without a test.
    return table != nullptr;
}

void MemberListGUI::startDialog() {
    initData();
    BasePopupDialog::startDialog();
}

void MemberListGUI::onExit() {
    BasePopupDialog::onExit();
    // The list belongs to the manager, so only the pointer is dropped. From here the table has 0
    // rows and picks are ignored until initData or updateMemberList sets it again.
    members = nullptr;
}

void MemberListGUI::initData() {
    setLabel(root, "L_SELECT_MEMBER", localizedText(selecting ? "CONFIRM" : "L_SELECT_MEMBER"));
    // The members the manager already holds are shown first; only then does the last call turn to
    // the manager for the tournament members.
    members = &mgr()->getMemberList();
    table->reloadData();
    mgr()->getClanTournamentMember();
}

// Takes the list anew, then shows picked against required, such as "3/10". The button and its
// caption are separate widgets and must be hidden together; they stay visible only for a leader
// whose roster is not locked.
void MemberListGUI::updateMemberList(bool locked) {
    members = &mgr()->getMemberList();
    setLabel(root, "lb_register_number",
             std::to_string(getNumMemberSelected()) + "/" + std::to_string(mgr()->NUM_CLAN_MEMBER));
    table->reloadData();
    const bool leader = GameDataMgr::getInstance()->myInfo.clanTitle == kLeader;
    setShown(root, "btn_select_member", !locked && leader);
    setShown(root, "L_SELECT_MEMBER", !locked && leader);
}

int MemberListGUI::getNumMemberSelected() const {
    if (!members) return 0;
    return static_cast<int>(std::count_if(members->begin(), members->end(), [](const auto& m) { return m.selected; }));
}

void MemberListGUI::setSelectUser(int row, bool flag) {
    // A row outside the list, or a press after the window has left the stage, is ignored. The
    // number of picks is not limited here but checked on confirming.
    if (members && row >= 0 && row < static_cast<int>(members->size()))
        (*members)[static_cast<size_t>(row)].selected = flag;
}

void MemberListGUI::onButtonClick(engine::Ref*, unsigned) {
    // The first press only enters selecting mode and turns the caption into a confirmation;
    // nothing is sent yet.
    if (!selecting) {
        selecting = true;
        setLabel(root, "L_SELECT_MEMBER", localizedText("CONFIRM"));
        if (fr::Button* b = hostedButton(root, "btn_select_member")) b->setFrameName("main/btn_war_field.png");
        return;
    }
    // The count has to match exactly: if 10 are required, 9 and 11 both lead to the notice, and
    // the window stays in selecting mode for correction.
    if (getNumMemberSelected() == mgr()->NUM_CLAN_MEMBER) {
        mgr()->sendSetupClanMemberTournament();
        // Hiding the button and its caption after sending prevents a second confirmation from this
        // view.
        setShown(root, "btn_select_member", false);
        setShown(root, "L_SELECT_MEMBER", false);
        return;
    }
    DialogsView::get().popUpNotify(withNumber(localizedText("TOP_CLAN_SELECT_MEMBER_NUM"), mgr()->NUM_CLAN_MEMBER),
                                   kWhite);
}

void MemberListGUI::close(engine::Ref*, unsigned) {
    // Leaving selecting mode here makes the next opening start as a plain view, where presses on
    // rows have no effect.
    selecting = false;
    closeDialog();
    TournamentView::get().showTournament(true);
}

int MemberListGUI::numberOfCellsInTableView(engine::TableView*) {
    return members ? static_cast<int>(members->size()) : 0;
}

engine::TableViewCell* MemberListGUI::tableCellAtIndex(engine::TableView* t, int idx) {
    // A cell that scrolled out of view is reused if there is one; setSlotData therefore has to
    // overwrite everything the old row showed.
    auto* cell = dynamic_cast<TopClanMemberItem*>(t->dequeueCell());
    if (!cell) cell = TopClanMemberItem::create();
    if (!cell) return nullptr;
    if (members && idx >= 0 && idx < static_cast<int>(members->size()))
        cell->setSlotData((*members)[static_cast<size_t>(idx)], idx);
    cell->setName("member_row_" + std::to_string(idx));
    return cell;
}
