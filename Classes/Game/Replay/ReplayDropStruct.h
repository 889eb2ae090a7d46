#pragma once
// One deployment of a recorded battle: what was dropped, where, at which level and tick.
#include <string>

struct ReplayDropStruct {
    std::string type;
    int cell = 0; // the battle cell
    int level = 0;
    int tick = 0;
};
