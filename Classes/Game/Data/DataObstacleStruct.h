#pragma once
// An obstacle of "json/Obstacle.json", or a rose standing as one: buildTime is the removal time,
// elixir and gold the removal costs.
#include <string>

struct DataObstacleStruct {
    int width = 0;
    int height = 0;
    int buildTime = 0;
    int elixir = 0;
    int gold = 0;
    int rewardElixir = 0;
    int rewardDarkElixir = 0;
    int respawnRate = 0;
    int exp = 0;
    std::string type;
};
