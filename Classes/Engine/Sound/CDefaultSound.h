/*
 * Declares the sound back-end that CSound creates and drives. It has no fields, so playback state
 * and volumes live in the engine, and two instances would act on the same sound.
 */
#pragma once
// The back-end over the engine's audio engine: each operation is the engine's of the same name.
#include "Engine/Sound/CSoundInterface.h"

// CSound deletes its back-end through a cast to this class, so the object it holds must really be
// a CDefaultSound.
class CDefaultSound final : public CSoundInterface {
public:
    void end() override;
    void preloadBackgroundMusic(const std::string& file) override;
    // Both overloads must stay overridden: declaring just one would hide the other from calls made
    // on this class.
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void playBackgroundMusic(const std::string& file) override;
    void stopBackgroundMusic(bool releaseData) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    bool willPlayBackgroundMusic() override;
    bool isBackgroundMusicPlaying() override;
    float getBackgroundMusicVolume() override;
    void setBackgroundMusicVolume(float volume) override;
    float getEffectsVolume() override;
    void setEffectsVolume(float volume) override;
    unsigned playEffect(const std::string& file, bool loop) override;
    unsigned playEffect(const std::string& file) override;
    void pauseEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeEffect(unsigned id) override;
    void resumeAllEffects() override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
};
