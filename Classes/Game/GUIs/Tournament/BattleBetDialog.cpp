/*
 * Lets the player choose an option and a resource for a bet and hands the bet to TopClanMgr. Both
 * start methods go through open, which takes the option row of the manager's current round, fills
 * the labels and shows the dialog; setClan has to be called before them, since the labels read the
 * clan index. The arrow buttons change only the option or resource index, and showStake derives
 * the stake and the possible win from these. Accept either places the bet at once or first offers
 * the missing amount for sale, with doBet as the continuation.
 */
#include "Game/GUIs/Tournament/BattleBetDialog.h"

#include "Game/Battle/ClanBadges.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Tournament/TopClanGUI.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "widgets/UIImageView.h"
#include "widgets/UIWidget.h"

#include <cstdio>

using namespace layout_widgets;

namespace {

constexpr int kResources = 3;
constexpr const char* kResourceLabels[kResources] = {"Gold", "Elixir", "dElixir"};
// Indexed by the round number from convertFromGlobal2Round, 0 to 5, so the order matters.
constexpr const char* kRoundKeys[] = {"L_ROUND64", "L_ROUND32", "L_ROUND16", "L_QUATERFINAL", "L_SEMIFINAL", "L_FINAL"};

TopClanMgr* mgr() { return TopClanMgr::getInstance(); }

// A widget that is missing or is not an image view is skipped without an error.
void showAvatar(CustomExt::UIWidget* root, const char* name, int avatar) {
    if (auto* image = dynamic_cast<CustomExt::UIImageView*>(find(root, name)))
        image->loadTexture(clan_badges::pictureName(clan_badges::kSmall, avatar));
}

} // namespace

bool BattleBetDialog::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "btn_exit", 0, control_selector(BattleBetDialog::close));
    wireButton(root, "btn_cancel", 0, control_selector(BattleBetDialog::close));
    // The five buttons share one handler, which tells them apart by the tag given here.
    wireButton(root, "btn_accept", kAccept, control_selector(BattleBetDialog::onButtonClick));
    wireButton(root, "btn_add", kNextOption, control_selector(BattleBetDialog::onButtonClick));
    wireButton(root, "btn_minus", kPreviousOption, control_selector(BattleBetDialog::onButtonClick));
    wireButton(root, "btn_next_resource", kNextResource, control_selector(BattleBetDialog::onButtonClick));
    wireButton(root, "btn_back_resource", kPreviousResource, control_selector(BattleBetDialog::onButtonClick));
    return true;
}

void BattleBetDialog::startDialog() { open(TournatmentBetData::kBattle); }

void BattleBetDialog::startWinnerBetDialog() { open(TournatmentBetData::kChampion); }

void BattleBetDialog::open(int k) {
    kind = k;
    TopClanMgr* m = mgr();
    const auto& table = kind == TournatmentBetData::kBattle ? m->battleBetTable : m->championBetTable;
    // A round outside the table gives an empty option row. The dialog still opens then, with a
    // stake of 0 and a rate of 1, and accept does nothing.
    options = m->round >= 0 && m->round < static_cast<int>(table.size()) ? table[static_cast<size_t>(m->round)]
                                                                         : std::vector<BetConfig>{};
    initData();
    BasePopupDialog::startDialog();
}

// Fills all texts from the manager's current lists. The two clans of the battle and the win marks
// are shown for a battle bet only; a champion bet shows just the chosen clan's name.
void BattleBetDialog::initData() {
    TopClanMgr* m = mgr();
    const int size = static_cast<int>(m->clanList.size());
    const bool battle = kind == TournatmentBetData::kBattle;
    setLabel(root, "L_BATTLE_BET", localizedText(battle ? "L_BATTLE_BET" : "L_WINNER_CLAN"));
    for (const char* name : {"img_battle", "img_clan_1", "img_clan_2", "lb_clan_name_1", "lb_clan_name_2"})
        setShown(root, name, battle);
    // Neighbouring entries of clanList form a battle: the even index is the first side, the odd
    // one the second.
    setShown(root, "img_win_1", battle && clanIndex % 2 == 0);
    setShown(root, "img_win_2", battle && clanIndex % 2 == 1);
    if (battle) {
        // Clearing the lowest bit gives the first clan of the pair. For clanIndex 5 this is 4, so
        // the sides are 4 and 5, and the second win mark is shown.
        const int first = clanIndex & ~1;
        for (int side = 0; side < 2; ++side) {
            const int i = first + side;
            const bool there = i >= 0 && i < size;
            const std::string n = std::to_string(side + 1);
            setLabel(root, "lb_clan_name_" + n, there ? m->clanList[static_cast<size_t>(i)].name : "");
            showAvatar(root, ("img_clan_" + n).c_str(), there ? m->clanList[static_cast<size_t>(i)].avatar : 0);
        }
    }
    const int r = m->convertFromGlobal2Round(clanIndex);
    // A round outside 0 to 5 falls back to the first key, which keeps the array access in range.
    setLabel(root, "lb_round", localizedText(kRoundKeys[r >= 0 && r < 6 ? r : 0]));
    // The rate comes from the first option and applies to the whole row; cycling the options
    // changes the stake but not the odds.
    rate = options.empty() ? 1.f : options.front().rate;
    char odds[64];
    std::snprintf(odds, sizeof odds, "%s : %.1f", localizedText("L_Odds").c_str(), rate);
    setLabel(root, "lb_odds", odds);
    setLabel(root, "lb_winer",
             clanIndex >= 0 && clanIndex < size ? m->clanList[static_cast<size_t>(clanIndex)].name : "");
    optionCount = static_cast<int>(options.size());
    // An option kept from a longer row starts again at the first.
    if (optionIndex >= optionCount) optionIndex = 0;
    showStake();
}

// Recomputes the stake from the two indices, so it has to run after either of them changes. The
// win is cut to a whole number: a stake of 5000 at a rate of 1.5 shows 7500, and 5 at 1.5 shows 7.
void BattleBetDialog::showStake() {
    if (optionIndex >= 0 && optionIndex < optionCount) {
        const BetConfig& o = options[static_cast<size_t>(optionIndex)];
        stake = resourceIndex == 0 ? o.gold : resourceIndex == 1 ? o.elixir : o.darkElixir;
    } else {
        stake = 0;
    }
    setLabel(root, "lb_resource", localizedText(kResourceLabels[resourceIndex]));
    setLabel(root, "lb_bet_number", Utility::standardNumber(stake));
    setLabel(root, "lb_winer_receive", Utility::standardNumber(static_cast<long>(static_cast<float>(stake) * rate)));
}

void BattleBetDialog::onButtonClick(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<fr::Button*>(sender);
    if (!button) return;
    switch (button->getTag()) {
    case kAccept: {
        // The manager counts resources from 1 while this dialog counts from 0, hence the + 1 here
        // and in doBet.
        const std::string key = TopClanMgr::resourceKeyOf(resourceIndex + 1);
        const long long have = GameDataMgr::getInstance()->getMoney(key);
        // Without options there is nothing to bet on; the dialog stays open because this returns
        // before closeDialog.
        if (optionCount == 0) return;
        if (have >= stake) {
            doBet();
        } else {
            // Just the shortfall is offered: with 3000 in the purse and a stake of 5000, 2000 of
            // the chosen resource, and 0 for the other two.
            const int missing = static_cast<int>(stake - have);
            // The group view is shown again whether or not the shortfall is bought.
            if (TopClanGUI* window = TopClanGUI::getCurInstance()) window->showContent();
            DialogsView::get().startBuyResDialog(engine::CallFunc::create([this] { doBet(); }),
                                                 resourceIndex == 0 ? missing : 0, resourceIndex == 1 ? missing : 0,
                                                 resourceIndex == 2 ? missing : 0, 0);
        }
        closeDialog();
        return;
    }
    case kNextOption:
        if (optionCount > 0) optionIndex = (optionIndex + 1) % optionCount;
        break;
    case kPreviousOption:
        // Adding optionCount before the remainder keeps the index from going negative: with 3
        // options, 0 goes to (0 - 1 + 3) % 3 = 2.
        if (optionCount > 0) optionIndex = (optionIndex - 1 + optionCount) % optionCount;
        break;
    case kNextResource: resourceIndex = (resourceIndex + 1) % kResources; break;
    // Two steps forward among three resources are one step back: 0 goes to 2, and 1 goes to 0.
    case kPreviousResource: resourceIndex = (resourceIndex + 2) % kResources; break;
    // An unknown tag leaves before showStake, as nothing has changed.
    default: return;
    }
    showStake();
}

void BattleBetDialog::close(engine::Ref*, unsigned) {
    cancelBet();
    closeDialog();
}

void BattleBetDialog::cancelBet() {
    if (TopClanGUI* window = TopClanGUI::getCurInstance()) window->showContent();
}

// Runs directly from accept or later, as the callback of the purchase dialog. cancelBet here only
// brings the group view back. The clan index is checked against the list as it is at this moment,
// because the id is read from it.
void BattleBetDialog::doBet() {
    cancelBet();
    TopClanMgr* m = mgr();
    if (clanIndex < 0 || clanIndex >= static_cast<int>(m->clanList.size())) return;
    // The stake is taken by the manager and given back if the server refuses the bet.
    m->placeBet(kind, m->clanList[static_cast<size_t>(clanIndex)].clanId, optionIndex, resourceIndex + 1);
}
