#pragma once
// The records of a clan war: one side (a clan and its war members), one war member, and one past
// war or ranking row. Plain values, copied whole.
#include "Game/Data/DataMatch.h"
#include "Game/Data/TroopStruct.h"

#include <string>
#include <vector>

// A war member with his war castle, his attacks and the best attack against him. The enemy's
// short form leaves the fields it does not carry at their initial values.
struct DataWarClansTownhall {
    int slotIndex = 0; // the member's place on the war map, written by the map
    int userId = 0;
    std::string name;
    int infoByte = 0;
    int townHallLevel = 0;
    int spare = 0;
    int level = 0;
    int power = 0;
    std::vector<TroopStruct> troops; // donated into the war castle
    int attacksUsed = 0;
    std::vector<DataMatch> attacks; // (defender id, defender name, percentage, stars)
    DataMatch bestDefence;          // (attacker id, attacker name, percentage, stars); id 0: none yet
    int castleCapacity = 0;
    int valueA = 0; // shown as the clan title by the member history
    int valueB = 0;
    int valueC = 0;
    int starsWon = 0;
    bool underAttack = false;
    std::string attackerName;
    std::string requestText; // empty: the default request text
};

struct DataWarClans {
    int clanId = -1; // -1 for the enemy side: there is no enemy
    std::string clanName;
    int emblem = 0;
    int starTotal = 0;
    int attackCount = 0;
    std::vector<DataWarClansTownhall> members;
};

// A past war (15039) or a ranking row (15015), told from the first clan's side, then its
// opponent's. The ranking fills only ids, names, emblems, stars, destruction and member counts.
struct DataClanWarHistory {
    int time = 0;
    int clanId = 0;
    std::string clanName;
    int emblem = 0;
    int stars = 0;
    int attacks = 0;
    int wins = 0;
    int destruction = 0;
    int oneStarCount = 0;
    int twoStarCount = 0;
    int threeStarCount = 0;
    int memberCount = 0;
    int enemyClanId = 0;
    std::string enemyClanName;
    int enemyEmblem = 0;
    int enemyStars = 0;
    int enemyAttacks = 0;
    int enemyWins = 0;
    int enemyDestruction = 0;
    int enemyOneStarCount = 0;
    int enemyTwoStarCount = 0;
    int enemyThreeStarCount = 0;
    int enemyMemberCount = 0;
    int kind = 0; // 2: a clan challenge
};

// An attack result (15010) on the defender's side D by the attacker of side A: the defender is no
// longer under attack; when the stars are more than his best, or equal with a higher percentage,
// A and the attacker gain the difference in stars and the defender's best becomes this attack.
// Every result is appended to the attacker's attacks and counted on A. Returns the star gain.
int applyWarAttack(DataWarClans& attackerSide, DataWarClansTownhall& attacker, DataWarClansTownhall& defender,
                   const std::string& attackerName, int stars, int percentage);
