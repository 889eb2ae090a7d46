#include "engine/files/UserDefault.h"

#include "engine/files/FileUtils.h"
#include "engine/files/JsonLimits.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace engine {
namespace {
UserDefault* s_instance = nullptr;
}

UserDefault* UserDefault::getInstance() {
    if (!s_instance) {
        s_instance = new UserDefault();
        InstanceRegistry::add("UserDefault", &UserDefault::destroyInstance);
    }
    return s_instance;
}

void UserDefault::destroyInstance() {
    if (!s_instance) return;
    s_instance->flush();
    delete s_instance;
    s_instance = nullptr;
}

UserDefault::UserDefault() {
    path_ = FileUtils::getInstance()->getWritablePath() + fileName();
    load();
}

void UserDefault::load() {
    std::string data;
    if (!FileUtils::readFile(path_, data, json_limits::kMaxUserDefaultBytes)) return;
    if (!json_limits::nestsWithin(data)) {
        engine::log("UserDefault: %s nests deeper than %d, starting empty", path_.c_str(), json_limits::kMaxDepth);
        return;
    }
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(data.c_str(), data.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        engine::log("UserDefault: %s is damaged (%s), starting empty", path_.c_str(),
                    rapidjson::GetParseError_En(doc.GetParseError()));
        return;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        if (it->value.IsString())
            values_[std::string(it->name.GetString(), it->name.GetStringLength())] =
                std::string(it->value.GetString(), it->value.GetStringLength());
    }
}

bool UserDefault::hasKey(const char* key) const { return key && values_.count(key) > 0; }

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    auto it = values_.find(key ? key : "");
    if (it == values_.end()) return defaultValue;
    return it->second == "true" || it->second == "1";
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    auto it = values_.find(key ? key : "");
    if (it == values_.end()) return defaultValue;
    return static_cast<int>(std::strtol(it->second.c_str(), nullptr, 10));
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    auto it = values_.find(key ? key : "");
    if (it == values_.end()) return defaultValue;
    return std::strtof(it->second.c_str(), nullptr);
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    auto it = values_.find(key ? key : "");
    if (it == values_.end()) return defaultValue;
    return std::strtod(it->second.c_str(), nullptr);
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    auto it = values_.find(key ? key : "");
    if (it == values_.end()) return defaultValue;
    return it->second;
}

void UserDefault::set(const char* key, const std::string& value) {
    if (!key) return;
    values_[key] = value;
    dirty_ = true;
}

void UserDefault::setBoolForKey(const char* key, bool value) { set(key, value ? "true" : "false"); }
void UserDefault::setIntegerForKey(const char* key, int value) { set(key, std::to_string(value)); }
void UserDefault::setFloatForKey(const char* key, float value) {
    char b[64];
    std::snprintf(b, sizeof b, "%.9g", value);
    set(key, b);
}
void UserDefault::setDoubleForKey(const char* key, double value) {
    char b[64];
    std::snprintf(b, sizeof b, "%.17g", value);
    set(key, b);
}
void UserDefault::setStringForKey(const char* key, const std::string& value) { set(key, value); }

void UserDefault::deleteValueForKey(const char* key) {
    if (key && values_.erase(key)) dirty_ = true;
}

void UserDefault::flush() {
    if (!dirty_) return;
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    w.StartObject();
    for (const auto& kv : values_) {
        w.Key(kv.first.c_str(), static_cast<rapidjson::SizeType>(kv.first.size()));
        w.String(kv.second.c_str(), static_cast<rapidjson::SizeType>(kv.second.size()));
    }
    w.EndObject();
    if (FileUtils::getInstance()->writeStringToFile(std::string(out.GetString(), out.GetSize()), path_, 0600))
        dirty_ = false;
}

} // namespace engine
