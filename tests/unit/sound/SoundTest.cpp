/*
 * Checks which calls CSound passes to the audio engine and which it holds back, by reading the
 * engine's record of calls as text. CSound and the engine are singletons, so a table test drops
 * both before each row. The sound and music switches are kept in UserDefault and outlive that,
 * which is why each row sets the switch it depends on. Effect names resolve only after a
 * configuration or effect list is loaded, so those loads come before the plays that need them.
 */
#include "Engine/Sound/CSound.h"
#include "Game/Data/JsonMgr.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// All bits set: the answer when CSound itself turns a request down. It differs from 0, the answer
// for a configured file that is not packaged.
constexpr unsigned kNoEffect = ~0u;

class SoundTest : public testing_support::AppFixture {
protected:
    // Fetched anew on each use, because the table tests destroy the instance between rows and a
    // kept pointer would dangle.
    engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
    std::vector<std::string> calls() { return audio()->calls(); }
};

TEST_F(SoundTest, SwitchesStartOnAndSurviveARestartThroughTheUserDefaults) {
    EXPECT_TRUE(CSound::shared()->isCanPlaySound());
    EXPECT_TRUE(CSound::shared()->isCanPlayMusic());
    CSound::shared()->setSound(false);
    CSound::shared()->setMusic(false);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("sound_effect", true));
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("sound_music", true));

    CSound::purge();
    EXPECT_FALSE(CSound::shared()->isCanPlaySound());
    EXPECT_FALSE(CSound::shared()->isCanPlayMusic());
    // Only one switch is turned back, so the differing answers after the next purge show that the
    // two are stored separately.
    CSound::shared()->setSound(true);
    CSound::purge();
    EXPECT_TRUE(CSound::shared()->isCanPlaySound());
    EXPECT_FALSE(CSound::shared()->isCanPlayMusic());
}

TEST_F(SoundTest, MusicOffStartsThePieceAndPausesItSoSwitchingOnResumesIt) {
    CSound::shared()->setMusic(false);
    // Drops whatever setMusic recorded, so the comparison below sees only what playMusic causes.
    audio()->clearCalls();
    CSound::shared()->playMusic("sound/city.ogg", true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"playBackgroundMusic(sound/city.ogg,1)", "pauseBackgroundMusic()"}));
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    CSound::shared()->setMusic(true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->currentMusic(), "sound/city.ogg");

    CSound::shared()->setMusic(false);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(CSound::shared()->stopBackgroundMusic());
    EXPECT_EQ(calls().back(), "stopBackgroundMusic(0)"); // music data kept
}

struct BackgroundCase {
    const char* name;
    bool musicOn;
    bool pausedBefore;
    bool playingAfterReturn;
};

TEST_F(SoundTest, BackgroundPausesTheMusicAndOnlyMusicOnResumesIt) {
    const BackgroundCase cases[] = {
        {"music on", true, false, true},
        {"already paused by the player", false, true, false},
        {"music on, paused by the game", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSound::purge();
        engine::AudioEngine::destroyInstance();
        // Set in every row: the second row leaves music off in UserDefault, and the third would
        // otherwise start with it off.
        CSound::shared()->setMusic(c.musicOn);
        CSound::shared()->playMusic("sound/battle.ogg", true);
        // With music on, this pause does not stop the later resume: the return follows the switch,
        // not the state before the background.
        if (c.pausedBefore) audio()->pauseBackgroundMusic();
        unsigned effect = CSound::shared()->playEffect("sound/sfx/click.ogg", false);
        audio()->clearCalls();

        CSound::shared()->onEnterBackground();
        EXPECT_EQ(calls(), std::vector<std::string>{"pauseBackgroundMusic()"});
        EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
        EXPECT_FALSE(audio()->isEffectPaused(effect)); // effects go on

        CSound::shared()->onResumeFromBackground();
        EXPECT_EQ(audio()->isBackgroundMusicPlaying(), c.playingAfterReturn);
    }
}

struct EffectCase {
    const char* name;
    bool soundOn;
    bool configLoaded;
    const char* effect;
    bool expectPlayed; // else the result is `result`
    // Read only when expectPlayed is false; the 0 in the played rows is a filler.
    unsigned result;
    // Holds the path and the loop flag as recorded, so "sound/sfx/click.ogg,0" is a play without
    // looping. It is null where nothing plays and must not be joined to a string there.
    const char* file; // what the engine plays
};

TEST_F(SoundTest, PlayEffectResolvesNamesThroughTheSoundConfiguration) {
    const EffectCase cases[] = {
        {"configured effect", true, true, "btn_click", true, 0, "sound/sfx/click.ogg,0"},
        {"sound off", false, true, "btn_click", false, kNoEffect, nullptr},
        {"sound off, no configuration", false, false, "btn_click", false, kNoEffect, nullptr},
        {"no configuration plays the name as a path", true, false, "sound/sfx/click.ogg", true, 0,
         "sound/sfx/click.ogg,0"},
        {"effect not configured", true, true, "nothing_like_it", false, kNoEffect, nullptr},
        {"empty entry list", true, true, "silent", false, kNoEffect, nullptr},
        {"configured file not packaged", true, true, "lost_file", false, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSound::purge();
        engine::AudioEngine::destroyInstance();
        if (c.configLoaded) {
            ASSERT_TRUE(CSound::shared()->loadSoundConfig());
        }
        CSound::shared()->setSound(c.soundOn);
        unsigned id = CSound::shared()->playEffect(c.effect, false);
        if (c.expectPlayed) {
            // Stops the test before calls()[0] would index an empty list.
            ASSERT_EQ(calls().size(), 1u);
            EXPECT_EQ(calls()[0], std::string("playEffect(") + c.file + ")");
            EXPECT_NE(id, 0u);
            EXPECT_NE(id, kNoEffect);
            EXPECT_EQ(audio()->liveEffects().count(id), 1u);
        } else {
            EXPECT_EQ(id, c.result);
            EXPECT_TRUE(calls().empty());
        }
    }
}

TEST_F(SoundTest, TheGameConfigurationLoadsTheEffectsTable) {
    EXPECT_FALSE(CSound::shared()->isSoundLoaded());
    JsonMgr::getInstance()->init();
    ASSERT_TRUE(CSound::shared()->isSoundLoaded());
    EXPECT_EQ(CSound::shared()->getSoundName("btn_click"), std::make_pair(std::string("click.ogg"), 100));
    EXPECT_EQ(CSound::shared()->getSoundName("silent"), std::make_pair(std::string(), 0));
}

TEST_F(SoundTest, EffectsStopByIdOrAllAndLoopAsAsked) {
    ASSERT_TRUE(CSound::shared()->loadSoundConfig());
    unsigned a = CSound::shared()->playEffect("collect_gold", true);
    unsigned b = CSound::shared()->playEffect("btn_click", false);
    ASSERT_NE(a, b);
    const std::string& first = audio()->liveEffects().at(a);
    // Either file is accepted, since the effect may resolve to gold_1 or gold_2.
    EXPECT_TRUE(first == "sound/sfx/gold_1.ogg" || first == "sound/sfx/gold_2.ogg") << first;
    // The last three characters hold the loop flag: ",1)" for a looping play.
    EXPECT_EQ(calls()[0].substr(calls()[0].size() - 3), ",1)");
    CSound::shared()->stopEffectById(static_cast<int>(a));
    EXPECT_EQ(audio()->liveEffects().count(a), 0u);
    EXPECT_EQ(audio()->liveEffects().count(b), 1u);
    EXPECT_TRUE(CSound::shared()->stopAllEffect());
    EXPECT_TRUE(audio()->liveEffects().empty());
}

TEST_F(SoundTest, EffectListGroupsRowsUnderTheirIdAndKeepsTheFirstGroup) {
    CSound::shared()->loadListEffect();
    const std::map<std::string, std::vector<std::string>> expected = {
        {"build", {"build_a.ogg", "build_b.ogg"}},
        {"battle", {"battle.ogg"}},
    };
    EXPECT_EQ(CSound::shared()->getListEffect(), expected);

    CSound::shared()->preloadAll();
    // Two files under "build" and one under "battle" make 3.
    EXPECT_EQ(audio()->count("preloadEffect"), 3);
    EXPECT_EQ(CSound::shared()->playEffectById("unknown", false), kNoEffect);
    audio()->clearCalls();
    // "battle" has a single file, so the expected call is certain; "build" could give either of
    // two.
    CSound::shared()->playEffectById(engine::Vec2(3, 4), "battle");
    EXPECT_EQ(calls(), std::vector<std::string>{"playEffect(battle.ogg,0)"});
}

} // namespace
