#pragma once
// A spell at one level: level-independent figures from "json/SpellBase.json", the rest from
// "json/SpellLevel.json". count is not configuration: the holder's number of that spell.
#include <string>

struct DataSpell {
    double radius = 0;
    double randomRadius = 0;
    double timeBetweenStrikes = 0;
    int numberOfStrikes = 0;
    int timeToCreate = 0;
    int spellFactoryLevelRequired = 0;
    int laboratoryLevelRequired = 0;
    int totalDamage = 0;
    int damagePerStrike = 0;
    int speedBoost = 0;
    int elixir = 0;
    int researchDarkElixir = 0;
    int researchElixir = 0;
    int researchTime = 0;
    double damgeBoost = 0;
    double boostTime = 0;
    std::string type;
    int level = 0;
    int count = 0;
};
