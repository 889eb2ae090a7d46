#pragma once
// Every spell kind, the instant ones included.
#include "Game/BattleObjects/AresSword.h"
#include "Game/BattleObjects/FireSpell.h"
#include "Game/BattleObjects/FreezeSpell.h"
#include "Game/BattleObjects/HealingSpell.h"
#include "Game/BattleObjects/JumpSpell.h"
#include "Game/BattleObjects/LightingSpell.h"
#include "Game/BattleObjects/RageSpell.h"
#include "Game/BattleObjects/SpellObject.h"
#include "Game/BattleObjects/SuperDamageBuff.h"
#include "Game/BattleObjects/SuperHealingSpell.h"
#include "Game/BattleObjects/SuperSpeedSpell.h"
