#pragma once
// The search graph of a map: one node per cell, x-major (the node of (x, y) is at y + x * height).
#include "Game/Map/PathFinding/AStarNode.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class AreaMap {
public:
    AreaMap(int width, int height);
    ~AreaMap();
    AreaMap(const AreaMap&) = delete;
    AreaMap& operator=(const AreaMap&) = delete;

    // Null outside the grid.
    AStarNode* getNode(int x, int y) const;
    // The node at position i of the node list for 1 <= i < width * height, else null.
    AStarNode* getNodeByCell(int i) const;
    AStarNode* getStartNode() const { return getNode(startX, startY); }
    AStarNode* getGoalNode() const { return getNode(goalX, goalY); }
    // 1 when the nodes share a column or a row, else dy^2 + dx^2.
    double getDistBetween(const AStarNode* a, const AStarNode* b) const;
    // 1 for a straight neighbour, 2 for a diagonal one.
    double getDistWithNeighbor(const AStarNode* a, const AStarNode* b) const;
    // The same for two nodes known to be neighbours (the search's step).
    static double stepCost(const AStarNode* a, const AStarNode* b) { return (a->x == b->x || a->y == b->y) ? 1 : 2; }
    // The neighbours of one of this map's nodes, in the order the search looks at them: k = 0 to
    // 7 for (x, y-1), (x+1, y-1), (x+1, y), (x+1, y+1), (x, y+1), (x-1, y+1), (x-1, y),
    // (x-1, y-1); a step costs 1 straight and 2 diagonal. Worked out from the node's place in the
    // block, so no node keeps a list of its own. Bit k of the mask is set when neighbour k lies
    // inside the grid; only then is neighbor(node, k) a node.
    static constexpr int kNeighbors = 8;
    static constexpr double kStepCost[kNeighbors] = {1, 2, 1, 2, 1, 2, 1, 2};
    unsigned neighborMask(const AStarNode* node) const;
    AStarNode* neighbor(const AStarNode* node, int k) const { return const_cast<AStarNode*>(node) + step[k]; }
    // The same neighbours as a list.
    std::vector<AStarNode*> getNeighbors(const AStarNode* node) const;
    // The nodes inside the grid within r of `node` that are not obstacles for `mode`, row by row
    // from y-r to y+r, each row from x-r to x+r.
    std::vector<AStarNode*> getNodeRange(const AStarNode* node, int r, int mode) const;
    // Every node refreshed: types 0, no buildings.
    void clearMap();
    // Frees the nodes.
    void clear();
    void deleteMap() { clear(); }

    void setStart(int x, int y) {
        startX = x;
        startY = y;
    }
    void setGoal(int x, int y) {
        goalX = x;
        goalY = y;
    }

    // A number for a search of this map that no node's openedBy holds yet (every searcher of the
    // map draws from the same count).
    unsigned nextSearchNumber();

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    const std::vector<AStarNode*>& getNodes() const { return nodes; }

    // ---- which cells a search of a mode can reach
    // A cell's type or building id. The regions already worked out follow the change: a cell
    // opened for a mode joins the regions beside it, a new building id joins the lists of the
    // regions that take it; a cell closed inside a known region, or an id taken from one, makes
    // that mode's regions stale. Code that writes a node's type or building id itself calls
    // markChanged after it, which makes every mode's regions stale.
    void setType(AStarNode* node, int type);
    void setBuildingId(AStarNode* node, int id);
    void markChanged() { ++version; }
    // False when a search of `mode` from `start` can reach neither the goal nor any cell of the
    // goal's building: its answer is then none. True when it may. The mode's regions are worked
    // out again here if they went stale since they were last.
    bool mayReach(const AStarNode* start, const AStarNode* goal, int mode) const;

    int height = 0;
    int width = 0;
    int startX = 0, startY = 0;
    int goalX = 0, goalY = 0;
    int goalBuildingId = -1;

private:
    // The node of a cell known to be inside.
    AStarNode* at(int x, int y) const;

    std::vector<AStarNode> storage; // every node in one block, never moved after construction
    std::vector<AStarNode*> nodes;  // into storage
    // From a node to each neighbour in the block, in the search's order (x-major cells).
    std::ptrdiff_t step[kNeighbors] = {};

    // The connected cells of one mode (a cell is open when its type is at most the mode), by the
    // search's neighbours, found region by region as searches ask: a label per node (0 while
    // unknown) and, per region, the building ids of its cells and of the cells beside them (the
    // buildings a search from there can enter), sorted. Regions joined by an opened cell keep
    // their labels: each label points to the one it joined (a union-find), and the list is the
    // root's. A known region is always whole: a region that meets a labelled one is labelled too.
    struct Regions {
        int mode = 0;
        unsigned version = 0;
        std::vector<int> label;                // by position in storage
        std::vector<int> up;                   // by label - 1: the label it joined, itself for a root
        std::vector<std::vector<int>> entered; // by label - 1, a root's only
    };
    Regions& regionsOf(int mode) const;
    // The root label of an open node's region, flooding the region first when it is not known yet.
    int regionOf(Regions& regions, const AStarNode* node) const;
    static int rootOf(Regions& regions, int label);
    // Labels the unknown open cells joined to `node` (itself included) and appends the ids they
    // enter, each once.
    void flood(Regions& regions, const AStarNode* node, int label, std::vector<int>& entered) const;
    // The roots of the known regions that take the node's building id (its own when open, else
    // those of its open neighbours), each once; returns their count.
    int takers(Regions& regions, const AStarNode* node, int (&roots)[kNeighbors]) const;
    // A node of the grid became open for the regions' mode.
    void join(Regions& regions, AStarNode* node);
    // Adds the ids of `more` (any order, repeats allowed; emptied) to a sorted list.
    static void addIds(std::vector<int>& list, std::vector<int>& more, std::vector<int>& scratch);

    unsigned searches = 0;
    unsigned version = 1;
    mutable std::vector<Regions> regions;
    mutable std::vector<AStarNode*> queue; // the labelling's flood
    std::vector<int> joinedIds, mergedIds; // a join's lists
    // By building id: the flood that last took it (ids from this one on are taken as they come).
    static constexpr std::size_t kMaxStampedId = 1u << 16;
    mutable std::vector<unsigned> stamps;
    mutable unsigned floodStamp = 0;
};

inline unsigned AreaMap::neighborMask(const AStarNode* node) const {
    const int x = node->x;
    const int y = node->y;
    if (x > 0 && y > 0 && x + 1 < width && y + 1 < height) return 0xFFu;
    const bool up = y > 0;
    const bool right = x + 1 < width;
    const bool down = y + 1 < height;
    const bool left = x > 0;
    return unsigned(up) | unsigned(up && right) << 1 | unsigned(right) << 2 | unsigned(right && down) << 3 |
           unsigned(down) << 4 | unsigned(left && down) << 5 | unsigned(left) << 6 | unsigned(left && up) << 7;
}
