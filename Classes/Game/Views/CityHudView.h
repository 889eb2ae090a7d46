#pragma once
// What the city controller and the code below the screens ask of the city's head-up display: its panels, the loading curtain, the match-finding window, the chat panel, the shop and the friend panel.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
#include "Engine/Utility/GameProvider.h"
#include "engine/base/Types.h"

#include <string>

class MapObject;
struct DataInventoryItem;

class CityHudView : public GameProvider<CityHudView> {
public:
    virtual ~CityHudView() = default;

    // What the map objects ask of the city screens.
    // The item's picture flies from `from` (world coordinates) to the right-hand panel; false when
    // that panel is not there.
    virtual bool flyItemToRightPanel(DataInventoryItem*, const engine::Vec2&) { return false; }
    // The layout editor: an object it leaves alone (with no editor, every one); the editor's
    // queue takes an object off the map; a wall put down brings the next queued one of that code
    // and level beside `lastWall`.
    virtual bool isIgnoredByLayoutEditor(const MapObject*) { return true; }
    virtual void putToLayoutQueue(const MapObject*) {}
    virtual void findNewBuildingInLayout(const std::string&, int, MapObject*) {}
};
