#pragma once
// The game's sound: music and effects with the player's two switches, kept in the user defaults.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Types.h"

#include <map>
#include <memory>
#include <rapidjson/document.h>
#include <string>
#include <utility>
#include <vector>

class CSoundInterface;

class CSound : public ManagerInstance<CSound> {
public:
    static CSound* shared();
    static void purge();
    virtual ~CSound();

    void loadSetting();
    void saveSetting();
    void setSound(bool on);
    void setMusic(bool on);
    bool isCanPlaySound() const { return soundOn; }
    bool isCanPlayMusic() const { return musicOn; }

    // Plays a configured effect; -1 (all bits set) when sound is off or the effect is unknown,
    // 0 when its file is missing.
    unsigned playEffect(const std::string& name, bool loop);
    // Starts the music, paused at once when music is off.
    void playMusic(const std::string& file, bool loop);
    void preloadEffect(const std::string& file);
    void preloadMusic(const std::string& file);
    void stopEffectById(int id);
    bool stopAllEffect();
    bool stopBackgroundMusic();

    void onEnterBackground();
    void onResumeFromBackground();

    // The effects' table "json/Sound.json": read here, or handed over by the configuration,
    // which holds the same document (a table that is not an object counts as none).
    bool loadSoundConfig();
    void setSoundConfig(std::shared_ptr<const rapidjson::Document> table);
    bool isSoundLoaded() const { return soundConfig != nullptr; }
    // One entry of the effect's list, chosen at random: (file name, volume); ("", 0) when the
    // effect is missing or its list is empty.
    std::pair<std::string, int> getSoundName(const std::string& name) const;
    // The same choice in any effects' table.
    static std::pair<std::string, int> pickSound(const rapidjson::Value& table, const char* name);

    // The effect list of "sound/list.csv" (not loaded in normal play).
    void loadListEffect();
    void preloadAll();
    unsigned playEffectById(const std::string& id, bool loop);
    unsigned playEffectById(const engine::Vec2& point, const std::string& id);
    const std::map<std::string, std::vector<std::string>>& getListEffect() const { return listEffect; }

protected:
    friend class ManagerInstance<CSound>;
    CSound();
    void instanceMade() { loadSetting(); }

    std::map<std::string, std::vector<std::string>> listEffect;
    std::shared_ptr<const rapidjson::Document> soundConfig;
    CSoundInterface* sound = nullptr;
    bool soundOn = true;
    bool musicOn = true;
};
