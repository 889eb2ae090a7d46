// Particles of a burst: their looks by kind, the map they fly on, their flight and their end, also
// when what they fly on goes first.
#include "EffectStage.h"

#include "Engine/Utility/Utility.h"
#include "Game/Effects/EffectHarvestResources.h"
#include "Game/Effects/SeedEffect.h"
#include "Game/Map/RangeMap.h"

#include "support/CityData.h"
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

// A particle that counts its ends.
class CountedSeed : public SeedEffect {
public:
    explicit CountedSeed(int* ends) : ends(ends) {}
    // Runs when the particle is deleted, so ends turns to 1 only if the last reference really
    // went; the counter has to outlive the particle.
    ~CountedSeed() override { ++*ends; }
    int* ends;
};

// A stage with art for the five kinds that have a look: 20, 21, 22, 26 and 27. Two clocks matter:
// runFor and step move the flights and fades, while registry()->loop() gives the ticks that change
// animation frames.
class BurstEffectsTest : public effect_testing::EffectStage {
protected:
    void SetUp() override {
        EffectStage::SetUp();
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        for (int n = 1; n <= 4; ++n) addFrames("explosion_elements_" + std::to_string(n), 10);
        for (int n = 1; n <= 3; ++n) addFrames("coindrop_" + std::to_string(n), 5);
        addFrames("lightspark_1", 9);
        addFrames("lightspark_2", 7);
        addFrames("explosion_smoke_1", 1);
        addFrames("explosion_smoke_2", 1);
        for (int n = 1; n <= 3; ++n) addPicture("Content/elixir_0" + std::to_string(n) + ".png");
        // A fixed seed makes the random looks, times and landing points the same in each run.
        Utility::seedRandom(7);
    }

    // Launches a particle; the pointer is good while it flies.
    SeedEffect* launch(int type, int x = 1000, int y = 500, bool onMapLayer = true) {
        // A kind without a look, art or map is released inside create, which would leave the
        // returned pointer dangling, so use this only for the five known kinds with their art in
        // place.
        auto* seed = new SeedEffect();
        seed->create(type, x, y, onMapLayer);
        return seed;
    }
    // The node that flies: the picture or the animation's sprite.
    static engine::Node* flyer(const SeedEffect* seed) {
        if (seed->getPicture()) return seed->getPicture();
        return seed->getEffect() ? seed->getEffect()->getSprite() : nullptr;
    }
    // What particles left on a map: every child but the battle map.
    static size_t particlesOn(BaseMap* map) {
        // An animation on the map layer adds two children, its effect node and the sprite that the
        // map took over, while a picture adds one: the result counts nodes, not particles.
        size_t n = 0;
        for (engine::Node* c : map->getChildren())
            if (c != MapMgr::getInstance()->getBattleMap() && c != MapMgr::getInstance()->getRangeMap()) ++n;
        return n;
    }
};

// Expected look and timing of one kind. For an animation, frames 0 means that the count depends on
// the directory, and cycles -1 that it repeats until the flight ends; for a picture neither is
// read.
struct KindCase {
    int type;
    bool animation;
    std::set<std::string> looks; // directories or picture names, every one of them drawn
    int frames;                  // of an animation; for the sparks by directory below
    int cycles;
    float shortest, longest; // flight time in seconds
    float timeStep;
};

TEST_F(BurstEffectsTest, EachKindHasItsLookAndFlightTime) {
    const KindCase cases[] = {
        {20,
         true,
         {"explosion_elements_1", "explosion_elements_2", "explosion_elements_3", "explosion_elements_4"},
         10,
         1,
         0.5f,
         1.9f,
         0.1f},
        {21,
         false,
         {"Content/elixir_01.png", "Content/elixir_02.png", "Content/elixir_03.png"},
         0,
         0,
         0.3f,
         0.9f,
         0.1f},
        {22, true, {"coindrop_1", "coindrop_2", "coindrop_3"}, 5, -1, 0.3f, 0.9f, 0.1f},
        // Both sparks and both smokes can be drawn.
        {26, true, {"lightspark_1", "lightspark_2"}, 0, -1, 0.3f, 0.9f, 0.1f},
        {27, false, {"explosion_smoke_1/00.png", "explosion_smoke_2/00.png"}, 0, 0, 2.f, 4.f, 1.f},
    };
    const std::map<std::string, int> sparkFrames = {{"lightspark_1", 9}, {"lightspark_2", 7}};
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.type);
        std::set<std::string> seen;
        // Sixty draws are plenty for every look to turn up at least once, which the set comparison
        // after the loop asks for; a look outside the list fails it as well.
        for (int i = 0; i < 60; ++i) {
            SeedEffect* seed = launch(c.type);
            ASSERT_EQ(seed->getType(), c.type);
            const float d = seed->getDuration();
            EXPECT_GE(d, c.shortest - 1e-4f);
            EXPECT_LE(d, c.longest + 1e-4f);
            // Times come in whole steps: 1.3 s at a step of 0.1 gives 13. The margin allows for
            // float error.
            EXPECT_NEAR(d / c.timeStep, std::round(d / c.timeStep), 1e-3);
            if (c.animation) {
                ASSERT_NE(seed->getEffect(), nullptr);
                EXPECT_EQ(seed->getPicture(), nullptr);
                FramesEffect* effect = seed->getEffect();
                seen.insert(effect->getDirectory());
                const int frames = c.frames ? c.frames : sparkFrames.at(effect->getDirectory());
                EXPECT_EQ(effect->getFrameCount(), frames);
                EXPECT_EQ(effect->getWantedCycles(), c.cycles);
                EXPECT_EQ(effect->getRegistry(), registry());
            } else {
                ASSERT_NE(seed->getPicture(), nullptr);
                EXPECT_EQ(seed->getEffect(), nullptr);
                seen.insert(seed->getPicture()->getSourceName());
            }
        }
        EXPECT_EQ(seen, c.looks);
        // Longer than the longest flight, 4 s of kind 27, so the next kind starts on an empty map.
        runFor(4.5, 0.05f);
        EXPECT_EQ(particlesOn(cityMap()), 0u);
        EXPECT_EQ(registry()->size(), 0u);
    }
}

TEST_F(BurstEffectsTest, PicturesStartWithTheirKindsScaleAndOpacity) {
    for (int i = 0; i < 30; ++i) {
        engine::Sprite* drop = launch(21)->getPicture();
        EXPECT_GE(drop->getOpacity(), 125);
        engine::Sprite* smoke = launch(27)->getPicture();
        EXPECT_LT(smoke->getScale(), 1.f);
        EXPECT_NEAR(smoke->getScale() * 100, std::round(smoke->getScale() * 100), 1e-3);
        engine::Sprite* debris = launch(20)->getEffect()->getSprite();
        EXPECT_GE(debris->getScale(), 0.5f);
        EXPECT_LE(debris->getScale(), 1.4f + 1e-4f);
    }
}

TEST_F(BurstEffectsTest, ParticlesOfNoKnownLookAreReleasedAtOnce) {
    for (int type : {23, 24, 25, 28, 0, 99, -1}) {
        SCOPED_TRACE(type);
        int ends = 0;
        (new CountedSeed(&ends))->create(type, 10, 10, true);
        // Checked without a single frame in between: create itself has to let the particle go, as
        // the test keeps no pointer to it.
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(particlesOn(cityMap()), 0u);
        EXPECT_EQ(particlesOn(battleMap()), 0u);
        EXPECT_EQ(registry()->size(), 0u);
    }
}

struct MissingArtCase {
    const char* name;
    int type;
    // Holds the start of the message, since the elixir and smoke names go on with a number drawn
    // at random.
    const char* logged;
};

TEST_F(BurstEffectsTest, AParticleWithMissingArtShowsNothingAndIsReleased) {
    // Both caches are emptied, so neither a frame nor a loaded picture from SetUp is left to be
    // found.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    const MissingArtCase cases[] = {
        {"debris", 20, "cant create CScaleSprite"},
        {"elixir", 21, "SeedEffect: no picture Content/elixir_0"},
        {"coin", 22, "cant create CScaleSprite"},
        {"spark", 26, "cant create CScaleSprite"},
        {"smoke", 27, "SeedEffect: no picture explosion_smoke_"},
    };
    for (const MissingArtCase& c : cases) {
        SCOPED_TRACE(c.name);
        int ends = 0;
        (new CountedSeed(&ends))->create(c.type, 10, 10, true);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(log->contains(c.logged));
        EXPECT_EQ(particlesOn(cityMap()), 0u);
        EXPECT_EQ(registry()->size(), 0u);
    }
}

TEST_F(BurstEffectsTest, WithNoMapAParticleIsReleased) {
    // The map goes before the launch while the art stays, which leaves the lack of a map as the
    // only reason for the release.
    MapMgr::destroyInstance();
    int ends = 0;
    (new CountedSeed(&ends))->create(22, 10, 10, true);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(log->contains("SeedEffect: no map for particles in state 0"));
    EXPECT_EQ(registry()->size(), 0u);
}

struct StateCase {
    int gameState;
    bool onCityMap;
};

TEST_F(BurstEffectsTest, ParticlesFlyOnTheCityMapAtHomeOrVisitingAndOnTheBattleMapOtherwise) {
    // States 0 and 2 pick the city map; the others tried, -1 included, pick the battle map.
    const StateCase cases[] = {{0, true}, {2, true}, {1, false}, {3, false}, {4, false}, {8, false}, {-1, false}};
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.gameState);
        GameDataMgr::gameState = c.gameState;
        BaseMap* expected = c.onCityMap ? cityMap() : battleMap();
        SeedEffect* drop = launch(21, 300, 200);
        EXPECT_EQ(drop->getPicture()->getParent(), expected);
        EXPECT_EQ(drop->getPicture()->getZOrder(), SeedEffect::kLayerZOrder);
        SeedEffect* coin = launch(22, 300, 200);
        FramesEffect* effect = coin->getEffect();
        EXPECT_EQ(effect->getParent(), expected);
        EXPECT_EQ(effect->getZOrder(), SeedEffect::kLayerZOrder);
        // The map took the coin's sprite over, at the effect's place.
        engine::Sprite* sprite = effect->getSprite();
        EXPECT_EQ(sprite->getParent(), expected);
        EXPECT_EQ(sprite->getZOrder(), SeedEffect::kMapEffectZOrder);
        EXPECT_EQ(sprite->getShaderProgramKey(), "ShaderPositionTextureColorAlphaTest");
        // Being a child of the map, the sprite needs the launch point itself as its position, not
        // an offset inside the effect node.
        EXPECT_FLOAT_EQ(sprite->getPosition().x, 300);
        EXPECT_FLOAT_EQ(sprite->getPosition().y, 200);
        runFor(1.0, 0.05f);
        EXPECT_EQ(particlesOn(expected), 0u);
    }
    // Not on the map layer: the sprite stays in its effect node.
    GameDataMgr::gameState = 0;
    SeedEffect* coin = launch(22, 300, 200, false);
    EXPECT_EQ(coin->getEffect()->getSprite()->getParent(), coin->getEffect());
}

struct CountCase {
    int asked;
    int launched;
};

// Six is the ceiling, and zero or a negative number launches nothing. Coins are used because, as
// animations, they are in the registry and can be counted there.
TEST_F(BurstEffectsTest, ABurstThrowsAtMostSixParticlesFromOnePoint) {
    const CountCase cases[] = {{10, 6}, {7, 6}, {6, 6}, {1, 1}, {0, 0}, {-3, 0}};
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.asked);
        EffectHarvestResources burst;
        burst.create(22, c.asked, 640, 320);
        EXPECT_EQ(burst.getCount(), c.launched);
        EXPECT_EQ(registry()->size(), static_cast<size_t>(c.launched));
        for (FramesEffect* effect : registry()->getEffects()) {
            EXPECT_EQ(effect->getDirectory().rfind("coindrop_", 0), 0u);
            EXPECT_FLOAT_EQ(effect->getPosition().x, 640);
            EXPECT_FLOAT_EQ(effect->getPosition().y, 320);
            EXPECT_EQ(effect->getSprite()->getParent(), cityMap());
        }
        runFor(1.0, 0.05f);
        EXPECT_EQ(registry()->size(), 0u);
    }
}

// The limits are offsets from the launch point and shrink with the map's scale: at 0.5 the coin's
// -200 to 199 becomes -100 to 99.5 and its 250 to 449 becomes 125 to 224.5.
struct FlightCase {
    const char* name;
    int type;
    double mapScale;
    float minX, maxX, minY, maxY; // the landing box, from the start (500, 400)
};

TEST_F(BurstEffectsTest, AParticleLandsInItsKindsBoxFadedAndGrownThenLeaves) {
    const FlightCase cases[] = {
        {"debris", 20, 1.0, -70, 69, 100, 149},
        {"elixir", 21, 1.0, -200, 199, 200, 299},
        {"coin", 22, 1.0, -200, 199, 250, 449},
        {"spark", 26, 1.0, -200, 199, 250, 449},
        {"smoke", 27, 1.0, -400, 399, 30, 69},
        {"coin, half scale", 22, 0.5, -100, 99.5f, 125, 224.5f},
        {"smoke, half scale", 27, 0.5, -200, 199.5f, 15, 34.5f},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        MapMgr::scale = c.mapScale;
        for (int i = 0; i < 10; ++i) {
            int ends = 0;
            auto* seed = new CountedSeed(&ends);
            seed->create(c.type, 500, 400, true);
            engine::Node* node = flyer(seed);
            ASSERT_NE(node, nullptr);
            // Keeps the node past the particle's end, so that its last position, scale and opacity
            // can be read; the release at the end of the pass pairs with it.
            node->retain();
            const float d = seed->getDuration();
            EXPECT_EQ(node->numberOfRunningActions(), 2u); // the flight and the fade
            runFor(d + 0.1, 0.05f);
            EXPECT_EQ(ends, 1);
            EXPECT_EQ(node->getParent(), nullptr);
            EXPECT_EQ(node->numberOfRunningActions(), 0u);
            const engine::Vec2 p = node->getPosition();
            EXPECT_GE(p.x, 500 + c.minX - 0.01f);
            EXPECT_LE(p.x, 500 + c.maxX + 0.01f);
            EXPECT_GE(p.y, 400 + c.minY - 0.01f);
            EXPECT_LE(p.y, 400 + c.maxY + 0.01f);
            // The fade ends with the flight, which may end it a frame short of its last step.
            const float lastStep = 0.05f / (c.type == 27 ? d / 2 : d / 4);
            // lastStep is the part of the closing phase that one frame covers. For smoke of 2 s it
            // is 0.05 / 1 = 0.05, so the scale may miss 1.2 by about 0.06; for a coin of 0.4 s it
            // is 0.05 / 0.1 = 0.5, which allows about 0.6.
            EXPECT_NEAR(node->getScale(), 1.2f, 1.2f * lastStep + 1e-3f);
            if (c.type == 27) {
                EXPECT_LE(node->getOpacity(), 70 * lastStep + 1);
            } else {
                EXPECT_GE(node->getOpacity(), 70);
                // 130 is the way from 255 down to 125, spread over half the flight, so one missed
                // step in a flight of 0.5 s lifts the limit by 26 to 151.
                EXPECT_LE(node->getOpacity(), 125 + 130 * 0.05f / (d / 2));
            }
            node->release();
        }
        EXPECT_EQ(particlesOn(cityMap()), 0u);
        EXPECT_EQ(registry()->size(), 0u);
    }
}

TEST_F(BurstEffectsTest, TheArcPeaksAboveTheLandingPointHalfWayAcross) {
    // Kind 27 flies in map coordinates: half-way through, the arc is above both ends.
    for (int i = 0; i < 10; ++i) {
        SeedEffect* seed = launch(27, 500, 400);
        engine::Node* node = seed->getPicture();
        node->retain();
        const float d = seed->getDuration();
        // Kind 27 flies for at least 2 s, so a frame of 0.05 s is at most a fortieth of the way
        // and the half-way point is met closely.
        runFor(d / 2, 0.05f);
        const engine::Vec2 middle = node->getPosition();
        runFor(d / 2 + 0.1, 0.05f);
        const engine::Vec2 land = node->getPosition();
        EXPECT_GT(middle.y, land.y + 70);
        EXPECT_NEAR(middle.x, (500 + land.x) / 2, std::abs(land.x - 500) * 0.05f + 1);
        node->release();
    }
}

TEST_F(BurstEffectsTest, TheSecondSparkLoopsItsSevenFramesUntilItLands) {
    SeedEffect* seed = nullptr;
    // Draws sparks until one uses the second directory; the others fly along and do not matter, as
    // only this effect is looked at.
    for (int i = 0; i < 40 && !seed; ++i) {
        SeedEffect* s = launch(26);
        if (s->getEffect()->getDirectory() == "lightspark_2") seed = s;
    }
    ASSERT_NE(seed, nullptr);
    FramesEffect* effect = seed->getEffect();
    std::vector<std::string> frames;
    for (int tick = 1; tick <= 4 * 8; ++tick) {
        registry()->loop();
        // A frame lasts four ticks, so this notes each one once. Index 6, noted at tick 28, is the
        // last of the seven; index 7, at tick 32, is the first again.
        if (tick % 4 == 0) frames.push_back(shown(effect));
    }
    EXPECT_EQ(frames[6], "lightspark_2/06.png");
    EXPECT_EQ(frames[7], "lightspark_2/00.png");
    EXPECT_NE(effect->getParent(), nullptr);
    runFor(1.0, 0.05f);
    EXPECT_EQ(registry()->size(), 0u);
}

// ---- what they fly on goes first --------------------------------------------------------------

TEST_F(BurstEffectsTest, ParticlesInFlightWhenTheMapLeavesTheStageAreReleased) {
    int ends = 0;
    for (int type : {20, 21, 22, 26, 27}) (new CountedSeed(&ends))->create(type, 100, 100, true);
    step(1.f / 60);
    // The flights cannot reach their end once the cleanup has stopped the actions, so the release
    // has to come from the removal itself.
    cityMap()->removeFromParentAndCleanup(true);
    EXPECT_EQ(ends, 5);
    EXPECT_EQ(registry()->size(), 0u);
    step(1.f / 60);
    // More frames, ticks and the end of the map manager follow, to bring out anything that still
    // points at a released particle. Sixty ticks exceed the forty of a debris animation.
    for (int i = 0; i < 60; ++i) registry()->loop();
    MapMgr::destroyInstance();
    step(1.f / 60);
}

TEST_F(BurstEffectsTest, ResettingTheCityMidFlightReleasesTheParticles) {
    int ends = 0;
    for (int type : {20, 22, 26}) (new CountedSeed(&ends))->create(type, 100, 100, true);
    step(0.1f);
    // Only 0.1 s has passed and the shortest of these flights lasts 0.3 s, so none of the three
    // has ended by itself.
    GameDataMgr::getInstance()->resetDataCity();
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(registry()->size(), 0u);
    EXPECT_EQ(particlesOn(cityMap()), 0u);
    runFor(2.0, 0.05f);
}

TEST_F(BurstEffectsTest, DebrisWhoseAnimationEndsBeforeItsFlightIsReleased) {
    // The logic ticks run the ten frames out while the frame clock has not moved the flight on.
    int ends = 0;
    (new CountedSeed(&ends))->create(20, 100, 100, true);
    SeedEffect* coin = launch(22);
    step(1.f / 60);
    // 44 ticks are more than the forty that ten debris frames take, while only 1/60 s of a flight
    // of at least 0.5 s has passed.
    for (int i = 0; i < 44; ++i) registry()->loop();
    EXPECT_EQ(ends, 1);
    // The debris leaves the registry during a tick; the coin behind it must neither be dropped nor
    // miss its turn.
    EXPECT_EQ(registry()->getEffects(), std::vector<FramesEffect*>{coin->getEffect()});
    // The coin registered after it still had all its 44 ticks: 11 frames shown, the next is 1.
    EXPECT_EQ(coin->getEffect()->getCurrentFrame(), 1);
    step(1.f / 60);
    EXPECT_EQ(particlesOn(cityMap()), 2u); // the coin's effect node and its sprite
    runFor(1.0, 0.05f);
    EXPECT_EQ(particlesOn(cityMap()), 0u);
}

} // namespace
