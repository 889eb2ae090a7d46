/*
 * Pins down, piece by piece, how the battle map's path search decides: the graph of nodes, the
 * open list, the estimates, the search built on them, the temporary goals and the regions that
 * answer for goals out of reach. Small grids are written as rows of characters, put on an AreaMap
 * and searched, and the way is compared as text. The nodes themselves carry the search state
 * (cost, parent, opened and closed marks), so what one search leaves behind can reach the next one
 * on the same map, and several tests build on that. Tests that need grid cells or game data run on
 * the application fixture, the others on a bare AreaMap.
 */
#include "support/AppFixture.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/PathFinding/AStar.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {
// A search whose tick and city answer are set by the test. Both go into the choice of the
// estimate, so with them fixed the same arguments give the same way on every run.
class FixedSearch : public AStar {
public:
    using AStar::AStar;
    unsigned currentTick() const override { return tick; }
    bool inOwnCity() const override { return ownCity; }
    unsigned tick = 0;
    bool ownCity = false;
};

// Rows of cells: a digit is the cell type, 'a' to 'j' a cell of building 0 to 9 (type 3).
void draw(AreaMap& map, const std::vector<std::string>& rows) {
    // The row is y and the position in the string is x, so rows[2][5] is the cell (5, 2). The rows
    // may cover less than the map but must not reach past it; cells they leave out keep what they
    // had.
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const char c = rows[y][x];
            AStarNode* node = map.getNode(x, y);
            // A digit sets the type alone. A building id the cell already had stays, so drawing
            // digits over a building does not remove it; a test that draws twice has to reset the
            // id itself.
            if (c >= '0' && c <= '9') map.setType(node, c - '0');
            if (c >= 'a' && c <= 'j') {
                // Type 3 is above modes 1 and 2, so a building's cells block those modes unless
                // the search treats them as part of its goal.
                map.setType(node, 3);
                map.setBuildingId(node, c - 'a');
            }
        }
}

// The same search with a textbook decrease-key: a lowered total moves towards the root.
struct Textbook {
    // The nodes in heap order: position i has its children at 2i + 1 and 2i + 2 and its parent at
    // (i + 1) / 2 - 1, so 3 and 4 both lead to 1. No position is kept on the nodes, so heapIndex
    // is left alone.
    std::vector<AStarNode*> items;
    // Climbs only past a parent with a strictly larger total, so equal totals keep their order
    // here just as in the heap under test. The two then differ in how a lowered total is treated,
    // not in how ties fall.
    void up(std::size_t i) {
        while (i > 0 && items[i]->getTotalDistFromGoal() < items[(i + 1) / 2 - 1]->getTotalDistFromGoal()) {
            std::swap(items[i], items[(i + 1) / 2 - 1]);
            i = (i + 1) / 2 - 1;
        }
    }
    void push(AStarNode* n) {
        items.push_back(n);
        up(items.size() - 1);
    }
    // Must not be called on an empty list. The last node takes the root's place and sinks; with
    // one node left it is copied onto itself and removed, and the loop ends at once because
    // neither child position exists.
    AStarNode* pop() {
        AStarNode* root = items.front();
        items.front() = items.back();
        items.pop_back();
        for (std::size_t i = 0;;) {
            std::size_t c = i, a = 2 * i + 1, b = 2 * i + 2;
            // The first child is tried before the second, and the second has to be strictly below
            // the smaller so far. Of two equal children the first therefore moves up.
            if (a < items.size() && items[a]->getTotalDistFromGoal() < items[c]->getTotalDistFromGoal()) c = a;
            if (b < items.size() && items[b]->getTotalDistFromGoal() < items[c]->getTotalDistFromGoal()) c = b;
            if (c == i) break;
            std::swap(items[i], items[c]);
            i = c;
        }
        return root;
    }
    // Finds the node by a linear scan, which is enough on these small grids. The node moves only
    // to lower positions, so the rest of the scan cannot meet it again.
    void decrease(AStarNode* n) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == n) up(i);
    }
};

// Returns the way in the same text form as found(), so the two can be compared directly. It knows
// nothing of goal buildings, limits or regions. The forms differ when the start is the goal: this
// one gives an empty way, while the search under test names that node.
std::string textbookPath(AreaMap& map, const IAStartHeuristic& h, int sx, int sy, int gx, int gy, int mode) {
    // Every node is reset, not only those of some earlier search, because the map may have just
    // been used by another searcher whose marks this one does not track.
    for (AStarNode* n : map.getNodes()) {
        n->distanceFromStart = 0;
        n->parent = nullptr;
        n->opened = n->closed = false;
    }
    Textbook open;
    AStarNode* start = map.getNode(sx, sy);
    start->heuristicDistanceFromGoal = h.getEstimatedDistToGoal(sx, sy, gx, gy);
    open.push(start);
    while (!open.items.empty()) {
        AStarNode* node = open.pop();
        if (node->x == gx && node->y == gy) {
            // Follows the parents back from the goal and puts each cell in front, which turns the
            // order round. The start has no parent, so the loop stops there and the start is not
            // listed.
            std::string way;
            for (; node->parent; node = node->parent)
                way = "(" + std::to_string(node->x) + "," + std::to_string(node->y) + ")" + (way.empty() ? "" : ",") +
                      way;
            return "path :" + way;
        }
        node->closed = true;
        for (AStarNode* next : map.getNeighbors(node)) {
            if (next->closed || next->isObstacle(mode)) continue;
            const double cost = node->distanceFromStart + map.getDistWithNeighbor(node, next);
            // An equal cost is no improvement: the parent that reached the node first stays. Since
            // a diagonal costs as much as two straight steps, equal costs are common and this rule
            // decides many ways.
            if (next->opened && !(cost < next->distanceFromStart)) continue;
            const bool was = next->opened;
            next->opened = true;
            next->distanceFromStart = cost;
            next->parent = node;
            next->heuristicDistanceFromGoal = h.getEstimatedDistToGoal(next->x, next->y, gx, gy);
            // A node already in the list must be moved, not pushed again; a second entry would be
            // popped and expanded twice.
            if (was)
                open.decrease(next);
            else
                open.push(next);
        }
    }
    return "none";
}

// Gives "(x,y),(x,y)" in list order and an empty text for no nodes. The order is part of what the
// tests compare, for neighbours and ranges as much as for ways.
std::string cellsOf(const std::vector<AStarNode*>& nodes) {
    std::string text;
    for (const AStarNode* n : nodes)
        text += (text.empty() ? "" : ",") + ("(" + std::to_string(n->x) + "," + std::to_string(n->y) + ")");
    return text;
}

// Runs one search and gives its way as text, or "none" when there is no path. By default it takes
// the first estimate and sets neither the limit nor the exact goal, so a test names just what it
// changes. The start is not in the text unless it is the whole way.
std::string found(FixedSearch& search, int sx, int sy, int gx, int gy, int mode, bool first = true, bool limit = false,
                  bool exact = false, int kind = 1) {
    std::unique_ptr<Path> path = search.findShortestPath(sx, sy, gx, gy, mode, false, first, limit, exact, kind);
    return path ? "path :" + cellsOf(path->getWay()) : "none";
}

// The battle grid's list of estimates, in its order.
void installBattleHeuristics(AStar& search, const BaseMap* grid) {
    // The order matters because the search picks by position: 0 weighs the grid's walls, 1, 4 and
    // 9 are twice Manhattan, 2, 5 and 7 twice Chebyshev, 3, 6 and 8 the square. Each entry is an
    // object of its own, handed to the search. The first reads the grid whenever it is asked, so
    // the grid must outlive the searches.
    search.addHeuristic(new TempHeuristics(grid));
    search.addHeuristic(new IAStartHeuristic1);
    search.addHeuristic(new IAStartHeuristic2);
    search.addHeuristic(new ClosesHeuristic);
    search.addHeuristic(new IAStartHeuristic1);
    search.addHeuristic(new IAStartHeuristic2);
    search.addHeuristic(new ClosesHeuristic);
    search.addHeuristic(new IAStartHeuristic2);
    search.addHeuristic(new ClosesHeuristic);
    search.addHeuristic(new IAStartHeuristic1);
}
} // namespace

// ---- the graph ----

TEST(PathFindingGraph, NodesAreListedColumnByColumn) {
    AreaMap map(3, 2);
    ASSERT_EQ(map.getNodes().size(), 6u);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) {
            // The list position is y + x * height: in this 3 by 2 map the cell (2, 1) is number 5,
            // the last one.
            const AStarNode* node = map.getNodes()[static_cast<std::size_t>(y + x * 2)];
            EXPECT_EQ(node->x, x);
            EXPECT_EQ(node->y, y);
            EXPECT_EQ(map.getNode(x, y), node);
        }
    // The cell (0, 2) would land on position 2, which is the node (1, 0), if only the list
    // position were checked. Each coordinate has to be held against its own side.
    const std::vector<std::pair<int, int>> outside = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {3, 2}};
    for (const auto& cell : outside) EXPECT_EQ(map.getNode(cell.first, cell.second), nullptr);
}

// Position 0 gives null although the list has a node there, the cell (0, 0). Valid positions thus
// run from 1 to the node count less one, here 1 to 5.
TEST(PathFindingGraph, NodeByCellSkipsPositionZeroAndThePastTheEnd) {
    AreaMap map(3, 2);
    const struct {
        int index;
        bool present;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {5, true}, {6, false}, {100, false}};
    for (const auto& c : cases) {
        AStarNode* node = map.getNodeByCell(c.index);
        EXPECT_EQ(node != nullptr, c.present) << c.index;
        if (node) EXPECT_EQ(node, map.getNodes()[static_cast<std::size_t>(c.index)]);
    }
}

// The order of the neighbours is the order in which the search pushes them, and pushes decide ties
// between equal totals. Changing it would change ways without changing a single cost. At an edge
// the missing neighbours drop out and the rest keep their turn.
TEST(PathFindingGraph, NeighboursComeClockwiseFromAboveAndStayInside) {
    // A grid wider than high, so that a mix-up of width and height shows.
    AreaMap map(4, 3);
    const struct {
        int x, y;
        const char* expected;
    } cases[] = {
        {1, 1, "(1,0),(2,0),(2,1),(2,2),(1,2),(0,2),(0,1),(0,0)"},
        {0, 0, "(1,0),(1,1),(0,1)"},
        {3, 0, "(3,1),(2,1),(2,0)"},
        {0, 2, "(0,1),(1,1),(1,2)"},
        {3, 2, "(3,1),(2,2),(2,1)"},
        {2, 0, "(3,0),(3,1),(2,1),(1,1),(1,0)"},
        {3, 1, "(3,0),(3,2),(2,2),(2,1),(2,0)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellsOf(map.getNeighbors(map.getNode(c.x, c.y))), c.expected) << c.x << "," << c.y;
}

// Two nodes in one row or column are 1 apart whatever the gap, so (2,2) to (2,5) is 1. Otherwise
// getDistBetween gives the squared distance: (2,2) to (0,5) is 4 + 9 = 13. getDistWithNeighbor
// knows only 1 for straight and 2 for anything else, and these are the step costs the search adds
// up. A node measured against itself gives 1, not 0.
TEST(PathFindingGraph, DistancesBetweenNodes) {
    AreaMap map(6, 6);
    const struct {
        int ax, ay, bx, by;
        double between, neighbour;
    } cases[] = {
        {2, 2, 2, 5, 1, 1}, {2, 2, 5, 2, 1, 1},  {2, 2, 3, 3, 2, 2}, {2, 2, 1, 3, 2, 2},
        {2, 2, 4, 3, 5, 2}, {2, 2, 0, 5, 13, 2}, {2, 2, 2, 2, 1, 1},
    };
    for (const auto& c : cases) {
        const AStarNode* a = map.getNode(c.ax, c.ay);
        const AStarNode* b = map.getNode(c.bx, c.by);
        EXPECT_EQ(map.getDistBetween(a, b), c.between) << c.bx << "," << c.by;
        EXPECT_EQ(map.getDistWithNeighbor(a, b), c.neighbour) << c.bx << "," << c.by;
    }
}

// The range is the square of the given radius round the node, the node itself included, cut at the
// map's edge. The drawn cells are (1,0) of type 3 and (2,1) of type 2, so mode 2 loses one cell
// and mode 1 both. No node gives an empty list.
TEST(PathFindingGraph, NodeRangeGoesRowByRowAndLeavesOutObstaclesAndTheOutside) {
    AreaMap map(4, 4);
    draw(map, {"0300", "0020", "0000", "0000"});
    EXPECT_EQ(cellsOf(map.getNodeRange(map.getNode(1, 1), 1, 2)), "(0,0),(2,0),(0,1),(1,1),(2,1),(0,2),(1,2),(2,2)");
    EXPECT_EQ(cellsOf(map.getNodeRange(map.getNode(1, 1), 1, 1)), "(0,0),(2,0),(0,1),(1,1),(0,2),(1,2),(2,2)");
    EXPECT_EQ(cellsOf(map.getNodeRange(map.getNode(0, 0), 1, 3)), "(0,0),(1,0),(0,1),(1,1)");
    EXPECT_EQ(cellsOf(map.getNodeRange(nullptr, 1, 3)), "");
}

TEST(PathFindingGraph, ClearMapRefreshesEveryNodeAndKeepsTheNeighbours) {
    AreaMap map(3, 3);
    AStarNode* node = map.getNode(1, 2);
    // Each field is moved off its starting value by hand, so a field that clearMap() forgot would
    // show below. The cell's position and its neighbours belong to the grid and must survive.
    node->type = 4;
    node->buildingId = 7;
    node->distanceFromStart = 3;
    node->heuristicDistanceFromGoal = 4;
    node->parent = map.getNode(0, 0);
    node->opened = node->closed = node->isStart = node->isGoal = true;
    node->sortKey = 5;
    map.clearMap();
    EXPECT_EQ(node->type, 0);
    EXPECT_EQ(node->buildingId, -1);
    EXPECT_EQ(node->getTotalDistFromGoal(), 0);
    EXPECT_EQ(node->parent, nullptr);
    EXPECT_FALSE(node->opened || node->closed || node->isStart || node->isGoal);
    EXPECT_EQ(node->sortKey, 0);
    EXPECT_EQ(node->x, 1);
    EXPECT_EQ(node->y, 2);
    EXPECT_EQ(cellsOf(map.getNeighbors(node)), "(1,1),(2,1),(2,2),(0,2),(0,1)");
}

// A cell is blocked when its type is strictly above the mode; type 2 is open to mode 2. The drawn
// maps use this to let the same cell block one search and pass another.
TEST(PathFindingGraph, ObstacleIsATypeAboveTheMode) {
    AStarNode node(0, 0);
    node.type = 2;
    EXPECT_TRUE(node.isObstacle(1));
    EXPECT_FALSE(node.isObstacle(2));
    EXPECT_FALSE(node.isObstacle(3));
}

// The path keeps the pointers it was given, so getPoint(0) is &a itself and the nodes must outlive
// it. Positions outside the list, including the one just past the end, give null.
TEST(PathFindingPath, ListOperations) {
    AStarNode a(1, 2), b(3, 4), c(5, 6);
    Path path;
    path.appendPoint(&b);
    path.addToStart(&a);
    path.appendPoint(&c);
    path.reverse();
    EXPECT_EQ(cellsOf(path.getWay()), "(1,2),(3,4),(5,6)");
    EXPECT_EQ(path.getPoint(0), &a);
    EXPECT_EQ(path.getPoint(3), nullptr);
    EXPECT_EQ(path.getPoint(-1), nullptr);
    EXPECT_TRUE(path.contains(3, 4));
    EXPECT_FALSE(path.contains(4, 3));
    path.clearWay();
    EXPECT_EQ(path.getLength(), 0);
}

// ---- the open list ----

namespace {
// Nodes for the heap tests: x is the node's number and distanceFromStart its total, with the
// estimate left at its starting value. The heap gets pointers into the vector, so nodes may be
// pushed only once the constructor has filled it; a later growth would move them.
struct HeapNodes {
    explicit HeapNodes(const std::vector<double>& totals) {
        for (std::size_t i = 0; i < totals.size(); ++i) {
            nodes.emplace_back(static_cast<int>(i), 0);
            nodes.back().distanceFromStart = totals[i];
        }
    }
    // The pushed nodes' numbers in array order.
    static std::string order(const BinaryHeap& heap) {
        // The numbers are joined without a separator, so a case may have at most ten nodes, 0 to
        // 9, or the text would be ambiguous.
        std::string text;
        for (const AStarNode* n : heap.getItems()) text += std::to_string(n->x);
        return text;
    }
    // Empties the heap and relies on pop() giving null at the end. The text is the order in which
    // a search would expand the nodes.
    static std::string drain(BinaryHeap& heap) {
        std::string text;
        while (AStarNode* n = heap.pop()) text += std::to_string(n->x);
        return text;
    }
    // A node in the heap has to know its own array position after every change. A position that
    // went stale when two nodes were swapped shows here even if the order itself is right.
    static bool indexesMatch(const BinaryHeap& heap) {
        for (std::size_t i = 0; i < heap.getItems().size(); ++i)
            if (heap.getItems()[i]->heapIndex != static_cast<int>(i)) return false;
        return true;
    }
    std::vector<AStarNode> nodes;
};
} // namespace

// Equal totals are frequent in a search, so the tie rules decide the way as much as the totals do.
// With 1 2 3 3 2, node 4 ties with its parent, node 1, and stays below it. When the root goes,
// node 4 is put at the top, ties again and stays, and so comes out before node 1: 0 4 1 2 3.
TEST(PathFindingHeap, PushAndPopKeepTheTieRules) {
    const struct {
        std::vector<double> totals;
        const char* array; // after pushing every node in order
        const char* pops;
    } cases[] = {
        // Equal totals never pass each other on the way up; on the way down the moved last node
        // stays above an equal child, so the third of three equals comes out second.
        {{5, 5, 5}, "012", "021"},
        {{5, 5, 5, 5, 5}, "01234", "04321"},
        {{3, 1, 2}, "102", "120"},
        {{4, 3, 2, 1}, "3210", "3210"},
        // The second child is taken only when it is strictly below the first.
        {{1, 2, 2, 9}, "0123", "0123"},
        {{1, 3, 2, 9}, "0123", "0213"},
        {{1, 2, 3, 3, 2}, "01234", "04123"},
    };
    for (const auto& c : cases) {
        HeapNodes store(c.totals);
        BinaryHeap heap;
        for (AStarNode& n : store.nodes) heap.push(&n);
        EXPECT_EQ(HeapNodes::order(heap), c.array) << c.array;
        EXPECT_TRUE(HeapNodes::indexesMatch(heap));
        EXPECT_EQ(HeapNodes::drain(heap), c.pops) << c.array;
        // A node that has left the heap carries -1, which tells it apart from the node at position
        // 0.
        for (const AStarNode& n : store.nodes) EXPECT_EQ(n.heapIndex, -1);
    }
}

// The raised node 1 (total 9) has children 3 (total 4) and 4 (total 6) and changes places with the
// smaller, giving 0 3 2 1 4. A raised root is not sunk, although both its children are now below
// it. Ways found by the search depend on this, so update() cannot be swapped for a standard one.
TEST(PathFindingHeap, UpdateOnlySinksAndLeavesTheRoot) {
    const struct {
        const char* name;
        int changed;
        double total;
        const char* array;
    } cases[] = {
        {"a lowered total stays where it is", 4, 0, "01234"},
        {"a raised total sinks", 1, 9, "03214"},
        {"the root stays even when raised", 0, 9, "01234"},
    };
    // Each case builds its own nodes, since update() is told of a change that has already been
    // written into the node's total.
    for (const auto& c : cases) {
        HeapNodes store({1, 3, 5, 4, 6});
        BinaryHeap heap;
        for (AStarNode& n : store.nodes) heap.push(&n);
        ASSERT_EQ(HeapNodes::order(heap), "01234");
        store.nodes[static_cast<std::size_t>(c.changed)].distanceFromStart = c.total;
        heap.update(&store.nodes[static_cast<std::size_t>(c.changed)]);
        EXPECT_EQ(HeapNodes::order(heap), c.array) << c.name;
        EXPECT_TRUE(HeapNodes::indexesMatch(heap)) << c.name;
    }
}

TEST(PathFindingHeap, ALoweredNodeComesOutOnlyWhenItsPlaceIsReached) {
    HeapNodes store({1, 3, 5, 4, 6});
    BinaryHeap heap;
    for (AStarNode& n : store.nodes) heap.push(&n);
    store.nodes[4].distanceFromStart = 0;
    heap.update(&store.nodes[4]);
    // A textbook decrease-key would give 4 first.
    EXPECT_EQ(heap.pop()->x, 0);
    // When node 0 goes, the last node of the array takes the root's place, and that is node 4 with
    // its lowered total 0. It comes out second through its place in the array, not through a
    // climb. After it the totals 3, 4 and 5 follow in order.
    EXPECT_EQ(HeapNodes::drain(heap), "4132");
}

// The node that fills the hole comes from the end of the array, perhaps from another branch, so it
// may be smaller than its new parent or larger than its new children. remove() must be able to
// move it either way, and unlike update() it sinks a node placed at the root: with 1 3 8 4, node 3
// fills position 0 and sinks below node 1.
TEST(PathFindingHeap, RemoveFillsTheHoleWithTheLastNode) {
    const struct {
        const char* name;
        std::vector<double> totals;
        int removed;
        const char* array;
    } cases[] = {
        // Pushed as 0 9 2 3 1 5 6 7 8 4: the last (node 4, total 5) fills position 5 and climbs
        // over node 2 (8).
        {"moves up when smaller", {1, 3, 8, 4, 5, 9, 10, 20, 21, 2}, 5, "094312678"},
        // The last (20) fills position 1 and sinks below node 3 (4), not node 4 (5).
        {"moves down when larger", {1, 3, 8, 4, 5, 9, 10, 20}, 1, "0327456"},
        {"the last node itself", {1, 3, 8}, 2, "01"},
        {"the root", {1, 3, 8, 4}, 0, "132"},
    };
    for (const auto& c : cases) {
        HeapNodes store(c.totals);
        BinaryHeap heap;
        for (AStarNode& n : store.nodes) heap.push(&n);
        heap.remove(&store.nodes[static_cast<std::size_t>(c.removed)]);
        EXPECT_EQ(HeapNodes::order(heap), c.array) << c.name;
        EXPECT_EQ(store.nodes[static_cast<std::size_t>(c.removed)].heapIndex, -1) << c.name;
        EXPECT_TRUE(HeapNodes::indexesMatch(heap)) << c.name;
    }
}

// An unpushed node still has no position, so update() and remove() must leave the array alone
// instead of touching whatever is at some position. A null push adds nothing, and popping an empty
// heap gives null, which is how drain() knows it is done.
TEST(PathFindingHeap, NodesNotInTheHeapAreIgnored) {
    HeapNodes store({1, 2});
    BinaryHeap heap;
    heap.push(&store.nodes[0]);
    heap.update(&store.nodes[1]);
    heap.remove(&store.nodes[1]);
    heap.push(nullptr);
    EXPECT_EQ(HeapNodes::order(heap), "0");
    EXPECT_EQ(heap.pop(), &store.nodes[0]);
    EXPECT_EQ(heap.pop(), nullptr);
}

// ---- estimates ----

TEST(PathFindingEstimates, PlainKinds) {
    IAStartHeuristic zero;
    // On an open grid the cheapest way costs the plain Manhattan distance, as a diagonal step
    // counts 2. This estimate is twice that: from (1,2) to (4,6) it gives 2 * (3 + 4) = 14. It can
    // exceed the real cost, so a way found with it need not be the cheapest.
    IAStartHeuristic1 manhattan;
    // Twice the larger of the two differences: from (1,2) to (4,6) that is 2 * 4 = 8.
    IAStartHeuristic2 chebyshev;
    ClosesHeuristic squared;
    // Squares the sum of the signed differences: (1,2) to (4,6) gives (3 + 4) squared, 49. From
    // (0,5) to (5,0) the differences 5 and -5 cancel and the estimate is 0, which the last case is
    // there to hold fast.
    SquareHeuristic diagonal;
    const struct {
        int x, y, gx, gy;
        double zero, manhattan, chebyshev, squared, diagonal;
    } cases[] = {
        {1, 2, 4, 6, 0, 14, 8, 25, 49},
        {4, 6, 1, 2, 0, 14, 8, 25, 49},
        {3, 3, 3, 3, 0, 0, 0, 0, 0},
        {0, 5, 5, 0, 0, 20, 10, 50, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zero.getEstimatedDistToGoal(c.x, c.y, c.gx, c.gy), c.zero);
        EXPECT_EQ(manhattan.getEstimatedDistToGoal(c.x, c.y, c.gx, c.gy), c.manhattan);
        EXPECT_EQ(chebyshev.getEstimatedDistToGoal(c.x, c.y, c.gx, c.gy), c.chebyshev);
        EXPECT_EQ(squared.getEstimatedDistToGoal(c.x, c.y, c.gx, c.gy), c.squared);
        EXPECT_EQ(diagonal.getEstimatedDistToGoal(c.x, c.y, c.gx, c.gy), c.diagonal);
    }
}

namespace {
// Adds an 8 by 8 grid of map cells to the application fixture, for the estimates that read cell
// types from the map and not from the graph's nodes.
class PathFindingOnGrid : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        grid.reset(BaseMap::create());
        grid->setGrid(8, 0, 0, 0, 1, 1);
        grid->loadMapData();
    }
    // The same rows on the grid's cells and on the graph.
    void drawBoth(AreaMap& map, const std::vector<std::string>& rows) {
        draw(map, rows);
        // The search takes its obstacles from the graph, the weighing estimate takes its types
        // from the grid, so both must hold the same picture. Copying from every node also carries
        // over cells that the rows left out.
        for (AStarNode* n : map.getNodes()) grid->setIsoType(n->x, n->y, n->type);
    }
    engine::RefPtr<BaseMap> grid;
};
} // namespace

// The weight is 80 times the type and starts at type 2: a wall gives 25 + 160 = 185, type 4 gives
// 25 + 320 = 345, while type 1 adds nothing. It is the type of the cell being estimated that
// counts, not the goal's.
TEST_F(PathFindingOnGrid, TempEstimateWeighsWallsAndWorse) {
    TempHeuristics estimate(grid.get());
    const struct {
        int type;
        double expected; // from (1, 1) to (4, 5): 25 before the cell's weight
    } cases[] = {{0, 25}, {1, 25}, {2, 185}, {3, 265}, {4, 345}};
    for (const auto& c : cases) {
        // The estimate was made before the cell changed. It must read the grid at each call and
        // not keep a copy.
        grid->setIsoType(1, 1, c.type);
        EXPECT_EQ(estimate.getEstimatedDistToGoal(1, 1, 4, 5), c.expected) << c.type;
    }
    // Outside the grid a cell reads as a house.
    EXPECT_EQ(estimate.getEstimatedDistToGoal(-1, 0, 2, 0), 9 + 240);
}

// From the start the estimate looks along the row as far as the goal's column, and along the
// start's own column as far as the goal's row. A cell there whose type is above the goal's makes
// the estimate the blocked value. The other two sides of the rectangle are not looked at, so a
// raised cell at (4, 3) changes nothing for a goal at (4, 5).
TEST_F(PathFindingOnGrid, PredictionEstimateBlocksOnAHigherCellAlongTheRowThenTheColumn) {
    PredictionHeuristic estimate(grid.get());
    // The largest 32-bit signed integer, as a double: still finite, so it can be added to a cost
    // and compared.
    const double blocked = 2147483647.0;
    const struct {
        const char* name;
        int cx, cy, type; // the one raised cell
        int x, y, gx, gy;
        double expected;
    } cases[] = {
        {"clear way", 7, 7, 3, 1, 1, 4, 5, 25},
        {"on the row", 3, 1, 2, 1, 1, 4, 5, blocked},
        {"at the row's end", 4, 1, 2, 1, 1, 4, 5, blocked},
        {"on the start's column", 1, 3, 2, 1, 1, 4, 5, blocked},
        {"on the goal's column, not walked", 4, 3, 2, 1, 1, 4, 5, 25},
        {"going left and up", 2, 5, 1, 5, 5, 1, 2, blocked},
        {"the start itself", 1, 1, 1, 1, 1, 4, 5, blocked},
    };
    for (const auto& c : cases) {
        // Clears the cell raised by the case before, so that exactly one cell stands out in each
        // case.
        grid->clearMap();
        grid->setIsoType(c.cx, c.cy, c.type);
        EXPECT_EQ(estimate.getEstimatedDistToGoal(c.x, c.y, c.gx, c.gy), c.expected) << c.name;
    }
    // A goal of a higher type lets lower cells pass.
    grid->clearMap();
    grid->setIsoType(3, 1, 2);
    grid->setIsoType(4, 5, 3);
    EXPECT_EQ(estimate.getEstimatedDistToGoal(1, 1, 4, 5), 25);
}

// ---- the search ----

namespace {
// 8 x 8 with a wall line in column 4 (rows 1 to 6) and a house block.
const std::vector<std::string> kWallLine = {
    "00000000", //
    "00002000", //
    "00002000", //
    "00332000", //
    "00332000", //
    "00002000", //
    "00002000", //
    "00000000", //
};
} // namespace

// The first estimate avoids walls even when the mode may cross them, because of the weight. The
// wall cell (4, 4) is rated 9 + 160 = 169 for the goal (7, 4), while (4, 7) at the line's lower
// end is rated 9 + 9 = 18. The estimates that know nothing of walls go straight through in mode 2.
TEST_F(PathFindingOnGrid, GoldenPathsOverTicksKindsAndModes) {
    const char* B = "path :(1,4),(2,5),(3,6),(4,7),(5,6),(6,5),(7,4)";
    const char* M = "path :(1,4),(2,5),(3,5),(4,4),(5,4),(6,4),(7,4)";
    const char* C = "path :(1,4),(2,5),(3,5),(4,5),(5,5),(6,5),(7,4)";
    const struct {
        const char* name;
        int sx, sy, gx, gy, mode;
        bool first;
        unsigned tick;
        int kind;
        const char* expected;
    } cases[] = {
        // Walls block mode 1: round the line's nearer end.
        {"first estimate, walls block", 0, 4, 7, 4, 1, true, 0, 1, B},
        // The first estimate weighs walls, so mode 2 still goes round.
        {"first estimate, walls crossable", 0, 4, 7, 4, 2, true, 0, 1, B},
        // Ticks 1, 2 and 3 of kind 1 take twice Manhattan, twice Chebyshev and the square: each
        // crosses the wall, below the houses, on its own row.
        {"kind 1 tick 1", 0, 4, 7, 4, 2, false, 1, 1, M},
        {"kind 1 tick 2", 0, 4, 7, 4, 2, false, 2, 1, C},
        {"kind 1 tick 3", 0, 4, 7, 4, 2, false, 3, 1, M},
        {"kind 1 tick 3, walls block", 0, 4, 7, 4, 1, false, 3, 1, B},
        {"kind 1 tick 10 is tick 0", 0, 4, 7, 4, 2, false, 10, 1, B},
        // Kind 2 skips the first estimate: tick t takes index 1 + t mod 9.
        {"kind 2 tick 0", 0, 4, 7, 4, 2, false, 0, 2, M},
        {"kind 2 tick 1", 0, 4, 7, 4, 2, false, 1, 2, C},
        {"kind 2 tick 9", 0, 4, 7, 4, 2, false, 9, 2, M},
        {"houses crossable", 0, 4, 7, 4, 3, false, 3, 1, "path :(1,4),(2,4),(3,4),(4,4),(5,4),(6,4),(7,4)"},
        {"across, the square", 7, 0, 0, 7, 1, false, 3, 1,
         "path :(6,1),(5,2),(5,3),(5,4),(5,5),(5,6),(4,7),(3,7),(2,7),(1,7),(0,7)"},
        {"across, Chebyshev", 7, 0, 0, 7, 1, false, 2, 1,
         "path :(6,0),(5,0),(4,0),(3,1),(2,2),(1,3),(1,4),(1,5),(1,6),(0,7)"},
    };
    for (const auto& c : cases) {
        // A new map and searcher for each case, so no way can depend on what an earlier case left
        // on the nodes.
        AreaMap map(8, 8);
        drawBoth(map, kWallLine);
        FixedSearch search(&map);
        installBattleHeuristics(search, grid.get());
        search.tick = c.tick;
        EXPECT_EQ(found(search, c.sx, c.sy, c.gx, c.gy, c.mode, c.first, false, false, c.kind), c.expected) << c.name;
    }
}

TEST(PathFindingSearch, OpenDiagonalPopsFiveNodes) {
    // Worked by hand with the square estimate: (0,0), (1,1), (2,2), then (3,2) (pushed before
    // (3,3) with the same total, and above it), then the goal.
    AreaMap map(4, 4);
    FixedSearch search(&map);
    search.addHeuristic(new ClosesHeuristic);
    EXPECT_EQ(found(search, 0, 0, 3, 3, 1), "path :(1,1),(2,2),(3,3)");
    // The goal's own pop is counted. After (2,2), at cost 4, the cell (3,2) has the total 5 + 1
    // and the goal 6 + 0, both 6, so the tie rule alone adds the fifth pop. From (3,2) the goal
    // would again cost 6, which is no improvement, so it keeps (2,2) as its parent.
    EXPECT_EQ(search.getLastExpansions(), 5);
}

// Without the exact flag the search is over as soon as some cell of the goal's building is popped,
// here (4,2), though (5,3) was asked for. With the flag it goes on through the building to the
// asked cell.
TEST(PathFindingSearch, GoalBuildingEndsAtItsFirstPoppedCell) {
    // Building 0 covers (4..5, 2..3); the goal is its far corner.
    const std::vector<std::string> rows = {
        "000000", //
        "000000", //
        "0000aa", //
        "0000aa", //
        "000000", //
    };
    const struct {
        const char* name;
        bool exact;
        int mode;
        const char* expected;
    } cases[] = {
        {"any cell of the building", false, 1, "path :(1,2),(2,2),(3,2),(4,2)"},
        // The building's cells are entered although houses block mode 1; (4,2) ties with (4,3)
        // and is pushed first, and (4,3) later offers the goal no cheaper cost.
        {"the goal cell itself", true, 1, "path :(1,2),(2,2),(3,2),(4,2),(5,3)"},
        {"houses crossable anyway", true, 3, "path :(1,2),(2,2),(3,2),(4,2),(5,3)"},
    };
    for (const auto& c : cases) {
        AreaMap map(6, 5);
        draw(map, rows);
        FixedSearch search(&map);
        search.addHeuristic(new ClosesHeuristic);
        EXPECT_EQ(found(search, 0, 2, 5, 3, c.mode, true, false, c.exact), c.expected) << c.name;
        // The search stores the goal cell's building on the map in both cases; the exact flag
        // changes where it ends, not which building is open to it.
        EXPECT_EQ(map.goalBuildingId, 0);
    }
}

// Both buildings have type 3, and only the one holding the goal is opened. A test by type alone
// would let the way run straight through (1, 1).
TEST(PathFindingSearch, OtherBuildingsStayObstacles) {
    // Building 1 stands between; building 0 is the goal. Mode 1 must go round building 1.
    AreaMap map(5, 3);
    draw(map, {"00000", "0b0a0", "00000"});
    FixedSearch search(&map);
    search.addHeuristic(new ClosesHeuristic);
    const std::string way = found(search, 0, 1, 3, 1, 1);
    EXPECT_EQ(way, "path :(1,0),(2,0),(3,1)");
    EXPECT_EQ(way.find("(1,1)"), std::string::npos);
}

// Cells without a building and a goal without one both carry the id -1. If those two were taken as
// a match, the whole wall column would count as the goal's building and a way would be found.
TEST(PathFindingSearch, WithoutAGoalBuildingObstaclesStayClosed) {
    // A goal on a free cell has no building: a wall cell without a building is not entered.
    AreaMap map(3, 3);
    draw(map, {"030", "030", "030"});
    FixedSearch search(&map);
    search.addHeuristic(new ClosesHeuristic);
    EXPECT_EQ(found(search, 0, 1, 2, 1, 1), "none");
    EXPECT_EQ(map.goalBuildingId, -1);
}

// The one case in which the start appears in the way; otherwise a way begins with the first step.
// Its single pop is the start itself, which already meets the goal test.
TEST(PathFindingSearch, StartOnTheGoalGivesThatNodeAlone) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int gx, gy;
        bool exact;
    } cases[] = {
        {"same cell", {"000", "000"}, 1, 1, false},
        // Standing on a cell of the goal building is already there.
        {"inside the goal building", {"0aa", "0aa"}, 2, 0, false},
    };
    for (const auto& c : cases) {
        AreaMap map(3, 2);
        draw(map, c.rows);
        FixedSearch search(&map);
        search.addHeuristic(new ClosesHeuristic);
        EXPECT_EQ(found(search, 1, 1, c.gx, c.gy, 1, true, false, c.exact), "path :(1,1)") << c.name;
        EXPECT_EQ(search.getLastExpansions(), 1) << c.name;
    }
}

TEST(PathFindingSearch, StartOrGoalOutsideGivesNoneWithoutASearch) {
    const struct {
        int sx, sy, gx, gy;
    } cases[] = {{-1, 0, 2, 2}, {0, -1, 2, 2}, {4, 0, 2, 2}, {0, 0, 2, 4}, {0, 0, -1, 2}, {0, 0, 4, 0}};
    AreaMap map(4, 4);
    // The first search's goal is building 1; the inside goal of the cases is building 2.
    draw(map, {"0000", "0000", "00c0", "000b"});
    FixedSearch search(&map);
    search.addHeuristic(new ClosesHeuristic);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sx) + "," + std::to_string(c.sy) + " to " + std::to_string(c.gx) + "," +
                     std::to_string(c.gy));
        // Each case follows a successful search to another goal. Its pops, goal node and building
        // are still stored, so anything that the early return failed to set anew would show below.
        ASSERT_NE(found(search, 0, 0, 3, 3, 1), "none");
        EXPECT_EQ(found(search, c.sx, c.sy, c.gx, c.gy, 1), "none");
        EXPECT_EQ(search.getLastExpansions(), 0);
        // The outside cell is stored as asked, not the first search's.
        EXPECT_EQ(map.getStartNode(), map.getNode(c.sx, c.sy));
        EXPECT_EQ(map.getGoalNode(), map.getNode(c.gx, c.gy));
        EXPECT_EQ(map.goalBuildingId, map.getGoalNode() ? 2 : -1);
    }
}

// The closed column 2 leaves two columns of five cells on the start's side, and all ten are popped
// before the open list runs dry.
TEST(PathFindingSearch, NoWayGivesNone) {
    AreaMap map(5, 5);
    draw(map, {"00300", "00300", "00300", "00300", "00300"});
    FixedSearch search(&map);
    search.addHeuristic(new ClosesHeuristic);
    // The search alone pops every reachable cell (the regions answer it without; see below).
    search.setSkipUnreachable(false);
    EXPECT_EQ(found(search, 0, 2, 4, 2, 2), "none");
    EXPECT_EQ(search.getLastExpansions(), 10);
}

// The limit allows 5000 pops and the goal test still applies to the last of them. A goal at column
// 4999 is therefore found, while one at column 5000 would need one pop more.
TEST(PathFindingSearch, ExpansionLimitStopsAfterFiveThousandPops) {
    // A corridor searched without an estimate pops the cells in order: the goal at column k is
    // the (k + 1)th pop.
    const struct {
        int goalX;
        bool limit;
        bool found;
        int pops;
    } cases[] = {
        {4999, true, true, 5000},
        {5000, true, false, 5000},
        {5000, false, true, 5001},
    };
    AreaMap map(5001, 1);
    FixedSearch search(&map);
    // The base estimate is 0 for every cell, so the total is the cost alone and the corridor is
    // popped strictly from left to right.
    search.addHeuristic(new IAStartHeuristic);
    for (const auto& c : cases) {
        std::unique_ptr<Path> path = search.findShortestPath(0, 0, c.goalX, 0, 1, false, true, c.limit, false, 1);
        EXPECT_EQ(path != nullptr, c.found) << c.goalX << " " << c.limit;
        if (path) EXPECT_EQ(path->getLength(), c.goalX);
        EXPECT_EQ(search.getLastExpansions(), c.pops) << c.goalX << " " << c.limit;
    }
}

TEST(PathFindingSearch, ARepeatedSearchStartsFromCleanNodes) {
    // The second search on the same searcher must see what a fresh one sees.
    AreaMap map(8, 8);
    draw(map, kWallLine);
    FixedSearch reused(&map);
    reused.addHeuristic(new ClosesHeuristic);
    const std::string first = found(reused, 7, 0, 0, 7, 1);
    // The results of these two are not needed. They leave costs, parents and marks on other parts
    // of the map, which the next search has to clear before it runs.
    found(reused, 0, 4, 7, 4, 1);
    found(reused, 0, 0, 3, 7, 1);
    EXPECT_EQ(found(reused, 7, 0, 0, 7, 1), first);
    AreaMap fresh(8, 8);
    draw(fresh, kWallLine);
    FixedSearch once(&fresh);
    once.addHeuristic(new ClosesHeuristic);
    EXPECT_EQ(found(once, 7, 0, 0, 7, 1), first);
}

// A way is read by following parents back until a node has none. If the new start kept its parent
// from the last search, the way would run on past the start into the old one.
TEST(PathFindingSearch, AStartTheLastSearchReachedHasNoWayBehindIt) {
    // The middle of the last way was reached from another node then: the new way starts there.
    AreaMap map(8, 8);
    draw(map, kWallLine);
    FixedSearch reused(&map);
    reused.addHeuristic(new ClosesHeuristic);
    std::unique_ptr<Path> last = reused.findShortestPath(7, 0, 0, 7, 1, false, true, false, false, 1);
    // Makes sure that there is a middle which is neither the first step nor the goal, so that it
    // truly has a parent from the last search.
    ASSERT_TRUE(last && last->getLength() > 2);
    // The node belongs to the map, not to the path, so it can be used as a start through all the
    // searches below. They reset its search state but not its position.
    const AStarNode* middle = last->getPoint(last->getLength() / 2);
    AreaMap fresh(8, 8);
    draw(fresh, kWallLine);
    FixedSearch once(&fresh);
    once.addHeuristic(new ClosesHeuristic);
    for (const auto& goal : {std::make_pair(0, 7), std::make_pair(7, 0), std::make_pair(0, 0)})
        EXPECT_EQ(found(reused, middle->x, middle->y, goal.first, goal.second, 1),
                  found(once, middle->x, middle->y, goal.first, goal.second, 1))
            << goal.first << "," << goal.second;
}

// Kinds 0 and 1 take the tick modulo the count, so tick 13 of ten gives 3. Kinds 2 and 3 leave out
// position 0 and take 1 + tick modulo (count - 1), so tick 13 gives 1 + 4 = 5. The flag for the
// first estimate and the own city both come before that and give 0. With one estimate the second
// formula would divide by zero, hence the cases for one and none.
TEST(PathFindingSearch, HeuristicIndexFromTickKindAndCity) {
    const struct {
        const char* name;
        int count;
        bool first, ownCity;
        unsigned tick;
        int kind;
        int expected;
    } cases[] = {
        {"kind 2 tick 9", 10, false, false, 9, 2, 1},
        {"kind 1 tick 13", 10, false, false, 13, 1, 3},
        {"kind 2 tick 13", 10, false, false, 13, 2, 5},
        {"kind 0 tick 13", 10, false, false, 13, 0, 3},
        {"kind 3 tick 8", 10, false, false, 8, 3, 9},
        {"first estimate", 10, true, false, 13, 2, 0},
        {"own city", 10, false, true, 13, 2, 0},
        // The remainders are unsigned: a tick past the int range still counts up.
        {"kind 1 tick 2^32-1", 10, false, false, 4294967295u, 1, 5},
        {"kind 2 tick 2^32-1", 10, false, false, 4294967295u, 2, 4},
        // One estimate or none: nothing to choose and nothing to divide by.
        {"one estimate, kind 2", 1, false, false, 7, 2, 0},
        {"one estimate, kind 1", 1, false, false, 7, 1, 0},
        {"no estimate", 0, false, false, 7, 2, 0},
        {"two estimates, kind 2", 2, false, false, 7, 2, 1},
    };
    for (const auto& c : cases) {
        AreaMap map(2, 2);
        FixedSearch search(&map);
        for (int i = 0; i < c.count; ++i) search.addHeuristic(new ClosesHeuristic);
        search.tick = c.tick;
        search.ownCity = c.ownCity;
        EXPECT_EQ(search.heuristicIndex(c.first, c.kind), c.expected) << c.name;
        // The search runs with it, and without an estimate too.
        EXPECT_NE(found(search, 0, 0, 1, 1, 0, c.first, false, false, c.kind), "none") << c.name;
    }
}

// Uses the plain AStar, because FixedSearch replaces the two answers this test is about. Kind 2 is
// asked first since it tells them apart: in the own city it gives 0, outside at tick 0 it gives 1.
// Kind 1 gives 0 at tick 0 either way.
TEST_F(PathFindingOnGrid, TheGamesOwnCityUsesTheFirstEstimate) {
    AreaMap map(8, 8);
    drawBoth(map, kWallLine);
    AStar search(&map);
    installBattleHeuristics(search, grid.get());
    GameDataMgr::gameState = 0;
    EXPECT_EQ(search.heuristicIndex(false, 2), 0);
    GameDataMgr::gameState = 9;
    EXPECT_EQ(search.heuristicIndex(false, 2), 1); // no battle: tick 0
    EXPECT_EQ(search.heuristicIndex(false, 1), 0);
}

TEST(PathFindingSearch, SinkOnlyUpdateWalksAnotherWayThanDecreaseKey) {
    // (4,2) is opened from (3,3) at cost 8 (total 18), then lowered from (3,2) to cost 6 (total
    // 16). A textbook decrease-key lifts it above (2,4) (total 18) and walks through it at cost
    // 10; the sink-only update leaves it below, so (2,4) is expanded next and the way costs 12.
    const std::vector<std::string> rows = {
        "033003", //
        "300030", //
        "300003", //
        "030030", //
        "000330", //
        "000000", //
    };
    AreaMap map(6, 6);
    draw(map, rows);
    FixedSearch search(&map);
    search.addHeuristic(new ClosesHeuristic);
    EXPECT_EQ(found(search, 0, 0, 5, 5, 1), "path :(1,1),(2,2),(3,3),(2,4),(3,5),(4,5),(5,5)");
    EXPECT_EQ(search.getLastExpansions(), 9);
    ClosesHeuristic square;
    // Runs after the search and on the same map. In the other order it would leave closed marks
    // and parents on nodes that the searcher had not touched and so would not reset.
    EXPECT_EQ(textbookPath(map, square, 0, 0, 5, 5, 1), "path :(1,1),(2,2),(3,2),(4,2),(5,3),(5,4),(5,5)");
}

TEST(PathFindingSearch, TracePathListsTheCells) {
    // Has to exist before tracePath() is called, because the test checks that the text is logged
    // as well as returned. A null path is written like an empty one.
    testing_support::LogCapture log;
    AreaMap map(3, 3);
    FixedSearch search(&map);
    Path path;
    EXPECT_EQ(search.tracePath(&path), "path :");
    path.appendPoint(map.getNode(1, 2));
    path.appendPoint(map.getNode(2, 0));
    EXPECT_EQ(search.tracePath(&path), "path :(1,2),(2,0)");
    EXPECT_TRUE(log.contains("path :(1,2),(2,0)"));
    EXPECT_EQ(search.tracePath(nullptr), "path :");
}

// ---- temporary goals ----

TEST(PathFindingTempGoal, FirstOfTheSortedRing) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int mode;
        int x, y; // expected; -1 for none
    } cases[] = {
        {"a free goal is its own first", {"00000", "00000", "00000", "00000", "00000"}, 1, 2, 2},
        // Goal blocked, its four straight neighbours free: the sort leaves the left one first
        // (a stable sort would give the one above).
        {"equal keys", {"00000", "00000", "00300", "00000", "00000"}, 1, 1, 2},
        // A straight neighbour (key 1) beats the diagonals (key 2) listed before it.
        {"row and column first", {"00000", "00300", "03330", "00000", "00000"}, 1, 2, 3},
        {"only diagonals", {"00000", "00300", "03330", "00300", "00000"}, 1, 1, 3},
        {"the mode decides what is free", {"00000", "00200", "02220", "00200", "00000"}, 2, 2, 2},
        // Rings grow until a free node shows; of the four key-1 cells the sort puts the left one
        // first.
        {"second ring", {"00000", "03330", "03330", "03330", "00000"}, 1, 0, 2},
    };
    for (const auto& c : cases) {
        AreaMap map(5, 5);
        draw(map, c.rows);
        FixedSearch search(&map);
        AStarNode* goal = search.findTempGoalNode(0, 0, 2, 2, c.mode);
        ASSERT_NE(goal, nullptr) << c.name;
        EXPECT_EQ(goal->x, c.x) << c.name;
        EXPECT_EQ(goal->y, c.y) << c.name;
    }
}

TEST(PathFindingTempGoal, RingsStopAfterSix) {
    const struct {
        int freeX;
        bool found;
    } cases[] = {{6, true}, {7, false}};
    for (const auto& c : cases) {
        AreaMap map(15, 15);
        // Type 4 is above the mode used here, so the one cell freed on the next line is the only
        // candidate on the map.
        for (AStarNode* n : map.getNodes()) n->type = 4;
        // The map is 15 wide with the goal in the middle, so a cell seven columns to the right,
        // (14, 7), still lies inside. When it is not found, the limit of six rings is the reason
        // and not the map's edge.
        map.getNode(c.freeX + 7, 7)->type = 0; // c.freeX columns right of the goal (7, 7)
        FixedSearch search(&map);
        AStarNode* goal = search.findTempGoalNode(0, 0, 7, 7, 1);
        EXPECT_EQ(goal != nullptr, c.found) << c.freeX;
        if (goal) EXPECT_EQ(goal, map.getNode(13, 7));
    }
}

// The last call has both ends inside and gives a node, which shows that the nulls above it come
// from the coordinates and not from the map.
TEST(PathFindingTempGoal, NoneWhenStartOrGoalIsOutside) {
    AreaMap map(5, 5);
    FixedSearch search(&map);
    EXPECT_EQ(search.findTempGoalNode(-1, 0, 2, 2, 1), nullptr);
    EXPECT_EQ(search.findTempGoalNode(0, 5, 2, 2, 1), nullptr);
    EXPECT_EQ(search.findTempGoalNode(0, 0, 5, 2, 1), nullptr);
    EXPECT_EQ(search.findTempGoalNode(0, 0, 2, -1, 1), nullptr);
    EXPECT_NE(search.findTempGoalNode(0, 0, 2, 2, 1), nullptr);
}

TEST(PathFindingSearch, KeepsTheStartTheGoalAndItsEstimates) {
    AreaMap map(4, 4);
    FixedSearch search(&map);
    // Kept as a plain pointer to compare with getHeuristic(). The search takes the estimate over,
    // so the test does not delete it.
    IAStartHeuristic* square = new ClosesHeuristic;
    search.addHeuristic(square);
    // A null estimate is not stored: the count stays 1 and position 1 stays empty. A stored null
    // would take a place in the choice by tick.
    search.addHeuristic(nullptr);
    EXPECT_EQ(search.getHeuristicCount(), 1);
    EXPECT_EQ(search.getHeuristic(0), square);
    EXPECT_EQ(search.getHeuristic(1), nullptr);
    EXPECT_EQ(search.getHeuristic(-1), nullptr);
    found(search, 1, 2, 3, 0, 1);
    EXPECT_EQ(map.getStartNode(), map.getNode(1, 2));
    EXPECT_EQ(map.getGoalNode(), map.getNode(3, 0));
    // Setting a goal outside the map clears the stored one; the goal of the last search must not
    // stay behind.
    map.setGoal(4, 0);
    EXPECT_EQ(map.getGoalNode(), nullptr);
}

// ---- goals out of reach ----

namespace {
// One search that cannot succeed. The map takes its width from the first row, so all rows must
// have the same length, and both ends must lie inside, or the answer would be none for another
// reason.
struct Unreachable {
    const char* name;
    std::vector<std::string> rows;
    int sx, sy, gx, gy, mode;
    bool exact;
};

// Goals no search of the mode can reach. The regions answer none before anything is popped; the
// search itself (the shortcut off) agrees after popping what it can reach.
const Unreachable kUnreachable[] = {
    {"goal ringed by walls", {"0000000", "0333330", "0300030", "0300030", "0333330", "0000000"}, 0, 0, 3, 2, 1, false},
    {"goal building inside a ring", {"0000000", "0333330", "03aa030", "03aa030", "0333330"}, 6, 4, 3, 2, 2, false},
    {"exact goal building cell inside a ring", {"000000", "033330", "03ab30", "033330"}, 0, 0, 3, 2, 2, true},
    {"start ringed by walls", {"33300", "30300", "33300", "00000"}, 1, 1, 4, 3, 1, false},
    {"start on a blocked cell inside a ring", {"3333", "3333", "3333", "0000"}, 1, 1, 3, 3, 2, false},
    {"goal a blocked cell of no building", {"0000", "0030", "0000"}, 0, 0, 2, 1, 2, false},
    {"a wall line the mode does not cross", {"00200", "00200", "00200"}, 0, 1, 4, 1, 1, false},
    {"another building's cells are no way through", {"00b00", "00b00", "00b00", "0aba0"}, 0, 0, 4, 0, 1, false},
};
} // namespace

// The plain search goes first on purpose. It leaves closed nodes behind, and the call answered by
// the regions must clear them too although it pops nothing; otherwise a reader of the closed marks
// would take the old search for the new one.
TEST(PathFindingRegions, AnUnreachableGoalIsNoneWithoutAPop) {
    for (const Unreachable& c : kUnreachable) {
        AreaMap map(static_cast<int>(c.rows[0].size()), static_cast<int>(c.rows.size()));
        draw(map, c.rows);
        FixedSearch search(&map);
        search.addHeuristic(new ClosesHeuristic);
        search.setSkipUnreachable(false);
        EXPECT_EQ(found(search, c.sx, c.sy, c.gx, c.gy, c.mode, true, false, c.exact), "none") << c.name;
        EXPECT_GT(search.getLastExpansions(), 0) << c.name;
        search.setSkipUnreachable(true);
        EXPECT_EQ(found(search, c.sx, c.sy, c.gx, c.gy, c.mode, true, false, c.exact), "none") << c.name;
        EXPECT_EQ(search.getLastExpansions(), 0) << c.name;
        for (const AStarNode* node : map.getNodes())
            EXPECT_FALSE(node->closed || node->opened) << c.name << ": the last search's nodes are reset";
    }
}

// The regions may only save work, never refuse a goal the search can reach. In the second case the
// ring has a gap made of the goal's own building: the cell (5, 3) touches the outside and leads by
// a diagonal step to (4, 2) and on to the asked cell. Regions of open cells alone would miss that.
TEST(PathFindingRegions, ReachableGoalsAreSearchedAsBefore) {
    // The goal's building joins regions, or the start stands on a blocked cell beside open ones:
    // the search runs and finds the way it always found.
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int sx, sy, gx, gy, mode;
        bool exact;
    } cases[] = {
        {"the goal building's cells are open to its search", {"00a00", "00a00", "00a00"}, 0, 1, 2, 1, 1, false},
        {"exact cell across its building", {"0000000", "0333330", "03aaa30", "03333a0"}, 0, 0, 2, 2, 1, true},
        {"start on a blocked cell", {"3333", "3330", "3330"}, 2, 0, 3, 2, 1, false},
        {"start beside its goal building", {"33333", "3a333", "33333"}, 0, 0, 1, 1, 1, false},
        {"around a wall line", {"00200", "00200", "00000"}, 0, 0, 4, 0, 1, false},
    };
    for (const auto& c : cases) {
        AreaMap map(static_cast<int>(c.rows[0].size()), static_cast<int>(c.rows.size()));
        draw(map, c.rows);
        FixedSearch search(&map);
        search.addHeuristic(new ClosesHeuristic);
        search.setSkipUnreachable(false);
        const std::string searched = found(search, c.sx, c.sy, c.gx, c.gy, c.mode, true, false, c.exact);
        const int pops = search.getLastExpansions();
        search.setSkipUnreachable(true);
        EXPECT_EQ(found(search, c.sx, c.sy, c.gx, c.gy, c.mode, true, false, c.exact), searched) << c.name;
        // The number of pops must match too: with a reachable goal the shortcut may not change the
        // search itself.
        EXPECT_EQ(search.getLastExpansions(), pops) << c.name;
        // Without this the case would pass when both runs found nothing.
        EXPECT_NE(searched, "none") << c.name;
    }
}

namespace {
// One cell as draw() writes it, with a digit taking the cell's building id away.
void paint(AreaMap& map, int x, int y, char c) {
    AStarNode* node = map.getNode(x, y);
    const bool building = c >= 'a' && c <= 'j';
    map.setType(node, building ? 3 : c - '0');
    map.setBuildingId(node, building ? c - 'a' : -1);
}

// Asks every mode from every start for every goal.
std::string everyAnswer(const AreaMap& map) {
    std::string answers;
    for (int mode = 0; mode <= 3; ++mode)
        for (const AStarNode* start : map.getNodes())
            for (const AStarNode* goal : map.getNodes()) answers += map.mayReach(start, goal, mode) ? '1' : '0';
    return answers;
}
} // namespace

TEST(PathFindingRegions, RegionsFollowTheGridLikeAFreshFlood) {
    // Each grid is drawn, its regions known in part or whole, then changed cell by cell (row by
    // row) into `after`: every answer must be that of a map drawn as `after` from the start.
    const struct {
        const char* name;
        std::vector<std::string> before, after;
    } cases[] = {
        {"an opened wall joins the ring's inside to the outside",
         {"0000000", "0333330", "0300030", "0300030", "0333330", "0000000"},
         {"0000000", "0330330", "0300030", "0300030", "0333330", "0000000"}},
        {"a cell opened for one mode only", {"00200", "00200", "00200"}, {"00200", "00100", "00200"}},
        {"the centre of a cross joins four regions",
         {"00300", "00300", "33333", "00300", "00300"},
         {"00300", "00300", "33033", "00300", "00300"}},
        {"a building beside the opened cell",
         {"0003000", "0003000", "000a300", "0003000"},
         {"0003000", "0000000", "000a300", "0003000"}},
        {"a building walled in but for the opened cell",
         {"00000", "03330", "03a30", "03330"},
         {"00000", "03030", "03a30", "03330"}},
        {"a wall opened cell by cell", {"000000", "333333", "000000"}, {"000000", "000000", "000000"}},
        {"a closed cell splits its region", {"00300", "00000", "00300"}, {"00300", "00300", "00300"}},
        {"a wall closed in a corner", {"0000", "0000", "0000"}, {"0300", "3000", "0000"}},
        {"a type change no mode sees as a crossing", {"0000", "0110", "0000"}, {"0000", "0000", "0000"}},
        {"a building id given to a wall cell", {"00300", "00300", "00300"}, {"00300", "00b00", "00300"}},
        {"a building id given to an open cell", {"00300", "00300", "00300"}, {"00300", "00300", "c0300"}},
        {"a building id taken away", {"00a00", "00300", "00b00"}, {"00300", "00300", "00b00"}},
        {"a building turned into another", {"03a30", "03a30", "03330"}, {"03b30", "03a30", "03330"}},
        {"a building's cells opened inside a ring",
         {"0000000", "0333330", "03aa030", "03aa030", "0333330"},
         {"0000000", "0333330", "03aa030", "03a1030", "0300030"}},
        {"corner cells", {"3000", "0000", "0003"}, {"0000", "0000", "0002"}},
    };
    // How much the map has worked out before the grid changes. With nothing known, the answers are
    // made afterwards; with one start or everything known, what was worked out must be brought up
    // to date or dropped, and a half-known state is where the two could mix.
    const char* const known[] = {"nothing", "one start", "everything"};
    for (const auto& c : cases)
        for (const char* asked : known) {
            const int w = static_cast<int>(c.before[0].size()), h = static_cast<int>(c.before.size());
            AreaMap map(w, h);
            draw(map, c.before);
            // Comparing pointers is right here, because asked was copied out of this very array.
            // The answers are thrown away: the questions are put for what they make the map work
            // out, all from the bottom left cell.
            if (asked == known[1])
                for (int mode = 0; mode <= 3; ++mode)
                    for (const AStarNode* goal : map.getNodes()) map.mayReach(map.getNode(0, h - 1), goal, mode);
            // Called for its effect on the map alone; the text is not used.
            if (asked == known[2]) everyAnswer(map);
            // One cell at a time, so the map passes through every state in between and each step
            // has to leave the regions right for the next. In the case of the wall opened cell by
            // cell, the first opened cell joins the two halves and the others find them joined.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (c.before[y][x] != c.after[y][x]) paint(map, x, y, c.after[y][x]);
            // Outside the grid nothing changes.
            map.setType(map.getNode(w, 0), 4);
            map.setBuildingId(map.getNode(-1, 0), 7);
            AreaMap fresh(w, h);
            draw(fresh, c.after);
            EXPECT_EQ(everyAnswer(map), everyAnswer(fresh)) << c.name << ", " << asked << " known before";
        }
}

namespace {
class PathFindingRegionsOnMap : public testing_support::AppFixture {};
} // namespace

TEST_F(PathFindingRegionsOnMap, AGridChangeThatJoinsTheRegionsMakesTheGoalReachable) {
    // The goal (3, 2) in a ring of walls; each change opens the ring at (3, 1), after a first
    // search has found none.
    const std::vector<std::string> ring = {"0000000", "0333330", "0300030", "0300030", "0333330", "0000000"};
    const struct {
        const char* name;
        // A plain function pointer is enough, since none of the changes captures anything; each
        // gets the battle map and its graph and uses the one it is about.
        void (*open)(BattleMap& battle, AreaMap& map);
    } changes[] = {
        {"the node's type", [](BattleMap&, AreaMap& map) { map.setType(map.getNode(3, 1), 1); }},
        {"the node made part of the goal's building",
         [](BattleMap&, AreaMap& map) {
             // Neither cell changes its type. The goal (3, 2) becomes part of building 4, and so
             // does the wall cell (3, 1), which opens that cell to this one search.
             map.setBuildingId(map.getNode(3, 1), 4);
             map.setBuildingId(map.getNode(3, 2), 4);
         }},
        {"the map's cell type", [](BattleMap& battle, AreaMap&) { battle.setIsoType(3, 1, BaseMap::CAN_BUILD); }},
        {"the map's node id",
         [](BattleMap& battle, AreaMap&) {
             // The same change made through the battle map, which has to pass the id on to its
             // graph.
             battle.setIsoNodeId(3, 1, 4);
             battle.setIsoNodeId(3, 2, 4);
         }},
        {"the map cleared", [](BattleMap& battle, AreaMap&) { battle.clearMap(); }},
        {"nodes written by hand, then marked",
         [](BattleMap&, AreaMap& map) {
             // Writing the field directly tells the map nothing, so the regions would still answer
             // for the old grid. markChanged() has to follow such a write and before the next
             // search.
             map.getNode(3, 1)->type = 0;
             map.markChanged();
         }},
    };
    for (const auto& c : changes) {
        engine::RefPtr<BattleMap> battle(BattleMap::create());
        // The graph belongs to the battle map, so the reference is good only while battle holds
        // it. It is far larger than the ring, which is drawn into its corner at (0, 0).
        AreaMap& map = *battle->getAreaMap();
        draw(map, ring);
        FixedSearch search(&map);
        search.addHeuristic(new ClosesHeuristic);
        ASSERT_EQ(found(search, 0, 0, 3, 2, 1), "none") << c.name;
        // No pops means that the regions gave the answer, so they are known at this point and the
        // change below has something to make out of date.
        ASSERT_EQ(search.getLastExpansions(), 0) << c.name;
        c.open(*battle.get(), map);
        const std::string joined = found(search, 0, 0, 3, 2, 1);
        EXPECT_NE(joined, "none") << c.name;
        EXPECT_GT(search.getLastExpansions(), 0) << c.name;
        // With the shortcut off the same way must come out, so the joined regions have not altered
        // the search.
        search.setSkipUnreachable(false);
        EXPECT_EQ(found(search, 0, 0, 3, 2, 1), joined) << c.name << ": the search alone agrees";
        // Closing it again is seen as well.
        search.setSkipUnreachable(true);
        draw(map, ring);
        // draw() has put the types back but not the ids. If the two cells stayed in building 4,
        // the ring would still be open to a search for that goal and the last check would find a
        // way.
        map.setBuildingId(map.getNode(3, 1), -1);
        map.setBuildingId(map.getNode(3, 2), -1);
        EXPECT_EQ(found(search, 0, 0, 3, 2, 1), "none") << c.name;
        EXPECT_EQ(search.getLastExpansions(), 0) << c.name;
    }
}
