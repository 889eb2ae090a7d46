/*
 * Names the numbers that tell the clan-war packets apart. A request and its answer can share one
 * number, as 15001 does for registering. addRows in ClanWarReplies.cpp pairs the ids of incoming
 * packets with their handlers, so a changed value here moves the handler to another packet without
 * a compile error.
 */
#pragma once
// The command ids of the clan war, the challenges and the clan tournament.
namespace clan_war_cmd {

constexpr int REGISTER_WAR = 15001;
constexpr int WAR_INFO = 15002;
constexpr int WAR_CITY_INFO = 15003;
constexpr int DONATE_TROOP = 15004;
constexpr int REMOVE_TROOP = 15005;
constexpr int EDIT_MAP = 15006;
constexpr int USER_ATTACKING = 15009;
constexpr int USER_ATTACKED = 15010;
constexpr int CLAN_RANK = 15015;
constexpr int MAP_READY = 15016;
constexpr int REQUEST_TROOP = 15018;
constexpr int TROOP_INFO = 15019;
constexpr int MODE_DEF_MAP = 15020;
constexpr int TOURNAMENT_INFO = 15021;
constexpr int TOURNAMENT_MEMBERS = 15022;
constexpr int SETUP_TOURNAMENT_MEMBERS = 15023;
constexpr int TOURNAMENT_BET = 15024;
constexpr int TOURNAMENT_BETS = 15025;
constexpr int DIRECTION_MAP = 15027;
constexpr int CHALLENGE = 15028;
constexpr int CHALLENGE_LIST = 15029;
constexpr int CHALLENGE_DETAIL = 15030;
constexpr int CHALLENGE_RESPONSE = 15031;
constexpr int CHALLENGE_BROADCAST = 15032;
constexpr int CHALLENGE_BROADCAST_2 = 15033;
constexpr int RESPONSE_BROADCAST = 15034;
constexpr int RESPONSE_BROADCAST_2 = 15035;
constexpr int CANCEL_CHALLENGE = 15036;
constexpr int CANCEL_BROADCAST = 15037;
constexpr int CANCEL_BROADCAST_2 = 15038;
constexpr int CLAN_HISTORY = 15039;
// The values stop rising here and return to gaps left above, so search the whole list before
// giving a number to a new id.
constexpr int ATTACK_ENEMY = 15007;
constexpr int REPLAY_CLAN_WAR = 15011;
constexpr int WAR_HISTORY_LIST = 15014;
constexpr int TOURNAMENT_BONUS_BET = 15026;

} // namespace clan_war_cmd
