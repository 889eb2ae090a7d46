#include "Engine/Utility/GameConfig.h"

#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/JsonFile.h"
#include "engine/base/Log.h"

#include <rapidjson/document.h>

namespace {

bool flagOf(const rapidjson::Value& root, const char* name) {
    auto it = root.FindMember(name);
    if (it == root.MemberEnd()) return false;
    if (it->value.IsInt()) return it->value.GetInt() != 0;
    if (it->value.IsBool()) return it->value.GetBool();
    return false;
}

} // namespace

GameConfig* GameConfig::shared() { return getInstance(); }

void GameConfig::destroyShare() { destroyInstance(); }

void GameConfig::load() {
    // Its settings redirect addresses and keys: only the packaged file may give them.
    std::unique_ptr<rapidjson::Document> file = jsonfile::loadPackaged("Config.json");
    if (!file || !file->IsObject()) {
        engine::log("GameConfig: %s missing or not a JSON object, nothing is scrambled", "Config.json");
        return;
    }
    const rapidjson::Document& doc = *file;
    encryptImage_ = flagOf(doc, "encryptImage");
    encryptCommon_ = flagOf(doc, "encryptCommon");
    // Deployment values (scrambler keys and the like) may be overridden here; never logged.
    auto settings = doc.FindMember("settings");
    if (settings != doc.MemberEnd() && settings->value.IsObject()) {
        for (auto m = settings->value.MemberBegin(); m != settings->value.MemberEnd(); ++m) {
            if (m->value.IsString()) AppSettings::getInstance()->setString(m->name.GetString(), m->value.GetString());
        }
    }
}
