#include "engine/draw/DrawPrimitives.h"

#include "engine/base/InstanceRegistry.h"
#include "engine/nodes/Node.h"

#include <cstdio>

namespace engine {
namespace {

struct DrawState {
    float lineWidth = 1.f;
    float pointSize = 1.f;
    Color4F color;
    Color4F blendColor = Color4F(0, 0, 0, 0); // GL's initial blend colour
    unsigned pass = 0;
    // The slots of the nodes being drawn, innermost last.
    std::vector<std::unique_ptr<DrawList>*> targets;
};

DrawState& state() {
    static DrawState s;
    return s;
}

const ResetStep resetDrawState("DrawPrimitives", [] { DrawPrimitives::reset(); });

std::string fmt(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

std::string fmt(const Vec2& p) { return "(" + fmt(p.x) + "," + fmt(p.y) + ")"; }

std::string fmt(const Color4F& c) { return "(" + fmt(c.r) + "," + fmt(c.g) + "," + fmt(c.b) + "," + fmt(c.a) + ")"; }

} // namespace

std::string DrawnPrimitive::describe() const {
    std::string out;
    switch (kind) {
    case Kind::Line: out = "line"; break;
    case Kind::Point: out = "point"; break;
    case Kind::Poly: out = closed ? "polygon" : "polyline"; break;
    }
    for (size_t i = 0; i < points.size(); ++i) out += (i ? "-" : " ") + fmt(points[i]);
    if (kind == Kind::Point)
        out += " size=" + fmt(pointSize);
    else
        out += " width=" + fmt(lineWidth);
    out += " color=" + fmt(color) + " blend=" + fmt(blendColor);
    return out;
}

void DrawPrimitives::setLineWidth(float width) { state().lineWidth = width; }
float DrawPrimitives::getLineWidth() { return state().lineWidth; }
void DrawPrimitives::setPointSize(float size) { state().pointSize = size; }
float DrawPrimitives::getPointSize() { return state().pointSize; }
void DrawPrimitives::setDrawColor4F(float r, float g, float b, float a) { state().color = Color4F(r, g, b, a); }
void DrawPrimitives::setDrawColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    setDrawColor4F(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
}
const Color4F& DrawPrimitives::getDrawColor() { return state().color; }
void DrawPrimitives::setBlendColor(float r, float g, float b, float a) { state().blendColor = Color4F(r, g, b, a); }
const Color4F& DrawPrimitives::getBlendColor() { return state().blendColor; }

void DrawPrimitives::record(DrawnPrimitive primitive) {
    DrawState& s = state();
    if (s.targets.empty() || !s.targets.back()) return;
    std::unique_ptr<DrawList>& list = *s.targets.back();
    if (!list) list = std::make_unique<DrawList>();
    if (list->pass != s.pass) {
        list->primitives.clear();
        list->pass = s.pass;
    }
    primitive.lineWidth = s.lineWidth;
    primitive.pointSize = s.pointSize;
    primitive.color = s.color;
    primitive.blendColor = s.blendColor;
    list->primitives.push_back(std::move(primitive));
}

void DrawPrimitives::drawLine(const Vec2& from, const Vec2& to) {
    DrawnPrimitive p;
    p.kind = DrawnPrimitive::Kind::Line;
    p.points = {from, to};
    record(std::move(p));
}

void DrawPrimitives::drawPoint(const Vec2& point) {
    DrawnPrimitive p;
    p.kind = DrawnPrimitive::Kind::Point;
    p.points = {point};
    record(std::move(p));
}

void DrawPrimitives::drawPoints(const std::vector<Vec2>& points) {
    for (const Vec2& point : points) drawPoint(point);
}

void DrawPrimitives::drawRect(const Vec2& origin, const Vec2& destination) {
    drawPoly({origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)}, true);
}

void DrawPrimitives::drawPoly(const std::vector<Vec2>& vertices, bool closed) {
    if (vertices.empty()) return;
    DrawnPrimitive p;
    p.kind = DrawnPrimitive::Kind::Poly;
    p.points = vertices;
    p.closed = closed;
    record(std::move(p));
}

void DrawPrimitives::drawScene(Node* root) {
    ++state().pass;
    if (root) root->visit();
}

unsigned DrawPrimitives::currentPass() { return state().pass; }

void DrawPrimitives::beginNode(std::unique_ptr<DrawList>* slot) { state().targets.push_back(slot); }

void DrawPrimitives::endNode() {
    if (!state().targets.empty()) state().targets.pop_back();
}

void DrawPrimitives::reset() { state() = DrawState(); }

} // namespace engine
