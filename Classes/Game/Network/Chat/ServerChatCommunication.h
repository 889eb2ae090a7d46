#pragma once
// The world chat's own server connection: handshake, the same log-in as the game server, and
// world-chat lines (the rows of ChatReplies.h). Every other command on this connection is
// ignored. Main thread only.
#include "Engine/Network/ClientListener.h"
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class CPacket;
class CndReceiveGlobalChat;
class OrvoClient;

class ServerChatCommunication :
    public ClientListener,
    public engine::Ref,
    public ManagerInstance<ServerChatCommunication> {
public:
    struct RequestInfo {
        int commandId = 0;
        int sentAt = 0;
    };

    ~ServerChatCommunication() override;

    void onFinishConnect(bool success) override;
    void onDisconnected() override;
    void onReceived(CPacket* packet) override;
    virtual void callBack() {}

    void connectServer();
    void login(const std::string& sessionKey);
    void sendChat(const char* text);
    void waitToSend(CPacket* packet);
    void doDisconnect();
    void addRequestInfo(int commandId);
    void disconnectDialog() {}
    void checkDisconnect(float) {}
    void finishConnect(float dt);

    bool isConnected() const { return connected; }
    bool isHandshakeOk() const { return handshakeOk; }
    void setHandshakeOk(bool ok) { handshakeOk = ok; }
    bool isLoggedIn() const { return loggedIn; }
    // The log-in was answered (the connection counts as logged in either way).
    void onLoginAnswer(int errorCode);
    // A whole world-chat line: to the receiver, in the own city (state 0) or state 11 only.
    void onGlobalChatLine(const CndReceiveGlobalChat& line);
    int getConnectState() const { return connectState; }
    OrvoClient* getClient() const { return client; }
    const std::vector<RequestInfo>& getPendingRequests() const { return pendingRequests; }

    // Where world-chat lines go (the city controller's chat panel, not built yet).
    static std::function<void(const CndReceiveGlobalChat&)> globalMessageReceiver;
    // Sees every packet handed to the connection (tests watch the sends with it).
    static std::function<void(const CPacket&)> sendObserver;

private:
    friend class ManagerInstance<ServerChatCommunication>;
    ServerChatCommunication() = default;
    void forgetClient(bool disconnect);

    std::deque<CPacket*> sendQueue;
    std::vector<RequestInfo> pendingRequests;
    OrvoClient* client = nullptr;
    bool connected = false;
    bool handshakeOk = false;
    bool loggedIn = false;
    bool senderRunning = false;
    int connectState = 0;
};
