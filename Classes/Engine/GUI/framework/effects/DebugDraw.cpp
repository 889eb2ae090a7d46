/*
 * Collects coloured segments and draws them all again on each draw call. Drawing removes nothing,
 * so a segment stays until clearDraw, and appending every frame without clearing makes the list
 * grow.
 */
#include "Engine/GUI/framework/effects/DebugDraw.h"

#include "engine/draw/DrawPrimitives.h"

DebugDraw* DebugDraw::create() { return engine::create<DebugDraw>(); }

void DebugDraw::appendLine(const engine::Vec2& from, const engine::Vec2& to, float red, float green, float blue,
                           float alpha) {
    lines.push_back(DebugLine{from, to, red, green, blue, alpha});
}

void DebugDraw::appendLine(const engine::Vec2& from, const engine::Vec2& to, const engine::Color4F& colour) {
    appendLine(from, to, colour.r, colour.g, colour.b, colour.a);
}

void DebugDraw::appendPoint(const engine::Vec2& point, float a, float b, float c) {
    points.push_back(DebugPoint{point, a, b, c});
}

void DebugDraw::appendPoint(float x, float y, float a, float b, float c) { appendPoint(engine::Vec2(x, y), a, b, c); }

void DebugDraw::clearDraw() {
    lines.clear();
    points.clear();
}

void DebugDraw::draw() {
    engine::DrawPrimitives::setLineWidth(1.f);
    for (const DebugLine& line : lines) {
        // Set before every line, as the colour belongs to DrawPrimitives and would otherwise carry
        // over from the line before.
        engine::DrawPrimitives::setBlendColor(line.red, line.green, line.blue, line.alpha);
        engine::DrawPrimitives::drawLine(line.start, line.end);
    }
}
