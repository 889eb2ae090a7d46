#pragma once
#include "Game/MapObject/MapObject.h"
#include "Game/GameData/TroopStruct.h"

#include <vector>

class SpellFactoryObject : public MapObject {
public:
    std::string typeName() const override { return "SpellFactoryObject"; }

    std::vector<TroopStruct> spellQueue; // spell type and count
};
