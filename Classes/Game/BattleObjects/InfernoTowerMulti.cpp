/*
 * Burns several enemies at once: an attack clears what the last one drew, then fires one
 * projectile at each of the first candidates in range. The projectiles carry the damage through
 * the battle list, while lasers, hit pictures and the core glow are display and may be absent
 * without changing the fight. On later ticks loop() redraws the lasers twice from their stored end
 * points and then drops them. The held nodes carry a reference of the tower's own, so they are let
 * go on clearing, on destroy() and in the destructor.
 */
#include "Game/BattleObjects/InfernoTowerMulti.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/Lightning.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/Bullet.h"
#include "Game/BattleObjects/DefenceBeams.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cstdio>

InfernoTowerMulti::InfernoTowerMulti() {
    targetLayers = LAYER_BOTH;
    shotDelay = 2;
    bulletType = 16;
}

// Lets go of the held nodes even when destroy() was not called before the delete.
InfernoTowerMulti::~InfernoTowerMulti() {
    clearListLightning();
    clearHitImageList();
    removeCoreGlow();
}

void InfernoTowerMulti::beginAttackTarget() {
    if (!target) return;
    BuildingDefenses::beginAttackTarget();
    // The redraws in loop() are timed by this counter, so it restarts with the attack.
    shotCounter = 0;
    state = STATE_ATTACKING;
    // The beams burn whether or not the target has a figure to draw them to: the fight must not
    // hang on the display.
    castSkill();
    // The glow outlives single attacks: it is made once and stays until loop() sees the tower
    // leave the attacking state.
    if (!coreGlow)
        coreGlow = defence_beams::holdGlow("infernoMulti_core", defence_beams::kInfernoGlowFrames, getSourcePoint(),
                                           defence_beams::kGlowDepth);
}

std::vector<BattleObject*> InfernoTowerMulti::beamCandidates() const {
    // A ring of no size would take the whole map.
    if (!(stats.range > 0)) return {};
    return MapMgr::getInstance()->getListObject(
        this, engine::Vec2(static_cast<float>(moving.x), static_cast<float>(moving.y)), stats.range, false);
}

void InfernoTowerMulti::castSkill() {
    // The beams and pictures of the last attack go first, so a battle without a list or a ring
    // without candidates leaves none standing.
    clearListLightning();
    clearHitImageList();
    shotPending = false;
    BattleData* list = BattleMgr::getInstance()->getBattleData();
    if (!list) return;
    const std::vector<BattleObject*> candidates = beamCandidates();
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number and burn the whole candidate list.
    const size_t beamCount = static_cast<size_t>(std::max(0, stats.damagePerSecond));
    BattleMap* map = BattleMap::current();
    const engine::Vec2 from = getSourcePoint();
    // Both limits apply: with 7 candidates and a count of 5, indexes 0 to 4 are burnt; with 3
    // candidates, all three are.
    for (size_t i = 0; i < candidates.size() && i < beamCount; ++i) {
        BattleObject* c = candidates[i];
        Bullet* beam = Bullet::getABullet();
        beam->setType(bulletType, kBeamBulletLevel);
        beam->stats.damage = stats.damage;
        beam->stats.typeCode = typeCode;
        beam->target = c;
        beam->attackStyle = attackStyle;
        beam->targetLayers = targetLayers;
        beam->side = side;
        beam->fire(logicPoint(), DPoint{c->moving.x, c->moving.y}, 0);
        beam->owner = this;
        list->addObj(beam);
        // After the loop this is the last projectile fired; the others are reached through the
        // battle list.
        bullet = beam;
        shotPending = true;
        // A target without a figure has its projectile already and merely goes without a laser and
        // a picture.
        if (!c->avatar) continue;
        // Display only from here.
        const engine::Vec2 to = defence_beams::beamEnd(*c);
        if (Lightning* laser = defence_beams::holdOnMap(
                Lightning::laserWithStrikePoint("infernoMulti", from, to, laserFrame), defence_beams::kBeamDepth)) {
            // Laser and end points are pushed together, so both lists keep the same length and
            // order.
            lasers.push_back(laser);
            beams.push_back(Beam{from, to});
        }
        // Beams from index 10 on have a laser but no hit picture, since hitImages ends at index 9.
        if (i >= static_cast<size_t>(kHitSlots) || !map) continue;
        char name[40];
        std::snprintf(name, sizeof name, "infernomulti_hit/0%d.png", Utility::randomBetween(0, kHitPictures));
        if (engine::Sprite* hit = BuildingObject::picture(name, "InfernoTowerMulti")) {
            hit->setPosition(to);
            hit->setBlendFunc(defence_beams::kAdditive);
            map->addChild(hit, defence_beams::kGlowDepth);
            // The map holds the sprite as its child; this further reference keeps the slot's
            // pointer valid until clearHitImageList().
            hit->retain();
            hitImages[i] = hit;
        }
    }
}

void InfernoTowerMulti::loop() {
    // A frozen tower drops its beams and draws no others until it thaws.
    if (frozen) clearListLightning();
    BuildingDefenses::loop();
    if (frozen) return;
    if (target && state == STATE_ATTACKING && shotPending) {
        // With the delay of 2 the lasers are redrawn at counter values 3 and 4 and dropped at 5.
        const int after = shotCounter - shotDelay;
        if (after == 1 || after == 2)
            replayListLightning();
        else if (after == 3)
            destroyListLightning();
    }
    if (!target) destroyListLightning();
    if (state != STATE_ATTACKING) {
        removeCoreGlow();
        clearHitImageList();
    }
}

void InfernoTowerMulti::replayListLightning() {
    if (lasers.empty()) return;
    // One frame number, taken from the first laser, serves the whole list, so the beams stay in
    // step; after the last frame it wraps to 0.
    const int frame = (lasers.front()->laserFrame + 1) % defence_beams::kInfernoLaserFrames;
    laserFrame = frame;
    // Copied, because clearListLightning() empties beams before the new lasers are built from it.
    const std::vector<Beam> kept = beams;
    clearListLightning();
    for (const Beam& b : kept)
        if (Lightning* laser = defence_beams::holdOnMap(
                Lightning::laserWithStrikePoint("infernoMulti", b.from, b.to, frame), defence_beams::kBeamDepth)) {
            lasers.push_back(laser);
            // A beam whose laser could not be made is left out here, and later redraws skip it
            // too.
            beams.push_back(b);
        }
}

void InfernoTowerMulti::destroyListLightning() { clearListLightning(); }

void InfernoTowerMulti::clearListLightning() {
    for (Lightning*& laser : lasers) defence_beams::drop(laser);
    lasers.clear();
    beams.clear();
}

void InfernoTowerMulti::clearHitImageList() {
    for (engine::Sprite*& hit : hitImages) {
        engine::Node* node = hit;
        defence_beams::drop(node);
        // The node handed to drop() is a local copy, so the slot is emptied by hand; otherwise the
        // next clear would drop the same sprite again.
        hit = nullptr;
    }
}

int InfernoTowerMulti::hitPictureCount() const {
    int n = 0;
    // The comparison adds 1 for a filled slot and 0 for an empty one.
    for (const engine::Sprite* hit : hitImages) n += hit != nullptr;
    return n;
}

void InfernoTowerMulti::destroy() {
    clearListLightning();
    clearHitImageList();
    removeCoreGlow();
    BuildingDefenses::destroy();
}

engine::Vec2 InfernoTowerMulti::getSourcePoint() const { return defence_beams::infernoMuzzle(plateOrigin()); }

void InfernoTowerMulti::removeCoreGlow() { defence_beams::drop(coreGlow); }
