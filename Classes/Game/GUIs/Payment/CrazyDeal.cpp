/*
 * Reads a top-up amount and a gift list from JSON, fills the window's labels and item pictures
 * with them, and runs a countdown to `myInfo.timeI`. `init` loads the layout before the
 * configuration, because the item pictures are placed by the layout's labels. `startDialog` shows
 * the remaining time at once, and a timer refreshes it between `onEnter` and `onExit`. Once the
 * time has run out, `over` blocks buying. A purchase closes the window and hands the price index
 * to `CityMgr` through `GameDataMgr`.
 */
#include "Game/GUIs/Payment/CrazyDeal.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Payment/OfferPayments.h"
#include "Game/Items/GiftLists.h"
#include "Game/Payment/PaymentPrices.h"
#include "engine/base/Log.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

constexpr float kItemScale = 0.5f;
constexpr float kGScale = 0.63f;
constexpr int kGiftTag = 141;

} // namespace

bool CrazyDeal::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (root) {
        clan_page::wire(root, "close", this, control_selector(CrazyDeal::close));
        clan_page::wire(root, "buynow", this, control_selector(CrazyDeal::buynow));
    }
    loadCrazyConfig();
    return true;
}

void CrazyDeal::onEnter() {
    BasePopupDialog::onEnter();
    // The countdown shows whole seconds.
    schedule(schedule_selector(CrazyDeal::update), 1.f);
}

// `dropInstance` comes last, as this object may not outlive it.
void CrazyDeal::onExit() {
    unschedule(schedule_selector(CrazyDeal::update));
    BasePopupDialog::onExit();
    // Every opening builds the deal anew.
    dropInstance(this);
}

void CrazyDeal::loadCrazyConfig() {
    if (const auto document = JsonMgr::loadJsonFile(kConfigFile)) loadCrazyConfig(*document);
}

void CrazyDeal::loadCrazyConfig(const rapidjson::Value& document) {
    // Starting from 0 and an empty list means that a document without these members leaves no
    // amount or gifts from an earlier load.
    amount = 0;
    gift_lists::List gifts;
    if (document.IsObject()) {
        auto config = document.FindMember("config");
        if (config != document.MemberEnd() && config->value.IsObject()) {
            auto gross = config->value.FindMember("grossSms");
            if (gross != config->value.MemberEnd() && gross->value.IsInt()) amount = gross->value.GetInt();
        }
        auto gift = document.FindMember("gift");
        if (gift != document.MemberEnd()) gifts = gift_lists::itemsOf(gift->value);
    }
    // The amount is already stored here, so it is known even when the layout did not load.
    if (!root) return;
    const std::string money = Utility::standardNumber(amount);
    setLabel(root, "L_DEAL_SMS", offer_payments::replaced("L_DEAL_SMS", "@money", money));
    setLabel(root, "grossSMS", money);
    CustomExt::UIWidget* panel = find(root, "panel_gift");
    for (size_t i = 0; i < gifts.size(); ++i) {
        const std::string labelName = "gift" + std::to_string(i);
        setLabel(root, labelName, Utility::standardNumber(gifts[i].count));
        CustomExt::UIWidget* label = find(root, labelName);
        // The count is written before this check, so a missing panel costs just the picture and
        // not the number.
        if (!panel || !label) continue;
        ItemButton* button = ItemButton::createItemNoBG(engine::Size(kCellSide, kCellSide));
        if (!button) continue;
        button->setButtonWith(gifts[i], true, gifts[i].type == 0 ? kGScale : kItemScale);
        button->usable = false;
        if (button->getLabel()) button->getLabel()->setVisible(false);
        // The picture goes to the right of its count, taking the label's position as its centre. A
        // label at x 100 and 40 wide gives 100 + 20 + 17.5 + `BORDER_SIZE` as the centre of the
        // 35-wide cell.
        const float x = label->getPosition().x + label->getSize().width / 2 + kCellSide / 2 + BORDER_SIZE;
        button->ignoreAnchorPointForPosition(false);
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        button->setPosition(engine::Vec2(x, panel->getSize().height / 2));
        panel->getRenderer()->addChild(button, 0, kGiftTag);
    }
}

void CrazyDeal::startDialog() {
    BasePopupDialog::startDialog();
    update(0);
}

void CrazyDeal::update(float) {
    if (over) return;
    const long left = static_cast<long>(GameDataMgr::getInstance()->myInfo.timeI - Utility::getCurTime());
    // The deal still runs at exactly 0 seconds left and ends at -1.
    if (left < 0) {
        over = true;
        unschedule(schedule_selector(CrazyDeal::update));
        if (fr::Button* b = hostedButton(root, "buynow")) b->setEnabled(false);
        return;
    }
    // The text changes once a second.
    if (left == shownSeconds) return;
    // The initial -1 never equals a running countdown, so the first call always writes the label.
    shownSeconds = left;
    setLabel(root, "timeRemain", Utility::timeToStringCap(left));
}

void CrazyDeal::buynow(engine::Ref*, unsigned) {
    if (over) return;
    // The deal is paid at a configured SMS price or not at all.
    const int index = smsIndexOf(amount);
    if (index < 0) {
        engine::log("crazy deal not bought: no SMS price of %d", amount);
        return;
    }
    closeDialog();
    GameDataMgr::getInstance()->paymentPriceIndex = index;
    CityMgr::getInstance()->doSMS();
}

void CrazyDeal::close(engine::Ref*, unsigned) { closeDialog(); }
