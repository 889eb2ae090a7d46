/*
 * Runs two popups on one pattern: init loads the layout and wires its buttons, startDialog writes
 * the current figures into the labels, and the button handlers act on a tap. In the buying popup
 * the chosen amount ties the steps together: the plus and minus handler changes it through
 * UraniumConfig, updateValue redraws from it, and accept turns it into a purchase sent through
 * CityMgr. The item popup keeps nothing but its layout and hands over to the shop.
 */
#include "Game/GUIs/WorldMap/UraniumDialogs.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "Game/WorldMap/UraniumConfig.h"
#include "widgets/UIWidget.h"

#include <string>

using namespace layout_widgets;

namespace {

// Given to the buttons when they are wired; onAmount reads the tag back from the sender, so
// kSubTag must stay different from kAddTag.
constexpr int kOkTag = 1;
constexpr int kCloseTag = 2;
constexpr int kSubTag = 3;
constexpr int kAddTag = 4;
// The shop's resource tab entry of uranium.
constexpr int kShopUraniumEntry = 9;

GameDataMgr* game() { return GameDataMgr::getInstance(); }
const UraniumConfig& config() { return *UraniumConfig::getInstance(); }

const engine::Color3B kWhite(255, 255, 255);

// A name the layout does not have is passed over without a colour change.
void colour(CustomExt::UIWidget* root, const char* name, const engine::Color3B& c) {
    if (CustomExt::UIWidget* w = find(root, name)) w->setColor(c);
}

// Fills both placeholders of a localized text: "@Number of @Max" with 30 and 100 becomes "30 of
// 100".
std::string limitLine(const char* key, long long now, long long most) {
    std::string text = localizedText(key);
    CStringUtils::replaceAll(text, "@Number", Utility::standardNumber(now));
    CStringUtils::replaceAll(text, "@Max", Utility::standardNumber(most));
    return text;
}

} // namespace

// ---- buying -----------------------------------------------------------------------------------

bool BuyUraniumGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    // Kept as a member because updateValue switches this button on and off.
    ok = wireButton(root, "buttonOK", kOkTag, control_selector(BuyUraniumGUI::accept));
    wireButton(root, "close", kCloseTag, control_selector(BuyUraniumGUI::close));
    wireButton(root, "buttonSub", kSubTag, control_selector(BuyUraniumGUI::onAmount));
    wireButton(root, "buttonAdd", kAddTag, control_selector(BuyUraniumGUI::onAmount));
    return true;
}

void BuyUraniumGUI::onExit() {
    BasePopupDialog::onExit();
    // Built anew for every showing.
    dropInstance(this);
}

void BuyUraniumGUI::startDialog() {
    // Never a first amount beyond what the week still allows.
    amount = config().firstAmount(game()->myInfo.uraniumBoughtThisWeek);
    // The labels are filled from the new amount before the base class starts the popup.
    updateValue();
    BasePopupDialog::startDialog();
}

// Redraws from amount and the player's data, so it has to follow each change of amount.
void BuyUraniumGUI::updateValue() {
    GameDataMgr* d = game();
    const UraniumConfig& c = config();
    const long long capacity = d->getMaxCapacity("uranium");
    const int bought = d->myInfo.uraniumBoughtThisWeek;
    setLabel(root, "labelNum", Utility::standardNumber(amount));
    // The sum shown stops at the capacity: 950 held and 100 chosen with room for 1000 reads
    // 1000/1000, while amount stays 100.
    setLabel(root, "labelSum",
             Utility::standardNumber(std::min(d->getMoney("uranium") + amount, capacity)) + "/" +
                 Utility::standardNumber(capacity));
    setLabel(root, "labelContribution", Utility::standardNumber(c.contribution(amount)));
    const int cost = c.cost(amount);
    setLabel(root, "cost", Utility::standardNumber(cost));
    // Too few coins changes only the colour of the price; the button below goes by the week's
    // limit and the amount.
    colour(root, "cost", d->getMoney("coin") < cost ? Utility::getColor(2) : kWhite);
    if (ok) ok->setEnabled(bought < c.maxBuy && amount > 0);
    const ClanInfoStruct& clan = d->myInfo.clan;
    // Without a clan the same label carries a plain message in place of the clan's count and
    // limit.
    if (clan.id <= 0) {
        setLabel(root, "L_MAX_CONTRIBUTION_CLAN", localizedText("L_NO_CONTRIBUTION_CLAN"));
    } else {
        setLabel(root, "L_MAX_CONTRIBUTION_CLAN",
                 limitLine("L_MAX_CONTRIBUTION_CLAN", clan.uranium, c.maxContribution));
        colour(root, "L_MAX_CONTRIBUTION_CLAN",
               clan.uranium < c.maxContribution ? Utility::getColor(9) : Utility::getColor(2));
    }
    setLabel(root, "lb_uranium_buy_in_week", limitLine("L_MAX_BUY_URANIUM_A_WEEK", bought, c.maxBuy));
    colour(root, "lb_uranium_buy_in_week", bought < c.maxBuy ? Utility::getColor(9) : Utility::getColor(2));
}

void BuyUraniumGUI::onAmount(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // One handler serves both buttons: a sender with any tag other than kSubTag counts as plus.
    if (node->getTag() == kSubTag) {
        amount = config().minus(amount);
    } else {
        bool capped = false;
        // capped is set through the reference; when it comes back true the player is told the
        // week's maximum.
        amount = config().plus(amount, game()->myInfo.uraniumBoughtThisWeek, capped);
        if (capped) {
            std::string text = localizedText("L_MAX_BUY_URANIUM");
            CStringUtils::replaceAll(text, "@Number", Utility::standardNumber(config().maxBuy));
            DialogsView::get().popUpNotify(text, kWhite);
        }
    }
    updateValue();
}

// Buys at once if the whole amount fits in the store, otherwise asks first. With 900 held and room
// for 1000, choosing 100 is sent directly and 101 brings up the question.
void BuyUraniumGUI::accept(engine::Ref*, unsigned) {
    GameDataMgr* d = game();
    if (amount <= 0) return;
    if (d->getMoney("uranium") + amount <= d->getMaxCapacity("uranium")) {
        buy();
        return;
    }
    std::string text = localizedText("OVER_LIMIT_STORAGE");
    CStringUtils::replace(text, "%s", localizedText("Uranium"));
    // The answer can come after this popup has closed and onExit has dropped it, so the callback
    // holds copies of the amount and price and never touches this.
    const int chosen = amount;
    const int price = config().cost(amount);
    DialogsView::get().showMessage(
        localizedText("NOTIFY_TITLE"), text, localizedText("CONFIRM"),
        [chosen, price] { CityMgr::getInstance()->buyUranium(chosen, price); }, false);
    closeDialog();
}

void BuyUraniumGUI::buy() {
    CityMgr::getInstance()->buyUranium(amount, config().cost(amount));
    closeDialog();
}

void BuyUraniumGUI::close(engine::Ref*, unsigned) { closeDialog(); }

// ---- the uranium item -------------------------------------------------------------------------

bool UseUraniumGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "btn_shop", kOkTag, control_selector(UseUraniumGUI::accept));
    wireButton(root, "close", kCloseTag, control_selector(UseUraniumGUI::close));
    return true;
}

void UseUraniumGUI::startDialog() {
    GameDataMgr* d = game();
    setLabel(root, "lb_current_uranium", Utility::standardNumber(d->getMoney("uranium")));
    setLabel(root, "lb_buy_uranium",
             Utility::standardNumber(d->myInfo.uraniumBoughtThisWeek) + "/" + Utility::standardNumber(config().maxBuy));
    BasePopupDialog::startDialog();
}

void UseUraniumGUI::accept(engine::Ref*, unsigned) {
    // Nothing after this call uses a member, so the rest does not depend on the popup still
    // standing. The shop is opened before its uranium entry is chosen.
    remove();
    CityMgr* city = CityMgr::getInstance();
    city->hideAllPopup(nullptr);
    city->showShop(true);
    CityHudView::get().showShopBuyRes(kShopUraniumEntry);
}

void UseUraniumGUI::close(engine::Ref*, unsigned) { closeDialog(); }
