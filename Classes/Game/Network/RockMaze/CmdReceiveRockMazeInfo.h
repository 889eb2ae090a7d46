#pragma once
// Reply 7040: the whole maze run. Seven ints (runs played today, board, column, row, dice, level,
// unwalked throw), four bools (key, free troops taken, finished, free dice shown), the troops
// (string type, int level, int count), the rewards (int type, int level, int count) and the
// board's special cells (seven ints each).
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/TroopStruct.h"

#include <vector>

struct RockMazeNode {
    int kind = 0;
    int col = 0;
    int row = 0;
    int used = 0;
    int configIndex = 0;
    int opponentId = 0;
    int attempts = 0;
};

// A reward as the server lists it; the manager makes the item record of it.
struct RockMazeReward {
    int type = 0;
    int level = 0;
    int count = 0;
};

struct RockMazeState {
    int playsToday = 0;
    int mapIndex = 0;
    int curCol = 0;
    int curRow = 0;
    int numDice = 0;
    int level = 0;
    int pendingDice = 0;
    bool hasKey = false;
    bool freeTroopTaken = false;
    bool isFinished = false;
    bool freeDiceShown = false;
    std::vector<TroopStruct> troops;
    std::vector<RockMazeReward> rewards;
    std::vector<RockMazeNode> nodes;
};

class CmdReceiveRockMazeInfo : public CPacket {
public:
    static constexpr int kTroopMin = 2 + 4 + 4;
    static constexpr int kRewardBytes = 4 * 3;
    static constexpr int kNodeBytes = 4 * 7;
    // A board has 150 cells; a run cannot hold more troops or rewards than that many kinds.
    static constexpr int kMaxEntries = 150;

    CmdReceiveRockMazeInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    RockMazeState state;

private:
    bool complete = false;
};
