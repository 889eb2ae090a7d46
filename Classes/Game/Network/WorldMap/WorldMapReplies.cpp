#include "Game/Network/WorldMap/WorldMapReplies.h"

#include "Game/Network/WorldMap/WorldMapCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/ServerCommunication.h"

namespace {

// The donation gift taken: the clan's detail (and its uranium) is asked for again.
int uraniumDevoteGift(ServerCommunication& s, CPacket* p) {
    reply_reading::Reply<CmdReceiveErrorCode> x(p);
    if (x.ok()) s.sendGetClanDetail(GameDataMgr::getInstance()->myInfo.clan.id);
    return x.code();
}

} // namespace

namespace world_map_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace world_map_cmd;
    using reply_reading::nothingButCode;
    using reply_reading::onlyLogged;
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {ISLAND_MAP_INFO, onlyLogged},    // the world-map manager
        {HARVEST_URANIUM, onlyLogged},    // the world-map manager
        {ATTACK_OCCUPY, onlyLogged},      // the world-map manager
        {HELP_OCCUPY, onlyLogged},        // the world-map manager
        {ISLAND_GIFT, onlyLogged},        // the world-map manager
        {MORE_GIFT, onlyLogged},          // the world-map manager
        {UPDATE_HELP_OCCUPY, onlyLogged}, // the world-map manager
        {HELP_OCCUPY_INFO, onlyLogged},   // the world-map manager
        {URANIUM_DEVOTE_GIFT, uraniumDevoteGift},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace world_map_replies
