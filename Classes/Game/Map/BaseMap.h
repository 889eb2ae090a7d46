#pragma once
// The base of the game's map layers: a square grid of cells with what stands on them, its
// isometric projection and search graph, and the layer that map pictures and effects are put on.
#include "Game/Map/CLayerPinchZoom.h"

#include <memory>
#include <string>
#include <vector>

class AreaMap;
class AStar;
class AStarNode;
class BuildingObject;
class FramesEffect;
class MapObject;
namespace engine {
class Sprite;
class SpriteBatchNode;
class Texture2D;
} // namespace engine

class BaseMap : public CLayerPinchZoom {
public:
    static BaseMap* create();
    BaseMap();
    ~BaseMap() override;
    std::string typeName() const override { return "BaseMap"; }

    // ---- grid: cells, projection, path finding (BaseMap.cpp) ----
    // Cell types. City grid: CAN_BUILD free, IS_WALL, IS_HOUSE, OBSTACLE. Battle grids: CAN_DROP,
    // CAN_MOVE (walkable, no drop), IS_WALL, CANT_MOVE, OBSTACLE.
    static constexpr int CAN_BUILD = 0;
    static constexpr int CAN_DROP = 0;
    static constexpr int CAN_MOVE = 1;
    static constexpr int IS_WALL = 2;
    static constexpr int IS_HOUSE = 3;
    static constexpr int CANT_MOVE = 3;
    static constexpr int OBSTACLE = 4;
    static constexpr int TIME_TO_DRAG = 100;
    static constexpr int BONUS_FAVORITE = 2147483647;
    static constexpr int RANGE_OF_WALLBREAKER = 10000;
    static constexpr int BONUS_NO_PATH = 200;
    static constexpr int BONUS_WALL = 30;
    // The city grid's side in cells.
    static constexpr int kCitySide = 44;

    // The grid's geometry; the cell arrays are emptied until loadMapData. A new map is a city
    // grid (44 cells, border 2, origin 0, half cell 1) with every cell 0.
    void setGrid(int side, int border, double originX, double originY, double halfWidth, double halfHeight);
    // Every cell 0 (no list is read), then the search graph.
    virtual void loadMapData(const std::vector<int>* list = nullptr);
    // Builds the search graph of the cells; the base builds none.
    virtual void initMapFinder(int width, int height);
    // Empties the cell-type array.
    void reset();
    // Every cell 0, no objects; the graph refreshed.
    void clearMap();

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getBorder() const { return border; }
    double getOriginX() const { return originX; }
    double getOriginY() const { return originY; }
    double getHalfWidth() const { return halfWidth; }
    double getHalfHeight() const { return halfHeight; }
    bool isInGrid(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    int isoToCell(int x, int y) const { return x + y * width; }

    // Cells outside the grid read as 3 and as no object; writes to them are ignored.
    int getCellType(int index) const;
    int getIsoType(int x, int y) const;
    void setCellType(int index, int type);
    void setIsoType(int x, int y, int type);
    MapObject* getCellObj(int index) const;
    MapObject* getIsoObj(int x, int y) const;
    void setCellObj(int index, MapObject* object);
    void setIsoObj(int x, int y, MapObject* object);
    BuildingObject* getCellBuildingObj(int index) const;
    BuildingObject* getIsoBuildingObj(int x, int y) const;
    void setCellBuildingObj(int index, BuildingObject* building);
    void setIsoBuildingObj(int x, int y, BuildingObject* building);

    // Projection between cells (x, y) and map points.
    virtual engine::Vec2 isoToPoint(int x, int y) const;
    // The cell under a map point, truncated toward zero (as a point of whole numbers).
    engine::Vec2 pointToIso(const engine::Vec2& point) const;
    // The cell index under a map point; -1 off the grid.
    int pointToCell(const engine::Vec2& point) const;
    engine::Vec2 cellToIso(int index) const;
    engine::Vec2 cellToPoint(int index) const;

    // The direction code 1..8 from one cell to another; 1 for the same cell.
    int getDirToCell(int from, int to) const;
    // The cells of the way from `from` to `to`, the start left out; empty when there is none.
    std::vector<int> pathTo(int from, int to, int mode, bool firstHeuristic, bool limitExpansions, bool exactGoal,
                            int kind);
    // The way without the cells where it goes straight on (the first and last kept).
    std::vector<int> optimizePath(const std::vector<int>& list) const;

    AreaMap* getAreaMap() const { return areaMap.get(); }
    AStar* getAStar() const { return finder.get(); }
    // The search node of a cell; null outside the grid or before the graph is built. Setting a
    // cell's type sets its node's type too.
    AStarNode* getIsoNode(int x, int y) const;
    // The id of the object standing on the cell, as the search reads it (-1 none).
    void setIsoNodeId(int x, int y, int id);

    // ---- view: batching, effects, debugging (BaseMapView.cpp) ----
    // Makes the layer take touches.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Only initialises the layer.
    virtual void loadMap();
    virtual void touchDelegateRetain();
    virtual void touchDelegateRelease();
    // Takes the effect's sprite out of the effect node and puts it on the map (into the batch of
    // its texture when `batched`) with the effect's visibility and position; the effect stays
    // registered and keeps changing the sprite's frames.
    virtual void addEffect(FramesEffect* effect, bool batched, int zOrder, const std::string& shaderKey);
    // Puts the sprite on the map, into the batch of its texture when `batched`, else at `zOrder`.
    virtual void addEffect(engine::Sprite* sprite, bool batched, int zOrder, const std::string& shaderKey);
    // The map's batch of that texture and shader, made on first use.
    virtual engine::SpriteBatchNode* addBatchNodeForTexture(engine::Texture2D* texture, const std::string& shaderKey);
    // Empties every batch.
    virtual void resetBatchNodeTroop();
    void draw() override;
    // The game screen's area in map coordinates.
    void updateScreenViewRect();
    const engine::Rect& getScreenViewRect() const { return screenViewRect; }
    const std::vector<engine::SpriteBatchNode*>& getBatchNodes() const { return batchNodes; }
    void setDrawGrid(bool on) { drawGrid = on; }
    bool isDrawGrid() const { return drawGrid; }
    // Writes every cell's "(type,id)" to the file, a line per row; the id is the search graph's
    // building id of the cell, -1 without a graph.
    bool trace(const std::string& path) const;
    // The same into kTraceFile in the writable folder.
    bool trace() const;
    // Shows every cell's building id as a 10-point label at the cell's point.
    void showMatrixOfValue();
    // The search graph's building id of a cell; -1 without a graph or outside it.
    int cellBuildingId(int x, int y) const;

    // Map height units per unit of vertex depth: a picture at height y is drawn at depth
    // -y / depthFactor / 100, so that lower pictures come in front.
    float getDepthFactor() const { return depthFactor; }
    void setDepthFactor(float factor) { depthFactor = factor; }
    // The depth of a picture at height y; a factor of 0 counts as 1 (it would make every depth
    // infinite).
    float depthOf(float y) const {
        const float factor = depthFactor == 0.f ? 1.f : depthFactor;
        return -y / factor / 100.f;
    }

    static constexpr int kBatchZOrder = 20000;
    static constexpr unsigned kBatchCapacity = 29;
    static constexpr const char* kTraceFile = "mapc.txt";
    static constexpr int kMatrixLabelTag = 7001;
    static constexpr int kMatrixLabelZOrder = 30001;

protected:
    // A new search graph of the cells (types copied, no buildings) and no searcher yet.
    void buildGraph(int width, int height);
    // grid
    double originX = 0;
    double originY = 0;
    double halfWidth = 1;
    double halfHeight = 1;
    int width = kCitySide;
    int height = kCitySide;
    int border = 2;
    bool drawGrid = false;
    std::vector<int> cellTypes;
    std::vector<MapObject*> cellObjects;        // not owned
    std::vector<BuildingObject*> cellBuildings; // not owned; the city map's, in battle
    std::unique_ptr<AreaMap> areaMap;
    std::unique_ptr<AStar> finder;
    // view
    engine::Rect screenViewRect;
    std::vector<engine::SpriteBatchNode*> batchNodes; // one reference each
    float depthFactor = 1.f;
};
