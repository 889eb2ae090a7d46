#include "Game/MapObject/TownHallObject.h"

#include "Game/Data/JsonMgr.h"

void TownHallObject::loadConfigData() { capacity = JsonMgr::getInstance()->getDataTownHall(level).capacity; }
