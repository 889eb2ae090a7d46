#pragma once
// Drives the guided tutorial for new players.

class TutorialMgr {
public:
    static TutorialMgr* getinstance();
    static TutorialMgr* getCurInstance();
    static void destroyInstance();
    virtual ~TutorialMgr() = default;

    // True while a step of the guided tutorial runs.
    virtual bool isDoing() const { return doing; }
    // A map switch has finished under the loading curtain.
    virtual void changeMap() {}

protected:
    TutorialMgr() = default;
    bool doing = false;
};
