#pragma once
// What stands for a figure or picture the pack lacks: a box of the object's size in the
// placeholder's style, so that every building, wall, trap, troop and projectile on the map is seen
// without its art. Drawing only: nothing of it is read by a battle.
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

namespace engine {
class Painter;
}

struct StandIn {
    enum class Shape {
        kNone,
        // An isometric footprint: a diamond of `half` (half its width and height) about the point.
        kDiamond,
        // A figure standing on the point: a box `half.width` to each side, `2 * half.height` tall.
        kUpright,
    };
    Shape shape = Shape::kNone;
    engine::Size half;

    // The diamond of `cells` x `cells` tiles of a map whose tile is `2 * tileHalf` across.
    static StandIn footprint(int cells, const engine::Size& tileHalf);
    static StandIn upright(float halfWidth, float halfHeight);
};

// The rubble's grey, so that what is destroyed reads apart from what stands.
inline engine::Color4B rubbleStandInColor() { return engine::Color4B(150, 150, 150, 255); }

// Paints the stand-in in the current node's space; nothing for kNone or an empty size.
void paintStandIn(engine::Painter& painter, const StandIn& standIn, const engine::Color4B& color);

// A sprite that paints a stand-in box instead of a picture (a rubble the pack lacks).
class StandInBox : public engine::Sprite {
public:
    static StandInBox* create(const StandIn& standIn, const engine::Color4B& color);

    const StandIn& getStandIn() const { return standIn; }
    void paint(engine::Painter& painter) override;
    std::string typeName() const override { return "StandInBox"; }

private:
    StandIn standIn;
    engine::Color4B color;
};
