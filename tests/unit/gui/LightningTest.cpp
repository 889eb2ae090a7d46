/*
 * Checks the bolts and beams built by Lightning's factory calls against a sheet of made-up frames
 * whose sizes are known, so that turn, stretch and end points can be worked out by hand. The
 * fixture puts the frames into the shared sprite frame cache before each test, and the factories
 * then find them there by name. A table of strokes drives the geometry tests, while the others
 * cover colour, choice of picture, absent frames and the scene dump. The picture of a two-point
 * bolt comes from the game's random generator, so tests that need to know it seed the generator,
 * draw once themselves and compare.
 */
#include "Engine/GUI/framework/effects/Lightning.h"
#include "Engine/Utility/Utility.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "support/AppFixture.h"

#include <set>

namespace {

using engine::Sprite;
using engine::Vec2;

// The three heights differ, so a stretch worked out from the wrong picture gives another number: a
// 100 long stroke is 2 for the glow's 50 but 2.5 for the beam's 40.
constexpr float kGlowW = 20, kGlowH = 50, kCoreW = 10, kCoreH = 30, kBeamW = 16, kBeamH = 40;

// Child 0 of a coloured bolt is the glow and child 1 the core; a beam has a single child. The
// helpers below rely on that order.
class LightningTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        addFrames();
    }
    // Every picture of the bolts and of one beam, on one sheet.
    static void addFrames() {
        // Columns are 32 apart and rows 64 apart, wider and taller than any frame here, so no two
        // overlap. Of the beam only number 7 exists; any other number counts as an absent picture.
        auto* sheet = engine::Texture2D::create("lightning.png", 256, 256);
        for (int n = 0; n < 4; ++n) {
            const float x = n * 32.f;
            addFrame(sheet, engine::Rect(x, 0, kGlowW, kGlowH), "lightning_glow/" + std::to_string(n) + ".png");
            addFrame(sheet, engine::Rect(x, 64, kCoreW, kCoreH), "lightning_core/" + std::to_string(n) + ".png");
        }
        addFrame(sheet, engine::Rect(0, 128, kBeamW, kBeamH), "inferno/7.png");
    }
    static void addFrame(engine::Texture2D* t, const engine::Rect& r, const std::string& name) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(engine::SpriteFrame::create(t, r), name);
    }
    // Gives null for an index past the end or a child that is not a sprite. The tests assert the
    // child count first, because they use the result without a check.
    static Sprite* child(const engine::Node* n, size_t i) {
        return i < n->getChildrenCount() ? dynamic_cast<Sprite*>(n->getChildren()[i]) : nullptr;
    }
    // Where a point of the sprite (in its own space) lands in the bolt's space.
    static Vec2 placed(const Sprite* s, const Vec2& local) { return s->nodeToParentTransform().apply(local); }
};

// The rotation is in degrees, clockwise from straight up, as the sprite stores it.
struct Stroke {
    const char* name;
    Vec2 from, to;
    float rotation;
};

// The raw number is compared, not just the direction: a stroke to the right must give -270, though
// 90 would look the same. The slanted strokes are 3-4-5 triangles, so (30,40) is 50 long and
// turned by atan2(30,40), about 36.87.
const Stroke kStrokes[] = {
    {"straight up", Vec2(0, 0), Vec2(0, 100), 0.f},
    {"right", Vec2(0, 0), Vec2(100, 0), -270.f},
    {"down", Vec2(0, 0), Vec2(0, -100), -180.f},
    {"left", Vec2(10, 10), Vec2(-90, 10), -90.f},
    {"up and right", Vec2(0, 0), Vec2(30, 40), 36.869898f},
    {"far, down and left", Vec2(500, 300), Vec2(200, -100), -143.130102f},
};

TEST_F(LightningTest, TheBoltStandsOnTheStrikePointAndReachesTheEndPoint) {
    for (const Stroke& s : kStrokes) {
        SCOPED_TRACE(s.name);
        Lightning* bolt = Lightning::lightningWithStrikePoint(s.from, s.to, engine::Color3B(40, 80, 255));
        ASSERT_EQ(bolt->getChildrenCount(), 2u);
        Sprite* glow = child(bolt, 0);
        Sprite* core = child(bolt, 1);
        // The last stroke spans (-300,-400), which is 500 long, so its stretch is 500 / 50 = 10.
        // Only the height is scaled; the width stays at 1.
        const float stretch = s.from.distance(s.to) / kGlowH;
        for (Sprite* sprite : {glow, core}) {
            EXPECT_NEAR(sprite->getRotation(), s.rotation, 1e-3);
            EXPECT_FLOAT_EQ(sprite->getScaleY(), stretch);
            EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.f);
            EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.f));
            EXPECT_EQ(sprite->getPosition(), s.from);
        }
        // Matching rotation and scale alone would not prove where the picture ends up, so the
        // middle of its bottom and top edges are sent through the sprite's transform and compared
        // with the two points.
        const Vec2 foot = placed(glow, Vec2(kGlowW / 2, 0));
        const Vec2 top = placed(glow, Vec2(kGlowW / 2, kGlowH));
        EXPECT_NEAR(foot.x, s.from.x, 1e-3);
        EXPECT_NEAR(foot.y, s.from.y, 1e-3);
        EXPECT_NEAR(top.x, s.to.x, 1e-3);
        EXPECT_NEAR(top.y, s.to.y, 1e-3);
        // The core keeps the glow's stretch: it reaches as far along the bolt as its height is
        // of the glow's.
        const Vec2 coreTop = placed(core, Vec2(kCoreW / 2, kCoreH));
        // 30 / 50 puts the core's top at 0.6 of the way: for the stroke from (0,0) to (0,100) that
        // is (0,60).
        const Vec2 along = s.from + (s.to - s.from) * (kCoreH / kGlowH);
        EXPECT_NEAR(coreTop.x, along.x, 1e-3);
        EXPECT_NEAR(coreTop.y, along.y, 1e-3);
        EXPECT_EQ(bolt->strikePoint, s.from);
        EXPECT_EQ(bolt->endPoint, s.to);
        EXPECT_EQ(bolt->lastPoint, s.to);
        EXPECT_EQ(bolt->laserFrame, 0);
    }
}

// Compares exactly, without the tolerance used for the other strokes: rotation must be 0 and the
// stretch 100 / 50 = 2.
TEST_F(LightningTest, AStraightUpBoltIsNotTurnedAtAll) {
    Lightning* bolt = Lightning::lightningWithStrikePoint(Vec2(0, 0), Vec2(0, 100), engine::Color3B(255, 255, 255));
    ASSERT_EQ(bolt->getChildrenCount(), 2u);
    EXPECT_EQ(child(bolt, 0)->getRotation(), 0.f);
    EXPECT_EQ(child(bolt, 0)->getScaleY(), 100.f / kGlowH);
}

TEST_F(LightningTest, TheBeamIsTurnedAndStretchedByItsOwnHeight) {
    for (const Stroke& s : kStrokes) {
        SCOPED_TRACE(s.name);
        // Emptied for each stroke, so the frame name found below was logged by this call and not
        // by an earlier one.
        log->clear();
        Lightning* beam = Lightning::laserWithStrikePoint("inferno", s.from, s.to, 7);
        EXPECT_TRUE(log->contains("inferno/7.png"));
        EXPECT_EQ(beam->laserFrame, 7);
        ASSERT_EQ(beam->getChildrenCount(), 1u);
        Sprite* sprite = child(beam, 0);
        EXPECT_EQ(sprite->getSourceName(), "inferno/7.png");
        EXPECT_NEAR(sprite->getRotation(), s.rotation, 1e-3);
        // The divisor is the beam's own height of 40, so the 500 long stroke gives 12.5 where the
        // glow gives 10.
        EXPECT_FLOAT_EQ(sprite->getScaleY(), s.from.distance(s.to) / kBeamH);
        EXPECT_EQ(sprite->getShaderProgramKey(), "ShaderPositionTextureColorAlphaTest");
        EXPECT_EQ(sprite->getColor(), engine::Color3B::white());
        const Vec2 top = placed(sprite, Vec2(kBeamW / 2, kBeamH));
        EXPECT_NEAR(top.x, s.to.x, 1e-3);
        EXPECT_NEAR(top.y, s.to.y, 1e-3);
    }
}

// Children of equal z are drawn in the order they were added, so the glow at index 0 lies beneath
// the core. The colour passed in reaches the glow only; the core stays white.
TEST_F(LightningTest, TheGlowIsColouredTheCoreIsDrawnOverItAsItIs) {
    Lightning* bolt = Lightning::lightningWithStrikePoint(Vec2(5, 5), Vec2(5, 55), engine::Color3B(40, 80, 255));
    ASSERT_EQ(bolt->getChildrenCount(), 2u);
    Sprite* glow = child(bolt, 0);
    Sprite* core = child(bolt, 1);
    EXPECT_EQ(glow->getSourceName().rfind("lightning_glow/", 0), 0u);
    EXPECT_EQ(core->getSourceName().rfind("lightning_core/", 0), 0u);
    EXPECT_EQ(glow->getColor(), engine::Color3B(40, 80, 255));
    EXPECT_EQ(core->getColor(), engine::Color3B::white());
    for (Sprite* sprite : {glow, core}) {
        EXPECT_EQ(sprite->getBlendFunc(), (engine::BlendFunc{1, 772}));
        EXPECT_EQ(sprite->getShaderProgramKey(), "ShaderPositionTextureColorAlphaTest");
    }
}

TEST_F(LightningTest, GlowAndCoreAreOneOfFourBoltsChosenByTheGamesRandom) {
    std::set<int> seen;
    for (long seed = 1; seed <= 40; ++seed) {
        Utility::seedRandom(seed);
        Lightning* bolt = Lightning::lightningWithStrikePoint(Vec2(0, 0), Vec2(0, 10), engine::Color3B());
        ASSERT_EQ(bolt->getChildrenCount(), 2u);
        const std::string glow = child(bolt, 0)->getSourceName();
        const std::string core = child(bolt, 1)->getSourceName();
        ASSERT_EQ(glow.size(), std::string("lightning_glow/0.png").size()) << glow;
        // The prefix "lightning_glow/" is 15 characters long, so index 15 is the digit. The size
        // check above guarantees there is just one.
        const int n = glow[15] - '0';
        EXPECT_EQ(core, "lightning_core/" + std::to_string(n) + ".png");
        // Seeding again replays the same sequence, so this draw must equal the one the bolt made.
        // It also pins that choice as the first draw after seeding, shared by glow and core.
        Utility::seedRandom(seed);
        EXPECT_EQ(n, Utility::randomBetween(0, 4)) << "seed " << seed;
        seen.insert(n);
    }
    // The upper bound 4 is never drawn, and the 40 seeds together must reach all four pictures.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

// All four variants of a part are removed, so the outcome does not depend on the random pick, and
// the expected log text stops before the number. Losing only the core must leave no glow behind
// either.
TEST_F(LightningTest, MissingPicturesLeaveAnEmptyNodeAndALogLine) {
    struct Case {
        const char* name;
        std::vector<std::string> removed;
        const char* logged;
    } cases[] = {
        {"no glow",
         {"lightning_glow/0.png", "lightning_glow/1.png", "lightning_glow/2.png", "lightning_glow/3.png"},
         "Invalid spriteFrameName: lightning_glow/"},
        {"no core",
         {"lightning_core/0.png", "lightning_core/1.png", "lightning_core/2.png", "lightning_core/3.png"},
         "Invalid spriteFrameName: lightning_core/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addFrames(); // every picture back
        for (const std::string& name : c.removed)
            engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
        // Clears what the previous case logged, which could otherwise satisfy the check below.
        log->clear();
        Lightning* bolt = Lightning::lightningWithStrikePoint(Vec2(0, 0), Vec2(0, 10), engine::Color3B());
        ASSERT_NE(bolt, nullptr);
        EXPECT_EQ(bolt->getChildrenCount(), 0u);
        EXPECT_TRUE(log->contains(c.logged));
    }
    addFrames();
    log->clear();
    Lightning* beam = Lightning::laserWithStrikePoint("inferno", Vec2(0, 0), Vec2(0, 10), 3);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->getChildrenCount(), 0u);
    // The frame number is kept even though no sprite could be made for it.
    EXPECT_EQ(beam->laserFrame, 3);
    EXPECT_TRUE(log->contains("Invalid spriteFrameName: inferno/3.png"));
}

// The overload with a single point has no stretch or direction to work out and adds no sprites.
TEST_F(LightningTest, TheOnePointBoltIsEmpty) {
    Lightning* bolt = Lightning::lightningWithStrikePoint(Vec2(12, 34));
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->getChildrenCount(), 0u);
    EXPECT_EQ(bolt->laserFrame, 0);
}

TEST_F(LightningTest, TheDumpShowsTheBoltItsPicturesAndHowTheyAreDrawn) {
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // The first seeding tells the test which picture to expect; the second rewinds the generator
    // so the bolt draws that same number.
    Utility::seedRandom(7);
    const int n = Utility::randomBetween(0, 4);
    Utility::seedRandom(7);
    scene->addChild(Lightning::lightningWithStrikePoint(Vec2(0, 0), Vec2(0, 100), engine::Color3B(40, 80, 255)));
    // The high z places the beam after the bolt in the dump. Its length of 20 over a height of 40
    // gives the scale of 0.5, against 100 / 50 = 2 for the bolt.
    scene->addChild(Lightning::laserWithStrikePoint("inferno", Vec2(0, 0), Vec2(0, 20), 7), 100000);
    const std::string k = std::to_string(n);
    // The whole text is compared, so values left out matter too: the upright sprites show no
    // rotation, the white ones no colour, and the bolt with frame 0 no laserFrame.
    EXPECT_EQ(engine::Director::getInstance()->dumpScene(),
              "Scene pos=(0,0) size=(800,480) anchor=(0.5,0.5)\n"
              "  Lightning pos=(0,0) size=(0,0) from=(0,0) to=(0,100)\n"
              "    Sprite pos=(0,0) size=(20,50) anchor=(0.5,0) scale=(1,2) color=(40,80,255) "
              "shader=ShaderPositionTextureColorAlphaTest blend=(1,772) src=\"lightning_glow/" +
                  k +
                  ".png\"\n"
                  "    Sprite pos=(0,0) size=(10,30) anchor=(0.5,0) scale=(1,2) "
                  "shader=ShaderPositionTextureColorAlphaTest blend=(1,772) src=\"lightning_core/" +
                  k +
                  ".png\"\n"
                  "  Lightning z=100000 pos=(0,0) size=(0,0) from=(0,0) to=(0,20) laserFrame=7\n"
                  "    Sprite pos=(0,0) size=(16,40) anchor=(0.5,0) scale=(1,0.5) "
                  "shader=ShaderPositionTextureColorAlphaTest blend=(1,772) src=\"inferno/7.png\"\n");
}

} // namespace
