/*
 * Sets up a ground unit whose melee reaches ground targets.
 */
#include "Game/BattleObjects/Skeleton1.h"

Skeleton1::Skeleton1() { setFamily({LAYER_GROUND, LAYER_GROUND, 0, ATTACK_MELEE, kHitTick, 0, 1}); }
