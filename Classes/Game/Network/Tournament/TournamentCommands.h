#pragma once
// The command ids of the weekly farm ranking.
namespace tournament_cmd {

constexpr int TOP_FARM = 13001;
constexpr int RECEIVE_GIFT_TOP = 13002;
constexpr int LAST_TOP = 13004;

} // namespace tournament_cmd
