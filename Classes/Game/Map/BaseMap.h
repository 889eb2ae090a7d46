#pragma once
// The base of the game's map layers: the layer that map pictures and effects are put on.
#include "engine/nodes/Layer.h"

#include <string>

class FramesEffect;
namespace engine {
class Sprite;
}

class BaseMap : public engine::Layer {
public:
    static BaseMap* create();

    // Takes the effect's sprite out of the effect node and puts it on the map at `zOrder` with the
    // effect's visibility and position and the shader of `shaderKey`; the effect stays registered
    // and keeps changing the sprite's frames. Batching is not built: a batched effect is put on
    // the map directly too.
    virtual void addEffect(FramesEffect* effect, bool batched, int zOrder, const std::string& shaderKey);
    // Puts the sprite on the map at `zOrder` with the shader of `shaderKey`.
    virtual void addEffect(engine::Sprite* sprite, bool batched, int zOrder, const std::string& shaderKey);

    std::string typeName() const override { return "BaseMap"; }
};
