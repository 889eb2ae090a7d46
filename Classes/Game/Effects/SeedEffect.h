#pragma once
// One particle of a burst (a coin, an elixir drop, a spark, debris, smoke): it arcs from a map
// point to a landing point and fades. Made with a plain allocation; create() launches it and the
// caller keeps no pointer: the flight holds the particle, which lets its pictures go when it lands.
#include "engine/base/Ref.h"

class BaseMap;
class FramesEffect;
namespace engine {
class Node;
class Sprite;
} // namespace engine

class SeedEffect : public engine::Ref {
public:
    static constexpr int kLayerZOrder = 100000;
    // Where the map puts an animation's sprite it takes over.
    static constexpr int kMapEffectZOrder = 30000;
    static constexpr const char* kMapEffectShader = "ShaderPositionTextureColorAlphaTest";

    ~SeedEffect() override;
    // Launches a particle of that kind from (x, y) on the layer of the current game state; with
    // `onMapLayer` an animation's sprite is handed to that map. A kind with no look, missing art or
    // no layer shows nothing and the particle is released at once.
    void create(int type, int x, int y, bool onMapLayer);

    // The city map in the own city and when visiting (state 0 or 2), the battle map otherwise.
    static BaseMap* layerFor(int gameState);

    int getType() const { return type; }
    float getDuration() const { return duration; }
    FramesEffect* getEffect() const { return effect; }
    engine::Sprite* getPicture() const { return picture; }

private:
    // The flight is over: the pictures leave the stage and the animation the registry.
    void finish();

    FramesEffect* effect = nullptr;    // one reference beside the registry's
    engine::Sprite* picture = nullptr; // one reference
    int type = 0;
    float duration = 0.f;
};
