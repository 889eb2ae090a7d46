#pragma once
#include "Game/MapObject/MapObject.h"

class StorageObject : public MapObject {
public:
    std::string typeName() const override { return "StorageObject"; }
    void loadConfigData() override;
    // Its picture follows the amount it shows.
    virtual void updateState() { ++stateUpdates; }

    int capacity = 0;     // of its level ("capacity")
    int shownAmount = 0;  // its part of the player's resource
    int stateUpdates = 0; // pictures refreshed
};
