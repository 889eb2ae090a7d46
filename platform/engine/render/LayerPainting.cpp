// How a colour layer paints: one quad of its content size.
#include "engine/nodes/Layer.h"
#include "engine/render/Painter.h"
#include "engine/render/PicturePainting.h"

namespace engine {

void LayerColor::paint(Painter& painter) {
    if (contentSize_.width <= 0 || contentSize_.height <= 0) return;
    // A see-through layer (a screen's own, usually) changes no pixel, and it writes no depth
    // either: the game screen is one, and its depth in front of the whole map would hide every
    // object placed behind it by its vertex depth.
    const bool overs = blend_.dst == GL_ONE_MINUS_SRC_ALPHA && (blend_.src == GL_ONE || blend_.src == GL_SRC_ALPHA);
    if (displayedOpacity_ == 0 && overs) return;
    // A source taken whole (GL_ONE) expects the colour already multiplied by its alpha.
    const Color4B color = paintColor(*this, blend_.src == GL_ONE);
    const float w = contentSize_.width, h = contentSize_.height;
    const PaintVertex quad[4] = {{Vec2(0, 0), Vec2(), color},
                                 {Vec2(w, 0), Vec2(), color},
                                 {Vec2(0, h), Vec2(), color},
                                 {Vec2(w, h), Vec2(), color}};
    painter.drawColoredQuad(quad, PaintStyle{blend_, shaderKey_});
}

} // namespace engine
