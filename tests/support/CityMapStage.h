#pragma once
// A city map for a test: the map manager's maps made at the given map size, the city grid given
// a plain geometry (44 cells, border 2) and the map at scale 1, on a node or on a new scene.
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/textures/TextureCache.h"

#include <utility>

namespace testing_support {

// The sample map's geometry: a 44-cell diamond of 32 x 24 half cells from (1408, 0).
inline void useSampleMapGeometry() {
    MapMgr::width = 2816;
    MapMgr::height = 2112;
    MapMgr::MaxOffsetX = 1408;
    MapMgr::MaxOffsetY = 0;
    MapMgr::MaxHalfWidth = 32;
    MapMgr::MaxHalfHeight = 24;
}

// The map manager's maps made on the sample geometry at scale 1.
inline void useSampleCityMap() {
    useSampleMapGeometry();
    MapMgr::scale = 1;
    MapMgr::getInstance()->initMap();
}

// The map under parent; one the map manager already put under it (the game screen) stays where
// it is.
inline CityMap* stageCityMapOn(engine::Node* parent, int mapWidth, int mapHeight, double originX, double halfWidth,
                               double halfHeight) {
    engine::TextureCache::getInstance();
    MapMgr::width = mapWidth;
    MapMgr::height = mapHeight;
    MapMgr::scale = 1;
    MapMgr::getInstance()->initMap();
    CityMap* map = MapMgr::getInstance()->getCityMap();
    if (!map || !parent) return nullptr;
    map->setGrid(MapMgr::kGridSize, MapMgr::kGridBorder, originX, 0, halfWidth, halfHeight);
    map->loadMapData();
    map->setScale(1.f);
    if (map->getParent() != parent) {
        if (map->getParent()) map->removeFromParentAndCleanup(false);
        parent->addChild(map);
    }
    return map;
}

// The map point of city coordinates (fractions inside a cell) on the city grid's projection.
inline engine::Vec2 cityPoint(const CityMap& city, double fx, double fy) {
    return engine::Vec2(static_cast<float>(city.getOriginX() + (fx - fy) * city.getHalfWidth()),
                        static_cast<float>(city.getOriginY() + (fx + fy) * city.getHalfHeight()));
}

// The same on a new scene, which runs.
inline CityMap* stageCityMap(engine::Scene*& scene, int mapWidth, int mapHeight, double originX, double halfWidth,
                             double halfHeight) {
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    return stageCityMapOn(scene, mapWidth, mapHeight, originX, halfWidth, halfHeight);
}

// A city walker's fine cell as (x, y).
template <class Walker> std::pair<int, int> fineCellOf(const Walker* w) {
    const int cell = w->mover.getCurCel();
    return {cell % BattleMap::kSide, cell / BattleMap::kSide};
}

} // namespace testing_support
