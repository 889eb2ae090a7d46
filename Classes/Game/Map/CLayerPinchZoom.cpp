#include "Game/Map/CLayerPinchZoom.h"

CLayerPinchZoom* CLayerPinchZoom::create() { return engine::create<CLayerPinchZoom>(); }

bool CLayerPinchZoom::init() { return engine::Layer::init(); }

void CLayerPinchZoom::moveViewBy(const engine::Vec2&, float, bool) {}
void CLayerPinchZoom::moveViewPointTo(const engine::Vec2&, const engine::Vec2&, float) {}
void CLayerPinchZoom::setScale(float s) { engine::Layer::setScale(s); }
void CLayerPinchZoom::setPanBound(float x, float y, float w, float h) {
    panBound = engine::Rect(x, y, w, h);
    currentRect = engine::Rect(0, 0, w, h);
}
void CLayerPinchZoom::setPosition(const engine::Vec2& point) { engine::Layer::setPosition(point); }
void CLayerPinchZoom::setValidPos(float x, float y) { setPosition(engine::Vec2(x, y)); }
void CLayerPinchZoom::setValidPos(float x, float y, float, float) { setPosition(engine::Vec2(x, y)); }
engine::Vec2 CLayerPinchZoom::screenToLocation(const engine::Vec2& p) const { return p; }
engine::Vec2 CLayerPinchZoom::locationToScreen(const engine::Vec2& p) const { return p; }
void CLayerPinchZoom::update(float) {}
void CLayerPinchZoom::ccTouchesBegan(const std::vector<engine::Touch*>&, engine::Event*) {}
void CLayerPinchZoom::ccTouchesMoved(const std::vector<engine::Touch*>&, engine::Event*) {}
void CLayerPinchZoom::ccTouchesEnded(const std::vector<engine::Touch*>&, engine::Event*) {}
void CLayerPinchZoom::ccTouchesCancelled(const std::vector<engine::Touch*>&, engine::Event*) {}
