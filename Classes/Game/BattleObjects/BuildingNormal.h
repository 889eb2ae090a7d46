#pragma once
// A building that neither shoots nor holds loot: barracks, army camps, huts, the laboratory, the
// spell factory, obstacles, decorations and rose bushes.
#include "Game/BattleObjects/BuildingObject.h"

#include <string>

class BuildingNormal : public BuildingObject {
public:
    // Where a decoration's level stars sit on its avatar, times the map scale. The city's
    // decoration has no table of its own yet: this is it.
    static constexpr int kStarCount = 5;
    static constexpr float P_STAR[kStarCount][2] = {{0, -25}, {30, -12}, {-30, -12}, {50, 3}, {-50, 3}};

    std::string typeName() const override { return "BuildingNormal"; }
    // The base's, then the glow of a high barrack or laboratory and a decoration's stars and
    // grey look.
    void addToBattle() override;

    // The glow picture of that code and level, empty when it has none.
    static std::string glowName(const std::string& code, int level);
    // "gold_star.png" for levels 1 to 5 (as many as the level), "purple_star.png" from 6
    // (level - 5); none below 1, at most kStarCount.
    static std::string starPicture(int level);
    static int starCount(int level);
};
