#pragma once
// A clan skill at one level ("json/ClanSkill.json"): its uranium price and the buff it gives.
#include <string>

struct DataSKillClan {
    int skill = 0;
    int level = 0;
    int uranium = 0;
    std::string typeBuff;
    double buff = 0;
};
