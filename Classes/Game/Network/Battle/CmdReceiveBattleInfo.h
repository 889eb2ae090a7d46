#pragma once
// Replies 9001 and 9013: the battle description that starts an attack. Also built locally (by
// the tutorial and the replay manager) with the default constructor. The lists belong to the
// reply until the battle manager takes them over (moves them out).
#include "Engine/Network/packet/CPacket.h"
#include "Game/GameData/TroopStruct.h"

#include <string>
#include <utility>
#include <vector>

class BuildingObject;

class CmdReceiveBattleInfo : public CPacket {
public:
    enum Bonus { TroopDamage, TroopHp, DefenceDamage, DefenceHp, GoldBonus, ElixirBonus, DarkElixirBonus, BonusCount };

    CmdReceiveBattleInfo() = default;
    CmdReceiveBattleInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    ~CmdReceiveBattleInfo() override;

    bool readData();
    bool isComplete() const { return complete; }
    // Releases the buildings still held and empties every list.
    void clearLists();
    // Copies the opponent's name and both clans from a reply that carries them under these names,
    // and takes its buildings over (its list is left empty).
    template <class Reply> void takeSidesAndBuildings(Reply& reply) {
        opponentName = reply.opponentName;
        attackerClanName = reply.attackerClanName;
        attackerClanAvatar = reply.attackerClanAvatar;
        defenderClanName = reply.defenderClanName;
        defenderClanAvatar = reply.defenderClanAvatar;
        buildings = std::move(reply.buildings);
        reply.buildings.clear();
    }

    int opponentId = 0;
    std::string opponentName;
    int trophiesWin = 0;
    int trophiesLose = 0;
    bool noNext = false;
    std::string attackerClanName;
    int attackerClanAvatar = 0;
    std::string defenderClanName;
    int defenderClanAvatar = 0;
    std::vector<BuildingObject*> buildings; // owned references
    std::vector<TroopStruct> army;
    std::vector<TroopStruct> attackerClanTroops;
    std::vector<TroopStruct> defenderClanTroops;
    std::vector<int> heroValues; // "KQB_1", "KQB_2", "KQB_3"
    double bonuses[BonusCount] = {0, 0, 0, 0, 0, 0, 0};
    int rockMazeSeeds = 0;
    int uranium = 0;
    std::string thirdHeroType;
    int olympusValue = -1;
    std::vector<TroopStruct> olympusTroops;
    std::vector<int> modeIds;
    std::vector<int> modes;
    int theme = 0;
    std::vector<std::string> texts;
    int bonusTicket = 0;
    double speedBonus = 0;
    double buildingHpBonus = 0;

private:
    bool readBody();
    bool complete = false;
};
