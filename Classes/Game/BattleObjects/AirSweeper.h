#pragma once
// The air sweeper ("DEF_11"): faces the way its owner turned it, takes air targets inside that
// sector only and pushes them back with a gust.
#include "Game/BattleObjects/BuildingDefenses.h"

#include <string>

class AirSweeper : public BuildingDefenses {
public:
    // Muzzle points per level (1 to 9) and facing (1 to 8), in points.
    static constexpr int kLevels = 9;
    static const int P_BULLET[kLevels * 8][2];
    // The gust's reach either side, in cells (times the cell width and the map scale).
    static constexpr double kGustCells = 3;

    AirSweeper();
    ~AirSweeper() override;
    std::string typeName() const override { return "AirSweeper"; }

    // The common one, then standing in its facing.
    void addToBattle() override;
    // The common start, keeping its facing: the sector it watches never turns with a target.
    void beginAttackTarget() override;
    // The gust towards the target.
    void createBullet() override;
    engine::Vec2 getSourcePoint() const override;
};
