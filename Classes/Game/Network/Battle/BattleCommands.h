#pragma once
// The command ids of battles and replays.
namespace battle_cmd {

constexpr int GET_BATTLE_INFO = 9001; // find a match, or a single-player or island battle
constexpr int ADD_TROOP = 9002;
constexpr int END_BATTLE = 9003;
constexpr int ATTACK_OVER = 9007; // the attack on the player's city is over
constexpr int GET_SINGLE_MAP_INFO = 9009;
constexpr int REPLAY_BATTLE_LIST = 9010;
constexpr int REPLAY_BATTLE_INFO = 9011;
constexpr int ACK_BATTLE = 9012;
constexpr int REVENGE = 9013;
constexpr int BATTLE_UPDATE = 9014;
constexpr int ROCK_MAZE_ATTACK = 9015;
constexpr int ROCK_MAZE_BATTLE = 9016;
constexpr int ATTACK_OCCUPY = 9017;
constexpr int OLYMPUS_ATTACK = 9018;
constexpr int VIEW_SHARED_REPLAY = 9019;
constexpr int ATTACK_FRIEND = 9036;
constexpr int DEBUG_REPLAY_BATTLE_INFO = 9038;
constexpr int RES_ISLAND_ATTACK = 9037; // a resource island's raid

} // namespace battle_cmd
