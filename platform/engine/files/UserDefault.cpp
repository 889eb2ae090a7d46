/*
 * Holds the settings as strings in one in-memory map and mirrors that map to disk. Construction
 * reads the main JSON file first and the folder of large values second, and a key found in both
 * keeps the main file's value. Getters convert the stored text on each call. Setters and deletion
 * touch only the map and mark what is out of date, either the main file or single keys. Nothing
 * reaches the disk until flush, which clears each mark once it has dealt with it.
 */
#include "engine/files/UserDefault.h"

#include "engine/files/FileUtils.h"
#include "engine/files/JsonLimits.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace engine {
namespace {
UserDefault* s_instance = nullptr;

// A key as a file name: its bytes in hex, so that no key can name another folder.
std::string hexName(const std::string& key) {
    // A slash becomes plain digits: the key "a/b" gives "612f62". The loop takes unsigned bytes
    // because a negative char, shifted right, would index before the table.
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : key) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// Reverses hexName: in "612f62" the pair "2f" gives 2 * 16 + 15 = 47, which is '/'. Odd lengths
// and capital digits are refused, as hexName never makes them. On false, key may be cleared or
// half filled, so it counts only after true.
bool keyOfHexName(const std::string& name, std::string& key) {
    if (name.empty() || name.size() % 2 != 0) return false;
    key.clear();
    for (size_t i = 0; i < name.size(); i += 2) {
        int v = 0;
        for (size_t j = i; j < i + 2; ++j) {
            const char c = name[j];
            const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (d < 0) return false;
            v = v * 16 + d;
        }
        key.push_back(static_cast<char>(v));
    }
    return true;
}
} // namespace

UserDefault* UserDefault::getInstance() {
    if (!s_instance) {
        s_instance = new UserDefault();
        InstanceRegistry::add("UserDefault", &UserDefault::destroyInstance);
    }
    return s_instance;
}

void UserDefault::destroyInstance() {
    if (!s_instance) return;
    // Deleting the object writes nothing, so unsaved changes have to be flushed first.
    s_instance->flush();
    delete s_instance;
    s_instance = nullptr;
}

// Both paths are fixed here, so a writable folder set later has no effect on this instance. load
// must run before loadValueFiles, which takes any key already in the map as the main file's.
UserDefault::UserDefault() {
    path_ = FileUtils::getInstance()->getWritablePath() + fileName();
    folder_ = FileUtils::getInstance()->getWritablePath() + valueFolderName() + "/";
    load();
    loadValueFiles();
}

std::string UserDefault::valuePath(const std::string& key) const { return folder_ + hexName(key); }

// Adds the large values to what load found. Values taken from their own files are not marked, so
// flush does not rewrite them until they change.
void UserDefault::loadValueFiles() {
    // A main file written before large values had files of their own: moved out on the next flush.
    for (const auto& kv : values_) {
        if (!ownFile(kv.second)) continue;
        dirtyOwnFiles_.insert(kv.first);
        dirty_ = true;
    }
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir) return;
    while (dirent* e = ::readdir(dir)) {
        std::string key;
        if (!keyOfHexName(e->d_name, key)) continue; // ".", "..", a half-written temporary
        if (values_.count(key)) {
            // Left by a write cut short: the main file's value is the newer one.
            dirtyOwnFiles_.insert(key);
            continue;
        }
        std::string value;
        // A file that cannot be read or is over the limit leaves its key unset, so getters return
        // their default for it.
        if (FileUtils::readFile(folder_ + e->d_name, value, json_limits::kMaxConfigurationBytes))
            values_[key] = std::move(value);
    }
    ::closedir(dir);
}

// Fills the map from the main file; a file that cannot be read leaves it empty without a parse.
// After a refused file dirty_ is still false, so that file stays as it is until something marks
// the main file for writing.
void UserDefault::load() {
    std::string data;
    if (!FileUtils::readFile(path_, data, json_limits::kMaxUserDefaultBytes)) return;
    rapidjson::Document doc;
    const json_limits::ParseOutcome outcome = json_limits::parseWithin(doc, data);
    if (outcome == json_limits::ParseOutcome::TooDeep) {
        engine::log("UserDefault: %s nests deeper than %d, starting empty", path_.c_str(), json_limits::kMaxDepth);
        return;
    }
    if (outcome != json_limits::ParseOutcome::Parsed || !doc.IsObject()) {
        engine::log("UserDefault: %s is damaged (%s), starting empty", path_.c_str(),
                    outcome == json_limits::ParseOutcome::Parsed ? "not an object" : "not JSON");
        return;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        // Members that are not strings are skipped, and the next write of the main file drops
        // them. Lengths are passed along so that text with a zero byte inside is not cut short.
        if (it->value.IsString())
            values_[std::string(it->name.GetString(), it->name.GetStringLength())] =
                std::string(it->value.GetString(), it->value.GetStringLength());
    }
}

bool UserDefault::hasKey(const char* key) const { return key && values_.count(key) > 0; }

// Any stored text other than "true" or "1" reads as false; the default is only for a missing key.
// A null key is looked up as the empty key, here and in the other getters.
bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    auto it = values_.find(key ? key : "");
    if (it == values_.end()) return defaultValue;
    return it->second == "true" || it->second == "1";
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    auto it = values_.find(key ? key : "");
    if (it == values_.end()) return defaultValue;
    // Text that is no number gives 0 and not the default, and "12abc" gives 12.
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

// All setters end here. Equal values return early, so repeating a setting causes no write.
// Otherwise both the old and the new home of the value are marked: going from 10 bytes to 5000
// marks the key's own file and the main file, while 5000 to 6000 marks only the own file.
void UserDefault::set(const char* key, const std::string& value) {
    if (!key) return;
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    // Worked out before the assignment below, which overwrites the old value that the iterator
    // points to.
    const bool hadOwnFile = it != values_.end() && ownFile(it->second);
    const bool hadMainEntry = it != values_.end() && !ownFile(it->second);
    if (ownFile(value) || hadOwnFile) dirtyOwnFiles_.insert(key);
    if (!ownFile(value) || hadMainEntry) dirty_ = true;
    values_[key] = value;
}

void UserDefault::setBoolForKey(const char* key, bool value) { set(key, value ? "true" : "false"); }
void UserDefault::setIntegerForKey(const char* key, int value) { set(key, std::to_string(value)); }
void UserDefault::setFloatForKey(const char* key, float value) {
    char b[64];
    // Nine significant digits bring any finite float back exactly: 0.1f is stored as
    // "0.100000001".
    std::snprintf(b, sizeof b, "%.9g", value);
    set(key, b);
}
void UserDefault::setDoubleForKey(const char* key, double value) {
    char b[64];
    // A double needs seventeen digits for the same round trip.
    std::snprintf(b, sizeof b, "%.17g", value);
    set(key, b);
}
void UserDefault::setStringForKey(const char* key, const std::string& value) { set(key, value); }

void UserDefault::deleteValueForKey(const char* key) {
    if (!key) return;
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // The size of the old value tells which file holds it, so this test has to come before the
    // erase.
    if (ownFile(it->second))
        dirtyOwnFiles_.insert(key);
    else
        dirty_ = true;
    values_.erase(it);
}

void UserDefault::flush() {
    auto* files = FileUtils::getInstance();
    // Own files first and the main file next, so that a write cut short leaves the newer value
    // where load looks first.
    for (auto it = dirtyOwnFiles_.begin(); it != dirtyOwnFiles_.end();) {
        auto v = values_.find(*it);
        if (v != values_.end() && ownFile(v->second)) {
            if (!files->writeStringToFile(v->second, valuePath(*it), 0600)) {
                // The key stays in the set, so the next flush tries this write again.
                ++it;
                continue;
            }
            it = dirtyOwnFiles_.erase(it);
        } else {
            // Deleted or now small: its file may go only after the main file is written. For a
            // value cut from 5000 bytes to 10, a stop between the two steps leaves both files, and
            // loading then prefers the 10 bytes.
            ++it;
        }
    }
    if (dirty_) {
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer> w(out);
        w.StartObject();
        for (const auto& kv : values_) {
            if (ownFile(kv.second)) continue;
            w.Key(kv.first.c_str(), static_cast<rapidjson::SizeType>(kv.first.size()));
            w.String(kv.second.c_str(), static_cast<rapidjson::SizeType>(kv.second.size()));
        }
        w.EndObject();
        // Returning here keeps dirty_ set and skips the removals below, so a large value that
        // became small still has its old file on disk.
        if (!files->writeStringToFile(std::string(out.GetString(), out.GetSize()), path_, 0600)) return;
        dirty_ = false;
    }
    // What is left are values gone from their own files: deleted, or small again.
    for (auto it = dirtyOwnFiles_.begin(); it != dirtyOwnFiles_.end();) {
        auto v = values_.find(*it);
        if (v != values_.end() && ownFile(v->second)) {
            ++it; // its write failed: tried again on the next flush
            continue;
        }
        files->removeFile(valuePath(*it));
        it = dirtyOwnFiles_.erase(it);
    }
}

} // namespace engine
