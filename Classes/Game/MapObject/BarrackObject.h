#pragma once
#include "Engine/GUI/ObjectWithTrainDialog.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Data/TroopStruct.h"

#include <vector>

class BarrackObject : public MapObject, public ObjectWithTrainDialog {
public:
    std::string typeName() const override { return "BarrackObject"; }
    void loadConfigData() override;
    // Training results from the server.
    virtual void cancelRealTroop(bool accepted) { lastCancelAccepted = accepted; }
    virtual void finishTroop(bool accepted) { lastFinishAccepted = accepted; }
    // The server took the training: its new job start time.
    void onTrainingStarted(long long time);
    // The server's answer to a cancelled training: the start time moves only when accepted.
    void onTrainingCancelAnswer(bool accepted, long long time) {
        cancelRealTroop(accepted);
        if (accepted) startTime = time;
    }
    static bool sentFinishTroop;
    bool lastCancelAccepted = false;
    bool lastFinishAccepted = false;

    // Seconds of training left in the queue.
    virtual long long totalTrainTime() const { return trainTimeLeft; }

    // Housing space of the troops queued.
    virtual int getQueueLength() const;

    std::vector<TroopStruct> trainQueue;
    long long trainTimeLeft = 0;
};
