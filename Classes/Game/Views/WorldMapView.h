#pragma once
// What the maps ask of the world map's dialogs. Installed by the screens at launch; neutral
// (nothing shown) until then.
#include "Engine/Utility/GameProvider.h"
#include "engine/base/Types.h"

#include <array>
#include <string>

struct DataIsland;

class WorldMapView : public GameProvider<WorldMapView> {
public:
    virtual ~WorldMapView() = default;

    // The resource-island event's notice, opened from the world portal while the event runs.
    virtual void showResIslandNotice() {}

    // The map's home and guide buttons on the game screen.
    virtual void showMapButtons(bool) {}
    // The attack dialog of a free island; the dialog of the player's taken island and of a
    // clan-mate's taken island.
    virtual void showAttackIsland(int) {}
    virtual void showMyIsland(const DataIsland&) {}
    virtual void showFriendIsland(const DataIsland&) {}
    // A harvest's flights from a point of the game screen: the player's share to the home button,
    // the whole amount to the clan's home island.
    virtual void flyUraniumHome(int, const engine::Vec2&) {}
    virtual void flyUraniumToClan(int, const engine::Vec2&) {}
    // The chest dialog's next gift index (-1: none to show); 14007 also enables the other chests.
    virtual void setChestGift(int) {}
    virtual void moreChests(int) {}
    // The item a help brought (14008).
    virtual void showHelpGift(int) {}
    // The clan chat's lines of an island help request and of a help's outcome.
    virtual void addHelpIslandRequest(const std::string&) {}
    virtual void addHelpOccupyResult(const std::array<std::string, 3>&) {}
};
