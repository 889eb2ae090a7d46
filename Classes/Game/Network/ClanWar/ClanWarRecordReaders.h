#pragma once
// The bodies of the clan-war replies that their handlers read themselves: the history (15039),
// the ranking (15015), the war army (15019) and the attack notices (15009, 15010). Each reader
// fills its record only from a body read whole; a short body or a lying count gives false.
#include "Engine/Network/packet/MessageBuffer.h"
#include "Game/ClanWar/DataWarClans.h"

#include <functional>
#include <string>
#include <vector>

namespace clan_war_records {

// 15039: an 8-bit count of past wars, newest first, then the reward key byte.
bool readHistory(MessageBuffer& in, std::vector<DataClanWarHistory>& wars, int& rewardKey);

// 15015: an 8-bit count of ranking rows. Each destruction value is one byte while `now()` is
// before `switchTime` and two bytes from that second on; `now()` is asked at each value.
bool readRanking(MessageBuffer& in, std::vector<DataClanWarHistory>& rows, const std::function<long long()>& now,
                 long long switchTime);

// 15019: a 32-bit count of troops, each a type, a 16-bit count and an 8-bit level.
bool readWarArmy(MessageBuffer& in, std::vector<TroopStruct>& troops);

// 15009: somebody attacks a war member right now.
struct WarAttacking {
    int defenderId = 0;
    std::string attackerName;
};
bool readAttacking(MessageBuffer& in, WarAttacking& notice);

// 15010: an attack on a war member ended.
struct WarAttacked {
    int attackerId = 0;
    int defenderId = 0;
    std::string attackerName;
    int stars = 0;
    int percentage = 0;
};
bool readAttacked(MessageBuffer& in, WarAttacked& result);

// 15018: a member's troop request text.
struct WarRequestText {
    int userId = 0;
    std::string text;
};
bool readRequestText(MessageBuffer& in, WarRequestText& request);

// 15005: troops taken back from a member's war castle: the type, an 8-bit level, a 16-bit count.
struct WarTroopTaken {
    int userId = 0;
    TroopStruct troop;
};
bool readTroopTaken(MessageBuffer& in, WarTroopTaken& taken);

} // namespace clan_war_records
