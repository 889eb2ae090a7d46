#pragma once
// An obstacle (a rock, a tree, the remains of a dead rose): a builder takes it away for its gold
// or elixir price; the server rewards the removal with experience, maybe G and rock-maze dice.
#include "Game/Data/DataObstacleStruct.h"
#include "Game/MapObject/MapObject.h"

#include <string>

class CmdReceiveRemoveComplete;

class ObstacleObject : public MapObject {
public:
    std::string typeName() const override { return "ObstacleObject"; }

    // The remove button: a builder and the price, then doRemove.
    void remove(engine::Ref* sender, unsigned event) override;
    virtual void remove();
    // Pays, sends the removal and sends a builder to it.
    virtual void doRemove();
    // The removal's bar over the obstacle.
    virtual void setRemove();
    // The removal's step on the obstacle's tick: the bar, and the finish once the time is over.
    virtual void removing();
    // The removal's time is over (with its finish request when `send`); the builder goes home.
    virtual void finishRemove(bool send);
    // The server's removal-complete reply: the rewards, then the obstacle leaves the city.
    virtual void getReward(CmdReceiveRemoveComplete* reply);
    // A removal was started and has not ended yet (its builder is busy with it).
    bool isRemoving() const { return startTime > 1 && !removalEnded; }
    // Seconds of the removal left (below 0 once it is over).
    long long getRemovalTimeLeft() const;
    // The code its record and picture are found under: the rose's for rose remains.
    const std::string& configCode() const { return roseRemains && !roseType.empty() ? roseType : type; }

    // ---- MapObject
    void quickFinish(engine::Ref* sender, unsigned event) override;
    void acceptBuy() override;
    void loadConfigData() override;
    void loadAvatar() override;
    void addToCity() override;
    void loop() override;
    void addShadow() override {}
    void effectSelect(bool showLabels) override;

    bool roseRemains = false; // a dead rose ("OBS_ROS"): removed through the rose requests
    std::string roseType;     // the dead rose's own code
    DataObstacleStruct record;
    bool removalEnded = false; // the finish was asked for or paid
};
