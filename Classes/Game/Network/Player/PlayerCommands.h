#pragma once
// The command ids of the player's profile, money, clock and items.
namespace player_cmd {

constexpr int GET_PLAYER_INFO = 1001;
constexpr int VISIT_FRIEND = 1006;
constexpr int BUY_RES = 1008;
constexpr int UPDATE_TUT = 1009;
constexpr int UPDATE_COIN = 1010; // a card payment's new balance
constexpr int CHANGE_NAME = 1011;
constexpr int UP_LEVEL = 1013;
constexpr int GET_CUR_TIME = 1015;
constexpr int GET_RANK = 1016;
constexpr int BUY_SHIELD = 1018;
constexpr int COIN_AND_DARK_ELIXIR = 1019;
constexpr int PROMO_G = 1025;
constexpr int DISCONNECT = 1032;
constexpr int BEING_ATTACKED = 1033;
constexpr int SPENDING_GIFT_INFO = 1035;
constexpr int ROLL_GIFT_DICE = 1036;
constexpr int CRAZY_GIFT = 1038;
constexpr int QUIT = 1039; // the settings dialog's log-out
constexpr int UPDATE_URANIUM = 1040;
constexpr int BUY_URANIUM = 1044;
constexpr int FIRST_TIME_CHARGING = 1041;
constexpr int INVESTMENT_REWARD = 1042;
constexpr int INVESTMENT_CHEST = 1043;
constexpr int CLAN_SKILL_INFO = 1045;

constexpr int GET_ITEM_INFO = 10001;
constexpr int USE_TIME_ITEM = 10003;
constexpr int USE_RES_ITEM = 10005;
constexpr int USE_HOLY_WATER = 10006;

} // namespace player_cmd
