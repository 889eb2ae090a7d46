#pragma once
// The path the maze walker takes to a chosen slot, as request 7042 reports it. The maze keeps for
// each cell of its grid (15 columns, row after row) a step code leading one cell back towards the
// start, 0 where the path ends: the column moves by the code's remainder by 2 (with its sign) and
// the row by its quotient by 2, rounded towards zero.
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

// Request 7042 for the chosen cell: int n, then the n cells farthest first (int column, int row),
// which are appended in that order to the walked path. Without a path nothing is sent.
bool sendPath(const std::vector<int>& stepCodes, Cell chosen, std::vector<Cell>& walkedPath);

} // namespace rock_maze
