#include "Game/Items/DataInventoryItem.h"

#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/Rose.h"
#include "Game/Views/CityHudView.h"
#include "engine/base/Log.h"

std::string DataInventoryItem::getType(bool byType) const {
    if (type == 0) return "g" + std::to_string(level);
    std::string key = "ITEM_" + std::to_string(type);
    if (!byType) key += "_" + std::to_string(level);
    return key;
}

void DataInventoryItem::useItemOnMap(int, const std::string& code, MapObject* near) {
    GameDataMgr* data = GameDataMgr::getInstance();
    const bool rose = Utility::getObjectType(code) == "ROS";
    data->repeatBuildType = rose ? code : "";
    if (!rose) {
        engine::log("useItemOnMap: no map object for %s", code.c_str());
        return;
    }
    auto* object = new Rose();
    engine::RefPtr<MapObject> keep(object);
    object->release();
    object->setType(code);
    object->level = 1;
    object->state = MapObject::kStateNotPlaced;
    object->id = data->myInfo.lastObjectId + 1;
    object->loadConfigData();
    const GridPos at = data->getAvaiablePositionOnMap(object, near);
    object->posX = at.x;
    object->posY = at.y;
    CityHudView::get().addBuilding(object);
    if (CityMgr* city = CityMgr::getCurInstance()) city->showCityGUI(false);
}
