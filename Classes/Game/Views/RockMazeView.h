#pragma once
// What the rock-maze manager asks of the maze's dialogs: the board, its shops, the finish and the
// battle's package shop. Installed by the maze screens at launch; neutral (nothing shown, no board
// running) until then.
#include "Engine/Utility/GameProvider.h"
#include "Game/Data/TroopStruct.h"

#include <vector>

class RockMazeView : public GameProvider<RockMazeView> {
public:
    virtual ~RockMazeView() = default;

    // The board dialog exists and is on screen.
    virtual bool boardRunning() { return false; }
    // Opens the board (it loads the state itself).
    virtual void openBoard() {}
    // The running board reloads the whole state, refreshes its counters, or runs its king.
    virtual void reloadBoard() {}
    virtual void updateCounters() {}
    virtual void boardLoop() {}
    // The running board's king walks the sent path (move kind 0 plain, 1 camp, 2 battle, 3 chest).
    virtual void walk(int) {}
    // The server refused the chosen path, or never answered: the throw stands again.
    virtual void moveRefused() {}
    // The throw's value came; the throw was refused or not answered (the die is back).
    virtual void diceRolled(int) {}
    virtual void rollRefused() {}
    // The king stands on another cell (the server put him there).
    virtual void kingPlaced() {}
    // A dice pack was bought: the shop flies a die from the pack.
    virtual void diceBought(int) {}
    // A board troop was bought: the troop shop shows the owned troops again.
    virtual void troopBought() {}
    // A battle package was bought: the battle's shop disables its slot.
    virtual void packageBought(int) {}
    // The run's rewards at the exit; the quick finish was answered (true when it went through).
    virtual void showFinish() {}
    virtual void quickFinished(bool) {}
    // The given troops shown in the received-troops dialog (which adds them to the run).
    virtual void showReceivedTroops(const std::vector<TroopStruct>&) {}
};
