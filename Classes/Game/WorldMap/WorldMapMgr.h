#pragma once
// The world map: the player's way out to other cities, islands and events. The city controller
// opens it (game state 9), runs its loop there and closes it when leaving.
#include "Engine/Utility/ManagerInstance.h"

class WorldMapMgr : public ManagerInstance<WorldMapMgr> {
public:
    virtual ~WorldMapMgr() = default;

    // One logic run while the world map is shown.
    virtual void loop() {}
    // Takes the world map off the screen.
    virtual void closeWorldMap() { open = false; }
    bool isOpen() const { return open; }
    void setOpen(bool shown) { open = shown; }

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
