#pragma once
// A troop, hero or god at one level: level-independent figures from "json/TroopBase.json", the
// rest from "json/Troop.json" (troops) or "json/KingQueen.json" (heroes and gods). For heroes and
// gods trainingTime is the regeneration time. Distances are in city cells, times in seconds.
#include <string>

struct TroopInfoStruct {
    int attackType = 0;
    double attackRadius = 0;
    int attackArea = 0;
    int housingSpace = 0;
    int trainingTime = 0;
    double moveSpeed = 0;
    double attackSpeed = 0;
    int barracksLevelRequired = 0;
    double attackRange = 0;
    int dmgScale = 0;
    std::string favoriteTarget;
    std::string type;
    int damagePerSecond = 0;
    int damagePerAttack = 0;
    int damagePerSecondOnResources = 0;
    int damageVsWalls = 0;
    int healsPerSecond = 0;
    int healsPerAttack = 0;
    int hitpoints = 0;
    int trainingElixir = 0;
    int researchElixir = 0;
    int trainingDarkElixir = 0;
    int researchDarkElixir = 0;
    int researchTime = 0;
    int laboratoryLevelRequired = 0;
    int level = 0;
    int damageUponDeath = 0;
    double regenRateHpPerMin = 0;
    double deathDamageRadius = 0;
    double timeSkill = 0;
    int percentSkill = 0;
    int numTarget = 0;
    int skillLevel = 0;
};
