/*
 * Gives names to the numbers that tell one message from another. EventReplies.cpp keys its
 * dispatch rows by them, and the request classes set them with setCommandId, so one id can serve
 * both a request and its answer. The values are shared with the server and have gaps, so each is
 * written out and must not be renumbered here alone.
 */
#pragma once
// The command ids of the server pushes (5xxx) and the seasonal and adventure events (7xxx).
namespace event_cmd {

constexpr int MAINTENANCE = 5006;
constexpr int EVENT_CONFIG = 5015;
constexpr int DAILY_BONUS = 7004;
constexpr int RECEIVE_DAILY_BONUS = 7005;
constexpr int RECEIVE_TH_GIFT = 7006;
constexpr int SHARE_FB = 7007;
constexpr int TOWN_HALL_EVENT = 7008;
constexpr int SHARE_PHOTO_FB = 7009;
constexpr int SHARE_GIFT_LIST = 7010;
constexpr int GIFT_CODE = 7011;
constexpr int ROSE_EVENT = 7013;
constexpr int BUY_SEED_VIP = 7014;
constexpr int OPEN_CHEST = 7015;
constexpr int EXCHANGE_MEDAL = 7017;
constexpr int MEDAL_USERS = 7018;
constexpr int STATUE_LIST = 7019;
constexpr int VIC_STAR_INFO = 7020;
// 7021 and 7022 share a handler, which passes the id on so the manager can tell a paid collection
// from a free one.
constexpr int QUICK_REWARD_VIC_STAR = 7021;
constexpr int GET_REWARD_VIC_STAR = 7022;
constexpr int CARD_ITEM_RECEIVED = 7023;
constexpr int RECEIVE_GIFT_CARD_DAILY = 7024;
constexpr int CARD_EVENT_INFO = 7025;
constexpr int MONTH_GIFT_INFO = 7026;
constexpr int GET_MONTH_GIFT = 7027;
constexpr int RECEIVE_ADD_G_BONUS = 7028;
constexpr int GOAT_EVENT_INFO = 7029;
constexpr int GOAT_FREE = 7030;
// Answered with the same goat list as 7030, but the purchase is settled before the goats are
// handed over.
constexpr int BUY_GOAT = 7031;
constexpr int DROP_GOAT = 7033;
constexpr int GOAT_FROM_FRIEND = 7034;
constexpr int OPEN_LUCKY_ITEM = 7035;
constexpr int UPGRADE_GOAT = 7036;
constexpr int HARVEST_GOAT = 7037;
constexpr int GOAT_RANK = 7039;
constexpr int ROCK_MAZE_INFO = 7040;
constexpr int ROLL_DICE = 7041;
constexpr int SELECT_SLOT = 7042;
constexpr int BUY_DICE = 7043;
constexpr int BUY_TROOP_ROCK_MAZE = 7044;
constexpr int BUY_PACK_TROOP_ROCK_MAZE = 7045;
constexpr int ROCK_MAZE_UPDATE_POS = 7046;
constexpr int ROCK_MAZE_MOVE_BATTLE = 7047;
constexpr int ROCK_MAZE_MOVE_CHEST = 7048;
constexpr int ROCK_MAZE_MOVE_CAMP = 7049;
constexpr int ROCK_MAZE_OUT = 7051;
constexpr int ROCK_MAZE_FREE_TROOP = 7052;
constexpr int ROCK_MAZE_RANDOM = 7054;
constexpr int QUICK_FINISH_ROCK_MAZE = 7056;
constexpr int OLYMPUS_INFO = 7057;
constexpr int OLYMPUS_BUY_DICE = 7058;
constexpr int OLYMPUS_RESET = 7059;
constexpr int OLYMPUS_RECEIVE_GIFT = 7060;
constexpr int SLOT_MACHINE = 7061;
constexpr int GRATEFUL_GIFT = 7062;
constexpr int RES_ISLAND_INFO = 7063;
constexpr int RES_ISLAND_BUY_TICKET = 7064;
constexpr int RES_ISLAND_BUY_SWORD = 7065;
constexpr int RES_ISLAND_RANKING = 7066;
// Sent with three strings; of the answer's codes, 0 and 20 both go to the clan tournament manager.
constexpr int REGISTER_TOP_CLAN_GIFT = 7067;
constexpr int BOMBER_SPIN = 7069;
constexpr int BOMBER_INFO = 7070;

} // namespace event_cmd
