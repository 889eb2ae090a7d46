#include "Engine/GUI/framework/LayerMgr.h"

#include "Engine/GUI/framework/Layer.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

fr::LayerMgr* layerMgr = nullptr;
ENGINE_RESETS_TO_START(layerMgr);

namespace fr {

LayerMgr::~LayerMgr() { layers.clear(); }

void LayerMgr::addLayers(engine::Node* scene) {
    if (scene == nullptr) {
        engine::log("LayerMgr::addLayers: no scene");
        return;
    }
    for (int i = 0; i < kLayerCount; ++i) {
        Layer* layer = Layer::create(i);
        if (layer == nullptr) continue;
        scene->addChild(layer, 0);
        layers.emplace_back(layer);
    }
}

Layer* LayerMgr::getLayerByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(layers.size())) return nullptr;
    return layers[static_cast<size_t>(index)].get();
}

} // namespace fr
