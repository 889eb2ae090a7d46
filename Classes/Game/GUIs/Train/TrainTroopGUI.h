#pragma once
// The troop-training page of the training window: it shows one barracks, adds and removes troops
// through it and draws what it holds. One per process.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Views/TrainingView.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

class BarrackObject;

class TrainTroopGUI : public ManagerInstance<TrainTroopGUI>, public TrainingScreenLink {
public:
    virtual ~TrainTroopGUI();

    // The barracks shown (null for none); the barracks is told it is bound.
    virtual void setBuilding(BarrackObject* barrack);
    BarrackObject* getBuilding() const { return barrack; }
    // The barracks shown is going away.
    void forget(const MapObject* gone) override;
    // Redraws of the queue strip, the finish-now price and the time left.
    virtual void updateTraining() { ++refreshed.training; }
    virtual void updateQuickFinish() { ++refreshed.quickFinish; }
    virtual void updateTime() { ++refreshed.time; }
    // A hold-to-repeat is running: the window may not close.
    bool isBusy() const { return busy; }
    void setBusy(bool b) { busy = b; }
    // The page the training window embeds; made on first use.
    engine::Node* getPanel();
    // Whether the barracks shown may queue one more of that troop: its queue's housing space plus
    // the troop's stays within the level's "queueLength".
    bool canAdd(const std::string& troop) const;
    // The finish-now button: the barracks' remaining time is paid in G, then finished. Nothing is
    // paid when the barracks would not go ahead (nothing sent, a cancellation waiting) or the G
    // are short. True when it went ahead.
    virtual bool quickTrain();

    struct Refreshes {
        int training = 0;
        int quickFinish = 0;
        int time = 0;
    };
    const Refreshes& getRefreshes() const { return refreshed; }

protected:
    friend class ManagerInstance<TrainTroopGUI>;
    TrainTroopGUI() = default;
    BarrackObject* barrack = nullptr;
    bool busy = false;
    Refreshes refreshed;
    engine::RefPtr<engine::Node> panel;
};
