#pragma once
#include "Game/MapObject/MapObject.h"
#include "Game/GameData/TroopStruct.h"

#include <vector>

class ClanCastleObject : public MapObject {
public:
    std::string typeName() const override { return "ClanCastleObject"; }

    long long lastRequestTime = 0;
    std::vector<TroopStruct> troops;
};
