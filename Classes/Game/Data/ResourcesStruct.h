#pragma once
// One level of a resource producer ("json/Resource.json"); type is the resource produced and
// productivity its amount per hour.
#include <string>

struct ResourcesStruct {
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
    int buildTime = 0;
    int gem = 0;
    int capacity = 0;
    std::string type;
    int productivity = 0;
    int hitpoints = 0;
    int townHallLevelRequired = 0;
    int width = 0;
    int height = 0;
};
