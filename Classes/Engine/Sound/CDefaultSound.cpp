/*
 * Passes each sound operation on to the shared audio engine and hands back what it answers. The
 * class adds no state, checks or error handling: whether sound or music is switched on is decided
 * earlier, in CSound. The overloads with fewer arguments fill in false and go through the fuller
 * overload, so each operation reaches the engine in one place.
 */
#include "Engine/Sound/CDefaultSound.h"

#include "engine/audio/AudioEngine.h"

namespace {
// Asked for on each call, so this class holds no engine pointer of its own.
engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
} // namespace

// Destroying a CDefaultSound does not call this; it has to be asked for.
void CDefaultSound::end() { audio()->end(); }
void CDefaultSound::preloadBackgroundMusic(const std::string& file) { audio()->preloadBackgroundMusic(file); }
void CDefaultSound::playBackgroundMusic(const std::string& file, bool loop) {
    audio()->playBackgroundMusic(file, loop);
}
// Leaving out the loop argument means no looping.
void CDefaultSound::playBackgroundMusic(const std::string& file) { playBackgroundMusic(file, false); }
void CDefaultSound::stopBackgroundMusic(bool releaseData) { audio()->stopBackgroundMusic(releaseData); }
// Leaving out the argument passes false for releaseData.
void CDefaultSound::stopBackgroundMusic() { stopBackgroundMusic(false); }
void CDefaultSound::pauseBackgroundMusic() { audio()->pauseBackgroundMusic(); }
void CDefaultSound::resumeBackgroundMusic() { audio()->resumeBackgroundMusic(); }
void CDefaultSound::rewindBackgroundMusic() { audio()->rewindBackgroundMusic(); }
bool CDefaultSound::willPlayBackgroundMusic() { return audio()->willPlayBackgroundMusic(); }
bool CDefaultSound::isBackgroundMusicPlaying() { return audio()->isBackgroundMusicPlaying(); }
float CDefaultSound::getBackgroundMusicVolume() { return audio()->getBackgroundMusicVolume(); }
void CDefaultSound::setBackgroundMusicVolume(float volume) { audio()->setBackgroundMusicVolume(volume); }
float CDefaultSound::getEffectsVolume() { return audio()->getEffectsVolume(); }
void CDefaultSound::setEffectsVolume(float volume) { audio()->setEffectsVolume(volume); }
// The engine's id is returned unchanged; it is the value to give to pauseEffect, resumeEffect and
// stopEffect.
unsigned CDefaultSound::playEffect(const std::string& file, bool loop) { return audio()->playEffect(file, loop); }
unsigned CDefaultSound::playEffect(const std::string& file) { return playEffect(file, false); }
void CDefaultSound::pauseEffect(unsigned id) { audio()->pauseEffect(id); }
void CDefaultSound::pauseAllEffects() { audio()->pauseAllEffects(); }
void CDefaultSound::resumeEffect(unsigned id) { audio()->resumeEffect(id); }
void CDefaultSound::resumeAllEffects() { audio()->resumeAllEffects(); }
void CDefaultSound::stopEffect(unsigned id) { audio()->stopEffect(id); }
void CDefaultSound::stopAllEffects() { audio()->stopAllEffects(); }
void CDefaultSound::preloadEffect(const std::string& file) { audio()->preloadEffect(file); }
void CDefaultSound::unloadEffect(const std::string& file) { audio()->unloadEffect(file); }
