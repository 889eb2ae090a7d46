#pragma once
// The defender's town hall: it holds loot like a storage, burns as it is damaged and its
// destruction is a star of its own.
#include "Game/BattleObjects/BuildingResource.h"

#include <string>
#include <vector>

class FramesEffect;

class TownHall : public BuildingResource {
public:
    static constexpr const char* kFlameEffect = "contructs_damaged";
    static constexpr int kFlameFrames = 8;
    static constexpr int kMostFlames = 4;

    ~TownHall() override;
    std::string typeName() const override { return "TownHall"; }
    // Flames for the damage taken so far, then the loot rule.
    void onDealDamage(BattleObject* dealer, int damage, int hitKind) override;
    void death() override;
    void destroy() override;

    // How many flames show at hit points `current` of `maximum`: b + 4 with
    // b = trunc(current x 100 / maximum) / -25.
    static int flamesFor(int current, int maximum);
    int getFlameCount() const { return static_cast<int>(flames.size()); }

protected:
    void removeFlames();
    std::vector<FramesEffect*> flames; // one reference each, the effect registry holds another
};
