/*
 * Both loaders go through one reader, which picks the text from the user defaults or from the
 * resource file, holds it to a byte limit and parses it within a nesting limit. The caller
 * receives a document it owns, or nullptr when any of these steps fails.
 */
#include "Engine/Utility/JsonFile.h"

#include "engine/files/FileUtils.h"
#include "engine/files/JsonLimits.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"

#include <string>

namespace jsonfile {

namespace {

std::unique_ptr<rapidjson::Document> read(const char* path, bool storedCopyWins) {
    if (!path || !*path) return nullptr;
    std::string name(path);
    auto slash = name.rfind('/');
    // Folders are dropped for the stored copy: "data/shop.json" is looked up as "shop.json", so
    // files of one name in different folders share a stored copy.
    std::string key = slash == std::string::npos ? name : name.substr(slash + 1);
    std::string text = storedCopyWins ? engine::UserDefault::getInstance()->getStringForKey(key.c_str(), "") : "";
    // An empty string means nothing is stored, and the packaged file is read. Once a copy is found
    // the choice is final: one that is too large or fails to parse gives nullptr without trying
    // the package.
    bool stored = !text.empty();
    const char* copy = stored ? " (stored copy)" : "";
    if (!stored) {
        std::string full = engine::FileUtils::getInstance()->fullPathForFilename(name);
        if (full.empty() || !engine::FileUtils::readFile(full, text, engine::json_limits::kMaxConfigurationBytes))
            return nullptr;
    } else if (text.size() > engine::json_limits::kMaxConfigurationBytes) {
        engine::log("JsonFile: %s (stored copy) is %zu bytes, more than %zu", name.c_str(), text.size(),
                    engine::json_limits::kMaxConfigurationBytes);
        return nullptr;
    }
    auto doc = std::make_unique<rapidjson::Document>();
    switch (engine::json_limits::parseWithin(*doc, text)) {
    case engine::json_limits::ParseOutcome::Parsed: return doc;
    case engine::json_limits::ParseOutcome::TooDeep:
        engine::log("JsonFile: %s%s nests deeper than %d", name.c_str(), copy, engine::json_limits::kMaxDepth);
        return nullptr;
    case engine::json_limits::ParseOutcome::NotJson: break;
    }
    engine::log("JsonFile: %s%s is not valid JSON", name.c_str(), copy);
    return nullptr;
}

} // namespace

std::unique_ptr<rapidjson::Document> load(const char* path) { return read(path, true); }

std::unique_ptr<rapidjson::Document> loadPackaged(const char* path) { return read(path, false); }

} // namespace jsonfile
