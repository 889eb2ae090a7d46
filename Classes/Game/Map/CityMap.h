#pragma once
// The map of the home city. It loads the background of the place shown (the own city, the
// single-player map, the world map, an island, the dungeon), keeps the object the player
// selected, and takes the touches that select and place buildings.
#include "Game/Map/BaseMap.h"
#include "Game/MapObject/MapObject.h"

class CityMap : public BaseMap {
public:
    // Background kinds of loadResMapByType.
    static constexpr int kHomeCity = 1;
    static constexpr int kSinglePlayerMap = 2;
    static constexpr int kWorldMap = 3;
    static constexpr int kIsland = 4;
    static constexpr int kDungeon = 5;
    static constexpr int kClanWarBackground = 6;

    static CityMap* create();
    std::string typeName() const override { return "CityMap"; }

    // Loads the background of `kind`; `withBatchNodes` also makes the picture batches anew.
    virtual void loadResMapByType(int kind, bool withBatchNodes);
    // The kind loaded last; 0 before any.
    int getResMapType() const { return resMapType; }
    // What the last load was asked for besides the kind.
    bool lastLoadMadeBatchNodes() const { return lastWithBatchNodes; }
    int getLoadCount() const { return loads; }

    // The background quarters follow what the screen shows.
    virtual void updateViewMap() {}

    // The object the player selected (null deselects).
    virtual void setSelectedBuilding(MapObject* object) { selectedBuilding.reset(object); }
    MapObject* getSelectedBuilding() const { return selectedBuilding.get(); }
    // Where a new object from the shop is about to stand, marked on the map while placing.
    void setPlacingMarker(bool shown) { placingMarker = shown; }
    bool isPlacingMarkerShown() const { return placingMarker; }

    // A panel the map shows over the city (a place's own controls); null for none.
    void setExtraPanel(engine::Node* panel) { extraPanel.reset(panel); }
    engine::Node* getExtraPanel() const { return extraPanel.get(); }
    // Hides the panel when one is shown.
    virtual void hideExtraPanel();

protected:
    int resMapType = 0;
    bool lastWithBatchNodes = false;
    int loads = 0;
    engine::RefPtr<MapObject> selectedBuilding;
    bool placingMarker = false;
    engine::RefPtr<engine::Node> extraPanel;
};
