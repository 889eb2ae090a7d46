#pragma once
// The maze's king: a small hero figure on the board and the token that walks it along the chosen
// path, straight runs as one segment, at a fixed speed on the logic ticks (30 a second).
#include "Game/Events/RockMazePath.h"
#include "engine/nodes/Node.h"

#include <functional>
#include <vector>

class Avatar;

// The walking token: its place in map-node coordinates and the segment under way.
class BaseMovingRockMaze {
public:
    static constexpr int kTicksPerSecond = 30;
    static constexpr int kStartDirection = 5;
    // The centre of a cell in the map node.
    using CentreOf = std::function<void(rock_maze::Cell, double& x, double& y)>;

    explicit BaseMovingRockMaze(CentreOf centre) : centreOf(std::move(centre)) {}
    void setCurCel(int col, int row);
    rock_maze::Cell getCurCel() const { return cur; }
    // Walks `path` (kept by reference) at `speed` pixels a second.
    void moveTo(std::vector<rock_maze::Cell>* path, double speed);
    void runToPath();
    // One tick.
    void updateLogic();
    static int getDir(rock_maze::Cell from, rock_maze::Cell to) { return rock_maze::direction(from, to); }

    double x = 0;
    double y = 0;
    int steps = 0;
    int stepsDone = 0;
    int direction = kStartDirection;
    bool moving = false;

private:
    CentreOf centreOf;
    rock_maze::Cell cur;
    std::vector<rock_maze::Cell>* path = nullptr;
    double speed = 0;
    double stepX = 0;
    double stepY = 0;
};

class KingMini : public engine::Node {
public:
    static constexpr double kSpeed = 100;
    static KingMini* create(BaseMovingRockMaze::CentreOf centre);
    ~KingMini() override;
    std::string typeName() const override { return "KingMini"; }

    // The token on the cell, the figure at its centre.
    void setPos(rock_maze::Cell cell);
    void moveToPath(std::vector<rock_maze::Cell>* path);
    // One logic tick; `arrived` runs once when a walk has ended.
    void loop();
    void moveToComplete(int kind);
    std::function<void()> arrived;

    engine::Node* getFigure() const { return figure.get(); }
    BaseMovingRockMaze& getToken() { return token; }
    bool isMoving() const { return moving; }
    int moveKind = 0;

protected:
    explicit KingMini(BaseMovingRockMaze::CentreOf centre) : token(std::move(centre)) {}
    bool initKing();
    void placeFigure();

    BaseMovingRockMaze token;
    // Kept: the board takes it off and puts it back as it is rebuilt.
    engine::RefPtr<engine::Node> figure;
    Avatar* avatar = nullptr; // retained
    bool moving = false;
    int shownDirection = BaseMovingRockMaze::kStartDirection;
};
