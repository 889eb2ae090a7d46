#pragma once
// The multi inferno tower ("DEF_10"): on every attack it burns the first few enemies in its ring,
// one unseen projectile and one beam each; the record's damage per second is the number of beams.
#include "Game/BattleObjects/BuildingDefenses.h"

#include <string>
#include <vector>

class FramesEffect;
class Lightning;
namespace engine {
class Sprite;
}

class InfernoTowerMulti : public BuildingDefenses {
public:
    static constexpr int kHitSlots = 10;
    static constexpr int kHitPictures = 5;
    static constexpr int kBeamBulletLevel = 1;

    InfernoTowerMulti();
    ~InfernoTowerMulti() override;
    std::string typeName() const override { return "InfernoTowerMulti"; }

    void loop() override;
    // The common start without a shot of its own, then the beams.
    void beginAttackTarget() override;
    void destroy() override;
    void createBullet() override {}
    void showBullet() override {}
    engine::Vec2 getSourcePoint() const override;

    // The enemies it may burn, in list order (no layer filter, no dead zone).
    std::vector<BattleObject*> beamCandidates() const;
    // A projectile and a beam on each of the first N candidates.
    void castSkill();
    void replayListLightning();
    void destroyListLightning();
    void clearListLightning();
    void clearHitImageList();

    const std::vector<Lightning*>& getLasers() const { return lasers; }
    FramesEffect* getCoreGlow() const { return coreGlow; }
    int hitPictureCount() const;

private:
    void removeCoreGlow();

    struct Beam {
        engine::Vec2 from, to;
    };
    std::vector<Lightning*> lasers; // one reference each
    std::vector<Beam> beams;
    int laserFrame = 0;
    FramesEffect* coreGlow = nullptr;          // one reference, or none
    engine::Sprite* hitImages[kHitSlots] = {}; // one reference each, or none
};
