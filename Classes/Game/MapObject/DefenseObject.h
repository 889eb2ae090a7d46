#pragma once
#include "Game/MapObject/MapObject.h"

class DefenseObject : public MapObject {
public:
    std::string typeName() const override { return "DefenseObject"; }
    void loadConfigData() override;

    int mode = 0; // defence mode from the city reply (not for "DEF_11")

    // Offsets (x, y) in points between a defence's picture and its shadow picture, by the
    // shadow number - 1 of the type and level.
    static constexpr int P_CANON[12][2] = {{61, 45},  {57, 51},  {65, 68},  {66, 69}, {80, 78},  {81, 66},
                                           {101, 79}, {102, 80}, {100, 81}, {96, 74}, {102, 73}, {102, 73}};
    static constexpr int P_ACHER_TOWER[5][2] = {{68, 43}, {68, 43}, {68, 43}, {68, 43}, {68, 43}};
    static constexpr int P_WIZARD_TOWER[4][2] = {{82, 43}, {78, 105}, {78, 105}, {78, 115}};
    static constexpr int P_INFERNO_TOWER[3][2] = {{63, 29}, {47, 27}, {58, 31}};
    static constexpr int P_INFERNO_TOWER_MULTI[3][2] = {{63, 37}, {61, 37}, {51, 36}};
};
