/*
 * Shows finished wars in two table pages and two popups. Both pages share initPage, which loads
 * the frame, sizes the rows and asks the server for the list when the war manager holds none; the
 * table then pulls rows through tableCellAtIndex, which leaves the texts to each page's fillRow. A
 * tap on a history row goes through showDetail to the statistics popup with a copy of that war.
 * The result popup instead reads the manager's newest war and opens only if there is one. The
 * lists stay with the manager and are fetched from it at each use.
 */
#include "Game/GUIs/ClanWar/ClanWarHistory.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/ClanWar/ClanWarParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <string>

using namespace layout_widgets;

namespace {

std::string score(int stars, int enemyStars) { return std::to_string(stars) + " - " + std::to_string(enemyStars); }

ClanWarMgr* war() { return ClanWarMgr::getInstance(); }

} // namespace

namespace war_rows {

void setEmblems(CustomExt::UIWidget* scope, int emblem, int enemyEmblem) {
    war_parts::putEmblem(find(scope, "avatar_1"), war_parts::kSmallEmblems, emblem);
    war_parts::putEmblem(find(scope, "avatar_2"), war_parts::kSmallEmblems, enemyEmblem);
}

} // namespace war_rows

// ---- the list pages ---------------------------------------------------------------------------

ClanWarListPage::~ClanWarListPage() {
    // The table points back to this page as its data source and delegate, so both links are
    // cleared in case the table outlives the page. It is null when initPage stopped before
    // creating it.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

// Runs from the subclasses' init() and not from a constructor, because the virtual typeName() and
// list() must already resolve to the subclass. Returns false if the layer, the frame or the table
// can't be made.
bool ClanWarListPage::initPage(const char* file, int request) {
    if (!engine::Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    root = clan_page::load(this, kFrameFile, typeName().c_str());
    if (!root) return false;
    setContentSize(root->getSize());
    // Fallback row size, kept when the row layout or its "rank_button" isn't found; otherwise the
    // button's own size replaces it. The tree is loaded here just to be measured.
    engine::Size row(693, 58);
    if (CustomExt::UIWidget* tree = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file))
        if (CustomExt::UIWidget* button = find(tree, "rank_button")) row = button->getSize();
    rowWidth = static_cast<int>(row.width);
    rowHeight = static_cast<int>(row.height);
    cellSize = engine::Size(static_cast<float>(rowWidth), static_cast<float>(rowHeight));
    table = clan_page::tableAt(root, root->getRenderer(), this, this, engine::Size(693, 300));
    if (!table) return false;
    // Null means no list is held yet, so it is requested; an empty list counts as held and sends
    // nothing. The table shows zero rows until updateGui() runs with a list in place.
    if (!list()) ServerCommunication::getInstance()->sendCustomMessage(request);
    table->reloadData();
    return true;
}

void ClanWarListPage::updateGui() {
    if (table) table->reloadData();
}

int ClanWarListPage::numberOfCellsInTableView(engine::TableView*) {
    const std::vector<DataClanWarHistory>* wars = list();
    return wars ? static_cast<int>(wars->size()) : 0;
}

// Prepares a cell once, when it is newly made, and fills it on each call. Since cells are used
// again for other wars, fillRow must set everything that differs between entries.
engine::TableViewCell* ClanWarListPage::tableCellAtIndex(engine::TableView* t, int idx) {
    bool made = false;
    war_parts::RowCell* cell = war_parts::RowCell::take(t, rowFile(), "rank_button", typeName().c_str(), &made);
    if (!cell) return nullptr;
    if (made && cell->row) prepareRow(cell->row);
    const std::vector<DataClanWarHistory>* wars = list();
    // The list may have changed since the table counted its rows, so the index is checked again;
    // one out of range returns the cell unfilled.
    if (wars && cell->row && idx >= 0 && idx < static_cast<int>(wars->size())) {
        const DataClanWarHistory entry = (*wars)[static_cast<size_t>(idx)];
        war_rows::setEmblems(cell->row, entry.emblem, entry.enemyEmblem);
        fillRow(cell->row, entry, idx);
    }
    return cell;
}

CustomExt::UIWidget* ClanWarListPage::rowAt(int idx) const { return war_parts::RowCell::rowAt(table, idx); }

// ---- the clan's past wars ---------------------------------------------------------------------

ClanWarHistory* ClanWarHistory::create() { return createDialog<ClanWarHistory>(); }

bool ClanWarHistory::init() { return initPage(kRowFile, clan_war_cmd::WAR_HISTORY_LIST); }

void ClanWarHistory::onExit() {
    ClanWarListPage::onExit();
    dropInstance(this);
}

const std::vector<DataClanWarHistory>* ClanWarHistory::list() const { return war()->historyList.get(); }

void ClanWarHistory::fillRow(CustomExt::UIWidget* row, const DataClanWarHistory& entry, int index) {
    setLabel(row, "name1", entry.clanName);
    setLabel(row, "name2", entry.enemyClanName);
    setLabel(row, "result_lb", score(entry.stars, entry.enemyStars));
    setLabel(row, "time_lb", Utility::timeToShortString(Utility::getCurTime() - entry.time));
    // Kind 2 marks a challenge war. The label is shown or hidden on every fill, as a reused row
    // may still carry the state of another war.
    const bool challenge = entry.kind == 2;
    setShown(row, "lb_type", challenge);
    if (challenge) setLabel(row, "lb_type", localizedText("L_CHALLENGE_CLAN"));
    // The row's index travels in the button's tag, which showDetail reads back; a reused row
    // changes its index, so the tag is renewed on each fill.
    if (fr::Button* detail = hostedButton(row, "detail_btn")) detail->setTag(index);
}

void ClanWarHistory::prepareRow(CustomExt::UIWidget* row) {
    clan_page::wire(row, "detail_btn", this, control_selector(ClanWarHistory::showDetail));
}

void ClanWarHistory::showDetail(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    const std::vector<DataClanWarHistory>* wars = list();
    if (!button || !wars || button->getTag() < 0 || button->getTag() >= static_cast<int>(wars->size())) return;
    // Copied before the window closes, since closing it may take this page away and the entry must
    // still reach the popup.
    const DataClanWarHistory entry = (*wars)[static_cast<size_t>(button->getTag())];
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->closeDialog();
    if (ClanWarStatus* status = ClanWarStatus::getInstance()) status->startDialog(entry);
}

// ---- the ranking ------------------------------------------------------------------------------

ClanWarRank* ClanWarRank::create() { return createDialog<ClanWarRank>(); }

bool ClanWarRank::init() { return initPage(kRowFile, clan_war_cmd::CLAN_RANK); }

void ClanWarRank::onExit() {
    ClanWarListPage::onExit();
    dropInstance(this);
}

const std::vector<DataClanWarHistory>* ClanWarRank::list() const { return war()->rankList.get(); }

// The rank is the position in the list plus one, so index 0 reads "1." and the manager's list has
// to be in ranking order already; nothing is sorted here.
void ClanWarRank::fillRow(CustomExt::UIWidget* row, const DataClanWarHistory& entry, int index) {
    setLabel(row, "lb_rank", Utility::standardNumber(index + 1) + ".");
    setLabel(row, "name1", entry.clanName);
    setLabel(row, "name2", entry.enemyClanName);
    setLabel(row, "numStar1", std::to_string(entry.stars));
    setLabel(row, "numStar2", std::to_string(entry.enemyStars));
    setLabel(row, "percent_destroy_lb_1", std::to_string(entry.destruction));
    setLabel(row, "percent_destroy_lb_2", std::to_string(entry.enemyDestruction));
    setLabel(row, "numMem1", localizedText("L_NUM_MEMBER") + std::to_string(entry.memberCount));
    setLabel(row, "numMem2", localizedText("L_NUM_MEMBER") + std::to_string(entry.enemyMemberCount));
}

// ---- one war's statistics ---------------------------------------------------------------------

bool ClanWarStatus::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    clan_page::wire(root, "close", this, control_selector(ClanWarStatus::close));
    return true;
}

void ClanWarStatus::startDialog(const DataClanWarHistory& entry) {
    BasePopupDialog::startDialog();
    setLabel(root, "name1", entry.clanName);
    setLabel(root, "name2", entry.enemyClanName);
    setLabel(root, "result_lb", score(entry.stars, entry.enemyStars));
    // Each prefix stands for two labels, ending in "0" for the entry's clan and "1" for its enemy.
    // Losses are derived: 10 attacks with 7 wins show 3 lost.
    const struct {
        const char* label;
        int own, enemy;
    } pairs[] = {
        {"lb_num_battle_use_", entry.attacks, entry.enemyAttacks},
        {"lb_num_battle_win_", entry.wins, entry.enemyWins},
        {"lb_num_battle_lose_", entry.attacks - entry.wins, entry.enemyAttacks - entry.enemyWins},
        {"lb_num_battle_destroy_", entry.destruction, entry.enemyDestruction},
        {"lb_num_3_star_", entry.threeStarCount, entry.enemyThreeStarCount},
        {"lb_num_2_star_", entry.twoStarCount, entry.enemyTwoStarCount},
        {"lb_num_1_star_", entry.oneStarCount, entry.enemyOneStarCount},
    };
    for (const auto& p : pairs) {
        setLabel(root, std::string(p.label) + "0", std::to_string(p.own));
        setLabel(root, std::string(p.label) + "1", std::to_string(p.enemy));
    }
    war_rows::setEmblems(root, entry.emblem, entry.enemyEmblem);
}

void ClanWarStatus::close(engine::Ref*, unsigned) { closeDialog(); }

// ---- the newest war's result ------------------------------------------------------------------

bool ClanWarResult::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    clan_page::wire(root, "buttonOK", this, control_selector(ClanWarResult::close));
    return true;
}

void ClanWarResult::startDialog() {
    // Without a war there is nothing to show: the dialog stays closed.
    if (!setInfo()) return;
    BasePopupDialog::startDialog();
}

bool ClanWarResult::setInfo() {
    const DataClanWarHistory* newest = war()->newestWar();
    if (!newest) {
        engine::log("ClanWarResult: no war in the history");
        // Cleared so that getOutcome() doesn't go on reporting the war of an earlier opening.
        outcome = 0;
        return false;
    }
    const DataClanWarHistory h = *newest;
    // Seen from the entry's own clan, not the enemy's. All three images are set each time, which
    // hides the one left from an earlier war.
    outcome = ClanWarMgr::warOutcome(h);
    setShown(root, "imageWin", outcome == 3);
    setShown(root, "imageLost", outcome == 1);
    setShown(root, "imageDraw", outcome == 2);
    setLabel(root, "clanName", h.clanName);
    setLabel(root, "enemyName", h.enemyClanName);
    war_parts::putEmblem(find(root, "panel_icon"), war_parts::kBigEmblems, h.emblem);
    war_parts::putEmblem(find(root, "panel_enemy_icon"), war_parts::kBigEmblems, h.enemyEmblem);
    const struct {
        const char* label;
        int value;
    } figures[] = {{"num_star", h.stars},
                   {"num_enemy_star", h.enemyStars},
                   {"num_win", h.wins},
                   {"num_enemy_win", h.enemyWins},
                   {"num_battle", h.attacks},
                   {"num_enemy_battle", h.enemyAttacks},
                   {"num_percent", h.destruction},
                   {"num_enemy_percent", h.enemyDestruction}};
    for (const auto& f : figures) setLabel(root, f.label, std::to_string(f.value));
    const int key = war()->rewardKey;
    // Both rewards use the same key and differ only in the outcome: a win, 3, gives the enemy 4 -
    // 3 = 1, and a draw 4 - 2 = 2.
    setLabel(root, "num_reward", Utility::standardNumber(getReWard(outcome, key)));
    // The other side's outcome is the mirror: a win is the other's loss, a draw stays a draw.
    setLabel(root, "num_enemy_reward", Utility::standardNumber(getReWard(4 - outcome, key)));
    return true;
}

int ClanWarResult::getReWard(int outcome, int key) { return war()->getWarReward(outcome, key); }

// Counts single attacks, not members, so a member with two starred attacks adds 2. In a DataMatch
// `second` holds the stars and `first` the percentage. A null side gives 0.
int ClanWarResult::getNumWin(const DataWarClans* side) {
    int wins = 0;
    if (side)
        for (const DataWarClansTownhall& m : side->members)
            for (const DataMatch& a : m.attacks)
                if (a.second > 0) ++wins;
    return wins;
}

// Sums the percentages of starred attacks alone, so the total can pass 100: attacks of 80% with 2
// stars, 40% with none and 100% with 3 give 180.
int ClanWarResult::getTotalPercent(const DataWarClans* side) {
    int total = 0;
    if (side)
        for (const DataWarClansTownhall& m : side->members)
            for (const DataMatch& a : m.attacks)
                if (a.second > 0) total += a.first;
    return total;
}

void ClanWarResult::close(engine::Ref*, unsigned) { closeDialog(); }
