#include "Game/Map/MapMgr.h"

#include "Engine/Utility/JsonFile.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/RangeMap.h"
#include "Game/MapObject/MapObject.h"
#include "engine/base/Director.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <initializer_list>
#include <rapidjson/document.h>

namespace {
double number(const rapidjson::Value& obj, const char* key, double fallback) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd() || !it->value.IsNumber()) return fallback;
    return it->value.GetDouble();
}
} // namespace

int MapMgr::speed = 1;
double MapMgr::scale = 1.0;
ENGINE_RESETS_TO_START(MapMgr::speed);
ENGINE_RESETS_TO_START(MapMgr::scale);

MapMgr::~MapMgr() {
    BaseMap* maps[] = {battleMap, rangeMap, cityMap};
    for (BaseMap* map : maps) {
        if (!map) continue;
        map->removeFromParentAndCleanup(true);
        map->release();
    }
    battleMap = nullptr;
    rangeMap = nullptr;
    cityMap = nullptr;
}

void MapMgr::init() {}

void MapMgr::initMap() {
    if (!cityMap) {
        cityMap = CityMap::create();
        cityMap->retain();
    }
    if (!rangeMap) {
        rangeMap = RangeMap::create();
        rangeMap->retain();
    }
    if (!battleMap) {
        battleMap = BattleMap::create();
        battleMap->retain();
        cityMap->addChild(battleMap, kBattleMapZOrder);
    }
}

namespace {
bool overlaps(const MapObject* a, const MapObject* b) {
    return a->gridX < b->gridX + b->width && b->gridX < a->gridX + a->width && a->gridY < b->gridY + b->height &&
           b->gridY < a->gridY + a->height;
}
} // namespace

bool MapMgr::checkValidPos(const MapObject* object) const {
    if (!object || object->width < 1 || object->height < 1) return false;
    const int last = kGridSize - kGridBorder;
    if (object->gridX < kGridBorder || object->gridY < kGridBorder || object->gridX > last - object->width ||
        object->gridY > last - object->height)
        return false;
    const GameDataMgr* data = GameDataMgr::getCurInstance();
    if (!data) return true;
    for (const MapObject* other : data->getBuildingList())
        if (other != object && other->state != MapObject::kStateNotPlaced && overlaps(object, other)) return false;
    return true;
}

void MapMgr::setMapToCenter() {
    if (!mapNode) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    mapNode->setPosition(engine::Vec2(visible.width / 2 - width / 2, visible.height / 2 - height / 2));
}

void MapMgr::getMapConfig() {
    auto doc = jsonfile::load("Map.json");
    if (!doc || !doc->IsObject()) {
        engine::log("MapMgr: Map.json missing or not an object");
        return;
    }
    scale = number(*doc, "scale", 1.0);
    width = static_cast<float>(number(*doc, "width", 0) * scale);
    height = static_cast<float>(number(*doc, "height", 0) * scale);
    maxOffsetX = static_cast<float>(number(*doc, "MaxOffsetX", 0) * scale);
    maxOffsetY = static_cast<float>(number(*doc, "MaxOffsetY", 0) * scale);
    maxHalfWidth = static_cast<float>(number(*doc, "MaxHalfWidth", 0) * scale);
    maxHalfHeight = static_cast<float>(number(*doc, "MaxHalfHeight", 0) * scale);
}
