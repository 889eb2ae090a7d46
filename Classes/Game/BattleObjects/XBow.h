#pragma once
// The crossbow: "DEF_6" shoots ground targets, "DEF_7" ground and air; a bolt two ticks after each
// attack starts.
#include "Game/BattleObjects/BuildingDefenses.h"

#include <string>

class XBow : public BuildingDefenses {
public:
    // Muzzle offsets by facing (1 to 8), in points, not scaled: the ground mode's (attack area 1)
    // and the other's.
    static const int P_BULLET[8][2];
    static const int P_BULLET_AIR[8][2];
    static constexpr const char* kGroundOnlyCode = "DEF_6";

    XBow();
    ~XBow() override;
    std::string typeName() const override { return "XBow"; }

    // The common one, then the layers of the mode the code names.
    void setInfo(const std::string& code, int level) override;
    void loop() override;
    // The common showing with the bolt aimed a sixth of the target's height up.
    void showBullet() override;
    engine::Vec2 getSourcePoint() const override;
    engine::Vec2 getBulletPoint() const;
};
