/*
 * Matches the number of burning flames to the remaining hit points on a hit and leaves the damage
 * itself to the base class. The flame list is shared state: hits only add to it, and death,
 * destroy and the destructor empty it through removeFlames.
 */
#include "Game/BattleObjects/TownHall.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"

#include <algorithm>

namespace {

// Where the flames burn, in map-scale units from the avatar: the first flame (shown from 75 %
// down) first, the fourth (under 25 %) last.
struct FlamePlace {
    float x, y;
};
constexpr FlamePlace kFlamePlaces[TownHall::kMostFlames] = {{0, 100}, {-40, 80}, {50, 90}, {0, 150}};

} // namespace

TownHall::~TownHall() { removeFlames(); }

// Both divisions truncate towards zero, so full health gives -4 + 4 = 0 flames and 99 % already
// gives -3 + 4 = 1. From there 74 % gives 2, 49 % gives 3 and 24 % gives 4.
int TownHall::flamesFor(int current, int maximum) {
    if (maximum <= 0) return 0;
    // Widened first, because hit points above 21,474,836 times 100 would overflow a 32-bit int.
    const long long percent = static_cast<long long>(current) * 100 / maximum;
    const long long b = percent / -25;
    return static_cast<int>(std::clamp<long long>(b + 4, 0, kMostFlames));
}

void TownHall::onDealDamage(BattleObject* dealer, int damage, int hitKind) {
    if (state != STATE_DEAD) {
        BattleMap* map = MapMgr::getCurInstance() ? MapMgr::getCurInstance()->getBattleMap() : nullptr;
        const int wanted = flamesFor(stats.hitPoints, stats.maxHitPoints);
        const float scale = static_cast<float>(MapMgr::scale);
        // Only ever adds, so flames stay when hit points rise again. The list size is the index of
        // the next place and stays below kMostFlames because flamesFor is clamped.
        while (getFlameCount() < wanted) {
            const FlamePlace& place = kFlamePlaces[flames.size()];
            auto* flame = new FramesEffect();
            flame->setName(kFlameEffect);
            flame->create(kFlameEffect, kFlameFrames, -1);
            const engine::Vec2 at = avatar ? avatar->getPosition() : BattleObject::getPosition();
            flame->setPosition(engine::Vec2(at.x + place.x * scale, at.y + place.y * scale));
            if (map) map->addChild(flame, FramesEffect::kPlayZOrder);
            // This second reference belongs to the list; it keeps the pointer usable after the
            // registry lets go.
            flame->retain();
            flames.push_back(flame);
            // The registry takes the first reference.
            GameDataMgr::getInstance()->getGameEffect()->addEffect(flame);
        }
    }
    BuildingResource::onDealDamage(dealer, damage, hitKind);
}

void TownHall::removeFlames() {
    for (FramesEffect* flame : flames) {
        if (GameEffect* registry = flame->getRegistry())
            registry->removeEffect(flame);
        else
            flame->destroy();
        flame->removeFromParentAndCleanup(true);
        // Released last, since the calls above still use the flame. The clear below makes a
        // repeated call harmless.
        flame->release();
    }
    flames.clear();
}

void TownHall::death() {
    // A town hall that is already dead must not give its star again.
    if (state == STATE_DEAD) return;
    removeFlames();
    BattleMgr::getInstance()->upStar();
    BuildingResource::death();
}

void TownHall::destroy() {
    removeFlames();
    BuildingResource::destroy();
}
