#pragma once
// A battle object's figures: hit points, speed, ranges, timing and damage, in map pixels and
// logic ticks, converted once from the configuration record of its kind and level.
#include <string>

struct DataDefenseStruct;
struct DataSpell;
struct DataTrap;
struct TroopInfoStruct;

class BaseInfo {
public:
    // Half the pixel width and height of a city cell on the map.
    static constexpr double WIDTH_CELL = 38.0;
    static constexpr double HEIGHT_CELL = 28.5;
    // Multiplies the ranges of defences, traps and spells.
    static constexpr double SCALE_MAP = 1.333;
    // Multiplies unit speeds.
    static constexpr double SCALE_SPEED = 1.2;
    // Logic ticks to the second.
    static constexpr int TICKS_PER_SECOND = 30;

    // Cells of a defence's, trap's or spell's range to map pixels: drawn on the flattened view.
    static double rangeToPixels(double cells);

    // Each fills only the fields its record has; distances use MapMgr::scale.
    void setTroopInfo(const TroopInfoStruct& info);
    void setDefensesInfo(const DataDefenseStruct& info);
    // Hit points 1, minimum range 0.
    void setTrapInfo(const DataTrap& info);
    void setSpellInfo(const DataSpell& info);

    int maxHitPoints = 0;
    int hitPoints = 0;
    double speed = 200.0;
    double range = 100.0;
    double minRange = 0;
    int attackInterval = 30; // ticks
    int damage = 20;
    int damagePerSecond = 0;
    int attackArea = 0;
    double splashRadius = 0;
    int attackType = 0;
    int dmgScale = 0;
    std::string favoriteTarget;
    std::string typeCode;
    int level = 0;
    int healsPerAttack = 0;
    int housingSpace = 0;
    int damageUponDeath = 0;
    double deathDamageRadius = 0;
    int percentSkill = 0;
    double timeSkill = 0;
    int numTarget = 0;
    int skillLevel = 0;
};
