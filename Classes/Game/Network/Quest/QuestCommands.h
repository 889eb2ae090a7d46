#pragma once
// The command ids of the daily quests and the goblin shop.
namespace quest_cmd {

constexpr int DAILY_QUEST_INFO = 6003;
constexpr int DAILY_QUEST_REWARD = 6004;
constexpr int DAILY_QUEST_NUMBER = 6005;
constexpr int GOBLIN_STORE = 6008;

} // namespace quest_cmd
