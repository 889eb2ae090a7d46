#pragma once
// The game states of GameDataMgr::gameState (and of BattleMgr::battleState, the state a battle
// began in). Only CityMgr::setState changes the game state once the player state exists; the
// battle's end screen sets "going home" and the result "shown" as their own steps.
#include <initializer_list>

namespace GameState {

constexpr int kBeforeLogin = -2; // until the player state is made
constexpr int kResultShown = -1; // also the battle kind after the world map resets it
constexpr int kOwnCity = 0;
constexpr int kAttack = 1; // also revenge, Olympus and tutorial battles
constexpr int kVisit = 2;
constexpr int kReplay = 4;
constexpr int kSinglePlayer = 5;
constexpr int kGoingHome = 6;     // after a result
constexpr int kLayoutEditing = 7; // also the photo-sharing mode
constexpr int kRockMaze = 8;
constexpr int kWorldMap = 9;
constexpr int kIsland = 10;
constexpr int kClanWarMap = 11;
constexpr int kScouting = 12;
constexpr int kClanWarAttack = 13;
constexpr int kClanWarReplay = 14;
constexpr int kFriendly = 15;
constexpr int kIslandList = 16; // an island attack from the island list

constexpr bool stateIn(int state, std::initializer_list<int> states) {
    for (int s : states)
        if (s == state) return true;
    return false;
}

constexpr bool isReplay(int state) { return state == kReplay || state == kClanWarReplay; }

} // namespace GameState
