/*
 * Models playback as plain state beside a text log of the calls. Methods that change the sound
 * record the call first, even when it then has no effect, and after that update the music flags or
 * the effect maps. Music is marked paused only while it is also marked playing. effects_ and
 * effectPaused_ hold the same ids, added together by playEffect and removed together when effects
 * stop.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/base/InstanceRegistry.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
AudioEngine* s_instance = nullptr;

std::string flag(bool b) { return b ? "1" : "0"; }
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
// Values out of range go to the nearest end: 1.5 becomes 1 and -0.2 becomes 0. NaN becomes 0,
// because std::max returns its first argument when the comparison is false.
float clampVolume(float v) { return std::min(1.f, std::max(0.f, v)); }
} // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!s_instance) {
        s_instance = new AudioEngine();
        InstanceRegistry::add("AudioEngine", &AudioEngine::destroyInstance);
    }
    return s_instance;
}

void AudioEngine::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

int AudioEngine::count(const std::string& name) const {
    // The bracket closes the name, so asking for "play" does not count "playEffect(...)".
    const std::string prefix = name + "(";
    return static_cast<int>(std::count_if(
        calls_.begin(), calls_.end(), [&](const std::string& c) { return c.compare(0, prefix.size(), prefix) == 0; }));
}

bool AudioEngine::isEffectPaused(unsigned id) const {
    auto it = effectPaused_.find(id);
    return it != effectPaused_.end() && it->second;
}

void AudioEngine::end() {
    // The log, the volumes and lastEffectId_ outlive this call, so later effects continue the
    // numbering.
    record("end()");
    music_.clear();
    musicPlaying_ = musicPaused_ = false;
    effects_.clear();
    effectPaused_.clear();
    preloaded_.clear();
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) { record("preloadBackgroundMusic(" + file + ")"); }

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record("playBackgroundMusic(" + file + "," + flag(loop) + ")");
    music_ = file;
    musicPlaying_ = true;
    musicPaused_ = false;
    musicLoop_ = loop;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    record("stopBackgroundMusic(" + flag(releaseData) + ")");
    musicPlaying_ = false;
    musicPaused_ = false;
    // While the file name is kept, willPlayBackgroundMusic stays true and rewindBackgroundMusic
    // can start the music again.
    if (releaseData) music_.clear();
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic()");
    if (musicPlaying_) musicPaused_ = true;
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic()");
    musicPaused_ = false;
}

void AudioEngine::rewindBackgroundMusic() {
    record("rewindBackgroundMusic()");
    // musicPaused_ is left alone, so rewinding a paused track does not resume it.
    if (!music_.empty()) musicPlaying_ = true;
}

bool AudioEngine::willPlayBackgroundMusic() { return !music_.empty(); }
bool AudioEngine::isBackgroundMusicPlaying() { return musicPlaying_ && !musicPaused_; }
float AudioEngine::getBackgroundMusicVolume() { return musicVolume_; }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // The log keeps the volume as requested: 1.5 is recorded as 1.5 but stored as 1.
    record("setBackgroundMusicVolume(" + number(volume) + ")");
    musicVolume_ = clampVolume(volume);
}

float AudioEngine::getEffectsVolume() { return effectsVolume_; }

void AudioEngine::setEffectsVolume(float volume) {
    record("setEffectsVolume(" + number(volume) + ")");
    effectsVolume_ = clampVolume(volume);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    record("playEffect(" + file + "," + flag(loop) + ")");
    unsigned id = ++lastEffectId_;
    // When the counter reaches the largest unsigned value it restarts at 1, so neither 0 nor ~0u
    // is handed out as an id.
    if (id == 0 || id == ~0u) id = lastEffectId_ = 1;
    effects_[id] = file;
    effectPaused_[id] = false;
    return id;
}

void AudioEngine::pauseEffect(unsigned id) {
    record("pauseEffect(" + std::to_string(id) + ")");
    // Without this check, operator[] would add a pause entry for an id that is not live.
    if (effects_.count(id)) effectPaused_[id] = true;
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects()");
    // Marks just the effects live now; one started later begins unpaused.
    for (auto& e : effectPaused_) e.second = true;
}

void AudioEngine::resumeEffect(unsigned id) {
    record("resumeEffect(" + std::to_string(id) + ")");
    if (effects_.count(id)) effectPaused_[id] = false;
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects()");
    for (auto& e : effectPaused_) e.second = false;
}

void AudioEngine::stopEffect(unsigned id) {
    record("stopEffect(" + std::to_string(id) + ")");
    effects_.erase(id);
    effectPaused_.erase(id);
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects()");
    effects_.clear();
    effectPaused_.clear();
}

void AudioEngine::preloadEffect(const std::string& file) {
    record("preloadEffect(" + file + ")");
    preloaded_.push_back(file);
}

void AudioEngine::unloadEffect(const std::string& file) {
    record("unloadEffect(" + file + ")");
    // Removes every entry of a file that was preloaded more than once; effects already started
    // from it stay live.
    preloaded_.erase(std::remove(preloaded_.begin(), preloaded_.end(), file), preloaded_.end());
}

} // namespace engine
