/*
 * Writes small particle files, loads them as particle systems and checks their settings, their
 * motion frame by frame and the end of their life. Nearly all tests start from oneSpark(), a list
 * with a single steady particle, and change the few keys they need. load() turns the entries into
 * a file and creates the system from it. A system emits and moves only while it is on stage, so
 * tests add it to the scene before stepping. The step length is a fixed sixteenth of a second,
 * which lets the expected values be worked out by hand.
 */
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/TextureCache.h"
#include "support/AppFixture.h"

#include <cstdlib>
#include <map>
#include <string>

namespace {

using engine::ParticleSystem;
using engine::Vec2;

// A particle list of the given keys (values as they stand in the file: <real>, <integer>, <string>).
std::string particleList(const std::map<std::string, std::string>& entries) {
    // The values must arrive already wrapped in their type tag, and nothing is escaped. That lets
    // a case put text where a number belongs.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& kv : entries) xml += "<key>" + kv.first + "</key>" + kv.second + "\n";
    return xml + "</dict></plist>\n";
}
// std::to_string() writes six decimals, so values finer than a millionth would be lost on the way
// into the file.
std::string real(double v) { return "<real>" + std::to_string(v) + "</real>"; }
std::string integer(int v) { return "<integer>" + std::to_string(v) + "</integer>"; }
std::string text(const std::string& s) { return "<string>" + s + "</string>"; }

// One particle at a time, no variance: every number is exact in binary.
std::map<std::string, std::string> oneSpark() {
    // The rate of 100 a second is far above what one particle needs, so the single place fills in
    // the first frame. Angle 0 and speed 100 give a starting velocity of (100,0). The life of 10
    // seconds sets the changes per second: red falls by 0.1, blue rises by 0.1 and the size
    // shrinks by (32 - 12) / 10 = 2.
    return {{"maxParticles", integer(1)},
            {"duration", real(-1)},
            {"emissionRate", real(100)},
            {"particleLifespan", real(10)},
            {"angle", real(0)},
            {"speed", real(100)},
            {"gravityx", real(0)},
            {"gravityy", real(-50)},
            {"startColorRed", real(1)},
            {"startColorGreen", real(0)},
            {"startColorBlue", real(0)},
            {"startColorAlpha", real(1)},
            {"finishColorRed", real(0)},
            {"finishColorGreen", real(0)},
            {"finishColorBlue", real(1)},
            {"finishColorAlpha", real(0)},
            {"startParticleSize", real(32)},
            {"finishParticleSize", real(12)},
            {"textureFileName", text("spark.png")},
            {"blendFuncSource", integer(770)},
            {"blendFuncDestination", integer(771)}};
}

class ParticleSystemTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The picture is read before the switch to the test's own resources, then written there
        // under the name the particle list uses.
        picture = engine::FileUtils::getInstance()->getDataFromFile("okbutton.png");
        useOwnResources();
        // Put in the same folder as the list, because textureFileName holds a bare name that is
        // looked up beside the list.
        writeResource("fx/spark.png", picture);
        engine::TextureCache::getInstance();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    // Overwrites any earlier file of the same name. The result can be null, so callers assert on
    // it before use.
    ParticleSystem* load(const std::map<std::string, std::string>& entries, const std::string& name = "fx/one.plist") {
        writeResource(name, particleList(entries));
        return engine::ParticleSystemQuad::create(name);
    }
    // A power of two, so adding up frames brings no rounding error.
    static constexpr float kDt = 1.f / 16;
    std::string picture;
    engine::Scene* scene = nullptr;
};

TEST_F(ParticleSystemTest, ReadsTheStandardKeys) {
    auto entries = oneSpark();
    entries["maxParticles"] = integer(40);
    entries["duration"] = real(2.5);
    // Without this key the rate is derived from the other two: 40 particles / 0.5 seconds = 80 a
    // second.
    entries.erase("emissionRate");
    entries["particleLifespan"] = real(0.5);
    entries["angle"] = real(90);
    ParticleSystem* p = load(entries);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(p->getDuration(), 2.5f);
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 80.f) << "the whole budget once per life span";
    EXPECT_FLOAT_EQ(p->getLife(), 0.5f);
    EXPECT_FLOAT_EQ(p->getAngle(), 90.f);
    EXPECT_FLOAT_EQ(p->getSpeed(), 100.f);
    EXPECT_EQ(p->getGravity(), Vec2(0, -50));
    EXPECT_FLOAT_EQ(p->getStartColor().r, 1.f);
    EXPECT_FLOAT_EQ(p->getEndColor().b, 1.f);
    EXPECT_FLOAT_EQ(p->getEndColor().a, 0.f);
    EXPECT_FLOAT_EQ(p->getStartSize(), 32.f);
    EXPECT_FLOAT_EQ(p->getEndSize(), 12.f);
    EXPECT_EQ(p->getTextureFileName(), "spark.png");
    ASSERT_NE(p->getTexture(), nullptr) << "found beside the list";
    EXPECT_EQ(p->getBlendFunc(), (engine::BlendFunc{770, 771}));
    EXPECT_FALSE(p->isBlendAdditive());
    p->setBlendAdditive(true);
    // Additive changes the destination factor to 1 and keeps the source. The file's 771 has to be
    // remembered, since switching back restores it.
    EXPECT_EQ(p->getBlendFunc(), (engine::BlendFunc{770, 1}));
    p->setBlendAdditive(false);
    EXPECT_EQ(p->getBlendFunc(), (engine::BlendFunc{770, 771})) << "back to the file's";
    EXPECT_EQ(p->typeName(), "ParticleSystemQuad");
}

TEST_F(ParticleSystemTest, BadListsMakeNothing) {
    const struct {
        const char* name;
        // The missing-file case must stay first: the later cases write fx/bad.plist, and it
        // remains there afterwards.
        std::string bytes; // empty: no file at all
        const char* logged;
    } cases[] = {
        {"missing file", "", "particle file fx/bad.plist not found"},
        {"not a property list", "maxParticles=3", "is not a particle list"},
        {"a list, not a dictionary", "<plist><array><integer>1</integer></array></plist>", "is not a particle list"},
        {"no maxParticles", particleList({{"duration", real(1)}}), "has no maxParticles"},
        {"zero particles", particleList({{"maxParticles", integer(0)}}), "bad maxParticles"},
        {"too many particles", particleList({{"maxParticles", integer(20000)}}), "bad maxParticles"},
        {"fractional count", particleList({{"maxParticles", real(2.5)}}), "bad maxParticles"},
        {"count as words", particleList({{"maxParticles", text("many")}}), "bad maxParticles"},
        {"speed as words", particleList({{"maxParticles", integer(3)}, {"speed", text("fast")}}),
         "speed is not a number"},
        {"huge gravity", particleList({{"maxParticles", integer(3)}, {"gravityy", real(1e30)}}),
         "gravityy is not a number"},
        {"negative life", particleList({{"maxParticles", integer(3)}, {"particleLifespan", real(-1)}}),
         "negative life span"},
    };
    // Each bad file must give null as well as its own log line. A number can also be refused for
    // its size: a gravity of 1e30 gets the same message as a word would.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases expect the same message, so lines from the case before must not satisfy
        // this one.
        log->clear();
        if (!c.bytes.empty()) writeResource("fx/bad.plist", c.bytes);
        EXPECT_EQ(engine::ParticleSystemQuad::create("fx/bad.plist"), nullptr);
        EXPECT_TRUE(log->contains(c.logged));
    }
}

TEST_F(ParticleSystemTest, MissingTextureIsReportedButTheSystemRuns) {
    auto entries = oneSpark();
    // The name is changed in the list alone; no such file is written. Unlike a bad number, a
    // missing picture leaves a usable system without a texture.
    entries["textureFileName"] = text("nowhere.png");
    ParticleSystem* p = load(entries);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTexture(), nullptr);
    EXPECT_TRUE(log->contains("texture nowhere.png not found"));
}

TEST_F(ParticleSystemTest, StepsOnlyOnStage) {
    ParticleSystem* p = load(oneSpark());
    ASSERT_NE(p, nullptr);
    // The system has no parent yet, so the pool drain in the first step() would free it.
    p->retain();
    step(kDt, 3);
    EXPECT_EQ(p->particleCount(), 0) << "off stage nothing is emitted";
    scene->addChild(p);
    step(kDt, 4);
    ASSERT_EQ(p->particleCount(), 1);
    // A reference into the system's own list, used before the system is stepped or removed again.
    const engine::Particle& spark = p->getParticles()[0];
    // Emitted in the first frame and stepped four times: v.y = -50 t, p = sum of v dt.
    EXPECT_FLOAT_EQ(spark.dir.x, 100.f);
    // Four steps of gravity: -50 * 4 / 16 = -12.5. Gravity has no x part, so that speed stays 100
    // and the particle moves 100 * 4 / 16 = 25.
    EXPECT_FLOAT_EQ(spark.dir.y, -12.5f);
    EXPECT_FLOAT_EQ(spark.pos.x, 25.f);
    // Each step changes the velocity first and then moves by the new value, so the steps add 1 + 2
    // + 3 + 4 = 10 parts. Moving first would give 0 + 1 + 2 + 3 = 6.
    EXPECT_FLOAT_EQ(spark.pos.y, -50.f * kDt * kDt * 10);
    EXPECT_FLOAT_EQ(spark.color.r, 1.f - 0.1f * 4 * kDt);
    EXPECT_FLOAT_EQ(spark.color.b, 0.1f * 4 * kDt);
    // A quarter of a second at 2 per second takes the size from 32 to 31.5.
    EXPECT_FLOAT_EQ(spark.size, 32.f - 2.f * 4 * kDt);
    EXPECT_FLOAT_EQ(spark.timeToLive, 10.f - 4 * kDt);
    p->removeFromParent();
    step(kDt, 2);
    // The particle is kept with its 9.75 seconds left, neither aged nor dropped by the two extra
    // steps.
    EXPECT_FLOAT_EQ(p->getParticles()[0].timeToLive, 10.f - 4 * kDt) << "off stage again: frozen";
    p->release();
}

TEST_F(ParticleSystemTest, FreeParticlesRememberWhereTheEmitterWas) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(Vec2(100, 50));
    scene->addChild(holder);
    // The emitter sits at (10,20) in a holder at (100,50). FREE stores the world point (110,70),
    // RELATIVE the position within the holder, and GROUPED zero.
    const struct {
        ParticleSystem::PositionType type;
        Vec2 startPos;
    } cases[] = {
        {ParticleSystem::PositionType::FREE, Vec2(110, 70)},
        {ParticleSystem::PositionType::RELATIVE, Vec2(10, 20)},
        {ParticleSystem::PositionType::GROUPED, Vec2(0, 0)},
    };
    for (const auto& c : cases) {
        ParticleSystem* p = load(oneSpark());
        ASSERT_NE(p, nullptr);
        // Set before the first step, because the start position is stored when a particle is
        // emitted.
        p->setPositionType(c.type);
        p->setPosition(Vec2(10, 20));
        holder->addChild(p);
        step(kDt);
        ASSERT_EQ(p->particleCount(), 1);
        EXPECT_EQ(p->getParticles()[0].startPos, c.startPos);
        p->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, StopsAfterItsDurationAndRemovesItselfWhenEmpty) {
    auto entries = oneSpark();
    entries["maxParticles"] = integer(4);
    entries["duration"] = real(0.25);
    entries["particleLifespan"] = real(0.5);
    // Both ways of finishing: with automatic removal the system leaves its parent once empty,
    // without it the empty system stays.
    const struct {
        bool autoRemove;
        bool staysInScene;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autoRemove);
        ParticleSystem* p = load(entries);
        ASSERT_NE(p, nullptr);
        // Holds a reference across the automatic removal, after which the scene no longer does, so
        // p can still be read below.
        engine::RefPtr<ParticleSystem> keep(p);
        p->setAutoRemoveOnFinish(c.autoRemove);
        scene->addChild(p);
        int most = 0;
        // Six frames are 0.375 seconds: past the duration of 0.25, but short of the 0.5 second
        // life. So emission has ended while particles remain. At 100 a second a frame has time for
        // about six, so the limit of 4 is what holds the count down.
        for (int frame = 0; frame < 6; ++frame) {
            step(kDt);
            most = std::max(most, p->particleCount());
            EXPECT_LE(p->particleCount(), 4);
        }
        EXPECT_EQ(most, 4) << "the budget fills";
        EXPECT_FALSE(p->isActive()) << "past its duration";
        EXPECT_GT(p->particleCount(), 0) << "live particles run out by themselves";
        EXPECT_EQ(p->getParent(), scene);
        // Ten more frames bring the total to one second, by which time the last particle has run
        // out.
        step(kDt, 10);
        EXPECT_EQ(p->particleCount(), 0);
        EXPECT_EQ(p->getParent() == scene, c.staysInScene);
        if (p->getParent()) p->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, FreedMidRunLeavesNothingScheduled) {
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    ParticleSystem* p = load(oneSpark());
    ASSERT_NE(p, nullptr);
    holder->addChild(p);
    // Besides starting the updates, this drains the pool and leaves the scene tree holding the
    // last references.
    step(kDt);
    holder->removeFromParent(); // takes the system with it
    step(kDt, 3);               // no update may reach the freed system
    // There is no value to compare; the check is that the three steps above return after the
    // system is gone.
    SUCCEED();
}

TEST_F(ParticleSystemTest, OwnSeededRandomness) {
    auto entries = oneSpark();
    entries["maxParticles"] = integer(6);
    // Spread in angle, speed and life makes each particle draw random numbers, so equal runs show
    // equal seeds at work.
    entries["angleVariance"] = real(180);
    entries["speedVariance"] = real(40);
    entries["particleLifespanVariance"] = real(2);
    std::vector<std::vector<engine::Particle>> runs;
    srand48(7);
    // Looks at the first number for this seed, then seeds again. If anything during the runs drew
    // from this generator, the final lrand48() would give a later number.
    const long before = lrand48();
    srand48(7);
    for (int run = 0; run < 2; ++run) {
        ParticleSystem* p = load(entries);
        ASSERT_NE(p, nullptr);
        // Seeded before the system goes on stage, since the first particles are drawn in the first
        // step.
        p->setRandomSeed(99);
        scene->addChild(p);
        step(kDt, 3);
        // Stores a copy, as the system is removed right after.
        runs.push_back(p->getParticles());
        p->removeFromParent();
    }
    EXPECT_EQ(lrand48(), before) << "the game's generator is not drawn from";
    // Both sizes are settled before the loop indexes six particles in each run.
    ASSERT_EQ(runs[0].size(), 6u);
    ASSERT_EQ(runs[1].size(), 6u);
    bool spread = false;
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(runs[0][i].dir, runs[1][i].dir) << "same seed, same particles";
        // Compares with the first particle of the same run. Without this, a system that ignored
        // the variance would pass the check for equal runs.
        if (runs[0][i].dir != runs[0][0].dir) spread = true;
    }
    EXPECT_TRUE(spread) << "variance spreads them";
}

TEST_F(ParticleSystemTest, DumpShowsTheLiveCount) {
    auto entries = oneSpark();
    entries["maxParticles"] = integer(3);
    ParticleSystem* p = load(entries, "fx/three.plist");
    ASSERT_NE(p, nullptr);
    p->setBlendAdditive(true);
    p->setTag(42);
    scene->addChild(p);
    step(kDt, 2);
    const std::string dump = engine::Director::getInstance()->dumpScene();
    EXPECT_NE(dump.find("ParticleSystemQuad tag=42"), std::string::npos) << dump;
    // The live count is read from the system and not written as a number, so the test covers the
    // layout of the line and the limit of 3 without fixing when particles are emitted.
    EXPECT_NE(dump.find("file=\"fx/three.plist\" particles=" + std::to_string(p->particleCount()) + "/3 additive"),
              std::string::npos)
        << dump;
}

} // namespace
