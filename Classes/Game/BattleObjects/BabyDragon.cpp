/*
 * Switches a flying shooter between a calm and an enraged state, depending on whether another
 * living flyer of its side is near. loop() animates the figure, runs checkEnrage() in its own
 * slot, then the common troop step and the shot. Enraging stores both the calm and the raised
 * figures, and calming needs both to tell a buff's share from its own.
 */
#include "Game/BattleObjects/BabyDragon.h"

#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Map/MapMgr.h"
#include "engine/actions/Actions.h"

#include <algorithm>
#include <vector>

// The mouth by direction 1..8.
const engine::Vec2 BabyDragon::P_BULLET[8] = {
    {0, 15}, {30, 35}, {40, 40}, {30, 50}, {0, 55}, {-30, 50}, {-40, 40}, {-30, 35},
};

namespace {
// The tag of the enraged figure's actions.
constexpr int kRageActionTag = 0x16;
constexpr float kPulse = 0.5f;
} // namespace

BabyDragon::BabyDragon() { setFamily({LAYER_AIR, LAYER_BOTH, 0, ATTACK_RANGED, kHitTick, kBulletKind, 3}); }

void BabyDragon::loop() {
    if (state != STATE_DEAD && avatar) avatar->loop();
    BattleMgr* mgr = BattleMgr::getInstance();
    BattleData* data = mgr->getBattleData();
    const int index = data ? data->getIndexObject(objectId) : 0;
    // The slots spread the area searches over the ticks: index 7 checks on ticks 7, 27 and 47. The
    // check comes before the troop step, so changed figures already count in this tick.
    if (state != STATE_DEAD && tickMod(index, kEnrageSlot) == tickMod(mgr->getTick(), kEnrageSlot)) checkEnrage();
    TroopObject::loop();
    if (reachesHitTick()) showBullet();
}

// At least 1, so the interval can be divided by it.
int BabyDragon::enrageScale() const { return stats.dmgScale > 0 ? stats.dmgScale : 1; }

void BabyDragon::checkEnrage() {
    bool company = false;
    const double reach = kCompanyRange * stats.range;
    // A query of no radius would take the whole map: without a reach there is no company.
    MapMgr* maps = reach > 0 ? MapMgr::getCurInstance() : nullptr;
    if (maps) {
        for (const BattleObject* o : maps->getFlyingObjectInArea(this, BattleObject::getPosition(), reach))
            if (o != this && o->kind == KIND_UNIT && o->state != STATE_DEAD && o->side == side) company = true;
    }
    if (!company && !enraged) {
        enraged = true;
        // Both states come from the calm figures: repeated cycles never drift.
        calmDamage = stats.damage;
        calmInterval = stats.attackInterval;
        const int scale = enrageScale();
        stats.damage = clampToInt(static_cast<double>(calmDamage) * scale);
        // Whole-number division, never below one tick: an interval of 50 with a scale of 3 becomes
        // 16.
        stats.attackInterval = std::max(1, calmInterval / scale);
        // The interval is held twice, and both copies must change together here and on calming.
        attackInterval = stats.attackInterval;
        enragedDamage = stats.damage;
        enragedInterval = stats.attackInterval;
        if (avatar) {
            // Growth and pulse share one tag, so calming has to stop actions until none with that
            // tag is left.
            avatar->stopActionByTag(kRageActionTag);
            engine::Action* grow = avatar->runAction(engine::ScaleTo::create(kEnrageTime, kEnragedScale));
            if (grow) grow->setTag(kRageActionTag);
            engine::Action* pulse = avatar->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::TintTo::create(kPulse, 255, 0, 255), engine::TintTo::create(kPulse, 255, 255, 255)})));
            if (pulse) pulse->setTag(kRageActionTag);
        }
    } else if (company && enraged) {
        enraged = false;
        // Back to the calm figures, keeping whatever a buff added while enraged.
        const double damage = static_cast<double>(calmDamage) + stats.damage - enragedDamage;
        // With a calm interval of 20 and an enraged one of 10 that a buff cut to 8, calming gives
        // 20 + 8 - 10 = 18.
        const double interval = static_cast<double>(calmInterval) + stats.attackInterval - enragedInterval;
        stats.damage = clampToInt(damage);
        stats.attackInterval = std::max(1, clampToInt(interval));
        attackInterval = stats.attackInterval;
        if (avatar) {
            while (avatar->getActionByTag(kRageActionTag)) avatar->stopActionByTag(kRageActionTag);
            // The stopped actions leave the figure at whatever size and tint they had reached, so
            // both are reset by hand.
            avatar->setScale(1.f);
            avatar->setColor(engine::Color3B(255, 255, 255));
        }
    }
}

DPoint BabyDragon::getSourcePoint() { return pointByFacing(P_BULLET); }
