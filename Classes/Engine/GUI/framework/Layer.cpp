#include "Engine/GUI/framework/Layer.h"

namespace fr {

Layer* Layer::create(int index) {
    return engine::createWith<Layer>([index](Layer* layer) {
        layer->layerIndex = index;
        return layer->init();
    });
}

void Layer::describe(std::string& out) const {
    engine::Layer::describe(out);
    out += " index=" + std::to_string(layerIndex);
}

} // namespace fr
