#pragma once
// A building or other object of a city map. The city reply fills these fields; the city
// controller places the object and drives it.
#include "engine/nodes/Node.h"

#include <string>

class MapObject : public engine::Node {
public:
    MapObject() = default;
    ~MapObject() override = default;

    std::string typeName() const override { return "MapObject"; }

    // The job start time (and with it the builder's busy-until time).
    virtual void updateStartTime(int time) { startTime = time; }
    // The job start time the server answered, whole.
    void setStartTime(long long time) { startTime = time; }
    // The server's answer to the finish of a job whose time ran out: its start time when
    // accepted; when refused, the finish may be asked again.
    void onFinishAnswer(bool accepted, long long time) {
        if (accepted)
            startTime = time;
        else
            finishRequested = false;
    }
    // Rebuilds the level caption in the current language (after a language switch).
    virtual void updateToolTipLV() {}
    // The purchase this object waited for went through: its work goes on.
    virtual void acceptBuy() {}

    int id = 0;
    std::string type;         // type code such as "TOW_1"
    long long startTime = 0;  // job start time
    long long secondTime = 0; // production carried over an upgrade (producers)
    int state = 2;            // 255 not placed, 1 building, 2 normal, 3 upgrading, 0 trap to repair
    int level = 0;
    int gridX = 0;
    int gridY = 0;
    long long reductionTime = 0;
    int reductionItems = 0;
    int reductionSeconds = 0;
    int direction = 0;
    int upgradeOption = 0;
    long long jobDuration = 0;    // seconds of the running construction or upgrade
    bool finishRequested = false; // the job's finish was asked for and not yet answered
};
