#pragma once
// One defence level: ranges, area and speed from "json/DefenceBase.json", the rest from
// "json/Defence.json". Ranges are in city cells.
#include <string>

struct DataDefenseStruct {
    int damagePerSecond = 0;
    int damagePerShot = 0;
    int hitpoints = 0;
    int costToLoad = 0;
    int gold = 0;
    int buildTime = 0;
    int townHallLevelRequired = 0;
    int width = 0;
    int height = 0;
    double minRange = 0;
    int maxRange = 0;
    double attackSpeed = 0;
    int attackArea = 0;
    double attackRadius = 0;
    // Not in the configuration: left for the defence's own use.
    int spare = 0;
    std::string spareText;
    int darkElixir = 0;
};
