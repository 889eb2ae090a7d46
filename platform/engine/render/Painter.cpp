/*
 * Turns node-space drawing calls into triangles for the software rasterizer. The transform and
 * clip stacks hold the current node's state; a draw maps its vertices through the top transform,
 * gathers texture, blend, depth, clip and shading into one raster::DrawState, and hands triangles
 * to raster::fillTriangle. Textures without pixels, lines, points and placeholders end up as plain
 * coloured triangles by the same route. Pushes and pops must be paired by the caller, because a
 * draw reads whatever is on top of the stacks at that moment.
 */
#include "engine/render/Painter.h"

#include "engine/render/FragmentProgram.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Raster.h"
#include "engine/textures/ShaderCache.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {

Painter::Painter(FrameBuffer& target, const AffineTransform& toTarget, bool depthTest)
    : target_(target), depthTest_(depthTest) {
    // These base entries are never popped, so currentTransform(), currentDepth() and clip() can
    // read back() without checking for an empty stack.
    stack_.push_back({toTarget, 0.f});
    clips_.push_back({0, 0, target.width(), target.height()});
}

Painter::~Painter() = default;

void Painter::pushTransform(const AffineTransform& nodeToParent, float vertexZ) {
    const Level& top = stack_.back();
    // The node's transform applies first and the accumulated parent one second; swapping them
    // would move the node in the wrong space. The new Level is complete before push_back can
    // reallocate and leave `top` dangling.
    stack_.push_back({nodeToParent.concat(top.transform), top.depth + vertexZ});
}

void Painter::popTransform() {
    if (stack_.size() > 1) stack_.pop_back();
}

void Painter::pushClip(const Rect& nodeRect) {
    // For a turned node this is the axis-aligned box around the rotated rectangle, so the clip can
    // be larger than the rectangle itself.
    const Rect r = currentTransform().applyRect(nodeRect);
    const Box& outer = clips_.back();
    Box box;
    // Edges round to whole pixels, the low one inclusive and the high one exclusive: 10.4 to 20.6
    // becomes 10 to 21. Taking the inner of the two boxes means a nested clip can't widen its
    // parent's.
    box.x0 = std::max(outer.x0, static_cast<int>(std::lround(r.getMinX())));
    box.y0 = std::max(outer.y0, static_cast<int>(std::lround(r.getMinY())));
    box.x1 = std::min(outer.x1, static_cast<int>(std::lround(r.getMaxX())));
    box.y1 = std::min(outer.y1, static_cast<int>(std::lround(r.getMaxY())));
    // Disjoint boxes come out inverted, so they are collapsed to zero size: outer 0..100 met with
    // 120..150 gives x0 = 120, x1 = 100, then x1 = 120. The empty box is still pushed, to keep
    // popClip paired.
    if (box.x1 < box.x0) box.x1 = box.x0;
    if (box.y1 < box.y0) box.y1 = box.y0;
    clips_.push_back(box);
}

void Painter::pushClip(const AffineTransform& nodeToParent, const Rect& rect) {
    // The transform is needed just long enough to place the rectangle. The box is stored in target
    // pixels, so it stays valid after the pop, and the caller owes one popClip and no
    // popTransform.
    pushTransform(nodeToParent, 0.f);
    pushClip(rect);
    popTransform();
}

void Painter::popClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

// --- drawing ---------------------------------------------------------------------------------

namespace {

using Shading = GLProgram::Shading;

// What a texture without pixels is drawn in.
const Color4B kMissingTexture(255, 0, 200, 255);
// Placeholder fill opacity: the outline and diagonals show the extent, the fill what stands there.
constexpr int kPlaceholderFillAlpha = 64;

raster::Bounds boundsOf(const Painter::Box& b) { return {b.x0, b.y0, b.x1, b.y1}; }

uint8_t unitToByte(float v) {
    // Written as a negated comparison so that NaN also gives 0 instead of reaching the cast. In
    // between it rounds to nearest: 0.5 gives 128.
    if (!(v > 0.f)) return 0;
    return v >= 1.f ? 255 : static_cast<uint8_t>(v * 255.f + 0.5f);
}

// The state of a draw with the program of a key (looked up once per draw).
raster::DrawState stateFor(const Painter& painter, const PaintStyle& style, const TexturePixels* texture) {
    raster::DrawState s;
    s.texture = texture;
    s.blendSrc = style.blend.src;
    s.blendDst = style.blend.dst;
    s.depthTest = painter.isDepthTest();
    s.depth = painter.currentDepth();
    s.clip = boundsOf(painter.clip());
    // The starting choice for draws without a program; a program found below replaces it.
    s.shading = texture ? Shading::TextureColor : Shading::Color;
    GLProgram* program = style.programKey.empty() ? nullptr
                                                  : ShaderCache::getInstance()->programForKey(style.programKey);
    if (!program) return s;
    s.shading = program->getShading();
    const auto& uniforms = program->getUniformValues();
    switch (s.shading) {
    case Shading::TextureColorAlphaTest: {
        auto it = uniforms.find("CC_AlphaValue");
        const float ref = (it != uniforms.end() && !it->second.empty()) ? it->second[0] : 0.f;
        // The rasterizer keeps alpha strictly above this integer. A reference of 0.5 gives
        // floor(127.5) = 127, so 128 and up pass; -1 lets alpha 0 through as well, and 255 rejects
        // everything.
        s.alphaReference = ref < 0.f ? -1 : ref >= 1.f ? 255 : static_cast<int>(std::floor(ref * 255.f));
        break;
    }
    case Shading::TextureUColor:
    case Shading::UColor: {
        auto it = uniforms.find("u_color");
        if (it != uniforms.end())
            for (size_t k = 0; k < 4 && k < it->second.size(); ++k) s.uniformColor[k] = unitToByte(it->second[k]);
        break;
    }
    case Shading::Program:
        // Its uniforms were handed over when they were set.
        if (FragmentProgram* fragment = program->getFragmentProgram()) {
            s.program = fragment;
        } else {
            // A program without a fragment implementation is drawn as texel times vertex colour.
            s.shading = Shading::TextureColor;
        }
        break;
    default: break;
    }
    // Texel-shaded programs without a texture: the texel is white.
    if (!texture && s.shading == Shading::TextureUColor) s.shading = Shading::UColor;
    return s;
}

// Only the position is transformed. Texture points stay in texels, colours stay on the 0 to 255
// scale, and depth comes from the draw state, not the vertex.
raster::Vertex toTarget(const AffineTransform& t, const PaintVertex& p) {
    const Vec2 at = t.apply(p.pos);
    raster::Vertex v;
    v.x = at.x;
    v.y = at.y;
    v.u = p.tex.x;
    v.v = p.tex.y;
    v.r = p.color.r;
    v.g = p.color.g;
    v.b = p.color.b;
    v.a = p.color.a;
    return v;
}

// Leaves the texture point unset, so it suits draws whose state has no texture.
raster::Vertex solid(const Vec2& at, const Color4B& c) {
    raster::Vertex v;
    v.x = at.x;
    v.y = at.y;
    v.r = c.r;
    v.g = c.g;
    v.b = c.b;
    v.a = c.a;
    return v;
}

// Reads vertices[0] unconditionally, so count must be at least 1; fill() returns before this on an
// empty list.
Rect boundsInNodeSpace(const PaintVertex* vertices, size_t count) {
    float x0 = vertices[0].pos.x, x1 = x0, y0 = vertices[0].pos.y, y1 = y0;
    for (size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, vertices[i].pos.x);
        x1 = std::max(x1, vertices[i].pos.x);
        y0 = std::min(y0, vertices[i].pos.y);
        y1 = std::max(y1, vertices[i].pos.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// A solid band `width` pixels wide from a to b in target space, straight colour over what is there.
void fillLine(FrameBuffer& target, const raster::DrawState& state, Vec2 a, Vec2 b, float width, const Color4B& c) {
    // The points are already in target space, so the width isn't scaled by the node. Anything
    // under one pixel is widened to one, or a thin line could fall between pixel centres and
    // vanish.
    const float half = std::max(width, 1.f) / 2.f;
    const Vec2 d = b - a;
    const float length = d.length();
    if (!(length > 1e-4f)) {
        // A line of no length shows as its square end.
        const raster::Vertex bl = solid({a.x - half, a.y - half}, c), br = solid({a.x + half, a.y - half}, c),
                             tl = solid({a.x - half, a.y + half}, c), tr = solid({a.x + half, a.y + half}, c);
        raster::fillTriangle(target, state, bl, br, tl);
        raster::fillTriangle(target, state, br, tr, tl);
        return;
    }
    // The normal, scaled to half the width. From (0,0) to (10,0) at width 2 it is (0,1), which
    // gives a band from y = -1 to y = 1.
    const Vec2 n(-d.y / length * half, d.x / length * half);
    const raster::Vertex p0 = solid(a - n, c), p1 = solid(b - n, c), p2 = solid(a + n, c), p3 = solid(b + n, c);
    raster::fillTriangle(target, state, p0, p1, p2);
    raster::fillTriangle(target, state, p1, p3, p2);
}

// Lines, points and placeholders: straight colour over what is there.
raster::DrawState straightState(const Painter& painter) {
    return stateFor(painter, PaintStyle{BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, ""}, nullptr);
}

// `corners` in the node's space, in order around the box.
void placeholder(Painter& painter, const Vec2 (&corners)[4], const Color4B& color) {
    const AffineTransform& t = painter.currentTransform();
    Vec2 c[4];
    for (int i = 0; i < 4; ++i) c[i] = t.apply(corners[i]);
    const raster::DrawState s = straightState(painter);
    Color4B fill = color;
    // Scales the fill with the caller's opacity: alpha 255 gives 64, alpha 128 gives 32.
    fill.a = static_cast<uint8_t>(color.a * kPlaceholderFillAlpha / 255);
    // Corners run around the box here, so the split is 0-1-3 and 1-2-3, unlike the order in
    // kQuadOrder. The fill goes first so that the lines land on top.
    raster::fillTriangle(painter.target(), s, solid(c[0], fill), solid(c[1], fill), solid(c[3], fill));
    raster::fillTriangle(painter.target(), s, solid(c[1], fill), solid(c[2], fill), solid(c[3], fill));
    // The outline half a pixel inside, so that all of it lies on the box's own pixels.
    const Vec2 mid((c[0].x + c[2].x) / 2.f, (c[0].y + c[2].y) / 2.f);
    for (Vec2& p : c) {
        // For a box from 0 to 10 the corners move to 0.5 and 9.5, so the one-pixel lines cover
        // 0..1 and 9..10. A coordinate equal to the middle stays put.
        p.x += p.x < mid.x ? 0.5f : p.x > mid.x ? -0.5f : 0.f;
        p.y += p.y < mid.y ? 0.5f : p.y > mid.y ? -0.5f : 0.f;
    }
    Color4B line = color;
    // Opaque lines can cross and meet at corners without the overlap showing.
    line.a = 255;
    for (int i = 0; i < 4; ++i) fillLine(painter.target(), s, c[i], c[(i + 1) % 4], 1.f, line);
    fillLine(painter.target(), s, c[0], c[2], 1.f, line);
    fillLine(painter.target(), s, c[1], c[3], 1.f, line);
}

void placeholder(Painter& painter, const Rect& r, const Color4B& color) {
    const Vec2 corners[4] = {
        {r.getMinX(), r.getMinY()}, {r.getMaxX(), r.getMinY()}, {r.getMaxX(), r.getMaxY()}, {r.getMinX(), r.getMaxY()}};
    placeholder(painter, corners, color);
}

} // namespace

namespace {
// Triangles of a quad's bottom-left, bottom-right, top-left, top-right corners.
constexpr size_t kQuadOrder[6] = {0, 1, 2, 1, 3, 2};
} // namespace

void Painter::fill(GLuint texture, bool textured, const PaintVertex* vertices, size_t count, bool quad,
                   const PaintStyle& style) {
    // Counted before the early returns, so clipped and empty draws are included.
    ++drawCalls_;
    // Drops an incomplete last triangle: 7 vertices become 6, and 2 become none. The loop below
    // relies on this when it reads i + 2.
    if (!quad) count -= count % 3;
    if (!vertices || !count || clip().empty()) return;
    // Declared out here to keep the pixels alive until the last triangle, since the draw state
    // holds just a raw pointer to them.
    std::shared_ptr<const TexturePixels> pixels;
    if (textured) {
        pixels = gl::texturePixels(texture);
        if (!pixels) {
            placeholder(*this, boundsInNodeSpace(vertices, count), kMissingTexture);
            return;
        }
    }
    const raster::DrawState s = stateFor(*this, style, pixels.get());
    const AffineTransform& t = currentTransform();
    // A quad's four vertices are visited as six through kQuadOrder; a triangle list is read
    // straight through.
    const size_t corners = quad ? 6 : count;
    for (size_t i = 0; i < corners; i += 3) {
        const PaintVertex& a = vertices[quad ? kQuadOrder[i] : i];
        const PaintVertex& b = vertices[quad ? kQuadOrder[i + 1] : i + 1];
        const PaintVertex& c = vertices[quad ? kQuadOrder[i + 2] : i + 2];
        raster::fillTriangle(target_, s, toTarget(t, a), toTarget(t, b), toTarget(t, c));
    }
}

void Painter::drawTexturedQuad(GLuint texture, const PaintVertex quad[4], const PaintStyle& style) {
    fill(texture, true, quad, 4, true, style);
}

void Painter::drawTexturedTriangles(GLuint texture, const PaintVertex* vertices, size_t count,
                                    const PaintStyle& style) {
    fill(texture, true, vertices, count, false, style);
}

void Painter::drawColoredQuad(const PaintVertex quad[4], const PaintStyle& style) {
    // With textured false the name 0 is never looked up, so no placeholder can appear.
    fill(0, false, quad, 4, true, style);
}

void Painter::drawColoredTriangles(const PaintVertex* vertices, size_t count, const PaintStyle& style) {
    fill(0, false, vertices, count, false, style);
}

void Painter::drawLine(const Vec2& from, const Vec2& to, float width, const Color4F& color) {
    ++drawCalls_;
    if (clip().empty()) return;
    // Only the end points go through the transform.
    const AffineTransform& t = currentTransform();
    const Color4B c(unitToByte(color.r), unitToByte(color.g), unitToByte(color.b), unitToByte(color.a));
    fillLine(target_, straightState(*this), t.apply(from), t.apply(to), width, c);
}

void Painter::drawPoint(const Vec2& at, float size, const Color4F& color) {
    ++drawCalls_;
    if (clip().empty()) return;
    const Vec2 p = currentTransform().apply(at);
    const Color4B c(unitToByte(color.r), unitToByte(color.g), unitToByte(color.b), unitToByte(color.a));
    // A line of no length is drawn as a square: size 4 at (10,10) covers 8 to 12 both ways.
    fillLine(target_, straightState(*this), p, p, size, c);
}

void Painter::drawPlaceholder(const Rect& nodeRect, const Color4B& color) {
    ++drawCalls_;
    if (clip().empty()) return;
    placeholder(*this, nodeRect, color);
}

void Painter::drawPlaceholderQuad(const Vec2 (&corners)[4], const Color4B& color) {
    ++drawCalls_;
    if (clip().empty()) return;
    placeholder(*this, corners, color);
}

} // namespace engine
