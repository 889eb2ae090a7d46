/*
 * Turns a shape and its half extents into a placeholder drawing about the current node's origin,
 * and wraps that drawing in a sprite. The two builders fill the record, paintStandIn draws it, and
 * the sprite's paint sends its own record there with its opacity worked into the colour.
 */
#include "Game/Avatar/StandInBox.h"

#include "engine/render/Painter.h"
#include "engine/render/PicturePainting.h"

StandIn StandIn::footprint(int cells, const engine::Size& tileHalf) {
    // A cell count of zero or less counts as one, so the diamond keeps a size: 3 cells of a 38 x
    // 28.5 half tile give 114 x 85.5.
    const float n = static_cast<float>(cells > 0 ? cells : 1);
    return StandIn{Shape::kDiamond, engine::Size(n * tileHalf.width, n * tileHalf.height)};
}

StandIn StandIn::upright(float halfWidth, float halfHeight) {
    return StandIn{Shape::kUpright, engine::Size(halfWidth, halfHeight)};
}

void paintStandIn(engine::Painter& painter, const StandIn& standIn, const engine::Color4B& color) {
    const float w = standIn.half.width, h = standIn.half.height;
    if (w <= 0 || h <= 0) return;
    switch (standIn.shape) {
    case StandIn::Shape::kNone: return;
    case StandIn::Shape::kDiamond: {
        const engine::Vec2 corners[4] = {{0, -h}, {w, 0}, {0, h}, {-w, 0}};
        painter.drawPlaceholderQuad(corners, color);
        return;
    }
    case StandIn::Shape::kUpright: painter.drawPlaceholder(engine::Rect(-w, 0, 2 * w, 2 * h), color); return;
    }
}

StandInBox* StandInBox::create(const StandIn& standIn, const engine::Color4B& color) {
    StandInBox* box = engine::create<StandInBox>();
    if (!box) return nullptr;
    box->standIn = standIn;
    box->color = color;
    return box;
}

void StandInBox::paint(engine::Painter& painter) {
    engine::Color4B shown = color;
    // Scaled on a copy, so the fade does not build up from one paint to the next: alpha 200 at
    // opacity 128 paints at 100.
    shown.a = static_cast<uint8_t>(shown.a * getDisplayedOpacity() / 255);
    paintStandIn(painter, standIn, shown);
}
