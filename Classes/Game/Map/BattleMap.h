#pragma once
// The battle grid: three cells per city cell each way. Units find their way on it, taps are read
// on it, and its CAN_DROP cells are the drop zone.
#include "Game/Map/BaseMap.h"

class BattleMap : public BaseMap {
public:
    static BattleMap* create();
    std::string typeName() const override { return "BattleMap"; }

    static constexpr int kSide = 132;
    static constexpr int kBorder = 6;
    // Battle cells per city cell, each way.
    static constexpr int kCellsPerCityCell = 3;
};
