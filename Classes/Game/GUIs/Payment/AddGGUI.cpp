/*
 * Runs the shop that sells G: a tab picks SMS, card or store, its list fills one shared panel, and
 * a tapped item is sent down the payment road that fits the country, the SIM or the card type.
 * Opening goes through startDialog, which builds the layout once and then lets updateTab rebuild
 * the list. Item tags carry the list index back to the tap handlers, which keep the price in
 * selectedAmount for the step that pays. The configuration must be loaded before the layout is
 * built, as it decides which channels are visible. Two further lists fill pages of the small
 * tabbed window from the same price arrays.
 */
#include "Game/GUIs/Payment/AddGGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Payment/AddGBonus.h"
#include "Game/GUIs/Payment/BGTabSmall.h"
#include "Game/GUIs/Payment/BuyCoinByUSD.h"
#include "Game/GUIs/Payment/FirstBuyGDialog.h"
#include "Game/GUIs/Payment/OnlyIapGUI.h"
#include "Game/GUIs/Payment/PaymentGrid.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "Game/GUIs/Payment/SelectCarrierSmsGUI.h"
#include "Game/GUIs/Payment/SmsConfirmDialog.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Payment/SeaPayments.h"
#include "Game/Views/DialogsView.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/City/CityMgr.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/CStringUtils.h"
#include "Game/Map/MapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace layout_widgets;

namespace {

// Mobile country codes, compared with config.country.
constexpr int kVietnam = 452;
constexpr int kThailand = 520;
constexpr int kMalaysia = 502;
constexpr float kSmallScreen = 0.6f;
constexpr float kMaxGridWidth = 550.f;
constexpr float kMaxGridWidthSmall = 275.f;
constexpr int kSmsRows = 2;
// Card items are tagged from here upwards: card 3 carries 103, and itemIndex takes the base off
// again.
constexpr int kCardItemTag = 100;
// The channel handed to the first top-up dialog: 1 from the SMS lists, 0 from the card list.
constexpr int kFirstBuySms = 1;
constexpr int kFirstBuyCard = 0;
constexpr int kFirstBuyMode = 2;
constexpr float kBlinkHalfPeriod = 0.5f;
constexpr const char* kSmsLastKey = "SMSLast";

// Ties a tab's button, its icon widget and the icon's two pictures to the tab's tag, so updateTab
// can repaint them in one loop.
struct Channel {
    const char* button;
    const char* icon;
    const char* iconFrame; // with "on" or "off"
    int tag;
};
// The bonus button has no row here, because it opens another window and never becomes the selected
// tab.
const Channel kChannels[] = {
    {"btn_sms", "ic_sms", "add_g_gui/ic_sms_%s.png", AddGGUI::kSmsTab},
    {"btn_telco", "ic_telco", "add_g_gui/ic_telco_%s.png", AddGGUI::kCardTab},
    {"btn_iap", "ic_store", "add_g_gui/ic_google_store_%s.png", AddGGUI::kStoreTab},
};

// "add_g_gui/ic_sms_%s.png" with true gives "add_g_gui/ic_sms_on.png". The format must contain %s:
// without it find returns npos and replace throws.
std::string frameOf(const char* format, bool on) {
    std::string frame = format;
    frame.replace(frame.find("%s"), 2, on ? "on" : "off");
    return frame;
}

// The widget's picture: a sprite of the frame, named by it.
void showPicture(CustomExt::UIWidget* widget, const std::string& frame) {
    if (!widget) return;
    engine::Node* holder = widget->getRenderer();
    // The holder keeps one picture at a time, so the previous state's sprite goes first.
    holder->removeAllChildrenWithCleanup(true);
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    // If the frame is not loaded, an empty sprite takes its place and still carries the frame's
    // name.
    if (!picture) picture = engine::Sprite::create();
    if (!picture) return;
    picture->setName(frame);
    holder->addChild(picture);
}

// Remembers across runs whether SMS was used last. showListCard2 and showListBuyGByUSD2 store
// false as soon as they are shown, while true is stored only when doSMS starts a payment.
void lastChannelWasSms(bool sms) { engine::UserDefault::getInstance()->setBoolForKey(kSmsLastKey, sms); }

long long now() { return Utility::getCurTime(); }

} // namespace

bool AddGGUI::init() {
    if (!BasePopupDialog::init()) return false;
    // Loaded here, ahead of startDialog, because placeChannelButtons and the lists read the
    // configuration.
    loadConfig();
    return true;
}

void AddGGUI::comsumePurchase(const std::string& first, const std::string& second) {
    PlatformUtil::consumePurchase(first, second);
}

// ---- the configuration ----

void AddGGUI::loadConfig() {
    // The country is copied in first, so it is already set while load runs.
    config.country = PaymentSeaGUI::country;
    config.load([](const char* name) { return JsonMgr::loadJsonFile(name); });
    // The product ids are copied back into the statics of PaymentSeaGUI, so another load
    // overwrites them there as well.
    PaymentSeaGUI::PRODUCT_ID_BLUE = config.productIdBlue;
    PaymentSeaGUI::PRODUCT_ID_MOL = config.productIdMol;
    PaymentSeaGUI::PRODUCT_ID_MOL_INTERNAL = config.productIdMolInternal;
}

bool AddGGUI::isShowOldCharge() const { return PaymentConfig::isShowOldCharge(currentPaymentPlayer()); }

// Brings config.promotion up to date for the present time and player. The lists that show a
// promotion call it just before they read the percentage.
void AddGGUI::getEventCard() { config.getEventCard(now(), currentPaymentPlayer()); }

std::string AddGGUI::getSmsOperatorNumber(int amount, int operatorId) const {
    return config.getSmsOperatorNumber(amount, operatorId, PaymentSeaGUI::partner);
}

// ---- opening ----

void AddGGUI::showDialog(bool fromOffer) {
    tag = kShopTag;
    // Both conditions must hold for the tabbed shop; otherwise the store-only dialog opens and
    // openedByOffer keeps its value.
    if (isShowOldCharge() && GameDataMgr::paymentOn) {
        openedByOffer = fromOffer;
        // startDialog takes 1 for SMS and 0 for cards.
        startDialog(PaymentSeaGUI::isPrioritySms() ? 1 : 0);
        return;
    }
    if (OnlyIapGUI* store = OnlyIapGUI::getInstance()) store->startDialog();
}

void AddGGUI::showDialogCard(bool) { startDialog(0); }

void AddGGUI::showDialogSMS(bool flag) {
    openedByOffer = flag;
    startDialog(1);
}

void AddGGUI::startDialog(int which) {
    // Built on the first opening and kept, so later openings only choose a tab and refill the
    // list. If the layout fails to load, root stays null and the next opening tries again.
    if (!root) initGUI();
    BasePopupDialog::startDialog();
    // The top-up bonus is not built yet: its button has no notice to carry.
    updateTab(which == 0 ? kCardTab : which == 1 ? kSmsTab : kStoreTab);
}

void AddGGUI::initGUI() {
    root = loadLayout(kLayoutFile);
    if (!root) return;
    for (const char* key : {"LABEL_BUY_G"}) setLabel(root, key, localizedText(key));
    setLabel(root, "BUY_CARD", localizedText("CASH_CARD"));
    setLabel(root, "STORE", localizedText("STORE"));
    // Each button's tag is the tab it opens; onButtonClick hands it to updateTab unchanged, except
    // for the bonus tag.
    const std::pair<const char*, int> buttons[] = {
        {"btn_sms", kSmsTab}, {"btn_telco", kCardTab}, {"btn_iap", kStoreTab}, {"btn_eventCardGift", kBonusTab}};
    for (auto [name, buttonTag] : buttons)
        if (fr::Button* b = buttonOrPlainBox(root, name, "AddGGUI")) {
            b->setTag(buttonTag);
            b->setName(name);
            b->addTargetWithActionForControlEvents(this, control_selector(AddGGUI::onButtonClick),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
    if (fr::Button* b = buttonOrPlainBox(root, "btn_exit", "AddGGUI")) {
        b->setName("btn_exit");
        b->addTargetWithActionForControlEvents(this, control_selector(AddGGUI::close),
                                               engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    placeChannelButtons();
}

void AddGGUI::placeChannelButtons() {
    setShown(root, "btn_telco", config.cardEnabled);
    setShown(root, "btn_sms", config.smsEnabled);
    setShown(root, "btn_iap", config.country != kVietnam);
    // This is an exchange, not a fixed placement: a second run on the same layout would put the
    // buttons back. It therefore belongs to initGUI, once per loaded layout.
    if (config.country == kVietnam) {
        // Cards come first in Vietnam: the two buttons (and their icons) change places.
        for (auto [a, b] : {std::pair<const char*, const char*>{"btn_telco", "btn_sms"}, {"ic_telco", "ic_sms"}}) {
            CustomExt::UIWidget* one = find(root, a);
            CustomExt::UIWidget* other = find(root, b);
            // A pair with one half missing stays where it is, so two widgets can't end up on the
            // same spot.
            if (!one || !other) continue;
            // A copy, taken before the first move overwrites the position.
            const engine::Vec2 at = one->getPosition();
            one->setPosition(other->getPosition());
            other->setPosition(at);
        }
        setShown(root, "ic_store", false);
    }
    // The bonus button and its blinking mark appear only if the gift card event is on when the
    // layout is built.
    const bool bonus = GameDataMgr::getInstance()->isGiftCardEvent();
    setShown(root, "btn_eventCardGift", bonus);
    if (bonus) showNotify("btn_eventCardGift");
}

void AddGGUI::showNotify(const std::string& name) {
    CustomExt::UIWidget* button = find(root, name);
    if (!button) return;
    engine::Node* holder = button->getRenderer();
    // The old mark is removed first, so repeated calls leave a single one.
    if (engine::Node* old = holder->getChildByTag(kNoticeTag)) old->removeFromParentAndCleanup(true);
    engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("newmessage.png");
    if (!mark) mark = engine::Sprite::create();
    if (!mark) return;
    mark->setPosition(engine::Vec2(button->getSize().width / 2, 0));
    holder->addChild(mark, 1, kNoticeTag);
    // Visibility flips every half second, one full blink per second, until the mark is removed
    // together with its actions.
    mark->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(kBlinkHalfPeriod), engine::ToggleVisibility::create()})));
}

void AddGGUI::showBalance() {
    setLabel(root, "lb_g", Utility::standardNumber(static_cast<long>(GameDataMgr::getInstance()->myInfo.coin)));
}

// ---- the tabs ----

void AddGGUI::updateTab(int tabTag) {
    // Stored even when there is no layout; everything after this needs root.
    selectedTab = tabTag;
    if (!root) return;
    showBalance();
    // All channels are repainted, not just the chosen one, because the tab left behind has to lose
    // its selected look.
    for (const Channel& c : kChannels) {
        const bool on = c.tag == tabTag;
        if (fr::Button* b = hostedButton(root, c.button)) b->setSelected(on);
        showPicture(find(root, c.icon), frameOf(c.iconFrame, on));
        // At a map scale of 0.6 or below, the border stays where the layout put it.
        if (on && MapMgr::scale > kSmallScreen)
            if (CustomExt::UIWidget* frame = find(root, "bg_border_selected_button"))
                if (CustomExt::UIWidget* button = find(root, c.button)) frame->setPosition(button->getPosition());
    }
    // A tag that matches no case leaves the list in the panel untouched.
    switch (tabTag) {
    case kSmsTab: showListSMS2(); break;
    case kCardTab:
        // Thailand and Malaysia take the sea payment page in any case, Vietnam only when the named
        // feature is in use. Other countries get the card grid.
        if (config.country == kThailand || config.country == kMalaysia ||
            (config.country == kVietnam && Utility::isUsed("pmSkill")))
            showPaymentSea();
        else
            showListCard2();
        break;
    case kStoreTab: showListBuyGByUSD2(); break;
    default: break;
    }
}

void AddGGUI::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    if (node->getTag() != kBonusTab) {
        updateTab(node->getTag());
        return;
    }
    // Tapping the bonus button counts as seeing the notice, so the mark goes before the window
    // opens.
    if (CustomExt::UIWidget* button = find(root, "btn_eventCardGift"))
        if (engine::Node* mark = button->getRenderer()->getChildByTag(kNoticeTag))
            mark->removeFromParentAndCleanup(true);
    BGTabSmall* window = BGTabSmall::getInstance();
    if (!window) return;
    // The window is shared, so it is reset before this tab is added and shown as tab 0.
    window->resetGui();
    TabButton* tab = TabButton::create();
    tab->setText(localizedText("BONUS_G"));
    tab->setName("tab_BONUS_G");
    // The bonus object is looked up when the callback runs, not captured now, so no pointer to it
    // can go stale. Its showGUI needs the small window to exist already.
    tab->setCallBack(engine::CallFunc::create([] {
        if (AddGBonus* bonus = AddGBonus::getInstance()) bonus->showGUI();
    }));
    window->addTab(tab);
    window->showDialog(0);
}

void AddGGUI::close(engine::Ref*, unsigned) {
    // A theme's tag lasts no longer than the shop it was opened with.
    tag = kShopTag;
    closeDialog();
}

// ---- the lists ----

engine::Node* AddGGUI::getShownList() const {
    // Null when the layout is not built, has no such panel, or the panel holds no grid yet.
    CustomExt::UIWidget* panel = root ? find(root, "panel_item_list") : nullptr;
    return panel ? panel->getRenderer()->getChildByTag(payment_grid::kGridTag) : nullptr;
}

void AddGGUI::showListSMS2() {
    // Read once, so all rows of one list use the same rate even if its time window ends meanwhile.
    const int rate = PaymentConfig::smsRateAt(now());
    std::vector<CustomExt::UIWidget*> items;
    // Bounded by the configured count and by the capacity of the arrays, whichever is smaller.
    for (int i = 0; i < SMS_LENGHT && i < kSmsCapacity; ++i) {
        payment_grid::ItemText text;
        text.g = Utility::standardNumber(PaymentConfig::withRate(listSMS[i], rate));
        text.price = Utility::standardNumber(valueSMS[i]) + config.currencySuffix;
        text.icon = "add_g_gui/ic_sms.png";
        // While a rate applies, this text carries the amount without it, next to the raised amount
        // above.
        if (rate != 0) text.bonus = Utility::standardNumber(listSMS[i]);
        // An item that can't be made is left out of the grid. The tag still holds the index in the
        // price arrays, so the remaining items keep pointing at their own prices.
        if (CustomExt::UIWidget* item = payment_grid::makeItem(text, this, control_selector(AddGGUI::confirmSMS),
                                                               kSmsTab + i, "sms_" + std::to_string(i)))
            items.push_back(item);
    }
    showGrid(items, kSmsRows, !GameDataMgr::getInstance()->isSMSCharged() && isShowOldCharge(), kFirstBuySms);
}

void AddGGUI::showGrid(const std::vector<CustomExt::UIWidget*>& items, int rows, bool offer, int channel) {
    // Replaces whatever the previous tab left in the panel.
    payment_grid::replaceContent(
        find(root, "panel_item_list"),
        payment_grid::grid(items, rows, payment_grid::maxGridWidth(kMaxGridWidth, kMaxGridWidthSmall)));
    // The first top-up offer, unless the list was opened from it.
    if (offer && !openedByOffer)
        if (FirstBuyGDialog* dialog = FirstBuyGDialog::getInstance()) dialog->showDialog(channel, kFirstBuyMode, false);
    // The flag covers one list: after this, changing tabs may bring up the offer again.
    openedByOffer = false;
}

void AddGGUI::showListCard2() {
    // Must come before the loop, which reads the percentage this call refreshes.
    getEventCard();
    lastChannelWasSms(false);
    std::vector<CustomExt::UIWidget*> items;
    for (int i = 0; i < CARD_LENGHT && i < kCardCapacity; ++i) {
        payment_grid::ItemText text;
        // A card's G is the card's: the SMS rate is the SMS list's alone.
        text.g = Utility::standardNumber(G_BUY_CARD[i]);
        text.price = Utility::standardNumber(G_VALUE_CARD[i]) + config.currencySuffix;
        text.icon = "add_g_gui/ic_telco.png";
        // The bonus is shown apart from the card's own G: 1000 G at 20 percent gives "+200". This
        // list does not test the promotion's minimum; showListCard does.
        if (config.promotion.percent > 0)
            text.bonus = "+" + Utility::standardNumber(G_BUY_CARD[i] * config.promotion.percent / 100);
        if (CustomExt::UIWidget* item = payment_grid::makeItem(text, this, control_selector(AddGGUI::showListPriceCard),
                                                               kCardItemTag + i, "card_" + std::to_string(i)))
            items.push_back(item);
    }
    // Rounds up, so a partly filled last row counts: with four columns, 8 cards need 2 rows and 9
    // need 3.
    const int rows = (CARD_LENGHT - 1) / payment_grid::kColumns + 1;
    showGrid(items, rows, !GameDataMgr::getInstance()->isCardCharged(), kFirstBuyCard);
}

void AddGGUI::showListBuyGByUSD2() {
    getEventCard();
    lastChannelWasSms(false);
    BuyCoinByUSDGUI* list = BuyCoinByUSDGUI::create();
    // The products are built with the promotion just refreshed, and the data is set before update
    // is called.
    list->setData(storeProducts(config.promotion.percent));
    list->update();
    payment_grid::replaceContent(find(root, "panel_item_list"), list);
}

void AddGGUI::showPaymentSea() {
    // The page's layout is not made yet: the carriers and the typed texts are kept by the page.
    PaymentSeaGUI::getInstance()->initData();
}

namespace {
// The entry of a grid item by its tag (`firstTag` + index), -1 for none of the `count`.
int itemIndex(engine::Ref* sender, int firstTag, int count) {
    // With a first tag of 100 and 5 entries, tag 103 gives 3, while 99 and 105 give -1. A sender
    // that is no node gives -1 too.
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int i = node ? node->getTag() - firstTag : -1;
    return i >= 0 && i < count ? i : -1;
}
} // namespace

std::string AddGGUI::smsConfirmText(int index) const {
    // An index outside the list or the arrays gives an empty text instead of reading past them.
    if (index < 0 || index >= SMS_LENGHT || index >= kSmsCapacity) return std::string();
    std::string text = localizedText("NOTICE_SMS");
    // The G the list shows: the rate counts only inside its window.
    CStringUtils::replace(
        text, "@coin",
        Utility::standardNumber(PaymentConfig::withRate(listSMS[index], PaymentConfig::smsRateAt(now()))));
    CStringUtils::replace(text, "@money", Utility::standardNumber(valueSMS[index]) + config.currencySuffix);
    return text;
}

void AddGGUI::confirmSMS(engine::Ref* sender, unsigned) {
    const int i = itemIndex(sender, kSmsTab, SMS_LENGHT);
    if (i < 0) return;
    // This is the price in money, not the G. doSMS takes no argument and reads it from here, so it
    // has to be stored before the dialog can confirm.
    selectedAmount = valueSMS[i];
    GameDataMgr::getInstance()->paymentPriceIndex = i;
    if (SmsConfirmDialog* dialog = SmsConfirmDialog::getInstane()) dialog->showDialog(smsConfirmText(i));
}

void AddGGUI::doSMS() {
    lastChannelWasSms(true);
    // The roads are tried in this order and exactly one is taken: the sea payment, then the portal
    // if its feature is in use, then the plain SMS. All but the last return at once.
    if (PaymentSeaGUI::isPaymentSea()) {
        PaymentSeaGUI::getInstance()->createSmsTransaction(selectedAmount, SmsConfirmDialog::storedPostpaid());
        return;
    }
    if (Utility::isUsed("pmSkill")) {
        createLumoSmsTransaction();
        return;
    }
    CityMgr::getInstance()->doSMS();
}

void AddGGUI::createLumoSmsTransaction() {
    const std::string simOperator = PlatformUtil::getSimOperator();
    engine::log("AddGGUI::createLumoSmsTransaction: mcc-mnc %s", simOperator.c_str());
    // The SIM's operator code decides: send straight away under that code, let the player pick a
    // carrier first, or stop without sending.
    switch (sea_payment::portalSmsRoad(simOperator)) {
    case sea_payment::PortalSms::Send: sendLumoSmsPayment(simOperator, kShopTag, std::to_string(selectedAmount)); break;
    case sea_payment::PortalSms::AskCarrier:
        // The carrier dialog is given the amount because the payment goes on from there once a
        // carrier is picked.
        if (SelectCarrierSmsGUI* choice = SelectCarrierSmsGUI::getInstance()) {
            choice->startDialog();
            choice->setAmount(selectedAmount);
        }
        break;
    case sea_payment::PortalSms::End: break;
    }
}

void AddGGUI::sendLumoSmsPayment(const std::string& networkCode, const std::string& smsTag, const std::string& amount) {
    CityMgr::getInstance()->requestPortalSms(networkCode, smsTag, amount);
}

void AddGGUI::sendLumoPayment(const std::string& cardKind, const std::string& serial, const std::string& code) {
    // Carries the member tag, which may be a theme's, whereas the portal SMS above passes the
    // shop's fixed tag. The waiting screen appears only if the request was accepted for sending,
    // so a refused one does not leave it up.
    if (ServerCommunication::getInstance()->sendLumoPayment(cardKind, serial, code, tag))
        DialogsView::get().showWaiting();
}

void AddGGUI::showListPriceCard(engine::Ref* sender, unsigned) {
    // Indonesia pays through a web view, so neither the tapped card nor the card type matters
    // there.
    if (PaymentSeaGUI::country == sea_payment::kIndonesia) {
        PaymentSeaGUI::getInstance()->createWebViewMolTrans();
        return;
    }
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    GameDataMgr* data = GameDataMgr::getInstance();
    // The tag serves twice: it gives the payment channel here and the card's index on the next
    // line.
    const int channel = sea_payment::cardChannelOfTag(node->getTag());
    const int i = itemIndex(sender, kCardItemTag, CARD_LENGHT);
    if (i >= 0) selectedAmount = G_VALUE_CARD[i];
    // The leading :: picks the global setting. Any value but 1 goes through the transition
    // request, 1 through the messenger service.
    if (::cardType != 1) {
        // The store billing the transaction opens is told this kind.
        data->paymentKind = channel;
        // Comes after paymentKind is stored, since the transaction this request opens is told that
        // kind.
        CityMgr::getInstance()->requestTransition();
        return;
    }
    // The messenger service is paid the value of the card tapped.
    CityMgr::getInstance()->payByMessenger(i >= 0 ? G_VALUE_CARD[i] : 0, channel, data->partnerTag);
}

// ---- the older lists, as pages of the small tabbed window ----

namespace {
// The card page has a fixed set of numbered widgets, btn_0 to btn_7, which showListCard fills or
// hides.
constexpr int kPageCards = 8;
constexpr float kSmsPageGap = 33.f;

void putPage(CustomExt::UIWidget* page) {
    BGTabSmall* window = BGTabSmall::getCurInstance();
    // Without an open window the page is dropped quietly; this helper does not open one.
    if (!window || !page) return;
    window->setPage(page);
}
} // namespace

void AddGGUI::showListCard() {
    getEventCard();
    CustomExt::UIWidget* page = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kCardPageFile);
    if (!page) return;
    const CardPromotion& promo = config.promotion;
    // The gift card's picture (an item of type 39, level 1).
    if (CustomExt::UIWidget* holder = find(page, "gift_card"))
        if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("kho_do/ITEM_39_1.png")) {
            picture->setName("kho_do/ITEM_39_1.png");
            holder->getRenderer()->addChild(picture);
        }
    // The description is a text key. Its translation holds the placeholders for the promotion's
    // dates and smallest card, filled in next.
    std::string text = localizedText(promo.description);
    CStringUtils::replace(text, "@begin", Utility::convertTimeStampToString(static_cast<long>(promo.start)));
    CStringUtils::replace(text, "@end", Utility::convertTimeStampToString(static_cast<long>(promo.end)));
    CStringUtils::replace(text, "@number", std::to_string(promo.minimum));
    setLabel(page, "labelText", text);
    setShown(page, "panel_gift_card", false);
    for (int i = 0; i < kPageCards; ++i) {
        const std::string n = std::to_string(i);
        // The layout's spare entries are hidden: with 6 cards configured, btn_6 and btn_7
        // disappear.
        if (i >= CARD_LENGHT) {
            setShown(page, "btn_" + n, false);
            continue;
        }
        // The percentage replaces the card's fixed bonus, it is not added to it. At 20 percent
        // with a minimum of 500, a card of 1000 G shows 200, while one of 100 G keeps its own
        // G_BONUS.
        const bool reaches = promo.percent > 0 && G_BUY_CARD[i] >= promo.minimum;
        const int bonus = reaches ? promo.percent * G_BUY_CARD[i] / 100 : G_BONUS[i];
        setLabel(page, "vnd_label_" + n, Utility::standardNumber(G_VALUE_CARD[i]) + config.currencySuffix);
        setLabel(page, "bonus_" + n, bonus != 0 ? "+" + Utility::standardNumber(bonus) : " ");
        setLabel(page, "g_label_" + n, "= " + Utility::standardNumber(G_BUY_CARD[i]));
        std::string mark = "+n%";
        // The letter n is the placeholder, so 20 turns "+n%" into "+20%". The mark is written for
        // each card but shown only where the promotion reaches.
        CStringUtils::replace(mark, "n", std::to_string(promo.percent));
        setLabel(page, "label_km_" + n, mark);
        setShown(page, "bg_km_" + n, reaches);
        setShown(page, "label_km_" + n, reaches);
        if (fr::Button* b = buttonOrPlainBox(page, "btn_" + n, "AddGGUI")) {
            // The buttons of this page share one tag, from which showListPriceCard derives the
            // channel.
            b->setTag(kPageCardTag);
            b->addTargetWithActionForControlEvents(this, control_selector(AddGGUI::showListPriceCard),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
    }
    putPage(page);
}

void AddGGUI::showListSMS() {
    // With SMS switched off the player gets a notice and no page is built.
    if (!config.smsEnabled) {
        CityMgr::getInstance()->showCommingSoon();
        return;
    }
    CustomExt::UIWidget* page = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kSmsPageFile);
    if (!page) return;
    const int rate = PaymentConfig::smsRateAt(now());
    engine::Node* row = engine::Node::create();
    float x = 0;
    for (int i = 0; i < SMS_LENGHT && i < kSmsCapacity; ++i) {
        CustomExt::UIWidget* item = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kSmsPageItemFile);
        // All items come from the same layout file, so once it fails to load, going on would not
        // help.
        if (!item) break;
        setLabel(item, "num_g", Utility::standardNumber(PaymentConfig::withRate(listSMS[i], rate)));
        setLabel(item, "cost", Utility::standardNumber(valueSMS[i]) + config.currencySuffix);
        setLabel(item, "num_g_old", Utility::standardNumber(listSMS[i]));
        // The amount without the rate is worth showing only when a rate changes it.
        setShown(item, "num_g_old", rate != 0);
        if (fr::Button* b = buttonOrPlainBox(item, "bgImage", "AddGGUI")) {
            // The same tags as in the grid of showListSMS2, so confirmSMS serves both lists.
            b->setTag(kSmsTab + i);
            b->addTargetWithActionForControlEvents(this, control_selector(AddGGUI::confirmSMS),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
        item->setName("sms_" + std::to_string(i));
        // Anchored at the left edge, so x is where an item begins and the next one starts after
        // its width plus the gap.
        item->setAnchorPoint(engine::Vec2(0, 0.5f));
        item->setPosition(engine::Vec2(x, 0));
        x += item->getSize().width + kSmsPageGap;
        row->addChild(item);
    }
    // The loop adds a gap after the last item too, which is taken off here: three items 100 wide
    // reach 399 and give 366. With no items the result would be -33, so it is held at 0.
    const float width = std::max(0.f, x - kSmsPageGap);
    row->setContentSize(engine::Size(width, 0));
    const float most = payment_grid::maxGridWidth(kMaxGridWidth, kMaxGridWidthSmall);
    // A row that is too wide is shrunk to fit: 1100 against a limit of 550 gives a scale of 0.5.
    // Narrower rows keep their size.
    if (width > most) row->setScale(most / width);
    if (CustomExt::UIWidget* panel = find(page, "panel_sms")) {
        // Centres the row by the width it has on screen, hence the smaller of the two: in a panel
        // 600 wide, a row shrunk to 550 starts at 25.
        row->setPosition(
            engine::Vec2(panel->getSize().width / 2 - std::min(width, most) / 2, panel->getSize().height / 2));
        panel->getRenderer()->addChild(row, 0, payment_grid::kGridTag);
    }
    putPage(page);
    // Asked after the page is in place, and skipped when an offer led here. The flag is cleared
    // below in either case, so it holds for this list alone.
    if (!GameDataMgr::getInstance()->isSMSCharged() && !openedByOffer)
        if (FirstBuyGDialog* dialog = FirstBuyGDialog::getInstance())
            dialog->showDialog(kFirstBuySms, kFirstBuyMode, false);
    openedByOffer = false;
}
