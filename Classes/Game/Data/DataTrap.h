#pragma once
// One trap level of "json/Trap.json"; radii in city cells, timeActive in seconds.
#include <string>

struct DataTrap {
    int damage = 0;
    int skillSlotsWorth = 0;
    int gold = 0;
    double sellRate = 0;
    double blastRadius = 0;
    double triggerRadius = 0;
    int width = 0;
    int height = 0;
    double timeActive = 0;
    std::string type;
    // A record read from the configuration is a usable trap: 1.
    int available = 0;
    int townHallLevelRequired = 0;
    int buildTime = 0;
    int repairCost = 0;
};
