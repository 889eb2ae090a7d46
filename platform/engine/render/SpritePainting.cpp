// How a sprite paints its picture (and a sprite inside a batch, with the batch's shading).
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/render/Painter.h"
#include "engine/render/PicturePainting.h"

namespace engine {

void Sprite::paint(Painter& painter) {
    const PictureMap map = pictureMap(*this);
    if (!map.drawable) {
        // Every object stays visible without its art; one with no size has nothing to show.
        if (contentSize_.width > 0 && contentSize_.height > 0) {
            Color4B box = placeholderColor();
            box.a = displayedOpacity_;
            painter.drawPlaceholder(Rect(0, 0, contentSize_.width, contentSize_.height), box);
        }
        return;
    }
    if (rect_.size.width <= 0 || rect_.size.height <= 0) return;
    PaintStyle style{blend_, shaderKey_};
    // On a phone the batch draws its sprites' quads in one go, with its own program and blend.
    for (Node* up = parent_; up; up = up->getParent()) {
        if (auto* batch = dynamic_cast<SpriteBatchNode*>(up)) {
            style = PaintStyle{batch->getBlendFunc(), batch->getShaderProgramKey()};
            break;
        }
        if (!dynamic_cast<Sprite*>(up)) break;
    }
    paintPicturePart(painter, map, map.quad, paintColor(*this, map.premultiplied), style);
}

} // namespace engine
