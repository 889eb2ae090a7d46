/*
 * Runs the chat connection from connecting to teardown. connectServer starts an attempt, and the
 * client reports back through the listener methods, which set the state flags that finishConnect
 * and outside callers poll. Outgoing packets go through waitToSend, which consumes them; incoming
 * ones go through onReceived to the reply table, whose handlers call back into this object. The
 * client is held by one reference, and forgetClient is the one place that gives it up.
 */
#include "Game/Network/Chat/ServerChatCommunication.h"

#include "Engine/Network/OrvoClient.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/Utility.h"
#include "Game/Network/GALogSender.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/Chat/ChatReplies.h"
#include "Game/Network/Chat/CmdSendGlobalChat.h"
#include "Game/Network/Login/CmdSendLogin.h"
#include "Game/Network/Chat/CndReceiveGlobalChat.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

#include <algorithm>
#include <cstdlib>

std::function<void(const CndReceiveGlobalChat&)> ServerChatCommunication::globalMessageReceiver;
std::function<void(const CPacket&)> ServerChatCommunication::sendObserver;

ServerChatCommunication::~ServerChatCommunication() {
    forgetClient(true);
    for (CPacket* p : sendQueue) delete p;
}

void ServerChatCommunication::forgetClient(bool disconnect) {
    if (!client) return;
    OrvoClient* c = client;
    // Cleared before disconnecting, so that if the disconnect calls back into onDisconnected, the
    // nested call finds no client and cannot release it twice.
    client = nullptr;
    if (disconnect) c->disconnect();
    // Detached before the release, because the client may outlive our reference and must not call
    // a listener that is gone.
    c->setListener(nullptr);
    c->release();
}

void ServerChatCommunication::connectServer() {
    // A repeated call drops the previous client first, so at most one is held.
    forgetClient(true);
    // 0 while waiting, 1 once connected, 2 when the attempt failed.
    connectState = 0;
    client = new OrvoClient();
    client->initThread();
    // Set before connect so that the outcome has somewhere to be reported.
    client->setListener(this);
    GALogSender::getInstance()->lastStep = "connect server chat";
    std::string ip = SERVER_IP_CHAT;
    int port = SERVER_PORT_CHAT;
    // Without NEED_LOG the stored settings replace the built-in address. A port text that does not
    // start with a number becomes 0 through atoi.
    if (!NEED_LOG) {
        AppSettings* settings = AppSettings::getInstance();
        ip = settings->getString(AppSettings::kChatFixedAddress);
        port = std::atoi(settings->getString(AppSettings::kChatFixedPort).c_str());
    }
    engine::log("connecting chat server %s:%d", ip.c_str(), port);
    client->connect(ip.c_str(), port);
}

void ServerChatCommunication::onFinishConnect(bool success) {
    if (success) {
        connectState = 1;
        connected = true;
        engine::log("Ket noi server chat thanh cong");
        return;
    }
    GALogSender::getInstance()->sendErrorEvent("connect server chat fail", "error");
    connectState = 2;
    connected = false;
    engine::log("Ket noi server chat that bai");
}

void ServerChatCommunication::onDisconnected() {
    // The connection has already ended, so the client is only detached and released. connectState
    // keeps its last value until the next connectServer.
    forgetClient(false);
    senderRunning = false;
    connected = false;
    handshakeOk = false;
    loggedIn = false;
    disconnectDialog();
}

void ServerChatCommunication::doDisconnect() {
    engine::log("do disconnect");
    forgetClient(true);
    for (CPacket* p : sendQueue) delete p;
    sendQueue.clear();
    senderRunning = false;
    connected = false;
    handshakeOk = false;
    loggedIn = false;
}

void ServerChatCommunication::login(const std::string& sessionKey) {
    engine::log("send login chat request.......");
    auto* packet = new CmdSendLogin();
    packet->putData(sessionKey, SOURCE_CLIENT, 0);
    waitToSend(packet);
}

void ServerChatCommunication::sendChat(const char* text) {
    auto* packet = new CmdSendGlobalChat();
    // A null text is sent as an empty line, since a std::string cannot be built from null.
    packet->putData(text ? text : "");
    waitToSend(packet);
}

// Takes ownership: the packet is deleted even when there is no client and nothing is sent, so the
// caller must not touch it afterwards. The observer sees it in both cases.
void ServerChatCommunication::waitToSend(CPacket* packet) {
    if (!packet) return;
    if (sendObserver) sendObserver(*packet);
    if (client) client->send(packet);
    delete packet;
}

void ServerChatCommunication::addRequestInfo(int commandId) {
    pendingRequests.push_back({commandId, static_cast<int>(Utility::getCurTime())});
}

void ServerChatCommunication::finishConnect(float) {
    engine::log("wait for connecting chat server");
    // Runs as a scheduled check: in state 0 it stays scheduled and looks again next time; in state
    // 1 or 2 it removes itself.
    if (connectState != 0) {
        if (connectState == 2) disconnectDialog();
        engine::Director::getInstance()->getScheduler()->unschedule(
            schedule_selector(ServerChatCommunication::finishConnect), this);
    }
    engine::log("finish check wait for connecting chat server");
}

void ServerChatCommunication::onReceived(CPacket* packet) {
    if (!packet) return;
    const int command = packet->getCommandId();
    // Removes every entry with this command id, not just the oldest: two requests noted under 4005
    // are both cleared by the first 4005 reply. This happens before the table lookup, so ids
    // without a row clear their entries too.
    pendingRequests.erase(std::remove_if(pendingRequests.begin(), pendingRequests.end(),
                                         [command](const RequestInfo& r) { return r.commandId == command; }),
                          pendingRequests.end());
    if (const ChatReplyTable::Row* row = chat_replies::table().find(command)) row->handle(*this, packet);
}

void ServerChatCommunication::onLoginAnswer(int errorCode) {
    loggedIn = true;
    engine::log(errorCode != 0 ? "server chat login fail" : "server chat Login success");
}

void ServerChatCommunication::onGlobalChatLine(const CndReceiveGlobalChat& line) {
    // A line arriving in another state, or with no receiver set, is dropped rather than kept for
    // later.
    if (GameState::stateIn(GameDataMgr::gameState, {GameState::kOwnCity, GameState::kClanWarMap}) &&
        globalMessageReceiver)
        globalMessageReceiver(line);
}
