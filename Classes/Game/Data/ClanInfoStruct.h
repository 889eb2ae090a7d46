#pragma once
// The clan record embedded in a player's profile and listed by the clan pages.
#include <string>

struct ClanInfoStruct {
    int id = 0;
    std::string name;
    int avatar = 0;    // badge index
    int entryType = 0; // 1 to 3
    int requiredTrophies = 0;
    std::string description;
    int memberCount = 0;
    int clanTrophies = 0;
    std::string clanText;
    int clanValue = 0;
    int uranium = 0;
    int level = 0;
    long long upgradeEndTime = 0;
    std::string godName;
    int godLevel = 0;
    int otherValue = 0;
};
