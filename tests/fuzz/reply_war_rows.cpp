// The dispatcher's cases of the clan-war, tournament and base-layout replies over arbitrary
// payloads, in the own city and on the war map: the first byte picks the command (and, above the
// list's length, the war map), the second is the error byte, the rest the body. A case must never
// read outside the payload, act on a short body, or crash in the manager it calls.
#include "support/CityData.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "DispatchFuzz.h"

#include <cstdint>
#include <string>

namespace {

const int kCommands[] = {
    clan_war_cmd::WAR_INFO,
    clan_war_cmd::WAR_CITY_INFO,
    clan_war_cmd::DONATE_TROOP,
    clan_war_cmd::REMOVE_TROOP,
    clan_war_cmd::EDIT_MAP,
    clan_war_cmd::USER_ATTACKING,
    clan_war_cmd::USER_ATTACKED,
    clan_war_cmd::CLAN_RANK,
    clan_war_cmd::MAP_READY,
    clan_war_cmd::REQUEST_TROOP,
    clan_war_cmd::TROOP_INFO,
    clan_war_cmd::CLAN_HISTORY,
    clan_war_cmd::ATTACK_ENEMY,
    clan_war_cmd::REPLAY_CLAN_WAR,
    clan_war_cmd::TOURNAMENT_INFO,
    clan_war_cmd::TOURNAMENT_MEMBERS,
    clan_war_cmd::TOURNAMENT_BETS,
    city_cmd::EDIT_MAP,
    city_cmd::SAVE_MAP,
    city_cmd::GET_MAP_DATA,
};
constexpr size_t kCount = sizeof(kCommands) / sizeof(kCommands[0]);

template <class T> T* make(int id, const std::string& type) {
    auto* o = new T();
    o->id = id;
    o->type = type;
    return o;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    startInput();
    const int command = pickedCommand(kCommands, data);
    testing_support::setCity({make<TownHallObject>(1, "TOW_1"), make<DecorationObject>(2, "DEC_1")});
    GameDataMgr* player = GameDataMgr::getInstance();
    player->myInfo.userId = 1;
    player->myInfo.clan.id = 1;
    GameDataMgr::gameState = (data[0] / kCount) % 2 ? GameState::kClanWarMap : 0;
    dispatchReply(command, data, size);
    return 0;
}
