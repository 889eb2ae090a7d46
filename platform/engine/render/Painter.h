#pragma once
// Draws into a frame buffer what a GPU would: textured and coloured triangles in node space,
// through the current transform, clipped by the scissor box, depth tested when the director asks
// for it, shaded by the program of a key and blended by the blend function. The renderer walks the
// scene (Node::paintTree) and each node paints itself (Node::paint).
#include "engine/base/Types.h"
#include "engine/textures/GL.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class FrameBuffer;
class GLProgram;

// One vertex: a point in the painting node's space, a texture point in texels of the texture's
// stored picture (x to the right, y down from its top row, as sheet rectangles are measured), and
// the vertex colour the texel is multiplied by (premultiplied by the caller where the texture is).
struct PaintVertex {
    Vec2 pos;
    Vec2 tex;
    Color4B color;
};

// How one draw is shaded and blended.
struct PaintStyle {
    BlendFunc blend;
    // Program by shader-cache key; "" or an unknown key draws texel x colour.
    std::string programKey;
};

class Painter {
public:
    // `toTarget` takes the scene's (design) space to target pixels, origin bottom-left.
    Painter(FrameBuffer& target, const AffineTransform& toTarget, bool depthTest);
    virtual ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    FrameBuffer& target() { return target_; }
    bool isDepthTest() const { return depthTest_; }

    // The node's own transform and vertex depth, on top of its parent's (depth adds up).
    void pushTransform(const AffineTransform& nodeToParent, float vertexZ);
    void popTransform();
    const AffineTransform& currentTransform() const { return stack_.back().transform; }
    float currentDepth() const { return stack_.back().depth; }

    // The scissor box: the target-space bounds of a rectangle of the current node, met with the
    // box already set.
    void pushClip(const Rect& nodeRect);
    // The same for a rectangle of a child of the current node, given the child's transform: a
    // node clipping its own box calls this before pushing itself.
    void pushClip(const AffineTransform& nodeToParent, const Rect& rect);
    void popClip();
    // Target pixels still drawable: x0 <= x < x1, y0 <= y < y1 (origin bottom-left).
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
    };
    const Box& clip() const { return clips_.back(); }

    // Four vertices: bottom-left, bottom-right, top-left, top-right (two triangles). A texture
    // with no pixels in the GL store (compressed, never uploaded) draws as a placeholder.
    virtual void drawTexturedQuad(GLuint texture, const PaintVertex quad[4], const PaintStyle& style);
    // `count` vertices, three per triangle.
    virtual void drawTexturedTriangles(GLuint texture, const PaintVertex* vertices, size_t count,
                                       const PaintStyle& style);
    // Untextured: the vertex colours, interpolated (colour layers, gradients).
    virtual void drawColoredQuad(const PaintVertex quad[4], const PaintStyle& style);
    virtual void drawColoredTriangles(const PaintVertex* vertices, size_t count, const PaintStyle& style);
    // Lines and points in the node's space; width and size in target pixels.
    virtual void drawLine(const Vec2& from, const Vec2& to, float width, const Color4F& color);
    virtual void drawPoint(const Vec2& at, float size, const Color4F& color);
    // A picture that cannot be had: a box of the node's rectangle with its outline, so that what
    // stands there is seen.
    virtual void drawPlaceholder(const Rect& nodeRect, const Color4B& color);
    // The same box on any four corners in order around it (an isometric tile's diamond).
    virtual void drawPlaceholderQuad(const Vec2 (&corners)[4], const Color4B& color);

    // Draw calls made (for tests and the benchmark).
    size_t drawCalls() const { return drawCalls_; }

protected:
    // The four triangle draws: a quad's corners in their order, or `count` vertices three by three.
    void fill(GLuint texture, bool textured, const PaintVertex* vertices, size_t count, bool quad,
              const PaintStyle& style);

    struct Level {
        AffineTransform transform;
        float depth = 0.f;
    };
    FrameBuffer& target_;
    bool depthTest_ = false;
    std::vector<Level> stack_;
    std::vector<Box> clips_;
    size_t drawCalls_ = 0;
};

} // namespace engine
