/*
 * Pans, zooms and glides a layer under the fingers while clamping it against the view bound.
 * ccTouchesMoved pans with one held touch and pinches with two, and both end in setValidPos, which
 * keeps position, scale, currentRect and viewArea in step. While a single finger drags, update
 * samples the velocity; once the touch ends, update brakes that velocity down frame by frame. Each
 * held touch carries one reference, given back by dropTouches or clearTouches.
 */
#include "Game/Map/CLayerPinchZoom.h"

#include "Game/Map/MapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kEaseRate = 2.5f;

// A frame's figure as the glide compares it: truncated to a whole number.
int whole(float v) { return static_cast<int>(v); }
} // namespace

CLayerPinchZoom* CLayerPinchZoom::create() { return engine::create<CLayerPinchZoom>(); }

CLayerPinchZoom::~CLayerPinchZoom() { clearTouches(); }

bool CLayerPinchZoom::init() {
    if (!engine::Layer::init()) return false;
    touches.reserve(kTouchCapacity);
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    // Both bounds have to be set before anything is placed: the clamp and the view area read
    // viewBound, and the scale is worked out from the width of panBound.
    viewBound = engine::Rect(origin.x, origin.y, visible.width, visible.height);
    setPanBound(0, 0, static_cast<float>(MapMgr::width), static_cast<float>(MapMgr::height));
    updateViewArea();
    return true;
}

void CLayerPinchZoom::settouches(const std::vector<engine::Touch*>& list) {
    // Retain first: the new list may share touches with the old one.
    for (engine::Touch* t : list)
        if (t) t->retain();
    clearTouches();
    // No retain here, as the first loop already took the references that these entries own.
    for (engine::Touch* t : list)
        if (t) touches.push_back(t);
}

void CLayerPinchZoom::clearTouches() {
    for (engine::Touch* t : touches) t->release();
    touches.clear();
}

void CLayerPinchZoom::moveViewBy(const engine::Vec2& delta, float time, bool eased) {
    stopAllActions();
    // Delta is the way the camera goes, so the layer goes the other way: a delta of (100, 0) moves
    // it 100 to the left.
    engine::ActionInterval* move = engine::MoveBy::create(time, engine::Vec2(-delta.x, -delta.y));
    if (eased) move = engine::EaseOut::create(move, kEaseRate);
    runAction(move);
}

void CLayerPinchZoom::moveViewPointTo(const engine::Vec2& location, const engine::Vec2& screenPoint, float time) {
    // A location now shown at x = 300 and wanted at 200 gives a delta of 100, and the layer moves
    // by -100.
    moveViewBy(locationToScreen(location) - screenPoint, time, true);
}

void CLayerPinchZoom::setScale(float s) {
    engine::Layer::setScale(s);
    // The size is taken from the unscaled pan bound, so repeated calls do not multiply up: 2000
    // wide at 0.5 is 1000.
    currentRect.size = engine::Size(panBound.size.width * s, panBound.size.height * s);
    updateViewArea();
}

void CLayerPinchZoom::setPanBound(float x, float y, float w, float h) {
    panBound = engine::Rect(x, y, w, h);
    currentRect = engine::Rect(0, 0, w, h);
}

// Plain position changes go through the clamp too, including those an action makes through this
// override.
void CLayerPinchZoom::setPosition(const engine::Vec2& point) { setValidPos(point.x, point.y); }

void CLayerPinchZoom::setValidPos(float x, float y) {
    setValidPos(x, y, currentRect.size.width, currentRect.size.height);
}

void CLayerPinchZoom::setValidPos(float x, float y, float w, float h) {
    const engine::Rect& v = viewBound;
    // With a view from 0 to 1000 and w = 2000, x may run from -1000 to 0: 50 becomes 0 and -1500
    // becomes -1000.
    x = w > v.size.width ? std::min(v.getMinX(), std::max(x, v.getMaxX() - w)) : v.getMidX();
    y = h > v.size.height ? std::min(v.getMinY(), std::max(y, v.getMaxY() - h)) : v.getMidY();
    currentRect = engine::Rect(x, y, w, h);
    // Without a pan bound there is no scale to derive; the layer keeps its own.
    if (panBound.size.width > 0) engine::Layer::setScale(w / panBound.size.width);
    // The base class is called directly, because this class's setPosition leads back here and
    // would recurse without end. Position and scale must both be set before updateViewArea, which
    // converts with them.
    engine::Layer::setPosition(engine::Vec2(x, y));
    updateViewArea();
}

void CLayerPinchZoom::updateViewArea() {
    const engine::Vec2 low = screenToLocation(viewBound.origin);
    const engine::Vec2 high = screenToLocation(engine::Vec2(viewBound.getMaxX(), viewBound.getMaxY()));
    viewArea = engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

engine::Vec2 CLayerPinchZoom::screenToLocation(const engine::Vec2& p) const {
    // The reverse of locationToScreen. With the layer at x = -100 and scale 0.5, screen x 50 is
    // location 300, and 300 * 0.5 - 100 is 50 again.
    const engine::Vec2 local = p - getPosition();
    const float s = getScale();
    if (s == 0) return local;
    return engine::Vec2(local.x / s, local.y / s);
}

engine::Vec2 CLayerPinchZoom::locationToScreen(const engine::Vec2& p) const {
    const float s = getScale();
    return engine::Vec2(p.x * s, p.y * s) + getPosition();
}

void CLayerPinchZoom::startMeasuring() {
    // The velocity keeps its value until the first full sample, so the touch handlers come here
    // with it already zeroed.
    measuringVelocity = true;
    velocityFound = false;
    lastSamplePosition = getPosition();
    sampleTime = 0;
    sampleStartTime = 0;
}

void CLayerPinchZoom::update(float dt) {
    if (measuringVelocity) {
        sampleTime += dt;
        sampleStartTime += dt;
        // Moving 30 in 0.12 seconds gives a velocity of 250 and a deceleration of -312.5, which
        // would use it up in MOVE_TIME, 0.8 seconds. A touch that ends before its first sample
        // leaves the velocity at zero and starts no glide.
        if (sampleTime >= totalTimeFindMax) {
            const engine::Vec2 moved = getPosition() - lastSamplePosition;
            velocity = engine::Vec2(moved.x / sampleTime, moved.y / sampleTime);
            deceleration = engine::Vec2(-velocity.x / MOVE_TIME, -velocity.y / MOVE_TIME);
            velocityFound = true;
            lastSamplePosition = getPosition();
            sampleTime -= totalTimeFindMax;
        }
        // The finger owns the position while sampling runs, so the glide below must not move the
        // layer as well.
        return;
    }
    // Figures are truncated before comparing, so 10.9 still counts as within a limit of 10. The
    // glide goes on while either axis is faster.
    if (std::abs(whole(velocity.x)) <= VELOCITY_LIMIT && std::abs(whole(velocity.y)) <= VELOCITY_LIMIT) return;
    velocity = velocity + engine::Vec2(deceleration.x * dt, deceleration.y * dt);
    const engine::Vec2 p = getPosition() + engine::Vec2(velocity.x * dt, velocity.y * dt);
    setValidPos(p.x, p.y);
    // A component stops once slow, or once one frame's braking would turn it round.
    if (std::abs(whole(velocity.x)) <= VELOCITY_LIMIT || std::abs(whole(dt * deceleration.x)) >= std::abs(velocity.x))
        velocity.x = 0;
    if (std::abs(whole(velocity.y)) <= VELOCITY_LIMIT || std::abs(whole(dt * deceleration.y)) >= std::abs(velocity.y))
        velocity.y = 0;
}

bool CLayerPinchZoom::isActiveTouch(const engine::Touch* touch) const {
    // Touches are told apart by address. That works because a held touch is retained, so its
    // address cannot pass to another one meanwhile.
    return std::find(touches.begin(), touches.end(), touch) != touches.end();
}

void CLayerPinchZoom::ccTouchesBegan(const std::vector<engine::Touch*>& list, engine::Event*) {
    for (engine::Touch* t : list) {
        // A touch listed twice would hold two references, while dropTouches gives back one for
        // each time it is named.
        if (!t || isActiveTouch(t)) continue;
        if (touches.size() >= static_cast<std::size_t>(kTouchCapacity)) {
            engine::log("CLayerPinchZoom: already %d touches, touch %d left out", kTouchCapacity, t->getID());
            continue;
        }
        t->retain();
        touches.push_back(t);
    }
    if (list.empty() || !list.front()) return;
    stopAllActions();
    velocity = engine::Vec2();
    // A second finger resets the mode too, so the next move with two fingers down records a fresh
    // pinch start.
    touchMode = kModeOneFinger;
    startMeasuring();
    lastLocation = list.front()->getLocation();
}

void CLayerPinchZoom::ccTouchesMoved(const std::vector<engine::Touch*>& list, engine::Event*) {
    if (touches.size() == 1) {
        // Only the finger that is down moves the view.
        if (std::find(list.begin(), list.end(), touches.front()) == list.end()) return;
        const engine::Vec2 location = touches.front()->getLocation();
        if (touchMode == kModePinch) {
            // The finger left after a pinch takes over from where it is.
            touchMode = kModeOneFinger;
            startMeasuring();
            lastLocation = location;
            return;
        }
        const engine::Vec2 p = getPosition() + (location - lastLocation);
        setValidPos(p.x, p.y);
        // Updated even when the clamp held the layer back, so the view answers at once when the
        // finger turns round at an edge.
        lastLocation = location;
        return;
    }
    if (touches.size() < 2) return;
    // The two touches held longest do the zooming; further fingers have no effect on it.
    pinch(touches[0]->getLocation(), touches[1]->getLocation());
}

void CLayerPinchZoom::pinch(const engine::Vec2& a, const engine::Vec2& b) {
    measuringVelocity = false;
    velocity = engine::Vec2();
    const float distance = a.distance(b);
    // The first call only records distance and rectangle. Zooming begins with the next move.
    if (touchMode != kModePinch) {
        pinchStartDistance = distance;
        pinchStartRect = currentRect;
        touchMode = kModePinch;
        return;
    }
    // Fingers that started on one spot give no factor to zoom by.
    if (pinchStartDistance <= 0 || panBound.size.width <= 0) return;
    // Measured from the start of the pinch, not from the last frame, so errors do not add up and
    // returning to the first distance restores the first size.
    const float factor = distance / pinchStartDistance;
    const engine::Vec2 centre((a.x + b.x) / 2, (a.y + b.y) / 2);
    const float w = pinchStartRect.size.width * factor;
    const float h = pinchStartRect.size.height * factor;
    const float s = w / panBound.size.width;
    // A zoom beyond the limits is refused whole, and the layer stays at the last accepted size.
    if (s > maxScale || s < minScale || w < viewBound.size.width || h < viewBound.size.height) return;
    const engine::Vec2 start = pinchStartRect.origin;
    // Scales the corner about the fingers' midpoint: centre 400, start -200 and factor 1.5 give
    // 400 - 600 * 1.5 = -500, so the map point that was under that midpoint at the start stays
    // under it unless the clamp steps in.
    setValidPos(centre.x + (start.x - centre.x) * factor, centre.y + (start.y - centre.y) * factor, w, h);
}

void CLayerPinchZoom::dropTouches(const std::vector<engine::Touch*>& list) {
    for (engine::Touch* t : list) {
        auto it = std::find(touches.begin(), touches.end(), t);
        // Touches left out at capacity were never retained, so they must not be released here.
        if (it == touches.end()) continue;
        touches.erase(it);
        t->release();
    }
}

void CLayerPinchZoom::ccTouchesEnded(const std::vector<engine::Touch*>& list, engine::Event*) {
    // Hands over from sampling to gliding: the next update brakes from the last sampled velocity,
    // which a pinch has set to zero.
    measuringVelocity = false;
    dropTouches(list);
}

void CLayerPinchZoom::ccTouchesCancelled(const std::vector<engine::Touch*>& list, engine::Event*) { dropTouches(list); }
