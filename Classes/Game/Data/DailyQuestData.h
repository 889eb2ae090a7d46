#pragma once
// A daily quest of "json/DailyQuest.json" at one level: number is the count that completes it.
#include <string>

struct DailyQuestData {
    int index = 0;
    std::string params;
    int level = 0;
    int number = 0;
};
