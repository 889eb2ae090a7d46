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
};
