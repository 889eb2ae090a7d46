/*
 * Shows a clan's members or its join requests in one table and refills that table whenever the
 * mode or the data changes. setClan, setListMember and setReqData store their data first, so the
 * page keeps it even when the layout failed to load and there is no table. setMode then sorts and
 * reloads, and the table asks back through the cell methods, which read the same lists. Rows pair
 * members and uraniumRanks by index, so the two must stay in the same order.
 */
#include "Game/GUIs/Clan/MyClanMember.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/Clan/ClanRules.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanMemberCells.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {

constexpr int kRequestCellTag = 1;

} // namespace

// The page is handed out autoreleased, so the caller has to add it to a parent or retain it. A
// failed init gives null.
MyClanMember* MyClanMember::create() {
    auto* page = new MyClanMember();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

MyClanMember::~MyClanMember() {
    // The table calls back into this page as its data source and delegate. Clearing both keeps a
    // table that is still referenced elsewhere from calling a destroyed page.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool MyClanMember::init() {
    if (!engine::Layer::init()) return false;
    cellSize = clan_page::rowSize("clan_gui/slot2.png", engine::Size(693, 58));
    root = clan_page::load(this, kLayoutFile, "MyClanMember");
    if (!root) return true; // the lists are still kept for the window
    // Hidden until setClan says which clan the page is for.
    root->setVisible(false);
    table = clan_page::tableAt(root, root->getRenderer(), this, this, engine::Size(693, 300));
    clan_page::wire(root, "trophy_rank", this, control_selector(MyClanMember::showTrophy));
    clan_page::wire(root, "uranium_rank", this, control_selector(MyClanMember::showUranium));
    clan_page::wire(root, "request_btn", this, control_selector(MyClanMember::showRequest));
    requests.clear();
    return true;
}

void MyClanMember::setClan(const ClanInfoStruct& info) {
    clan = info;
    if (!root) return;
    root->setVisible(true);
    const GameDataMgr* data = GameDataMgr::getInstance();
    const int title = data->myInfo.clanTitle;
    // Id 0 counts as no clan, so a player without a clan does not match an empty clan record.
    const bool own = clan.id != 0 && clan.id == data->myInfo.clan.id;
    if (fr::Button* button = hostedButton(root, "request_btn"))
        button->setEnabled(own && (title == clan_rules::kTitleLeader || title == clan_rules::kTitleElder));
}

void MyClanMember::setListMember(const std::vector<UserInfoStruct>& list, const std::vector<UraniumClanRank>& ranks,
                                 const std::vector<LastWeekUraniumClanRank>& lastWeek) {
    members = list;
    uraniumRanks = ranks;
    lastWeekUraniumRanks = lastWeek;
    // Until this is set the two ranking modes report no rows.
    hasMembers = true;
    setMode(kModeTrophy);
}

void MyClanMember::setMode(int m) {
    mode = m;
    // Both lists go in together because row i shows members[i] with uraniumRanks[i]. Request mode
    // leaves the order alone, since its rows come from another list.
    if (mode != kModeRequests) clan_rules::sortMembers(members, uraniumRanks, mode);
    const std::pair<const char*, int> tabs[] = {
        {"trophy_rank", kModeTrophy}, {"uranium_rank", kModeUranium}, {"request_btn", kModeRequests}};
    // The tab of the current mode gets one background and the others the second. A missing frame
    // leaves that tab as it was.
    for (const auto& [name, tabMode] : tabs)
        if (fr::Button* tab = hostedButton(root, name))
            if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName(
                    mode == tabMode ? "clan_gui/slot4.png" : "clan_gui/slot5.png"))
                tab->setBackgroundSpriteForState(back, engine::CONTROL_STATE_NORMAL);
    if (table) table->reloadData();
}

void MyClanMember::showTrophy(engine::Ref*, unsigned) { setMode(kModeTrophy); }
void MyClanMember::showUranium(engine::Ref*, unsigned) { setMode(kModeUranium); }

void MyClanMember::showRequest(engine::Ref*, unsigned) {
    // The requests already held are shown at once; setReqData replaces them when the reply comes.
    setMode(kModeRequests);
    ServerCommunication::getInstance()->sendCustomMessage(clan_cmd::JOIN_REQUESTS);
}

void MyClanMember::setReqData(const CmdReceiveJoinRequests& reply) {
    requests = reply.requests;
    if (table) table->reloadData();
}

// Drops every request of that user. An unknown id leaves the list unchanged.
void MyClanMember::removeReq(int userId) {
    requests.erase(
        std::remove_if(requests.begin(), requests.end(), [&](const ClanJoinRequest& r) { return r.userId == userId; }),
        requests.end());
    if (table) table->reloadData();
}

// Walks last week's ranking and looks each user up among the members, skipping those who left.
// With ranked users 7, 9, 4 and members 4, 7 it gives {member 1, place 0} and {member 0, place 2}.
// The indexes hold only until members is sorted or replaced, so callers ask afresh instead of
// keeping the rows.
std::vector<MyClanMember::TopRow> MyClanMember::topLastWeek() const {
    std::vector<TopRow> rows;
    for (size_t i = 0; i < lastWeekUraniumRanks.size(); ++i)
        for (size_t m = 0; m < members.size(); ++m)
            if (members[m].userId == lastWeekUraniumRanks[i].userId) {
                rows.push_back({m, static_cast<int>(i)});
                break;
            }
    return rows;
}

int MyClanMember::numberOfCellsInTableView(engine::TableView*) {
    if (mode == kModeRequests) return static_cast<int>(requests.size());
    if (!hasMembers) return 0;
    const int n = static_cast<int>(members.size());
    // Donors appear twice, on top and again in the full ranking: 10 members with 2 donors still in
    // the clan make 12 rows.
    return mode == kModeUranium ? n + static_cast<int>(topLastWeek().size()) : n;
}

engine::TableViewCell* MyClanMember::tableCellAtIndex(engine::TableView* t, int idx) {
    engine::TableViewCell* reused = t->dequeueCell();
    if (mode == kModeRequests) {
        // After a mode change the table may hand back a cell of the other kind. The cast then
        // gives null and a new cell is made.
        auto* cell = dynamic_cast<ClanRequestTableViewCell*>(reused);
        if (!cell) {
            cell = ClanRequestTableViewCell::create();
            if (!cell) return nullptr;
            cell->createSlotRequest();
            cell->setTag(kRequestCellTag);
        }
        if (idx >= 0 && idx < static_cast<int>(requests.size()))
            cell->setSlotDataRequest(requests[static_cast<size_t>(idx)], idx + 1);
        return cell;
    }
    auto* cell = dynamic_cast<ClanMemberTableViewCell*>(reused);
    if (!cell) {
        cell = ClanMemberTableViewCell::create();
        if (!cell) return nullptr;
        cell->createSlot();
    }
    size_t at = static_cast<size_t>(std::max(0, idx));
    if (mode == kModeUranium) {
        const std::vector<TopRow> top = topLastWeek();
        if (at < top.size()) {
            const size_t m = top[at].member;
            const int total = m < uraniumRanks.size() ? uraniumRanks[m].amount : 0;
            cell->setSlotDataTopLastWeek(members[m], lastWeekUraniumRanks[static_cast<size_t>(top[at].place)], total,
                                         static_cast<int>(at));
            cell->setName("member_top_" + std::to_string(at));
            return cell;
        }
        // Counts on from the top rows: with 2 of them, row 2 becomes member 0 and is numbered 1.
        at -= top.size();
    }
    if (at < members.size()) {
        // A rank list shorter than the member list gives the remaining members a default rank.
        const UraniumClanRank rank = at < uraniumRanks.size() ? uraniumRanks[at] : UraniumClanRank{};
        cell->setSlotData(members[at], rank, static_cast<int>(at) + 1);
        // The host's `tap` finds a member's row by the member's name.
        cell->setName("member_" + members[at].name);
    }
    return cell;
}

void MyClanMember::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
    auto* cell = dynamic_cast<ClanMemberTableViewCell*>(touched);
    // Only ordinary rows of other members open the menu.
    if (mode == kModeRequests || !cell || cell->isTopRow() || cell->isOwnRow()) return;
    ClanGUI* window = ClanGUI::getCurInstance();
    if (!window) return;
    // The menu is given the middle of the touched cell in world coordinates.
    window->showClanMemberAction(cell->getUserId(),
                                 cell->convertToWorldSpace(engine::Vec2(cellSize.width / 2, cellSize.height / 2)));
}
