#pragma once
// Line drawing primitives. Headless: each primitive is recorded, with the draw state it was drawn
// in, into the list of the node being drawn; the director visits the running scene once a frame
// and the scene dump prints what each node drew in the latest pass.
#include "engine/base/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

struct DrawnPrimitive {
    enum class Kind { Line, Point, Poly };
    Kind kind = Kind::Line;
    std::vector<Vec2> points; // in the drawing node's space
    bool closed = false;      // a polygon drawn back to its first point
    float lineWidth = 1.f;
    float pointSize = 1.f;
    Color4F color;      // the draw colour
    Color4F blendColor; // the GL blend colour

    // One line of text, as the scene dump prints it.
    std::string describe() const;
};

// What one node drew in one pass.
class DrawList {
public:
    unsigned pass = 0;
    std::vector<DrawnPrimitive> primitives;
};

class DrawPrimitives {
public:
    // Draw state; it stays as set until changed (as GL state does) and is reset between tests.
    static void setLineWidth(float width);
    static float getLineWidth();
    static void setPointSize(float size);
    static float getPointSize();
    static void setDrawColor4F(float r, float g, float b, float a);
    static void setDrawColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    static const Color4F& getDrawColor();
    // The GL blend colour (glBlendColor).
    static void setBlendColor(float r, float g, float b, float a);
    static const Color4F& getBlendColor();

    // Primitives; dropped outside a draw pass, where there is nothing to draw into.
    static void drawLine(const Vec2& from, const Vec2& to);
    static void drawPoint(const Vec2& point);
    static void drawPoints(const std::vector<Vec2>& points);
    static void drawRect(const Vec2& origin, const Vec2& destination);
    static void drawPoly(const std::vector<Vec2>& vertices, bool closed);

    // One pass over a tree: every visible node's draw() records into its own list.
    static void drawScene(Node* root);
    // The pass now or last run; lists of older passes are stale.
    static unsigned currentPass();

    // Node::visit brackets a node's draw() with these; primitives go to `slot`, made on the
    // first one of the pass.
    static void beginNode(std::unique_ptr<DrawList>* slot);
    static void endNode();

    // Back to the start: default state, no pass.
    static void reset();

private:
    static void record(DrawnPrimitive primitive);
};

} // namespace engine
