#pragma once
// One storage level of "json/Storage.json"; type is the resource stored.
#include <string>

struct DataStorageStruct {
    int capacity = 0;
    std::string type;
    int hitpoints = 0;
    int elixir = 0;
    int darkElixir = 0;
    int gold = 0;
    int buildTime = 0;
    int townHallLevelRequired = 0;
    int width = 0;
    int height = 0;
};
