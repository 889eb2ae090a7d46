#pragma once
// The skeleton traps ("TRA_6" watches the air and releases "DAR_8", "TRA_7" watches the ground
// and releases "DAR_7"): a short while after triggering they release their units one every six
// ticks, as many as the record's "damage", and fall with the last.
#include "Game/BattleObjects/Trap.h"

#include <string>

class SkeletonTrap : public Trap {
public:
    // Ticks between two releases.
    static constexpr int kReleaseEvery = 6;
    // How far from the trap a unit comes out, in battle cells.
    static constexpr int kReleaseRadius = kSummonRadius;

    SkeletonTrap();
    std::string typeName() const override { return "SkeletonTrap"; }

    // Nothing while upgrading or fallen; after the start delay the releases begin.
    void loop() override;
    void beginAttackTarget() override;
    // One unit when the pace allows; the trap falls once the last is out.
    void doSummon() override;
    // Also what it releases and watches, by code.
    void loadConfigData() override;
    // "buildings/<code>_<content number>/dead/image0000.png".
    void addImageDie() override;
    // A skeleton trap does not blow up.
    void explosion() override {}
    // The count of units from the record, the pace set so the first comes on the next tick.
    virtual void startDropSkeleton();

    // The unit a trap code releases and the layer it watches; empty and 0 for another code.
    static std::string releasedCode(const std::string& trapCode);
    static int watchedLayer(const std::string& trapCode);

    int paceCounter = 0;
};
