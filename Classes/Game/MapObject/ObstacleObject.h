#pragma once
#include "Game/MapObject/MapObject.h"

class CmdReceiveRemoveComplete;

class ObstacleObject : public MapObject {
public:
    std::string typeName() const override { return "ObstacleObject"; }
    void loadConfigData() override;
    // The removal's rewards: premium currency to the player.
    virtual void getReward(CmdReceiveRemoveComplete* reply);
    bool removing = false; // a builder is taking it away
};
