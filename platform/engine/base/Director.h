#pragma once
// Runs the scene and the frame: main-thread hand-overs, scheduler (actions first), scene
// switches, the draw pass over the running scene, then the autorelease pool. The engine owns no
// clock: mainLoop gets the frame time.
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>
#include <vector>

namespace engine {

class ActionManager;
class FrameBuffer;
class GLView;
class Scene;
class Scheduler;
class TouchDispatcher;

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

class Director {
public:
    static Director* getInstance();
    // Tears everything down (tests, process end).
    static void destroyInstance();

    void mainLoop(float dt);

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getContentScaleFactor() const { return contentScale_; }
    void setContentScaleFactor(float s) { contentScale_ = s; }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setDepthTest(bool on) { depthTest_ = on; }
    bool isDepthTest() const { return depthTest_; }
    enum class Projection { _2D, _3D };
    void setProjection(Projection p) { projection_ = p; }
    Projection getProjection() const { return projection_; }

    // The first scene starts at once; later ones replace the running scene at the end of the
    // current frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_; }
    Scene* getNextScene() const { return next_; }
    // Ends the running scene at the end of the frame; the host then stops.
    void end();
    bool isEnded() const { return ended_; }

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_; }

    void addKeypadDelegate(KeypadDelegate* d);
    void removeKeypadDelegate(KeypadDelegate* d);
    void dispatchBackKey();
    void dispatchMenuKey();

    unsigned getTotalFrames() const { return frames_; }
    double getTotalTime() const { return totalTime_; }

    // The running scene as deterministic text.
    std::string dumpScene() const;

    // A picture of the running scene at the view's frame size, the design resolution mapped as
    // the view maps it; painted only when asked. False (target untouched) without a view, a
    // frame size or a running scene.
    bool drawFrame(FrameBuffer& target);
    // drawFrame into a PNG file; false (with a log line) when it cannot be made or written.
    bool saveFrame(const std::string& path);

private:
    Director();
    ~Director();
    void setNextScene();
    void purge();

    GLView* view_ = nullptr;
    Scene* running_ = nullptr;
    Scene* next_ = nullptr;
    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    TouchDispatcher* touchDispatcher_ = nullptr;
    std::vector<KeypadDelegate*> keypad_;
    float contentScale_ = 1.f;
    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool depthTest_ = false;
    Projection projection_ = Projection::_3D;
    bool ended_ = false;
    bool purgePending_ = false;
    unsigned frames_ = 0;
    double totalTime_ = 0;
};

} // namespace engine
