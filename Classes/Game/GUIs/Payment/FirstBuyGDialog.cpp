/*
 * Offers a gift for a first card or SMS top-up and hands it out once that top-up is reported.
 * `kind` picks the gift list and texts, while `mode` decides what the accept button does: pay,
 * receive or just close. The daily path turns the days since `myInfo.timeE` into a kind and ends
 * in the three-argument `showDialog`, as does `onReceiveFirstTimeCharging`. That method applies
 * the daily limit, sets `kind` and `mode`, and then calls `startDialog`, which builds the layout
 * if needed and refills it from those two fields.
 */
#include "Game/GUIs/Payment/FirstBuyGDialog.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "Game/Items/GiftLists.h"
#include "Game/Map/MapMgr.h"
#include "Game/Payment/PaymentPrices.h"
#include "Game/Views/CityHudView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"
#include "widgets/UIWidget.h"

#include <cstdio>
#include <cstdlib>

using namespace layout_widgets;

namespace {

constexpr long long kDaySeconds = 86400;
constexpr float kSmallScreen = 0.6f;
constexpr float kPulse = 1.2f;
constexpr float kPulseStep = 0.1f;
constexpr float kPulsePause = 1.f;

GameDataMgr* data() { return GameDataMgr::getInstance(); }

// `storedDay` and `storeNow` both build their key here, so they address the same entry for the
// same user.
std::string userKey(const char* key) { return data()->getKeyForUser(key); }

// The local calendar day (YYYYMMDD) of a stored time stamp; 0 when none was stored.
long storedDay(const char* key) {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(userKey(key).c_str(), "");
    if (text.empty()) return 0;
    char* end = nullptr;
    const long long stamp = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be one positive number. "12x", "-5" or "abc" counts as nothing stored
    // and gives 0, which matches no calendar day.
    if (end == text.c_str() || *end != '\0' || stamp <= 0) return 0;
    return Utility::timeToTime(static_cast<long>(stamp));
}

// Keeps the full time stamp as text and not the day; `storedDay` turns it into a day when reading.
// The flush writes it out at once, so that a restart on the same day still finds it.
void storeNow(const char* key) {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    defaults->setStringForKey(userKey(key).c_str(), std::to_string(Utility::getCurTime()));
    defaults->flush();
}

long today() { return Utility::timeToTime(Utility::getCurTime()); }

bool showsOldCharge() {
    AddGGUI* shop = AddGGUI::getInstance();
    return shop && shop->isShowOldCharge();
}

} // namespace

bool FirstBuyGDialog::init() {
    if (!BasePopupDialog::init()) return false;
    // A configuration that fails to load does not fail the dialog. The lists stay empty, and
    // `getTypeOfDialog` then answers `kNoOffer` for every day.
    if (const auto document = JsonMgr::loadJsonFile(kConfigFile)) loadConfig(*document);
    return true;
}

void FirstBuyGDialog::loadConfig(const rapidjson::Value& document) {
    // Clearing first makes a second load replace the lists instead of appending to them.
    smsGift.clear();
    cardGift.clear();
    dayTypes.clear();
    if (!document.IsObject()) return;
    auto gift = document.FindMember("gift");
    if (gift != document.MemberEnd() && gift->value.IsObject()) {
        auto sms = gift->value.FindMember("sms");
        if (sms != gift->value.MemberEnd()) smsGift = gift_lists::itemsOf(sms->value);
        auto card = gift->value.FindMember("card");
        if (card != gift->value.MemberEnd()) cardGift = gift_lists::itemsOf(card->value);
    }
    auto type = document.FindMember("type");
    // The entries count by their order and not by their names: the first member is day 1. A value
    // that is not a string still takes a place as "", so the days after it do not shift.
    if (type != document.MemberEnd() && type->value.IsObject())
        for (auto m = type->value.MemberBegin(); m != type->value.MemberEnd(); ++m)
            dayTypes.push_back(m->value.IsString() ? m->value.GetString() : "");
}

// Compares calendar days and not 24-hour spans: a login at 23:50 and another at 00:10 both return
// true. Asking also stores the time, so a second call on the same day returns false.
bool FirstBuyGDialog::checkFirstLoginInDay() {
    if (storedDay(kLastLoginKey) == today()) return false;
    storeNow(kLastLoginKey);
    return true;
}

void FirstBuyGDialog::showDialog(int showMode) {
    if (!GameDataMgr::paymentOn) return;
    const long long origin = data()->myInfo.timeE;
    // Whole days that have passed since the origin: 200000 seconds give 200000 / 86400 = 2. During
    // the first 24 hours the result is 0, for which there is no offer.
    const int days = static_cast<int>((Utility::getCurTime() - origin) / kDaySeconds);
    const int type = getTypeOfDialog(days);
    if (type != kNoOffer) showDialog(type, showMode, true);
}

int FirstBuyGDialog::getTypeOfDialog(int days) const {
    // Day 1 reads entry 0, so with 7 configured entries days 1 to 7 are valid, and 0, negative
    // days and day 8 onwards give no offer. The check also keeps the index below inside the list.
    if (days <= 0 || days > static_cast<int>(dayTypes.size())) return kNoOffer;
    const int country = PaymentSeaGUI::country;
    if (dayTypes[static_cast<size_t>(days - 1)] != "card" &&
        (country == sea_payment::kVietnam || country == sea_payment::kThailand))
        return data()->isCardCharged() ? kNoOffer : kCard;
    if (data()->isSMSCharged()) return kNoOffer;
    // The SMS offer needs a player without an SMS top-up and a shop that shows the old charge. A
    // missing shop counts as not showing it.
    return showsOldCharge() ? kSms : kNoOffer;
}

bool FirstBuyGDialog::shownToday(const char* key) const { return storedDay(key) == today(); }

// The flag covers what this instance has shown, and the stored day covers showings before a
// restart.
bool FirstBuyGDialog::checkShownInDaySMS() const { return smsShown || shownToday(kLastShowSmsKey); }

bool FirstBuyGDialog::checkShownInDayCard() const { return cardShown || shownToday(kLastShowCardKey); }

bool FirstBuyGDialog::checkShownInDay() const { return checkShownInDaySMS() || checkShownInDayCard(); }

// Sets both the flag and the stored time of one kind, so showing the card offer does not use up
// the SMS offer of that day.
void FirstBuyGDialog::markShown(int ofKind) {
    if (ofKind == kSms) {
        smsShown = true;
        storeNow(kLastShowSmsKey);
    } else {
        cardShown = true;
        storeNow(kLastShowCardKey);
    }
}

void FirstBuyGDialog::showDialog(int showKind, int showMode, bool closeButton) {
    // Both values record the request itself, so they change even when the daily limit stops the
    // dialog below.
    ++asks;
    lastChannel = showKind;
    // The offer shows once a day per kind; the gift of a top-up always does.
    if (showMode != kGiftMode) {
        if (showKind == kSms ? checkShownInDaySMS() : checkShownInDayCard()) return;
        markShown(showKind);
    }
    // These must be set before `startDialog`, because `initData` picks texts, picture and gifts by
    // them. The close button comes after it, since `root` may not exist until then.
    kind = showKind;
    mode = showMode;
    startDialog();
    setVisibleCloseButton(closeButton);
}

void FirstBuyGDialog::startDialog() {
    if (!GameDataMgr::paymentOn) return;
    // The layout is built once and kept; a failed load leaves `root` null, so the next opening
    // tries again.
    if (!root) initGUI();
    initData();
    BasePopupDialog::startDialog();
}

void FirstBuyGDialog::initGUI() {
    root = loadLayout(kLayoutFile);
    if (!root) return;
    clan_page::wire(root, "btn_exit", this, control_selector(FirstBuyGDialog::close));
    clan_page::wire(root, "btn_accept", this, control_selector(FirstBuyGDialog::onButtonClick));
}

void FirstBuyGDialog::initData() {
    if (!root) return;
    setLabel(root, "lb_accept",
             localizedText(mode == kOfferMode      ? "L_BUY_G_NOW"
                           : mode == kFromShopMode ? "CLOSE"
                                                   : "L_RECEIVE"));
    // Only the gift mode uses the second message. An SMS gift reads
    // L_FIRST_TIME_CHARGING_BY_MESSAGE_MESSAGE_2, and a card offer
    // L_FIRST_TIME_CHARGING_BY_CARD_MESSAGE_1.
    const char* suffix = mode == kGiftMode ? "_2" : "_1";
    const std::string k = kind == kSms ? "MESSAGE" : "CARD";
    setLabel(root, "lb_title", localizedText("L_FIRST_TIME_CHARGING_BY_" + k));
    setLabel(root, "lb_message", localizedText("L_FIRST_TIME_CHARGING_BY_" + k + "_MESSAGE" + suffix));
    layout_widgets::setImagePicture(root, "img_message_1",
                                    kind == kSms ? "moneycard/img_message_sms.png" : "moneycard/img_message_card.png");
    CustomExt::UIWidget* panel = find(root, "panel_gift");
    if (!panel) return;
    engine::Node* holder = panel->getRenderer();
    // The layout survives between openings, so the row of the last one must go first, or two gift
    // rows would lie on top of each other.
    if (engine::Node* old = holder->getChildByTag(kGiftRowTag)) old->removeFromParentAndCleanup(true);
    engine::Node* row = ItemButton::createRewardRow(getGifts(kind), true);
    const float s = MapMgr::scale > kSmallScreen ? 1.f : 0.8f;
    row->ignoreAnchorPointForPosition(false);
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    row->setPosition(engine::Vec2(panel->getSize().width / 2, panel->getSize().height / 2));
    row->setScale(s);
    holder->addChild(row, 0, kGiftRowTag);
    // The pulse multiplies the row's own scale, so a row at 0.8 grows to 0.96 and returns to 0.8,
    // not to 1.
    row->runAction(
        engine::Sequence::create({engine::ScaleTo::create(kPulseStep, kPulse * s),
                                  engine::ScaleTo::create(kPulseStep, s), engine::DelayTime::create(kPulsePause)}));
}

void FirstBuyGDialog::setVisibleCloseButton(bool visible) { setShown(root, "btn_exit", visible); }

// Acts by mode and closes the window in each case. In `kFromShopMode` neither branch applies, so
// the button just closes.
void FirstBuyGDialog::onButtonClick(engine::Ref*, unsigned) {
    if (mode == kOfferMode) {
        AddGGUI* shop = AddGGUI::getInstance();
        if (kind == kCard) {
            // The card offer pays the smallest card over the card channel, not a control tag.
            CityMgr::getInstance()->payByMessenger(CARD_LENGHT > 0 ? G_VALUE_CARD[0] : 0, kCardOfferChannel,
                                                   data()->partnerTag);
        } else if (shop && shop->getConfig().smsEnabled) {
            shop->showDialogSMS(true);
        } else if (shop) {
            shop->showDialogCard(true);
        }
    } else if (mode == kGiftMode) {
        CustomExt::UIWidget* panel = find(root, "panel_gift");
        engine::Node* row = panel ? panel->getRenderer()->getChildByTag(kGiftRowTag) : nullptr;
        const std::vector<DataInventoryItem>& gifts = getGifts(kind);
        for (size_t i = 0; i < gifts.size(); ++i) {
            // The effect takes a pointer to a changeable item while the gift list is const, so
            // each flight gets its own copy.
            DataInventoryItem gift = gifts[i];
            // Looks the cell up by the gift's index as its tag. Without a row or a cell the
            // picture starts from the default point, and the gift is still handled.
            engine::Node* cell = row ? row->getChildByTag(static_cast<int>(i)) : nullptr;
            const engine::Vec2 at = cell ? cell->convertToWorldSpace(engine::Vec2(cell->getContentSize().width / 2,
                                                                                  cell->getContentSize().height / 2))
                                         : engine::Vec2();
            getItemEffect(&gift, at);
        }
        // The loop above only shows pictures; the coins are added here, in one sum and only when
        // it is above 0.
        const long long g = gift_lists::premiumCount(gifts);
        if (g > 0) data()->addMoney("coin", g);
        // Given once: a second tap while the window closes only closes it.
        mode = kFromShopMode;
    }
    closeDialog();
}

void FirstBuyGDialog::close(engine::Ref*, unsigned) { closeDialog(); }

void FirstBuyGDialog::getItemEffect(DataInventoryItem* item, const engine::Vec2& point) {
    CityHudView::get().flyItemToRightPanel(item, point);
}

// Opens the dialog in gift mode, which skips the daily limit, so the gift appears even if the
// offer was shown earlier that day.
void FirstBuyGDialog::onReceiveFirstTimeCharging(bool card) {
    if (card) {
        ++data()->myInfo.cardPaymentCount;
        showDialog(kCard, kGiftMode, true);
    } else {
        data()->myInfo.smsPaymentCount = 1;
        showDialog(kSms, kGiftMode, true);
    }
}
