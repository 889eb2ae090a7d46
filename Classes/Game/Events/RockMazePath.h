#pragma once
// The path the maze walker takes to a chosen slot, as request 7042 reports it. The maze keeps for
// each cell of its grid (15 columns, row after row) a step code leading one cell back towards the
// start, 0 where the path ends: the column moves by the code's remainder by 2 (with its sign) and
// the row by its quotient by 2, rounded towards zero.
#include <cstddef>
#include <vector>

namespace rock_maze {

constexpr int kColumns = 15;

struct Cell {
    int column = 0;
    int row = 0;
    bool operator==(const Cell& o) const { return column == o.column && row == o.row; }
};

// The cells from the chosen one back to (not including) the first whose code is 0, in the order
// walked. A walk that leaves the grid, or that has not ended after as many steps as the grid has
// cells (the codes go round in a circle), is no path: false, with a log line.
bool walkBack(const std::vector<int>& stepCodes, Cell chosen, std::vector<Cell>& out);

// Request 7042 for the chosen cell: int n, then the n cells in walking order, from the first step
// to the chosen cell (int column, int row); the walked path becomes those cells. Without a path
// nothing is sent and the walked path stays as it was.
bool sendPath(const std::vector<int>& stepCodes, Cell chosen, std::vector<Cell>& walkedPath);

// The board as the king walks it: each cell's kind and reach mark, and the cell he stands on.
class Board {
public:
    static constexpr int kColumns = 15;
    static constexpr int kRows = 10;
    static constexpr int kCells = kColumns * kRows;

    // Reach marks: how a cell was reached (the way back is the mark's opposite).
    static constexpr int kFromRight = 1;
    static constexpr int kFromLeft = -1;
    static constexpr int kFromBelow = 2;
    static constexpr int kFromAbove = -2;

    // The kinds row after row; cells missing from `kinds` have none (kind 5).
    void load(const std::vector<int>& kinds);
    int kindAt(Cell c) const;
    void setKind(Cell c, int kind);
    int markAt(Cell c) const;
    bool onBoard(Cell c) const { return c.column >= 0 && c.column < kColumns && c.row >= 0 && c.row < kRows; }

    Cell selected() const { return selectedCell; }
    void select(Cell c) { selectedCell = c; }

    // Marks every cell within `steps` moves of the selected cell, breadth first (left, right, up,
    // down); a battle point is reached but not walked through. The newly marked cells, in order.
    std::vector<Cell> markReach(int steps);
    // A cell the search may mark: on the board, not the selected cell, a cell at all, unmarked.
    bool checkMove(Cell c) const;
    void clearMarks();
    bool hasMarks() const;
    // The marked cell's path from the first step to it; empty for an unmarked cell.
    std::vector<Cell> pathTo(Cell chosen) const;
    const std::vector<int>& marks() const { return reach; }

private:
    static size_t index(Cell c) { return static_cast<size_t>(c.row * kColumns + c.column); }
    std::vector<int> kinds = std::vector<int>(kCells, 5);
    std::vector<int> reach = std::vector<int>(kCells, 0);
    Cell selectedCell{0, kRows - 1};
};

// The segments the king walks a path in: straight runs as one, the last cell always on its own.
std::vector<Cell> segmentEnds(Cell from, const std::vector<Cell>& path);
// The figure's direction from one cell to the next: 7 left, 3 right, 1 up, else 5 (down).
int direction(Cell from, Cell to);

// The battle's package shop: three different entries of n drawn with draw(lo, hi) (a value from
// lo up to, not including, hi); none when n is below three.
std::vector<int> drawThree(int n, int (*draw)(int lo, int hi));
// Seconds left of a countdown of `length` seconds begun at tick `start`, at 30 ticks a second;
// never below 0.
int secondsLeft(int length, int start, int tick);

} // namespace rock_maze
