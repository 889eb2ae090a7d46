#pragma once
// The shop: buildings, decorations, resources and the premium currency. The city controller
// makes it once and keeps it for the whole run.
#include "engine/nodes/Layer.h"

class MapObject;

class ShopGUI : public engine::Layer {
public:
    static ShopGUI* create() { return engine::create<ShopGUI>(); }
    std::string typeName() const override { return "ShopGUI"; }

    // While the shop places a series (walls, traps), the next one of that code at level 1 comes
    // beside the one just built and is handed to the map for placing.
    static void continueShopping(MapObject* previous);
    // A new object on the map to be placed: moving (green or red), selected, in view; the shop
    // goes.
    static void addBuilding(MapObject* object);
    static constexpr float kMoveViewSeconds = 0.5f;

    // The pages the shop opens on.
    static constexpr int kNoPage = -1;
    static constexpr int kResourcePage = 2;

    // Opens the resource page.
    virtual void showBuyRes(engine::Ref*, unsigned) { page = kResourcePage; }
    // The open page shows its entry `index` (entry 9 of the resource page is the uranium offer).
    virtual void scrollTo(int index) { scrolledTo = index; }

    int getPage() const { return page; }
    int getScrolledTo() const { return scrolledTo; }

    // ---- the tabs the top-centre panel opens (the builder hut, the shields) ----
    static constexpr int kResBuildingPage = 3;
    static constexpr int kShieldPage = 6;
    virtual void showResBuilding(engine::Ref*, unsigned) { page = kResBuildingPage; }
    virtual void showBuySheild(engine::Ref*, unsigned) { page = kShieldPage; }

protected:
    int page = kNoPage;
    int scrolledTo = 0;
};
