#include "Game/Data/JsonMgr.h"

#include "Engine/Sound/CSound.h"
#include "Engine/Utility/JsonFile.h"
#include "Engine/Utility/Utility.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <string>

void JsonMgr::init() { CSound::shared()->loadSoundConfig(); }

int JsonMgr::getContentName(const std::string& key, int level) { return contentNumber(key, level, "Content"); }

int JsonMgr::getContentShadow(const std::string& key, int level) { return contentNumber(key, level, "Shadow"); }

int JsonMgr::contentNumber(const std::string& key, int level, const char* member) {
    if (!contentNamesRead) {
        contentNamesRead = true;
        contentNames = jsonfile::load("json/ContentName.json");
        if (contentNames && !contentNames->IsObject()) contentNames.reset();
        if (!contentNames)
            engine::log("JsonMgr: %s missing or not an object, objects keep their plain keys", "json/ContentName.json");
    }
    if (!contentNames) return 0;
    auto entry = contentNames->FindMember(key.c_str());
    if (entry == contentNames->MemberEnd() || !entry->value.IsObject()) return 0;
    const std::string levelName = std::to_string(level);
    auto byLevel = entry->value.FindMember(levelName.c_str());
    if (byLevel == entry->value.MemberEnd() || !byLevel->value.IsObject()) return 0;
    auto value = byLevel->value.FindMember(member);
    if (value == byLevel->value.MemberEnd()) return 0;
    if (value->value.IsInt()) return value->value.GetInt();
    if (value->value.IsString()) return std::atoi(value->value.GetString());
    return 0;
}

int JsonMgr::getMaxLevel(const std::string& typeCode) const {
    auto it = maxLevels.find(typeCode);
    return it == maxLevels.end() ? 0 : it->second;
}

int JsonMgr::getThemeContentName(const std::string& typeCode, int level) { return getContentName(typeCode, level); }

int JsonMgr::getDiscountDecoration(const std::string& typeCode) const {
    auto it = decorationDiscounts.find(typeCode);
    if (it == decorationDiscounts.end()) return 0;
    const long now = Utility::getCurTime();
    return now >= it->second.start && now < it->second.end ? it->second.percent : 0;
}

void JsonMgr::setDecorationDiscount(const std::string& typeCode, int percent, long long start, long long end) {
    decorationDiscounts[typeCode] = {percent, start, end};
}
