/*
 * Fills one set of battle figures from four kinds of configuration record, turning cells into
 * pixels and seconds into ticks on the way. Ranges of defences, traps and spells go through
 * rangeToPixels with its extra SCALE_MAP factor, while troop distances and a defence's splash go
 * through cellsToPixels without it. A setter leaves the fields it does not assign at their earlier
 * values, so reusing an object for another kind keeps leftovers.
 */
#include "Game/Battle/BaseInfo.h"

#include "Game/Battle/BattleObject.h"
#include "Game/Data/DataDefenseStruct.h"
#include "Game/Data/DataSpell.h"
#include "Game/Data/DataTrap.h"
#include "Game/Data/TroopInfoStruct.h"
#include "Game/Map/MapMgr.h"

#include <algorithm>
#include <cmath>

namespace {

// A move speed of 1 is an eighth of a cell per second.
constexpr double kSpeedUnit = 0.125;

// Cells to map pixels at the map's scale.
double cellsToPixels(double cells) { return cells * BaseInfo::WIDTH_CELL * MapMgr::scale; }

// Seconds to whole ticks; a configured value no int holds is clamped rather than converted.
int secondsToTicks(double seconds) { return clampToInt(seconds * BaseInfo::TICKS_PER_SECOND); }

} // namespace

// At a map scale of 1, 10 cells become 10 * 38 * 1.333 = 506.54 pixels, where cellsToPixels would
// give 380.
double BaseInfo::rangeToPixels(double cells) { return cells * WIDTH_CELL * MapMgr::scale * SCALE_MAP; }

void BaseInfo::setTroopInfo(const TroopInfoStruct& info) {
    maxHitPoints = hitPoints = info.hitpoints;
    // Cut, not rounded, to one decimal: a moveSpeed of 15 at scale 0.5 is 15 * 0.125 * 38 * 0.5 *
    // 1.2 = 42.75, kept as 42.7 pixels per second.
    speed = std::trunc(info.moveSpeed * kSpeedUnit * WIDTH_CELL * MapMgr::scale * SCALE_SPEED * 10) / 10;
    range = cellsToPixels(info.attackRange);
    attackInterval = secondsToTicks(info.attackSpeed);
    damage = info.damagePerAttack;
    attackArea = info.attackArea;
    splashRadius = cellsToPixels(info.attackRadius);
    attackType = info.attackType;
    dmgScale = info.dmgScale;
    favoriteTarget = info.favoriteTarget;
    typeCode = info.type;
    level = info.level;
    healsPerAttack = info.healsPerAttack;
    housingSpace = info.housingSpace;
    damageUponDeath = info.damageUponDeath;
    deathDamageRadius = info.deathDamageRadius;
    percentSkill = info.percentSkill;
    timeSkill = info.timeSkill;
    numTarget = info.numTarget;
    skillLevel = info.skillLevel;
}

void BaseInfo::setDefensesInfo(const DataDefenseStruct& info) {
    maxHitPoints = hitPoints = info.hitpoints;
    range = rangeToPixels(info.maxRange);
    minRange = rangeToPixels(info.minRange);
    // The pause is stored in ticks, so 1.5 seconds become 45.
    attackInterval = secondsToTicks(info.attackSpeed);
    damage = info.damagePerShot;
    damagePerSecond = info.damagePerSecond;
    attackArea = info.attackArea;
    splashRadius = cellsToPixels(info.attackRadius);
}

void BaseInfo::setTrapInfo(const DataTrap& info) {
    maxHitPoints = hitPoints = 1;
    range = rangeToPixels(info.triggerRadius);
    minRange = 0;
    attackInterval = secondsToTicks(info.timeActive);
    damage = info.damage;
    splashRadius = rangeToPixels(info.blastRadius);
    typeCode = info.type;
    // For a trap the housing field carries skillSlotsWorth.
    housingSpace = info.skillSlotsWorth;
}

void BaseInfo::setSpellInfo(const DataSpell& info) {
    range = rangeToPixels(info.randomRadius);
    // A negative pause between pulses would wrap the pulse arithmetic: none is the shortest.
    attackInterval = std::max(0, secondsToTicks(info.timeBetweenStrikes));
    damage = info.damagePerStrike;
    splashRadius = rangeToPixels(info.radius);
    typeCode = info.type;
    level = info.level;
}
