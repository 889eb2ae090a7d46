#pragma once
// A hidden trap of the defender: it watches its trigger radius on its slot of every four ticks,
// shows itself when an enemy comes in, waits out its fuse and then blows up, damaging the troops
// around it (some only up to an amount of housing space). It has one hit point but nothing
// targets it, and its end never counts towards the destruction.
#include "Game/BattleObjects/BuildingObject.h"

#include <string>
#include <vector>

class Trap : public BuildingObject {
public:
    // The trigger is looked at when the id and the tick agree modulo this.
    static constexpr int kTriggerSlots = 4;
    // The skeleton trap's wait between the fuse starting and the first skeleton.
    static constexpr int kStartDelay = 10;
    // The explosion picture is drawn this many map-scaled pixels above the trap.
    static constexpr double kExplosionRise = 95.0;

    Trap();
    std::string typeName() const override { return "Trap"; }

    // The nearest enemy of its layers inside the trigger radius (weighted distance, list order on
    // ties); a found one starts the fuse.
    void findTarget() override;
    // Nothing while upgrading; the fuse counts while triggered, else the trigger slot.
    void loop() override;
    // Visible, fuse running from 0.
    void beginAttackTarget() override;
    // The plate and the figure.
    void show(bool visible) override;
    // Size and figures from the trap record of the code and level.
    void loadConfigData() override;
    // The plate (unscaled), the rubble and the figure, then hidden: culling never shows a trap.
    void addToBattle() override;
    // Damages what is around and dies.
    virtual void explosion();

    // Whether this tick is the trap's trigger slot.
    bool onTriggerSlot() const;
    // The troops one explosion affects, in their order: all with a capacity of 0 or less;
    // otherwise each while capacity is left, its housing space taken off (the last one may take
    // it below 0), heroes left out when `spareHeroes`.
    static std::vector<BattleObject*> affectedByCapacity(const std::vector<BattleObject*>& troops, int capacity,
                                                         bool spareHeroes);
    // The codes no capacity-limited trap touches.
    static bool isHero(const std::string& code);
    // The troop's housing space: its stats, or else its troop record.
    static int housingSpaceOf(const BattleObject& troop);
    // The plate's picture name.
    static std::string plateName(const std::string& code, int height, int gameState, int theme);

protected:
    // findTarget on the trigger slot.
    void watchTrigger();
    // The enemy troops of the trap's layers within `radius` of `point`, in list order (a radius
    // of 0 takes none: the caller decides what a blast without radius hits).
    std::vector<BattleObject*> troopsAround(const engine::Vec2& point, double radius) const;
    // onDealDamage(trap, 0, -1) on each.
    void damage(const std::vector<BattleObject*>& troops);
    // Whether the trigger target is still there to be hit.
    bool targetAlive() const;
};
