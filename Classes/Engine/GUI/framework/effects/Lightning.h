#pragma once
// A bolt or a beam stretched between two points: the sprites stand at the strike point with
// their upward axis turned towards the end point and are stretched to reach it.
#include "engine/nodes/Node.h"

#include <string>

namespace engine {
class Sprite;
}

class Lightning : public engine::Node {
public:
    // Held by nobody yet: the caller adds it where it wants.
    static Lightning* lightningWithStrikePoint(const engine::Vec2& from, const engine::Vec2& to,
                                               const engine::Color3B& colour);
    static Lightning* laserWithStrikePoint(const std::string& directory, const engine::Vec2& from,
                                           const engine::Vec2& to, int frame);
    // An empty node.
    static Lightning* lightningWithStrikePoint(const engine::Vec2& point);

    // A glow of `colour` and an uncoloured core over it, of one of the four bolt pictures. A
    // missing picture leaves the node empty, with a log line.
    virtual bool initWithStrikePoint(const engine::Vec2& from, const engine::Vec2& to, const engine::Color3B& colour);
    // One sprite "<directory>/<frame>.png".
    virtual bool initLaserWithStrikePoint(const std::string& directory, const engine::Vec2& from,
                                          const engine::Vec2& to, int frame);
    virtual bool initWithStrikePoint(const engine::Vec2& point);

    // The turn, in degrees, that points a sprite's upward axis from `from` to `to`.
    static float rotationFor(const engine::Vec2& from, const engine::Vec2& to);

    engine::Vec2 strikePoint;
    engine::Vec2 endPoint;
    engine::Vec2 lastPoint;
    int laserFrame = 0;

    std::string typeName() const override { return "Lightning"; }
    void describe(std::string& out) const override;

protected:
    // The bolt's look on a sprite: anchored at its foot, added blending, the alpha-test shader.
    void standAtStrikePoint(engine::Sprite* sprite);
    void stretch(engine::Sprite* sprite, float height);
    void storePoints(const engine::Vec2& from, const engine::Vec2& to);
};
