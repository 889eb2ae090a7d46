#pragma once
// The estimates a search may use. None is admissible on purpose: the paths units walk are the
// ones these give, and replays depend on that.
class BaseMap;

class IAStartHeuristic {
public:
    virtual ~IAStartHeuristic() = default;
    virtual double getEstimatedDistToGoal(int /*x*/, int /*y*/, int /*goalX*/, int /*goalY*/) const { return 0; }
};

// Twice the Manhattan distance.
class IAStartHeuristic1 : public IAStartHeuristic {
public:
    double getEstimatedDistToGoal(int x, int y, int goalX, int goalY) const override;
};

// Twice the Chebyshev distance.
class IAStartHeuristic2 : public IAStartHeuristic {
public:
    double getEstimatedDistToGoal(int x, int y, int goalX, int goalY) const override;
};

// The squared distance.
class ClosesHeuristic : public IAStartHeuristic {
public:
    double getEstimatedDistToGoal(int x, int y, int goalX, int goalY) const override;
};

// The squared distance, plus 80 times the battle grid's cell type where it is 2 or more.
class TempHeuristics : public IAStartHeuristic {
public:
    explicit TempHeuristics(const BaseMap* battleGrid) : grid(battleGrid) {}
    double getEstimatedDistToGoal(int x, int y, int goalX, int goalY) const override;

private:
    const BaseMap* grid;
};

// (goalX + goalY - x - y)^2.
class SquareHeuristic : public IAStartHeuristic {
public:
    double getEstimatedDistToGoal(int x, int y, int goalX, int goalY) const override;
};

// The squared distance, or 2147483647 when the way along the row and then the column passes a
// cell of a higher type than the goal's.
class PredictionHeuristic : public IAStartHeuristic {
public:
    explicit PredictionHeuristic(const BaseMap* battleGrid) : grid(battleGrid) {}
    double getEstimatedDistToGoal(int x, int y, int goalX, int goalY) const override;

private:
    const BaseMap* grid;
};
