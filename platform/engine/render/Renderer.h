#pragma once
// Paints a tree into a frame buffer on demand: a screenshot, a render texture, a window's frame.
// Nothing is painted otherwise.
#include "engine/base/Types.h"

namespace engine {

class FrameBuffer;
class Node;

class Renderer {
public:
    // Paints `root` (its own transform included) through `toTarget` (scene space to target
    // pixels, origin bottom-left) over what the target holds; the depth is cleared first unless
    // a pass of several paints keeps it.
    static void paint(Node* root, FrameBuffer& target, const AffineTransform& toTarget, bool depthTest,
                      bool clearDepth = true);
    // Scene space to the pixels of a frame of `frameSize`, as the view maps the design
    // resolution onto it (scale and viewport origin).
    static AffineTransform designToFrame(float scaleX, float scaleY, const Vec2& viewportOrigin);
    // The colour a frame is cleared to before the scene is painted.
    static Color4B clearColor() { return Color4B(0, 0, 0, 255); }
};

} // namespace engine
