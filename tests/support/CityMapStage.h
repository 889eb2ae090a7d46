#pragma once
// A city map on a running scene: the map manager's maps made at the given map size, the city
// grid given a plain geometry (44 cells, border 2) and the map at scale 1.
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/textures/TextureCache.h"

namespace testing_support {

inline CityMap* stageCityMap(engine::Scene*& scene, int mapWidth, int mapHeight, double originX, double halfWidth,
                             double halfHeight) {
    engine::TextureCache::getInstance();
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    MapMgr::width = mapWidth;
    MapMgr::height = mapHeight;
    MapMgr::scale = 1;
    MapMgr::getInstance()->initMap();
    CityMap* map = MapMgr::getInstance()->getCityMap();
    if (!map) return nullptr;
    map->setGrid(MapMgr::kGridSize, MapMgr::kGridBorder, originX, 0, halfWidth, halfHeight);
    map->loadMapData();
    map->setScale(1.f);
    scene->addChild(map);
    return map;
}

} // namespace testing_support
