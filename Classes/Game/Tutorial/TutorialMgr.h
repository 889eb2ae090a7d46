#pragma once
// Drives the guided tutorial for new players.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/nodes/Node.h"

class TutorialMgr : public ManagerInstance<TutorialMgr> {
public:
    static TutorialMgr* getinstance() { return getInstance(); }
    virtual ~TutorialMgr() = default;

    // True while a step of the guided tutorial runs.
    virtual bool isDoing() const { return doing; }
    void setDoing(bool running) { doing = running; }
    // A map switch has finished under the loading curtain.
    virtual void changeMap() {}
    // The current step is the own profile's tutorial step.
    int getStep() const;
    // Advances the step and reports the step passed to the server and to analytics.
    virtual void nextStepWithSend();
    // Runs the current step again (its dialogs and arrows).
    virtual void run();
    // The second tutorial (the town hall's dark elixir): starts it at its first step (build the
    // dark-elixir storage). run2 moves it on; its last step ends it, so the storages' free stock
    // and the producers' taps are the normal ones again. Outside it run2 does nothing.
    static constexpr int kTutorial2LastStep = 2;
    virtual void startTutorial2();
    virtual void run2();
    int getStep2() const { return step2; }
    // Points the arrow at the buy-resources dialog's accept button while that dialog is up;
    // `kind` names the resource the step buys.
    virtual void followBuyRes(int kind);
    // What the arrow points at now, or null.
    engine::Node* getFollowedNode() const { return followed.get(); }

protected:
    friend class ManagerInstance<TutorialMgr>;
    TutorialMgr() = default;
    bool doing = false;
    int step2 = 0;                         // the second tutorial's step; 0 before it starts
    engine::RefPtr<engine::Node> followed; // cleared whenever a step runs again
};
