/*
 * Runs a shop window whose goods come from the server as indices into a local configuration, which
 * supplies their items and prices. Opening sends a request, a reply replaces the goods, states and
 * items together, and the widgets are then filled from them. A timer running once a second redraws
 * the countdown and asks again when it reaches zero. Presses on a slot show details at the start,
 * and at the end may lead to a question and then to the purchase, which is entered locally without
 * waiting for an answer.
 */
#include "Game/GUIs/Event/GoblinShop.h"

#include "Game/Items/GiftLists.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemInfoDialog.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/SystemClock.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {

constexpr int kCloseTag = 100;
constexpr int kResetTag = 101;
constexpr int kIconTag = 141;
// Each good takes two ints in the reply, its index and its state.
constexpr int kPairBytes = 8;
constexpr int kGameScreen = 2;
constexpr int kDetailsZ = 200000;
constexpr int kDecorationShift = 25;
// Leaving the slot or a cancelled touch has to be heard as well, or the details would stay on the
// screen after the finger is gone.
constexpr unsigned kSlotEvents = engine::CONTROL_EVENT_TOUCH_DOWN | engine::CONTROL_EVENT_TOUCH_UP_INSIDE |
                                 engine::CONTROL_EVENT_TOUCH_UP_OUTSIDE | engine::CONTROL_EVENT_TOUCH_CANCEL;

std::string slotName(int k) { return "slot_" + std::to_string(k + 1); }

// Bounds check for indices that come from the server; null stands for no such entry, and the
// callers turn it into an empty item, a price of -1 or a refusal.
const rapidjson::Value* good(const rapidjson::Document* doc, int index) {
    if (!doc || !doc->IsArray() || index < 0 || static_cast<rapidjson::SizeType>(index) >= doc->Size()) return nullptr;
    return &(*doc)[static_cast<rapidjson::SizeType>(index)];
}

} // namespace

bool GoblinShop::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", kCloseTag, control_selector(GoblinShop::close));
    wireButton(root, "reset", kResetTag, control_selector(GoblinShop::resetShop));
    for (int k = 0; k < kSlots; ++k)
        if (fr::Button* slot = hostedButton(root, slotName(k))) {
            // The tag carries the slot's index from 0, while the widget names count from 1: tag 0
            // belongs to "slot_1".
            slot->setTag(k);
            slot->addTargetWithActionForControlEvents(this, control_selector(GoblinShop::onSlotTouch), kSlotEvents);
        }
    config = JsonMgr::loadJsonFile("json/DailyShop.json");
    const auto other = JsonMgr::loadJsonFile("json/DailyOther.json");
    moneyRenew = jsonIntMember(*other, "moneyRenew");
    maxRenew = jsonIntMember(*other, "maxRenew");
    return true;
}

void GoblinShop::startDialog() {
    ServerCommunication::getInstance()->sendGetGoblinStore();
    // Has to be set before the first update below: nextRenewal starts at 0, so the countdown is
    // already at zero and a second request would go out at once.
    requestPending = true;
    updateData();
    BasePopupDialog::startDialog();
    // The countdown changes once a second.
    update(0);
    schedule(schedule_selector(GoblinShop::update), 1.f);
}

void GoblinShop::onExit() {
    unschedule(schedule_selector(GoblinShop::update));
    // The details hang on the game screen, not on this window, so they would stay there if they
    // were not taken down here.
    hideInfoItem();
    BasePopupDialog::onExit();
    dropInstance(this);
}

DataInventoryItem GoblinShop::getConfigItem(int index) const {
    const rapidjson::Value* g = good(config.get(), index);
    if (!g) return DataInventoryItem();
    return gift_lists::itemOf(jsonIntMember(*g, "id"), jsonIntMember(*g, "level"), jsonIntMember(*g, "number"));
}

int GoblinShop::getCost(int index) const {
    const rapidjson::Value* g = good(config.get(), index);
    return g ? jsonIntMember(*g, "money") : -1;
}

int GoblinShop::getNumOfCoin() { return GameDataMgr::getInstance()->getNumOfItem(DataInventoryItem::kShopCoin); }

// Reads into local lists first and copies them to the members after every check has passed, so a
// refused reply leaves the shown goods as they were.
bool GoblinShop::onRenewShop(CPacket& reply) {
    int used = 0;
    long long next = 0;
    std::vector<int> newGoods;
    std::vector<int> newStates;
    bool complete = false;
    const bool read = reply_reading::readHeaderAndBody(
        reply, "GoblinShop", complete,
        [&] {
            newGoods.clear();
            newStates.clear();
        },
        [&] {
            used = reply.getInt();
            next = static_cast<long long>(reply.getDouble());
            const int n = reply.getInt();
            // The count is checked before the loop, so a wrong number cannot make it read far
            // beyond the body: 6 goods need 48 bytes.
            if (reply.hasOverrun() || n > kSlots || !reply_reading::countFits(reply, n, kPairBytes)) return false;
            for (int i = 0; i < n; ++i) {
                newGoods.push_back(reply.getInt());
                newStates.push_back(reply.getInt());
            }
            return !reply.hasOverrun();
        });
    // Cleared for a failed reply too; otherwise update() would wait for an answer that has already
    // come and not ask again.
    requestPending = false;
    if (!read || reply.getErrorCode() != 0) return false;
    for (size_t i = 0; i < newGoods.size(); ++i)
        if (!good(config.get(), newGoods[i]) || (newStates[i] != kOnSale && newStates[i] != kBought)) {
            engine::log("goblin shop: good %d in state %d refused", newGoods[i], newStates[i]);
            return false;
        }
    // From here on nothing can refuse the reply. The lists goods, states and items are read by the
    // same slot index, so they must be replaced together and keep one length.
    renewals = used;
    nextRenewal = next;
    goods = newGoods;
    states = newStates;
    items.clear();
    for (int g : goods) items.push_back(getConfigItem(g));
    updateData();
    return true;
}

// Can run before a reply has come: the lists are empty then, and the slots are merely disabled. It
// also runs after each accepted reply and each purchase.
void GoblinShop::updateData() {
    if (!root) return;
    setLabel(root, "num_coin", std::to_string(getNumOfCoin()));
    GameDataMgr* data = GameDataMgr::getInstance();
    for (int k = 0; k < kSlots; ++k) {
        fr::Button* slot = hostedButton(root, slotName(k));
        const bool has = k < static_cast<int>(goods.size());
        if (!has) {
            if (slot) slot->setEnabled(false);
            continue;
        }
        const DataInventoryItem& item = items[static_cast<size_t>(k)];
        setLabel(root, "num_" + std::to_string(k + 1), "x" + std::to_string(item.count));
        setLabel(root, "cost_" + std::to_string(k + 1), std::to_string(getCost(goods[static_cast<size_t>(k)])));
        bool enabled = states[static_cast<size_t>(k)] == kOnSale;
        // The upper bound is excluded. A decoration that already stands in the city or lies in the
        // stock cannot be bought again, so its slot is disabled even when it is on sale.
        if (item.type >= DataInventoryItem::kFirstDecoration && item.type < DataInventoryItem::kLastDecoration) {
            const std::string code = "DEC_" + std::to_string(item.type - kDecorationShift);
            if (data->getBuilding(code) || data->getNumOfItem(item.type) > 0) enabled = false;
        }
        if (!slot) continue;
        slot->setEnabled(enabled);
        // The slot outlives a refresh, so the former icon is taken off by its tag; without this
        // the icons would pile up.
        slot->removeChildByTag(kIconTag, true);
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(item.iconFrame());
        if (!icon) continue;
        const engine::Size size = slot->getContentSize();
        icon->setPosition(engine::Vec2(size.width / 2, size.height / 2 + 3 * BORDER_SIZE));
        slot->addChild(icon, 1, kIconTag);
    }
}

void GoblinShop::update(float) {
    const long long now = Utility::getCurTime();
    // Never below zero: with the renewal at 1000 and the time at 1005 the countdown shows 0, not
    // -5.
    const long long remaining = std::max(0LL, nextRenewal - now);
    // The pending flag limits this to one request; the ticks that follow stay quiet until a reply
    // clears it.
    if (remaining == 0 && !requestPending) {
        ServerCommunication::getInstance()->sendGetGoblinStore();
        requestPending = true;
    }
    if (root)
        setLabel(root, "time_reset",
                 localizedText("NEW_ITEM_COMING_SOON") + Utility::timeToStringCap(static_cast<long>(remaining)) +
                     localizedText("FAST_FORWARD_COUNT") + std::to_string(maxRenew - renewals));
}

void GoblinShop::onSlotTouch(engine::Ref* sender, unsigned event) {
    auto* slot = dynamic_cast<engine::Node*>(sender);
    if (!slot) return;
    const int k = slot->getTag();
    switch (event) {
    case engine::CONTROL_EVENT_TOUCH_DOWN: showInfoItem(k); break;
    case engine::CONTROL_EVENT_TOUCH_UP_INSIDE:
        buyItem(k);
        hideInfoItem();
        break;
    default: hideInfoItem(); break;
    }
}

void GoblinShop::showInfoItem(int k) {
    // The start of the press is noted before anything can return early, as buyItem() measures the
    // tap from it. The monotonic clock keeps a change of the device's time from altering the
    // result.
    pressedAt = engine::SystemClock::monotonicSeconds();
    if (k < 0 || k >= static_cast<int>(items.size())) return;
    // One pointer keeps track of the details, so an earlier window must go before a new one takes
    // its place.
    hideInfoItem();
    ItemInfoDialog* info = ItemInfoDialog::create();
    fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kGameScreen);
    if (!info || !screen) return;
    info->setData(items[static_cast<size_t>(k)]);
    if (fr::Button* slot = hostedButton(root, slotName(k))) {
        const engine::Size size = info->getContentSize();
        const engine::Vec2 at = slot->convertToWorldSpace(engine::Vec2(0, slot->getContentSize().height / 2));
        const float visibleHeight = static_cast<float>(engine::Director::getInstance()->getVisibleSize().height);
        // Keeps the details on the screen: x is at least their width plus a border, and y leaves
        // room for their height. With a visible height of 600, details 200 high and a border of
        // 10, y is at most 390.
        info->setPosition(engine::Vec2(std::max(at.x - BORDER_SIZE, BORDER_SIZE + size.width),
                                       std::min(at.y, visibleHeight - size.height - BORDER_SIZE)));
    }
    screen->addChild(info, kDetailsZ);
    details = info;
}

void GoblinShop::hideInfoItem() {
    // The screen holds the details and this class keeps a plain pointer, so the pointer is cleared
    // together with the removal.
    if (details) details->removeFromParentAndCleanup(true);
    details = nullptr;
}

void GoblinShop::buyItem(int k) {
    const double pressed = pressedAt;
    // Each press counts once: the time is taken and reset to -1, so a release without a new press
    // buys nothing. Pressed at 12.0 and released at 12.2 is a tap; released at 12.4 it is a long
    // press.
    pressedAt = -1;
    if (pressed < 0 || engine::SystemClock::monotonicSeconds() - pressed >= kQuickTap) return;
    if (k < 0 || k >= static_cast<int>(goods.size()) || states[static_cast<size_t>(k)] != kOnSale) return;
    const int price = getCost(goods[static_cast<size_t>(k)]);
    if (price < 0) return;
    if (getNumOfCoin() < price) {
        CustomDialog::startDialog(nullptr, "NOTIFY_TITLE", "NOT_ENOUGH_DEVIL_COIN", true);
        return;
    }
    // The question may outlive the shop's window: it keeps the window until answered.
    CustomDialog::startDialog(
        nullptr, engine::CallFunc::create([keep = engine::RefPtr<GoblinShop>(this), k] { keep->doBuyItem(k); }),
        "NOTIFY_TITLE", "CONFIRM_BUY_ITEM", false);
    if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("CONFIRM"));
}

void GoblinShop::doBuyItem(int k) {
    // Everything is checked again because time passes before the question is answered: the goods
    // may have been renewed, this one bought, or the coins spent elsewhere.
    if (k < 0 || k >= static_cast<int>(goods.size()) || states[static_cast<size_t>(k)] != kOnSale) return;
    const int price = getCost(goods[static_cast<size_t>(k)]);
    if (price < 0 || getNumOfCoin() < price) return;
    GameDataMgr::getInstance()->addNumOfItem(DataInventoryItem::kShopCoin, -price);
    // The server is told the index in the configuration, not the slot's position.
    ServerCommunication::getInstance()->sendBuyGoblinShop(goods[static_cast<size_t>(k)]);
    // Marked at once, so the refresh below disables the slot and another confirmation for it ends
    // at the check above.
    states[static_cast<size_t>(k)] = kBought;
    updateData();
    if (fr::Button* slot = hostedButton(root, slotName(k))) {
        DataInventoryItem flying = items[static_cast<size_t>(k)];
        const engine::Size size = slot->getContentSize();
        CityHudView::get().flyItemToRightPanel(
            &flying, slot->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
}

void GoblinShop::resetShop(engine::Ref*, unsigned) { resetShop(); }

void GoblinShop::resetShop() {
    // With 3 renewals allowed, the third is still offered when 2 are used; at 3 the player gets a
    // notice instead of the question.
    if (renewals >= maxRenew) {
        DialogsView::get().popUpNotify(localizedText("CANNOT_RESET_SHOP"), engine::Color3B(255, 255, 255));
        return;
    }
    CustomDialog::startDialog(nullptr, engine::CallFunc::create([this] { doReset(); }), "NOTIFY_TITLE",
                              "CONFIRM_RESET_SHOP", false);
    if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabelG(moneyRenew);
}

void GoblinShop::doReset() {
    // The limit stands before the payment, so no G is taken once the renewals are used up. The
    // goods and the count of renewals are left alone here; they are set in onRenewShop().
    if (renewals >= maxRenew || !CityMgr::getInstance()->useG(moneyRenew)) return;
    ServerCommunication::getInstance()->sendResetShop();
}

void GoblinShop::close(engine::Ref*, unsigned) { closeDialog(); }
