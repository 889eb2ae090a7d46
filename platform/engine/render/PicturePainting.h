#pragma once
// What the nodes that show a sprite's picture share when they paint: where the picture lies in
// the sprite's space, which texel each point of it shows, and the vertex colour of a node.
#include "engine/base/Types.h"
#include "engine/render/Painter.h"

namespace engine {

class Node;
class Sprite;

// A box standing for a picture that cannot be had: a loud pink nothing in the art uses.
inline Color4B placeholderColor() { return Color4B(255, 0, 200, 255); }

// Displayed colour and opacity; rgb times the opacity where the texel is premultiplied.
Color4B paintColor(const Color3B& color, uint8_t opacity, bool premultiplied);
Color4B paintColor(const Node& node, bool premultiplied);

// A sprite's picture as it lies in the sprite's own space (origin bottom-left of its content
// box): the quad a trimmed frame covers there, and the texel each point of it shows (rotated
// frames and flips included).
struct PictureMap {
    GLuint texture = 0;
    // False when the texture has no pixels in the GL store (or there is no texture).
    bool drawable = false;
    bool premultiplied = false;
    Rect quad;
    AffineTransform toTexel;

    Vec2 texel(const Vec2& contentPoint) const { return toTexel.apply(contentPoint); }
    // A vertex of that point with the picture's texel there.
    PaintVertex vertex(const Vec2& contentPoint, const Color4B& color) const {
        return PaintVertex{contentPoint, texel(contentPoint), color};
    }
};

PictureMap pictureMap(const Sprite& sprite);

// One textured quad of `part` (in the sprite's space) with the texels the map gives there.
void paintPicturePart(Painter& painter, const PictureMap& map, const Rect& part, const Color4B& color,
                      const PaintStyle& style);

} // namespace engine
