/*
 * Shows the crossbow's bolt, taking its start from a table of muzzle points by facing and its end
 * from the target's position. The code given to setInfo picks the layers it may shoot at, while
 * the attack area in its stats picks the table.
 */
#include "Game/BattleObjects/XBow.h"

#include "Game/Avatar/Avatar.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"

#include <algorithm>

const int XBow::P_BULLET[8][2] = {{0, 82}, {27, 77}, {40, 58}, {28, 37}, {0, 32}, {-28, 37}, {-40, 58}, {-27, 77}};
const int XBow::P_BULLET_AIR[8][2] = {{0, 95}, {21, 87}, {32, 74}, {22, 58}, {0, 49}, {-22, 58}, {-32, 74}, {-21, 87}};

XBow::XBow() {
    targetLayers = LAYER_BOTH;
    shotDelay = 2;
    bulletType = 9;
}

XBow::~XBow() = default;

void XBow::setInfo(const std::string& code, int newLevel) {
    BuildingDefenses::setInfo(code, newLevel);
    // Set after the common setInfo, so the mode's layers are the ones that stand.
    targetLayers = code == kGroundOnlyCode ? LAYER_GROUND : LAYER_BOTH;
}

void XBow::loop() { BuildingDefenses::loop(); }

void XBow::showBullet() {
    if (!shotPending) return;
    // Cleared before the checks below, so a shot that cannot be shown is used up and not tried
    // again.
    shotPending = false;
    shotCounter = 0;
    if (!target || !bullet || bullet->owner != this || !target->avatar || !bullet->sprite) return;
    BattleMap* map = BattleMap::current();
    if (!map) return;
    // The sprite joins the map once; one that already has a parent must not be added again.
    if (!bullet->sprite->getParent()) map->addChild(bullet->sprite, kOverAllDepth);
    const engine::Vec2 from = getSourcePoint();
    const double raise = target->avatar->getContentSize().height * MapMgr::scale / 6;
    bullet->playEffect(direction, DPoint{from.x, from.y}, DPoint{target->moving.x, target->moving.y + raise});
}

engine::Vec2 XBow::getSourcePoint() const { return getBulletPoint(); }

engine::Vec2 XBow::getBulletPoint() const {
    const auto& table = stats.attackArea == 1 ? P_BULLET : P_BULLET_AIR;
    // Facing 1 reads row 0 and 8 row 7; a facing of 0 is taken as 1.
    const size_t at = static_cast<size_t>(std::clamp(direction, 1, 8) - 1);
    return avatarOrigin() + engine::Vec2(static_cast<float>(table[at][0]), static_cast<float>(table[at][1]));
}
