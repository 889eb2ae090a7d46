#pragma once
// The audio engine: background music and sound effects. This desktop engine does not decode or
// mix: it keeps the state a player would hear (what music is loaded, playing or paused, which
// effects run, the volumes) and records every call in order, so the game's use of sound can be
// checked.
#include <map>
#include <string>
#include <vector>

namespace engine {

class AudioEngine {
public:
    static AudioEngine* getInstance();
    static void destroyInstance();

    // Shuts the audio down: music stopped, every effect stopped and unloaded.
    void end();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic(bool releaseData);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);

    float getEffectsVolume();
    void setEffectsVolume(float volume);
    // A fresh id for each played effect, never 0.
    unsigned playEffect(const std::string& file, bool loop);
    void pauseEffect(unsigned id);
    void pauseAllEffects();
    void resumeEffect(unsigned id);
    void resumeAllEffects();
    void stopEffect(unsigned id);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);

    // ---- what a listener would notice ----
    // Every call as "name(arg,arg)", oldest first; getters are not recorded.
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    int count(const std::string& name) const;
    const std::string& currentMusic() const { return music_; }
    bool isMusicPaused() const { return musicPaused_; }
    bool isMusicLooping() const { return musicLoop_; }
    // Effects that were started and not stopped: id -> file.
    const std::map<unsigned, std::string>& liveEffects() const { return effects_; }
    bool isEffectPaused(unsigned id) const;

private:
    AudioEngine() = default;
    void record(const std::string& call) { calls_.push_back(call); }

    std::vector<std::string> calls_;
    std::string music_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    bool musicLoop_ = false;
    float musicVolume_ = 1.f;
    float effectsVolume_ = 1.f;
    unsigned lastEffectId_ = 0;
    std::map<unsigned, std::string> effects_;
    std::map<unsigned, bool> effectPaused_;
    std::vector<std::string> preloaded_;
};

} // namespace engine
