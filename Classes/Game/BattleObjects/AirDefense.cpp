/*
 * Sets up a defence against flying targets and adds a muzzle flash to the common attack start. The
 * flash comes from the point getSourcePoint() looks up by level and facing.
 */
#include "Game/BattleObjects/AirDefense.h"

#include "Game/Map/MapMgr.h"

#include <algorithm>

// Level 1 first; the later levels' launchers stand a little taller.
const int AirDefense::P_BULLET[kLevels * 8][2] = {
    {0, 102},   {40, 89},   {56, 59},   {40, 29},   {0, 16},   {-40, 29}, {-56, 59}, {-40, 89}, {0, 105},
    {41, 92},   {58, 61},   {41, 30},   {0, 16},    {-41, 30}, {-58, 61}, {-41, 92}, {0, 108},  {42, 94},
    {59, 63},   {42, 31},   {0, 17},    {-42, 31},  {-59, 63}, {-42, 94}, {0, 111},  {44, 97},  {61, 64},
    {44, 32},   {0, 17},    {-44, 32},  {-61, 64},  {-44, 97}, {0, 114},  {45, 100}, {63, 66},  {45, 32},
    {0, 18},    {-45, 32},  {-63, 66},  {-45, 100}, {0, 117},  {46, 102}, {64, 68},  {46, 33},  {0, 18},
    {-46, 33},  {-64, 68},  {-46, 102}, {0, 120},   {47, 105}, {66, 70},  {47, 34},  {0, 19},   {-47, 34},
    {-66, 70},  {-47, 105}, {0, 123},   {48, 108},  {68, 71},  {48, 35},  {0, 19},   {-48, 35}, {-68, 71},
    {-48, 108}, {0, 126},   {50, 110},  {69, 73},   {50, 36},  {0, 20},   {-50, 36}, {-69, 73}, {-50, 110},
};

AirDefense::AirDefense() {
    targetLayers = LAYER_AIR;
    shotDelay = 8;
    bulletType = 6;
}

void AirDefense::beginAttackTarget() {
    if (!target) return;
    BuildingDefenses::beginAttackTarget();
    // Played after the common start, so the flash uses the facing that start leaves.
    playMuzzleFlash(getSourcePoint());
}

engine::Vec2 AirDefense::getSourcePoint() const {
    // Eight facings per level: level 3 with direction 2 gives (3 - 1) * 8 + 2 - 1 = 17, the pair
    // {42, 94}. The two clamps keep the index within 0 to 71 for a level or direction out of
    // range.
    const size_t at = static_cast<size_t>((std::clamp(level, 1, kLevels) - 1) * 8 + std::clamp(direction, 1, 8) - 1);
    return avatarOrigin() + engine::Vec2(static_cast<float>(P_BULLET[at][0] * MapMgr::scale),
                                         static_cast<float>(P_BULLET[at][1] * MapMgr::scale));
}
