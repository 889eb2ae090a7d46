/*
 * Joins the rows of the areas into one list, builds the lookup table from it and answers lookups
 * by command id. The table is made on the first call of find or rowCount and kept from then on, so
 * later calls only search it. Its rows never change after that, so a pointer returned by find
 * stays good while the table lives.
 */
#include "Game/Network/ReplyDispatchTable.h"

#include "Game/Network/Achievement/AchievementReplies.h"
#include "Game/Network/Battle/BattleReplies.h"
#include "Game/Network/City/CityReplies.h"
#include "Game/Network/Clan/ClanReplies.h"
#include "Game/Network/ClanWar/ClanWarReplies.h"
#include "Game/Network/Event/EventReplies.h"
#include "Game/Network/Friend/FriendReplies.h"
#include "Game/Network/Login/LoginReplies.h"
#include "Game/Network/Mail/MailReplies.h"
#include "Game/Network/Payment/PaymentReplies.h"
#include "Game/Network/Player/PlayerReplies.h"
#include "Game/Network/Quest/QuestReplies.h"
#include "Game/Network/Tournament/TournamentReplies.h"
#include "Game/Network/Training/TrainingReplies.h"
#include "Game/Network/WorldMap/WorldMapReplies.h"
#include "Game/Network/RockMaze/RockMazeReplies.h"
#include "Game/Network/Olympus/OlympusReplies.h"
#include "Game/Network/Daily/DailyReplies.h"
#include "Game/Network/Bomber/BomberReplies.h"
#include "Game/Network/ResIsland/ResIslandReplies.h"

namespace {

// The order of these calls does not affect lookups, because the table sorts the rows by id. An id
// must still come from one area only: std::sort keeps no order among equal ids, so which of two
// such rows find returns is not settled here.
std::vector<ReplyDispatchTable::Row> gatherRows() {
    std::vector<ReplyDispatchTable::Row> rows;
    login_replies::addRows(rows);
    player_replies::addRows(rows);
    city_replies::addRows(rows);
    training_replies::addRows(rows);
    battle_replies::addRows(rows);
    clan_war_replies::addRows(rows);
    clan_replies::addRows(rows);
    mail_replies::addRows(rows);
    event_replies::addRows(rows);
    quest_replies::addRows(rows);
    achievement_replies::addRows(rows);
    payment_replies::addRows(rows);
    tournament_replies::addRows(rows);
    world_map_replies::addRows(rows);
    friend_replies::addRows(rows);
    rock_maze_replies::addRows(rows);
    olympus_replies::addRows(rows);
    daily_replies::addRows(rows);
    bomber_replies::addRows(rows);
    res_island_replies::addRows(rows);
    return rows;
}

const ReplyDispatchTable::Table& table() {
    static const ReplyDispatchTable::Table rows(gatherRows(), "dispatch table");
    return rows;
}

} // namespace

// Null is an ordinary answer here: onReceived then runs no case and reports 0.
const ReplyDispatchTable::Row* ReplyDispatchTable::find(int commandId) { return table().find(commandId); }

int ReplyDispatchTable::rowCount() { return table().rowCount(); }
