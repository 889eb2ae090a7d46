#pragma once
// Drives the guided tutorial for new players.
#include "Engine/Utility/ManagerInstance.h"

class TutorialMgr : public ManagerInstance<TutorialMgr> {
public:
    static TutorialMgr* getinstance() { return getInstance(); }
    virtual ~TutorialMgr() = default;

    // True while a step of the guided tutorial runs.
    virtual bool isDoing() const { return doing; }
    // A map switch has finished under the loading curtain.
    virtual void changeMap() {}
    // Runs the current step again (its dialogs and arrows), so it can point at what is now shown.
    virtual void run() {}

protected:
    friend class ManagerInstance<TutorialMgr>;
    TutorialMgr() = default;
    bool doing = false;
};
