#pragma once
// A troop or spell entry: type code, count and level.
#include <string>

struct TroopStruct {
    std::string type;
    int count = 0;
    int level = 0;

    TroopStruct() = default;
    TroopStruct(const std::string& type_, int count_, int level_) : type(type_), count(count_), level(level_) {}
    bool operator==(const TroopStruct& o) const { return type == o.type && count == o.count && level == o.level; }
};
