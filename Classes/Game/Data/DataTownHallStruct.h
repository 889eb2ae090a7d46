#pragma once
// One town-hall level of "json/TownHall.json": its price, size, and how many buildings of each
// kind the level allows.
#include <cstddef>
#include <string>

struct DataTownHallStruct {
    // The kinds a level limits, in the file's order; there is no "DEF_10" limit.
    static constexpr const char* kLimitKeys[] = {
        "BAR_1", "BAR_2", "AMC_1", "LAB_1", "SPF_1",  "CLC_1", "DEF_1", "DEF_2", "DEF_3", "DEF_4", "DEF_5",
        "DEF_6", "DEF_7", "DEF_8", "DEF_9", "DEF_11", "TRA_1", "TRA_2", "TRA_3", "TRA_4", "TRA_5", "TRA_6",
        "RES_1", "RES_2", "RES_3", "STO_1", "STO_2",  "STO_3", "WAL_1", "KQB_1", "KQB_2", "KQB_3"};
    static constexpr size_t kLimitCount = sizeof(kLimitKeys) / sizeof(kLimitKeys[0]);

    int hitpoints = 0;
    int gold = 0;
    int buildTime = 0;
    int capacity = 0;
    int width = 0;
    int height = 0;
    int limits[kLimitCount] = {};
    int darkElixir = 0;

    // The number of buildings of that kind allowed; 0 for a kind the level does not limit.
    int getLimit(const std::string& code) const {
        for (size_t i = 0; i < kLimitCount; ++i)
            if (code == kLimitKeys[i]) return limits[i];
        return 0;
    }
};
