#pragma once
// The rock maze's board: today's 15 x 10 cells, the dice and G counters and the day's time left.
// A throw (7041) marks the cells the king can reach; a tap on one sends the path (7042) and the
// server's move answer walks the king there, where the cell's troops, chest, battle or exit
// wait. The run's state is RockMazeMgr's; the board draws it and keeps its reach marks.
#include "Game/Events/RockMazePath.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <vector>

class KingMini;
struct DataInventoryItem;
namespace engine {
class Sprite;
}

class RockMazeGUI : public BasePopupDialog, public DialogInstance<RockMazeGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/map_rock_maze.json";
    static constexpr int kIconTag = 141;
    static constexpr int kDotTag = 142;
    static constexpr float kRollSeconds = 1.f;
    // The help article's address.
    static constexpr const char* kHelpUrl = "https://brakmoor.example/help/rock-maze";

    static RockMazeGUI* create() { return createDialog<RockMazeGUI>(); }
    static RockMazeGUI* getCurrentInstance() { return getCurInstance(); }
    ~RockMazeGUI() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    std::string typeName() const override { return "RockMazeGUI"; }

    void startDialog() override;
    virtual void loadEventInfo();
    void loadMap();
    void initMap();
    void updateSlot(fr::Button* button, int col, int row);
    virtual void updateGUI();
    // The king's cell: marker, king and what the cell holds.
    virtual void updateCurPoint();
    void rollDice(engine::Ref* sender = nullptr, unsigned event = 0);
    virtual void onRollDice(int value);
    void onRollFinish(float dt = 0);
    // The throw was refused or never answered: the die button again, the arrow on it.
    virtual void onRollRefused();
    void showResultDice();
    void showArrowOnDice(bool shown);
    void createArrowOnDice();
    void updateMoveAble(int steps);
    bool checkMove(int col, int row) const { return board.checkMove({col, row}); }
    void selectSlot(engine::Ref* sender, unsigned event = 0);
    // The move's answer: the king walks the sent path.
    virtual void moveKingMini(int kind);
    // The move was refused: the marks of the standing throw again.
    virtual void onMoveRefused();
    void showBattleGui();
    void openChest(const std::vector<DataInventoryItem>& items);
    void showCurrentChest(engine::Ref* sender = nullptr, unsigned event = 0);
    void finishMaze();
    void getCenterAt(rock_maze::Cell cell, double& x, double& y) const;
    static int getTagSlot(int col, int row) { return col + row * rock_maze::Board::kColumns; }
    // One logic tick: the king walks.
    void loop();
    // Every frame: the day's end and the answers that did not come.
    void checkDay(float dt);

    void close(engine::Ref* sender = nullptr, unsigned event = 0);
    void showTroopShop(engine::Ref* sender = nullptr, unsigned event = 0);
    void showDiceShop(engine::Ref* sender = nullptr, unsigned event = 0);
    void quickFinish(engine::Ref* sender = nullptr, unsigned event = 0);
    void showAddG(engine::Ref* sender = nullptr, unsigned event = 0);
    void showHelp(engine::Ref* sender = nullptr, unsigned event = 0);
    // A die flies from this screen point to the dice button.
    void runFlyEffect(const engine::Vec2& point);

    CustomExt::UIWidget* getRoot() const { return root; }
    const rock_maze::Board& getBoard() const { return board; }
    fr::Button* cellButton(int col, int row) const;
    KingMini* getKing() const { return king; }
    const std::vector<rock_maze::Cell>& getWalkPath() const { return walkPath; }
    bool isArrowOnDice() const { return arrowOnDice; }
    bool isRolling() const { return rolling; }
    fr::Button* getDiceButton() const { return diceButton; }

protected:
    void clearMarks();
    void markUsed(int col, int row, int usedKind);

    CustomExt::UIWidget* root = nullptr;
    int mapIndex = 0;
    rock_maze::Board board;
    engine::Node* mapNode = nullptr; // a child of "panel_map"
    engine::Size mapSize;
    std::vector<fr::Button*> cellButtons; // children of the map node
    engine::Sprite* marker = nullptr;     // retained
    fr::Button* diceButton = nullptr;
    bool rolling = false;
    bool rollFinished = false;
    bool arrowOnDice = false;
    long long dayEnd = 0;
    KingMini* king = nullptr; // retained
    std::vector<rock_maze::Cell> walkPath;
};
