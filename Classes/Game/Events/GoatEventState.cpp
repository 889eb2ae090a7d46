// The goat event's counters and limits of the city shown, the shop's purchases and the stable's
// upgrade, each applied at once and undone when the server refuses it.
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/MapObject/GoatCity.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/EventsView.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "engine/base/Log.h"

namespace {

// The free gift brings up to three goats.
constexpr int kFreeGiftRoom = 3;

ServerCommunication* session() { return ServerCommunication::getInstance(); }

void giveGBack(int money) {
    if (money > 0) GameDataMgr::getInstance()->addMoney("coin", money);
}

} // namespace

void GoatEventMgr::checkCanDropGoat(int userId) {
    if (std::find(sentTo.begin(), sentTo.end(), userId) != sentTo.end())
        state = kAlreadySent;
    else if (static_cast<int>(sentTo.size()) >= cap().numCanDrop)
        state = kDropLimit;
    else
        state = kMayDrop;
}

void GoatEventMgr::sendDropGoat(int userId) {
    checkCanDropGoat(userId);
    if (state == kAlreadySent) {
        reply_reading::floatNotice("ALREADY_SENT_GOAT");
    } else if (state == kDropLimit) {
        reply_reading::floatNotice("FULL_DROP_GOAT");
    } else {
        session()->sendDropGoat(userId);
    }
}

bool GoatEventMgr::canReceiveFreeGoat() const {
    return cap().maxCapacity - static_cast<int>(goats.size()) >= kFreeGiftRoom;
}

GoatEventMgr::Cap GoatEventMgr::getCap(int level) const {
    if (level < 0 || static_cast<size_t>(level) >= goatCap.size()) return {};
    return goatCap[static_cast<size_t>(level)];
}

bool GoatEventMgr::canUpgradeStable() const {
    return campLevel < kTopCampLevel && medals >= getCap(campLevel + 1).requireMedal;
}

void GoatEventMgr::levelup() { campLevel = std::min(campLevel + 1, kTopCampLevel); }

void GoatEventMgr::onGetGoatEventInfo(const EventInfo& info) {
    campLevel = info.campLevel;
    freeGiftReceived = info.freeGiftReceived;
    medals = info.medals;
    score = info.score;
    receivedCount = info.receivedCount;
    sentTo = info.sentTo;
    goatBought = info.goatBought;
    // The same city's info may come again: a goat already here is not made twice.
    for (const GoatRow& g : info.goats)
        if (!getGoat(g.id)) createGoat(g.id, g.level, g.giverId, g.giverName);
    infoTail = info.tail;
    // The stable's level and medals are the server's now: an upgrade waiting has nothing to undo.
    // G spent in the shop is not in this state, so its purchases still wait for their answers.
    stableSteps.clear();
    if (!freeGiftReceived && GameDataMgr::gameState == GameState::kOwnCity) EventsView::get().openFreeGoatGift();
}

void GoatEventMgr::onGetGoatFree(const std::vector<GoatRow>& list) {
    for (const GoatRow& g : list) createGoat(g.id, g.level, g.giverId, g.giverName);
    refreshGoatList();
}

void GoatEventMgr::onGetGoatFromFriend(const GoatRow& goat) {
    if (GameDataMgr::gameState != GameState::kOwnCity) return;
    ++receivedCount;
    createGoat(goat.id, goat.level, goat.giverId, goat.giverName);
    std::string text = localizedText("GET_GOAT_FROM_FRIEND");
    CStringUtils::replaceAll(text, "@name", goat.giverName);
    const engine::Color3B white(255, 255, 255);
    DialogsView::get().popUpNotifyTextColor(text, engine::Color3B(255, 255, 0), goat.giverName, white, "", white, "",
                                            white);
    refreshGoatList();
}

void GoatEventMgr::onOpenLuckyItem(const std::vector<DataInventoryItem>& items) {
    EventsView::get().startGiftDialog(items, false);
    session()->sendGetItemInfo();
}

GoatEventMgr::GoatBuy GoatEventMgr::buyGoat(int offer) {
    if (offer < 0 || static_cast<size_t>(offer) >= goatShop.size()) return GoatBuy::kNoOffer;
    const Offer& o = goatShop[static_cast<size_t>(offer)];
    // The room is looked at before the G: no G goes for goats the stable cannot hold.
    if (cap().maxCapacity < static_cast<int>(goats.size()) + o.num) return GoatBuy::kNoRoom;
    if (!CityMgr::getInstance()->useG(o.money)) return GoatBuy::kNoMoney;
    session()->sendBuyGoat(offer);
    if (goatBought.size() <= static_cast<size_t>(offer)) goatBought.resize(static_cast<size_t>(offer) + 1, 0);
    goatBought[static_cast<size_t>(offer)] = 1;
    goatPurchases.push_back({offer, o.money, o.num});
    return GoatBuy::kSent;
}

void GoatEventMgr::onBuyGoatAnswer(int code) {
    if (goatPurchases.empty()) return;
    const Purchase p = goatPurchases.front();
    goatPurchases.pop_front();
    if (code == 0) return;
    engine::log("GoatEventMgr: goat offer %d refused (%d), G given back", p.offer, code);
    giveGBack(p.money);
    if (static_cast<size_t>(p.offer) < goatBought.size()) goatBought[static_cast<size_t>(p.offer)] = 0;
    refreshGoatList();
}

bool GoatEventMgr::buyFood(int offer) {
    if (offer < 0 || static_cast<size_t>(offer) >= foodShop.size()) return false;
    const Offer& o = foodShop[static_cast<size_t>(offer)];
    if (!CityMgr::getInstance()->useG(o.money)) return false;
    session()->sendBuyFood(offer);
    GameDataMgr::getInstance()->addNumOfItem(kFoodItem, o.num);
    foodPurchases.push_back({offer, o.money, o.num});
    return true;
}

void GoatEventMgr::onBuyFoodAnswer(int code) {
    if (foodPurchases.empty()) return;
    const Purchase p = foodPurchases.front();
    foodPurchases.pop_front();
    if (code == 0) return;
    engine::log("GoatEventMgr: food pack %d refused (%d), G given back", p.offer, code);
    GameDataMgr* data = GameDataMgr::getInstance();
    // The food may have gone to a goat already: only what is still held comes back.
    data->addNumOfItem(kFoodItem, -std::min(p.num, data->getNumOfItem(kFoodItem)));
    giveGBack(p.money);
    refreshGoatList();
}

bool GoatEventMgr::upgradeStable() {
    if (!canUpgradeStable()) return false;
    const int price = getCap(campLevel + 1).requireMedal;
    session()->sendUpgradeStable();
    stableSteps.push_back({campLevel, price});
    medals -= price;
    levelup();
    return true;
}

void GoatEventMgr::onUpgradeStableAnswer(int code) {
    if (stableSteps.empty()) return;
    const StableStep step = stableSteps.front();
    stableSteps.pop_front();
    if (code == 0) return;
    engine::log("GoatEventMgr: stable upgrade refused (%d), level %d and medals back", code, step.level);
    // Later steps were built on this one: they go with it.
    medals += step.medals;
    for (const StableStep& later : stableSteps) medals += later.medals;
    stableSteps.clear();
    campLevel = step.level;
    refreshGoatList();
}
