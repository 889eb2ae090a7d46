#include "Game/BattleObjects/AirSweeper.h"

#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Map/MapMgr.h"

#include <algorithm>

// Level 1 first; the later levels' barrels stand a little taller and wider.
const int AirSweeper::P_BULLET[kLevels * 8][2] = {
    {0, 102},   {40, 89},   {56, 59},  {40, 29},  {0, 16},   {-40, 29}, {-56, 59}, {-40, 89}, {0, 104},
    {41, 91},   {57, 60},   {41, 30},  {0, 16},   {-41, 30}, {-57, 60}, {-41, 91}, {0, 106},  {42, 93},
    {58, 61},   {42, 31},   {0, 17},   {-42, 31}, {-58, 61}, {-42, 93}, {0, 108},  {43, 95},  {59, 62},
    {43, 32},   {0, 17},    {-43, 32}, {-59, 62}, {-43, 95}, {0, 110},  {44, 97},  {60, 63},  {44, 32},
    {0, 18},    {-44, 32},  {-60, 63}, {-44, 97}, {0, 112},  {45, 99},  {61, 64},  {45, 33},  {0, 18},
    {-45, 33},  {-61, 64},  {-45, 99}, {0, 114},  {46, 101}, {62, 65},  {46, 34},  {0, 19},   {-46, 34},
    {-62, 65},  {-46, 101}, {0, 116},  {47, 103}, {63, 66},  {47, 35},  {0, 19},   {-47, 35}, {-63, 66},
    {-47, 103}, {0, 118},   {48, 105}, {64, 67},  {48, 36},  {0, 20},   {-48, 36}, {-64, 67}, {-48, 105},
};

AirSweeper::AirSweeper() {
    targetLayers = LAYER_AIR;
    shotDelay = 6;
    bulletType = 17;
}

AirSweeper::~AirSweeper() = default;

void AirSweeper::addToBattle() {
    BuildingDefenses::addToBattle();
    // It stands facing where its owner turned it and never turns by itself.
    setAction(STATE_IDLE, direction, Avatar::kForever, 0);
}

void AirSweeper::beginAttackTarget() {
    if (!target) return;
    const int facing = direction;
    BuildingDefenses::beginAttackTarget();
    direction = facing;
    if (avatar) avatar->setAction(Avatar::ATTACK01, facing, Avatar::kForever, 0);
}

void AirSweeper::createBullet() {
    // Only the target is asked for, not a figure of it: the push must not hang on the display.
    if (!target) return;
    fireBullet(kGustCells * BaseInfo::WIDTH_CELL * MapMgr::scale);
}

engine::Vec2 AirSweeper::getSourcePoint() const {
    const size_t at = static_cast<size_t>((std::clamp(level, 1, kLevels) - 1) * 8 + std::clamp(direction, 1, 8) - 1);
    return avatarOrigin() + engine::Vec2(static_cast<float>(P_BULLET[at][0] * MapMgr::scale),
                                         static_cast<float>(P_BULLET[at][1] * MapMgr::scale));
}
