#pragma once
// One wall level of "json/Wall.json"; elixir stays 0 for a level that cannot be paid in elixir.
struct DataWallStruct {
    int hitpoints = 0;
    int gold = 0;
    int buildTime = 0;
    int townHallLevelRequired = 0;
    int width = 0;
    int height = 0;
    int darkElixir = 0;
    int elixir = 0;
};
