#pragma once
// Where a goat or a farmer stops in the city: the building it is at, on the fine grid (three cells
// per city cell). Both walk from one building to the next and stand beside it; this is what they
// share of it.
#include "engine/base/Types.h"

#include <optional>
#include <string>
#include <vector>

class BaseMoving;

// A building a walker may go to: its code, first city cell and footprint in city cells.
struct StopBuilding {
    std::string type;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct WalkerStop {
    static constexpr const char* kTownHall = "TOW_1";
    // A walker stands beside the town hall facing this way.
    static constexpr int kTownHallFacing = 5;

    std::string type;
    int homeX = 0; // fine-grid corner of the building
    int homeY = 0;
    int areaWidth = 9; // the building's footprint on the fine grid
    int areaHeight = 9;
    int homeCell = 0; // fine cell at the building's centre
    int homeMode = 0; // 1: walk there at once
    bool door = false;

    // The building becomes the stop; the centre cell is found on the fine map when there is one.
    void take(const StopBuilding& building, int mode);
    // A fine-grid point beside the building: at the town hall the first or last column at any row,
    // at a door building in front of its door, elsewhere on its last column or its last row. A
    // building without cells gives its corner and draws nothing.
    engine::Vec2 randomCell() const;
    bool atTownHall() const { return type == kTownHall; }
    // The facing of a walker standing at `cell` beside the stop.
    int facingFrom(int cell) const;
};

namespace city_walker {

// A random building of the player's city; none when the city has none.
std::optional<StopBuilding> randomBuilding();
// The building as a stop (position, footprint, code).
StopBuilding stopOf(const std::string& type, int x, int y, int width, int height);
// Walks the mover along the fine map's path to the fine point (x, y) at that speed; at no speed
// it is there at once (a walk at no speed would never end). False without a fine map.
bool walkTo(BaseMoving& mover, int x, int y, int speed, int pathMode);

} // namespace city_walker
