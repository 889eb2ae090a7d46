#pragma once
// The queen ("ARM_12"): ground, shoots ground and air; the bullet leaves at the attack start and
// a bolt shows it on tick 12. Her ability heals her, calls archers and raises damage and speed.
#include "Game/BattleObjects/HeroObject.h"

class Lightning;

class AcherQueen : public HeroObject {
public:
    static constexpr int kHitTick = 12;
    static constexpr int kBulletKind = 13;
    static constexpr int kRedrawTick1 = 15;
    static constexpr int kRedrawTick2 = 17;
    static constexpr int kRemoveTick = 19;
    static constexpr const char* kSummonCode = "ARM_2";
    // Per direction 1..8: where the shot leaves her (times the map scale).
    static const engine::Vec2 P_BULLET[8];

    AcherQueen();
    ~AcherQueen() override;
    std::string typeName() const override { return "AcherQueen"; }
    void setInfo(const std::string& code, int level) override;
    void loop() override;
    void destroy() override;
    void setResponeCell(int cell) override;
    void activeSkill() override;
    void showBullet() override;
    DPoint getSourcePoint() override;

    Lightning* bolt = nullptr; // one reference, or none
    // The target the bolt was drawn at.
    BattleObject* boltTarget = nullptr;

private:
    void drawBolt();
    void removeBolt();
};
