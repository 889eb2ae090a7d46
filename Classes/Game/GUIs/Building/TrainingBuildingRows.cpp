/*
 * Passes the training buildings' row calls on to two singleton screens with unchanged arguments,
 * looking each screen up at call time.
 */
#include "Game/GUIs/Building/TrainingBuildingRows.h"

#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/Items/ReduceTimeGUI.h"

void TrainingBuildingRows::addInfoImage(const std::string& icon, int value, const std::string& extra) {
    BuildingInfoGUI::getInstance()->addInfoImage(icon, value, extra);
}

void TrainingBuildingRows::startReduceTime(MapObject* object) {
    ReduceTimeGUI::getInstance()->startWithBuilding(object);
}
