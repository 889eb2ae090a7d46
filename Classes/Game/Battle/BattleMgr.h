#pragma once
// The battle manager: the battle tick and what it reports to the server.

class BattleMgr {
public:
    static BattleMgr* getInstance();
    static BattleMgr* getCurInstance();
    static void destroyInstance();
    virtual ~BattleMgr() = default;

    virtual void init();
    // One logic run: advances the tick while a battle runs and acknowledges every 300 ticks.
    virtual void loop();
    virtual void sendCmdAck();

    // Whether battle acknowledgements may be sent; cleared when the game-server connection is lost.
    void setAckAllowed(bool allowed) { ackAllowed = allowed; }
    bool isAckAllowed() const { return ackAllowed; }

    bool isRunning() const { return running; }
    int getTick() const { return tick; }

protected:
    BattleMgr() = default;
    bool running = false;
    bool ackAllowed = false;
    int tick = 0;
};
