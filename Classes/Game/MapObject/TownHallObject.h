#pragma once
#include "Game/MapObject/MapObject.h"

class TownHallObject : public MapObject {
public:
    std::string typeName() const override { return "TownHallObject"; }
    void loadConfigData() override;

    int capacity = 0;    // gold and elixir it holds each ("capacity" of its level)
    int shownGold = 0;   // its part of the player's gold
    int shownElixir = 0; // and of the elixir
};
