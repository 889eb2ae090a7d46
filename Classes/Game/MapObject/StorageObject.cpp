#include "Game/MapObject/StorageObject.h"

#include "Game/Data/JsonMgr.h"

void StorageObject::loadConfigData() { capacity = JsonMgr::getInstance()->getDataStorage(type, level).capacity; }
