#pragma once
// Everything a battle starts from: the defender's city, both sides and the bonuses. A plain value:
// the battle reply's reader fills one, the replay manager makes one from a recorded battle, and
// the battle manager keeps its own copy.
#include "Game/Data/TroopStruct.h"

#include <array>
#include <string>
#include <vector>

// One building of the defender's city.
struct BattleBuilding {
    int buildingId = 0;
    std::string type;
    int cell = 0; // x + y * the map width in cells
    int level = 0;
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
    int state = 0;

    bool operator==(const BattleBuilding& o) const {
        return buildingId == o.buildingId && type == o.type && cell == o.cell && level == o.level && gold == o.gold &&
               elixir == o.elixir && darkElixir == o.darkElixir && state == o.state;
    }
};

// The mode the defender set on one of its defences, by building id.
struct DefenceMode {
    int buildingId = 0;
    int mode = 0;

    bool operator==(const DefenceMode& o) const { return buildingId == o.buildingId && mode == o.mode; }
};

struct BattleDescription {
    // The seven percentages, in the order the server sends them.
    enum Bonus { TroopDamage, TroopHp, DefenceDamage, DefenceHp, GoldBonus, ElixirBonus, DarkElixirBonus, BonusCount };
    static constexpr int kNoOlympus = -1;

    int opponentId = 0;
    std::string opponentName;
    int trophiesWin = 0;
    int trophiesLose = 0;
    bool noNext = false; // hides the find-next button of a normal attack
    std::string attackerClanName;
    int attackerClanAvatar = 0;
    std::string defenderClanName;
    int defenderClanAvatar = 0;
    std::vector<BattleBuilding> buildings;
    std::vector<TroopStruct> army;
    std::vector<TroopStruct> attackerClanTroops;
    std::vector<TroopStruct> defenderClanTroops;
    std::vector<int> heroValues; // "KQB_1", "KQB_2", "KQB_3"
    std::array<double, BonusCount> bonuses{};
    int rockMazeSeeds = 0;
    int uranium = 0;
    std::string thirdHeroType;
    int olympusValue = kNoOlympus; // 0 or more: an Olympus battle
    std::vector<TroopStruct> olympusTroops;
    std::vector<DefenceMode> defenceModes;
    int theme = 0;
    std::vector<std::string> texts;
    int bonusTicket = 0;
    double speedBonus = 0;
    double buildingHpBonus = 0;
    // Only a replay has these: the levels (count 1) its summoned troops take.
    std::vector<TroopStruct> summonLevels;
};
