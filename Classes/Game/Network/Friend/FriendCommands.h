/*
 * Numbers the commands for friends, messages, gifts and invitations, in one unbroken run from
 * 16001 to 16022. The rows built in FriendReplies.cpp use these ids to tie a reply to its handler,
 * so changing a number sends that reply somewhere else.
 */
#pragma once
// The command ids of the friends and the messages.
namespace friend_cmd {

constexpr int SET_PONTIX_ID = 16001;
constexpr int PONTIX_FRIENDS = 16002;
constexpr int GET_MESSAGES = 16003;
constexpr int SEND_MESSAGE = 16004;
constexpr int DELETE_MESSAGE = 16005;
constexpr int NEW_MESSAGE = 16006;
constexpr int GIFT_INFO = 16007;
constexpr int INVITE_GIFT = 16008;
constexpr int OFFLINE_GIFT = 16009;
constexpr int SEND_GIFT = 16010;
constexpr int MESSAGE_ACTION = 16011;
constexpr int NEW_GIFT = 16012;
constexpr int GAME_FRIENDS = 16013;
constexpr int MAKE_FRIEND = 16014;
constexpr int ANSWER_FRIEND_REQUEST = 16015;
constexpr int FRIEND_REQUESTS = 16016;
constexpr int REPLAY_OF_FRIEND_ATTACK = 16017;
constexpr int UNFRIEND = 16018;
constexpr int NEW_FRIEND_REQUEST = 16019;
constexpr int INVITE_INFO = 16020;
constexpr int INVITE = 16021;
constexpr int INVITE_REWARD = 16022;

} // namespace friend_cmd
