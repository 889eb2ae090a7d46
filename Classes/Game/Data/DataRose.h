#pragma once
// One rose of "json/Rose.json" (roses have no levels). The type code is `type`; the file's own
// "type" member (what the rose yields) is `yieldType`, so the two never clash.
#include <string>

struct DataRose {
    std::string type;
    int spare = 0;
    int buildTime = 0;
    int harvestTime = 0;
    std::string yieldType;
    int capacity = 0;
    int removalTime = 0;
    int removalCostElixir = 0;
    int width = 0;
    int height = 0;
    float percentChest = 0;
    float rate = 0;
    int typeRose = 0;
};
