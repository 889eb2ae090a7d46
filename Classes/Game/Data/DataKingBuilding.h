/*
 * Plain value record for an altar level, uranium figures included; numbers start at 0 and type
 * empty until filled.
 */
#pragma once
// One hero-altar level of "json/KingQueenBuilding.json".
#include <string>

struct DataKingBuilding {
    int hitpoints = 0;
    int darkElixir = 0;
    int uraniumRequired = 0;
    int buildTime = 0;
    int townHallLevelRequired = 0;
    int width = 0;
    int height = 0;
    std::string type;
    int searchRadius = 0;
    int percentUranium = 0;
    int maxCapUranium = 0;
};
