#pragma once
// The JSON configuration of the game.
#include "Engine/Utility/ManagerInstance.h"

#include <memory>
#include <rapidjson/document.h>
#include <string>
#include <utility>

class JsonMgr : public ManagerInstance<JsonMgr> {
public:
    virtual ~JsonMgr() = default;

    // Loads the configuration files.
    virtual void init();

    // Parses the named file; nullptr when missing or not JSON. For a configuration file the copy
    // stored in the user defaults under its name without folders wins over the packaged file.
    std::unique_ptr<rapidjson::Document> loadJsonFile(const char* path);

    // The sound configuration "json/Sound.json" (loaded by init).
    bool loadSoundConfig();
    bool isSoundLoaded() const { return soundConfig != nullptr; }
    // One entry of the effect's list, chosen at random: (file name, volume); ("", 0) when the
    // effect is missing or its list is empty.
    std::pair<std::string, int> getSoundName(const std::string& name) const;

    // "Content" and "Shadow" numbers of the entry for the key and level (decimal text) in
    // "json/ContentName.json"; 0 when the entry or the member is missing.
    int getContentName(const std::string& key, int level);
    int getContentShadow(const std::string& key, int level);

protected:
    friend class ManagerInstance<JsonMgr>;
    JsonMgr() = default;
    int contentNumber(const std::string& key, int level, const char* member);

    std::unique_ptr<rapidjson::Document> soundConfig;
    std::unique_ptr<rapidjson::Document> contentNames;
    bool contentNamesRead = false;
};
