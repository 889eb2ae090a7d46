// The picture of a sprite in its own space; see PicturePainting.h.
#include "engine/render/PicturePainting.h"

#include "engine/nodes/Sprite.h"
#include "engine/textures/GL.h"

namespace engine {

Color4B paintColor(const Color3B& color, uint8_t opacity, bool premultiplied) {
    if (!premultiplied) return Color4B(color.r, color.g, color.b, opacity);
    auto times = [opacity](uint8_t c) { return static_cast<uint8_t>((c * opacity + 127) / 255); };
    return Color4B(times(color.r), times(color.g), times(color.b), opacity);
}

Color4B paintColor(const Node& node, bool premultiplied) {
    return paintColor(node.getDisplayedColor(), node.getDisplayedOpacity(), premultiplied);
}

PictureMap pictureMap(const Sprite& sprite) {
    PictureMap map;
    Texture2D* texture = sprite.getTexture();
    const Rect& rect = sprite.getTextureRect();
    const float w = rect.size.width, h = rect.size.height;
    // A frame keeps its trim and turn only while its own rectangle is on show.
    SpriteFrame* frame = sprite.displayFrame();
    const bool framed = frame && frame->getRect() == rect;
    const bool rotated = framed && frame->isRotated();
    Vec2 offset = framed ? frame->getOffset() : Vec2();
    if (sprite.isFlipX()) offset.x = -offset.x;
    if (sprite.isFlipY()) offset.y = -offset.y;
    Size box = framed ? frame->getOriginalSize() : rect.size;
    if (box.width <= 0 || box.height <= 0) box = rect.size;
    map.quad = Rect((box.width - w) / 2 + offset.x, (box.height - h) / 2 + offset.y, w, h);

    if (!texture) return map;
    map.texture = texture->getName();
    map.drawable = map.texture != 0 && gl::texturePixels(map.texture) != nullptr;
    map.premultiplied = texture->hasPremultipliedAlpha() || sprite.isOpacityModifyRGB();
    const Size& points = texture->getContentSize();
    const float kx = points.width > 0 ? static_cast<float>(texture->getPixelsWide()) / points.width : 1.f;
    const float ky = points.height > 0 ? static_cast<float>(texture->getPixelsHigh()) / points.height : 1.f;

    // Content point -> picture point (x right, y down from the picture's top-left), flips applied.
    AffineTransform toPicture;
    toPicture.a = sprite.isFlipX() ? -1.f : 1.f;
    toPicture.tx = sprite.isFlipX() ? map.quad.getMaxX() : -map.quad.getMinX();
    toPicture.d = sprite.isFlipY() ? 1.f : -1.f;
    toPicture.ty = sprite.isFlipY() ? -map.quad.getMinY() : map.quad.getMaxY();
    // Picture point -> sheet texels. A rotated frame is stored turned a quarter clockwise: its
    // top-left corner sits at the top-right of its h x w place in the sheet.
    AffineTransform toSheet;
    if (rotated) {
        toSheet.a = 0, toSheet.b = ky, toSheet.c = -kx, toSheet.d = 0;
        toSheet.tx = (rect.origin.x + h) * kx;
        toSheet.ty = rect.origin.y * ky;
    } else {
        toSheet.a = kx, toSheet.d = ky;
        toSheet.tx = rect.origin.x * kx;
        toSheet.ty = rect.origin.y * ky;
    }
    map.toTexel = toPicture.concat(toSheet);
    return map;
}

void paintPicturePart(Painter& painter, const PictureMap& map, const Rect& part, const Color4B& color,
                      const PaintStyle& style) {
    const PaintVertex quad[4] = {
        map.vertex(Vec2(part.getMinX(), part.getMinY()), color),
        map.vertex(Vec2(part.getMaxX(), part.getMinY()), color),
        map.vertex(Vec2(part.getMinX(), part.getMaxY()), color),
        map.vertex(Vec2(part.getMaxX(), part.getMaxY()), color),
    };
    painter.drawTexturedQuad(map.texture, quad, style);
}

} // namespace engine
