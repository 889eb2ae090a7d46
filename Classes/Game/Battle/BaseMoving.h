#pragma once
// A battle object's position on the battle map and the straight segment it is walking: a path of
// battle cells is followed one straight run at a time, a fixed step per logic tick.
#include "engine/base/Types.h"

#include <vector>

class BaseMoving {
public:
    // Direction at creation.
    static constexpr int kStartDirection = 5;
    // How many path cells getNextCell looks ahead.
    static constexpr int kLookAhead = 8;

    // The battle cell (x + y * 132) under the position.
    int getCurCel() const;
    engine::Vec2 getPoint() const;
    // The position becomes the cell's point on the battle map.
    void setCurCel(int cell);
    // The path cell kLookAhead steps ahead (the last one when the path is shorter); -1 without one.
    int getNextCell() const;

    // Replaces the path and starts its first segment.
    void moveTo(const std::vector<int>& path, double speed);
    // Starts the next segment: straight runs of the path become one segment.
    void runToPath();
    // With force, or while the segment is unfinished, recomputes the steps from the position.
    void updateSpeed(bool force);
    // One tick along the segment; the next segment starts at its end.
    void updateLogic();

    double x = 0;
    double y = 0;
    int segmentTicks = 0;
    int tickCounter = 0;
    int homeCell = 0;
    int direction = kStartDirection;
    std::vector<int> path;
    double speed = 0;
    double dx = 0;
    double dy = 0;
    double speedBonus = 0;
    int nextCell = -1;
    bool moving = false;
};
