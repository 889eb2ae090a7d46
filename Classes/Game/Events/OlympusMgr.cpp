/*
 * Changes the event's state ahead of the server and keeps a record of each restart, gift and spin
 * purchase in a queue of its own kind, where an answer settles the oldest record. Spins work
 * differently: one request waits at a time, its size is held in spinPending, and an answer, the
 * scheduler's callback or a lost connection ends the wait. G for an attack travels from payAttack
 * to attack through attackPaid, so payAttack has to run first when the attack costs something.
 * Undoing a refusal also asks for the state again through getInfo, whose reply ends in
 * onGetEventOlympus.
 */
#include "Game/Events/OlympusMgr.h"

#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventGuide.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/OlympusView.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
ServerCommunication* server() { return ServerCommunication::getInstance(); }
OlympusView& view() { return OlympusView::get(); }

constexpr int kSingleSpin = 1;
constexpr int kTenSpins = 10;

// Without a town hall building the configuration is read for level 1.
int townHallLevel() {
    const MapObject* hall = GameDataMgr::getInstance()->getBuilding("TOW_1");
    return hall ? hall->level : 1;
}

} // namespace

OlympusMgr::OlympusMgr() { loadConfig(); }

// The scheduler keeps no reference to its targets.
OlympusMgr::~OlympusMgr() { stopSpinWait(); }

void OlympusMgr::loadConfig() {
    const auto config = JsonMgr::loadJsonFile(kConfigFile);
    const auto giftFile = JsonMgr::loadJsonFile(kGiftFile);
    olympus.loadConfig(*config, *giftFile, townHallLevel());
    packs = Olympus::packsOf(*config);
    loadTutorialUrlConfig();
}

void OlympusMgr::loadTutorialUrlConfig() { olympus.tutorialUrls = event_guide::pagesOf("Olympus"); }

void OlympusMgr::getInfo() { server()->sendCustomMessage(event_cmd::OLYMPUS_INFO); }

// One reply leads to one outcome, tested in order. While a daily gift is due the method returns
// before it touches olympusGod, so the return from a battle is still handled by a later reply that
// has no gift.
void OlympusMgr::onGetEventOlympus() {
    if (olympus.hasDailyGift) {
        view().showDailyGift();
        return;
    }
    BattleMgr* battle = BattleMgr::getCurInstance();
    if (battle && battle->olympusGod >= 0) {
        // Back from a quest's battle: the map again, with the win when the climb is done.
        showOlympusGUI();
        if (CityMgr* city = CityMgr::getCurInstance()) city->hideAllPopup(nullptr);
        // The climb is complete at 9 quests × 3 stars = 27 stars. Setting olympusGod to -1
        // afterwards keeps the next reply from showing the map and the win again.
        if (olympus.totalStars >= Olympus::kMostStars) win();
        battle->olympusGod = -1;
        return;
    }
    if (view().isScreenShown()) updateStatus();
}

void OlympusMgr::showOlympusGUI() { view().showScreen(); }
void OlympusMgr::hideOlympusGUI() { view().hideScreen(); }
void OlympusMgr::updateStatus() { view().updateStatus(); }
void OlympusMgr::updateCoin() { view().updateCoin(); }
void OlympusMgr::luckyWin() { view().luckyWin(); }
void OlympusMgr::win() { view().win(); }

// A price of zero or below costs nothing and succeeds. What was taken is remembered in attackPaid
// for the next attack call, which gives it back if no battle comes.
bool OlympusMgr::payAttack(int price) {
    CityMgr* city = CityMgr::getInstance();
    if (price > 0 && !city->useG(price)) return false;
    attackPaid = std::max(0, price);
    updateCoin();
    return true;
}

void OlympusMgr::attack(int questIndex) {
    // The payment is moved out of the member before any check, so it belongs to this attack alone
    // and a later free attack cannot refund it a second time.
    const int paid = attackPaid;
    attackPaid = 0;
    // currentQuest counts from 1 while questIndex counts from 0: with currentQuest 1 only index 0
    // passes, with 3 the indexes 0 to 2.
    if (!olympus.isQuest(questIndex) || questIndex >= olympus.currentQuest) {
        engine::log("olympus: quest %d cannot be attacked (furthest %d)", questIndex, olympus.currentQuest);
        if (paid > 0) GameDataMgr::getInstance()->addMoney("coin", paid);
        return;
    }
    CityMgr* city = CityMgr::getInstance();
    // The state is read before the switch to kAttack below, because the callback has to put the
    // city back to what it was.
    const int from = GameDataMgr::gameState;
    // The city stays until the battle comes (the battle clears it): a refusal or no battle in
    // time reopens the map here, with the G back.
    MatchSearch::getInstance()->awaitBattle(battle_cmd::OLYMPUS_ATTACK, [paid, from] {
        if (paid > 0) GameDataMgr::getInstance()->addMoney("coin", paid);
        if (CityMgr* c = CityMgr::getCurInstance()) c->setState(from);
        OlympusMgr::getInstance()->showOlympusGUI();
    });
    hideOlympusGUI();
    city->setState(GameState::kAttack);
    server()->sendOlympusAttack(questIndex);
}

bool OlympusMgr::restart(bool byTicket) {
    int paid = 0;
    if (byTicket) {
        if (olympus.resetTickets <= 0) return false;
    } else {
        if (!CityMgr::getInstance()->useG(olympus.rePlayCost)) return false;
        paid = olympus.rePlayCost;
    }
    // The copy is taken before the ticket is spent and before reset() clears the climb, so
    // restoring it on a refusal brings back the ticket, stars and gifts together. G is not part of
    // that copy and is recorded beside it.
    resets.push_back({olympus, paid});
    if (byTicket) olympus.useResetTicket();
    reset();
    if (paid > 0) updateCoin();
    return true;
}

void OlympusMgr::reset() {
    server()->sendOlympusReset();
    olympus.reset();
    updateStatus();
    view().scrollBackStart();
}

bool OlympusMgr::receiveGift(int i) {
    if (i < 0 || i >= static_cast<int>(olympus.gifts.size())) return false;
    OlympusGift& gift = olympus.gifts[static_cast<size_t>(i)];
    if (gift.received || !olympus.isReached(gift)) return false;
    olympus.reiceGift(i);
    // The result of creditReward is kept because takeBack needs it to reverse the credit. The
    // request names the gift by its star threshold, the record by its index.
    giftsSent.push_back({i, item_counters::creditReward(gift.items)});
    server()->sendOlympusReceiveGift(gift.threshold);
    updateStatus();
    return true;
}

bool OlympusMgr::buySpins(int n) {
    if (n != 1 && n != 5 && n != kTenSpins) return false;
    const int price = olympus.spinPrice(n);
    if (!CityMgr::getInstance()->useG(price)) return false;
    server()->sendOlympusBuyDice(n);
    olympus.spins += n;
    spinsBought.push_back({n, price});
    view().spinsChanged();
    updateCoin();
    return true;
}

bool OlympusMgr::spin(int n) {
    // The spins leave the counter at once, so a second call during the wait is stopped by
    // spinPending and not only by the count.
    if ((n != kSingleSpin && n != kTenSpins) || spinPending > 0 || olympus.spins < n) return false;
    olympus.spins -= n;
    spinPending = n;
    server()->sendSlotMachineSpin(n);
    // Repeat 0 makes this a single callback, after a delay of kSpinReplySeconds.
    scheduler()->schedule(schedule_selector(OlympusMgr::onSpinTimeOut), this, kSpinReplySeconds, 0, kSpinReplySeconds,
                          false);
    return true;
}

void OlympusMgr::onResetAnswer(int code) {
    if (resets.empty()) return;
    ResetSent sent = std::move(resets.front());
    resets.pop_front();
    // Code 0 drops the record, since the state already shows the restart. Any other code puts the
    // earlier copy back whole.
    if (code == 0) return;
    engine::log("olympus: restart refused with code %d, undone", code);
    olympus = sent.before;
    if (sent.paidG > 0) GameDataMgr::getInstance()->addMoney("coin", sent.paidG);
    getInfo();
    updateStatus();
}

void OlympusMgr::onReceiveGiftAnswer(int code) {
    if (giftsSent.empty()) return;
    GiftSent sent = std::move(giftsSent.front());
    giftsSent.pop_front();
    if (code == 0) return;
    engine::log("olympus: gift %d refused with code %d, undone", sent.index, code);
    // The index is checked again because the gift list may have been loaded anew since the request
    // was sent.
    if (sent.index < static_cast<int>(olympus.gifts.size()))
        olympus.gifts[static_cast<size_t>(sent.index)].received = false;
    item_counters::takeBack(sent.credited);
    getInfo();
    updateStatus();
}

void OlympusMgr::onBuySpinsAnswer(int code) {
    if (spinsBought.empty()) return;
    const SpinsBought sent = spinsBought.front();
    spinsBought.pop_front();
    if (code == 0) return;
    engine::log("olympus: %d spins refused with code %d, undone", sent.spins, code);
    // Some of the bought spins may already be used: with 5 bought, 3 spun and 2 left, 2 - 5 is
    // held at 0.
    olympus.spins = std::max(0, olympus.spins - sent.spins);
    if (sent.paidG > 0) GameDataMgr::getInstance()->addMoney("coin", sent.paidG);
    view().spinsChanged();
    updateCoin();
    getInfo();
}

void OlympusMgr::onSpinAnswer(int code, bool whole, const std::vector<int>& body) {
    if (spinPending == 0) {
        // The answer of a spin given up: the server's state comes again instead.
        engine::log("olympus: spin answer with no spin waiting, left");
        getInfo();
        return;
    }
    if (code != 0) return failSpin("refused");
    if (!whole || body.empty()) return failSpin("broken body");
    // The first number repeats how many spins were made and the rest are pack indexes, so a single
    // spin landing on pack 4 arrives as 1, 4. Everything is checked before any pack is applied;
    // one bad index gives the whole spin back.
    const int k = body.front();
    std::vector<int> indexes(body.begin() + 1, body.end());
    if (k != spinPending || static_cast<int>(indexes.size()) != k) return failSpin("not the spins asked for");
    for (int i : indexes)
        if (i < 0 || i >= static_cast<int>(packs.size())) return failSpin("a pack out of the configuration");
    stopSpinWait();
    spinPending = 0;
    // When the view returns true it has taken over the result, and applying the packs here as well
    // would credit them twice.
    if (view().spinAnswered(indexes)) return;
    // The machine is not showing: the packs are applied at once.
    const OlympusPackEffect effect = applyPacks(indexes);
    updateStatus();
    if (effect.luckyWin) luckyWin();
}

void OlympusMgr::onSpinTimeOut(float) {
    if (spinPending == 0) return;
    failSpin("no answer in time");
}

// spinPending is read for the log and the refund before it is cleared. Clearing it also makes a
// late answer end in onSpinAnswer's first check instead of being applied on top of the returned
// spins.
void OlympusMgr::failSpin(const char* why) {
    engine::log("olympus: %d spins %s, given back", spinPending, why);
    stopSpinWait();
    olympus.spins += spinPending;
    spinPending = 0;
    view().spinFailed();
    getInfo();
}

void OlympusMgr::stopSpinWait() { scheduler()->unschedule(schedule_selector(OlympusMgr::onSpinTimeOut), this); }

// Only the waiting spin is given back. The queued records are dropped without an undo, so they
// cannot be matched to answers of requests sent after a reconnect.
void OlympusMgr::onConnectionLost() {
    if (spinPending > 0) failSpin("without a connection");
    resets.clear();
    giftsSent.clear();
    spinsBought.clear();
}

// Counters are credited pack by pack, while the returned effect merges them: flags are set if one
// pack set them, and spins are summed, so packs bringing 1 and 5 spins report 6.
OlympusPackEffect OlympusMgr::applyPacks(const std::vector<int>& indexes) {
    OlympusPackEffect all;
    for (int i : indexes) {
        if (i < 0 || i >= static_cast<int>(packs.size())) continue;
        const OlympusPackEffect one = olympus.applyPack(packs[static_cast<size_t>(i)]);
        all.knight = all.knight || one.knight;
        all.luckyWin = all.luckyWin || one.luckyWin;
        all.spins += one.spins;
    }
    return all;
}
