#pragma once
// A unit that walks or flies in a battle: its figure, its health bar, its deployment cell, the
// per-tick walk-and-attack cycle, the bullets of ranged kinds, item buffs and its death with the
// tombstone. Each kind is a subclass that sets its layers, favourite, attack style, hit tick and
// bullet in its constructor.
//
// Everything runs inside the battle tick in the object list's order. The only display draws are
// the figure's first facing and the throw of a trapped unit's body; neither reaches the outcome.
#include "Game/Battle/BattleObject.h"
#include "Game/BattleObjects/Bullet.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <string>

class TroopObject : public BattleObject, public engine::Node {
public:
    // Ticks a unit chases a walking troop before it looks again, first and then each time.
    static constexpr int kRetargetTicks = 20;
    static constexpr int kRetargetAgainTicks = 40;
    // The attack counter starts this far below the interval when the unit comes within range.
    static constexpr int kFirstStrikeLead = 5;
    // Waiting units look for a target when list index and tick agree modulo this.
    static constexpr int kWaitSlot = 20;
    // The trap whose victims are thrown, not buried.
    static constexpr const char* kThrowingTrap = "TRA_2";
    // The kind that animates its own figure.
    static constexpr const char* kSelfAnimatedCode = "ARM_16";
    static constexpr const char* kJumperCode = "DAR_2";

    // What a kind fixes at construction: its row of the troop family tables.
    struct Family {
        int layer;
        int targetLayers;
        int favouriteKind;
        int attackStyle;
        int hitTick;
        int bulletType;
        int pathMode;
    };

    TroopObject();
    ~TroopObject() override;
    std::string typeName() const override { return "TroopObject"; }
    void freeObject() override { release(); }

    // The code (as display and type code), the level and the configuration's stats.
    void setInfo(const std::string& code, int level) override;
    // One tick of the walk-and-attack cycle.
    void loop() override;
    // The base's start, the per-attack tick count from 0, and the bullet of a ranged kind.
    void beginAttackTarget() override;
    // The throw or the ghost and tombstone, the base's death, and the attacker's count.
    void death() override;

    // The figure from the sprite set `name`, the health bar, the shadow and the attacker's
    // battle bonuses.
    virtual void create(const std::string& name);
    // Ranged kinds: a pooled bullet fired at the target, shown on the hit tick.
    virtual void createBullet();
    virtual void showBullet();
    // Where the shot leaves the figure, in map pixels.
    virtual DPoint getSourcePoint();

    // The attack buff's "NewAtkBuff" picture on an object at a depth: a quarter of its avatar high
    // plus 30 map-scaled pixels, at `scale`; none without an avatar.
    static FramesEffect* showAttackBuff(BattleObject* object, float scale, int depth);
    // The picture's scale: 1.1, grown by a tenth of the battle's super damage buff over the
    // spell's total damage.
    static float attackBuffScale(double superBuff, int totalDamage);

    // Map pixels; attached effects and the figure follow.
    void setPosition(double x, double y);
    void createProgressBar();
    // The hog rider's look at the next wall on its path.
    void checkNextWall();
    // One entry of "json/ItemBuff.json": its positive percentages raise the stats.
    void addItemBuffAtk(const std::string& itemCode);
    // Attackers: every item of the battle but "ITB_2".
    void checkItemBuff();
    // The ghost, and the tombstone unless one stands there already or the unit is a hero or god.
    void playEffectDie();
    // End of a death animation: the sprite leaves the map (the unit may be gone by then).
    static void onFinishFly(engine::Node* node);

    // The point of the city cell under the figure where a tombstone would stand.
    engine::Vec2 tombstonePoint() const;

    // ---- fields, in order ---------------------------------------------------------------------
    Bullet* bullet = nullptr; // the last shot; the list holds it
    int bulletType = 0;
    int retargetCountdown = kRetargetTicks;
    int lastWallCellX = 0;
    int lastWallCellY = 0;
    // The tick of an attack, counted from its start, on which the blow lands or the shot shows.
    int hitTick = 0;
    // Ticks of the current attack, the start tick counted as 1.
    int attackTicks = 0;
    bool bulletPending = false;
    int level = 1;

protected:
    void setFamily(const Family& row);
    // A projectile from the pool with the unit's damage, splash, side and target, fired at the
    // target and entered into the battle; it becomes the unit's current bullet.
    Bullet* fireAtTarget(int kind, int bulletLevel, int layers, int delay);
    // After the cycle: counts the attack's ticks and says whether this is the hit tick.
    bool reachesHitTick();
    // A melee blow: on the hit tick the target takes the attack's damage.
    void meleeHit();
    // The position moved by a facing's entry of a table (1..8, in points times the map scale):
    // where a shot leaves a flyer's mouth.
    DPoint pointByFacing(const engine::Vec2 (&table)[8]) const;
    // The cycle's parts a kind replacing the loop reuses.
    void animate();
    bool isTargetGone() const;
    // Walks one tick: the figure follows and turns.
    void walkOneTick();
    // The squared distance from the position to a battle cell's point.
    double distance2ToCell(int cell) const;
    void faceTarget();
    // Chasing a walking troop: looks again when the countdown runs out.
    void countDownChase();
};
