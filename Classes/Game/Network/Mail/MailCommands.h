#pragma once
// The command ids of the clan chat and the mail of the game server (the world chat has its own connection, chat_cmd).
namespace mail_cmd {

constexpr int SEND_CLAN_CHAT = 4001;
constexpr int CLAN_CHAT_LINE = 4002;
constexpr int GET_CLAN_CHAT = 4003;
constexpr int HOLY_WATER_RECEIVED = 4007;
constexpr int DICE_FROM_DONATE = 4008;
constexpr int GET_MAIL = 4010;
constexpr int DELETE_MAIL = 4011;
constexpr int NEW_MAIL = 4012;
constexpr int RECEIVE_GIFT_IN_MAIL = 4013;
constexpr int GET_MAIL_V3 = 4014;
constexpr int SHARE_REPLAY = 4009;

} // namespace mail_cmd
