// Nine-part stretching; see NinePart.h.
#include "engine/render/NinePart.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/PicturePainting.h"

#include <algorithm>

namespace engine {
namespace {

// Cut lines of one axis: the picture's (source) and the box's (destination), low to high.
struct Cuts {
    // Part i of the axis runs from entry i to entry i + 1, and the same i in both arrays pairs a
    // stretch of picture with its place in the box.
    float src[4];
    float dst[4];
};

// `low` and `high` are the caps at the start and the end of the axis.
Cuts cutAxis(float original, float low, float high, float stretched) {
    // Insets reaching past the picture make a cap negative; it then counts as no cap.
    low = std::max(0.f, low);
    high = std::max(0.f, high);
    // A 30-point picture with caps of 10 in a box of 100 gives src 0, 10, 20, 30 and dst 0, 10,
    // 90, 100, so only the middle grows.
    Cuts c{{0.f, low, original - high, original}, {0.f, low, stretched - high, stretched}};
    // Caps of 10 and 30 in a box of 10 shrink by 0.25: both inner cuts land on 2.5, leaving caps
    // of 2.5 and 7.5 and no middle. The source cuts stay, so the caps are squeezed, not cropped.
    if (low + high > stretched && low + high > 0) {
        const float shrink = stretched / (low + high);
        c.dst[1] = c.dst[2] = low * shrink;
    }
    return c;
}

} // namespace

void paintNineParts(Painter& painter, const Sprite& picture, const Rect& capInsets, const Size& size,
                    const Color3B& shown, uint8_t opacity, const PaintStyle& style) {
    if (size.width <= 0 || size.height <= 0) return;
    const PictureMap map = pictureMap(picture);
    if (!map.drawable) {
        painter.drawPlaceholder(Rect(0, 0, size.width, size.height), placeholderColor());
        return;
    }
    const Color4B color = paintColor(shown, opacity, map.premultiplied);
    const Size& original = picture.getContentSize();
    Rect insets = capInsets;
    // All four values must be empty for the thirds to apply; a zero-sized middle with a nonzero
    // origin is used as given. A picture 60 wide gets cuts at 20 and 40.
    if (insets.size.width <= 0 && insets.size.height <= 0 && insets.origin.x == 0 && insets.origin.y == 0)
        insets = Rect(original.width / 3, original.height / 3, original.width / 3, original.height / 3);
    const float right = original.width - insets.origin.x - insets.size.width;
    // Insets count down from the top while the cuts below run upwards, so this remainder becomes
    // the low cap and origin.y the high one.
    const float bottom = original.height - insets.origin.y - insets.size.height;
    const Cuts xs = cutAxis(original.width, insets.origin.x, right, size.width);
    // Up the box: the bottom cap first.
    const Cuts ys = cutAxis(original.height, bottom, insets.origin.y, size.height);

    // A trimmed frame has no texels outside its quad.
    auto clampX = [&](float x) { return std::min(std::max(x, map.quad.getMinX()), map.quad.getMaxX()); };
    auto clampY = [&](float y) { return std::min(std::max(y, map.quad.getMinY()), map.quad.getMaxY()); };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float x0 = xs.dst[column], x1 = xs.dst[column + 1];
            const float y0 = ys.dst[row], y1 = ys.dst[row + 1];
            // Drops parts with no area in the box, such as a missing cap or a middle that
            // shrinking has closed.
            if (x1 <= x0 || y1 <= y0) continue;
            const float u0 = clampX(xs.src[column]), u1 = clampX(xs.src[column + 1]);
            const float v0 = clampY(ys.src[row]), v1 = clampY(ys.src[row + 1]);
            // A part lying wholly in the trimmed margin has both ends clamped to the same edge, so
            // there is nothing to sample.
            if (u1 <= u0 || v1 <= v0) continue;
            const PaintVertex quad[4] = {
                {Vec2(x0, y0), map.texel(Vec2(u0, v0)), color},
                {Vec2(x1, y0), map.texel(Vec2(u1, v0)), color},
                {Vec2(x0, y1), map.texel(Vec2(u0, v1)), color},
                {Vec2(x1, y1), map.texel(Vec2(u1, v1)), color},
            };
            painter.drawTexturedQuad(map.texture, quad, style);
        }
    }
}

} // namespace engine
