#pragma once
// Every classic troop kind.
#include "Game/BattleObjects/Acher.h"
#include "Game/BattleObjects/Balloon.h"
#include "Game/BattleObjects/Barbariran.h"
#include "Game/BattleObjects/Dragon.h"
#include "Game/BattleObjects/Giant.h"
#include "Game/BattleObjects/Goblin.h"
#include "Game/BattleObjects/Healer.h"
#include "Game/BattleObjects/TroopObject.h"
#include "Game/BattleObjects/WallBreaker.h"
#include "Game/BattleObjects/Wizard.h"
