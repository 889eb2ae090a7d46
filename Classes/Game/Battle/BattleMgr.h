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

    bool isRunning() const { return running; }
    int getTick() const { return tick; }

protected:
    BattleMgr() = default;
    bool running = false;
    int tick = 0;
};
