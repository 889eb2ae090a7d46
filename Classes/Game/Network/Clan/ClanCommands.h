/*
 * Gives compile-time names to the clan command numbers, which lie between 3001 and 3037 and are
 * all distinct.
 */
#pragma once
// The command ids of the clans: the clan itself, its members, troop requests and skills.
namespace clan_cmd {

constexpr int DONATE_TROOP = 3001;
constexpr int CREATE_CLAN = 3003;
constexpr int GET_CLAN = 3004;
constexpr int JOIN_CLAN = 3005;
constexpr int LEAVE_CLAN = 3006;
constexpr int KICK_MEMBER = 3008;
constexpr int GET_REQUEST_TROOP = 3013;
constexpr int EDIT_CLAN = 3014;
constexpr int REQUEST_TROOP_MSG = 3015;
constexpr int DONATED_TROOP_MSG = 3016;
constexpr int SEARCH_CLAN = 3017;
constexpr int MEMBER_JOINED = 3018;
constexpr int MEMBER_LEFT = 3019;
constexpr int MEMBER_REMOVED = 3020;
constexpr int MEMBER_CHANGED = 3021;
constexpr int UPDATE_UPGRADE = 3023;
constexpr int QUICK_FINISH_UPGRADE = 3024;
constexpr int CHOOSE_GOD = 3025;
// The reply is parsed by CmdReceiveOnlineMembers.
constexpr int ONLINE_MEMBERS = 3027;
constexpr int MEMBER_ONLINE = 3028;
constexpr int MEMBER_OFFLINE = 3029;
// The reply is parsed by CmdReceiveJoinRequests.
constexpr int JOIN_REQUESTS = 3030;
constexpr int ANSWER_JOIN_REQUEST = 3031;
constexpr int CLAN_ID_CHANGED = 3033;
constexpr int CHANGE_HOLY = 3034;
constexpr int UPGRADE_CLAN_SKILL = 3035;
constexpr int CLAN_URANIUM = 3036;
constexpr int GET_CLAN_DETAIL = 3037;
// From here the numbers leave ascending order, so look through the whole list before adding an id,
// or two commands may share one number.
constexpr int REQUEST_TROOP = 3002;
constexpr int CHANGE_MEMBER_TITLE = 3009;
constexpr int START_UPGRADE = 3022;

} // namespace clan_cmd
