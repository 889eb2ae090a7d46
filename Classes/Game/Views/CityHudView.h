#pragma once
// What the city controller and the code below the screens ask of the city's head-up display: its panels, the loading curtain, the match-finding window, the chat panel, the shop and the friend panel.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
#include "Engine/Utility/GameProvider.h"

class MapObject;

class CityHudView : public GameProvider<CityHudView> {
public:
    virtual ~CityHudView() = default;

    // What the player state asks of the city's screens.
    // The match-finding window forgets the single map's points it shows.
    virtual void resetSingleMap() {}
    // The chat panel drops what that player (a member who left the clan) wrote.
    virtual void removeMemberChat(int) {}
    // A new object taken out of the inventory goes to the shop's placing on the city map.
    virtual void addBuilding(MapObject*) {}

    // The loading curtain.
    // From the start of a close until the next open; false without a curtain.
    virtual bool isCurtainClosed() const { return false; }
    virtual void openCurtain() {}
};
