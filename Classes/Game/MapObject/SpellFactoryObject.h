#pragma once
#include "Game/MapObject/MapObject.h"
#include "Game/GameData/TroopStruct.h"

#include <vector>

class SpellFactoryObject : public MapObject {
public:
    std::string typeName() const override { return "SpellFactoryObject"; }
    virtual void cancelRealTroop(bool accepted) { lastCancelAccepted = accepted; }
    virtual void finishTroop(bool accepted) { lastFinishAccepted = accepted; }
    bool lastCancelAccepted = false;
    bool lastFinishAccepted = false;

    std::vector<TroopStruct> spellQueue; // spell type and count
};
