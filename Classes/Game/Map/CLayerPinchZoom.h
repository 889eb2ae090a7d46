#pragma once
// The camera of every map: a layer panned with one finger and zoomed with two, clamped so that
// the map always covers the screen, with a short glide after a fling.
#include "engine/nodes/Layer.h"

#include <vector>

class CLayerPinchZoom : public engine::Layer {
public:
    static CLayerPinchZoom* create();
    ~CLayerPinchZoom() override;
    // The view bound is the visible screen, the pan bound the map's size (MapMgr::width, height).
    bool init() override;
    std::string typeName() const override { return "CLayerPinchZoom"; }

    virtual std::vector<engine::Touch*>& gettouches() { return touches; }
    virtual void settouches(const std::vector<engine::Touch*>& list);
    // Moves the layer by -delta over `time` seconds, eased out when `eased`.
    virtual void moveViewBy(const engine::Vec2& delta, float time, bool eased);
    // Moves (eased) so that the map location ends at the screen point.
    virtual void moveViewPointTo(const engine::Vec2& location, const engine::Vec2& screenPoint, float time);

    // Scales the layer and its rectangle about the kept position.
    void setScale(float s) override;
    // Also resets the current rectangle to (0, 0, w, h).
    void setPanBound(float x, float y, float w, float h);
    void setViewBound(const engine::Rect& bound) { viewBound = bound; }
    const engine::Rect& getViewBound() const { return viewBound; }
    const engine::Rect& getPanBound() const { return panBound; }
    using engine::Layer::setPosition;
    void setPosition(const engine::Vec2& point) override;
    // Places the layer at (x, y) through the clamp, keeping its size.
    void setValidPos(float x, float y);
    // Places and sizes the layer through the clamp: a rectangle wider (higher) than the view
    // bound keeps it covered, a narrower one has its corner at the bound's middle; the scale
    // follows from w over the pan bound's width.
    void setValidPos(float x, float y, float w, float h);
    // The visible rectangle in layer coordinates.
    const engine::Rect& getViewArea() const { return viewArea; }
    const engine::Rect& getCurrentRect() const { return currentRect; }
    engine::Vec2 screenToLocation(const engine::Vec2& p) const;
    engine::Vec2 locationToScreen(const engine::Vec2& p) const;

    // The glide after a fling, per rendered frame.
    void update(float dt) override;
    const engine::Vec2& getVelocity() const { return velocity; }
    int getTouchMode() const { return touchMode; }
    bool isMeasuringVelocity() const { return measuringVelocity; }

    void ccTouchesBegan(const std::vector<engine::Touch*>& list, engine::Event* event) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& list, engine::Event* event) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& list, engine::Event* event) override;
    void ccTouchesCancelled(const std::vector<engine::Touch*>& list, engine::Event* event) override;

    static constexpr float VELOCITY_LIMIT = 10.0f;
    static constexpr float MOVE_TIME = 0.8f;
    static constexpr float totalTimeFindMax = 0.1f;
    static constexpr int kTouchCapacity = 10;
    static constexpr int kModeOneFinger = 1;
    static constexpr int kModePinch = 2;

protected:
    void clearTouches();
    void startMeasuring();
    void updateViewArea();
    bool isActiveTouch(const engine::Touch* touch) const;
    void dropTouches(const std::vector<engine::Touch*>& list);
    void pinch(const engine::Vec2& a, const engine::Vec2& b);

    std::vector<engine::Touch*> touches; // one reference each while down
    float maxScale = 1.0f;
    float minScale = 0.1f;
    float pinchStartDistance = 0;
    engine::Vec2 lastLocation;
    int touchMode = kModeOneFinger;
    bool measuringVelocity = false;
    bool velocityFound = false;
    engine::Vec2 velocity;
    engine::Vec2 deceleration;
    engine::Vec2 lastSamplePosition;
    float sampleTime = 0;
    engine::Rect pinchStartRect;
    engine::Rect viewBound;
    engine::Rect panBound;
    engine::Rect currentRect;
    engine::Rect viewArea;
    float sampleStartTime = 0;
};
