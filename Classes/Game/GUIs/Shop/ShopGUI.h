#pragma once
// The shop: buildings, decorations, resources and the premium currency. The city controller
// makes it once and keeps it for the whole run.
#include "engine/nodes/Layer.h"

class ShopGUI : public engine::Layer {
public:
    static ShopGUI* create() { return engine::create<ShopGUI>(); }
    std::string typeName() const override { return "ShopGUI"; }
};
