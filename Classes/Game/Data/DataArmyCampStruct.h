#pragma once
// One army-camp level of "json/ArmyCamp.json"; capacity is the housing space.
struct DataArmyCampStruct {
    int capacity = 0;
    int hitpoints = 0;
    int elixir = 0;
    int buildTime = 0;
    int townHallLevelRequired = 0;
    int width = 0;
    int height = 0;
    int darkElixir = 0;
};
