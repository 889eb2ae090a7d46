// Frame effects tick by tick, the registry that steps them, and the logic loops that step it.
#include "EffectStage.h"

#include "Engine/GUI/framework/effects/EffectRegistrySource.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleDescription.h"
#include "Game/City/CityMgr.h"

#include "support/CityData.h"
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using effect_testing::CountedEffect;
using effect_testing::frameName;

class FramesEffectTest : public effect_testing::EffectStage {
protected:
    void SetUp() override {
        EffectStage::SetUp();
        parent = engine::Node::create();
        scene->addChild(parent);
    }

    FramesEffect* play(const std::string& dir, int frames, int cycles) {
        auto* effect = new FramesEffect();
        effect->play(parent, dir, frames, engine::Vec2(5, 6), cycles);
        return effect;
    }

    // "00*8 01*4 ...": the frame shown on each tick from the creation (tick 0) on, run by run,
    // until the effect leaves the stage (goneAt) or `ticks` have run.
    struct Timeline {
        std::string frames;
        int goneAt = -1;
    };
    Timeline record(FramesEffect* effect, int ticks) {
        Timeline t;
        std::string last;
        int run = 0;
        auto flush = [&] {
            if (run == 0) return;
            if (!t.frames.empty()) t.frames += " ";
            t.frames += last + "*" + std::to_string(run);
        };
        for (int tick = 0; tick <= ticks; ++tick) {
            if (tick > 0) registry()->loop();
            if (!effect->getParent()) {
                t.goneAt = tick;
                break;
            }
            const std::string name = shown(effect);
            const std::string frame = name.substr(effect->getDirectory().size() + 1, 2);
            if (frame == last) {
                ++run;
            } else {
                flush();
                last = frame;
                run = 1;
            }
        }
        flush();
        return t;
    }

    engine::Node* parent = nullptr;
};

struct TickCase {
    const char* name;
    int frames;
    int cycles;
    double delay; // 0: the default
    int ticks;
    const char* shown;
    int goneAt;
};

TEST_F(FramesEffectTest, ShowsEveryFrameForItsTicksAndEndsAfterTheLastOne) {
    const TickCase cases[] = {
        // Frame 00 shows at creation and again on the 4th tick; the last frame keeps its 4 ticks.
        {"ten frames once", 10, 1, 0, 60, "00*8 01*4 02*4 03*4 04*4 05*4 06*4 07*4 08*4 09*4", 44},
        {"three frames twice", 3, 2, 0, 60, "00*8 01*4 02*4 00*4 01*4 02*4", 28},
        {"one frame once", 1, 1, 0, 60, "00*8", 8},
        {"no cycle wanted", 4, 0, 0, 10, "00*1", 1},
        {"half the delay", 3, 1, 0.5, 30, "00*4 01*2 02*2", 8},
        {"twice the delay", 2, 1, 2.0, 60, "00*16 01*8", 24},
        {"for ever", 3, -1, 0, 39, "00*8 01*4 02*4 00*4 01*4 02*4 00*4 01*4 02*4", -1},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = std::string("fx_") + std::to_string(c.frames);
        addFrames(dir, c.frames);
        FramesEffect* effect = play(dir, c.frames, c.cycles);
        if (c.delay > 0) effect->updatefps(c.delay);
        const Timeline t = record(effect, c.ticks);
        EXPECT_EQ(t.frames, c.shown);
        EXPECT_EQ(t.goneAt, c.goneAt);
        if (c.goneAt >= 0) {
            // Off the stage with its sprite, but alive and registered until its owner removes it.
            EXPECT_EQ(effect->getSprite(), nullptr);
            EXPECT_GE(registry()->getIndexEffect(effect->getEffectId()), 0);
        }
        registry()->clearAll();
    }
}

TEST_F(FramesEffectTest, PlayPutsTheEffectOnItsParentShowingFrameZero) {
    addFrames("fx", 3);
    FramesEffect* effect = play("fx", 3, 1);
    EXPECT_EQ(effect->getParent(), parent);
    EXPECT_EQ(effect->getZOrder(), FramesEffect::kPlayZOrder);
    EXPECT_FLOAT_EQ(effect->getPosition().x, 5);
    EXPECT_FLOAT_EQ(effect->getPosition().y, 6);
    ASSERT_NE(effect->getSprite(), nullptr);
    EXPECT_EQ(effect->getSprite()->getParent(), effect);
    EXPECT_EQ(shown(effect), "fx/00.png");
    EXPECT_EQ(registry()->getEffects(), std::vector<FramesEffect*>{effect});
    // The scene dump shows what the effect plays and the frame its sprite shows.
    for (int i = 0; i < 8; ++i) registry()->loop();
    const std::string dump = engine::Director::getInstance()->dumpScene();
    EXPECT_NE(dump.find("FramesEffect z=100000 pos=(5,6)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("dir=\"fx\" next=2/3 cycles=0/1 id=0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("src=\"fx/00.png\" frame=\"fx/01.png\""), std::string::npos) << dump;
}

TEST_F(FramesEffectTest, FrameNamesHaveTwoDigitsUpToNineThenThePlainNumber) {
    addFrames("many", 12);
    FramesEffect* effect = play("many", 12, -1);
    std::vector<std::string> names;
    for (int tick = 1; tick <= 4 * 12; ++tick) {
        registry()->loop();
        if (tick % 4 == 0) names.push_back(shown(effect));
    }
    EXPECT_EQ(names[0], "many/00.png");
    EXPECT_EQ(names[9], "many/09.png");
    EXPECT_EQ(names[10], "many/10.png");
    EXPECT_EQ(names[11], "many/11.png");
    EXPECT_EQ(effect->getImageName(), "many/00.png"); // round again
}

TEST_F(FramesEffectTest, AHiddenParentPausesTheEffectWhereItWas) {
    addFrames("fx", 5);
    FramesEffect* effect = play("fx", 5, -1);
    for (int i = 0; i < 8; ++i) registry()->loop();
    ASSERT_EQ(shown(effect), "fx/01.png");
    parent->setVisible(false);
    for (int i = 0; i < 13; ++i) registry()->loop();
    EXPECT_EQ(shown(effect), "fx/01.png");
    EXPECT_EQ(effect->getCurrentFrame(), 2);
    parent->setVisible(true);
    for (int i = 0; i < 4; ++i) registry()->loop();
    EXPECT_EQ(shown(effect), "fx/02.png");
}

struct MissingCase {
    const char* name;
    std::set<int> missing;
    int ticks;
    const char* shownAfter; // "" for no sprite
    const char* logged;
};

TEST_F(FramesEffectTest, AMissingFrameIsNeverShown) {
    const MissingCase cases[] = {
        // The first frame missing: the complaint, and no sprite until a frame that is there.
        {"no first frame", {0}, 0, "", "cant create CScaleSprite"},
        {"no first frame, later ones there", {0}, 8, "gap/01.png", "cant create CScaleSprite"},
        // A later frame missing: the last good frame stays on show.
        {"no frame 2", {2}, 12, "gap/01.png", "gap/02.png"},
        {"no frame 2, frame 3 there", {2}, 16, "gap/03.png", "gap/02.png"},
        {"no frames at all", {0, 1, 2, 3}, 40, "", "FramesEffect: no frame gap/03.png"},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        log->clear();
        addFrames("gap", 4, c.missing);
        FramesEffect* effect = play("gap", 4, -1);
        for (int i = 0; i < c.ticks; ++i) registry()->loop();
        EXPECT_EQ(shown(effect), c.shownAfter);
        EXPECT_TRUE(log->contains(c.logged));
        registry()->clearAll();
    }
}

// A missing frame is looked for, and its miss logged, once per effect however many cycles pass;
// a frame the cache gains later is shown at its next turn.
TEST_F(FramesEffectTest, AMissingFrameIsLookedForOncePerEffect) {
    const struct {
        const char* name;
        std::set<int> missing;
        const char* frame; // named by `lines` log lines over twelve cycles, and no more later
        int lines;
        std::set<int> addedAfter; // frames added after the twelve cycles
        const char* shownAtLast;  // at frame 2's next turn; "" for no sprite
    } cases[] = {
        {"a later frame", {2}, "gap/02.png", 1, {}, "gap/01.png"},
        {"a later frame, added later", {2}, "gap/02.png", 1, {2}, "gap/02.png"},
        // The sprite maker's line and its message box.
        {"the first frame", {0}, "gap/00.png", 2, {}, "gap/02.png"},
        {"no frames at all", {0, 1, 2, 3}, "gap/03.png", 1, {}, ""},
        {"no frames at all, the third added later", {0, 1, 2, 3}, "gap/02.png", 1, {2}, "gap/02.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        addFrames("gap", 4, c.missing);
        log->clear();
        FramesEffect* effect = play("gap", 4, -1);
        // Frame k shows 4 + 4k ticks into each cycle of 16: twelve cycles end on frame 3.
        for (int i = 0; i < 12 * 16; ++i) registry()->loop();
        EXPECT_EQ(log->count(c.frame), c.lines) << testing::PrintToString(log->lines());
        for (int frame : c.addedAfter)
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 16, 16), false, engine::Vec2(),
                                            engine::Size(16, 16)),
                frameName("gap", frame));
        for (int i = 0; i < 12; ++i) registry()->loop();
        EXPECT_EQ(shown(effect), c.shownAtLast);
        EXPECT_EQ(log->count(c.frame), c.lines);
        registry()->clearAll();
    }
}

TEST_F(FramesEffectTest, AnEffectOfNoFramesShowsNothingAndEnds) {
    FramesEffect* effect = play("none", 0, -1);
    EXPECT_EQ(effect->getSprite(), nullptr);
    EXPECT_TRUE(log->contains("FramesEffect: none has 0 frames"));
    registry()->loop();
    EXPECT_EQ(effect->getParent(), nullptr);
}

TEST_F(FramesEffectTest, ASpriteTheMapTookOverFollowsTheEffect) {
    addFrames("fx", 3);
    auto* effect = new FramesEffect();
    effect->create("fx", 3, -1);
    effect->setVisible(false);
    effect->setPosition(40, 50);
    cityMap()->addChild(effect, 100000);
    registry()->addEffect(effect);
    cityMap()->addEffect(effect, false, 30000, "ShaderPositionTextureColorAlphaTest");
    engine::Sprite* sprite = effect->getSprite();
    ASSERT_EQ(sprite->getParent(), cityMap());
    EXPECT_EQ(sprite->getZOrder(), 30000);
    EXPECT_EQ(sprite->getShaderProgramKey(), "ShaderPositionTextureColorAlphaTest");
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_FLOAT_EQ(sprite->getPosition().x, 40);
    effect->setPosition(70, 80);
    EXPECT_FLOAT_EQ(sprite->getPosition().x, 70);
    EXPECT_FLOAT_EQ(sprite->getPosition().y, 80);
    // The effect keeps changing the frames of the sprite it gave away.
    for (int i = 0; i < 8; ++i) registry()->loop();
    EXPECT_EQ(shown(effect), "fx/01.png");
    registry()->removeEffect(effect);
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(cityMap()->getChildrenCount(), 2u); // the battle map and the range map alone
}

// ---- the registry -----------------------------------------------------------------------------

TEST_F(FramesEffectTest, TheRegistryNumbersEffectsAndFindsThemByBinarySearch) {
    GameEffect local;
    EXPECT_EQ(local.getIndexEffect(0), -1); // empty
    std::vector<FramesEffect*> effects;
    for (int i = 0; i < 5; ++i) {
        effects.push_back(new FramesEffect());
        local.addEffect(effects.back());
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(effects[i]->getEffectId(), i);
        EXPECT_EQ(local.getIndexEffect(i), i);
    }
    EXPECT_EQ(local.getIndexEffect(5), -1);
    EXPECT_EQ(local.getIndexEffect(-1), -1);
    EXPECT_EQ(local.getNextId(), 5);

    // Taken out by id: the list closes up, the effect is untouched and the caller's again.
    local.removeEffectByIds(2);
    EXPECT_EQ(local.getIndexEffect(2), -1);
    EXPECT_EQ(local.getIndexEffect(3), 2);
    EXPECT_EQ(effects[2]->getRegistry(), nullptr);
    EXPECT_EQ(effects[2]->retainCount(), 1u);
    local.removeEffectByIds(2); // gone already: nothing
    EXPECT_EQ(local.size(), 4u);

    // An effect that has an id keeps it.
    auto* numbered = new FramesEffect();
    numbered->setEffectId(40);
    local.addEffect(numbered);
    EXPECT_EQ(numbered->getEffectId(), 40);
    EXPECT_EQ(local.getIndexEffect(40), 4);
    EXPECT_EQ(local.getNextId(), 5);

    // Registered twice would be released twice: refused.
    local.addEffect(effects[0]);
    EXPECT_EQ(local.size(), 5u);
    EXPECT_TRUE(log->contains("GameEffect: effect 0 is registered already"));
    local.addEffect(nullptr);
    EXPECT_EQ(local.size(), 5u);

    effects[2]->release();
}

TEST_F(FramesEffectTest, RemoveEffectDestroysAndReleasesOnlyWhatTheRegistryHolds) {
    addFrames("fx", 3);
    int ends = 0;
    auto* effect = new CountedEffect(&ends);
    effect->play(parent, "fx", 3, engine::Vec2(), -1);
    engine::Sprite* sprite = effect->getSprite();
    sprite->retain();
    registry()->removeEffect(effect);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(registry()->size(), 0u);
    sprite->release();

    // Not registered: taken off the stage, but the caller's reference stays the caller's.
    auto* loose = new CountedEffect(&ends);
    loose->create("fx", 3, -1);
    parent->addChild(loose);
    registry()->removeEffect(loose);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(loose->getParent(), nullptr);
    EXPECT_EQ(loose->getSprite(), nullptr);
    EXPECT_TRUE(log->contains("is not registered"));
    loose->release();
    EXPECT_EQ(ends, 2);
}

TEST_F(FramesEffectTest, ClearAllReleasesEveryEffectAndNumbersFromZeroAgain) {
    GameEffect local;
    local.clearAll();
    EXPECT_EQ(local.getNextId(), 0);
    addFrames("fx", 3);
    int ends = 0;
    for (int i = 0; i < 3; ++i) {
        auto* effect = new CountedEffect(&ends);
        effect->create("fx", 3, -1);
        parent->addChild(effect);
        local.addEffect(effect);
    }
    local.clearAll();
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(local.size(), 0u);
    EXPECT_EQ(local.getNextId(), 0);
    auto* next = new FramesEffect();
    local.addEffect(next);
    EXPECT_EQ(next->getEffectId(), 0);
}

TEST_F(FramesEffectTest, ResettingTheCityClearsTheRunningEffects) {
    addFrames("fx", 3);
    int ends = 0;
    (new CountedEffect(&ends))->play(parent, "fx", 3, engine::Vec2(), -1);
    GameDataMgr::getInstance()->resetDataCity();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(registry()->size(), 0u);
}

TEST_F(FramesEffectTest, WithNoGameRegisteredAPlayedEffectIsNotRegistered) {
    EffectRegistrySource::install(nullptr);
    addFrames("fx", 3);
    auto* effect = new FramesEffect();
    effect->play(parent, "fx", 3, engine::Vec2(), -1);
    EXPECT_EQ(effect->getRegistry(), nullptr);
    EXPECT_EQ(effect->getParent(), parent);
    EXPECT_TRUE(log->contains("EffectRegistrySource: the game's effect registry: no game registered"));
    effect->removeFromParent();
    effect->release();
    // And no parent: nothing is put anywhere.
    auto* orphan = new FramesEffect();
    orphan->play(nullptr, "fx", 3, engine::Vec2(), -1);
    EXPECT_EQ(orphan->getParent(), nullptr);
    EXPECT_TRUE(log->contains("FramesEffect: fx played on no parent"));
    orphan->release();
}

// ---- effects whose parent goes, or that go by themselves --------------------------------------

TEST_F(FramesEffectTest, AnEffectWhoseParentIsFreedIsSkippedAndStillCleared) {
    addFrames("fx", 3);
    int ends = 0;
    engine::Node* doomed = engine::Node::create();
    scene->addChild(doomed);
    (new CountedEffect(&ends))->play(doomed, "fx", 3, engine::Vec2(), -1);
    FramesEffect* survivor = play("fx", 3, -1);
    doomed->removeFromParent(); // freed: its child lives on with no parent
    step(1.f / 60);
    for (int i = 0; i < 8; ++i) registry()->loop();
    EXPECT_EQ(shown(survivor), "fx/01.png");
    EXPECT_EQ(ends, 0);
    registry()->clearAll();
    EXPECT_EQ(ends, 1);
}

TEST_F(FramesEffectTest, AnEffectReleasedBehindTheRegistrysBackLeavesNoEntry) {
    addFrames("fx", 3);
    int ends = 0;
    auto* effect = new CountedEffect(&ends);
    effect->play(parent, "fx", 3, engine::Vec2(), -1);
    FramesEffect* other = play("fx", 3, -1);
    effect->removeFromParent();
    effect->release();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(registry()->getEffects(), std::vector<FramesEffect*>{other});
    for (int i = 0; i < 4; ++i) registry()->loop();
    registry()->clearAll();
    EXPECT_EQ(ends, 1);
}

// A finished effect is passed by when the registry steps, yet it stays registered as before; put
// on a parent again it is stepped again (its last frame's time has run: it leaves at once).
TEST_F(FramesEffectTest, AFinishedEffectStaysRegisteredAndIsSteppedWhenBackOnAParent) {
    addFrames("fx", 2);
    FramesEffect* once = play("fx", 2, 1);
    FramesEffect* running = play("fx", 2, -1);
    for (int i = 0; i < 40 && once->getParent(); ++i) registry()->loop();
    ASSERT_EQ(once->getParent(), nullptr);
    for (int i = 0; i < 10; ++i) registry()->loop();
    EXPECT_EQ(registry()->getEffects(), (std::vector<FramesEffect*>{once, running}));
    EXPECT_EQ(registry()->getIndexEffect(once->getEffectId()), 0);
    EXPECT_EQ(registry()->size(), 2u);
    EXPECT_EQ(once->getRegistry(), registry());

    parent->addChild(once);
    registry()->loop();
    EXPECT_EQ(once->getParent(), nullptr);
    EXPECT_EQ(running->getParent(), parent);

    // Taken out while passed by: the list closes up around it.
    registry()->removeEffect(once);
    EXPECT_EQ(registry()->getEffects(), std::vector<FramesEffect*>{running});
    const std::string before = shown(running);
    for (int i = 0; i < 4; ++i) registry()->loop();
    EXPECT_NE(shown(running), before);
}

// ---- the logic loops step the registry --------------------------------------------------------

struct StateCase {
    int gameState;
    bool cityStepsEffects;
};

TEST_F(FramesEffectTest, TheCityLoopStepsEffectsInTheCityStatesOnly) {
    // On the war map (11) the war's loop steps them.
    const StateCase cases[] = {{0, true},  {2, true},  {7, true},  {12, true},
                               {1, false}, {9, false}, {11, true}, {-1, false}};
    addFrames("fx", 3);
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.gameState);
        FramesEffect* effect = play("fx", 3, -1);
        GameDataMgr::gameState = c.gameState;
        for (int i = 0; i < 4; ++i) CityMgr::getInstance()->loop();
        EXPECT_EQ(effect->getCurrentFrame(), c.cityStepsEffects ? 1 : 0);
        registry()->clearAll();
    }
}

TEST_F(FramesEffectTest, TheBattleLoopStepsEffectsWhileABattleRuns) {
    addFrames("fx", 3);
    FramesEffect* effect = play("fx", 3, -1);
    GameDataMgr::gameState = 1;
    BattleMgr* battle = BattleMgr::getInstance();
    for (int i = 0; i < 4; ++i) battle->loop();
    EXPECT_EQ(effect->getCurrentFrame(), 0); // no battle yet
    battle->setAckAllowed(false);
    // Entering the battle clears the city's effects with the city; the battle's own step.
    battle->onGetBattleInfo(BattleDescription());
    effect = play("fx", 3, -1);
    for (int i = 0; i < 4; ++i) battle->loop();
    EXPECT_EQ(effect->getCurrentFrame(), 1);
}

// Effects of one directory share what they looked up, yet each shows what the frame cache holds
// when its frame's turn comes: a frame replaced, removed or added since an earlier effect looked
// is seen as it is now.
TEST_F(FramesEffectTest, ALaterEffectShowsTheFramesTheCacheHoldsNow) {
    auto frames = [] { return engine::SpriteFrameCache::getInstance(); };
    const struct {
        const char* name;
        std::set<int> missing; // when the first effect plays
        std::function<void()> between;
        const char* shown; // by the second effect at frame 2's turn
    } cases[] = {
        {"nothing changed", {}, [] {}, "kin/02.png"},
        {"frame 2 replaced",
         {},
         [&] {
             frames()->addSpriteFrame(engine::SpriteFrame::create(sheet, engine::Rect(16, 16, 8, 8), false,
                                                                  engine::Vec2(), engine::Size(8, 8)),
                                      "kin/02.png");
         },
         "kin/02.png"},
        {"frame 2 removed", {}, [&] { frames()->removeSpriteFrameByName("kin/02.png"); }, "kin/01.png"},
        {"frame 0 replaced",
         {},
         [&] {
             frames()->addSpriteFrame(engine::SpriteFrame::create(sheet, engine::Rect(16, 16, 8, 8), false,
                                                                  engine::Vec2(), engine::Size(8, 8)),
                                      "kin/00.png");
         },
         "kin/02.png"},
        {"frame 0 added", {0}, [&] { addFrames("kin", 1); }, "kin/02.png"},
        {"frame 2 added",
         {2},
         [&] {
             addFrames("kin", 3, {0, 1});
         },
         "kin/02.png"},
        {"every frame made anew",
         {},
         [&] {
             frames()->removeSpriteFrames();
             addFrames("kin", 4);
         },
         "kin/02.png"},
        {"every frame added", {0, 1, 2, 3}, [&] { addFrames("kin", 4); }, "kin/02.png"},
        {"the frame cache made again",
         {},
         [&] {
             engine::SpriteFrameCache::destroyInstance();
             addFrames("kin", 4);
         },
         "kin/02.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frames()->removeSpriteFrames();
        addFrames("kin", 4, c.missing);
        play("kin", 4, -1);
        for (int i = 0; i < 16; ++i) registry()->loop(); // every frame's turn
        registry()->clearAll();
        c.between();
        FramesEffect* later = play("kin", 4, -1);
        // Frame 0, shown at once, is the one the cache holds now too.
        ASSERT_NE(later->getSprite(), nullptr);
        EXPECT_EQ(later->getSprite()->displayFrame(), frames()->spriteFrameByName("kin/00.png"));
        for (int i = 0; i < 12; ++i) registry()->loop(); // frame 2's turn
        EXPECT_EQ(shown(later), c.shown);
        EXPECT_EQ(later->getSprite()->displayFrame(), frames()->spriteFrameByName(c.shown));
        registry()->clearAll();
    }
}

} // namespace
