#pragma once
// The command ids of the world map.
namespace world_map_cmd {

constexpr int ISLAND_MAP_INFO = 14001;
constexpr int HARVEST_URANIUM = 14003;
constexpr int ATTACK_OCCUPY = 14004;
constexpr int HELP_OCCUPY = 14005;
constexpr int ISLAND_GIFT = 14006;
constexpr int MORE_GIFT = 14007;
constexpr int UPDATE_HELP_OCCUPY = 14008;
constexpr int HELP_OCCUPY_INFO = 14009;
constexpr int URANIUM_DEVOTE_GIFT = 14010;

} // namespace world_map_cmd
