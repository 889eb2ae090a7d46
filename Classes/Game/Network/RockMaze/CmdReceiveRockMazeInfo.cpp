/*
 * Rebuilds the complete maze state from one reply: fixed fields first, then three counted lists.
 * The state is reset before reading and again when the body is refused, so a failed read leaves
 * defaults and not half a board. Each count is checked before its loop runs, and the fields must
 * be read in exactly the order the server writes them.
 */
#include "Game/Network/RockMaze/CmdReceiveRockMazeInfo.h"

#include "Game/Network/ReplyReading.h"

namespace {

// A count the body can hold and the named limit allows.
bool countOk(const MessageBuffer& in, int n, int minBytes, int limit) {
    // Both bounds are needed: the limit caps a large body, countFits catches a count the body
    // cannot hold or a negative one.
    return n <= limit && reply_reading::countFits(in, n, minBytes);
}

} // namespace

bool CmdReceiveRockMazeInfo::readData() {
    return reply_reading::readHeaderAndBody(
        *this, "CmdReceiveRockMazeInfo", complete, [this] { state = RockMazeState(); },
        [this] {
            RockMazeState& s = state;
            s.playsToday = getInt();
            s.mapIndex = getInt();
            s.curCol = getInt();
            s.curRow = getInt();
            s.numDice = getInt();
            s.level = getInt();
            s.pendingDice = getInt();
            s.hasKey = getBool();
            s.freeTroopTaken = getBool();
            s.isFinished = getBool();
            s.freeDiceShown = getBool();
            const int n = getInt();
            // With kTroopMin at 10 bytes, n = 3 and 25 bytes left is refused, as 25 / 10 gives 2.
            if (hasOverrun() || !countOk(*this, n, kTroopMin, kMaxEntries)) return false;
            // Type strings can be longer than the minimum, so this loop may still run past the
            // end. It makes at most 150 rows, and the check after the next count then refuses the
            // body.
            for (int i = 0; i < n; ++i) {
                TroopStruct t;
                t.type = getString();
                t.level = getInt();
                t.count = getInt();
                s.troops.push_back(t);
            }
            const int m = getInt();
            if (hasOverrun() || !countOk(*this, m, kRewardBytes, kMaxEntries)) return false;
            for (int i = 0; i < m; ++i) {
                RockMazeReward r;
                r.type = getInt();
                r.level = getInt();
                r.count = getInt();
                s.rewards.push_back(r);
            }
            const int k = getInt();
            if (hasOverrun() || !countOk(*this, k, kNodeBytes, kMaxEntries)) return false;
            for (int i = 0; i < k; ++i) {
                RockMazeNode node;
                node.kind = getInt();
                node.col = getInt();
                node.row = getInt();
                node.used = getInt();
                node.configIndex = getInt();
                node.opponentId = getInt();
                node.attempts = getInt();
                s.nodes.push_back(node);
            }
            return !hasOverrun();
        });
}
