#pragma once
// Reply 9011: the record of a battle to replay. The replay manager turns it into a battle
// description; the building list belongs to the reply until taken over (moved out).
#include "Engine/Network/packet/CPacket.h"
#include "Game/GameData/TroopStruct.h"
#include "Game/Replay/ReplayDropStruct.h"

#include <string>
#include <vector>

class BuildingObject;

class CmdReceiveReplayBattleInfo : public CPacket {
public:
    CmdReceiveReplayBattleInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    ~CmdReceiveReplayBattleInfo() override;

    bool readData();
    bool isComplete() const { return complete; }
    void clearLists();

    int replayUserId = 0;
    std::string opponentName;
    std::string attackerClanName;
    int attackerClanAvatar = 0;
    std::string defenderClanName;
    int defenderClanAvatar = 0;
    int replayValues[6] = {0, 0, 0, 0, 0, 0}; // not used by the client
    int percentage = 0;                       // the recorded destruction percentage
    long long startTime = 0;
    long long endTime = 0;
    int endTick = 0;
    std::vector<BuildingObject*> buildings; // owned references
    std::vector<ReplayDropStruct> drops;    // in body order
    std::vector<int> dropCells;
    std::vector<TroopStruct> attackerClanTroops;
    std::vector<TroopStruct> defenderClanTroops;
    std::vector<int> heroValues;
    double bonuses[7] = {0, 0, 0, 0, 0, 0, 0}; // as the battle description's
    std::string thirdHeroType;
    std::vector<int> modeIds;
    std::vector<int> modes;
    int theme = 0;
    double speedBonus = 0;
    double buildingHpBonus = 0;
    std::vector<TroopStruct> summonLevels; // type and level, count 1

private:
    bool readBody();
    bool complete = false;
};
