/*
 * Plain value record: numbers start at 0 and unlockedUnit empty until a reader fills them.
 */
#pragma once
// One barracks level of "json/Barrack.json".
#include <string>

struct DataBarrackStruct {
    int elixir = 0;
    int buildTime = 0;
    int hitpoints = 0;
    int queueLength = 0;
    int townHallLevelRequired = 0;
    std::string unlockedUnit;
    int width = 0;
    int height = 0;
    int darkElixir = 0;
};
