#pragma once
// What every object of a battle shares: buildings, defences, units, spells and projectiles. It
// finds targets, asks for paths, takes damage and dies, and carries the timed effects (freeze,
// boosts, immortality, the jump over walls, summons). The class has no engine base: each kind adds
// its own scene node as a second base.
//
// Everything here runs inside the battle's logic tick. Choices that change the outcome come from
// the battle tick and the object list's order, never from a clock or the display's random draws.
#include "Game/Battle/BaseInfo.h"
#include "Game/Battle/BaseMoving.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine {
class Node;
class ProgressTimer;
} // namespace engine
class Avatar;
class FramesEffect;

class BattleObject {
public:
    // Object kinds.
    enum Kind {
        KIND_TOWN_HALL = 0,
        KIND_BUILDING = 1,
        KIND_DEFENCE = 2,
        KIND_WALL = 3,
        KIND_UNIT = 4,
        KIND_RESOURCE = 5,
        KIND_BULLET = 6,
        KIND_OBSTACLE = 7,
        KIND_TRAP = 8,
        KIND_SPELL = 9,
        KIND_DECORATION = 10,
    };
    // Sides.
    static constexpr int SIDE_ATTACKER = 1;
    static constexpr int SIDE_DEFENDER = 2;
    // Movement layers; target layers add LAYER_BOTH.
    static constexpr int LAYER_GROUND = 1;
    static constexpr int LAYER_AIR = 2;
    static constexpr int LAYER_BOTH = 3;
    // States (subclasses use further values).
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_MOVING = 1;
    static constexpr int STATE_ATTACKING = 2;
    static constexpr int STATE_DEAD = 4;
    static constexpr int STATE_FIND_TARGET = 7;
    // Attack styles.
    static constexpr int ATTACK_MELEE = 0;
    static constexpr int ATTACK_RANGED = 1;
    // Ticks a hit or a heal keeps the health bar up; counted down on the object's 5-tick slot.
    static constexpr int kHealthBarTicks = 30;
    static constexpr int kHealthBarSlot = 5;
    // The vertical difference of map pixels counts this much more in distances between objects.
    static constexpr double kVerticalWeight = 1.77;
    // A wounded ally counts this much nearer for a healer.
    static constexpr double kWoundedBonus = 1000000.0;
    // The start value of every nearest-target search.
    static constexpr double kNoScore = 2147483647.0;
    // The miner's code and the state it is burrowed in; the clan castle's code and the status it
    // has while not rebuilt.
    static constexpr const char* kBurrowingCode = "ARM_17";
    static constexpr int kBurrowedState = 1;
    static constexpr const char* kClanCastleCode = "CLC_1";
    static constexpr int kNotRebuiltStatus = 2;
    // How far a summon lands from its summoner, in battle cells.
    static constexpr int kSummonRadius = 3;

    BattleObject();
    BattleObject(const BattleObject&) = delete;
    BattleObject& operator=(const BattleObject&) = delete;
    virtual ~BattleObject();

    // Gives the object's last reference back: a kind with a scene node releases it, others
    // delete. The object list calls it when it frees an object.
    virtual void freeObject();

    // ---- overridable behaviour, in the order of the kinds' tables -------------------------
    virtual void findTarget();
    virtual void setInfo(const std::string& /*code*/, int /*level*/) {}
    // One logic tick: the timed effects, summons, the jump and the health bar.
    virtual void loop();
    virtual void beginAttackTarget();
    // Dead (state 4); the avatar, the health bar and every attached effect go.
    virtual void destroy();
    // damage 0: the dealer's own damage. hitKind -1: impact sparks, 0: cannon hit.
    virtual void onDealDamage(BattleObject* dealer, int damage, int hitKind);
    // Leaves the object list (which destroys it and keeps it until the battle is cleared).
    virtual void death();
    virtual bool checkCanAttack(const BattleObject* object, int favourite) const;
    virtual void setResponeCell(int cell);
    virtual void viewInScreen() {}
    virtual void show(bool /*visible*/) {}
    // A looping frames effect attached to the avatar; the one of that name when present.
    virtual FramesEffect* addOtherEffect(const std::string& name, int frames, const engine::Vec2& offset, int z);
    virtual bool hasEffect(const std::string& name) const;
    // Every effect of that name; all of them with an empty name.
    virtual void removeOtherEffect(const std::string& name);
    virtual void updateEffectPos();
    virtual void onSetStun(int ticks);
    virtual double getBonusDamage() const;
    virtual double getBuffSpeed() const;
    virtual void onGetSuperBoostSpeed(double bonus);
    virtual void onSetImortal(int ticks);
    virtual void onSetDamageIncrease(int amount, int ticks);
    // One unit of the summon code on a free cell near the object; the count goes down.
    virtual void doSummon();
    // The level a summoned unit gets, by the summoner's side. An attacker's: in a live battle the
    // army's, then the player's research (the live player attacks); in a replay the recorded
    // deployments' (its army), then the recorded summon levels, then 1, never the viewer's
    // research. A defender's: the defending clan troops' level of the code, else 1, never the
    // attacker's.
    int summonLevel() const;
    // A CAN_MOVE battle cell within +-radius of the cell, picked by the tick; the cell itself
    // when there is none.
    virtual int getRandomCellCanMove(int cell, int radius) const;
    virtual void activeSkill() {}
    virtual void buffSkill() {}
    virtual void onSetDeeplevelBoost(int ticks);

    // ---- codes ----------------------------------------------------------------------------
    // The number after the prefix ("ARM_12" -> 12), -1 for another prefix or no number.
    static int codeNumber(const std::string& code, const char* prefix);
    static bool inRange(const std::string& code, const char* prefix, int from, int to);
    // Heroes and gods keep their fallen avatar.
    static bool isHeroOrGod(const std::string& code);

    // ---- shared behaviour -----------------------------------------------------------------
    // Stores the state and animates the avatar.
    void setAction(int newState, int newDirection, int repeat, int after);
    // Looks for a new target when the current one is gone or cannot be attacked any more.
    void refindTarget();
    // Told by the battle that the ground changed (1: a wall fell): plan again.
    void updateStatus(int reason);
    // chance: the heal picture is shown only on some calls (a display draw).
    void onHeal(int amount, bool chance);
    void onSetFreeze(int ticks);
    void onSetDamageBoost(double multiplier, int ticks);
    void onSetSpeedBoost(double bonus, int ticks);
    void onSetRepulsed(int ticks, double a, double b, double c, double d);
    // Units: the nearest object by squared battle-cell distance, favourites first.
    BattleObject* findNearestTarget(bool friendly);
    // Defences: the nearest in map pixels within the range ring.
    BattleObject* findNearesTargetInRange();
    BattleObject* findNearestTargetInRangeAndDir(int dir);
    // Wall breakers: the nearest enemy within reach that the range map finds no way to.
    BattleObject* findNearestTargetTrapped();
    void defenseFindTarget();
    void meleeFindTarget();
    void rangeFindTarget();
    void wallBreakerFindTarget();
    void airUnitFindTarget();
    // mode below 0: the object's own path mode after a reachability test on the range map.
    std::vector<int> getPath(BattleObject* toward, int range, int mode);
    // The cell to walk to for a target: a building gives one of the cells around it, by tick.
    int getCellGoal(int from, BattleObject* toward, bool spread);
    void moveToPath(const std::vector<int>& path);

    // The battle cell the object stands on; its position in map pixels.
    int getCurrentCell() const { return moving.getCurCel(); }
    engine::Vec2 getPosition() const { return moving.getPoint(); }
    // The map point of the battle cell the object stands on; its position off the grid.
    engine::Vec2 getCellPoint() const;
    // Whether the object is a unit of this class (healers end their paths on occupied cells).
    virtual bool isHealer() const { return false; }
    virtual bool isWallBreaker() const { return false; }
    // The received state of a building (the clan castle's 2: not rebuilt); 0 for others.
    virtual int getStatus() const { return 0; }
    // Projectiles, obstacles, traps, spells and decorations: never a target, never in an area.
    bool isNeverTarget() const { return kind >= KIND_BULLET && kind <= KIND_DECORATION; }
    // A burrowed miner is out of reach; a clan castle not rebuilt is not there.
    bool isBurrowed() const { return state == kBurrowedState && typeCode == kBurrowingCode; }
    bool isNotRebuiltCastle() const { return getStatus() == kNotRebuiltStatus && typeCode == kClanCastleCode; }
    // The node that attached effects and pictures hang on, or null.
    virtual engine::Node* getDisplayNode() const;

    // ---- fields ---------------------------------------------------------------------------
    Avatar* avatar = nullptr; // one reference, or none
    BaseMoving moving;
    BaseInfo stats;
    int layer = LAYER_GROUND;
    int kind = KIND_TOWN_HALL;
    int favouriteKind = 0;
    int targetLayers = LAYER_BOTH;
    int attackStyle = ATTACK_MELEE;
    BattleObject* target = nullptr;
    BattleObject* blockedTarget = nullptr;
    int objectId = -1;
    int attackInterval = 0;
    // Ticks from the start of a shot to its projectile showing (defences); traps' start delay.
    int shotDelay = 0;
    int attackCounter = 0;
    int counterA = 0;
    int counterB = 0;
    int healthBarTimer = 0;
    int state = STATE_IDLE;
    std::string killerCode;
    std::string displayCode;
    engine::ProgressTimer* healthBar = nullptr; // one reference, or none
    int side = SIDE_ATTACKER;
    bool attacking = false;
    std::string typeCode;
    int lastPathCell = -1;
    int pathMode = 1;
    bool firstTargetPending = true;
    int direction = 1;
    std::vector<FramesEffect*> effects; // one reference each
    bool frozen = false;
    int freezeCounter = 0;
    int freezeDuration = 0;
    engine::Node* stunEffect = nullptr; // owned by the avatar
    double damageMultiplier = 1.0;
    bool damageBoostOn = false;
    int damageBoostDuration = 0;
    int damageBoostCounter = 0;
    bool speedBoostOn = false;
    int speedBoostDuration = 0;
    int speedBoostCounter = 0;
    int jumpTicks = 0;
    int damageIncrease = 0;
    int damageIncreaseTicks = 0;
    int immortalTicks = 0;
    int summonsLeft = 0;
    std::string summonCode;
    bool repulsedOn = false;
    int repulsedDuration = 0;
    int repulsedCounter = 0;
    double repulsion[4] = {0, 0, 0, 0};
    // A hero's or god's ability runs once per battle; the ticks it has left.
    bool skillUsed = false;
    int skillCountdown = 0;

    // The health bar's percentage as last shown (for the display and the tests).
    float healthBarPercent = 100.f;

protected:
    // Makes the health bar from its two pictures (either may be missing: the bar still works).
    void createHealthBar(const std::string& front, const std::string& back);
    void showHealthBar(bool visible);
};

// The battle's floor-mod: ticks may be negative in replays, an index never is.
inline int tickMod(int tick, int n) {
    const int r = tick % n;
    return r < 0 ? r + n : r;
}

// Truncated to an int; NaN gives 0 and a value no int holds its nearest limit (converting it
// would be undefined).
inline int clampToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
