#pragma once
// A stack of seven numbered layers over a scene, found by number. The manager keeps its own
// reference, so a layer it hands out is never a freed one even after the scene is gone.
#include "Engine/GUI/framework/Layer.h"
#include "engine/base/Ref.h"

#include <vector>

namespace engine {
class Node;
}

namespace fr {

class LayerMgr {
public:
    static constexpr int kLayerCount = 7;

    LayerMgr() = default;
    ~LayerMgr();
    LayerMgr(const LayerMgr&) = delete;
    LayerMgr& operator=(const LayerMgr&) = delete;

    // Layers 0 to 6, each a child of the scene at z-order 0.
    void addLayers(engine::Node* scene);
    // nullptr for a negative index or one not made yet.
    Layer* getLayerByIndex(int index) const;

private:
    std::vector<engine::RefPtr<Layer>> layers;
};

} // namespace fr

// The process-wide stack the effect helpers place their nodes on; nothing sets it by default.
extern fr::LayerMgr* layerMgr;
