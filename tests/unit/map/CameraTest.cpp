// The camera layer: the clamp, the conversions, one-finger pans, pinches, the glide after a
// fling and the timed moves, driven by fingers on the real dispatcher and frames of the director.
#include "CameraStage.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Director.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using camera_testing::CameraStage;

namespace {

// Moves a map layer with simulated fingers and fixed frames of 1/60 s, and checks where it ends
// up. The stage places the layer at (-2000, -1200) with scale 0.5 and a pan bound of 8000 x 6000,
// so it covers 4000 x 3000 on screen; a screen point is the map point times the scale plus the
// layer's position. Fingers act at once, while glides and timed moves need frames to advance.
// Tests with tables call `place` again per row, so that the result of one row does not become the
// start of the next.
class CameraTest : public CameraStage {
protected:
    engine::Vec2 pos() const { return map->getPosition(); }

    // A finger dragged by (vx, vy) points per second for `frames` frames, then lifted.
    void fling(float vx, float vy, int frames) {
        // Starts in the middle of the 800 x 480 screen.
        float x = 400, y = 240;
        engine::Touch* t = fingers.down(x, y);
        for (int i = 0; i < frames; ++i) {
            // At 300 points per second a frame moves the finger by 300 / 60 = 5 points, so 18
            // frames drag it 90 points in 0.3 s.
            x += vx * kFrame;
            y += vy * kFrame;
            fingers.move(t, x, y);
            // A frame has to pass after every move, since the speed is measured over time; moves
            // without frames would have no duration.
            step(kFrame);
        }
        // Lifted where the last move ended, so that lifting adds no distance.
        fingers.up(t, x, y);
    }
    // Frames until the glide stops (the velocity is zero), at most `limit`.
    int framesToRest(int limit) {
        int frames = 0;
        // The limit keeps a glide that never ends from hanging the test. The caller then gets
        // `limit` back, which has to lie above the range it accepts.
        while (frames < limit && (map->getVelocity().x != 0 || map->getVelocity().y != 0)) {
            step(kFrame);
            ++frames;
        }
        return frames;
    }
};

TEST_F(CameraTest, ANewLayerViewsTheVisibleScreenAndPansOverTheMapsSize) {
    // Set before the layer is created, because the expected pan bound is taken from these values
    // at creation.
    MapMgr::width = 3000;
    MapMgr::height = 2000;
    CLayerPinchZoom* layer = CLayerPinchZoom::create();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_EQ(layer->getViewBound(), engine::Rect(origin.x, origin.y, visible.width, visible.height));
    EXPECT_EQ(layer->getPanBound(), engine::Rect(0, 0, 3000, 2000));
    EXPECT_EQ(layer->getCurrentRect(), engine::Rect(0, 0, 3000, 2000));
    // A new layer is unscaled and at (0, 0), so the part of the map in view has the same
    // coordinates as the screen bound.
    EXPECT_EQ(layer->getViewArea(), layer->getViewBound());
    EXPECT_EQ(layer->getTouchMode(), CLayerPinchZoom::kModeOneFinger);
}

// x, y, w and h are the wanted position and on-screen size of the map; wantX and wantY are the
// position the clamp should leave.
struct ClampCase {
    const char* what;
    engine::Rect view;
    float x, y, w, h;
    float wantX, wantY;
};

TEST_F(CameraTest, TheClampKeepsTheScreenCoveredOrCentresWhatIsNarrower) {
    const engine::Rect screen(0, 0, 800, 480);
    const engine::Rect inset(100, 50, 600, 380);
    // A larger map may sit between view right minus width and view left: for 2000 in 800 that is
    // -1200 to 0, and for the inset bound 100 + 600 - 2000 = -1300 to 100. On an axis where the
    // map is no larger than the view, the position becomes the middle of the view whatever was
    // asked: 800 / 2 = 400, or 100 + 600 / 2 = 400 for the inset. An equal width already counts as
    // this case.
    const ClampCase cases[] = {
        {"inside", screen, -500, -400, 2000, 1500, -500, -400},
        {"past the left edge", screen, 100, -400, 2000, 1500, 0, -400},
        {"past the right edge", screen, -1500, -400, 2000, 1500, -1200, -400},
        {"past the bottom edge", screen, -500, 50, 2000, 1500, -500, 0},
        {"past the top edge", screen, -500, -2000, 2000, 1500, -500, -1020},
        {"narrower than the screen", screen, -50, -400, 600, 1500, 400, -400},
        {"lower than the screen", screen, -500, -10, 2000, 400, -500, 240},
        {"as wide as the screen", screen, -50, -400, 800, 1500, 400, -400},
        {"inset bound, left", inset, 150, -400, 2000, 1500, 100, -400},
        {"inset bound, right", inset, -5000, -5000, 2000, 1500, -1300, -1070},
        {"inset bound, narrower", inset, 0, 0, 500, 300, 400, 240},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.what);
        map->setPanBound(0, 0, 4000, 3000);
        // Both bounds have to be in place before setValidPos, which clamps against them and
        // derives the scale from the pan width.
        map->setViewBound(c.view);
        map->setValidPos(c.x, c.y, c.w, c.h);
        EXPECT_FLOAT_EQ(pos().x, c.wantX);
        EXPECT_FLOAT_EQ(pos().y, c.wantY);
        EXPECT_EQ(map->getCurrentRect(), engine::Rect(c.wantX, c.wantY, c.w, c.h));
        // The scale follows the width alone: 600 of 4000 gives 0.15 even though the height of 1500
        // would give 0.5.
        EXPECT_FLOAT_EQ(map->getScale(), c.w / 4000);
        // The view area is the view bound's corners seen from the layer.
        const engine::Rect& area = map->getViewArea();
        const engine::Vec2 low = map->screenToLocation(c.view.origin);
        EXPECT_FLOAT_EQ(area.origin.x, low.x);
        EXPECT_FLOAT_EQ(area.origin.y, low.y);
        // The view's size divided by the scale, so a screen of 800 over a map shown 2000 wide sees
        // 800 * 4000 / 2000 = 1600. The height uses the same scale, hence the width in its formula
        // too.
        EXPECT_FLOAT_EQ(area.size.width, c.view.size.width * 4000 / c.w);
        EXPECT_FLOAT_EQ(area.size.height, c.view.size.height * 4000 / c.w);
    }
}

TEST_F(CameraTest, PositionsAndScalesGoThroughTheClamp) {
    map->setPosition(engine::Vec2(300, 300));
    EXPECT_EQ(pos(), engine::Vec2(0, 0));
    map->setValidPos(-99999, -99999);
    // The far limits are 800 - 4000 = -3200 and 480 - 3000 = -2520.
    EXPECT_EQ(pos(), engine::Vec2(kScreenW - 4000, kScreenH - 3000));
    // A scale keeps the position and resizes the rectangle the clamp works with.
    map->setScale(0.25f);
    // With the map now 2000 x 1500 the lower limit for x is -1200, so -3200 lies outside the
    // range. Changing the scale does not clamp; the next setValidPos does.
    EXPECT_EQ(pos(), engine::Vec2(kScreenW - 4000, kScreenH - 3000));
    EXPECT_EQ(map->getCurrentRect().size, engine::Size(2000, 1500));
    map->setValidPos(-99999, -99999);
    EXPECT_EQ(pos(), engine::Vec2(kScreenW - 2000, kScreenH - 1500));
    EXPECT_FLOAT_EQ(map->getScale(), 0.25f);
}

TEST_F(CameraTest, ScreenAndMapPointsConvertBothWays) {
    struct Case {
        engine::Vec2 map, screen;
    } cases[] = {
        {{0, 0}, {-2000, -1200}}, {{4000, 2400}, {0, 0}}, {{4800, 2880}, {400, 240}}, {{10, -6}, {-1995, -1203}}};
    // For the third pair, (4800, 2880) * 0.5 + (-2000, -1200) = (400, 240). Halving these numbers
    // is exact in a float, so the points can be compared for equality both ways.
    for (const Case& c : cases) {
        EXPECT_EQ(map->locationToScreen(c.map), c.screen);
        EXPECT_EQ(map->screenToLocation(c.screen), c.map);
    }
}

// dx and dy are the finger's whole travel; wantX and wantY are the layer's position after it.
struct PanCase {
    const char* what;
    float dx, dy;
    float wantX, wantY;
};

TEST_F(CameraTest, OneFingerPansTheMapAndStopsAtItsEdges) {
    // From (-2000, -1200) with the map 4000 x 3000 on screen: x in [-3200, 0], y in [-2520, 0].
    const PanCase cases[] = {
        {"small", 30, -20, -1970, -1220},
        {"to the left edge", 2500, 0, 0, -1200},
        {"to the right edge", -1500, 0, -3200, -1200},
        {"to the bottom edge", 0, 1500, -2000, 0},
        {"to the top edge", 0, -1500, -2000, -2520},
    };
    for (const PanCase& c : cases) {
        SCOPED_TRACE(c.what);
        place(8000, 6000, 0.5f, -2000, -1200);
        // In two halves: each move goes from where the last one left the finger.
        engine::Touch* t = fingers.down(400, 240);
        fingers.move(t, 400 + c.dx / 2, 240 + c.dy / 2);
        fingers.move(t, 400 + c.dx, 240 + c.dy);
        fingers.up(t, 400 + c.dx, 240 + c.dy);
        // No frame has run since the finger went down, so a glide cannot have shifted the
        // position.
        EXPECT_FLOAT_EQ(pos().x, c.wantX);
        EXPECT_FLOAT_EQ(pos().y, c.wantY);
        EXPECT_TRUE(map->gettouches().empty());
    }
}

TEST_F(CameraTest, APinchZoomsAboutTheMidpointOfTheFingers) {
    place(4000, 3000, 0.5f, -500, -400);
    const engine::Vec2 mid(400, 240);
    // The map point under the midpoint, ((400 + 500) / 0.5, (240 + 400) / 0.5) = (1800, 1280),
    // which must be back under it after the zoom.
    const engine::Vec2 under = map->screenToLocation(mid);
    engine::Touch* a = fingers.down(300, 240, 1);
    engine::Touch* b = fingers.down(500, 240, 2);
    // The first move with two fingers takes the start distance.
    fingers.move(a, 300, 240);
    EXPECT_EQ(map->getTouchMode(), CLayerPinchZoom::kModePinch);
    EXPECT_FLOAT_EQ(map->getScale(), 0.5f);
    // The fingers go from 200 to 300 apart, so the scale becomes 0.5 * 300 / 200 = 0.75. Moving
    // one finger shifts the midpoint to 375 for a moment; the second move brings it back to 400.
    fingers.move(a, 250, 240);
    fingers.move(b, 550, 240);
    EXPECT_FLOAT_EQ(map->getScale(), 0.75f);
    EXPECT_EQ(map->getCurrentRect().size, engine::Size(3000, 2250));
    const engine::Vec2 shown = map->locationToScreen(under);
    EXPECT_NEAR(shown.x, mid.x, 1e-3);
    EXPECT_NEAR(shown.y, mid.y, 1e-3);
    // Keeping (1800, 1280) under (400, 240) at scale 0.75 gives 400 - 1350 = -950 and 240 - 960 =
    // -720.
    EXPECT_FLOAT_EQ(pos().x, -950);
    EXPECT_FLOAT_EQ(pos().y, -720);
}

// Start size and scale of the map, the end of the moving finger, and whether the zoom is taken or
// refused.
struct PinchCase {
    const char* what;
    float panW, panH, scale;
    float to; // the moved finger's x; the other stays at 500, the start distance is 200
    bool zooms;
};

TEST_F(CameraTest, APinchPastTheScaleLimitsOrSmallerThanTheScreenLeavesTheView) {
    // A finger at 250 gives a factor of 1.25, one at 350 gives 0.75. So 0.9 would become 1.125 and
    // is refused, while 0.8 becomes exactly 1.0 and is taken. 0.12 would become 0.09, though the
    // map would still be 1800 x 1080. 0.25 would leave it 750 wide and 0.6 would leave it 450
    // high, both less than the screen. 0.5 becomes 0.375, or 1500 x 1125, and passes.
    const PinchCase cases[] = {
        {"above 1.0", 4000, 3000, 0.9f, 250, false},
        {"up to 1.0 exactly", 4000, 3000, 0.8f, 250, true},
        {"below 0.1", 20000, 12000, 0.12f, 350, false},
        {"narrower than the screen", 4000, 3000, 0.25f, 350, false},
        {"lower than the screen", 4000, 1000, 0.6f, 350, false},
        {"within every limit", 4000, 3000, 0.5f, 350, true},
    };
    for (const PinchCase& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.panW, c.panH, c.scale, -100, -100);
        // Read back after the clamp rather than taken from the arguments, since `place` may have
        // moved the position.
        const engine::Vec2 before = pos();
        engine::Touch* a = fingers.down(300, 240, 1);
        engine::Touch* b = fingers.down(500, 240, 2);
        // A move on the spot, needed so that the layer takes 200 as the start distance before the
        // finger really moves.
        fingers.move(a, 300, 240);
        fingers.move(a, c.to, 240);
        const float factor = (500 - c.to) / 200;
        if (c.zooms) {
            EXPECT_FLOAT_EQ(map->getScale(), c.scale * factor);
        } else {
            EXPECT_FLOAT_EQ(map->getScale(), c.scale);
            EXPECT_EQ(pos(), before);
            EXPECT_EQ(map->getCurrentRect().size, engine::Size(c.panW * c.scale, c.panH * c.scale));
        }
        // Both fingers have to leave the touch list, or the next row would start with more than
        // two.
        fingers.up(a, c.to, 240);
        fingers.up(b, 500, 240);
    }
}

TEST_F(CameraTest, TheFingerLeftAfterAPinchPansOnWithoutAJump) {
    place(4000, 3000, 0.5f, -500, -400);
    engine::Touch* a = fingers.down(300, 240, 1);
    engine::Touch* b = fingers.down(500, 240, 2);
    fingers.move(a, 300, 240);
    fingers.move(a, 250, 240);
    ASSERT_EQ(map->getTouchMode(), CLayerPinchZoom::kModePinch);
    fingers.up(b, 500, 240);
    const engine::Vec2 afterPinch = pos();
    // The first move after the pinch just switches the mode and takes the finger's new place as
    // the start. Panning from the older place would make the map jump.
    fingers.move(a, 260, 250);
    EXPECT_EQ(map->getTouchMode(), CLayerPinchZoom::kModeOneFinger);
    EXPECT_EQ(pos(), afterPinch);
    // From (260, 250) to (280, 245) is (20, -5), and the map follows by exactly that.
    fingers.move(a, 280, 245);
    EXPECT_EQ(pos(), afterPinch + engine::Vec2(20, -5));
}

// Finger speed in points per second, and the accepted range of frames until the glide has ended.
struct FlingCase {
    const char* what;
    float vx, vy;
    int restMin, restMax; // frames of 1/60 s to rest; 0 when there is no glide
};

TEST_F(CameraTest, AFlingGlidesToRestInAboutEightTenthsOfASecondUnlessItIsSlow) {
    // 0.7 s to 0.9 s of frames for the quick ones; restMax 0: no glide at all.
    const FlingCase cases[] = {
        {"5 points/s across", 5, 0, 0, 0},
        {"5 points/s up", 0, 5, 0, 0},
        {"300 points/s across", 300, 0, 42, 54},
        {"300 points/s down", 0, -300, 42, 54},
        {"-300, 200 points/s", -300, 200, 42, 54},
        // Speeds are truncated before they are held against the limit of 10.
        {"10.5 points/s", 10.5f, 0, 0, 0},
        {"12 points/s", 12, 0, 4, 6},
    };
    for (const FlingCase& c : cases) {
        SCOPED_TRACE(c.what);
        place(8000, 6000, 0.5f, -2000, -1200);
        // 18 frames are 0.3 s, enough for several velocity samples of 0.1 s.
        fling(c.vx, c.vy, 18);
        const engine::Vec2 lifted = pos();
        EXPECT_FALSE(map->isMeasuringVelocity());
        // The last 0.1 s sample holds the finger's speed.
        EXPECT_NEAR(map->getVelocity().x, c.vx, 0.5);
        EXPECT_NEAR(map->getVelocity().y, c.vy, 0.5);
        // A slow finger still leaves a measured speed, so the missing glide is checked by the
        // position, which must hold still for half a second.
        if (c.restMax == 0) {
            step(kFrame, 30);
            EXPECT_EQ(pos(), lifted);
            continue;
        }
        const int frames = framesToRest(200);
        EXPECT_GE(frames, c.restMin);
        EXPECT_LE(frames, c.restMax);
        // It glides the way the finger went, and then stays.
        const engine::Vec2 rest = pos();
        // The dot product of the glide and the finger's speed is positive when both point the same
        // way, which covers diagonal flings as well.
        EXPECT_GT((rest.x - lifted.x) * c.vx + (rest.y - lifted.y) * c.vy, 0);
        step(kFrame, 10);
        EXPECT_EQ(pos(), rest);
    }
}

TEST_F(CameraTest, AFingerDownStopsTheGlideAndATimedMove) {
    fling(300, 0, 18);
    // Five frames in, a glide from 300 points per second is still under way, as it takes at least
    // 42 to come to rest.
    step(kFrame, 5);
    engine::Touch* t = fingers.down(400, 240, 3);
    EXPECT_EQ(map->getVelocity(), engine::Vec2());
    // Lifted where it went down, so it gives no new fling that could disturb the timed move.
    fingers.up(t, 400, 240);
    map->moveViewBy(engine::Vec2(100, 0), 1.f, false);
    step(kFrame, 10);
    const engine::Vec2 stopped = pos();
    fingers.down(400, 240, 4);
    // The move had 50 of its 60 frames left, so without the stop it would have finished within
    // these.
    step(kFrame, 60);
    EXPECT_EQ(pos(), stopped);
}

// `eased` chooses the slowing curve; dx and dy are how far the view goes, so the layer goes the
// other way.
struct MoveCase {
    const char* what;
    bool eased;
    float dx, dy;
};

TEST_F(CameraTest, MoveViewByEndsAtMinusTheDeltaEasedOutWhenAsked) {
    const MoveCase cases[] = {{"linear", false, 100, -50}, {"eased", true, 100, -50}, {"eased back", true, -300, 200}};
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        place(8000, 6000, 0.5f, -2000, -1200);
        map->moveViewBy(engine::Vec2(c.dx, c.dy), 0.5f, c.eased);
        step(kFrame, 15);
        // Half the time: a linear move is half way, an eased-out one further.
        const float share = (-2000 - pos().x) / c.dx;
        if (c.eased)
            EXPECT_GT(share, 0.6f);
        else
            EXPECT_NEAR(share, 0.5f, 0.02f);
        // Together 35 frames for a move of 30; the spare ones absorb rounding in the summed frame
        // times.
        step(kFrame, 20);
        EXPECT_NEAR(pos().x, -2000 - c.dx, 1e-2);
        EXPECT_NEAR(pos().y, -1200 - c.dy, 1e-2);
    }
}

TEST_F(CameraTest, ANewTimedMoveReplacesTheOneUnderWay) {
    map->moveViewBy(engine::Vec2(400, 0), 1.f, false);
    step(kFrame, 6);
    const engine::Vec2 from = pos();
    map->moveViewBy(engine::Vec2(0, 100), 0.5f, false);
    step(kFrame, 60);
    // The second move has no x part, so x must stay where the first was cut off. Had the first
    // gone on, x would have reached -2400.
    EXPECT_NEAR(pos().x, from.x, 1e-2);
    EXPECT_NEAR(pos().y, from.y - 100, 1e-2);
}

TEST_F(CameraTest, MoveViewPointToBringsTheMapPointToTheScreenPoint) {
    struct Case {
        engine::Vec2 location, screen;
    } cases[] = {{{3000, 2000}, {400, 240}}, {{4000, 3000}, {100, 400}}, {{5200, 2600}, {700, 60}}};
    // The layer must end at the screen point minus half the location: (400 - 1500, 240 - 1000) =
    // (-1100, -760) for the first. The targets lie within the pan limits, so the clamp does not
    // alter them. 30 frames are 0.5 s, longer than the move's 0.4 s.
    for (const Case& c : cases) {
        place(8000, 6000, 0.5f, -2000, -1200);
        map->moveViewPointTo(c.location, c.screen, 0.4f);
        step(kFrame, 30);
        const engine::Vec2 shown = map->locationToScreen(c.location);
        EXPECT_NEAR(shown.x, c.screen.x, 1e-2);
        EXPECT_NEAR(shown.y, c.screen.y, 1e-2);
    }
}

TEST_F(CameraTest, TheTouchListHoldsTenAndLetsEndedAndCancelledTouchesGo) {
    std::vector<engine::Touch*> down;
    // Ids 0 to 10 are eleven fingers; the last, id 10, finds the list full.
    for (int i = 0; i < 11; ++i) down.push_back(fingers.down(10.f + i, 10, i));
    EXPECT_EQ(map->gettouches().size(), 10u);
    EXPECT_TRUE(log->contains("touch 10 left out"));
    fingers.cancel(down[0]);
    fingers.up(down[1], 11, 10);
    ASSERT_EQ(map->gettouches().size(), 8u);
    // The remaining touches keep their order, so the third finger is now first.
    EXPECT_EQ(map->gettouches().front(), down[2]);
    for (int i = 2; i < 10; ++i) fingers.cancel(down[i]);
    EXPECT_TRUE(map->gettouches().empty());
    // A touch the dispatcher has forgotten stays valid while the list holds it.
    fingers.down(50, 50, 20);
    fingers.clear();
    ASSERT_EQ(map->gettouches().size(), 1u);
    EXPECT_EQ(map->gettouches().front()->getLocation(), engine::Vec2(50, 50));
}

TEST_F(CameraTest, SetTouchesReplacesTheListAndHoldsWhatItGets) {
    // Created with one reference, which belongs to the test until the release calls below.
    auto* a = new engine::Touch(1);
    auto* b = new engine::Touch(2);
    a->setTouchInfo(engine::Vec2(1, 1), engine::Vec2(1, 1));
    map->settouches({a, b});
    // The same touches again in the other order: without the release of the old list each count
    // would be 3.
    map->settouches({b, a});
    ASSERT_EQ(map->gettouches().size(), 2u);
    EXPECT_EQ(map->gettouches()[0], b);
    // Ours and the list's: the old list gave its references back.
    EXPECT_EQ(a->retainCount(), 2u);
    EXPECT_EQ(b->retainCount(), 2u);
    a->release();
    b->release();
    // The list's own references keep them.
    EXPECT_EQ(map->gettouches()[1]->getLocation(), engine::Vec2(1, 1));
    // Drops the last references, so `a` and `b` must not be used after this.
    map->settouches({});
    EXPECT_TRUE(map->gettouches().empty());
}

} // namespace
