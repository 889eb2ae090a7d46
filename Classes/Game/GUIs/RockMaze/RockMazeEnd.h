#pragma once
// A maze battle's challenge and how a run ends: the challenge at a battle point (free at first,
// then at a rising price; give up puts the king elsewhere), the finish at the exit or at once for
// G, and another run (three a day).
#include "Game/GUIs/RockMaze/RockMazeDialogs.h"

class ItemButton;

class BatteChallengeGUI : public RockMazeDialog {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/RockMaze_BattlePoint.json";
    static BatteChallengeGUI* create() { return createDialog<BatteChallengeGUI>(); }
    bool init() override;
    std::string typeName() const override { return "BatteChallengeGUI"; }
    void showChallenge(int opponentId, int attempts);
    // Paid, the state is the maze battle's; behind the closed clouds 9016 goes.
    void attack(engine::Ref* sender = nullptr, unsigned event = 0);
    void sendAttack();
    void quit(engine::Ref* sender = nullptr, unsigned event = 0);
    void acceptQuit();
    void buyTroop(engine::Ref* sender = nullptr, unsigned event = 0);
    int getPrice() const { return price; }
    static inline BatteChallengeGUI* current = nullptr; // the one on the stage
    void onExit() override;

protected:
    int price = 0;
    int opponentId = 0;
    int stateBefore = 0;
    bool heldForClouds = false;
};

class RockMazeFinishGui : public RockMazeDialog, public DialogInstance<RockMazeFinishGui> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/RockMaze_Finish.json";
    static RockMazeFinishGui* create() { return createDialog<RockMazeFinishGui>(); }
    bool init() override;
    std::string typeName() const override { return "RockMazeFinishGui"; }
    // The quick-finish offer.
    void startDialog() override;
    // At the exit: the run's rewards, the key left out.
    void showFinishMaze();
    void quickFinish(engine::Ref* sender = nullptr, unsigned event = 0);
    void accept();
    void onClickOk(engine::Ref* sender = nullptr, unsigned event = 0);
    // The run is over: the rewards fly, one more run counted, the retry offer.
    void onGetQuickFinishRockMaze();
    void close(engine::Ref* = nullptr, unsigned = 0) { closeDialog(); }
    int getPrice() const { return price; }
    size_t rewardCount() const { return rewards.size(); }

protected:
    void placeRewards(const std::vector<DataInventoryItem>& items, int breakAt);
    std::vector<ItemButton*> rewards; // children of "panel_gift"
    int price = 0;
};

class RockMazeRetry : public RockMazeDialog, public DialogInstance<RockMazeRetry> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/maze_reward.json";
    static RockMazeRetry* create() { return createDialog<RockMazeRetry>(); }
    bool init() override;
    std::string typeName() const override { return "RockMazeRetry"; }
    void startDialog() override;
    void retryMaze(engine::Ref* sender = nullptr, unsigned event = 0);
    // The board goes, then this.
    void close(engine::Ref* sender = nullptr, unsigned event = 0);
    int getPrice() const { return price; }

protected:
    int price = 0;
};
