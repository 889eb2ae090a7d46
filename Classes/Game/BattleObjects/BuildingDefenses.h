#pragma once
// A shooting defence of the defender's city: picks the nearest enemy in its range ring, turns to
// it, fires a projectile every attack interval + 1 ticks and checks the target again between
// shots. Every kind derives from it and sets its projectile kind, target layers and shot delay.
//
// The choice of target, the shot cycle and the projectile's damage run on the logic tick; the
// projectile's picture, the muzzle point and the idle turning are display only.
#include "Game/BattleObjects/Bullet.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/Data/DataDefenseStruct.h"
#include "engine/base/Types.h"

#include <string>

class BuildingDefenses : public BuildingObject {
public:
    // Ticks between an attack's start and its projectile's picture when the kind sets none.
    static constexpr int kDefaultShotDelay = 3;
    // Idle turning: ticks between turns, and the display draw's spread at the start and after.
    static constexpr int kIdleTicks = 600;
    static constexpr int kIdleStartSpread = 60;
    static constexpr int kIdleTurnSpread = 120;
    // An idle defence looks for targets on one tick in this many, fixed by its id.
    static constexpr int kSearchSlot = 20;
    // Frames of the bonus effects and of the muzzle flash.
    static constexpr int kBonusEffectFrames = 10;
    static constexpr int kFlashFrames = 10;
    static constexpr int kOverAllDepth = 100000;

    BuildingDefenses();
    ~BuildingDefenses() override;
    std::string typeName() const override { return "BuildingDefenses"; }

    // The stats of the record, the shot delay, the idle timer and the battle's defence bonuses.
    void setInfo(const std::string& code, int level) override;
    void loop() override;
    // The base's attack start (facing, counter, interval, animation, sound), then the shot.
    void beginAttackTarget() override;
    // Width and height from the defence record of the code and level.
    void loadConfigData() override;
    void loadAvatar() override {}
    // The building's, with the content-name avatar, the kind's own shadow and the bar's height.
    void addToBattle() override;
    void addAvatarRender() override;
    void addShadow() override;

    // A pooled projectile filled from the defence and fired at the target, in the object list.
    virtual void createBullet();
    // Display only: the pending shot's picture from the muzzle to the target.
    virtual void showBullet();
    // The muzzle on the map for the current facing.
    virtual engine::Vec2 getSourcePoint() const;
    // Display only: the idle timer counts down and the defence turns when it runs out.
    void showIdle();

    // The point distances are measured from (map pixels).
    DPoint logicPoint() const { return DPoint{moving.x, moving.y}; }
    // The point of an object's current battle cell; its position when it stands off the grid.
    static DPoint cellPoint(const BattleObject& object);
    // Whether the kind draws its shadow inside the avatar.
    static bool drawsOwnShadow(const std::string& code);

    // ---- fields, in order -------------------------------------------------------------------
    DataDefenseStruct defenceRecord;
    Bullet* bullet = nullptr; // the list's (or the pool's): never freed here
    int bulletType = 0;
    int idleTimer = 0;
    bool shotPending = false;
    int shotCounter = 0;

protected:
    // A pooled projectile filled from the defence with that splash, fired at the target from the
    // logic point with the shot delay, owned and put in the object list.
    void fireBullet(double splashRadius);
    // The muzzle flash "cannon_fire" at a point on the map.
    void playMuzzleFlash(const engine::Vec2& at) const;
    // The ground plate's position (the avatar's when the plate is missing).
    engine::Vec2 plateOrigin() const;
    engine::Vec2 avatarOrigin() const;
    float avatarHeight() const;
};
