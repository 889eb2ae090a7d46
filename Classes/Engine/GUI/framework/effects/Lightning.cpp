/*
 * Builds a bolt from a glow and a core sprite, or a beam from a single sprite, between two points.
 * Each init method starts the node and stores the points first, because standAtStrikePoint and
 * stretch read them from the members and not from arguments. A sprite is then placed with its foot
 * on the strike point, turned towards the end point and scaled along its height. A picture that
 * cannot be had still counts as a successful init and leaves a node without sprites.
 */
#include "Engine/GUI/framework/effects/Lightning.h"

#include "Engine/Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"

#include <cmath>
#include <cstdio>

namespace {
// Four bolt pictures: random(0, 4) picks 0 to 3.
constexpr int kBoltPictures = 4;
constexpr unsigned kGL_ONE = 1;
constexpr unsigned kGL_DST_ALPHA = 772;
constexpr double kPi = 3.14159265358979323846;

// "<directory>/<n>.png"
std::string pictureName(const std::string& directory, int n) { return directory + "/" + std::to_string(n) + ".png"; }

std::string fmt(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}
} // namespace

Lightning* Lightning::lightningWithStrikePoint(const engine::Vec2& from, const engine::Vec2& to,
                                               const engine::Color3B& colour) {
    return engine::createWith<Lightning>([&](Lightning* l) { return l->initWithStrikePoint(from, to, colour); });
}

Lightning* Lightning::laserWithStrikePoint(const std::string& directory, const engine::Vec2& from,
                                           const engine::Vec2& to, int frame) {
    return engine::createWith<Lightning>(
        [&](Lightning* l) { return l->initLaserWithStrikePoint(directory, from, to, frame); });
}

Lightning* Lightning::lightningWithStrikePoint(const engine::Vec2& point) {
    return engine::createWith<Lightning>([&](Lightning* l) { return l->initWithStrikePoint(point); });
}

// The vector runs from the end back to the start, and the minus sign turns atan2's
// counter-clockwise angle into a clockwise one. From (0,0) to (0,10): dx 0, dy -10, atan2 gives
// -90, so the result is 90 - 90 = 0 and the sprite stays upright. From (0,0) to (10,0): atan2
// gives 180, so the result is -270, the same turn as 90 clockwise.
float Lightning::rotationFor(const engine::Vec2& from, const engine::Vec2& to) {
    // In double, so that straight bolts turn by exactly 0, 90 or 180 degrees.
    const double dx = static_cast<double>(from.x) - to.x;
    const double dy = static_cast<double>(from.y) - to.y;
    return static_cast<float>(-(std::atan2(dy, dx) * 180.0 / kPi) - 90.0);
}

void Lightning::storePoints(const engine::Vec2& from, const engine::Vec2& to) {
    strikePoint = from;
    endPoint = to;
    lastPoint = to;
}

void Lightning::standAtStrikePoint(engine::Sprite* sprite) {
    // The foot is the pivot for both turn and scale, so stretch moves the far end while the foot
    // stays on the strike point.
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    sprite->setPosition(strikePoint);
    // The sprite's colour is added in full to the background multiplied by the background's alpha;
    // where that alpha is 1 this is plain addition.
    sprite->setBlendFunc(engine::BlendFunc{kGL_ONE, kGL_DST_ALPHA});
    sprite->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
}

void Lightning::stretch(engine::Sprite* sprite, float height) {
    sprite->setRotation(rotationFor(strikePoint, endPoint));
    // Guards the division below. The sprite has been turned by then but keeps its own height.
    if (height <= 0) {
        engine::log("Lightning: a picture without height cannot be stretched");
        return;
    }
    // A picture 100 high between points 250 apart gets a scale of 2.5. Two equal points give 0,
    // which flattens the sprite to nothing.
    sprite->setScaleY(strikePoint.distance(endPoint) / height);
}

bool Lightning::initWithStrikePoint(const engine::Vec2& from, const engine::Vec2& to, const engine::Color3B& colour) {
    if (!Node::init()) return false;
    storePoints(from, to);
    const int n = Utility::randomBetween(0, kBoltPictures);
    engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName(pictureName("lightning_glow", n));
    // The same number as the glow, so that both sprites show the same bolt.
    engine::Sprite* core = engine::Sprite::createWithSpriteFrameName(pictureName("lightning_core", n));
    if (!glow || !core) {
        engine::log("Lightning: no bolt %d, nothing drawn", n);
        return true;
    }
    standAtStrikePoint(glow);
    glow->setColor(colour);
    addChild(glow);
    standAtStrikePoint(core);
    addChild(core);
    // Both reach the end point by the glow's height.
    const float height = glow->getContentSize().height;
    stretch(glow, height);
    stretch(core, height);
    return true;
}

bool Lightning::initLaserWithStrikePoint(const std::string& directory, const engine::Vec2& from, const engine::Vec2& to,
                                         int frame) {
    if (!Node::init()) return false;
    storePoints(from, to);
    laserFrame = frame;
    const std::string name = pictureName(directory, frame);
    engine::log("%s", name.c_str());
    engine::Sprite* beam = engine::Sprite::createWithSpriteFrameName(name);
    if (!beam) return true;
    standAtStrikePoint(beam);
    addChild(beam);
    stretch(beam, beam->getContentSize().height);
    return true;
}

bool Lightning::initWithStrikePoint(const engine::Vec2& point) {
    if (!Node::init()) return false;
    // Both ends are the same point, and no sprite is made.
    storePoints(point, point);
    return true;
}

void Lightning::describe(std::string& out) const {
    engine::Node::describe(out);
    out += " from=(" + fmt(strikePoint.x) + "," + fmt(strikePoint.y) + ")";
    out += " to=(" + fmt(endPoint.x) + "," + fmt(endPoint.y) + ")";
    // Frame 0 is also the default, so a beam of frame 0 is described just like a bolt.
    if (laserFrame != 0) out += " laserFrame=" + std::to_string(laserFrame);
}
