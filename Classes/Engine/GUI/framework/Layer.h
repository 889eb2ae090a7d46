#pragma once
// One numbered layer of a LayerMgr stack.
#include "engine/nodes/Layer.h"

namespace fr {

class Layer : public engine::Layer {
public:
    static Layer* create(int index);
    Layer() = default;
    explicit Layer(int index) : layerIndex(index) {}

    int getLayerIndex() const { return layerIndex; }
    std::string typeName() const override { return "fr::Layer"; }
    void describe(std::string& out) const override;

protected:
    int layerIndex = 0;
};

} // namespace fr
