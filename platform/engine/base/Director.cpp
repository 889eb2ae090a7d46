/*
 * Owns the scheduler, action manager and touch dispatcher, and takes scenes through their enter
 * and exit calls. While a scene runs, replaceScene and end just leave a request that mainLoop
 * carries out at a fixed point, so a scene is not torn down inside its own update. The running
 * scene, the queued scene and the view are each held by one reference, whereas keypad delegates
 * are bare pointers that must be removed before they die. A destroy hook clears the callbacks and
 * actions of dying Ref objects.
 */
#include "engine/base/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/GLView.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/base/Scheduler.h"
#include "engine/draw/DrawPrimitives.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/touch/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {
Director* s_director = nullptr;

void forgetDeadObject(Ref* object) {
    if (!s_director) return;
    if (auto* s = s_director->getScheduler()) s->unscheduleAllForTarget(object);
    if (auto* a = s_director->getActionManager()) a->forgetTarget(object);
}
} // namespace

Director* Director::getInstance() {
    if (!s_director) {
        s_director = new Director();
        InstanceRegistry::add("Director", &Director::destroyInstance);
    }
    return s_director;
}

void Director::destroyInstance() {
    if (!s_director) return;
    Director* d = s_director;
    // s_director must still be set here: exit code of the scene may call getInstance, which would
    // otherwise build a second director.
    d->purge();
    // Cleared before the delete, so the destroy hook returns at once for objects that the
    // destructor releases.
    s_director = nullptr;
    delete d;
}

Director::Director() {
    scheduler_ = new Scheduler();
    actionManager_ = new ActionManager();
    touchDispatcher_ = new TouchDispatcher();
    ActionManager* am = actionManager_;
    scheduler_->scheduleUpdate([am](float dt) { am->update(dt); }, am, Scheduler::kPrioritySystem, false);
    Ref::addDestroyHook(&forgetDeadObject);
}

Director::~Director() {
    delete touchDispatcher_;
    touchDispatcher_ = nullptr;
    ActionManager* am = actionManager_;
    actionManager_ = nullptr;
    Scheduler* s = scheduler_;
    scheduler_ = nullptr;
    am->release();
    s->release();
    if (view_) view_->release();
}

void Director::purge() {
    if (running_) {
        // The scene leaves while the scheduler, actions and touch delegates are still in place,
        // since its exit code may use them.
        running_->onExitTransitionDidStart();
        running_->onExit();
        running_->cleanup();
        running_->release();
        running_ = nullptr;
    }
    // A queued scene was never entered, so it gets no exit calls, just its release.
    if (next_) {
        next_->release();
        next_ = nullptr;
    }
    keypad_.clear();
    touchDispatcher_->removeAllDelegates();
    scheduler_->unscheduleAll();
    actionManager_->removeAllActions();
    // Comes after the teardown so that objects autoreleased by the steps above are let go too.
    AutoreleasePool::getInstance().clear();
    purgePending_ = false;
}

void Director::setOpenGLView(GLView* view) {
    if (view == view_) return;
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

Size Director::getWinSize() const {
    if (!view_) return Size();
    // Both sides must be set: a design size of 0 x 320 falls back to the frame size.
    const Size& d = view_->getDesignResolutionSize();
    if (d.width > 0 && d.height > 0) return d;
    return view_->getFrameSize();
}

Size Director::getWinSizeInPixels() const {
    Size s = getWinSize();
    return Size(s.width * contentScale_, s.height * contentScale_);
}

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : getWinSize(); }
Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(); }

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_) {
        logAssert("running scene should be null", __FUNCTION__, __LINE__);
        // The scene is not lost; it is queued like any later one.
        replaceScene(scene);
        return;
    }
    scene->retain();
    running_ = scene;
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!running_) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    // The last request before the switch wins, and the scene it displaces is released without
    // being entered. Retaining first keeps a scene alive when it is queued twice.
    if (next_) next_->release();
    next_ = scene;
}

void Director::setNextScene() {
    if (!next_) return;
    Scene* old = running_;
    // The reference held by next_ moves to running_, so no retain is needed. The old scene already
    // sees the new one as running during its exit calls.
    running_ = next_;
    // Emptied before the scene hooks run, so a replaceScene made inside them is queued for a later
    // switch and not overwritten.
    next_ = nullptr;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old->release();
    }
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

void Director::end() {
    ended_ = true;
    // The purge waits for mainLoop's next check, where it takes the place of that frame's update
    // and draw.
    purgePending_ = true;
}

void Director::mainLoop(float dt) {
    scheduler_->runFunctionsFromOtherThreads();
    if (purgePending_) {
        purge();
        return;
    }
    // While stopped, handed-over functions still run and the pool is still cleared, but dt is
    // dropped and a queued scene waits.
    if (animating_) {
        scheduler_->update(dt);
        // Switching between update and draw means the new scene is the one handed to this frame's
        // draw pass.
        if (next_) setNextScene();
        DrawPrimitives::drawScene(running_);
        ++frames_;
        totalTime_ += dt;
    }
    AutoreleasePool::getInstance().clear();
}

void Director::addKeypadDelegate(KeypadDelegate* d) {
    if (d && std::find(keypad_.begin(), keypad_.end(), d) == keypad_.end()) keypad_.push_back(d);
}

void Director::removeKeypadDelegate(KeypadDelegate* d) {
    keypad_.erase(std::remove(keypad_.begin(), keypad_.end(), d), keypad_.end());
}

void Director::dispatchBackKey() {
    // Delegates may add or remove others while handling the key, so the loop walks a copy. The
    // lookup in the live list skips those removed meanwhile, whose pointers may be dead; those
    // added meanwhile wait for the next key.
    std::vector<KeypadDelegate*> copy = keypad_;
    for (auto* d : copy)
        if (std::find(keypad_.begin(), keypad_.end(), d) != keypad_.end()) d->keyBackClicked();
}

void Director::dispatchMenuKey() {
    std::vector<KeypadDelegate*> copy = keypad_;
    for (auto* d : copy)
        if (std::find(keypad_.begin(), keypad_.end(), d) != keypad_.end()) d->keyMenuClicked();
}

std::string Director::dumpScene() const {
    std::string out;
    if (running_) running_->dump(out, 0);
    return out;
}

bool Director::drawFrame(FrameBuffer& target) {
    if (!view_ || !running_) return false;
    const Size frame = view_->getFrameSize();
    // Fractions are cut off: a width of 800.7 gives 800, and a side below 1 gives no picture.
    const int w = static_cast<int>(frame.width), h = static_cast<int>(frame.height);
    if (w < 1 || h < 1) return false;
    // A target that already has the right size is reused without resizing, which is why it is
    // cleared before painting.
    if ((target.width() != w || target.height() != h) && !target.resize(w, h)) return false;
    target.clear(Renderer::clearColor());
    Renderer::paint(running_, target,
                    Renderer::designToFrame(view_->getScaleX(), view_->getScaleY(), view_->getViewPortRect().origin),
                    depthTest_);
    return true;
}

bool Director::saveFrame(const std::string& path) {
    FrameBuffer frame;
    if (!drawFrame(frame)) {
        engine::log("Director: no frame to save (no view or no running scene)");
        return false;
    }
    return frame.writePng(path);
}

} // namespace engine
