#include "Game/Battle/MatchSearch.h"

#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/CityHudView.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace {
engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
} // namespace

MatchSearch::~MatchSearch() {
    // The scheduler keeps no reference to its targets.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void MatchSearch::pay(int cost) {
    const int price = cost > 0 ? cost : 0;
    GameDataMgr::getInstance()->addMoney("gold", -static_cast<long long>(price));
    paid(price);
}

void MatchSearch::paid(int gold) { goldPaid = gold > 0 ? gold : 0; }

void MatchSearch::stopWait() { scheduler()->unschedule(schedule_selector(MatchSearch::onTimeOut), this); }

void MatchSearch::stopBattleWait() {
    scheduler()->unschedule(schedule_selector(MatchSearch::onBattleTimeOut), this);
    awaitedCommand = 0;
    awaitedBack = nullptr;
}

void MatchSearch::send(int mapPoint, int island) {
    stopWait();
    waiting = true;
    sentFromState = GameDataMgr::gameState;
    engine::log("find match: point %d, island %d, waiting %.0f s", mapPoint, island,
                static_cast<double>(kReplySeconds));
    scheduler()->schedule(schedule_selector(MatchSearch::onTimeOut), this, kReplySeconds, 0, kReplySeconds, false);
    ServerCommunication::getInstance()->sendFindMatch(mapPoint, island);
}

bool MatchSearch::onAnswer(int errorCode, const BattleDescription* battle) {
    if (lateAnswers > 0) {
        // Answers come in the order asked: this one is a given-up search's, not the one waiting.
        --lateAnswers;
        engine::log("find match: answer %d after its time-out, left (%d more due)", errorCode, lateAnswers);
        return true;
    }
    if (!waiting && awaitedCommand != 0) {
        const bool found = errorCode == 0 && battle;
        engine::log("requested battle %d: %s", awaitedCommand, found ? "arrived" : "refused in its stead");
        if (!found) {
            goBack(nullptr);
            return true;
        }
        stopBattleWait();
        BattleMgr::getInstance()->onGetBattleInfo(*battle);
        return false;
    }
    if (!waiting && lateRequested > 0 && errorCode == 0 && battle) {
        --lateRequested;
        engine::log("requested battle after its time-out, left (%d more due)", lateRequested);
        return true;
    }
    if (!waiting) {
        if (errorCode != 0 || !battle) {
            engine::log("find match: refusal %d with no search waiting, left", errorCode);
            return false;
        }
        // A request sent past this owner (the tutorial's battle) opens as it always did.
        engine::log("find match: battle with no search waiting");
        BattleMgr::getInstance()->onGetBattleInfo(*battle);
        return false;
    }
    stopWait();
    waiting = false;
    if (errorCode == 0 && battle) {
        goldPaid = 0;
        engine::log("find match: battle found");
        BattleMgr::getInstance()->onGetBattleInfo(*battle);
        return false;
    }
    engine::log("find match: refused with code %d", errorCode);
    giveUp(kRefusedMessage);
    return true;
}

void MatchSearch::onTimeOut(float) {
    stopWait();
    if (!waiting) return;
    waiting = false;
    ++lateAnswers;
    engine::log("find match: no answer in %.0f s", static_cast<double>(kReplySeconds));
    // The server may have charged the search or not: the own city's visit of giveUp brings its
    // figures of the player.
    giveUp(kTimedOutMessage);
}

void MatchSearch::onConnectionLost() {
    stopWait();
    // The next connection answers only what is asked on it.
    lateAnswers = 0;
    lateRequested = 0;
    if (awaitedCommand != 0) {
        engine::log("requested battle %d: connection lost while waiting", awaitedCommand);
        stopBattleWait();
    }
    if (!waiting) return;
    waiting = false;
    // The log-in that follows brings the server's gold.
    goldPaid = 0;
    engine::log("find match: connection lost while waiting");
}

void MatchSearch::giveUp(const char* messageKey) {
    const int refund = goldPaid;
    goldPaid = 0;
    if (refund > 0) {
        GameDataMgr::getInstance()->addMoney("gold", refund);
        engine::log("find match: %d gold given back", refund);
    }
    BattleMgr* battle = BattleMgr::getCurInstance();
    if (battle && battle->isRunning()) battle->deleteBattle();
    CityMgr* city = CityMgr::getCurInstance();
    if (!city) return;
    // Home as the search's own state says: the city picks the world map by the battle state, which
    // otherwise is still that of the last battle fought (an island's).
    if (battle) battle->battleState = sentFromState;
    city->returnMyHome();
    // The own city's answer opens the clouds too; the player must not wait behind them for it.
    if (!CityHudView::get().isCurtainOpen()) CityHudView::get().openCurtain();
    city->showMessageBox(kMessageTitle, messageKey);
}

void MatchSearch::awaitBattle(int command, Back back) {
    stopBattleWait();
    awaitedCommand = command;
    awaitedBack = std::move(back);
    engine::log("requested battle %d: waiting %.0f s", command, static_cast<double>(kReplySeconds));
    scheduler()->schedule(schedule_selector(MatchSearch::onBattleTimeOut), this, kReplySeconds, 0, kReplySeconds,
                          false);
}

bool MatchSearch::onBattleRequestAnswer(int command, int errorCode) {
    if (awaitedCommand != command) {
        // A given-up request refused after all: its battle will not come.
        if (errorCode != 0 && lateRequested > 0) --lateRequested;
        engine::log("requested battle %d: answer %d with no wait for it, left", command, errorCode);
        return false;
    }
    if (errorCode == 0) return false;
    engine::log("requested battle %d: refused with code %d", command, errorCode);
    goBack(nullptr);
    return true;
}

void MatchSearch::onBattleTimeOut(float) {
    if (awaitedCommand == 0) return;
    ++lateRequested;
    engine::log("requested battle %d: no battle in %.0f s", awaitedCommand, static_cast<double>(kReplySeconds));
    goBack(kTimedOutMessage);
}

void MatchSearch::goBack(const char* messageKey) {
    Back back = std::move(awaitedBack);
    stopBattleWait();
    if (back) back();
    if (!CityHudView::get().isCurtainOpen()) CityHudView::get().openCurtain();
    CityMgr* city = CityMgr::getCurInstance();
    if (messageKey && city) city->showMessageBox(kMessageTitle, messageKey);
}
