#pragma once
#include "engine/nodes/Layer.h"

namespace fr {

// A whole-display layer, shown alone in a scene by the GUI manager.
class Screen : public engine::LayerColor {
public:
    static Screen* create();
    bool init() override;
    std::string typeName() const override { return "fr::Screen"; }
};

// A layer nothing in the game derives from; kept for the framework's completeness.
class BaseGui : public engine::Layer {
public:
    std::string typeName() const override { return "fr::BaseGui"; }
};

} // namespace fr
