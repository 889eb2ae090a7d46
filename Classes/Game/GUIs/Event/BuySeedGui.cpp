/*
 * Sells rose seeds for G up to a daily limit, keeping the day's count in GameDataMgr's
 * roseEventSecondValue. That count is both the number already bought and the index of the next
 * price, so a price is read only while purchasesLeft is above zero. buy pays, starts the seed's
 * flight, sends the request, raises the count and calls updateData, which shows the next price or
 * disables the button.
 */
#include "Game/GUIs/Event/BuySeedGui.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/Items/GiftLists.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {

constexpr int kBuyTag = 1;
constexpr int kCloseTag = 2;
constexpr float kSeedScale = 0.8f;
constexpr float kSmallScreenScale = 0.6f;

// A negative stored count is taken as 0, since the result is used as an index into the price
// table.
int boughtToday() { return std::max(0, GameDataMgr::getInstance()->roseEventSecondValue); }

} // namespace

// The upper bound keeps the index of a purchase still left among the prices: at 3 a day and 2
// bought, entry 2 is read, the third.
int BuySeedGui::purchasesPerDay() {
    return std::clamp(EventConfig::roseEventMaxSeedShop, 0, static_cast<int>(EventConfig::kRoseEventSteps));
}

int BuySeedGui::purchasesLeft() { return std::max(0, purchasesPerDay() - boughtToday()); }

bool BuySeedGui::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "button", kBuyTag, control_selector(BuySeedGui::onButtonClick));
    wireButton(root, "close", kCloseTag, control_selector(BuySeedGui::close));
    seed = ItemButton::createButtonItemStored();
    if (CustomExt::UIWidget* panel = find(root, "panel_gift"); panel && seed) {
        seed->usable = false;
        seed->setButtonWith(gift_lists::itemOf(DataInventoryItem::kEventRose, 1, EventConfig::roseEventNumSeedPerBuy),
                            true, 1.f);
        seed->setScale(MapMgr::scale <= kSmallScreenScale ? kSmallScreenScale : kSeedScale);
        const engine::Size size = panel->getContentSize();
        seed->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        panel->addChild(seed);
    }
    return true;
}

void BuySeedGui::startDialog() {
    updateData();
    BasePopupDialog::startDialog();
}

void BuySeedGui::updateData() {
    const int most = purchasesPerDay();
    const int left = purchasesLeft();
    std::string text = localizedText("DAILY_BUY_SEED");
    CStringUtils::replace(text, "%d", left);
    CStringUtils::replace(text, "%d", most);
    setLabel(root, "labelText", text);
    fr::Button* button = hostedButton(root, "button");
    if (button) button->setEnabled(left > 0);
    // After the last purchase the index would equal the daily limit, so no price is read and
    // labelG keeps its last text.
    if (left > 0)
        setLabel(root, "labelG",
                 Utility::standardNumber(EventConfig::roseEventStepMoney[static_cast<size_t>(boughtToday())]));
}

void BuySeedGui::onButtonClick(engine::Ref*, unsigned) { buy(); }

void BuySeedGui::buy() {
    if (purchasesLeft() <= 0) return;
    const int price = EventConfig::roseEventStepMoney[static_cast<size_t>(boughtToday())];
    // A price of 0 skips the payment; when useG refuses, nothing is sent and the count stays.
    if (price > 0 && !CityMgr::getInstance()->useG(price)) return;
    if (seed) seed->flyToInventory();
    ServerCommunication::getInstance()->sendBuySeedVIP();
    // The count goes up before updateData, which would otherwise show the price just paid.
    GameDataMgr::getInstance()->roseEventSecondValue = boughtToday() + 1;
    updateData();
}

void BuySeedGui::close(engine::Ref*, unsigned) { closeDialog(); }
