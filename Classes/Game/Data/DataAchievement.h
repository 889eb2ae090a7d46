#pragma once
// An achievement tier. The configuration ("json/Achivement.json") gives the action counted, the
// target number, the rewards and the localised texts; progress comes from the server and the local
// counting. finished: 0 in progress, 1 reward ready, 2 all five tiers done.
#include <string>

struct DataAchievement {
    int id = 0;
    int level = 0;
    int actionId = 0;
    int number = 0;
    int progress = 0;
    std::string title;
    std::string description;
    std::string actionParam;
    int exp = 0;
    int g = 0;
    int requiredLevel = 0; // the tier's "level" member
    int finished = 0;
    int possessive = 0;
};
