#include "Game/GUIs/WorldMap/WorldMapScreens.h"

#include "Game/GUIs/WorldMap/ResIslandWorldMapNotify.h"

void WorldMapScreens::showResIslandNotice() {
    if (ResIslandWorldMapNotify* notice = ResIslandWorldMapNotify::getInstane()) notice->startDialog();
}
