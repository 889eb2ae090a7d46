#include "Game/Battle/BaseInfo.h"

#include "Game/Data/DataDefenseStruct.h"
#include "Game/Data/DataSpell.h"
#include "Game/Data/DataTrap.h"
#include "Game/Data/TroopInfoStruct.h"

void BaseInfo::setTroopInfo(const TroopInfoStruct&) {}
void BaseInfo::setDefensesInfo(const DataDefenseStruct&) {}
void BaseInfo::setTrapInfo(const DataTrap&) {}
void BaseInfo::setSpellInfo(const DataSpell&) {}
