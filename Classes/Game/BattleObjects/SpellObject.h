#pragma once
// A spell on the battle map: it sits on one battle cell and works on the area around it a fixed
// number of times (strikes through bullets, heals, boosts, the jump over walls, a freeze), then
// removes itself. The instant kinds act once on the whole battlefield and never enter the list.
//
// Its timing is counted in ticks and its strike positions come from the battle tick, so a replay
// of the same drops puts every strike on the same point. The drop tween and the range effect are
// display only: the pulses never wait for them.
#include "Game/Battle/BattleObject.h"
#include "Game/BattleObjects/Bullet.h"
#include "Game/Data/DataSpell.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <string>
#include <vector>

class FramesEffect;

class SpellObject : public BattleObject, public engine::Node {
public:
    // The first pulse comes this many ticks after the drop.
    static constexpr int kFirstPulseTicks = 40;
    // The strikes' bullets land this many ticks after they are made.
    static constexpr int kStrikeFlightTicks = 10;
    // Bullet types: the lightning's and the fire rain's strike; the kinds that fire none.
    static constexpr int kStrikeBullet = 10;
    static constexpr int kNoBullet = 11;
    // The drop: the sprite falls from this high (times the map scale) for this long.
    static constexpr double kDropHeight = 500;
    static constexpr float kDropSeconds = 0.8f;
    static constexpr float kDropScale = 1.2f;
    // Drawn above all map content.
    static constexpr int kOverAllDepth = 100000;

    SpellObject();
    ~SpellObject() override;
    std::string typeName() const override { return "SpellObject"; }
    void freeObject() override { release(); }

    // The level, a copy of the record, the stats, the strikes and the pulse interval; attacking.
    void setInfo(const std::string& code, int level) override;
    // The pulse loop: a pulse on the tick the counter reaches the interval while strikes are
    // left, else the spell dies.
    void loop() override;
    // One pulse: a strike less, the counter from 0, the interval again (kinds add their work).
    void beginAttackTarget() override;
    // The range effect, the falling sprite and any bolt go.
    void destroy() override;
    // The base's death; an attacker's spell tells the battle manager a unit is gone.
    void death() override;
    // On the cell, the drop shown, the first pulse 40 ticks later.
    void setResponeCell(int cell) override;
    // The drop tween; at its end deploySpell.
    virtual void effectBeginAttack(const engine::Vec2& point);
    // The kind's range effect (none in the base).
    virtual void deploySpell();

    // The range effect's animation steps.
    void scaleAttackRange(engine::Node* node);
    void cleanAttackRange(engine::Node* node);
    // End of the drop tween: the sprite goes, the range effect shows.
    void onFinishTweenDrop(engine::Node* node);

    // Pulse counter and interval (ticks).
    int getPulseCounter() const { return attackCounter; }
    int getPulseInterval() const { return attackInterval; }
    // The map point of the next strike: the cell's iso position plus the next strike offset.
    engine::Vec2 nextStrikePoint() const;
    // The last strike while it is still this spell's bullet in the list; none otherwise.
    Bullet* getLastStrike() const;
    engine::Node* getRangeEffect() const { return rangeEffect; }
    engine::Node* getFallingSprite() const { return fallingSprite; }

    // ---- fields, in order ---------------------------------------------------------------------
    DataSpell spell;
    int strikesLeft = 0;
    int nextStrikeX = 0;
    int nextStrikeY = 0;
    int bulletType = kNoBullet;
    engine::Node* fallingSprite = nullptr; // one reference, or none
    engine::Node* rangeEffect = nullptr;   // one reference, or none

protected:
    // The spell is over: the no-drop zone hides and the spell leaves the list.
    void endSpell();
    // The own side's objects of a kind (any below 1) inside the effect radius.
    std::vector<BattleObject*> ownSideInRange(int ofKind) const;
    // The other side's objects of a kind (any below 1) inside the effect radius.
    std::vector<BattleObject*> enemiesInRange(int ofKind) const;
    // The own side's objects of a kind on the whole battlefield.
    std::vector<BattleObject*> ownSideEverywhere(int ofKind) const;
    // A strike bullet at the next strike point (the spell's bullet type, damage per strike, the
    // splash radius, a flight of 10 ticks, the spell's side, ground only, owned by the spell); the
    // offset of the one after comes from the tick, x in 18 steps and y in `yRange` steps. Returns
    // the point struck.
    engine::Vec2 strike(int yRange);
    // The effect radius grows by one cell (the striking kinds).
    void widenByOneCell();
    // The range effect at the cell: the spell takes over the one reference the caller passes. The
    // growth runs from `from` to `to` in `growSeconds`, then it shrinks by 0.1 over 0.5 s (and,
    // for `fade`, fades to 50) and goes.
    void showRange(engine::Node* node, float from, float to, float growSeconds, bool fade);
    // A looping frames effect for showRange (drawn with `shader` when one is named); the caller
    // holds one reference.
    static FramesEffect* rangeFrames(const std::string& name, int frames, const std::string& shader);
    // The battle map point of the spell's cell.
    engine::Vec2 cellPoint() const;

    // The last strike's object id (-1: none): pooled bullets are reused, so it is looked up.
    int lastStrikeId = -1;
};

// The instant kinds: no cell, beginAttackTarget once, never in the list.
class InstantSpell : public SpellObject {
public:
    std::string typeName() const override { return "InstantSpell"; }
    // Nothing runs on a tick: an instant kind is never in the list.
    void loop() override {}
    void setResponeCell(int) override {}

protected:
    // The "NewAtkBuff" effect on an object, a quarter of its avatar high plus 30 map-scaled
    // pixels, at `scale`.
    static void showAttackBuff(BattleObject* object, float scale);
};
