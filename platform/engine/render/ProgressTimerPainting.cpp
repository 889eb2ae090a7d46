// How a progress timer paints the shown part of its sprite: a bar growing from the midpoint, or
// a fan turning clockwise from twelve o'clock around it.
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Painter.h"
#include "engine/render/PicturePainting.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float kFullTurn = 6.28318530718f;

float clamp01(float v) { return std::min(std::max(v, 0.f), 1.f); }

// Clockwise from twelve o'clock, in [0, a full turn).
float turnOf(const Vec2& d) {
    float a = std::atan2(d.x, d.y);
    return a < 0 ? a + kFullTurn : a;
}

// Where a ray from `from` (inside the unit square) leaves it.
Vec2 leaveSquare(const Vec2& from, const Vec2& d) {
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.f - from.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -from.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.f - from.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -from.y / d.y);
    return Vec2(clamp01(from.x + d.x * t), clamp01(from.y + d.y * t));
}

} // namespace

void ProgressTimer::paint(Painter& painter) {
    if (!sprite_) return;
    const PictureMap map = pictureMap(*sprite_);
    if (!map.drawable) {
        if (contentSize_.width <= 0 || contentSize_.height <= 0) return;
        Rect box(0, 0, contentSize_.width, contentSize_.height);
        // A bar without its picture still shows how far it is: the part shown grows from the
        // midpoint along the axes its rate allows, as the picture would.
        if (type_ == Type::Bar) {
            const float shown = clamp01(percentage_ / 100.f);
            if (shown <= 0.f) return;
            if (changeRate_.x > 0) {
                box.size.width *= shown;
                box.origin.x = clamp01(midpoint_.x) * (contentSize_.width - box.size.width);
            }
            if (changeRate_.y > 0) {
                box.size.height *= shown;
                box.origin.y = clamp01(midpoint_.y) * (contentSize_.height - box.size.height);
            }
        }
        painter.drawPlaceholder(box, placeholderColor());
        return;
    }
    const float shown = percentage_ / 100.f;
    if (shown <= 0.f) return;
    // The timer's colour over the sprite's own.
    const Color3B& mine = displayedColor_;
    const Color3B& its = sprite_->getDisplayedColor();
    auto mix = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    const Color4B color = paintColor(Color3B(mix(mine.r, its.r), mix(mine.g, its.g), mix(mine.b, its.b)),
                                     mix(displayedOpacity_, sprite_->getDisplayedOpacity()), map.premultiplied);
    const PaintStyle style{sprite_->getBlendFunc(), shaderKey_.empty() ? sprite_->getShaderProgramKey() : shaderKey_};
    // Unit square of the sprite's quad -> this node's space.
    const Rect& q = map.quad;
    auto at = [&q](const Vec2& n) { return Vec2(q.origin.x + n.x * q.size.width, q.origin.y + n.y * q.size.height); };
    const Vec2 mid(clamp01(midpoint_.x), clamp01(midpoint_.y));

    if (type_ == Type::Bar) {
        // Along an axis the rate allows, the shown part grows with the percentage; along the
        // others it is whole.
        const Vec2 rate(clamp01(changeRate_.x), clamp01(changeRate_.y));
        const Vec2 extent(1.f - rate.x + rate.x * shown, 1.f - rate.y + rate.y * shown);
        const Vec2 low(mid.x * (1.f - extent.x), mid.y * (1.f - extent.y));
        const Vec2 from = at(low), to = at(low + extent);
        paintPicturePart(painter, map, Rect(from.x, from.y, to.x - from.x, to.y - from.y), color, style);
        return;
    }

    // The fan's rim: twelve o'clock, the corners passed, and where the hand points now.
    const float hand = shown * kFullTurn;
    std::vector<Vec2> rim{leaveSquare(mid, Vec2(0, 1))};
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        const float turn = turnOf(corner - mid);
        if (turn > 0.f && turn < hand) rim.push_back(corner);
    }
    rim.push_back(leaveSquare(mid, Vec2(std::sin(hand), std::cos(hand))));
    std::vector<PaintVertex> fan;
    fan.reserve((rim.size() - 1) * 3);
    for (size_t i = 1; i < rim.size(); ++i) {
        fan.push_back(map.vertex(at(mid), color));
        fan.push_back(map.vertex(at(rim[i - 1]), color));
        fan.push_back(map.vertex(at(rim[i]), color));
    }
    painter.drawTexturedTriangles(map.texture, fan.data(), fan.size(), style);
}

} // namespace engine
