#pragma once
// Zeus ("ARM_13"): ground, shoots ground and air with a bolt on tick 6. His passive skill chains
// the bolt to objects near the target; his ability strikes enemy defences from the sky.
#include "Game/BattleObjects/GodObject.h"

#include <vector>

class Lightning;

class Zeus : public GodObject {
public:
    static constexpr int kHitTick = 6;
    static constexpr int kBulletKind = 13;
    // The chain fires on this attack tick; the bolts are redrawn and removed after the hit tick.
    static constexpr int kChainTick = 9;
    static constexpr int kRedraw1 = 3;
    static constexpr int kRedraw2 = 5;
    static constexpr int kRemove = 7;
    static constexpr int kStrikeTicks = 18;
    static constexpr int kRedrawStrikeTicks = 4;
    static const engine::Vec2 P_BULLET[8];

    Zeus();
    ~Zeus() override;
    std::string typeName() const override { return "Zeus"; }
    void setInfo(const std::string& code, int level) override;
    void loop() override;
    void beginAttackTarget() override;
    void destroy() override;
    void setResponeCell(int cell) override;
    void activeSkill() override;
    void createBullet() override;
    void showBullet() override;
    DPoint getSourcePoint() override;
    // The chain lightning from the target.
    void castSkill() override;
    // One strike of the ability.
    void castSkillActive();

    Lightning* mainBolt = nullptr;      // one reference, or none
    std::vector<Lightning*> chainBolts; // one reference each
    Lightning* abilityBolt = nullptr;   // one reference, or none
    double strikeX = 0;
    double strikeY = 0;
    int strikesLeft = 0;
    int strikeTicks = 0;
    // Set on the hit tick: the main bolt (and the chain's) are up until removed.
    bool boltsUp = false;
    // What the chain struck in the last cast (for the display and the tests).
    std::vector<BattleObject*> chained;

private:
    void removeBolts();
    void removeAbilityBolt();
};
