#include "Game/MapObject/BuilderHutObject.h"

#include "Game/Data/JsonMgr.h"
#include "Game/Data/GameDataMgr.h"

#include <algorithm>
#include <vector>

void BuilderHutObject::loadConfigData() {
    MapObject::loadConfigData();
    // A hut's record is by its ordinal number: its place among the huts, or the next one for a
    // new hut.
    const std::vector<BuilderHutObject*> huts = GameDataMgr::getInstance()->getBuilderHutList();
    const auto at = std::find(huts.begin(), huts.end(), this);
    const int ordinal = static_cast<int>(at - huts.begin()) + 1;
    const auto c = JsonMgr::getInstance()->getDataBuilerHut(ordinal);
    setCurrentRecord(c.width, c.height, c.hitpoints);
    // Huts are bought in G and stand at once; they need no builder of their own.
    setNextJob(0, 0, 0, 0, c.coin, 0);
    needBuilder = false;
}
