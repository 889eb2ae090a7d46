#pragma once
// A projectile in flight: arrow, cannon ball, mortar shell, bolt, fire ball, healing bolt or the
// air sweeper's gust. It is a battle object of its own: it counts its flight in logic ticks and
// deals its damage, splash, healing or push when the count runs out, so the outcome never waits
// on the animation. Its pictures are animated apart, when the shooter shows them.
//
// Projectiles come from a class-wide pool. Ownership: the battle's object list holds the one
// reference of a projectile it has seen (in the list, or in its to-delete list after the shot
// landed) and frees it at clearAllObj; the pool only points at the idle ones. A projectile that
// never reached a list belongs to the pool, which frees it in resetPool.
#include "Game/Battle/BattleObject.h"
#include "engine/nodes/Node.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}
class FramesEffect;

// A logic point of the map (map pixels).
struct DPoint {
    double x = 0;
    double y = 0;
};

class Bullet : public BattleObject, public engine::Node {
public:
    // What a kind does when it lands.
    enum Arrival {
        ARRIVE_TARGET,
        ARRIVE_SPLASH,
        ARRIVE_SPLASH_AND_TARGET,
        ARRIVE_HEAL,
        ARRIVE_CRACK, // the splash, then a crack in the ground
        ARRIVE_GUST,  // pushes on the way, lands without damage
    };
    static constexpr int KIND_GUST = 17;
    // The strike of the lightning and the fire rain: a splash and a crack in the ground.
    static constexpr int kStrikeKind = 10;
    static constexpr int KIND_BABY_FIRE = 18;
    // A gust always flies at least this many cells.
    static constexpr double kGustCells = 15;
    // The gust pushes on every tick that is a multiple of this.
    static constexpr int kGustPushSlot = 5;
    // Largest random offset of the shown impact point, in points, each way.
    static constexpr int kImpactJitter = 5;
    static constexpr int kOverAllDepth = 100000;

    Bullet();
    ~Bullet() override;
    std::string typeName() const override { return "Bullet"; }
    void freeObject() override { release(); }

    // Logs "GET BULLET"; the last pooled projectile, taken out and reset, or a new one when the
    // pool is empty. Either is marked in use.
    static Bullet* getABullet();
    // The pool: the projectiles not in use.
    static const std::vector<Bullet*>& getAllButllet();
    // Forgets the pool between battles: what an object list still holds stays the list's to free,
    // the rest (never in a list) is freed here.
    static void resetPool();

    void resetBullet();
    // The kind, its look, speed (times the map scale) and type code.
    void setType(int bulletKind, int level);
    // Flight ticks and the gust's step; the target point; ticks flown from 0.
    void fire(DPoint from, DPoint to, int delay);
    // Display only: the flight animation (random jitter from the display generator).
    void playEffect(int facing, DPoint from, DPoint to);
    // True, and the id noted, when this gust has not pushed that id yet.
    bool checkRepulsed(int id);
    // The crack kind 10 leaves in the ground.
    void showShadowBullet(DPoint point);

    // Counts the flight; lands on the (flight ticks + 1)-th call; the gust moves and pushes.
    void loop() override;
    // Pictures off and released, the frame effect unregistered; back into the pool when in use.
    void destroy() override;
    void setVisible(bool visible) override;
    // The attackers' event damage buff, except on the strikes of spells (kind 10).
    double getBonusDamage() const override;

    // The shooter while it is still in the battle's list, else null.
    BattleObject* getOwner() const;
    int getFlightTicks() const { return attackInterval; }
    int getTicksFlown() const { return attackCounter; }
    int getPushTicks() const { return pushTicks; }
    double getDistance() const { return distance; }
    Arrival getArrival() const;

    // ---- fields, in order -------------------------------------------------------------------
    bool outOfPool = false;
    engine::Node* sprite = nullptr;              // one reference, or none
    FramesEffect* frameEffect = nullptr;         // one reference, or none
    engine::ParticleSystem* particles = nullptr; // one reference, or none
    BattleObject* owner = nullptr;
    double speed = 0; // points per second, map scale applied
    double targetX = 0;
    double targetY = 0;
    double shownX = 0;
    double shownY = 0;
    int bulletKind = 0;
    double stepX = 0;
    double stepY = 0;
    std::vector<int> pushedIds;
    int arcHeight = 0;
    double flightTime = 0; // seconds
    double splashRadius = 0;

private:
    // Whether the battle's list still holds the object (objects leave it only to be freed with
    // the battle, so asking is safe while the battle runs).
    static bool listed(const BattleObject* object);
    void arrive();
    void dealSplash(bool andTarget);
    // The objects of that side within the splash radius of the target point.
    std::vector<BattleObject*> inSplash(bool sameSide) const;
    void moveGust();
    void releaseDisplay();
    // An effect played once on the battle map, at the target point raised by `height`.
    void playImpact(const char* name, int frames, double height) const;

    double distance = 0;
    int pushTicks = 0;
    // The flight animation removes the trail itself.
    bool trailLeavesAlone = false;
};
