#pragma once
// The command ids of the daily quests and the goblin shop.
namespace quest_cmd {

constexpr int DAILY_QUEST_INFO = 6003;
constexpr int DAILY_QUEST_REWARD = 6004;
constexpr int DAILY_QUEST_NUMBER = 6005;
constexpr int GOBLIN_STORE = 6008;
constexpr int QUICK_FINISH_DAILY_QUEST = 6006;
constexpr int RESET_QUEST = 6007;
constexpr int BUY_GOBLIN_SHOP = 6009;
constexpr int RESET_SHOP = 6010;

} // namespace quest_cmd
