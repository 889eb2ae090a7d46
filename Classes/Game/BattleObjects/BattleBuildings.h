#pragma once
// Every class a building of the battle description becomes.
#include "Game/BattleObjects/BuildingClan.h"
#include "Game/BattleObjects/BuildingKingQueen.h"
#include "Game/BattleObjects/BuildingNormal.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/BattleObjects/BuildingResource.h"
#include "Game/BattleObjects/BuildingWall.h"
#include "Game/BattleObjects/SkeletonTrap.h"
#include "Game/BattleObjects/TownHall.h"
#include "Game/BattleObjects/Trap.h"
#include "Game/BattleObjects/TrapAir.h"
