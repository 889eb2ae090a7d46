#pragma once
// The game-server session: owns the connection, sends every request, shows the disconnect
// dialog, and turns every received packet into its reply for the owning handler (through the
// one dispatch table, ReplyDispatchTable). Main thread only.
//
// Sending: fill a CmdSendCustomMessage (or a request class), pack() it, and give it to
// waitToSend, which sends it and destroys it. Replies arrive later in onReceived, one per frame,
// matched by command id only.
#include "Engine/Network/ClientListener.h"
#include "engine/Ref.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class CPacket;
class OrvoClient;

struct RequestInfo {
    int commandId = 0;
    int sentAt = 0; // whole seconds of the synchronised clock
};

// The engine object comes first so that its scheduler selectors need no this-adjustment.
class ServerCommunication : public engine::Ref, public ClientListener {
public:
    static ServerCommunication* getInstance();
    static ServerCommunication* getCurInstance(); // never makes it
    static void destroyInstance();

    void onFinishConnect(bool success) override;
    void onDisconnected() override;
    void onReceived(CPacket* packet) override;
    ~ServerCommunication() override;
    // The close action of the disconnect dialog: restarts the application.
    virtual void callBack();

    // Opens the game-server connection from the launch configuration.
    void connectServer();
    void login(const std::string& sessionKey);
    // The one road of every request: sends the packet and destroys it.
    void waitToSend(CPacket* packet);
    void disconnectDialog(int kind);
    void doDisconnect();
    void finishConnect(float dt);
    // (command, reported code) of every received packet; a reported 0 shows nothing.
    void errorCodeHandler(int command, int code);

    // Hold-until-reply queue: queueRequest appends a packet (given up by the caller) and runs
    // sendAll, which sends queued packets in order until one that waits for its reply.
    void queueRequest(CPacket* packet);
    void sendAll();
    void stopWaitRespond();
    void addRequestInfo(int commandId);

    bool isConnected() const { return connected; }
    bool isHandshakeDone() const { return handshakeDone; }
    void setHandshakeDone(bool done) { handshakeDone = done; }
    bool isLoginAnswered() const { return loginAnswered; }
    void setLoginAnswered(bool answered) { loginAnswered = answered; }
    // The one-request-in-flight flags of the send operations, cleared by their replies.
    bool isClanRequestPending() const { return clanRequestPending; }
    void setClanRequestPending(bool pending) { clanRequestPending = pending; }
    bool isBuyResPending() const { return buyResPending; }
    void setBuyResPending(bool pending) { buyResPending = pending; }
    bool isObstacleFinishPending() const { return obstacleFinishPending; }
    void setObstacleFinishPending(bool pending) { obstacleFinishPending = pending; }
    int getConnectState() const { return connectState; }
    bool isWaitingForReply() const { return waitingForReply; }
    size_t waitQueueSize() const { return waitQueue.size(); }
    const std::vector<RequestInfo>& getRequestInfos() const { return requestInfos; }
    OrvoClient* getClient() const { return client; }

    // Watches every (command, code) that reaches errorCodeHandler.
    static std::function<void(int command, int code)> errorReportObserver;

private:
    ServerCommunication() = default;
    // The disconnect message box: title, text and close label are localisation keys; the close
    // button runs callBack(). The message box fills this in.
    void showDisconnectMessageBox(const char* titleKey, const char* messageKey, const char* closeLabelKey);
    void forgetClient(bool disconnect);

    bool connected = false;
    CPacket* editMapClanMsg = nullptr;
    CPacket* modeDefMapClanMsg = nullptr;
    CPacket* directionMapClanMsg = nullptr;
    std::deque<CPacket*> waitQueue;
    std::vector<RequestInfo> requestInfos;
    OrvoClient* client = nullptr;
    bool handshakeDone = false;
    bool loginAnswered = false;
    int connectState = 0;
    bool clanRequestPending = false;
    bool waitingForReply = false;
    bool buyResPending = false;
    bool obstacleFinishPending = false;
    // The sent packet whose reply the queue waits for; freed when the wait ends.
    CPacket* awaitedPacket = nullptr;
};
