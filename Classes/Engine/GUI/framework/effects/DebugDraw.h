#pragma once
// Coloured lines drawn over the map each frame (the battle's range display). Points are kept
// for whoever collects them and never drawn.
#include "engine/nodes/Node.h"

#include <vector>

struct DebugLine {
    engine::Vec2 start;
    engine::Vec2 end;
    float red = 1.f, green = 1.f, blue = 1.f, alpha = 1.f;
};

struct DebugPoint {
    engine::Vec2 point;
    float a = 0.f, b = 0.f, c = 0.f;
};

class DebugDraw : public engine::Node {
public:
    // Held by nobody yet.
    static DebugDraw* create();

    virtual void appendLine(const engine::Vec2& from, const engine::Vec2& to, float red, float green, float blue,
                            float alpha);
    virtual void appendLine(const engine::Vec2& from, const engine::Vec2& to, const engine::Color4F& colour);
    virtual void appendPoint(const engine::Vec2& point, float a, float b, float c);
    virtual void appendPoint(float x, float y, float a, float b, float c);
    // Empties both lists.
    virtual void clearDraw();

    // Width 1; each line in the blend colour of its own colour.
    void draw() override;

    std::vector<DebugLine> lines;
    std::vector<DebugPoint> points;

    std::string typeName() const override { return "DebugDraw"; }
};
