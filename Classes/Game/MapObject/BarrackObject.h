#pragma once
#include "Game/MapObject/MapObject.h"
#include "Game/GameData/TroopStruct.h"

#include <vector>

class BarrackObject : public MapObject {
public:
    std::string typeName() const override { return "BarrackObject"; }
    // Training results from the server.
    virtual void cancelRealTroop(bool accepted) { lastCancelAccepted = accepted; }
    virtual void finishTroop(bool accepted) { lastFinishAccepted = accepted; }
    static bool sentFinishTroop;
    bool lastCancelAccepted = false;
    bool lastFinishAccepted = false;

    // Seconds of training left in the queue.
    virtual long long totalTrainTime() const { return trainTimeLeft; }

    std::vector<TroopStruct> trainQueue;
    long long trainTimeLeft = 0;
};
