#pragma once
// An eagle flying over the city, from one edge of the fine grid to the opposite one, where it goes.
#include "Game/MapObject/CityTroop.h"

class Eagle : public CityTroop {
public:
    static Eagle* create() { return engine::create<Eagle>(); }
    // An eagle of that walker id on its way across; null when it cannot be made.
    static Eagle* create(int id);
    Eagle();
    std::string typeName() const override { return "Eagle"; }

    void loop() override;

    // A fine-grid point on that edge of the square: 1 top row, 2 right column, 3 bottom row,
    // 4 left column.
    static engine::Vec2 randomOfType(int side);
    // The edge across from that one.
    static int oppositeSide(int side);

    static constexpr int kSpeed = 80;
    static constexpr int kPathMode = 50;
    static constexpr int kFlapTicks = 70;
    static constexpr int kLastCell = 131;
    static constexpr int kSheets = 2;
    // A flap: two runs of the flying frames, then back to gliding.
    static constexpr int kFlapRuns = 2;
    static constexpr int kFlapThenGlide = 1;

    int startSide = 0;
    int flapCountdown = kFlapTicks;

private:
    void flap();
};
