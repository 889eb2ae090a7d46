#pragma once
// Plays recorded battles back, tick by tick.

class ReplayMgr {
public:
    static ReplayMgr* getInstance();
    static ReplayMgr* getCurInstance();
    static void destroyInstance();
    virtual ~ReplayMgr() = default;

    // One logic run of the replay being played, if any.
    virtual void loop();

protected:
    ReplayMgr() = default;
};
