#include "Game/Map/MapMgr.h"

#include "Engine/Utility/JsonFile.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/RangeMap.h"
#include "Game/MapObject/MapObject.h"
#include "engine/base/Director.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <rapidjson/document.h>

namespace {
double number(const rapidjson::Value& obj, const char* key, double fallback) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd() || !it->value.IsNumber()) return fallback;
    return it->value.GetDouble();
}
} // namespace

int MapMgr::width = 0;
int MapMgr::height = 0;
double MapMgr::MaxOffsetX = 0;
double MapMgr::MaxOffsetY = 0;
double MapMgr::MaxHalfWidth = 0;
double MapMgr::MaxHalfHeight = 0;
double MapMgr::scale = 1.0;
int MapMgr::speed = 1;
ENGINE_RESETS_TO_START(MapMgr::width);
ENGINE_RESETS_TO_START(MapMgr::height);
ENGINE_RESETS_TO_START(MapMgr::MaxOffsetX);
ENGINE_RESETS_TO_START(MapMgr::MaxOffsetY);
ENGINE_RESETS_TO_START(MapMgr::MaxHalfWidth);
ENGINE_RESETS_TO_START(MapMgr::MaxHalfHeight);
ENGINE_RESETS_TO_START(MapMgr::scale);
ENGINE_RESETS_TO_START(MapMgr::speed);

MapMgr::~MapMgr() { instanceEnding(); }

void MapMgr::instanceEnding() {
    BaseMap* maps[] = {battleMap, rangeMap, cityMap};
    for (BaseMap* map : maps) {
        if (!map) continue;
        map->removeFromParentAndCleanup(true);
        map->release();
    }
    battleMap = nullptr;
    rangeMap = nullptr;
    cityMap = nullptr;
    currentMap = nullptr;
}

void MapMgr::init() {}

void MapMgr::initMap() {
    if (!rangeMap) {
        rangeMap = RangeMap::create();
        rangeMap->retain();
    }
    if (!cityMap) {
        cityMap = CityMap::create();
        cityMap->retain();
    }
    if (!battleMap) {
        battleMap = BattleMap::create();
        battleMap->retain();
        cityMap->addChild(battleMap, kBattleMapZOrder);
    }
    currentMap = cityMap;
}

void MapMgr::updateMapLogic(MapObject*, int) {}
void MapMgr::unSetBuilding(MapObject*) {}
void MapMgr::updateBatteMapLogic(BuildingObject*, int) {}
void MapMgr::unSetBuildingBattleMap(BuildingObject*) {}

bool MapMgr::checkValidPos(int x, int y, int w, int h) const {
    if (x < kGridBorder || y < kGridBorder || x + w > kGridSize - kGridBorder || y + h > kGridSize - kGridBorder)
        return false;
    if (!cityMap) return true;
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            if (cityMap->getIsoType(x + i, y + j) != 0) return false;
    return true;
}

int MapMgr::convertBattleCellToCityCell(int battleCell) {
    const int x = battleCell % BattleMap::kSide / BattleMap::kCellsPerCityCell;
    const int y = battleCell / BattleMap::kSide / BattleMap::kCellsPerCityCell;
    return x + y * kGridSize;
}

void MapMgr::clearMap() {}

void MapMgr::setMapToCenter() {
    if (!currentMap) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    currentMap->setPosition(engine::Vec2(visible.width / 2 - width / 2.f, visible.height / 2 - height / 2.f));
}

void MapMgr::zoomInMap() {}
void MapMgr::zoomOutMap() {}
void MapMgr::vibrateMap(engine::Node*, int) {}
void MapMgr::createAttackRange() {}
void MapMgr::showCastRange(const engine::Vec2&, float, float) {}
void MapMgr::hideCastRange() {}
void MapMgr::showAttackRangeHasDir(const engine::Vec2&, float, int) {}
void MapMgr::createSignCastRangeAirSweeper(int) {}
bool MapMgr::checkInDir(const engine::Vec2&, const engine::Vec2&, int) { return false; }
bool MapMgr::checkViewInScreen(const engine::Rect&, int) const { return false; }
void MapMgr::enableCityGridView(bool) {}

void MapMgr::getMapConfig() {
    auto doc = jsonfile::load("Map.json");
    if (!doc || !doc->IsObject()) {
        engine::log("MapMgr: Map.json missing or not an object");
        return;
    }
    scale = number(*doc, "scale", 1.0);
    width = static_cast<int>(number(*doc, "width", 0) * scale);
    height = static_cast<int>(number(*doc, "height", 0) * scale);
    MaxOffsetX = number(*doc, "MaxOffsetX", 0) * scale;
    MaxOffsetY = number(*doc, "MaxOffsetY", 0) * scale;
    MaxHalfWidth = number(*doc, "MaxHalfWidth", 0) * scale;
    MaxHalfHeight = number(*doc, "MaxHalfHeight", 0) * scale;
}
