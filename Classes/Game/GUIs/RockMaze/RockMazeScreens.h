#pragma once
// The maze's dialogs behind RockMazeView: the board, its shops, the received troops, the finish
// and the battle's package shop. Keeps nothing: each call finds the dialog.
#include "Game/Views/RockMazeView.h"

class RockMazeScreens : public RockMazeView {
public:
    bool boardRunning() override;
    void openBoard() override;
    void reloadBoard() override;
    void updateCounters() override;
    void boardLoop() override;
    void walk(int kind) override;
    void moveRefused() override;
    void diceRolled(int value) override;
    void rollRefused() override;
    void kingPlaced() override;
    void diceBought(int pack) override;
    void troopBought() override;
    void packageBought(int index) override;
    void showFinish() override;
    void quickFinished(bool accepted) override;
    void showReceivedTroops(const std::vector<TroopStruct>& troops) override;
};
