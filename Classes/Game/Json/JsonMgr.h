#pragma once
// The JSON configuration of the game.
#include <memory>
#include <rapidjson/document.h>

class JsonMgr {
public:
    static JsonMgr* getInstance();
    static JsonMgr* getCurInstance();
    static void destroyInstance();
    virtual ~JsonMgr() = default;

    // Loads the configuration files.
    virtual void init();

    // Parses the named file; nullptr when missing or not JSON. For a configuration file the copy
    // stored in the user defaults under its name without folders wins over the packaged file.
    std::unique_ptr<rapidjson::Document> loadJsonFile(const char* path);

protected:
    JsonMgr() = default;
};
