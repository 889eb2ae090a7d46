/*
 * Sets up an air unit whose melee reaches air targets.
 */
#include "Game/BattleObjects/Skeleton2.h"

Skeleton2::Skeleton2() { setFamily({LAYER_AIR, LAYER_AIR, 0, ATTACK_MELEE, kHitTick, 0, 1}); }
