#pragma once
// The witch ("DAR_6"): ground, shoots at ground and air like the wizard and raises skeletons
// ("DAR_7") every 60 ticks while she has fewer living than her maximum.
#include "Game/BattleObjects/TroopObject.h"

class Witch : public TroopObject {
public:
    static constexpr int kHitTick = 8;
    static constexpr int kBulletKind = 8;
    // Her tables by level from 1; a level past them takes the last entry.
    static const int maxSkeleton[2];
    static const int skeletonOnSummon[2];
    static int tableEntry(const int (&table)[2], int level);
    // The summon counter: the cell is chosen as it reaches kChooseTick, the skeletons come once
    // it passes kRaiseAfter.
    static constexpr int kChooseTick = 50;
    static constexpr int kRaiseAfter = 59;
    static constexpr int kSummonRadius = 3;
    static constexpr const char* kSkeletonCode = "DAR_7";
    static constexpr const char* kBirthEffect = "skelebirth";
    static constexpr int kBirthEffectFrames = 7;
    Witch();
    std::string typeName() const override { return "Witch"; }
    void setInfo(const std::string& code, int level) override;
    void loop() override;
    DPoint getSourcePoint() override;
    // min(maximum - living, per summon) skeletons on the chosen cell, each linked to her.
    void dropSkeleton();
    // One of hers died: a living witch counts one fewer.
    static void skeletonDied(Witch* witch);

    // ---- fields -------------------------------------------------------------------------------
    int summonCounter = 0;
    int livingSkeletons = 0;
    int maxSkeletons = 0;
    int skeletonsPerSummon = 0;
    int summonCell = 0;
};
