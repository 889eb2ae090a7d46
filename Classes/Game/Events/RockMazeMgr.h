#pragma once
// The rock maze: a daily board of 15 x 10 cells on which a king walks by the die, takes troops at
// camps and rewards in chests, fights at battle points and leaves by the exit with the key. The
// run lives on the game server; the manager keeps its last state (7040), the configuration and
// what the run collected, and hands the replies on to the maze's dialogs (RockMazeView).
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Data/TroopStruct.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/Network/RockMaze/CmdReceiveRockMazeInfo.h"

#include <memory>
#include <rapidjson/document.h>
#include <string>
#include <vector>

class CmdReceivedMazeGift;

namespace rock_maze {

constexpr int kBoardColumns = 15;
constexpr int kBoardRows = 10;
constexpr int kCells = kBoardColumns * kBoardRows;

// Cell kinds of "map" and their used forms.
enum Kind {
    kPath = 0,
    kCamp = 1,
    kBattle = 2,
    kChest = 3,
    kExit = 4,
    kNoCell = 5,
    kBattleWon = 6,
    kChestOpened = 7,
    kCampVisited = 8,
};

// The exit key: an item of type 25, level 1.
constexpr int kKeyType = 25;
// Levels below this one read the tables of this one.
constexpr int kMinLevel = 5;
// Runs a day.
constexpr int kRunsPerDay = 3;
// Repeat attacks beyond this many cost as much as this many.
constexpr int kMaxPricedAttempts = 5;
// A throw or a move the server has not answered after this long is given up.
constexpr int kAnswerSeconds = 15;
// At this map scale and below the screens take their simpler forms.
constexpr double kSmallScreenScale = 0.6;

// A troop type code as a picture name may carry it: three capitals, "_", digits ("ARM_1").
bool isTypeCode(const std::string& code);

} // namespace rock_maze

class RockMazeMgr : public ManagerInstance<RockMazeMgr> {
public:
    virtual ~RockMazeMgr() = default;

    // "json/RockMaze.json", kept for the process.
    void loadConfig();
    // Empties the run's troops and rewards (the day is over).
    void clearData();
    // One city logic tick while the event runs: the running board moves its king.
    virtual void loop();

    // ---- look-ups (each a new list) ----
    // The index in nodes of the first node at that cell, or -1.
    int getIndex(int col, int row) const;
    RockMazeNode* nodeAt(int col, int row);
    // The troops of the camp(s) at that cell, the items of the chest(s) there.
    std::vector<TroopStruct> getTroop(int col, int row) const;
    std::vector<DataInventoryItem> getGift(int col, int row) const;
    // What any chest may also hold, then the key.
    std::vector<DataInventoryItem> getRandomGift() const;
    // Today's free troop package.
    std::vector<TroopStruct> getFreeTroops() const;
    // Shows today's free troops in the received-troops dialog, which adds them.
    void showReceiveTroopFree();
    // Adds to troops, merging with an entry of the same type and level.
    void addToListTroop(const TroopStruct& troop);
    // Adds a chest's item to rewards, merging with an entry of the same type and level; the key
    // marks it held.
    void addReward(const DataInventoryItem& item);
    // The kind of the board's cell (kNoCell off the board or where the configuration has none).
    int boardKind(int col, int row) const;
    // Some chest node is not opened yet.
    bool chestLeft() const;

    // ---- configuration entries ----
    struct DicePack {
        int num = 0;
        int cost = 0;
    };
    struct TroopOffer {
        TroopStruct troop; // count 1 for a single troop, the package's "num" for a package
        int cost = 0;
    };
    int dicePackCount() const;
    bool dicePack(int pack, DicePack& out) const;
    // "troopCost" (single troops) and "troopPackageSale" (battle packages) of the level.
    int troopOfferCount(bool package) const;
    bool troopOffer(bool package, int index, TroopOffer& out) const;
    std::vector<DataInventoryItem> getQuickFinishGift() const;
    int numDiceFree() const;
    // G of a repeat attack (0 for the first), of the quick finish, of another run; -1 when the
    // configuration has no such price.
    int challengePrice(int attempts) const;
    int quickFinishPrice() const;
    int retryPrice() const;

    // ---- paid requests: the G taken here comes back when the server refuses ----
    // Pays the price (CityMgr::useG) for a request of this command: false when refused.
    bool pay(int command, int price);
    // The server answered that request: kept on success, given back on a refusal.
    void settle(int command, bool accepted);

    // ---- throw and move bookkeeping ----
    // A throw went (the die is spent) or a path was sent; now is the synchronised second.
    void rollSent(long long now);
    void moveSent(long long now);
    bool isRollPending() const { return rollSentAt != 0; }
    bool isMovePending() const { return moveSentAt != 0; }
    // A throw or move unanswered for kAnswerSeconds is given up as refused.
    void checkAnswers(long long now);
    // The day is over at now.
    bool dayOver(long long now) const { return now > dayEnd; }

    // ---- replies ----
    void onGetEventRockMazeInfo(const RockMazeState& state);
    void onRollDice(int value);
    void onRollRefused();
    void onMoveRefused();
    void onGetBuyDice(int pack);
    void onGetBuyTroopRockMaze(int index);
    void onGetBuyPackTroop(int index);
    void onGetRockMazeUpdatePos();
    void onGetRockMazeMoveBattle(int col, int row, int opponentId);
    virtual void onGetRockMazeMoveChest(CmdReceivedMazeGift* reply);
    void onGetRockMazeMoveCamp();
    // The exit (7051) and the quick finish (7056): a refusal leaves the run open.
    void onGetRockMazeOut(bool accepted);
    void onGetQuickFinishRockMaze(bool accepted);
    void onGetReceiveTroopFree(int index);
    void onGetRandomInRockMaze(int col, int row);
    // 4008: one die from a clan member, whatever the reply's number.
    void onGetReceiveDiceFromDonate();
    void onGetRockMazeAttack(int value);
    // The king arrived: his cell, and the throw is walked.
    void kingArrived(int col, int row);
    // The run is over on the client: one more run played.
    void runFinished();

    // The configuration; none until it is loaded.
    std::shared_ptr<const rapidjson::Document> mazeConfig;
    int playsToday = 0;
    int mapIndex = 0;
    int curCol = 0;
    int curRow = rock_maze::kBoardRows - 1;
    int numDice = 0;
    int level = rock_maze::kMinLevel;
    int pendingDice = 0;
    int freeTroopIndex = 0;
    bool hasKey = false;
    bool freeTroopTaken = false;
    bool isFinished = false;
    bool freeDiceShown = false;
    // The key of the level-dependent tables.
    std::string levelKey = "5";
    // The reward entry of the current maze battle.
    int attackGiftIndex = 0;
    long long dayEnd = 0;
    std::vector<TroopStruct> troops;
    std::vector<DataInventoryItem> rewards;
    std::vector<RockMazeNode> nodes;
    // The chest the king walks to.
    std::vector<DataInventoryItem> lastChestGift;

protected:
    friend class ManagerInstance<RockMazeMgr>;
    RockMazeMgr();
    // The level table of key (an array), or null.
    const rapidjson::Value* levelTable(const char* key) const;
    const rapidjson::Value* configMember(const char* key) const;

    struct Paid {
        int command = 0;
        int price = 0;
    };
    std::vector<Paid> paid;
    long long rollSentAt = 0;
    long long moveSentAt = 0;
};
