#pragma once
// The lightning ("SPE_1"): bolts fall on the cell and then on points the tick picks around it,
// each a bullet that splashes the defender's ground objects when it lands.
#include "Game/BattleObjects/SpellObject.h"

class LightingSpell : public SpellObject {
public:
    // The next strike's y offset runs over this many steps (x over 18).
    static constexpr int kStrikeRangeY = 13;
    // The bolt is drawn again on these counter values and removed above the last.
    static constexpr int kBoltRedraw1 = 3;
    static constexpr int kBoltRedraw2 = 6;
    static constexpr int kBoltGone = 8;

    LightingSpell();
    std::string typeName() const override { return "LightingSpell"; }
    void setInfo(const std::string& code, int level) override;
    void loop() override;
    void beginAttackTarget() override;
    void destroy() override;
    void deploySpell() override;

    engine::Node* getBolt() const { return bolt; }

private:
    void drawBolt();
    void removeBolt();

    engine::Vec2 lastStrikePoint;
    engine::Node* bolt = nullptr; // one reference, or none
};
