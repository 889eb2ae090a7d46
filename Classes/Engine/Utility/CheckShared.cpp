#include "Engine/Utility/CheckShared.h"

#include "Engine/Utility/PlatformUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

CheckShared* CheckShared::create() { return create(nullptr); }

CheckShared* CheckShared::create(engine::CallFunc* callback) {
    auto* node = new CheckShared();
    if (node->init(callback)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

CheckShared::~CheckShared() {
    if (callback_) callback_->release();
}

bool CheckShared::init(engine::CallFunc* callback) {
    if (!Node::init()) return false;
    callback_ = callback;
    if (callback_) callback_->retain();
    return true;
}

void CheckShared::start() {
    engine::Director::getInstance()->getScheduler()->schedule(schedule_selector(CheckShared::check), this, 1.0f / 30,
                                                              false);
}

void CheckShared::check(float dt) {
    int result = PlatformUtil::getShareFBResult();
    engine::log("check share, result code %d", result);
    if (result == 0) {
        waited_ += dt;
        if (waited_ < kTimeOutSeconds) return;
        engine::log("share check timed out");
        finish();
        return;
    }
    engine::log("finish check share, result code %d", result);
    engine::RefPtr<CheckShared> keep(this);
    finish();
    if (result == 1 && callback_) callback_->execute();
}

void CheckShared::finish() {
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(CheckShared::check), this);
    release();
}
