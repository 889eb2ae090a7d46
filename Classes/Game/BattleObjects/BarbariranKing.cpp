/*
 * Runs a melee hero whose ability works in pulses. activeSkill() raises him, sends the first pulse
 * and puts an effect on the ground; loop() then counts the ability down, moves that effect along
 * with him and repeats the pulse until the count reaches zero. The king holds one reference to the
 * ground effect, and removeGroundEffect() gives it back at the end of the ability, in destroy()
 * and in the destructor.
 */
#include "Game/BattleObjects/BarbariranKing.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/actions/Actions.h"

namespace {
constexpr int kGroundEffectFrames = 6;
constexpr float kGroundScale = 2.64f;
constexpr float kGroundGrownScale = 2.74f;
constexpr float kGroundShrink = 0.1f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kTintSeconds = 1.f;
constexpr int kGroundDepth = 0;
} // namespace

BarbariranKing::BarbariranKing() { setFamily({LAYER_GROUND, LAYER_GROUND, 0, ATTACK_MELEE, kHitTick, 0, 1}); }

BarbariranKing::~BarbariranKing() { removeGroundEffect(); }

void BarbariranKing::setInfo(const std::string& code, int newLevel) {
    HeroObject::setInfo(code, newLevel);
    hitTick = kHitTick;
}

void BarbariranKing::setResponeCell(int cell) { HeroObject::setResponeCell(cell); }

void BarbariranKing::loop() {
    if (guardLoop()) return;
    TroopObject::loop();
    if (state == STATE_DEAD) return;
    countDownAbility();
    meleeHit();
}

void BarbariranKing::countDownAbility() {
    if (skillCountdown <= 0) return;
    if (--skillCountdown == 0) {
        removeOtherEffect(typeCode);
        removeGroundEffect();
        return;
    }
    // The effect is a child of the map, not of his figure, so it has to be moved after him.
    if (groundEffect) groundEffect->setPosition(getCellPoint());
    // From a count of 100 the pulses fall at 90, 80 and so on down to 10; zero has already
    // returned above.
    if (skillCountdown % kPulseTicks != 0) return;
    if (avatar) {
        avatar->setColor(engine::Color3B(255, 255, 255));
        // Ends the previous tint along with every other action on the figure, so each pulse starts
        // again from white.
        avatar->stopAllActions();
        avatar->runAction(engine::TintTo::create(kTintSeconds, 255, 0, 255));
    }
    buffSkill();
}

void BarbariranKing::activeSkill() {
    if (!beginAbility()) return;
    const int d = raiseByAbility(kSummonCode);
    // His own: the aura's first pulse and the ground effect.
    buffSkill();
    // An effect still on the ground is kept, so a second one never replaces the pointer and loses
    // its reference.
    BattleMap* map = BattleMap::current();
    if (map && !groundEffect) {
        auto* effect = new FramesEffect();
        effect->setName(kGroundEffect);
        effect->create(kGroundEffect, kGroundEffectFrames, -1);
        effect->setPosition(getCellPoint());
        effect->setScale(kGroundScale);
        // ScaleBy multiplies the size reached: 2.74 * 0.9 ends near 2.47, a little under the
        // starting 2.64.
        effect->runAction(engine::Sequence::create({engine::ScaleTo::create(kGrowSeconds, kGroundGrownScale),
                                                    engine::ScaleBy::create(kShrinkSeconds, 1.f - kGroundShrink)}));
        map->addChild(effect, kGroundDepth);
        effect->retain();
        groundEffect = effect;
        // The registry takes the first reference; this one is the king's.
        GameDataMgr::getInstance()->getGameEffect()->addEffect(effect);
    }
    markAbility(d);
}

void BarbariranKing::buffSkill() {
    const engine::Vec2 at = getCellPoint();
    // An ability time of 10 gives 30 ticks, longer than the ten between pulses, so a barbarian who
    // stays near is buffed again before the last buff runs out.
    const int ticks = clampToInt(static_cast<double>(ability.abilityTime) * 3);
    const double speed = abilitySpeed(ability.speedIncrease);
    for (BattleObject* o : BattleData::currentObjects()) {
        if (o == this || o->kind != KIND_UNIT || o->side != side || o->state == STATE_DEAD) continue;
        if (o->typeCode != kAuraCode) continue;
        const engine::Vec2 p = o->getPosition();
        const double dx = static_cast<double>(p.x) - at.x, dy = static_cast<double>(p.y) - at.y;
        // Compares squares and so needs no root: an offset of 114 by 152 is exactly 190 pixels
        // away and still counts.
        if (dx * dx + dy * dy > kAuraPixels * kAuraPixels) continue;
        o->onSetDamageIncrease(ability.damageIncrease, ticks);
        o->onSetSpeedBoost(speed, ticks);
    }
}

void BarbariranKing::removeGroundEffect() {
    if (!groundEffect) return;
    // A registered effect must leave its registry too; one without a registry is ended directly.
    if (GameEffect* registry = groundEffect->getRegistry())
        registry->removeEffect(groundEffect);
    else
        groundEffect->destroy();
    groundEffect->removeFromParentAndCleanup(true);
    // Comes last because it may free the effect, which the calls above still use.
    groundEffect->release();
    groundEffect = nullptr;
}

void BarbariranKing::destroy() {
    removeGroundEffect();
    HeroObject::destroy();
}
