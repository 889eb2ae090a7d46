#include "Game/Network/CustomHttpClient.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

namespace {
const char* const kDispatchKey = "CustomHttpClient.dispatchResponseCallbacks";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
} // namespace

// The scheduler knows the client by its Ref address, the one its destroy hook forgets.
void* CustomHttpClient::schedulerTarget() const {
    return static_cast<engine::Ref*>(const_cast<CustomHttpClient*>(this));
}

CustomHttpClient::CustomHttpClient() : engine::HttpClient(kConnectSeconds, kTransferSeconds) {
    // Registered once and paused at once: a send resumes it, an empty queue pauses it again.
    scheduler()->schedule([this](float dt) { dispatchResponseCallbacks(dt); }, schedulerTarget(), 0.f,
                          engine::Scheduler::kRepeatForever, 0.f, true, kDispatchKey);
    scheduler()->pauseTarget(schedulerTarget());
}

CustomHttpClient::~CustomHttpClient() {
    shutdown();
    scheduler()->unschedule(kDispatchKey, schedulerTarget());
    if (updateProgress) updateProgress->release();
}

void CustomHttpClient::instanceEnding() {
    scheduler()->unschedule(kDispatchKey, schedulerTarget());
    shutdown();
}

void CustomHttpClient::setUpdateProgress(engine::CallFunc* callback) {
    if (callback) callback->retain();
    if (updateProgress) updateProgress->release();
    updateProgress = callback;
}

bool CustomHttpClient::lazyInitThreadSemphore() {
    ensureWorker();
    return true;
}

void CustomHttpClient::resumeDispatch() { scheduler()->resumeTarget(schedulerTarget()); }

void CustomHttpClient::pauseDispatch() { scheduler()->pauseTarget(schedulerTarget()); }

bool CustomHttpClient::isDispatchPaused() const { return scheduler()->isTargetPaused(schedulerTarget()); }
