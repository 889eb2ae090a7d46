#include "engine/render/Painter.h"

#include "engine/render/FrameBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Painter::Painter(FrameBuffer& target, const AffineTransform& toTarget, bool depthTest)
    : target_(target), depthTest_(depthTest) {
    stack_.push_back({toTarget, 0.f});
    clips_.push_back({0, 0, target.width(), target.height()});
}

Painter::~Painter() = default;

void Painter::pushTransform(const AffineTransform& nodeToParent, float vertexZ) {
    const Level& top = stack_.back();
    stack_.push_back({nodeToParent.concat(top.transform), top.depth + vertexZ});
}

void Painter::popTransform() {
    if (stack_.size() > 1) stack_.pop_back();
}

void Painter::pushClip(const Rect& nodeRect) {
    const Rect r = currentTransform().applyRect(nodeRect);
    const Box& outer = clips_.back();
    Box box;
    box.x0 = std::max(outer.x0, static_cast<int>(std::lround(r.getMinX())));
    box.y0 = std::max(outer.y0, static_cast<int>(std::lround(r.getMinY())));
    box.x1 = std::min(outer.x1, static_cast<int>(std::lround(r.getMaxX())));
    box.y1 = std::min(outer.y1, static_cast<int>(std::lround(r.getMaxY())));
    if (box.x1 < box.x0) box.x1 = box.x0;
    if (box.y1 < box.y0) box.y1 = box.y0;
    clips_.push_back(box);
}

void Painter::popClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

// --- rasterizer: filled in by the drawing code ---------------------------------------------

void Painter::drawTexturedQuad(GLuint, const PaintVertex[4], const PaintStyle&) { ++drawCalls_; }
void Painter::drawTexturedTriangles(GLuint, const PaintVertex*, size_t, const PaintStyle&) { ++drawCalls_; }
void Painter::drawColoredQuad(const PaintVertex[4], const PaintStyle&) { ++drawCalls_; }
void Painter::drawColoredTriangles(const PaintVertex*, size_t, const PaintStyle&) { ++drawCalls_; }
void Painter::drawLine(const Vec2&, const Vec2&, float, const Color4F&) { ++drawCalls_; }
void Painter::drawPoint(const Vec2&, float, const Color4F&) { ++drawCalls_; }
void Painter::drawPlaceholder(const Rect&, const Color4B&) { ++drawCalls_; }

} // namespace engine
