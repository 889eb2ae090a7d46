#include "Game/City/CityMgr.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityGUITopCenter.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/GUIs/Payment/DataUseGMgr.h"
#include "Game/GUIs/Shop/BuyResCallBack.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Loading/MaintainGui.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/DefenseObject.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/Network/City/CmdHarvest.h"
#include "Game/Network/City/CmdReceiveBuildingInfo.h"
#include "Game/Network/Player/CmdReceiveGetPlayerInfo.h"
#include "Game/Network/Training/CmdReceiveTroopInfo.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Screens/GameScreen.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/actions/Actions.h"
#include "engine/base/Scheduler.h"
#include "Engine/Utility/AppSettings.h"
#include "Game/GUIs/Login/LoginErrorGui.h"
#include "Game/Network/Chat/ServerChatCommunication.h"
#include "Game/Network/GALogSender.h"
#include "engine/files/UserDefault.h"
#include <cstdlib>
#include <iterator>
#include "engine/nodes/Node.h"

#include <algorithm>

CityMgr::CityMgr() { LanguageManager::addListener(this); }

CityMgr::~CityMgr() {
    LanguageManager::removeListener(this);
    // The scheduler keeps no reference to its targets.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    if (loadingGui) {
        loadingGui->removeFromParentAndCleanup(true);
        loadingGui->release();
    }
    setCityGUITopRight(nullptr);
    setCityGuiParts(nullptr, nullptr, nullptr, nullptr, nullptr);
    setObjectWaitingBuy(nullptr);
}

void CityMgr::onLanguageChanged(int) {
    if (cityGUITopRight) cityGUITopRight->refreshCapacity = true;
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) {
        for (MapObject* building : data->getBuildingList()) building->updateToolTipLV();
    }
}

void CityMgr::setCityGUITopRight(CityGUITopRight* panel) {
    if (panel == cityGUITopRight) return;
    if (panel) panel->retain();
    if (cityGUITopRight) cityGUITopRight->release();
    cityGUITopRight = panel;
}

namespace {
template <class T> void keep(T*& slot, T* value) {
    if (value == slot) return;
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}
} // namespace

void CityMgr::setCityGuiParts(CityGuiLeft* left, CityGUIRight* right, CityGUITopLeft* topLeft,
                              CityGUITopCenter* topCenter, ChatGui* chat) {
    keep(cityGuiLeft, left);
    keep(cityGUIRight, right);
    keep(cityGUITopLeft, topLeft);
    keep(cityGUITopCenter, topCenter);
    keep(chatGui, chat);
}

void CityMgr::setObjectWaitingBuy(MapObject* object) {
    if (object == objectWaitingBuy) return;
    if (object) object->retain();
    if (objectWaitingBuy) objectWaitingBuy->release();
    objectWaitingBuy = object;
}

void CityMgr::acceptWaitingBuy() {
    MapObject* object = objectWaitingBuy;
    if (object == nullptr) return;
    objectWaitingBuy = nullptr; // forgotten first: its acceptBuy may wait for another purchase
    object->acceptBuy();
    object->release();
}

void CityMgr::initLists() {}

void CityMgr::loop() {
    if (BasePopupDialog::clearCache) {
        // Once per tick however many dialogs closed since the last one.
        BasePopupDialog::clearCache = false;
        removeUnusedTextures();
    }
    if (loadingGui) loadingGui->loop();
    ++tickCount;
    // The city's own logic runs in the states that show a city: own, visiting, and the two
    // city-like modes 7 and 12.
    const int state = GameDataMgr::gameState;
    if (state == 0 || state == 2 || state == 7 || state == 12)
        if (GameDataMgr* data = GameDataMgr::getCurInstance()) data->loop();
}

void CityMgr::destroyCityAvatar() {}

void CityMgr::removeUnusedTextures() { CustomSpriteFrameCache::removeUnusedTextures(); }

void CityMgr::reLoginGame() { ++reLogins; }

void CityMgr::resetGame() {}

void CityMgr::onLoginSuccess() {
    GameDataMgr::getInstance(); // made before the state is set: making it resets the state
    setState(0);
    waitingFirstTroops = true;
    // The log-in is answered: its time-out must not open the account choice later.
    stopTimeOutForLogin();
    startLoopGetTime();
    ServerCommunication* session = ServerCommunication::getInstance();
    session->getUserInfo();
    session->getBuildingInfo();
    const std::string key = engine::UserDefault::getInstance()->getStringForKey("session_key", "");
    if (!key.empty()) ServerChatCommunication::getInstance()->login(key);
}

void CityMgr::startLoopGetTime() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(schedule_selector(CityMgr::loopGetTime), this);
    scheduler->schedule(schedule_selector(CityMgr::loopGetTime), this, 150.f, false);
}

void CityMgr::stopLoopGetTime() {
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(CityMgr::loopGetTime), this);
}

void CityMgr::loopGetTime(float) { ServerCommunication::getInstance()->sendGetCurTime(); }

void CityMgr::onGetPlayerInfo(CmdReceiveGetPlayerInfo* reply) {
    GameDataMgr* data = GameDataMgr::getInstance();
    data->onPlayerInfo(reply->info);
    Utility::setCurTime(static_cast<long>(reply->serverTime));
    GameDataMgr::installedTime = reply->installedTime;
    GameDataMgr::specialShowCharging = reply->specialShowCharging;
    data->firstFlag = reply->firstFlag;
    data->reLogin = false;
    // A tester account marks this device as a tester device, once.
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    if (defaults->getIntegerForKey("UID_TESTER", -1) == -1)
        for (int i = 0; i < numOfUID; ++i)
            if (UID_TESTER_ARR()[i] == reply->info.userId) {
                defaults->setIntegerForKey("UID_TESTER", reply->info.userId);
                defaults->flush();
                break;
            }
    if (GameDataMgr::gameState == 0 && !data->singleMapLoaded)
        ServerCommunication::getInstance()->sendGetSingleMapInfo();
    // The own city's profile: the device's user event of this log-in.
    if (GameDataMgr::gameState == 0) GALogSender::getInstance()->sendUserEvent();
}

void CityMgr::onGetBuildingInfo(CmdReceiveBuildingInfo* reply) {
    GameDataMgr* data = GameDataMgr::getInstance();
    // The reader's stores into the player data, made once the whole body is known good.
    data->spellList.clear();
    for (const TroopStruct& t : reply->spellList) {
        DataSpell spell = JsonMgr::getInstance()->getDataSpell(t.type, t.level);
        spell.type = t.type;
        spell.level = t.level;
        spell.count = t.count;
        data->spellList.push_back(spell);
    }
    if (reply->shownPlayerHasClan) data->setShownClan(reply->shownClanAvatar, reply->shownClanName);
    data->resetDataCity();
    const bool away = GameDataMgr::gameState == 2 || GameDataMgr::gameState == 12;
    for (MapObject* o : reply->objects) {
        if (auto* defence = dynamic_cast<DefenseObject*>(o)) {
            if (defence->type != "DEF_11")
                for (size_t i = 0; i < reply->modeIds.size() && i < reply->modes.size(); ++i)
                    if (reply->modeIds[i] == defence->id) defence->mode = reply->modes[i];
        }
        // Traps and hidden defences of another player's city are not shown.
        if (away && (dynamic_cast<TrapObject*>(o) != nullptr || o->type == "DEF_8")) {
            o->release();
            continue;
        }
        o->loadConfigData();
        data->addToList(o);
    }
    reply->objects.clear();
    data->updateMaxCapacity();
    if (GameDataMgr::gameState != 12) {
        for (RIPStoneObject* stone : reply->graveStones) data->addToRIPList(stone);
    } else {
        for (RIPStoneObject* stone : reply->graveStones) stone->release();
    }
    reply->graveStones.clear();
    data->researchLevels = reply->researchLevels;
    data->updateSpellLevel();
}

void CityMgr::onGetTroopInfo(CmdReceiveTroopInfo* reply) {
    GameDataMgr::getInstance()->setTroopList(std::move(reply->troops));
    if (!waitingFirstTroops) return;
    waitingFirstTroops = false;
    fr::GuiMgr* gui = fr::GuiMgr::shared();
    gui->viewScreenById(2, -1, true);
    if (auto* screen = dynamic_cast<GameScreen*>(gui->getScreen(2))) screen->startUpdate();
    // The curtain made closed over the new city opens on it.
    if (loadingGui) loadingGui->openCloud();
}

void CityMgr::onCollect(CmdHarvest* reply) {
    auto* producer = dynamic_cast<ResourcesObject*>(GameDataMgr::getInstance()->getBuilding(reply->objectId));
    if (producer) producer->collected(reply->amount, static_cast<int>(reply->time));
}

void CityMgr::showLevelUpEffect(int level) { engine::log("level up: %d", level); }

void CityMgr::onGetPromoG(int a, int amount) {
    (void)a;
    GameDataMgr::getInstance()->setMoney("coin", amount);
}

// ---- log-in time-out and tester ids ----

void CityMgr::startTimeOutForLogin() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(schedule_selector(CityMgr::onLoginTimeOut), this);
    scheduler->schedule(schedule_selector(CityMgr::onLoginTimeOut), this, 60.f, 0, 60.f, false);
}

void CityMgr::stopTimeOutForLogin() {
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(CityMgr::onLoginTimeOut), this);
}

bool CityMgr::isLoginTimeOutPending() const {
    return engine::Director::getInstance()->getScheduler()->isScheduled(schedule_selector(CityMgr::onLoginTimeOut),
                                                                        const_cast<CityMgr*>(this));
}

void CityMgr::onLoginTimeOut(float) {
    stopTimeOutForLogin();
    engine::log("log-in timed out");
    GALogSender* sender = GALogSender::getInstance();
    sender->sendErrorEvent(sender->lastStep, "critical");
    LoginErrorGui::getInstance()->startDialog();
}

const int* CityMgr::UID_TESTER_ARR() {
    static int ids[numOfUID];
    std::fill(std::begin(ids), std::end(ids), -2);
    const std::string list = AppSettings::getInstance()->getString(AppSettings::kTesterIds);
    int n = 0;
    size_t at = 0;
    while (n < numOfUID && at <= list.size()) {
        size_t comma = list.find(',', at);
        if (comma == std::string::npos) comma = list.size();
        const std::string item = list.substr(at, comma - at);
        if (!item.empty()) ids[n++] = std::atoi(item.c_str());
        at = comma + 1;
    }
    return ids;
}

void CityMgr::onGetUpdateCoin(int balance) {
    if (balance < 0) return;
    GameDataMgr::getInstance()->setMoney("coin", balance);
    engine::log("CHARGE_CARD_SUCCESS %d G", balance);
}

void CityMgr::onReceiveCrazyGift() { engine::log("crazy deal gift received"); }

void CityMgr::openClanWarFeature(float) {
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(CityMgr::openClanWarFeature), this);
    engine::log("L_Open_Clan_War");
}

void CityMgr::onGetCleanGraveStone() {
    GameDataMgr* data = GameDataMgr::getInstance();
    data->addMoney("elixir", 20 * static_cast<int>(data->getGraveStones().size()));
}

void CityMgr::onReceiveBuyTheme() {
    GameDataMgr* data = GameDataMgr::getInstance();
    ServerCommunication::getInstance()->sendVisitFriend(data->myInfo.userId);
}

void CityMgr::onClanWarOpened() {
    engine::Director::getInstance()->getScheduler()->schedule(schedule_selector(CityMgr::openClanWarFeature), this, 2.f,
                                                              false);
}

void CityMgr::onTrapsRepaired(const std::vector<int>& trapIds) {
    GameDataMgr* data = GameDataMgr::getInstance();
    for (int id : trapIds)
        if (auto* trap = dynamic_cast<TrapObject*>(data->getBuilding(id))) trap->finishRepair();
}

void CityMgr::onFinishTroopAnswer(bool accepted, int barrackId, long long time) {
    auto* barrack = dynamic_cast<BarrackObject*>(GameDataMgr::getInstance()->getBuilding(barrackId));
    if (accepted) {
        if (barrack) {
            barrack->finishTroop(true);
            barrack->startTime = time;
        }
        return;
    }
    BarrackObject::sentFinishTroop = false;
    if (barrack) barrack->startTime = time;
    ServerCommunication::getInstance()->sendUpdateBarrack();
}

// ---- spending and buying resources ------------------------------------------------------------

namespace {
constexpr const char* kResourceKeys[] = {"gold", "elixir", "darkElixir"};
// The analytics item of each bought resource, in the order of kResourceKeys.
constexpr const char* kBoughtEvents[] = {"RESOURCE_GOLD", "RESOURCE_ELIXIR", "RESOURCE_DELIXIR"};
constexpr int kDarkElixirPerG = 2;

void notice(const std::string& key, int colourIndex) {
    engine::log("notice %s", key.c_str());
    if (TextNotify* notify = TextNotify::getInstance())
        notify->popUpNotify(localizedText(key), Utility::getColor(colourIndex));
}

void designEvent(const char* item, const char* event, int value) {
    GALogSender::getInstance()->sendDesignEvent("RESOURCE", item, event, "ACTION_BUY_RESOURCE",
                                                static_cast<float>(value), GALogSender::kAreaTownHallLevel, 0, 0, 0);
}
} // namespace

int CityMgr::getPriceToBuyRes(int gold, int elixir, int darkElixir) {
    const int amounts[] = {gold, elixir, darkElixir};
    int price = 0;
    for (int i = 0; i < 3; ++i)
        if (amounts[i] > 0) price += Utility::getCostToBuyResources(kResourceKeys[i], amounts[i]).amount;
    return price;
}

void CityMgr::useRes(int gold, int elixir, int darkElixir, engine::CallFunc* continuation) {
    engine::RefPtr<engine::CallFunc> keepAlive(continuation);
    int costs[] = {gold, elixir, darkElixir};
    int shortfalls[] = {0, 0, 0};
    GameDataMgr* data = GameDataMgr::getInstance();
    bool short_ = false;
    for (int i = 0; i < 3; ++i) {
        if (costs[i] < 0) {
            engine::log("useRes: negative cost %d of %s counts as 0", costs[i], kResourceKeys[i]);
            costs[i] = 0;
        }
        const long long stock = data->getMoney(kResourceKeys[i]);
        if (stock < costs[i]) shortfalls[i] = static_cast<int>(costs[i] - stock);
        short_ = short_ || shortfalls[i] != 0;
    }
    if (short_) {
        // Nothing is spent before the player accepts and the server confirms.
        UseResCallBack* use = UseResCallBack::create(costs[0], costs[1], costs[2], continuation);
        BuyResDialog::startBuyResDialog(engine::CallFunc::create(use, callfunc_selector(UseResCallBack::acceptBuy)),
                                        shortfalls[0], shortfalls[1], shortfalls[2], 0);
        return;
    }
    for (int i = 0; i < 3; ++i) data->addMoney(kResourceKeys[i], -costs[i]);
    if (continuation) continuation->execute();
}

int CityMgr::buyRes(int gold, int elixir, int darkElixir, BuyResCallBack* callback) {
    ServerCommunication* session = ServerCommunication::getInstance();
    if (session->isBuyResPending()) {
        // Refused before paying: the answer to the earlier purchase decides what this one costs.
        engine::log("buyRes: refused, an earlier purchase waits for the server");
        notice("NOTIFY_BUY_RES_WAITING", 2);
        return 0;
    }
    if (gold < 0 || elixir < 0 || darkElixir < 0) {
        engine::log("buyRes: refused, negative amounts %d %d %d", gold, elixir, darkElixir);
        return 0;
    }
    const int price = getPriceToBuyRes(gold, elixir, darkElixir);
    if (!reserveG(price)) return 0;
    engine::RefPtr<BuyResCallBack> purchase(callback ? callback : BuyResCallBack::create(nullptr));
    purchase->reservedG = price;
    if (!session->sendBuyRes(purchase.get(), gold, elixir, darkElixir)) {
        refundG(price);
        return 0;
    }
    const int amounts[] = {gold, elixir, darkElixir};
    for (int i = 0; i < 3; ++i)
        if (amounts[i] > 0) designEvent(kBoughtEvents[i], "EVENT_RESOURCE_GET", amounts[i]);
    designEvent("RESOURCE_G", "EVENT_RESOURCE_USE", price);
    return 1;
}

int CityMgr::useG(int amount) {
    if (!reserveG(amount)) return 0;
    commitG(amount);
    return 1;
}

bool CityMgr::reserveG(int amount) {
    if (amount < 0) {
        engine::log("useG: negative amount %d refused", amount);
        return false;
    }
    GameDataMgr* data = GameDataMgr::getInstance();
    if (data->getMoney("coin") < amount) {
        if (GameDataMgr::paymentOn) {
            CustomDialog::startDialog(nullptr, engine::CallFunc::create([] {
                                          CityGUITopRight* panel = CityMgr::getInstance()->getCityGUITopRight();
                                          if (panel)
                                              panel->showAddG();
                                          else
                                              engine::log("no city panel to open the G shop from");
                                      }),
                                      "NOTIFY_TITLE_NEED_G", "NOTIFY_NEED_MORE_G", true);
            if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("LABEL_BUY_G"));
        } else {
            notice("NOT_ENOUGH_G", 2);
        }
        return false;
    }
    data->addMoney("coin", -amount);
    return true;
}

void CityMgr::commitG(int amount) {
    DataUseGMgr::getInstance()->useG(amount);
    GameDataMgr* data = GameDataMgr::getInstance();
    if (amount != 0 && data->getMaxCapacity("darkElixir") > 0) {
        const int gained = kDarkElixirPerG * amount;
        data->addMoney("darkElixir", gained);
        if (TextNotify* notify = TextNotify::getInstance())
            notify->popUpGetDElixir(amount, gained, Utility::getColor(1));
    }
}

void CityMgr::refundG(int amount) {
    // At the exit the player's state may be gone before the session.
    if (amount <= 0) return;
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) data->addMoney("coin", amount);
}

void CityMgr::endBuyRes(BuyResCallBack* purchase, BuyResEnd end) {
    if (purchase == nullptr) return;
    engine::RefPtr<BuyResCallBack> keep(purchase);
    switch (end) {
    case BuyResEnd::Confirmed:
        commitG(purchase->reservedG);
        purchase->acceptBuy();
        return;
    case BuyResEnd::Refused: engine::log("purchase refused: %d G given back", purchase->reservedG); break;
    case BuyResEnd::TimedOut:
        engine::log("purchase not answered: %d G given back", purchase->reservedG);
        notice("DISCONNECT_WAITING_TIME_OUT", 2);
        break;
    case BuyResEnd::ConnectionLost:
        engine::log("purchase lost with the connection: %d G given back", purchase->reservedG);
        break;
    }
    refundG(purchase->reservedG);
    purchase->reservedG = 0;
}

void CityMgr::onLateBuyResConfirmed(int gold, int elixir, int darkElixir, int g) {
    engine::log("late purchase confirmation: %d G taken again for %d gold, %d elixir, %d dark elixir", g, gold, elixir,
                darkElixir);
    GameDataMgr* data = GameDataMgr::getInstance();
    // What was given back may be spent already; the next profile from the server settles it.
    data->addMoney("coin", -std::min<long long>(g, std::max<long long>(0, data->getMoney("coin"))));
    if (g > 0) commitG(g);
    data->addMoney("gold", gold);
    data->addMoney("elixir", elixir);
    data->addMoney("darkElixir", darkElixir);
}
