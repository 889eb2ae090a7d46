/*
 * Runs the game-server session: it opens the connection, sends requests, routes replies to their
 * cases and cleans up when the connection ends. Requests leave in two ways: waitToSend sends at
 * once, while queueRequest holds packets back as long as an earlier one awaits its reply. A
 * received packet goes from onReceived through the dispatch table to errorCodeHandler. Resource
 * purchases are followed separately, with one current purchase and a list of those that timed out,
 * and the paths that drop the client or start a login end them first.
 */
#include "Game/Network/ServerCommunication.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Network/OrvoClient.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/LaunchConfig.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/Login/CmdSendLogin.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Network/ReplyDispatchTable.h"
#include "Game/Network/ServerErrorMessages.h"
#include "Game/Shop/BuyResCallBack.h"
#include "Game/Views/DialogsView.h"
#include "Game/Events/OlympusMgr.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

#include <algorithm>

namespace {
constexpr int kPreloadScreenId = 1;
constexpr int kFallbackGamePort = 443;

void setAnalyticsStep(const char* step) { GALogSender::getInstance()->lastStep = step; }
} // namespace

std::function<void(int, int)> ServerCommunication::errorReportObserver;

ServerCommunication::~ServerCommunication() {
    // A disconnect dialog still open must not call back into a session that is gone.
    DialogsView& dialogs = DialogsView::get();
    if (dialogs.getCloseCallBack() == this) dialogs.setCloseCallBack(nullptr);
    forgetClient(true);
    // The session owns the packets it still holds: the queue, the one awaiting its reply and the
    // stored clan-map requests. Deleting an empty slot does nothing.
    for (CPacket* p : waitQueue) delete p;
    waitQueue.clear();
    delete awaitedPacket;
    delete editMapClanMsg;
    delete modeDefMapClanMsg;
    delete directionMapClanMsg;
    abandonBuyRes();
    // The scheduler keeps no reference to its targets.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void ServerCommunication::forgetClient(bool disconnect) {
    // No answer comes over a connection that is gone.
    abandonBuyRes();
    if (client == nullptr) return;
    OrvoClient* c = client;
    // The field is emptied before the client is told to disconnect, so code that comes back into
    // the session meanwhile finds no connection.
    client = nullptr;
    // After disconnect (or once it has reported the loss) the client calls its listener no more;
    // it ends itself once its reader thread has let go.
    if (disconnect) c->disconnect();
    c->setListener(nullptr);
    c->release();
}

void ServerCommunication::connectServer() {
    forgetClient(true); // a second connect starts over on a new client
    client = new OrvoClient();
    client->initThread();
    // The listener is set before connect is called, so the result has somewhere to go.
    client->setListener(this);
    setAnalyticsStep("connect server");

    std::string ip = SERVER_IP;
    int port = SERVER_PORT;
    const bool needLog = NEED_LOG;
    // The fallback address comes with its own port, so SERVER_PORT is ignored in that case.
    if (ip.empty() && !needLog) {
        ip = AppSettings::getInstance()->getString(AppSettings::kFallbackGameServer);
        port = kFallbackGamePort;
    }
    client->connect(ip.c_str(), port);
}

void ServerCommunication::login(const std::string& sessionKey) {
    handshakeDone = false;
    loginAnswered = false;
    clanRequestPending = false;
    // Left set from before, this flag would make sendAll hold the queue for a reply to an earlier
    // request.
    waitingForReply = false;
    abandonBuyRes();
    obstacleFinishPending = false;
    setAnalyticsStep("send login");
    engine::log("send login request.......");
    auto* request = new CmdSendLogin();
    request->putData(sessionKey, SOURCE_CLIENT, 0);
    waitToSend(request);
    engine::log("finish send login request.......");
}

// Takes the packet over and deletes it whether it was sent or dropped, so it must come from new,
// be packed already and not be touched afterwards. The observer sees it even when there is no
// connection. The wait queue is bypassed.
void ServerCommunication::waitToSend(CPacket* packet) {
    if (packet == nullptr) return;
    if (sendObserver) sendObserver(*packet);
    if (client == nullptr) {
        engine::log("no game-server connection: request %d dropped", packet->getCommandId());
    } else {
        client->send(packet);
    }
    delete packet;
}

void ServerCommunication::onFinishConnect(bool success) {
    if (success) {
        connectState = 1;
        connected = true;
        engine::log("Ket noi thanh cong");
        // On the preload screen the automatic login is left out; the connection itself is already
        // marked as made.
        if (fr::GuiMgr::shared()->getCurrentScreenId() == kPreloadScreenId) return;
        engine::log("auto login from finish connect");
        TokenMgr::getInstance()->autoLogin();
        return;
    }
    GALogSender::getInstance()->sendErrorEvent("connect fail", "error");
    connectState = 2;
    connected = false;
    disconnectDialog(0);
    engine::log("Ket noi that bai");
}

// The battle, the search, Olympus and the city are told only if they currently exist. The client
// is dropped without a disconnect call because it reported the loss itself. Unlike doDisconnect,
// this leaves the wait queue in place.
void ServerCommunication::onDisconnected() {
    if (BattleMgr* battle = BattleMgr::getCurInstance()) battle->setAckAllowed(false);
    if (MatchSearch* search = MatchSearch::getCurInstance()) search->onConnectionLost();
    if (OlympusMgr* olympus = OlympusMgr::getCurInstance()) olympus->onConnectionLost();
    if (CityMgr* city = CityMgr::getCurInstance()) city->onConnectionLost();
    forgetClient(false);
    connected = false;
    handshakeDone = false;
    loginAnswered = false;
    disconnectDialog(0);
}

void ServerCommunication::doDisconnect() {
    engine::log("do disconnect");
    forgetClient(true);
    engine::log("close connection");
    for (CPacket* p : waitQueue) delete p;
    waitQueue.clear();
    connected = false;
    handshakeDone = false;
    loginAnswered = false;
}

void ServerCommunication::disconnectDialog(int kind) {
    // Kinds 2 and 3 have their own text; any other value, such as the 0 passed by onDisconnected,
    // shows DISCONNECT_4.
    const char* message = kind == 2 ? "DISCONNECT_2" : kind == 3 ? "DISCONNECT_3" : "DISCONNECT_4";
    const char* title = "NOTIFY_TITLE_DISCONNECT";
    const char* closeLabel = "RECONNECT";
    engine::log("disconnect dialog %s: %s [%s]", title, message, closeLabel);
    // No accept button; the close button restarts the application (callBack).
    DialogsView& dialogs = DialogsView::get();
    dialogs.startDialog(this, title, message, false);
    dialogs.setCloseLabel(localizedText(closeLabel));
    // Seen whatever covers the screen: the loading curtain stays closed over a lost connection.
    dialogs.bringMessageToFront();
}

void ServerCommunication::callBack() { PlatformUtil::resetApp(); }

// Polled by the scheduler. While connectState is 0 it only logs and runs again; at 1 or 2 it takes
// itself off the schedule, and 2 also opens the dialog.
void ServerCommunication::finishConnect(float) {
    engine::log("wait for connecting");
    if (connectState != 0) {
        if (connectState == 2) disconnectDialog(0);
        engine::Director::getInstance()->getScheduler()->unschedule(
            schedule_selector(ServerCommunication::finishConnect), this);
    }
    engine::log("finish check wait for connecting");
}

void ServerCommunication::resetCurtime(float) {
    engine::log("resume -> send get curtime!ZZZZZZZZZZZZZ");
    sendGetCurTime();
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(ServerCommunication::finishConnect),
                                                                this);
}

void ServerCommunication::sendReplayOfFriendAttack(int replayId) {
    auto* packet = new CmdSendCustomMessage(friend_cmd::REPLAY_OF_FRIEND_ATTACK);
    packet->putInt(replayId);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::onReceived(CPacket* packet) {
    if (packet == nullptr) return;
    const int command = packet->getCommandId();
    // addRequestInfo does not look for duplicates, so one id may be listed several times; a single
    // reply removes all its entries.
    requestInfos.erase(std::remove_if(requestInfos.begin(), requestInfos.end(),
                                      [command](const RequestInfo& r) { return r.commandId == command; }),
                       requestInfos.end());
    engine::log("On Received packet %d", command);
    retain(); // a case may end the session (37); finish on a live object
    int reported = 0;
    if (const ReplyDispatchTable::Row* row = ReplyDispatchTable::find(command)) reported = row->handle(*this, packet);
    errorCodeHandler(command, reported);
    autorelease();
}

void ServerCommunication::errorCodeHandler(int command, int code) {
    // The observer hears of code 0 as well, so it must come before the early return.
    if (errorReportObserver) errorReportObserver(command, code);
    if (code == 0) return;
    ServerErrorMessages::handle(command, code);
}

// The queue owns the packet from here on. It leaves at once if there is a client, no reply is
// awaited and nothing before it in the queue needs one.
void ServerCommunication::queueRequest(CPacket* packet) {
    if (packet == nullptr) return;
    waitQueue.push_back(packet);
    sendAll();
}

void ServerCommunication::sendAll() {
    if (waitingForReply) {
        engine::log("WAITTING>>>>>>>>>>>>>>>>>");
        return;
    }
    if (client == nullptr) return; // they wait for a connection
    // With A, B and C queued and only B waiting for a reply, A is sent and deleted, B is sent and
    // kept as awaitedPacket, and C stays queued until stopWaitRespond calls this again.
    while (!waitQueue.empty()) {
        CPacket* p = waitQueue.front();
        waitQueue.pop_front();
        client->send(p);
        if (p->isWaitForReply()) {
            waitingForReply = true;
            delete awaitedPacket;
            awaitedPacket = p;
            return;
        }
        delete p;
    }
}

void ServerCommunication::stopWaitRespond() {
    // The flag must fall before sendAll, which would otherwise return at once. The pointer must be
    // null by then too, because sendAll deletes awaitedPacket when it sends the next waiting
    // request.
    waitingForReply = false;
    delete awaitedPacket;
    awaitedPacket = nullptr;
    sendAll();
}

void ServerCommunication::addRequestInfo(int commandId) {
    RequestInfo info;
    info.commandId = commandId;
    info.sentAt = static_cast<int>(Utility::getCurTime());
    requestInfos.push_back(info);
}

// Takes ownership of the three packets. A new one replaces and deletes the one stored before, and
// null empties the slot.
void ServerCommunication::storeClanMapRequests(CPacket* editMap, CPacket* modeDefMap, CPacket* directionMap) {
    const auto keep = [](CPacket*& slot, CPacket* packet) {
        // Storing the same packet again must not delete it.
        if (slot != packet) delete slot;
        slot = packet;
    };
    keep(editMapClanMsg, editMap);
    keep(modeDefMapClanMsg, modeDefMap);
    keep(directionMapClanMsg, directionMap);
}

// Each slot is emptied before its packet goes out, because waitToSend deletes it; a second call
// therefore sends nothing.
void ServerCommunication::sendStoredClanMapRequests() {
    for (CPacket** slot : {&editMapClanMsg, &modeDefMapClanMsg, &directionMapClanMsg}) {
        CPacket* packet = *slot;
        *slot = nullptr;
        if (packet) waitToSend(packet);
    }
}

void ServerCommunication::onLoginAnswer(int errorCode) {
    // Set on a refusal too: it says that an answer came, not that the login worked.
    loginAnswered = true;
    if (errorCode == 0) {
        engine::log("Login success");
        CityMgr::getInstance()->onLoginSuccess();
    } else {
        engine::log("login fail");
    }
}

void ServerCommunication::onConnectionLost(int reason) {
    disconnectDialog(reason);
    // After disconnect the client no longer calls its listener, so onDisconnected does not follow
    // with a second dialog.
    doDisconnect();
}

void ServerCommunication::onBuyResAnswer(bool accepted) {
    // If purchase A timed out and B was sent after it, the first answer settles A from this list
    // and leaves B and its timer alone; the second answer goes to B. This depends on answers
    // arriving in the order of the requests.
    if (!lateBuyRes.empty()) {
        // The oldest purchase sent is answered first, and that one had timed out.
        const LateBuyRes late = lateBuyRes.front();
        lateBuyRes.pop_front();
        if (accepted)
            CityMgr::getInstance()->onLateBuyResConfirmed(late.gold, late.elixir, late.darkElixir, late.reservedG);
        else
            engine::log("late refusal of a purchase that timed out: nothing to undo");
        return;
    }
    stopBuyResTimeOut();
    buyResPending = false;
    // Out of the slot first: what the purchase runs may start the next one.
    BuyResCallBack* purchase = buyResCallBack;
    buyResCallBack = nullptr;
    if (purchase == nullptr) {
        engine::log("purchase answer with no purchase waiting");
        return;
    }
    CityMgr::getInstance()->endBuyRes(purchase, accepted ? CityMgr::BuyResEnd::Confirmed : CityMgr::BuyResEnd::Refused);
    purchase->release();
}

// Ends the current purchase as timed out but remembers its amounts, because its answer may still
// come. They are copied since the purchase is released here.
void ServerCommunication::onBuyResTimeOut(float) {
    stopBuyResTimeOut();
    if (!buyResPending) return;
    buyResPending = false;
    BuyResCallBack* purchase = buyResCallBack;
    buyResCallBack = nullptr;
    LateBuyRes late;
    if (purchase) late = {purchase->gold, purchase->elixir, purchase->darkElixir, purchase->reservedG};
    // An entry is added even when the slot was empty, with default amounts. Without it the late
    // answer would be taken for that of the next purchase.
    lateBuyRes.push_back(late);
    engine::log("purchase of resources not answered in %.0f s", static_cast<double>(kBuyResTimeOut));
    if (purchase == nullptr) return;
    CityMgr::getInstance()->endBuyRes(purchase, CityMgr::BuyResEnd::TimedOut);
    purchase->release();
}

void ServerCommunication::stopBuyResTimeOut() {
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(ServerCommunication::onBuyResTimeOut),
                                                                this);
}

// Forgets the timed-out purchases, as their answers can no longer arrive, and ends the current one
// as ConnectionLost. The slot is cleared before endBuyRes runs, so calling this again, as login
// may after forgetClient, finds nothing left to end.
void ServerCommunication::abandonBuyRes() {
    stopBuyResTimeOut();
    lateBuyRes.clear();
    buyResPending = false;
    BuyResCallBack* purchase = buyResCallBack;
    buyResCallBack = nullptr;
    if (purchase == nullptr) return;
    if (CityMgr* city = CityMgr::getCurInstance()) city->endBuyRes(purchase, CityMgr::BuyResEnd::ConnectionLost);
    purchase->release();
}

void ServerCommunication::onObstacleFinishAnswered() {
    obstacleFinishPending = false;
    stopWaitRespond();
}

// Releases the purchase without ending it through CityMgr. The pending flag and the timer stay as
// they are, so an answer that follows finds the slot empty and is only logged.
void ServerCommunication::clearBuyResCallBack() {
    if (buyResCallBack) buyResCallBack->release();
    buyResCallBack = nullptr;
}
