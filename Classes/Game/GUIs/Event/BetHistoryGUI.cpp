/*
 * Lists the player's tournament bets in two tabs, single battles and champions, and lets won
 * stakes be collected. The manager's betList is the source: battleRecords and championRecords each
 * filter it by kind and add clan names, pictures and amounts. Rows are filled from these records
 * and remember the bet id, which is all the collect button needs. The window itself only switches
 * between the two list objects, keeping at most one of them attached through addContent.
 */
#include "Game/GUIs/Event/BetHistoryGUI.h"

#include "Game/Battle/ClanBadges.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/TournamentView.h"
#include "engine/actions/Actions.h"
#include "widgets/UIImageView.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {

const engine::Size kRowFallback(600, 80);

TopClanMgr* mgr() { return TopClanMgr::getInstance(); }

const char* pictureName(int resource) { return resource == 1 ? "gold" : resource == 2 ? "elixir" : "dElixir"; }

void showPicture(CustomExt::UIWidget* root, const std::string& name, const std::string& path) {
    if (auto* image = dynamic_cast<CustomExt::UIImageView*>(find(root, name))) image->loadTexture(path);
}

std::string avatarPath(int avatar) { return clan_badges::pictureName(clan_badges::kSmall, avatar); }

// The first entry of the round's slice holding the clan, or -1.
int findInRound(int round, int clanId) {
    // The round table holds start positions in clanList, so a round ends where the next begins:
    // with starts 0, 16, 24, round 1 covers 16 to 23. Reading round + 1 needs one entry more than
    // there are rounds. The end is also cut to the list's size, as the list may be shorter than
    // the table says.
    TopClanMgr* m = mgr();
    if (round < 0 || round >= m->NUM_ROUND) return -1;
    const int end = std::min<int>(m->NUM_CLAN_IN_ROUND_GLOBAL[static_cast<size_t>(round) + 1],
                                  static_cast<int>(m->clanList.size()));
    for (int i = m->NUM_CLAN_IN_ROUND_GLOBAL[static_cast<size_t>(round)]; i < end; ++i)
        if (m->clanList[static_cast<size_t>(i)].clanId == clanId) return i;
    return -1;
}

// The stake and payout of the bet's table, its resource, state and id.
template <class R> R withStake(R r, const TournatmentBetData& bet) {
    // The bet carries only its choices; both amounts are looked up from round, resource, option
    // and kind. The template lets both record types share this, since they use the same field
    // names.
    r.stake = mgr()->getBetNumber(bet.round, bet.resource, bet.option, bet.kind);
    r.payout = mgr()->getReceiveNumber(bet.round, bet.resource, bet.option, bet.kind);
    r.resource = bet.resource;
    r.state = bet.state;
    r.betId = bet.betId;
    return r;
}

} // namespace

// ---- the records -------------------------------------------------------------------------------

bet_history::Marks bet_history::marksOf(int state) {
    Marks m;
    switch (state) {
    case TournatmentBetData::kOpen: m = {true, true, true, false, false, false}; break;
    case TournatmentBetData::kWon: m = {true, false, false, false, false, true}; break;
    case TournatmentBetData::kLost: m = {true, false, false, false, true, false}; break;
    case TournatmentBetData::kCollected: m = {true, true, false, true, false, false}; break;
    // A state without a case keeps the default Marks; showMarks changes nothing unless known is
    // set.
    default: break;
    }
    return m;
}

std::vector<TopWorldClanBattleBet> bet_history::battleRecords() {
    TopClanMgr* m = mgr();
    std::vector<TopWorldClanBattleBet> out;
    for (const TournatmentBetData& bet : m->betList) {
        if (bet.kind != TournatmentBetData::kBattle) continue;
        TopWorldClanBattleBet r;
        const int at = findInRound(bet.round, bet.clanId);
        if (at >= 0) {
            // Opponents sit side by side, the first at an even position, and clearing the lowest
            // bit finds it. A clan at 5 gives first 4, so the pair is 4 and 5 and the bet is on
            // side 2; a clan at 4 gives side 1.
            const int first = at & ~1;
            const int size = static_cast<int>(m->clanList.size());
            r.clanName1 = m->clanList[static_cast<size_t>(first)].name;
            r.clanAvatar1 = m->clanList[static_cast<size_t>(first)].avatar;
            // The last clan of an incomplete list may have no neighbour; the second name and
            // picture then keep their defaults.
            if (first + 1 < size) {
                r.clanName2 = m->clanList[static_cast<size_t>(first) + 1].name;
                r.clanAvatar2 = m->clanList[static_cast<size_t>(first) + 1].avatar;
            }
            r.betSide = at == first ? 1 : 2;
        }
        // Added even when the clan was not found, so the bet still appears with its amounts and
        // can be collected by its id.
        out.push_back(withStake(r, bet));
    }
    return out;
}

std::vector<TopWorldClanBet> bet_history::championRecords() {
    TopClanMgr* m = mgr();
    std::vector<TopWorldClanBet> out;
    for (const TournatmentBetData& bet : m->betList) {
        if (bet.kind != TournatmentBetData::kChampion) continue;
        TopWorldClanBet r;
        // A champion bet names a single clan, so no opponent is looked up. As above, an unknown
        // clan leaves the name and picture at their defaults.
        const int at = findInRound(bet.round, bet.clanId);
        if (at >= 0) {
            r.clanName = m->clanList[static_cast<size_t>(at)].name;
            r.clanAvatar = m->clanList[static_cast<size_t>(at)].avatar;
        }
        out.push_back(withStake(r, bet));
    }
    return out;
}

// ---- the rows ----------------------------------------------------------------------------------

void BetHistoryRow::createSlot(engine::Ref*, engine::SEL_ControlHandler) {
    // The passed target and handler are not used: the row answers its own button, because it alone
    // knows its bet id.
    row = table_rows::adoptRow(this, layoutFile(), false, "BetHistoryRow");
    if (row) clan_page::wire(row, "btn_receive", this, control_selector(BetHistoryRow::onButtonClick));
}

void BetHistoryRow::fillCommon(int number, int stake, int payout, int res, int state, int id) {
    // Stored before the check for the layout, since onButtonClick and receiveBet work from these
    // fields and not from the labels.
    betId = id;
    resource = res;
    if (!row) return;
    // The number comes in counted from zero, so the first row shows 1.
    setLabel(row, "lb_number", std::to_string(number + 1));
    setLabel(row, "lb_bet_number", Utility::standardNumber(stake));
    setLabel(row, "lb_receive_number", Utility::standardNumber(payout));
    const std::string picture = std::string("history_gui/") + pictureName(res) + ".png";
    showPicture(row, "img_bet_resource", picture);
    showPicture(row, "img_receive_resource", picture);
    showMarks(state);
}

void BetHistoryRow::showMarks(int state) {
    const bet_history::Marks m = bet_history::marksOf(state);
    // An unknown state leaves the pictures and the button as they are. For known states all five
    // are set, so a reused row keeps nothing from its former bet.
    if (!row || !m.known) return;
    setShown(row, "img_received", m.received);
    setShown(row, "L_NOW_PLAYING", m.nowPlaying);
    setShown(row, "img_received_0", m.collected);
    setShown(row, "img_lose", m.lost);
    setShown(row, "btn_receive", m.receive);
}

void BetHistoryRow::onButtonClick(engine::Ref*, unsigned) {
    // A payout that fits is collected at once. One that would overflow the storage is collected
    // only after the player accepts the box below.
    if (!mgr()->payoutOverflows(betId)) {
        receiveBet();
        return;
    }
    const char* names[] = {"Gold", "Elixir", "dElixir"};
    const std::string text = localizedText("OVER_LIMIT_STORAGE");
    std::string filled = text;
    const size_t at = filled.find("%s");
    // Resources count from 1 while the array counts from 0: resource 2 reads names[1], Elixir. The
    // clamp keeps other values inside the array.
    const std::string resourceName = localizedText(names[std::clamp(resource, 1, 3) - 1]);
    // Replaces the two characters of the first %s; a translation without it is shown unchanged.
    if (at != std::string::npos) filled.replace(at, 2, resourceName);
    DialogsView& dialogs = DialogsView::get();
    // The row is held by the box's action until the box goes.
    const engine::RefPtr<BetHistoryRow> self(this);
    dialogs.startDialog(nullptr, engine::CallFunc::create([self] { self->receiveBet(); }), "NOTIFY_TITLE", filled,
                        false);
    dialogs.setAcceptLabel(localizedText("CONFIRM"));
}

void BetHistoryRow::receiveBet() {
    // The payout waits in the manager for the server's yes.
    mgr()->collectBet(betId);
    // The row does not know which list it belongs to, so each existing one is told the id.
    if (BattlebetHistoryContent* list = BattlebetHistoryContent::getCurInstance()) list->receiveBet(betId);
    if (TopClanBetHistoryContent* list = TopClanBetHistoryContent::getCurInstance()) list->receiveBet(betId);
    // The row changes at once, without waiting for the server's answer, which also hides the
    // button against a second tap.
    showMarks(TournatmentBetData::kCollected);
}

BattleBetHistoryItem* BattleBetHistoryItem::create() {
    return table_rows::createCell<BattleBetHistoryItem>(nullptr, nullptr);
}

void BattleBetHistoryItem::setSlotData(const TopWorldClanBattleBet& r, int number) {
    if (row) {
        setLabel(row, "lb_clan_name_1", r.clanName1);
        setLabel(row, "lb_clan_name_2", r.clanName2);
        showPicture(row, "img_clan_1", avatarPath(r.clanAvatar1));
        showPicture(row, "img_clan_2", avatarPath(r.clanAvatar2));
        setShown(row, "img_win_1", r.betSide == 1);
        // Anything but 1 counts as the second side, so exactly one of the two marks is shown.
        setShown(row, "img_win_2", r.betSide != 1);
    }
    // Outside the check on purpose of the id: fillCommon stores it even for a row without a
    // layout.
    fillCommon(number, r.stake, r.payout, r.resource, r.state, r.betId);
}

TopClanBetHistoryItem* TopClanBetHistoryItem::create() {
    return table_rows::createCell<TopClanBetHistoryItem>(nullptr, nullptr);
}

void TopClanBetHistoryItem::setSlotData(const TopWorldClanBet& r, int number) {
    if (row) {
        setLabel(row, "lb_clan_name", r.clanName);
        showPicture(row, "img_clan", avatarPath(r.clanAvatar));
    }
    fillCommon(number, r.stake, r.payout, r.resource, r.state, r.betId);
}

// ---- the lists ---------------------------------------------------------------------------------

BetHistoryContent::~BetHistoryContent() {
    if (table) {
        // The table was given this object as source and delegate; both are cleared so that it
        // cannot call into a destroyed list.
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool BetHistoryContent::init() {
    if (!engine::Layer::init()) return false;
    root = clan_page::load(this, kLayoutFile, "BetHistoryContent");
    if (!root) return false;
    // The row size is ready before the table is made. It comes from the background picture, with
    // 600 x 80 as the fallback.
    cellSize = clan_page::rowSize("bet_history/bg_item.png", kRowFallback);
    table = clan_page::tableAt(root, root->getRenderer(), this, this, engine::Size(600, 300), "scr_bet_history");
    return table != nullptr;
}

// ---- the window --------------------------------------------------------------------------------

bool BetHistoryGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "btn_exit", 0, control_selector(BetHistoryGUI::close));
    // Each tab button carries its tab number as tag, and onButtonClick hands that tag straight to
    // addContent.
    for (auto [name, t] : {std::pair{"btn_battle_bet", kBattleTab}, std::pair{"btn_top_clan_bet", kChampionTab}})
        if (fr::Button* b = wireButton(root, name, t, control_selector(BetHistoryGUI::onButtonClick)))
            b->setZoomOnTouchDown(false);
    return true;
}

void BetHistoryGUI::startDialog() {
    // The battle tab is filled first from the bets the manager already holds; only then are they
    // requested again. updateData can refresh the lists afterwards.
    addContent(kBattleTab);
    mgr()->loadTournamentBet();
    BasePopupDialog::startDialog();
}

void BetHistoryGUI::onButtonClick(engine::Ref* sender, unsigned) {
    if (auto* button = dynamic_cast<fr::Button*>(sender)) addContent(button->getTag());
}

void BetHistoryGUI::addContent(int t) {
    // Every value other than kChampionTab falls back to the battle tab.
    tab = t == kChampionTab ? kChampionTab : kBattleTab;
    setShown(root, "img_battle_bet", tab == kBattleTab);
    setShown(root, "img_top_clan_bet", tab == kChampionTab);
    CustomExt::UIWidget* bg = find(root, "bg_bet_history");
    engine::Node* parent = bg ? bg->getRenderer() : root->getRenderer();
    BetHistoryContent* shown = nullptr;
    BetHistoryContent* other = nullptr;
    if (tab == kBattleTab) {
        shown = BattlebetHistoryContent::getInstance();
        // The other list is asked for with getCurInstance and may be null, in which case there is
        // nothing to detach.
        other = TopClanBetHistoryContent::getCurInstance();
    } else {
        shown = TopClanBetHistoryContent::getInstance();
        other = BattlebetHistoryContent::getCurInstance();
    }
    if (other) other->removeFromParent();
    if (!shown) return;
    // A node can have only one parent, and a tap on the tab already open would add the list a
    // second time. initData then fills it afresh before it is attached.
    shown->removeFromParent();
    shown->initData();
    parent->addChild(shown, 1);
}

void BetHistoryGUI::updateData() {
    // Both lists are refreshed if they exist, including the one that is not attached at the
    // moment.
    if (BattlebetHistoryContent* list = BattlebetHistoryContent::getCurInstance()) list->updateData();
    if (TopClanBetHistoryContent* list = TopClanBetHistoryContent::getCurInstance()) list->updateData();
}

void BetHistoryGUI::close(engine::Ref*, unsigned) {
    closeDialog();
    // Closing leads back to the tournament view, so this window must be left through here for the
    // player to return there.
    TournamentView::get().showTournament(true);
}
