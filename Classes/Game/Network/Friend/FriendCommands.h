#pragma once
// The command ids of the friends in use so far.
namespace friend_cmd {

constexpr int REPLAY_OF_FRIEND_ATTACK = 16017;

} // namespace friend_cmd
