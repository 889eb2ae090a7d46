/*
 * Keeps one flag per war member and registers the user ids of those whose flag is set.
 * setMemberList sizes the flags after the war manager's list, and both are then read by the same
 * index. A row's button changes the row's own look and calls setMemberJoin, which passes the
 * change to the running dialog's choose, where flag and count change together. Cells are filled
 * from the flags, so a recycled row shows the choice of the member it now stands for. init must
 * come before setMemberList, which uses the table made there.
 */
#include "Game/GUIs/ClanWar/ClanWarChooseMember.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/ClanWar/ClanWarParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Social/SocialRecords.h"
#include "widgets/UIWidget.h"

#include <string>

using namespace layout_widgets;

namespace {

const engine::Color3B kWhite(255, 255, 255);

std::vector<DataWarClansTownhall>& warMembers() { return ClanWarMgr::getInstance()->myClan.members; }

// The town hall's level in its colour: red above 9, the sixth colour at 8 and 9.
void showTownHall(CustomExt::UIWidget* row, int level) {
    setLabel(row, "townHall_level", Utility::standardNumber(level));
    CustomExt::UIWidget* label = find(row, "townHall_level");
    if (!label) return;
    if (level > 9)
        label->setColor(Utility::getColor(2));
    else if (level >= 8)
        label->setColor(Utility::getColor(3));
}

} // namespace

// ---- one row ----------------------------------------------------------------------------------

MemberTableViewCell* MemberTableViewCell::createSlot(bool challenge) {
    // A cell whose init fails is deleted by hand, as it isn't in the autorelease pool yet. A cell
    // without a row layout is still returned, so the methods that fill it check row first.
    auto* cell = new MemberTableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->row = table_rows::adoptRow(cell, challenge ? kChallengeRowFile : kWarRowFile, "member_button", true,
                                     "MemberTableViewCell");
    // The buttons call the cell and not the dialog, because the cell knows which index it stands
    // for.
    if (cell->row) {
        clan_page::wire(cell->row, "accept_btn", cell, control_selector(MemberTableViewCell::accept));
        clan_page::wire(cell->row, "refuse_btn", cell, control_selector(MemberTableViewCell::refuse));
    }
    return cell;
}

void MemberTableViewCell::showFigures(int level, const std::string& name, int townHallLevel, int trophies) {
    setLabel(row, "level", std::to_string(level));
    setLabel(row, "name", name);
    showTownHall(row, townHallLevel);
    setLabel(row, "trophy", std::to_string(trophies));
}

// rowIndex must be set before anything else here, since the out-of-clan path calls setMemberJoin,
// which reports that index to the dialog. Trophies and clan title come from the clan profile; a
// member without one shows 0 trophies.
void MemberTableViewCell::setSlotData(const DataWarClansTownhall& member, bool join, int index) {
    rowIndex = index;
    joined = join;
    if (!row) return;
    const GameDataMgr* data = GameDataMgr::getInstance();
    const UserInfoStruct* profile = GameDataMgr::getClanMember(member.userId, data->getClanMembers());
    showFigures(member.level, member.name, member.townHallLevel, profile ? profile->trophies : 0);
    outOfClan = profile == nullptr;
    CustomExt::UIWidget* message = find(row, "message");
    // Filling the row also takes him out of the choice: a count of 10 drops to 9. A later refill
    // finds the flag already cleared and choose counts nothing twice.
    if (outOfClan) {
        setLabel(row, "message", localizedText("L_OUT_CLAN"));
        if (message) message->setColor(Utility::getColor(2));
        showButton(true);
        setMemberJoin(false);
        return;
    }
    setLabel(row, "message", localizedText("CLAN_TITLE_" + std::to_string(profile->clanTitle)));
    if (message) message->setColor(Utility::getColor(profile->clanTitle == 1 || profile->clanTitle == 2 ? 2 : 9));
    showButton(!joined);
}

// All figures come from the given user, with no look-up in the clan, so such a row is never marked
// out of the clan.
void MemberTableViewCell::setSlotDataChallenge(const InGameDunmarchUser& user, bool join, int index, bool editable) {
    rowIndex = index;
    joined = join;
    outOfClan = false;
    if (!row) return;
    showFigures(user.level, user.name, user.townHallLevel, user.trophy);
    showButton(!joined);
    // Must come after showButton, which has just made one of the two buttons visible.
    if (!editable) {
        setShown(row, "accept_btn", false);
        setShown(row, "refuse_btn", false);
    }
}

// True offers the add button, so callers pass the opposite of the joined state. The hidden button
// is disabled as well.
void MemberTableViewCell::showButton(bool add) {
    if (!row) return;
    setShown(row, "accept_btn", add);
    setShown(row, "refuse_btn", !add);
    if (fr::Button* b = hostedButton(row, "accept_btn")) b->setEnabled(add);
    if (fr::Button* b = hostedButton(row, "refuse_btn")) b->setEnabled(!add);
}

// Without a running dialog only the row's own flag changes.
void MemberTableViewCell::setMemberJoin(bool join) {
    joined = join;
    ClanWarChooseMember* dialog = ClanWarChooseMember::getCurInstance();
    if (dialog && dialog->isRunning()) dialog->choose(rowIndex, join);
}

// For a member out of the clan the row stays as it is, with the add button showing and nobody
// added.
void MemberTableViewCell::accept(engine::Ref*, unsigned) {
    if (outOfClan) {
        if (TextNotify* notice = TextNotify::getInstance()) notice->popUpNotify(localizedText("L_OUT_CLAN"), kWhite);
        return;
    }
    showButton(false);
    setMemberJoin(true);
}

void MemberTableViewCell::refuse(engine::Ref*, unsigned) {
    showButton(true);
    setMemberJoin(false);
}

// ---- the dialog -------------------------------------------------------------------------------

ClanWarChooseMember::~ClanWarChooseMember() {
    // Cuts the table's links back to this object before the base classes are destroyed.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool ClanWarChooseMember::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    clan_page::wire(root, "close", this, control_selector(ClanWarChooseMember::close));
    if (fr::Button* reg = clan_page::wire(root, "register", this, control_selector(ClanWarChooseMember::registerWar)))
        reg->setDefaultTouchPriority(-1);
    // Used when the row layout or its "member_button" is not found. The cell height adds
    // BORDER_SIZE to the row's height, which leaves a gap between rows.
    engine::Size row(600, 60);
    if (CustomExt::UIWidget* tree =
            ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(MemberTableViewCell::kWarRowFile))
        if (CustomExt::UIWidget* button = find(tree, "member_button")) row = button->getSize();
    rowWidth = static_cast<int>(row.width);
    rowHeight = static_cast<int>(row.height) + BORDER_SIZE;
    CustomExt::UIWidget* bg = find(root, "bgImage");
    table = clan_page::tableAt(root, bg ? bg->getRenderer() : root->getRenderer(), this, this, engine::Size(600, 360));
    if (!table) return false;
    return true;
}

engine::Size ClanWarChooseMember::tableCellSizeForIndex(engine::TableView*, int) {
    return engine::Size(static_cast<float>(rowWidth), static_cast<float>(rowHeight));
}

void ClanWarChooseMember::setMemberList() {
    // Every member is listed: one chosen must be one the leader can see and take back.
    chosen.assign(warMembers().size(), true);
    chosenCount = static_cast<int>(chosen.size());
    table->reloadData();
    updateNumberOfMember();
}

void ClanWarChooseMember::updateNumberOfMember() {
    const std::string text = war_parts::withNumber("L_MEMBER_COUNT", chosenCount);
    setLabel(root, "L_MEMBER_COUNT", text);
}

void ClanWarChooseMember::choose(int index, bool join) {
    // Ignoring a flag that already has the wanted value keeps chosenCount equal to the number of
    // set flags. With 5 chosen, choose(2, false) gives 4, and the same call again leaves 4.
    if (index < 0 || index >= static_cast<int>(chosen.size()) || chosen[static_cast<size_t>(index)] == join) return;
    chosen[static_cast<size_t>(index)] = join;
    chosenCount += join ? 1 : -1;
    updateNumberOfMember();
}

engine::TableViewCell* ClanWarChooseMember::tableCellAtIndex(engine::TableView* t, int idx) {
    auto* cell = dynamic_cast<MemberTableViewCell*>(t->dequeueCell());
    if (!cell) cell = MemberTableViewCell::createSlot(false);
    if (!cell) return nullptr;
    const std::vector<DataWarClansTownhall>& members = warMembers();
    // Checked against both lists, since the war manager's list may have changed length after the
    // flags were made.
    if (idx >= 0 && idx < static_cast<int>(members.size()) && idx < static_cast<int>(chosen.size()))
        cell->setSlotData(members[static_cast<size_t>(idx)], chosen[static_cast<size_t>(idx)], idx);
    return cell;
}

void ClanWarChooseMember::registerWar(engine::Ref*, unsigned) {
    std::vector<int> ids;
    const std::vector<DataWarClansTownhall>& members = warMembers();
    // Flags and members pair up by index, so the walk ends with the shorter of the two.
    for (size_t i = 0; i < chosen.size() && i < members.size(); ++i)
        if (chosen[i]) ids.push_back(members[i].userId);
    // With none chosen the request names why and nothing goes.
    if (!ServerCommunication::getInstance()->sendRegisterWar(GameDataMgr::getInstance()->myInfo.clan.id, ids)) return;
    closeDialog();
}

void ClanWarChooseMember::close(engine::Ref*, unsigned) { closeDialog(); }
