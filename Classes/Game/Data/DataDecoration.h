#pragma once
// One decoration level of "json/Decoration.json"; buff is read from an integer member.
#include <string>

struct DataDecoration {
    std::string type;
    float buff = 0;
    int coin = 0;
    int time = 0;
    int width = 0;
    int height = 0;
    std::string typeBuff;
    int buildTime = 0;
    // Not in the configuration: left for the decoration's own use.
    int spare = 0;
    int costExpire = 0;
};
