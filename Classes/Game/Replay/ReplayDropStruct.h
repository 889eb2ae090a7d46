#pragma once
// One deployment of a recorded battle: what was dropped, at which level and tick.
#include <string>

struct ReplayDropStruct {
    std::string type;
    int level = 0;
    int tick = 0;
};
