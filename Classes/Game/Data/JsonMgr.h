#pragma once
// The JSON configuration of the game.
#include "Engine/Utility/ManagerInstance.h"

#include <map>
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

    // The highest level of an object type; 0 while its configuration gives none.
    int getMaxLevel(const std::string& typeCode) const;
    // The objects' configuration sets it as it is read.
    void setMaxLevel(const std::string& typeCode, int level) { maxLevels[typeCode] = level; }
    // The number a themed obstacle's name key is made with: its picture's "Content" number.
    int getThemeContentName(const std::string& typeCode, int level);
    // The decoration discount in percent for the type while the discount period runs on the
    // synchronised clock (start included, end not), else 0.
    int getDiscountDecoration(const std::string& typeCode) const;
    void setDecorationDiscount(const std::string& typeCode, int percent, long long start, long long end);

protected:
    friend class ManagerInstance<JsonMgr>;
    JsonMgr() = default;
    int contentNumber(const std::string& key, int level, const char* member);

    std::unique_ptr<rapidjson::Document> contentNames;
    bool contentNamesRead = false;
    std::map<std::string, int> maxLevels;
    struct Discount {
        int percent = 0;
        long long start = 0;
        long long end = 0;
    };
    std::map<std::string, Discount> decorationDiscounts;
};
