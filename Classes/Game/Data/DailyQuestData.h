#pragma once
// A daily quest of "json/DailyQuest.json" at one level: number is the count that completes it.
#include <string>

struct DailyQuestData {
    int index = 0;
    std::string params;
    int level = 0;
    int number = 0;
    // The player's quest of today, as the server tells it: its track position, the count reached,
    // the random gift (group and index) and the track restarts used today.
    int step = 0;
    int progress = 0;
    int chestGroup = 0;
    int chestItem = 0;
    int resetCount = 0;
};
