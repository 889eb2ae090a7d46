/*
 * Ties answer delivery to the engine's scheduler: one repeating callback, found by this object and
 * kDispatchKey, hands answers over, and the resume and pause hooks switch it on and off.
 */
#include "Game/Network/CustomHttpClient.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

namespace {
const char* const kDispatchKey = "CustomHttpClient.dispatchResponseCallbacks";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
} // namespace

CustomHttpClient::CustomHttpClient() : engine::HttpClient(kConnectSeconds, kTransferSeconds) {
    // Registered once and paused at once: a send resumes it, an empty queue pauses it again.
    scheduler()->schedule([this](float dt) { dispatchResponseCallbacks(dt); }, this, 0.f,
                          engine::Scheduler::kRepeatForever, 0.f, true, kDispatchKey);
    scheduler()->pauseTarget(this);
}

// The callback captures this, so it must be off the scheduler before the object is gone.
// instanceEnding takes the same two steps.
CustomHttpClient::~CustomHttpClient() {
    shutdown();
    scheduler()->unschedule(kDispatchKey, this);
    if (updateProgress) updateProgress->release();
}

void CustomHttpClient::instanceEnding() {
    scheduler()->unschedule(kDispatchKey, this);
    shutdown();
}

void CustomHttpClient::setUpdateProgress(engine::CallFunc* callback) {
    // The new callback is retained before the old one is released, so setting the one already held
    // cannot drop its last reference; null just clears it.
    if (callback) callback->retain();
    if (updateProgress) updateProgress->release();
    updateProgress = callback;
}

bool CustomHttpClient::lazyInitThreadSemphore() {
    ensureWorker();
    return true;
}

void CustomHttpClient::resumeDispatch() { scheduler()->resumeTarget(this); }

void CustomHttpClient::pauseDispatch() { scheduler()->pauseTarget(this); }

bool CustomHttpClient::isDispatchPaused() const {
    return scheduler()->isTargetPaused(const_cast<CustomHttpClient*>(this));
}
