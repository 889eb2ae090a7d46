#pragma once
// Every hero and god kind.
#include "Game/BattleObjects/AcherQueen.h"
#include "Game/BattleObjects/Ares.h"
#include "Game/BattleObjects/BarbariranKing.h"
#include "Game/BattleObjects/GodObject.h"
#include "Game/BattleObjects/Hera.h"
#include "Game/BattleObjects/HeroObject.h"
#include "Game/BattleObjects/Zeus.h"
