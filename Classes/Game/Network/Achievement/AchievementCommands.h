#pragma once
// The command ids of the achievements.
namespace achievement_cmd {

constexpr int REWARD_ACHIEVEMENT = 8001;
constexpr int ACHIEVEMENT_INFO = 8002;

} // namespace achievement_cmd
