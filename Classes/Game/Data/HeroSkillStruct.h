#pragma once
// A hero's active skill at one level ("json/SkillHero.json", member "S_" + hero code).
struct HeroSkillStruct {
    float abilityTime = 0;
    int damageIncrease = 0;
    int speedIncrease = 0;
    int healthRecovery = 0;
    int summonedUnits = 0;
};
