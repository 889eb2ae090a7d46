#pragma once
#include "Game/MapObject/MapObject.h"
#include "Game/GameData/TroopStruct.h"

#include <vector>

class BarrackObject : public MapObject {
public:
    std::string typeName() const override { return "BarrackObject"; }

    std::vector<TroopStruct> trainQueue;
};
