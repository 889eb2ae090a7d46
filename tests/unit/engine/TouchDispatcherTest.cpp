/*
 * Registers probes with the Director's touch dispatcher, sends touches through the GL view and
 * compares the resulting event log. A probe writes its name and the callback into the global
 * g_events, so one vector shows both who was asked and in what order. Targeted delegates are
 * offered each touch singly and may claim it; standard delegates get what is left as a group. The
 * view and the dispatcher outlive a test, so delegates and the log are cleared in TearDown.
 */
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/nodes/Layer.h"
#include "engine/touch/TouchDispatcher.h"
#include "support/AppFixture.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_events;

class Probe : public engine::Node, public engine::TouchDelegate {
public:
    // The claims flag is what ccTouchBegan returns, which decides whether the probe goes on to
    // receive the rest of that touch.
    Probe(std::string name, bool claims) : name_(std::move(name)), claims_(claims) {}
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        g_events.push_back(name_ + ".began");
        return claims_;
    }
    void ccTouchMoved(engine::Touch*, engine::Event*) override { g_events.push_back(name_ + ".moved"); }
    void ccTouchEnded(engine::Touch*, engine::Event*) override { g_events.push_back(name_ + ".ended"); }
    void ccTouchCancelled(engine::Touch*, engine::Event*) override { g_events.push_back(name_ + ".cancelled"); }
    void ccTouchesBegan(const std::vector<engine::Touch*>& t, engine::Event*) override {
        // The number of touches is part of the entry, so a test can tell one call with two touches
        // from two calls with one.
        g_events.push_back(name_ + ".all.began" + std::to_string(t.size()));
    }

private:
    std::string name_;
    bool claims_;
};

class TouchDispatcherTest : public testing_support::AppFixture {
protected:
    engine::TouchDispatcher* d() { return engine::Director::getInstance()->getTouchDispatcher(); }
    void tap() {
        auto* view = engine::Director::getInstance()->getOpenGLView();
        view->handleTouchesBegin({1}, {10}, {10});
        view->handleTouchesEnd({1}, {10}, {10});
    }
    std::vector<Probe*> owned;
    // Creates a probe and keeps the reference that comes from new until TearDown. The index in
    // owned is the order of creation, which a test may use to find a probe again.
    Probe* probe(const std::string& n, bool claims) {
        owned.push_back(new Probe(n, claims));
        return owned.back();
    }
    void TearDown() override {
        // Delegates are taken off the dispatcher before their references are given up, while the
        // base fixture is still in place.
        d()->removeAllDelegates();
        for (auto* p : owned) p->release();
        g_events.clear();
        AppFixture::TearDown();
    }
};

TEST_F(TouchDispatcherTest, LowerPriorityFirstNewestFirstAmongEquals) {
    // All four ask to swallow but none claims, so the touch travels on to the last one, and no
    // ended event follows.
    d()->addTargetedDelegate(probe("popup", false), 0, true);
    d()->addTargetedDelegate(probe("button", false), 0, true);
    d()->addTargetedDelegate(probe("box", false), -20000, true);
    d()->addTargetedDelegate(probe("scrollButton", false), 1, true);
    tap();
    EXPECT_EQ(g_events, (std::vector<std::string>{"box.began", "button.began", "popup.began", "scrollButton.began"}));
}

TEST_F(TouchDispatcherTest, ClaimingDelegatesFollowTheTouchAndSwallowingStopsIt) {
    d()->addTargetedDelegate(probe("under", true), 5, true);
    d()->addTargetedDelegate(probe("passThrough", true), 1, false);
    d()->addTargetedDelegate(probe("blocker", true), 0, true);
    d()->addStandardDelegate(probe("map", false), 0);
    tap();
    EXPECT_EQ(g_events, (std::vector<std::string>{"blocker.began", "blocker.ended"}));

    g_events.clear();
    // The third probe created, blocker. Without it passThrough claims the touch but lets it on,
    // and under claims and swallows it, so map still gets nothing.
    d()->removeDelegate(owned[2]);
    tap();
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"passThrough.began", "under.began", "passThrough.ended", "under.ended"}));
}

TEST_F(TouchDispatcherTest, UnclaimedTouchesReachStandardDelegates) {
    d()->addTargetedDelegate(probe("decliner", false), 0, true);
    d()->addStandardDelegate(probe("map", false), 0);
    auto* view = engine::Director::getInstance()->getOpenGLView();
    view->handleTouchesBegin({1, 2}, {10, 20}, {10, 20});
    // The decliner is asked once per touch, while map gets both touches in one call.
    EXPECT_EQ(g_events, (std::vector<std::string>{"decliner.began", "decliner.began", "map.all.began2"}));
    view->handleTouchesCancel({1, 2}, {10, 20}, {10, 20});
}

class SelfRemover : public engine::Node, public engine::TouchDelegate {
public:
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        g_events.push_back("remover.began");
        // The other delegate is removed first, since reading the member needs this object alive
        // and the second call gives up the dispatcher's hold on it.
        engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(other);
        engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
        return false;
    }
    engine::TouchDelegate* other = nullptr;
};

TEST_F(TouchDispatcherTest, DelegatesRemovedDuringDispatchAreNotAskedAgain) {
    // Kept out of owned, because the test releases it itself and TearDown would release it a
    // second time.
    auto* remover = new SelfRemover();
    Probe* victim = probe("victim", true);
    remover->other = victim;
    d()->addTargetedDelegate(victim, 1, true);
    // Priority 0 puts the remover ahead of the victim at 1, so the removal happens before the
    // victim's turn. The victim would claim the touch and leave entries if it were asked.
    d()->addTargetedDelegate(remover, 0, true);
    remover->release(); // the dispatcher keeps it alive while registered, and frees it after
    tap();
    EXPECT_EQ(g_events, (std::vector<std::string>{"remover.began"}));
    EXPECT_FALSE(d()->isRegistered(victim));
}

TEST_F(TouchDispatcherTest, WindowPointsMapToDesignSpace) {
    auto* view = engine::Director::getInstance()->getOpenGLView();
    view->setFrameSize(1600, 960);
    // The window is exactly twice the design size on both axes, so this policy crops nothing.
    // Window y runs down and GL y runs up: the bottom left (0, 960) becomes (0, 0) and the top
    // right (1600, 0) becomes (800, 480).
    view->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::NO_BORDER);
    engine::Vec2 gl = view->toGL(0, 960);
    EXPECT_FLOAT_EQ(gl.x, 0.f);
    EXPECT_FLOAT_EQ(gl.y, 0.f);
    gl = view->toGL(1600, 0);
    EXPECT_FLOAT_EQ(gl.x, 800.f);
    EXPECT_FLOAT_EQ(gl.y, 480.f);
}

} // namespace
