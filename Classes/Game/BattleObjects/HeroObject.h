#pragma once
// What heroes and gods share on top of a troop: the guard mode of a defending one (it stands by
// its altar, wanders on a ring of points once attackers are on the field and fights for good once
// one comes near), the once-per-battle ability's record and the passive skill's chance.
//
// Every choice comes from the battle tick and the object's list index, never from a draw.
#include "Game/BattleObjects/TroopObject.h"
#include "Game/Data/HeroSkillStruct.h"
#include "engine/base/Types.h"

#include <string>
#include <vector>

class Lightning;

class HeroObject : public TroopObject {
public:
    // Guard-mode checks happen when list index and tick agree modulo this.
    static constexpr int kGuardSlot = 20;
    // Ticks a wandering hero waits at a ring point before walking on.
    static constexpr int kWanderTicks = 45;
    // Within this many cells an enemy troop ends guard mode.
    static constexpr double kEngageCells = 13;
    static constexpr double kCellPixels = 38;
    static constexpr double kEllipseStretch = 1.333;
    // The wander ring's point when the ring is empty.
    static constexpr int kNoRingX = 0;
    static constexpr int kNoRingY = 1000000;
    // Ability effects hang this far above the avatar (three times the border of 5).
    static constexpr float kEffectRaise = 15;
    static constexpr int kCodeEffectFrames = 8;
    static constexpr int kTicksPerSecond = 30;

    // Guard mode ends on the attacker's side.
    void setInfo(const std::string& code, int level) override;
    // The base placement and the 88-point wander ring around the cell.
    void setResponeCell(int cell) override;

    // The ring point picked by the battle tick; (0, 1000000) with no ring.
    engine::Vec2 randomCell() const;
    // Walks to randomCell() unless it is the marker.
    void autoRunAway();
    // One guard-mode tick; false when guard mode is over (the normal loop runs instead).
    bool guardLoop();
    // The ability record of the hero's skill level.
    HeroSkillStruct readAbility() const;
    // The ability's speed boost in pixels per tick for a record's "speedIncrease".
    static double abilitySpeed(int speedIncrease);
    // The passive skill's chance from the battle tick against "percentSkill".
    bool randomSkill() const;
    // A bolt on the map at a depth, held once by the caller; none without a map.
    static Lightning* boltOnMap(const engine::Vec2& from, const engine::Vec2& to, int depth);
    // Takes a bolt off the map and lets it go.
    static void dropBolt(Lightning*& bolt);

    // ---- fields, in order ---------------------------------------------------------------------
    bool guardMode = true;
    std::vector<engine::Vec2> wanderRing; // iso points
    int wanderCountdown = 0;
    bool alerted = false;
    HeroSkillStruct ability;

protected:
    // Whether list index and tick agree on the guard slot.
    bool onGuardSlot() const;
    // The skill level the ability record is read for.
    virtual int skillLevel() const;
    // The code-named ability effect above the avatar.
    void attachCodeEffect();
    // The ability's opening: false when it was used or the hero is dead; otherwise it is marked
    // used and its record read.
    bool beginAbility();
    // The heal, the summons of a code and the timed damage and speed raise; returns the duration.
    int raiseByAbility(const char* summon);
    // The countdown of the raise and its effect.
    void markAbility(int duration);
    // Where a shot leaves: a table of offsets by direction 1..8, times the map scale.
    DPoint pointByDirection(const engine::Vec2 (&table)[8]) const;
};
