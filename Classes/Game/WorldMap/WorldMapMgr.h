#pragma once
// The world map: the player's way out to other cities, islands and events. The city controller
// opens it (game state 9), runs its loop there and closes it when leaving.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Types.h"

#include <vector>

namespace engine {
class Touch;
}

class WorldMapMgr : public ManagerInstance<WorldMapMgr> {
public:
    virtual ~WorldMapMgr() = default;

    // One logic run while the world map is shown.
    virtual void loop() {}
    // Takes the world map off the screen.
    virtual void closeWorldMap() { open = false; }
    bool isOpen() const { return open; }
    void setOpen(bool shown) { open = shown; }
    // Touches on the world map, fed by the city map (points in map space); a true from the move
    // means the world map used it.
    virtual void onTouchBegan(const engine::Vec2&) {}
    virtual bool ontouchMoved(const std::vector<engine::Touch*>&) { return false; }
    virtual void onTouchEnd(const engine::Vec2&) {}

    // The visit in progress started from the world map (going home returns there).
    bool visitFromWorldMap = false;
    // Whether the player may attack from the world map (GameDataMgr::canAttack when it opened).
    bool canAttack = false;
    // The god altar's ("KQB_3") hit points when the world map opened; -1 without an altar.
    float holyHitPoints = -1.f;

protected:
    friend class ManagerInstance<WorldMapMgr>;
    WorldMapMgr() = default;
    bool open = false;
};
