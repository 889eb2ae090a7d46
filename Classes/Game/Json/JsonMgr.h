#pragma once
// The JSON configuration of the game.
#include "Engine/Utility/ManagerInstance.h"

#include <memory>
#include <rapidjson/document.h>
#include <string>

class JsonMgr : public ManagerInstance<JsonMgr> {
public:
    virtual ~JsonMgr() = default;

    // Loads the configuration files: the sound effects' table into CSound.
    virtual void init();

    // "Content" and "Shadow" numbers of the entry for the key and level (decimal text) in
    // "json/ContentName.json"; 0 when the entry or the member is missing.
    int getContentName(const std::string& key, int level);
    int getContentShadow(const std::string& key, int level);

protected:
    friend class ManagerInstance<JsonMgr>;
    JsonMgr() = default;
    int contentNumber(const std::string& key, int level, const char* member);

    std::unique_ptr<rapidjson::Document> contentNames;
    bool contentNamesRead = false;
};
