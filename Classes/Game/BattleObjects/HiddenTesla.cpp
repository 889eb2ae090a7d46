/*
 * Runs a defence that hides until it attacks and draws its shot as a bolt. An attack start reveals
 * it and restarts the shot counter, showBullet draws the bolt, and loop redraws it and then
 * removes it by that counter. The tower holds one reference to the bolt at a time, dropped on
 * freezing, on destruction and before a new one is drawn.
 */
#include "Game/BattleObjects/HiddenTesla.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/Lightning.h"
#include "Game/Avatar/Avatar.h"
#include "Game/BattleObjects/DefenceBeams.h"
#include "Game/Map/MapMgr.h"

namespace {
constexpr int kUpgradingStatus = 1;
const engine::Color3B kBoltColour(255, 20, 0);
} // namespace

HiddenTesla::HiddenTesla() {
    targetLayers = LAYER_BOTH;
    shotDelay = 6;
    bulletType = 0;
}

HiddenTesla::~HiddenTesla() { defence_beams::drop(lightning); }

void HiddenTesla::setInfo(const std::string& code, int newLevel) {
    // The base call comes first because the status tested next is read after it.
    BuildingDefenses::setInfo(code, newLevel);
    // An upgrading tesla stands in plain sight (and never fires).
    if (status != kUpgradingStatus) show(false);
}

void HiddenTesla::show(bool visible) {
    // Recorded apart from the avatar's own visibility, so the state is known even when there is no
    // avatar.
    shown = visible;
    BuildingObject::show(visible);
    for (FramesEffect* e : effects) e->setVisible(visible);
    if (lightning) lightning->setVisible(visible);
}

void HiddenTesla::beginAttackTarget() {
    if (!target) return;
    BuildingDefenses::beginAttackTarget();
    // Restarted for each attack, since loop times the bolt's redraws and its end from this
    // counter.
    shotCounter = 0;
    // A tower whose avatar was hidden by other means is revealed again as well.
    if (!shown || (avatar && !avatar->isVisible())) {
        show(true);
        if (avatar) avatar->setAction(kRevealAction, kRevealFrameSet, 1, 0);
    }
    state = STATE_ATTACKING;
    defence_beams::flashOnce("teslahit", kSparkFrames, getSourcePoint(), defence_beams::kBeamDepth);
}

void HiddenTesla::showBullet() {
    // The projectile carries the damage unseen; the bolt is the picture. The shot stays pending
    // so that the loop can redraw it.
    if (!shotPending || !target || !target->avatar) return;
    genLightning(getSourcePoint(), defence_beams::beamEnd(*target));
}

void HiddenTesla::loop() {
    // A frozen tesla drops its bolt.
    if (frozen) destroyLightning();
    BuildingDefenses::loop();
    if (frozen || status == kUpgradingStatus) return;
    if (!target || state != STATE_ATTACKING || !shotPending) return;
    // With a delay of 6 the bolt is redrawn at counts 8, 10, 12 and 14 and removed at 16.
    const int after = shotCounter - shotDelay;
    if (after == kBoltTicks)
        destroyLightning();
    else if (after > 0 && after < kBoltTicks && after % kReplayStep == 0)
        replayLightning();
}

void HiddenTesla::destroy() {
    // The bolt is a child of the map, not of the tower, so it has to be taken off separately.
    destroyLightning();
    BuildingDefenses::destroy();
}

engine::Vec2 HiddenTesla::getSourcePoint() const {
    return plateOrigin() + engine::Vec2(0, static_cast<float>(kMuzzleRaise * MapMgr::scale));
}

void HiddenTesla::genLightning(const engine::Vec2& from, const engine::Vec2& to) {
    // Drops the old bolt first; overwriting the pointer would leave its reference held and its
    // picture on the map.
    destroyLightning();
    boltFrom = from;
    boltTo = to;
    lightning = defence_beams::holdOnMap(Lightning::lightningWithStrikePoint(from, to, kBoltColour),
                                         defence_beams::kBeamDepth);
}

// Uses the stored end points, so a redraw does not follow a target that has moved since.
void HiddenTesla::replayLightning() { genLightning(boltFrom, boltTo); }

void HiddenTesla::destroyLightning() { defence_beams::drop(lightning); }
