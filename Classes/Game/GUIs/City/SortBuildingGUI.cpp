#include "Game/GUIs/City/SortBuildingGUI.h"

#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"

#include <algorithm>

void SortBuildingGUI::startSortMode(int sortMode) {
    mode = sortMode;
    entries.clear();
    queue.clear();
    for (const MapObject* object : GameDataMgr::getInstance()->getBuildingList())
        if (object->state != MapObject::kStateNotPlaced) entries.insert(object->id);
    const bool wasEditing = GameDataMgr::isEditMode;
    GameDataMgr::isEditMode = true;
    if (CityMgr* city = CityMgr::getCurInstance(); city && !wasEditing) city->updateWalkersForEditor(true);
}

void SortBuildingGUI::endSortMode() {
    const bool wasEditing = GameDataMgr::isEditMode;
    GameDataMgr::isEditMode = false;
    entries.clear();
    if (CityMgr* city = CityMgr::getCurInstance(); city && wasEditing) city->updateWalkersForEditor(false);
}

bool SortBuildingGUI::isIgnore(const MapObject* object) const {
    if (!object || object->state == MapObject::kStateNotPlaced) return true;
    const std::string prefix = Utility::getObjectType(object->type);
    if (prefix == "OBS" || prefix == "ROS") return true;
    if (prefix == "CLC" && object->state == MapObject::kStateRuined) return true;
    return entries.count(object->id) == 0;
}

void SortBuildingGUI::putToQueue(const MapObject* object) {
    if (!object || std::find(queue.begin(), queue.end(), object->id) != queue.end()) return;
    queue.push_back(object->id);
}

void SortBuildingGUI::findNewBuilding(const std::string& code, int level, MapObject* lastWall) {
    CityMap* map = MapMgr::getInstance()->getCityMap();
    if (!map) return;
    map->deselectBuilding();
    GameDataMgr* data = GameDataMgr::getInstance();
    const auto queued = std::find_if(queue.begin(), queue.end(), [&](int id) {
        const MapObject* o = data->getBuilding(id);
        return o && o->type == code && o->level == level;
    });
    if (queued == queue.end()) return;
    MapObject* next = data->getBuilding(*queued);
    queue.erase(queued);
    const GridPos at = data->getAvaiablePositionOnMap(next, lastWall);
    next->setPosition(at.x, at.y);
    next->state = MapObject::kStateNotPlaced;
    map->setSelectedBuilding(next);
    const bool valid = next->checkValid();
    next->setMoveState(valid ? 2 : 1);
    map->setLastPositionValid(valid);
}
