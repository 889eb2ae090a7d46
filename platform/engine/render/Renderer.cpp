/*
 * Hands one Painter down a node tree to draw it, and builds the scale-and-offset transform that
 * maps scene space to a frame.
 */
#include "engine/render/Renderer.h"

#include "engine/nodes/Node.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Painter.h"

namespace engine {

void Renderer::paint(Node* root, FrameBuffer& target, const AffineTransform& toTarget, bool depthTest,
                     bool clearDepth) {
    // Returning before the depth clear means a null root leaves the target untouched.
    if (!root || target.empty()) return;
    if (clearDepth) target.clearDepth();
    Painter painter(target, toTarget, depthTest);
    root->paintTree(painter);
}

AffineTransform Renderer::designToFrame(float scaleX, float scaleY, const Vec2& origin) {
    AffineTransform t;
    t.a = scaleX;
    t.d = scaleY;
    t.tx = origin.x;
    t.ty = origin.y;
    return t;
}

} // namespace engine
