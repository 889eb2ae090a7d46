#pragma once
// Parts shared by the battle description and the replay record readers.
#include "Engine/Network/packet/MessageBuffer.h"
#include "Game/Battle/BattleDescription.h"
#include "Game/Data/TroopStruct.h"

#include <vector>

namespace battle_reading {

// int n; n battle building records. False on an impossible count or a short body.
bool readBuildings(MessageBuffer& in, std::vector<BattleBuilding>& out);
// int n; n x (string type, byte level, short count).
bool readSmallTroops(MessageBuffer& in, std::vector<TroopStruct>& out);
// int n; n x (string type, int level, int count).
bool readTroops(MessageBuffer& in, std::vector<TroopStruct>& out);
// int n; n x int.
bool readInts(MessageBuffer& in, std::vector<int>& out);
// int n; n x (int building id, byte mode).
bool readModes(MessageBuffer& in, std::vector<DefenceMode>& out);

} // namespace battle_reading
