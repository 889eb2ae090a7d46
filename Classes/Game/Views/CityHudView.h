#pragma once
// What the city controller and the code below the screens ask of the city's head-up display: its panels, the loading curtain, the match-finding window, the chat panel, the shop and the friend panel.
// Installed by the screens at launch; neutral (nothing shown, neutral answers) until then.
#include "Engine/Utility/GameProvider.h"
#include "engine/base/Ref.h"

class MapObject;

class CityHudView : public GameProvider<CityHudView> {
public:
    virtual ~CityHudView() = default;

    // The loading curtain.
    // Closed from the start of a close until the next open.
    virtual bool isCurtainClosed() const { return false; }
    virtual void openCurtain() {}
    // Closes it, `selector` running on `target` once the clouds have met; false when there is no
    // curtain (the caller goes on at once).
    virtual bool closeCurtain(engine::SEL_CallFunc, engine::Ref*) { return false; }
    // The top-left panel: the count of new attacks on the inbox button.
    virtual void showInboxNotice(int) {}
    // The shop: a new object on the map to be placed, moving, selected and in view; the shop goes.
    virtual void addBuilding(MapObject*) {}
};
