#pragma once
// One row of a resource-island ranking: who raided how much of that resource.
#include <string>

struct ResIslandRankingItemData {
    int userId = 0;
    std::string name;
    int clanId = 0; // 0 or less: no clan
    std::string clanName;
    int clanAvatar = 0;
    int value = 0; // the amount raided
};
