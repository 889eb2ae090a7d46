#include "Game/MapObject/ArmyCampObject.h"

#include "Game/Data/JsonMgr.h"

void ArmyCampObject::loadConfigData() { capacity = JsonMgr::getInstance()->getDataArmyCamp(level).capacity; }
