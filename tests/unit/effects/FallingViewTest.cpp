/*
 * Checks how a FallingView fills itself with snow, moves its flakes and recycles them. create()
 * already runs two seconds of snow, so a test starts from a view with 160 flakes, some of them
 * landed, and a spawn timer that is part-way to its next turn. A flake then goes round between two
 * lists: generateItem() puts it in activeItems, updateMove() lets it fall until it lands, and
 * hide() moves it to freeItems, from where a later generateItem() takes it again. Some tests call
 * the view's update methods by hand, while others put the view on a running scene, which the rest
 * and fade-out after a landing need.
 */
#include "Engine/Utility/Utility.h"
#include "Game/Effects/FallingItem.h"
#include "Game/Effects/FallingView.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/textures/SpriteFrameCache.h"
#include "support/AppFixture.h"

#include <cmath>
#include <set>

namespace {

class FallingViewTest : public testing_support::AppFixture {
protected:
    // The frame has to be in the cache before a test calls FallingView::create(), which gives null
    // without it. The fixed seed makes the random places and speeds the same on each run, so the
    // checks on counts of moved or landed flakes do not vary.
    void SetUp() override {
        AppFixture::SetUp();
        snow = engine::Texture2D::create("snow.png", 32, 32);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(snow, engine::Rect(0, 0, 16, 16)), "snow_1.png");
        Utility::seedRandom(2024);
    }
    // The view's own update and the fade actions run only under a running scene, so tests of
    // timing on stage call this first and then add the view to the result.
    engine::Scene* runScene() {
        auto* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        return scene;
    }
    // The active list also holds flakes that have landed and wait for their fade-out to end, so
    // its size alone does not tell how many still fall.
    static size_t falling(const FallingView* v) {
        size_t n = 0;
        for (const FallingItem* item : v->activeItems) n += item->falling ? 1 : 0;
        return n;
    }
    // Borrowed, not retained by the fixture: the tests only compare it with the texture that the
    // batch and the sprites use.
    engine::Texture2D* snow = nullptr;
};

// The warm-up is 100 steps of 0.02 s. Spawning on steps 6, 12, ... 96 makes 16 turns of ten
// flakes, hence 160. None is free yet, although some have landed, because a flake is freed by its
// actions and these do not run off stage.
TEST_F(FallingViewTest, TwoSecondsOfSnowFallBeforeTheFirstFrame) {
    FallingView* view = FallingView::create();
    ASSERT_NE(view, nullptr);
    // Five single-precision steps of 0.02 stay under 0.1: ten flakes every sixth step.
    EXPECT_EQ(view->activeItems.size(), 160u);
    EXPECT_TRUE(view->freeItems.empty());
    ASSERT_NE(view->batch, nullptr);
    EXPECT_EQ(view->batch->getParent(), view);
    EXPECT_EQ(view->batch->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(view->batch->getTexture(), snow);
    EXPECT_EQ(view->batch->getChildrenCount(), 160u);
    // A set drops duplicates, so an equal size proves that no flake is listed twice.
    std::set<const FallingItem*> distinct(view->activeItems.begin(), view->activeItems.end());
    EXPECT_EQ(distinct.size(), 160u);
    for (const FallingItem* item : view->activeItems) {
        EXPECT_EQ(item->view, view);
        EXPECT_EQ(item->sprite->getParent(), view->batch);
        EXPECT_EQ(item->sprite->getSourceName(), "snow_1.png");
    }
    // The angle is simply the sum of the time steps: 100 * 0.02 = 2.
    EXPECT_NEAR(view->angle, 2.f, 1e-4);
}

// The area bounds are whole numbers cut off after scaling, while the fall lengths stay fractions.
// At scale 0.3333, yMin is 500 * 0.3333 = 166.65, cut to 166, but fallMax is 800 * 0.3333 =
// 266.64. Speed and sway limits do not scale with the map.
TEST_F(FallingViewTest, BoundsFollowTheMapScaleTruncated) {
    struct Case {
        double scale;
        int32_t xMax, yMin, yMax;
        float fallMax, fallMin;
    } cases[] = {
        {1.0, 3100, 500, 3000, 800.f, 300.f},
        {1.25, 3875, 625, 3750, 1000.f, 375.f},
        {0.3333, 1033, 166, 999, 266.64f, 99.99f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // Set before create(), since the warm-up inside it already places flakes within the scaled
        // bounds.
        MapMgr::scale = c.scale;
        FallingView* view = FallingView::create();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->xMin, 0);
        EXPECT_EQ(view->xMax, c.xMax);
        EXPECT_EQ(view->yMin, c.yMin);
        EXPECT_EQ(view->yMax, c.yMax);
        EXPECT_FLOAT_EQ(view->fallMax, c.fallMax);
        EXPECT_FLOAT_EQ(view->fallMin, c.fallMin);
        EXPECT_FLOAT_EQ(view->speedMin, 0.8f);
        EXPECT_FLOAT_EQ(view->speedMax, 1.f);
        EXPECT_FLOAT_EQ(view->swayMin, -0.2f);
        EXPECT_FLOAT_EQ(view->swayMax, 0.2f);
        // Lower bounds are included and upper ones are not.
        for (const FallingItem* item : view->activeItems) {
            EXPECT_GE(item->startX, view->xMin);
            EXPECT_LT(item->startX, view->xMax);
            EXPECT_GE(item->startY, view->yMin);
            EXPECT_LT(item->startY, view->yMax);
            // The fall is recovered from two rounded floats, so the limits below get a slack of a
            // thousandth.
            const float fall = item->startY - item->endY;
            EXPECT_GE(fall, view->fallMin * 0.999f);
            EXPECT_LT(fall, view->fallMax * 1.001f);
            EXPECT_GE(item->speed, 0.8f);
            EXPECT_LT(item->speed, 1.f);
            EXPECT_GE(item->sway, -0.2f);
            EXPECT_LT(item->sway, 0.2f);
            EXPECT_GE(item->scale, 0.8f);
            EXPECT_LT(item->scale, 1.4f);
        }
    }
}

// The timer goes back to zero at a spawn and the surplus is dropped. With steps of 0.03 the fourth
// call reaches 0.12 and spawns; were the extra 0.02 kept, the next spawn would come on call 7 and
// not on call 8.
TEST_F(FallingViewTest, TenFlakesEachTimeATenthOfASecondHasGone) {
    struct Case {
        float dt;
        std::vector<int> spawnsAtCall; // 1-based
    } cases[] = {
        {0.02f, {6, 12, 18}}, {0.03f, {4, 8, 12, 16}}, {0.05f, {2, 4, 6}},
        {0.1f, {1, 2, 3}},    {0.25f, {1, 2, 3}}, // a long frame still spawns ten, not twenty-five
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        FallingView* view = FallingView::create();
        ASSERT_NE(view, nullptr);
        // The warm-up leaves about 0.08 s on the timer, which would bring the first spawn forward.
        view->spawnTimer = 0;
        std::vector<int> spawns;
        for (int call = 1; call <= 18; ++call) {
            const size_t before = view->activeItems.size();
            view->updateGenerateItem(c.dt);
            const size_t made = view->activeItems.size() - before;
            if (made) {
                EXPECT_EQ(made, 10u) << "call " << call;
                spawns.push_back(call);
            }
        }
        // Long steps spawn on each of the 18 calls, so only the first few are compared. Taking the
        // smaller size keeps a list that is too short as it is, and the comparison then fails.
        spawns.resize(std::min(spawns.size(), c.spawnsAtCall.size()));
        EXPECT_EQ(spawns, c.spawnsAtCall);
    }
}

// Four steps after its last spawn the timer stands near 0.08. The first update here brings it just
// under 0.1 and the second over it, giving 170; six steps later, on the eighth update, come the
// next ten.
TEST_F(FallingViewTest, AfterTheWarmUpTheNextFlakesComeOnTheSecondStep) {
    FallingView* view = FallingView::create();
    ASSERT_NE(view, nullptr);
    // The warm-up spawned on its 96th step and added four steps since.
    std::vector<size_t> counts;
    for (int i = 0; i < 8; ++i) {
        view->update(0.02f);
        counts.push_back(view->activeItems.size());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{160, 170, 170, 170, 170, 170, 170, 180}));
}

TEST_F(FallingViewTest, FlakesFallAtTheirSpeedAndSwayInStep) {
    FallingView* view = FallingView::create();
    ASSERT_NE(view, nullptr);
    struct Before {
        FallingItem* item;
        float y;
        bool falling;
        engine::Vec2 position;
    };
    // A snapshot from before the move, as updateMove() overwrites y and the sprite's position and
    // may clear the falling flag.
    std::vector<Before> before;
    for (FallingItem* item : view->activeItems)
        before.push_back({item, item->y, item->falling, item->sprite->getPosition()});
    const float dt = 0.05f;
    view->updateMove(dt);
    // Read after the move: the flakes are placed with the angle that already includes this step.
    const float c = std::cos(view->angle);
    size_t moved = 0;
    for (const Before& b : before) {
        FallingItem* item = b.item;
        if (!b.falling) {
            // A flake that has landed stays where it is.
            EXPECT_EQ(item->y, b.y);
            EXPECT_EQ(item->sprite->getPosition(), b.position);
            continue;
        }
        ++moved;
        EXPECT_NEAR(b.y - item->y, 200 * item->speed * dt, 1e-3);
        // One swing for all: only the amplitude is each flake's own.
        EXPECT_NEAR(item->x - item->startX, c * 1000 * item->sway, 1e-2);
        EXPECT_EQ(item->sprite->getPosition(), engine::Vec2(item->x, item->y));
        EXPECT_NEAR(item->sprite->getRotation(), view->angle * item->sway * 180, 1e-3);
        // The size shrinks in a straight line that would reach zero at one and a half times the
        // fall. For a fall of 600, h is 900, and after 300 units the flake has (900 - 300) / 900 =
        // two thirds of its scale.
        const float h = (item->startY - item->endY) * 1.5f;
        EXPECT_NEAR(item->sprite->getScale(), (h - (item->startY - item->y)) * item->scale / h, 1e-5);
    }
    EXPECT_GT(moved, 100u);
}

// At the end of the fall the remaining share is (1.5 - 1) / 1.5, a third. The longest fall at map
// scale 1 is 800 units at a speed of at least 160 a second, about 250 steps, so the limit of 1000
// only stops a flake that never lands.
TEST_F(FallingViewTest, AFlakeLandsAtAThirdOfItsSizeAndStops) {
    FallingView* view = FallingView::create();
    ASSERT_NE(view, nullptr);
    view->spawnTimer = -1000; // no new flakes meanwhile
    // The newest flake has had four steps of less than 4 units each, far short of the least fall
    // of 300, so it is surely still in the air.
    FallingItem* item = view->activeItems.back();
    ASSERT_TRUE(item->falling);
    int steps = 0;
    while (item->falling && steps < 1000) {
        view->update(0.02f);
        ++steps;
    }
    ASSERT_FALSE(item->falling);
    EXPECT_LE(item->y, item->endY);
    // Within one step past the end.
    EXPECT_GT(item->y, item->endY - 200 * 0.02f);
    EXPECT_NEAR(item->sprite->getScale(), item->scale / 3, item->scale * 0.02f);
    const float y = item->y;
    view->update(0.02f);
    EXPECT_EQ(item->y, y);
}

// Either a reset to zero or a subtraction of 36000 passes: only the range after the wrap is
// checked. The first step ends at 35999.95 and must not wrap yet.
TEST_F(FallingViewTest, TheAngleWrapsAt36000Seconds) {
    FallingView* view = FallingView::create();
    ASSERT_NE(view, nullptr);
    view->angle = 35999.9f;
    view->updateMove(0.05f);
    EXPECT_GT(view->angle, 35999.9f);
    view->updateMove(0.1f);
    EXPECT_GE(view->angle, 0.f);
    EXPECT_LT(view->angle, 0.1f);
}

// Free flakes stay on the batch, hidden, so the batch's child count equals both lists together.
// Reuse shows as a free list one shorter with an unchanged child count.
TEST_F(FallingViewTest, LandedFlakesFadeAndAreReusedNotMadeAnew) {
    engine::Scene* scene = runScene();
    FallingView* view = FallingView::create();
    ASSERT_NE(view, nullptr);
    scene->addChild(view);
    runFor(3.0, 0.02f);
    ASSERT_FALSE(view->freeItems.empty());
    for (const FallingItem* item : view->freeItems) {
        EXPECT_FALSE(item->sprite->isVisible());
        EXPECT_FALSE(item->falling);
        EXPECT_EQ(std::count(view->activeItems.begin(), view->activeItems.end(), item), 0);
    }
    for (const FallingItem* item : view->activeItems) EXPECT_TRUE(item->sprite->isVisible());
    // Every flake ever made is on the batch, in one list or the other.
    EXPECT_EQ(view->batch->getChildrenCount(), view->activeItems.size() + view->freeItems.size());

    // The free list is used from the front, so this is the flake that the next call must take.
    FallingItem* next = view->freeItems.front();
    const size_t made = view->batch->getChildrenCount();
    const size_t free = view->freeItems.size();
    next->sprite->setOpacity(200); // whatever the fade-out left, a new fall fades in from nothing
    view->generateItem();
    EXPECT_EQ(view->activeItems.back(), next);
    EXPECT_EQ(view->freeItems.size(), free - 1);
    EXPECT_EQ(view->batch->getChildrenCount(), made);
    EXPECT_TRUE(next->falling);
    EXPECT_TRUE(next->sprite->isVisible());
    EXPECT_EQ(next->sprite->getOpacity(), 0);
    EXPECT_EQ(next->x, next->startX);
    EXPECT_EQ(next->y, next->startY);
    step(0.3f, 1);
    step(0.02f, 1);
    EXPECT_EQ(next->sprite->getOpacity(), 255);

    // Long after, the snow lives on what it made: spawning goes on, making nearly stops.
    runFor(4.0, 0.02f);
    // Four seconds are 200 steps, or about 33 spawns of ten flakes. Without reuse some 330
    // children would be added, well over the 100 allowed below.
    const size_t settled = view->batch->getChildrenCount();
    runFor(4.0, 0.02f);
    EXPECT_LT(view->batch->getChildrenCount(), settled + 100);
    EXPECT_EQ(view->batch->getChildrenCount(), view->activeItems.size() + view->freeItems.size());
}

// Counted from the landing: at 0.9 s the flake is still opaque, at 1.5 s it is about half faded,
// and at 2.1 s it is hidden and free.
TEST_F(FallingViewTest, ALandedFlakeRestsASecondFadesForASecondAndIsFree) {
    engine::Scene* scene = runScene();
    FallingView* view = FallingView::create();
    ASSERT_NE(view, nullptr);
    scene->addChild(view);
    runFor(0.5, 0.02f);
    // Watch a flake land on stage.
    FallingItem* item = nullptr;
    // The flakes in the air are noted before each frame, because the clock must start at the very
    // frame of the landing. Flakes that landed earlier have an unknown part of their rest behind
    // them.
    for (int frames = 0; !item && frames < 500; ++frames) {
        std::vector<FallingItem*> fallingNow;
        for (FallingItem* i : view->activeItems)
            if (i->falling) fallingNow.push_back(i);
        step(0.02f);
        for (FallingItem* i : fallingNow)
            if (!i->falling) item = i;
    }
    ASSERT_NE(item, nullptr);
    view->spawnTimer = -1000; // no new flakes, which would take it again as soon as it is free
    // Comparing with exactly 1 also catches a flake that is listed twice.
    auto isActive = [&] { return std::count(view->activeItems.begin(), view->activeItems.end(), item) == 1; };
    auto isFree = [&] { return std::count(view->freeItems.begin(), view->freeItems.end(), item) == 1; };
    runFor(0.9, 0.02f);
    EXPECT_EQ(item->sprite->getOpacity(), 255);
    EXPECT_TRUE(isActive());
    runFor(0.6, 0.02f); // half-way through the fade-out
    EXPECT_GT(item->sprite->getOpacity(), 64);
    EXPECT_LT(item->sprite->getOpacity(), 192);
    EXPECT_TRUE(isActive());
    EXPECT_TRUE(item->sprite->isVisible());
    runFor(0.6, 0.02f);
    EXPECT_FALSE(isActive());
    EXPECT_TRUE(isFree());
    EXPECT_FALSE(item->sprite->isVisible());
}

// Hiding moves the flake and its single reference from one list to the other. The second call must
// change nothing, or the free list would hold the flake twice and hand it out for two falls at
// once.
TEST_F(FallingViewTest, AFlakeHiddenTwiceIsFreeOnce) {
    FallingView* view = FallingView::create();
    ASSERT_NE(view, nullptr);
    // The step below empties the autorelease pool, which would free a view that has no parent.
    view->retain();
    step(0.02f); // off the autorelease pool: each list entry holds the one reference
    FallingItem* item = view->activeItems.front();
    EXPECT_EQ(item->retainCount(), 1u);
    const size_t active = view->activeItems.size();
    item->hide();
    item->hide();
    EXPECT_EQ(item->retainCount(), 1u);
    EXPECT_EQ(view->activeItems.size(), active - 1);
    EXPECT_EQ(view->freeItems, std::vector<FallingItem*>{item});
    EXPECT_FALSE(item->sprite->isVisible());
    // The first call takes the hidden flake back and the second finds no free one. A duplicate
    // free entry would make the count below 2.
    view->generateItem();
    view->generateItem();
    EXPECT_EQ(std::count(view->activeItems.begin(), view->activeItems.end(), item), 1);
    view->release();
}

// Steps of 0.1 s spawn ten flakes each, so three steps on stage add 30 and three steps off stage
// add none.
TEST_F(FallingViewTest, SnowFallsOnlyWhileTheViewIsOnStage) {
    engine::Scene* scene = runScene();
    FallingView* view = FallingView::create();
    ASSERT_NE(view, nullptr);
    view->retain();
    step(0.1f, 3);
    EXPECT_EQ(view->activeItems.size(), 160u);
    scene->addChild(view);
    step(0.1f, 3);
    EXPECT_EQ(view->activeItems.size(), 190u);
    // Leaving without clean-up must only pause the snow: it goes on when the view is added again.
    view->removeFromParentAndCleanup(false);
    step(0.1f, 3);
    EXPECT_EQ(view->activeItems.size(), 190u);
    scene->addChild(view);
    step(0.1f, 1);
    EXPECT_EQ(view->activeItems.size(), 200u);
    view->release();
}

// All values compared come from the seeded generator or are worked out from it, so they must match
// exactly, without tolerance.
TEST_F(FallingViewTest, TheSameSeedMakesTheSameSnow) {
    std::vector<std::vector<float>> runs;
    for (int run = 0; run < 2; ++run) {
        Utility::seedRandom(99);
        FallingView* view = FallingView::create();
        ASSERT_NE(view, nullptr);
        std::vector<float> values;
        for (const FallingItem* item : view->activeItems)
            for (float v : {item->startX, item->startY, item->endY, item->speed, item->sway, item->scale, item->y})
                values.push_back(v);
        runs.push_back(values);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(FallingViewTest, NoSnowWithoutTheFlakePicture) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("snow_1.png");
    // Cleared so that the line found below can only come from this create().
    log->clear();
    EXPECT_EQ(FallingView::create(), nullptr);
    EXPECT_TRUE(log->contains("FallingView: no snow without the frame snow_1.png"));
}

// A batch draws its children with one texture, so a sprite on another texture must not join it.
// Reusing a flake is still possible, since its sprite keeps the frame it was made with.
TEST_F(FallingViewTest, TheFlakePictureOnAnotherTextureLaterMakesNoFlakeOffTheBatch) {
    FallingView* view = FallingView::create();
    ASSERT_NE(view, nullptr);
    FallingItem* reused = view->activeItems.front();
    reused->hide();
    auto* elsewhere = engine::Texture2D::create("snow_hd.png", 64, 64);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(elsewhere, engine::Rect(0, 0, 32, 32)), "snow_1.png");
    view->generateItem(); // the free flake keeps its picture on the batch's texture
    EXPECT_EQ(view->activeItems.back(), reused);
    EXPECT_EQ(reused->sprite->getTexture(), snow);
    const size_t active = view->activeItems.size();
    view->generateItem(); // a new one cannot join the batch: none is made
    EXPECT_EQ(view->activeItems.size(), active);
    for (const engine::Node* child : view->batch->getChildren())
        EXPECT_EQ(static_cast<const engine::Sprite*>(child)->getTexture(), snow);
}

TEST_F(FallingViewTest, FlakesFadingWhenTheViewGoesCallNothingBack) {
    struct Case {
        const char* name;
        bool cleanup;
    } cases[] = {{"removed with clean-up", true}, {"removed without clean-up", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = runScene();
        FallingView* view = FallingView::create();
        ASSERT_NE(view, nullptr);
        scene->addChild(view);
        runFor(1.5, 0.02f); // some flakes have landed and are fading
        // Guards the set-up: with no landed flake there would be no pending fade-out to test.
        ASSERT_LT(falling(view), view->activeItems.size());
        FallingItem* kept = view->activeItems.front();
        // Keeps the flake alive beyond its view, so that its state can be looked at afterwards.
        kept->retain();
        view->removeFromParentAndCleanup(c.cleanup); // the scene held the last reference
        EXPECT_EQ(kept->view, nullptr);
        runFor(3.0, 0.02f);                 // fade-outs would have ended by now
        EXPECT_EQ(kept->retainCount(), 1u); // nothing else holds it any more
        // With its view gone the flake has no lists to move between, and hiding it must still
        // work.
        kept->hide();
        kept->release();
        // Each case gets a director of its own, because runScene() starts its scene as the first
        // one.
        engine::Director::getInstance()->end();
        step(0.02f);
        engine::Director::destroyInstance();
    }
}

// The line breaks and the indentation in the searched text matter: they show the view under the
// scene, the batch under the view and the sprites under the batch.
TEST_F(FallingViewTest, TheDumpShowsTheSnowOnItsBatch) {
    engine::Scene* scene = runScene();
    FallingView* view = FallingView::create();
    ASSERT_NE(view, nullptr);
    scene->addChild(view);
    const std::string dump = engine::Director::getInstance()->dumpScene();
    EXPECT_NE(dump.find("\n  FallingView pos=(0,0) size=(0,0) active=160 free=0\n"
                        "    SpriteBatchNode pos=(0,0) size=(0,0) texture=\"snow.png\" capacity=177\n"
                        "      Sprite "),
              std::string::npos)
        << dump.substr(0, 400);
    size_t flakes = 0;
    for (size_t at = dump.find("src=\"snow_1.png\""); at != std::string::npos;
         at = dump.find("src=\"snow_1.png\"", at + 1))
        ++flakes;
    EXPECT_EQ(flakes, 160u);
}

} // namespace
