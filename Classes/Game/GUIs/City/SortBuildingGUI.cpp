#include "Game/GUIs/City/SortBuildingGUI.h"

#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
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
