#pragma once
// The map of the home city. It loads the background of the place shown (the own city, the
// single-player map, the world map, an island, the dungeon), keeps the object the player
// selected, and takes the touches that select and place buildings.
#include "Game/Map/BaseMap.h"
#include "Game/MapObject/MapObject.h"

#include <array>
#include <string>

class ListWall;
namespace engine {
class ParticleSystem;
}

class CityMap : public BaseMap {
public:
    // Background kinds of loadResMapByType.
    static constexpr int kHomeCity = 1;
    static constexpr int kSinglePlayerMap = 2;
    static constexpr int kWorldMap = 3;
    static constexpr int kIsland = 4;
    static constexpr int kDungeon = 5;
    static constexpr int kClanWarBackground = 6;

    static constexpr float kStartScale = 0.65f;
    static constexpr float kTabletScale = 0.45f;
    static constexpr float kWorldMapScale = 0.45f;
    static constexpr int kFallingViewZOrder = 100000;
    // A finger that has left its start by this much in x or y moves instead of tapping.
    static constexpr float kMoveThreshold = 15.f;
    // The background quarters show while the view comes this close to their edge (cells).
    static constexpr int kQuarterMargin = 3;
    // Picture batches of map objects and walls.
    static constexpr int kObjectBatchZOrder = 2;
    static constexpr int kWallBatchZOrder = 5;
    static constexpr int kObjectTopBatchZOrder = 4;
    static constexpr const char* kObjectBatchPicture = "Content/map_obj_bg";
    static constexpr const char* kWallBatchPicture = "buildings/WALL.pvr.ccz";
    // Portal particles only on maps finer than this.
    static constexpr double kPortalParticleScale = 0.6;
    static constexpr const char* kPortalParticles = "particles/roll.plist";
    static constexpr int kPortalEffectFrames = 12;
    static constexpr float kPortalFloatSeconds = 2.f;
    static constexpr float kPortalFloatDistance = -10.f;
    static constexpr int kTutorialSelectStep = 62;

    static CityMap* create();
    bool init() override;
    std::string typeName() const override { return "CityMap"; }

    // The layer at the start scale, with the snowfall when the player chose the theme.
    void loadMap() override;
    // The city's graph holds cell types and building ids; the city searches no ways.
    void initMapFinder(int width, int height) override;
    // The map's own three batches first, then every other.
    void resetBatchNodeTroop() override;

    // Loads the background of `kind`; `withBatchNodes` also makes the picture batches anew.
    virtual void loadResMapByType(int kind, bool withBatchNodes);
    // The kind loaded last; 0 before any.
    int getResMapType() const { return resMapType; }
    // What the last load was asked for besides the kind.
    bool lastLoadMadeBatchNodes() const { return lastWithBatchNodes; }
    int getLoadCount() const { return loads; }
    const std::string& getTiledMapFile() const { return tiledMapFile; }
    const std::array<std::string, 4>& getPictureFiles() const { return pictureFiles; }
    double getPictureScale() const { return pictureScale; }
    // Quarters: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left; null when missing.
    engine::Sprite* getBackgroundPicture(int quarter) const;
    engine::SpriteBatchNode* getObjectBatch() const { return objectBatch; }
    engine::SpriteBatchNode* getWallBatch() const { return wallBatch; }
    engine::SpriteBatchNode* getObjectTopBatch() const { return objectTopBatch; }
    engine::Node* getDebugDrawNode() const { return debugDraw; }
    // The layer the walls' pictures stand on (made on first use), at the wall batch's depth.
    engine::Node* getWallLayer();

    // The background quarters follow what the screen shows.
    virtual void updateViewMap();
    // The quarter rule for a view rectangle in map coordinates.
    void showQuartersFor(const engine::Rect& view);

    // The world portal of the home city.
    virtual void addPortal();
    virtual void removePortal();
    virtual void onClickPortal(engine::Ref* sender, unsigned event);
    virtual void visitWorldMap();
    engine::Sprite* getPortalBase() const { return portalBase; }
    engine::Node* getPortalButton() const { return portalButton; }
    engine::ParticleSystem* getPortalParticles() const { return portalParticles; }

    // Selects the object (null forgets the selection without the steps of deselecting).
    virtual void setSelectedBuilding(MapObject* object);
    // Puts the selection down.
    virtual void deselectBuilding();
    // The city's objects are about to go (a new city from the server): a row of walls picked up
    // (or put down last) is dropped without the steps of deselecting, as it holds its walls
    // without a reference. Any other selection stays.
    void forgetWallRow();
    MapObject* getSelectedBuilding() const { return selectedBuilding.get(); }
    MapObject* getPreviousSelected() const { return previousSelected.get(); }
    const engine::Vec2& getSelectedStartCell() const { return selectedStartCell; }
    bool isLastPositionValid() const { return lastPosValid; }
    // A row of walls turned on the spot tells whether it may be put down there.
    void setLastPositionValid(bool valid) { lastPosValid = valid; }
    bool isDragging() const { return dragging; }
    bool isTouchMoved() const { return touchMoved; }
    // Where a new object from the shop is about to stand, marked on the map while placing.
    void setPlacingMarker(bool shown) { placingMarker = shown; }
    bool isPlacingMarkerShown() const { return placingMarker; }

    // A panel the map shows over the city (a place's own controls); null for none.
    void setExtraPanel(engine::Node* panel) { extraPanel.reset(panel); }
    engine::Node* getExtraPanel() const { return extraPanel.get(); }
    // Hides the panel when one is shown.
    virtual void hideExtraPanel();

    // The city cell under a touch's screen location.
    engine::Vec2 cellUnder(const engine::Vec2& screenPoint) const;

    void ccTouchesBegan(const std::vector<engine::Touch*>& list, engine::Event* event) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& list, engine::Event* event) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& list, engine::Event* event) override;

    ~CityMap() override;

protected:
    void removeBackground();
    void makeBatchNodes();
    void dropBatchNodes();
    // Only this finger is down.
    bool oneTouch(const std::vector<engine::Touch*>& list);
    // A tap that deselected: the cell goes to grave stones, roses, goats, then the buildings.
    void offerCell(const engine::Vec2& cell, const engine::Vec2& mapPoint);
    // What a drop (or a tap on the selection) in the own city settles.
    void dropSelection();

    engine::RefPtr<MapObject> selectedBuilding;
    engine::RefPtr<MapObject> previousSelected;
    engine::Vec2 selectedStartCell;
    engine::Vec2 touchStartPoint;
    bool lastPosValid = true;
    bool dragging = false;
    engine::Node* debugDraw = nullptr; // a child
    std::string tiledMapFile;
    std::array<std::string, 4> pictureFiles;
    double pictureScale = 0;
    engine::Vec2 touchMapPoint;
    bool touchBegan = false;
    std::array<engine::Sprite*, 4> backgroundPictures{}; // children
    engine::SpriteBatchNode* objectBatch = nullptr;      // one reference each, children
    engine::SpriteBatchNode* wallBatch = nullptr;
    engine::SpriteBatchNode* objectTopBatch = nullptr;
    int resMapType = 0;
    engine::Sprite* portalBase = nullptr; // children of the map
    engine::Node* portalButton = nullptr;
    engine::ParticleSystem* portalParticles = nullptr;
    bool touchMoved = false;

    bool lastWithBatchNodes = false;
    int loads = 0;
    bool placingMarker = false;
    engine::RefPtr<engine::Node> extraPanel;
    engine::Node* fallingView = nullptr; // a child
    engine::RefPtr<engine::Node> wallLayer;
};
