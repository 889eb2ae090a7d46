/*
 * Finds the king's way over the maze grid and sends it, and adds a draw without repeats and a
 * countdown. A search from the selected cell leaves in each cell it reaches a code pointing one
 * step back. walkBack follows these codes from a chosen cell to the 0 at the start, and pathTo and
 * sendPath turn the result round into walking order. Marks stay until clearMarks or load, and a
 * marked cell is not entered again, so clear them before a new search.
 */
#include "Game/Events/RockMazePath.h"

#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace rock_maze {

namespace {

// The number of codes sets the grid's height. The column needs its own test because (15, 0) would
// otherwise read the code of (0, 1), and the long long product keeps a huge row from overflowing.
bool onGrid(const std::vector<int>& codes, Cell c) {
    if (c.column < 0 || c.column >= kColumns || c.row < 0) return false;
    return static_cast<long long>(c.row) * kColumns + c.column < static_cast<long long>(codes.size());
}

int codeAt(const std::vector<int>& codes, Cell c) {
    return codes[static_cast<size_t>(c.row) * kColumns + static_cast<size_t>(c.column)];
}

} // namespace

bool walkBack(const std::vector<int>& stepCodes, Cell chosen, std::vector<Cell>& out) {
    out.clear();
    Cell c = chosen;
    // A path visits each cell once at most; more steps than cells means a circle.
    const size_t limit = stepCodes.size();
    while (true) {
        if (!onGrid(stepCodes, c)) {
            engine::log("rock maze: the path from (%d, %d) leaves the grid at (%d, %d)", chosen.column, chosen.row,
                        c.column, c.row);
            out.clear();
            return false;
        }
        const int d = codeAt(stepCodes, c);
        if (d == 0) return true;
        if (out.size() >= limit) {
            engine::log("rock maze: the path from (%d, %d) does not end within %d cells", chosen.column, chosen.row,
                        static_cast<int>(limit));
            out.clear();
            return false;
        }
        out.push_back(c);
        // Code -1 has remainder -1 and quotient 0, one column left; code 2 has remainder 0 and
        // quotient 1, one row down.
        c.column += d % 2;
        c.row += d / 2;
    }
}

bool sendPath(const std::vector<int>& stepCodes, Cell chosen, std::vector<Cell>& walkedPath) {
    std::vector<Cell> cells;
    if (!walkBack(stepCodes, chosen, cells)) return false;
    auto* packet = new CmdSendCustomMessage(static_cast<short>(event_cmd::SELECT_SLOT));
    // Four bytes for the count and eight for each cell, so three cells take 28; keep this in step
    // with the putInt calls below.
    packet->reserveBody(static_cast<int>(4 + 8 * cells.size()));
    packet->putInt(static_cast<int>(cells.size()));
    walkedPath.clear();
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        packet->putInt(it->column);
        packet->putInt(it->row);
        walkedPath.push_back(*it);
    }
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
    return true;
}

void Board::load(const std::vector<int>& from) {
    for (size_t i = 0; i < kinds.size(); ++i) kinds[i] = i < from.size() ? from[i] : 5;
    clearMarks();
}

int Board::kindAt(Cell c) const { return onBoard(c) ? kinds[index(c)] : 5; }

void Board::setKind(Cell c, int kind) {
    if (onBoard(c)) kinds[index(c)] = kind;
}

int Board::markAt(Cell c) const { return onBoard(c) ? reach[index(c)] : 0; }

bool Board::checkMove(Cell c) const {
    constexpr int kNoCell = 5;
    // The selected cell keeps mark 0, so without its own test the search would mark it and the way
    // back would not end there.
    return onBoard(c) && !(c == selectedCell) && kinds[index(c)] != kNoCell && reach[index(c)] == 0;
}

std::vector<Cell> Board::markReach(int steps) {
    constexpr int kBattlePoint = 2;
    struct Step {
        int dc, dr, mark;
    };
    static const Step kSteps[] = {{-1, 0, kFromRight}, {1, 0, kFromLeft}, {0, -1, kFromBelow}, {0, 1, kFromAbove}};
    std::vector<Cell> marked;
    if (!onBoard(selectedCell)) return marked;
    // walkBack stops at 0; a mark left here by an earlier search would lead paths on past the
    // start.
    reach[index(selectedCell)] = 0;
    std::vector<Cell> frontier = {selectedCell};
    for (int s = 0; s < steps && !frontier.empty(); ++s) {
        std::vector<Cell> next;
        for (const Cell& c : frontier) {
            // This holds for the selected cell too: while its kind is 2, nothing is marked.
            if (kinds[index(c)] == kBattlePoint) continue;
            for (const Step& d : kSteps) {
                const Cell n{c.column + d.dc, c.row + d.dr};
                if (!checkMove(n)) continue;
                reach[index(n)] = d.mark;
                next.push_back(n);
                marked.push_back(n);
            }
        }
        frontier.swap(next);
    }
    return marked;
}

void Board::clearMarks() { std::fill(reach.begin(), reach.end(), 0); }

bool Board::hasMarks() const {
    return std::any_of(reach.begin(), reach.end(), [](int m) { return m != 0; });
}

std::vector<Cell> Board::pathTo(Cell chosen) const {
    std::vector<Cell> back;
    if (!onBoard(chosen) || reach[index(chosen)] == 0) return back;
    if (!walkBack(reach, chosen, back)) return {};
    return std::vector<Cell>(back.rbegin(), back.rend());
}

int direction(Cell from, Cell to) {
    constexpr int kLeft = 7, kRight = 3, kUp = 1, kDown = 5;
    if (to.column < from.column) return kLeft;
    if (to.column > from.column) return kRight;
    return to.row < from.row ? kUp : kDown;
}

// From (0, 9) along (1, 9), (2, 9), (3, 9) the ends are (2, 9) and (3, 9): the run stops growing
// when one cell is left.
std::vector<Cell> segmentEnds(Cell from, const std::vector<Cell>& path) {
    std::vector<Cell> ends;
    size_t i = 0;
    Cell at = from;
    while (i < path.size()) {
        Cell target = path[i++];
        const int dir = direction(at, target);
        // More than one cell left after the target and the next one straight on: walk on.
        while (path.size() - i > 1 && direction(target, path[i]) == dir) target = path[i++];
        ends.push_back(target);
        at = target;
    }
    return ends;
}

std::vector<int> drawThree(int n, int (*draw)(int lo, int hi)) {
    constexpr int kSlots = 3;
    std::vector<int> drawn;
    if (n < kSlots) {
        engine::log("rock maze: %d packages cannot fill %d slots", n, kSlots);
        return drawn;
    }
    std::vector<int> left(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) left[static_cast<size_t>(i)] = i;
    for (int k = 1; k <= kSlots; ++k) {
        int at = draw(0, n - k + 1);
        if (at < 0 || at > n - k) at = n - k; // a draw out of its range takes the last place
        drawn.push_back(left[static_cast<size_t>(at)]);
        // The last open place fills the gap, so no entry comes twice. With n = 5 and a first draw
        // of 1, entry 4 moves to place 1 and the next draw covers places 0 to 3.
        left[static_cast<size_t>(at)] = left[static_cast<size_t>(n - k)];
    }
    return drawn;
}

int secondsLeft(int length, int start, int tick) {
    constexpr int kTicksPerSecond = 30;
    // Whole seconds only: with length 60, 45 ticks after the start leave 59.
    const int left = length - (tick - start) / kTicksPerSecond;
    return left > 0 ? left : 0;
}

} // namespace rock_maze
