#include "Game/GUIs/Common/StopMultiTouch.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"

namespace {
StopMultiTouch* s_instance = nullptr;
constexpr int kTouchPriority = -10000;
} // namespace

StopMultiTouch* StopMultiTouch::getinstance() {
    if (!s_instance) {
        s_instance = create();
        if (s_instance) s_instance->retain();
    }
    return s_instance;
}

StopMultiTouch* StopMultiTouch::getCurInstance() { return s_instance; }

void StopMultiTouch::destroyInstance() {
    if (!s_instance) return;
    StopMultiTouch* s = s_instance;
    s_instance = nullptr;
    s->removeFromParentAndCleanup(true);
    s->release();
}

StopMultiTouch* StopMultiTouch::create() {
    auto* s = new StopMultiTouch();
    if (s->init()) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

bool StopMultiTouch::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    return true;
}

void StopMultiTouch::show() {
    removeFromParentAndCleanup(true);
    touched = 0;
    if (fr::Screen* screen = fr::GuiMgr::shared()->getCurrentScreen()) screen->addChild(this);
}

void StopMultiTouch::hide() {
    touched = 0;
    removeFromParentAndCleanup(true);
}

bool StopMultiTouch::ccTouchBegan(engine::Touch*, engine::Event*) { return touched > 0; }
