// The dispatcher's cases of the player, city, battle, item and training replies over arbitrary
// payloads: the first two bytes pick a command of these groups, the rest is the reply after its
// command id (error byte and body). A case must never read outside the payload, act on a short
// body, or crash in the handler it calls.
#include "support/CityData.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/Rose.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/Training/TrainingCommands.h"
#include "DispatchFuzz.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Rows whose cases read a body or act on the city; rows that quit or restart the application are
// left out.
const int kCommands[] = {
    player_cmd::GET_PLAYER_INFO,
    city_cmd::GET_BUILDING_INFO,
    training_cmd::GET_TROOP_INFO,
    player_cmd::BUY_RES,
    player_cmd::UPDATE_TUT,
    player_cmd::UPDATE_COIN,
    player_cmd::UP_LEVEL,
    player_cmd::GET_CUR_TIME,
    player_cmd::GET_RANK,
    player_cmd::BUY_SHIELD,
    player_cmd::COIN_AND_DARK_ELIXIR,
    player_cmd::PROMO_G,
    player_cmd::BEING_ATTACKED,
    player_cmd::CRAZY_GIFT,
    player_cmd::UPDATE_URANIUM,
    player_cmd::BUY_URANIUM,
    player_cmd::CLAN_SKILL_INFO,
    city_cmd::PLACE_BUILDING,
    city_cmd::MOVE_OBJ,
    city_cmd::UPGRADE,
    city_cmd::COLLECT,
    city_cmd::FINISH,
    city_cmd::QUICK_FINISH,
    city_cmd::FINISH_REMOVE_OBSTACLE,
    city_cmd::REBUILD_CLAN_CASTLE,
    city_cmd::CLEAN_GRAVE_STONES,
    city_cmd::RESET_DECORATION,
    city_cmd::HARVEST_ROSE,
    city_cmd::UPDATE_ROSE_TYPE,
    city_cmd::FINISH_REMOVE_ROSE,
    city_cmd::OPEN_JEWEL_SLOT,
    city_cmd::INSERT_JEWELS,
    city_cmd::REPAIR_TRAP,
    city_cmd::CHANGE_THEME,
    battle_cmd::GET_BATTLE_INFO,
    battle_cmd::ADD_TROOP,
    battle_cmd::GET_SINGLE_MAP_INFO,
    battle_cmd::REPLAY_BATTLE_LIST,
    battle_cmd::REPLAY_BATTLE_INFO,
    battle_cmd::REVENGE,
    battle_cmd::BATTLE_UPDATE,
    player_cmd::GET_ITEM_INFO,
    training_cmd::TRAIN_TROOP,
    training_cmd::CANCEL_TRAIN_TROOP,
    training_cmd::FINISH_TRAIN_TROOP,
    training_cmd::QUICK_TRAINING,
    training_cmd::RESEARCH,
    training_cmd::CREATE_SPELL,
    training_cmd::CANCEL_SPELL,
    training_cmd::FINISH_SPELL,
    training_cmd::UPDATE_BARRACK,
    payment_cmd::TRANSITION_ID,
    payment_cmd::TRANSITION_SMS,
    payment_cmd::IAP_APPLE_VALIDATE,
    clan_cmd::CLAN_URANIUM,
};

template <class T> T* make(int id, const std::string& type) {
    auto* o = new T();
    o->id = id;
    o->type = type;
    return o;
}

// The ids the cases look objects up by, small numbers as a fuzzer writes them.
void city() {
    testing_support::setCity({make<TownHallObject>(1, "TOW_1"), make<BarrackObject>(2, "BAR_1"),
                              make<ResourcesObject>(5, "RES_1"), make<TrapObject>(12, "TRA_1"),
                              make<DecorationObject>(13, "DEC_1"), make<Rose>(15, "ROS_1"),
                              make<ObstacleObject>(20, "OBS_1"), make<SpellFactoryObject>(30, "SPF_1")});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    startInput();
    const int command = pickedCommand(kCommands, data);
    city();
    dispatchReply(command, data, size);
    return 0;
}
