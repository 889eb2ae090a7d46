#include "Game/Map/BattleMap.h"

BattleMap* BattleMap::create() { return engine::create<BattleMap>(); }
