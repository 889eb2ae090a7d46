#include "Game/GUIs/Shop/ShopGUI.h"

#include "Engine/Utility/CStringUtils.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/MapObject/Wall.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

namespace {
// The kinds the shop places in series, by code prefix.
MapObject* newOfCode(const std::string& code) {
    if (code == "WAL_1") return new Wall();
    if (CStringUtils::startsWith(code, "TRA")) return new TrapObject();
    return nullptr;
}
} // namespace

void ShopGUI::continueShopping(MapObject* previous) {
    GameDataMgr* data = GameDataMgr::getInstance();
    const std::string code = data->repeatBuildType;
    if (code.empty()) return;
    MapObject* object = newOfCode(code);
    if (!object) {
        engine::log("ShopGUI: no series of %s", code.c_str());
        return;
    }
    engine::RefPtr<MapObject> keep(object);
    object->release();
    object->type = code;
    object->level = 1;
    object->state = MapObject::kStateNotPlaced;
    object->id = data->myInfo.lastObjectId + 1;
    object->loadConfigData();
    const GridPos at = data->getAvaiablePositionOnMap(object, previous);
    object->posX = at.x;
    object->posY = at.y;
    addBuilding(object);
}

void ShopGUI::addBuilding(MapObject* object) {
    CityMap* map = MapMgr::getInstance()->getCityMap();
    if (!object || !map) return;
    engine::RefPtr<MapObject> keep(object);
    map->deselectBuilding();
    object->setMoveState(object->checkValid() ? 2 : 1);
    object->addToCity();
    map->setSelectedBuilding(object);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    map->moveViewPointTo(map->isoToPoint(object->posX, object->posY),
                         engine::Vec2(visible.width / 2, visible.height / 2), kMoveViewSeconds);
    if (CityMgr* city = CityMgr::getCurInstance()) city->showShop(false);
}
