#pragma once
// A walker of the city (troops, builders, farmers, eagles, heroes): stepped once per logic tick
// by the city controller, which also orders its figure for drawing. Walkers move on the fine
// grid (three cells per city cell) with the battle's path follower.
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BaseMoving.h"
#include "Game/MapObject/AttachedEffects.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

#include <string>
#include <vector>

class FramesEffect;
class BattleMap;

class CityTroop : public engine::Node {
public:
    static CityTroop* create() { return engine::create<CityTroop>(); }
    CityTroop();
    ~CityTroop() override;
    std::string typeName() const override { return "CityTroop"; }

    // A fine-grid cell (x, y) of the home area, never in the middle band of the camp.
    virtual engine::Vec2 randomCell();
    // One logic tick.
    virtual void loop();
    // A looping frames effect of that name at `offset` from the figure; one of a name at most.
    virtual void addOtherEffect(const std::string& name, int frames, const engine::Vec2& offset, int depth,
                                float opacity = 255.f, bool flag = false);
    virtual bool hasEffect(const std::string& name) const;
    // Removes the attached effects of that name; every one of them for the empty name.
    virtual void removeOtherEffect(const std::string& name);

    // The troop of that type and level, at home on the camp at city cell (campX, campY).
    void setInfo(const std::string& code, int troopLevel, int campX, int campY);
    // The home area becomes the camp at city cell (campX, campY); mode 1 runs there at once.
    void updateCellAMC(int campX, int campY, int mode);
    // Walks to the fine-grid point (x, y).
    void moveToIso(int x, int y);
    // Walks to a random cell of the home area.
    virtual void autoRunAway();
    // Starts an avatar action with that facing; the figure animates from now on.
    virtual void setAction(int action, int facing);
    // The figure is shown only while it is on screen.
    void viewInScreen();
    // Takes the figure and its effects off the map and the walker out of its parent.
    virtual void destroy();

    // The walker's figure; null before it has one. A reference is kept.
    Avatar* getAvatar() const { return avatar.get(); }
    void setAvatar(Avatar* figure) { avatar.reset(figure); }
    // The node drawn for the figure (the figure's sprite, or the figure itself without one) and
    // its shadow; null when the walker has no figure or no shadow.
    virtual engine::Node* getPicture() const;
    virtual engine::Node* getShadow() const;
    // The action last started (0 stand, 1 walk, 2 hammer).
    int getCurrentAction() const { return currentAction; }
    // The walking speed of a troop whose "moveSpeed" is that.
    static int speedFor(double moveSpeed);
    // The fine map the walkers move on; null when there is none.
    static BattleMap* fineMap();

    static constexpr int kWanderTicks = 360;
    static constexpr int kAvatarDepth = 11000;
    static constexpr int kHomeCells = 15; // a camp's footprint on the fine grid

    int idleTicks = 0;
    std::string type;
    int level = 0;
    double homeX = 0;
    double homeY = 0;
    BaseMoving mover;
    // The army camp the troop lives in; -1 for none.
    int campId = -1;
    int homeMode = 0;
    int speed = 0;
    int walkerId = 0;
    bool isLeaving = false;
    bool isAnimating = false;

protected:
    // A walker whose idle ticks are set, not drawn.
    explicit CityTroop(int idle) : idleTicks(idle) {}
    // Figure, shadow and mover at a random cell of the home area, on the fine map.
    void placeFigure(const char* name, const char* shadowName);
    // Steps the figure and the mover; the figure and its effects follow the mover.
    void stepFigure();
    // A draw of 0..4 or 10..14: a side band of the camp.
    static int sideBand();

    engine::RefPtr<Avatar> avatar;
    AttachedEffects otherEffects;
    int currentAction = 0;
};
