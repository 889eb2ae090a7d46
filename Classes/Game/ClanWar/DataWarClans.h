#pragma once
// The two clans of a clan war as the war information lists them, and how an attack result
// changes them.
#include "Game/Data/TroopStruct.h"

#include <string>
#include <vector>

// One attack a member made: the base attacked and how it went.
struct WarAttackRecord {
    int userId = 0;
    std::string name;
    int percentage = 0;
    int stars = 0;

    bool operator==(const WarAttackRecord& o) const {
        return userId == o.userId && name == o.name && percentage == o.percentage && stars == o.stars;
    }
};

// A member's base on the war map. The short form of the second clan leaves the fields it does
// not carry at their initial values.
struct DataWarClansTownhall {
    int userId = 0;
    std::string name;
    int value1 = 0;
    int townHallLevel = 0;
    int power = 0;
    int playerLevel = 0;
    int attacksUsed = 0;
    int castleCapacity = 0;
    bool underAttack = false;
    int value6 = 0;
    int starsWon = 0;
    int value8 = 0;
    int value9 = 0;
    std::string requestText;
    std::vector<TroopStruct> castleTroops;
    std::vector<WarAttackRecord> attacks;
    int bestAttackerId = 0; // 0 while nobody has attacked the base
    std::string bestAttackerName;
    int bestPercentage = 0;
    int bestStars = 0;
};

struct DataWarClans {
    int clanId = 0;
    int avatar = 0;
    std::string name;
    int attacksMade = 0;
    int starsWon = 0;
    std::vector<DataWarClansTownhall> members;
};

// An attack result: the attacker's clan counts the attack and the star gain, the attacker keeps
// the record, and the base takes the attacker as its best when the stars are more, or equal with
// a higher percentage. Returns the star gain (0 when the base's best stays).
int applyWarAttack(DataWarClans& attackerClan, DataWarClansTownhall& attacker, DataWarClansTownhall& base, int stars,
                   int percentage);
