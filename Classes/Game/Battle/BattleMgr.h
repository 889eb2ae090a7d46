#pragma once
// The battle manager: the battle tick and what it reports to the server.
#include "Game/Battle/BattleDescription.h"
#include "Engine/Utility/ManagerInstance.h"

#include <string>
#include <vector>

class CmdSendAddTroop;

class BattleMgr : public ManagerInstance<BattleMgr> {
public:
    virtual ~BattleMgr();

    virtual void init();
    // One logic run: advances the tick while a battle runs and acknowledges every 300 ticks.
    virtual void loop();
    // Request 9012 with the tick and the pending deployments, when the battle is reported.
    virtual void sendCmdAck();
    // Request 9003, the end report, when the battle is reported.
    virtual void sendCmdEndBattle(int reason);
    // Numbers the deployment; the battle's first goes out at once as 9002, later ones wait for
    // the next acknowledgement or the end report. Takes the record over.
    virtual void queueAddTroop(CmdSendAddTroop* record);
    // Empties the battle's object list when a city is left; none is kept between battles yet.
    virtual void clearAllObj() {}
    // A text summarising the battle's objects, sent in the end report.
    virtual std::string getCheckSum();

    // Starts a battle from a description; keeps a copy of it.
    virtual void onGetBattleInfo(const BattleDescription& battle);
    // The answer to the first deployment (9002).
    virtual void onGetAddTroopMsg(bool accepted);
    // The answer to the end report.
    virtual void onGetBattleUpdate(bool value);
    // A new battle starts from nothing: tick, results and deployments back to 0, the deployments
    // still waiting for an acknowledgement dropped, acknowledgements allowed again.
    virtual void resetData();
    // Leaves the battle: its objects and screens go and the map shown goes back.
    virtual void returnHome();
    // The head-up display's go-home button (also shown while visiting a friend).
    virtual void showGoHome(bool show) { goHomeShown = show; }
    bool isGoHomeShown() const { return goHomeShown; }

    // Whether battle acknowledgements may be sent; cleared when the game-server connection is lost.
    void setAckAllowed(bool allowed) { ackAllowed = allowed; }
    bool isAckAllowed() const { return ackAllowed; }
    // Whether this battle is reported to the server at all.
    void setReported(bool value) { reported = value; }
    bool isReported() const { return reported; }

    bool isRunning() const { return running; }
    int getTick() const { return tick; }
    void setTick(int value) { tick = value; }
    const std::vector<CmdSendAddTroop*>& getPendingTroops() const { return pendingTroops; }
    int getDeploymentCount() const { return deployments; }
    // The description of the last battle started.
    const BattleDescription& getDescription() const { return description; }

    // The battle's results behind the end report.
    int stars = 0;
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
    int trophy = 0;
    int percentage = 0;
    int battleState = 1; // the game state the battle runs in
    // The server confirmed the end (or the result was left): returnHome goes to the own city.
    bool finishedWithResult = false;
    bool lastAddTroopAccepted = false;
    bool lastBattleUpdate = false;

protected:
    friend class ManagerInstance<BattleMgr>;
    BattleMgr() = default;
    void clearPending();

    bool running = false;
    bool ackAllowed = false;
    bool reported = false;
    bool goHomeShown = false;
    int tick = 0;
    int deployments = 0;
    std::vector<CmdSendAddTroop*> pendingTroops; // owned
    std::vector<CmdSendAddTroop*> replayCopies;  // owned; kept while a replay is written
    BattleDescription description;
};
