#pragma once
// The map manager: the three grids the game reasons about space on (the city map, the battle map
// and the range map), kept in step with the objects standing on them, and the map's geometry.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Types.h"

#include <string>
#include <vector>

namespace engine {
class LayerColor;
class Node;
class Sprite;
} // namespace engine
class BaseMap;
class BattleMap;
class BattleObject;
class BuildingObject;
class CityMap;
class RangeMap;
class MapObject;

class MapMgr : public ManagerInstance<MapMgr> {
public:
    virtual ~MapMgr();

    // getMapConfig, initMap, createAttackRange.
    virtual void init();
    // Reads "Map.json": the sizes, offsets and half cells, multiplied by its "scale"; logs them
    // before and after.
    virtual void getMapConfig();
    static constexpr const char* kMapConfigFile = "Map.json";
    // Makes the range map, the city map and the battle map (unless they exist); the battle map
    // and the range map are children of the city map.
    virtual void initMap();
    static constexpr int kBattleMapZOrder = 29999;
    static constexpr int kRangeMapZOrder = 10001;
    static constexpr int kRangePictureZOrder = 100000;
    // The screen the city map is shown on.
    static constexpr int kGameScreenId = 2;

    // Null before initMap.
    BaseMap* getCurrentMap() const { return currentMap; }
    CityMap* getCityMap() const { return cityMap; }
    BattleMap* getBattleMap() const { return battleMap; }
    RangeMap* getRangeMap() const { return rangeMap; }

    // The city grid: 44 cells a side, the outer 2 on each side a border nothing stands on.
    static constexpr int kGridSize = 44;
    static constexpr int kGridBorder = 2;

    // An object added to the city or dropped at a new place enters all three grids; `index` is
    // its id on the battle grids.
    virtual void updateMapLogic(MapObject* object, int index);
    // The object's cells are free again on all three grids.
    virtual void unSetBuilding(MapObject* object);
    // A battle building enters (or leaves) the grids.
    virtual void updateBatteMapLogic(BuildingObject* building, int index);
    virtual void unSetBuildingBattleMap(BuildingObject* building);
    // True when the footprint lies inside the border and every city cell of it is free.
    virtual bool checkValidPos(int x, int y, int width, int height) const;
    // The city cell a battle cell lies in.
    static int convertBattleCellToCityCell(int battleCell);
    // Empties all three grids and hides the range pictures.
    virtual void clearMap();

    // The map's middle at the middle of the visible screen.
    virtual void setMapToCenter();
    virtual void zoomInMap();
    virtual void zoomOutMap();
    // Shakes the layer `times` times: a move of (4, 4) over 0.1 s and back.
    virtual void vibrateMap(engine::Node* layer, int times);
    static constexpr float kZoomStep = 0.1f;

    // The attack-range pictures ("range.png", "range_safe.png"), hidden on the city map.
    virtual void createAttackRange();
    virtual void showCastRange(const engine::Vec2& point, float outer, float inner);
    virtual void hideCastRange();
    virtual void showAttackRangeHasDir(const engine::Vec2& point, float radius, int dir);
    // The air sweeper's sign "rada/rada%d.png" for a direction, on the city map.
    virtual void createSignCastRangeAirSweeper(int dir);
    engine::Sprite* getAttackRangePicture() const { return attackRange; }
    engine::Sprite* getSafeRangePicture() const { return safeRange; }
    engine::Sprite* getAirSweeperSign() const { return airSweeperSign; }
    // Whether `to` lies in the sector of direction `dir` (1..8) seen from `from`.
    static bool checkInDir(const engine::Vec2& from, const engine::Vec2& to, int dir);
    // True when a corner of the rectangle lies in the city map's screen view.
    virtual bool checkViewInScreen(const engine::Rect& rect, int code) const;

    // Battle area queries: new lists of the battle's objects in object-list order. In range means
    // dy^2 * 1.77 + dx^2 <= r^2 from the point to the object's position; r 0 takes everything.
    // `sameSide` picks the source's side, else the other side. None without a source.
    //
    // Of kind `kind` (any when kind < 1), never kinds 6 to 10, of the source's target layer when
    // it names one, no burrowing miner of the other side, no clan castle that is not rebuilt.
    virtual std::vector<BattleObject*> getObjectInAreaByType(const BattleObject* source, const engine::Vec2& point,
                                                             double r, int kind, bool sameSide) const;
    // Of movement layer `layer`, never kinds 6 to 10, no burrowing miner, no clan castle that is
    // not rebuilt.
    virtual std::vector<BattleObject*> getObjectInArea(const BattleObject* source, const engine::Vec2& point, double r,
                                                       int layer, bool sameSide) const;
    // Never kinds 6 to 10, no burrowing miner, no clan castle that is not rebuilt.
    virtual std::vector<BattleObject*> getListObject(const BattleObject* source, const engine::Vec2& point, double r,
                                                     bool sameSide) const;
    // The source's own side's flying objects, the source itself left out.
    virtual std::vector<BattleObject*> getFlyingObjectInArea(const BattleObject* source, const engine::Vec2& point,
                                                             double r) const;
    // Draws the city grid's lines.
    virtual void enableCityGridView(bool on);
    virtual void traceMap() {}

    // The map's size in points and its geometry, from "Map.json" (times its "scale").
    static int width;
    static int height;
    static double MaxOffsetX;
    static double MaxOffsetY;
    static double MaxHalfWidth;
    static double MaxHalfHeight;
    // The map's zoom class, from "Map.json"; 1 before it is read.
    static double scale;
    // Logic runs per accepted frame; above 1 only to fast-forward replays.
    static int speed;

protected:
    friend class ManagerInstance<MapMgr>;
    MapMgr() = default;
    void instanceEnding();
    // A picture on the city map at the range pictures' depth, hidden; null (logged) when it
    // cannot be had. One reference for the caller.
    engine::Sprite* addRangePicture(const std::string& file);
    // Writes an object's footprint into the city cells and the two battle grids.
    void markGrids(const std::string& code, int x, int y, int w, int h, int index, bool inBattle);
    void unmarkGrids(const std::string& code, int x, int y, int w, int h);
    // "shadow.png" at the middle of the visible screen.
    void addShadow(engine::Node* screen);
    // Every placed wall of the player works out its connections again.
    void zoomBy(float step);
    BaseMap* currentMap = nullptr;            // the map shown: the city map after initMap
    CityMap* cityMap = nullptr;               // one reference
    BattleMap* battleMap = nullptr;           // one reference
    RangeMap* rangeMap = nullptr;             // one reference
    engine::Sprite* attackRange = nullptr;    // "range.png", one reference
    engine::Sprite* safeRange = nullptr;      // "range_safe.png", one reference
    engine::Sprite* airSweeperSign = nullptr; // made on first show, one reference
};

// A shade from opaque black to transparent white along `direction`, of that size, at opacity
// 180. The engine has no gradient layer, so this is a plain black layer of that opacity.
engine::LayerColor* createShadow(const engine::Vec2& direction, const engine::Size& size);
