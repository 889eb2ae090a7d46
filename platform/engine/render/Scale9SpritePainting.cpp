// How a scale-nine sprite paints: its picture by nine parts over its content size.
#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/NinePart.h"

namespace engine {

void Scale9Sprite::paint(Painter& painter) {
    if (!sprite_) return;
    const std::string& key = shaderKey_.empty() ? sprite_->getShaderProgramKey() : shaderKey_;
    paintNineParts(painter, *sprite_, capInsets_, contentSize_, displayedColor_, displayedOpacity_,
                   PaintStyle{blend_, key});
}

} // namespace engine
