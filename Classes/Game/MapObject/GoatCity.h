#pragma once
// The goat of the goat event, kept in the player's city until it is sent home.
#include "Game/MapObject/MapObject.h"

class GoatCity : public MapObject {
public:
    std::string typeName() const override { return "GoatCity"; }
    // The feed and send buttons' actions.
    virtual void feedGoat(engine::Ref*, unsigned) {}
    virtual void harvestGoat(engine::Ref*, unsigned) {}
};
