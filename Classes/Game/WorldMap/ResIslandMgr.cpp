#include "Game/WorldMap/ResIslandMgr.h"

#include "engine/base/Log.h"

void ResIslandMgr::showSelectIslandGUI() { engine::log("ResIslandMgr: the island choice is not built yet"); }
