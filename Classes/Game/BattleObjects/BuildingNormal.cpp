/*
 * Dresses the avatar that the base has built with a glow or with level stars. The static helpers
 * choose pictures and counts from the code and level, and addToBattle hangs the results on the
 * avatar as children, so they move and hide with it.
 */
#include "Game/BattleObjects/BuildingNormal.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace {

constexpr int kOverAllZOrder = 100000;
constexpr float kLaterStarScale = 0.7f;
constexpr int kGoldStarLevels = 5;

} // namespace

std::string BuildingNormal::glowName(const std::string& code, int level) {
    // BAR_1 at level 4 gives "BAR_1_4_effect/05.png"; at level 3 the name is empty and addToBattle
    // adds no glow.
    if (!((code == "BAR_1" && level > 3) || (code == "LAB_1" && level > 1))) return std::string();
    return engine::formatText("%s_%d_effect/05.png", code.c_str(), level);
}

std::string BuildingNormal::starPicture(int level) {
    return level > kGoldStarLevels ? "purple_star.png" : "gold_star.png";
}

int BuildingNormal::starCount(int level) {
    // Level 8 shows 8 - 5 = 3 stars. The clamp also keeps the index inside P_STAR: level 12 would
    // give 7 and shows 5.
    const int n = level > kGoldStarLevels ? level - kGoldStarLevels : level;
    return std::clamp(n, 0, kStarCount);
}

void BuildingNormal::addToBattle() {
    BuildingObject::addToBattle();
    if (!avatar) return;
    const std::string glow = glowName(typeCode, level);
    if (!glow.empty()) {
        if (engine::Sprite* sprite = picture(glow, "BuildingNormal")) avatar->addChild(sprite);
    }
    if (Utility::getObjectType(typeCode) != "DEC") return;
    const float scale = static_cast<float>(MapMgr::scale);
    for (int i = 0; i < starCount(level); ++i) {
        engine::Sprite* star = engine::Sprite::create(starPicture(level));
        if (!star) break;
        avatar->addChild(star, kOverAllZOrder);
        star->setPosition(engine::Vec2(P_STAR[i][0] * scale, P_STAR[i][1] * scale));
        if (i > 0) star->setScale(kLaterStarScale);
    }
    // Set on the avatar itself, after the stars are in place.
    if (status == 0) avatar->setShaderProgramKey(fr::Button::kShaderGrayKey);
}
