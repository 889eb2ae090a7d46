/*
 * Reads JSON configuration and answers lookups in it with neutral values when something is
 * missing. loadJsonFile is the common way in and prefers a copy stored in UserDefault to the file
 * itself. The sound table is loaded by init, the content names on the first lookup, and both
 * documents are kept for later calls.
 */
#include "Game/Json/JsonMgr.h"

#include "Engine/Utility/Utility.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

#include <cstdlib>
#include <string>

void JsonMgr::init() { loadSoundConfig(); }

bool JsonMgr::loadSoundConfig() {
    soundConfig = loadJsonFile("json/Sound.json");
    // FindMember needs an object, so any other root is dropped here and the lookups only have to
    // test the pointer.
    if (soundConfig && !soundConfig->IsObject()) soundConfig.reset();
    return soundConfig != nullptr;
}

std::pair<std::string, int> JsonMgr::getSoundName(const std::string& name) const {
    if (!soundConfig) return {std::string(), 0};
    auto it = soundConfig->FindMember(name.c_str());
    if (it == soundConfig->MemberEnd() || !it->value.IsArray() || it->value.Empty()) return {std::string(), 0};
    const auto& list = it->value;
    // A sound's entry is a list of variants, and one is picked at random on each call, so repeated
    // calls may return different files.
    const auto& entry = list[static_cast<rapidjson::SizeType>(Utility::randomBetween(0, static_cast<int>(list.Size())))];
    if (!entry.IsObject()) return {std::string(), 0};
    std::string file;
    int volume = 0;
    auto n = entry.FindMember("Name");
    if (n != entry.MemberEnd() && n->value.IsString()) file = n->value.GetString();
    auto v = entry.FindMember("Volume");
    if (v != entry.MemberEnd() && v->value.IsInt()) volume = v->value.GetInt();
    return {file, volume};
}

std::unique_ptr<rapidjson::Document> JsonMgr::loadJsonFile(const char* path) {
    if (!path || !*path) return nullptr;
    std::string name(path);
    auto slash = name.rfind('/');
    // The stored copy's key is the bare file name: "json/Sound.json" is looked up as "Sound.json".
    // Files of the same name in different folders would therefore share one copy.
    std::string key = slash == std::string::npos ? name : name.substr(slash + 1);
    std::string text = engine::UserDefault::getInstance()->getStringForKey(key.c_str(), "");
    bool stored = !text.empty();
    if (!stored) {
        if (!engine::FileUtils::getInstance()->isFileExist(name)) return nullptr;
        text = engine::FileUtils::getInstance()->getStringFromFile(name);
    }
    auto doc = std::make_unique<rapidjson::Document>();
    // The iterative parser does not recurse, so deeply nested text cannot exhaust the call stack.
    doc->Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (doc->HasParseError()) {
        engine::log("JsonMgr: %s%s is not valid JSON", name.c_str(), stored ? " (stored copy)" : "");
        return nullptr;
    }
    return doc;
}

int JsonMgr::getContentName(const std::string& key, int level) { return contentNumber(key, level, "Content"); }

int JsonMgr::getContentShadow(const std::string& key, int level) { return contentNumber(key, level, "Shadow"); }

int JsonMgr::contentNumber(const std::string& key, int level, const char* member) {
    if (!contentNamesRead) {
        // Set before loading, so a missing or invalid file is tried and logged once rather than on
        // every lookup.
        contentNamesRead = true;
        contentNames = loadJsonFile("json/ContentName.json");
        if (contentNames && !contentNames->IsObject()) contentNames.reset();
        if (!contentNames) engine::log("JsonMgr: %s missing or not an object, objects keep their plain keys", "json/ContentName.json");
    }
    if (!contentNames) return 0;
    auto entry = contentNames->FindMember(key.c_str());
    if (entry == contentNames->MemberEnd() || !entry->value.IsObject()) return 0;
    // JSON member names are text, so level 3 is searched as "3" inside the key's object, and the
    // wanted member inside that.
    const std::string levelName = std::to_string(level);
    auto byLevel = entry->value.FindMember(levelName.c_str());
    if (byLevel == entry->value.MemberEnd() || !byLevel->value.IsObject()) return 0;
    auto value = byLevel->value.FindMember(member);
    if (value == byLevel->value.MemberEnd()) return 0;
    if (value->value.IsInt()) return value->value.GetInt();
    // Numbers written as text are accepted: "12" gives 12, and text that does not start with a
    // number gives 0.
    if (value->value.IsString()) return std::atoi(value->value.GetString());
    return 0;
}
