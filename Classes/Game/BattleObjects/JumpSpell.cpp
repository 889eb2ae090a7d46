/*
 * On a strike, lets own-side objects in range cross walls for a time and fades the enemy walls
 * there, remembering their ids so that destroy() can restore them.
 */
#include "Game/BattleObjects/JumpSpell.h"

#include "Engine/GUI/FramesEffect.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"

#include <algorithm>

namespace {
constexpr float kRangeScale = 2.64f;
constexpr float kRangeGrown = 2.74f;
constexpr float kRangeGrowSeconds = 0.3f;

// A null wall or one without a display node is left alone, so destroy() can pass on a lookup that
// found nothing.
void setWallOpacity(BattleObject* wall, int opacity) {
    if (engine::Node* node = wall ? wall->getDisplayNode() : nullptr) node->setOpacity(static_cast<uint8_t>(opacity));
}
} // namespace

int JumpSpell::jumpTicks() const { return clampToInt(spell.boostTime * BaseInfo::TICKS_PER_SECOND); }

void JumpSpell::beginAttackTarget() {
    SpellObject::beginAttackTarget();
    const int ticks = jumpTicks();
    for (BattleObject* ally : ownSideInRange(0)) ally->onSetDeeplevelBoost(ticks);
    for (BattleObject* wall : enemiesInRange(KIND_WALL)) {
        // The kind alone is not enough: the code must also start with "WAL".
        if (wall->typeCode.compare(0, 3, "WAL") != 0) continue;
        setWallOpacity(wall, kWallSeeThrough);
        // A later strike may meet the same wall again; its id is stored once.
        if (std::find(seeThroughWalls.begin(), seeThroughWalls.end(), wall->objectId) == seeThroughWalls.end())
            seeThroughWalls.push_back(wall->objectId);
    }
}

void JumpSpell::destroy() {
    // Looked up by id: a wall that fell meanwhile is still in the list, only dead.
    if (BattleData* data = BattleMgr::getInstance()->getBattleData())
        for (int id : seeThroughWalls) setWallOpacity(data->getObject(id), kWallOpaque);
    // With the ids gone, a second destroy() touches no wall.
    seeThroughWalls.clear();
    SpellObject::destroy();
}

void JumpSpell::deploySpell() {
    showRange(rangeFrames("healrange", 8, "kShaderBlueNormal"), kRangeScale, kRangeGrown, kRangeGrowSeconds, false);
}
