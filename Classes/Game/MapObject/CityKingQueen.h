#pragma once
// A hero of the city: walks the edge of its altar while it guards, lies on the altar's centre
// while it sleeps (hurt, or put to sleep by the player). Moves on the fine grid (three cells per
// city cell) with the battle's path follower, stepped once per logic tick by the city controller.
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BaseMoving.h"
#include "Game/MapObject/AttachedEffects.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>

class BattleMap;
class InfoBar;
namespace engine {
class Node;
}

class CityKingQueen : public engine::Ref {
public:
    static CityKingQueen* create() { return engine::create<CityKingQueen>(); }
    CityKingQueen();
    ~CityKingQueen() override;
    // engine::create calls it.
    bool init() { return true; }

    virtual void addOtherEffect(const std::string& name, int frames, const engine::Vec2& offset, int depth,
                                float opacity = 255.f, bool flag = false);
    virtual bool hasEffect(const std::string& name) const;
    // Every attached effect for the empty name.
    virtual void removeOtherEffect(const std::string& name);

    // The hero `heroCode` at `heroLevel` of the altar `altarCode` at city cell (x, y); guards
    // when `awake` is 1, else sleeps.
    void setInfo(const std::string& altarCode, const std::string& heroCode, int heroLevel, int x, int y, int awake);
    // The figure, its shadow and its health bar, on a random cell of the altar's edge.
    void create(const std::string& heroCode, int heroLevel);
    // A fine cell on the edge ring of the altar: offsets -1..0 or 8..9 on at least one axis.
    engine::Vec2 randomCell();
    // Awake: walks the edge.
    void guard();
    // Walks to the altar's centre and lies down there.
    void sleep();
    // The home becomes the altar at city cell (x, y); mode 1 runs there at once.
    void updatePosition(int x, int y, int mode);
    // The altar moved: the home follows, and a sleeping hero goes back to bed.
    void moveToAltarPosition(int x, int y);
    // Walks to the fine-grid point with that path mode.
    void moveToIso(const engine::Vec2& point, int pathMode);
    // Walks to a random cell of the edge with that path mode.
    void autoRunAway(int pathMode);
    void setAction(int action, int facing);
    // The figure is shown only while it is on screen.
    void viewInScreen();
    // Takes the figure, its bar and its effects off the map.
    virtual void destroy();
    // One logic tick.
    virtual void loop();

    // The health bar: the part regenerated and the time left (empty when full).
    void showHealth(float percent, const std::string& title);
    InfoBar* getHealthBar() const;

    // The city controller orders the figure for drawing.
    virtual engine::Node* getPicture() const;
    virtual engine::Node* getShadow() const;
    Avatar* getAvatar() const { return avatar.get(); }
    int getCurrentAction() const { return currentAction; }
    static BattleMap* fineMap();

    static constexpr int kIdleTicks = 120;
    static constexpr int kSleepAction = 3;
    static constexpr int kBedOffset = 4; // the altar's centre on the fine grid
    static constexpr int kRingLow = -1;  // the edge ring runs -1..0 and 8..9
    static constexpr int kRingHigh = 9;
    static constexpr int kAvatarDepth = 11000;
    static constexpr int kGuardPathMode = 3;
    static constexpr int kWanderPathMode = 2;

    int idleTicks = 0;
    engine::RefPtr<Avatar> avatar;
    std::string heroType;
    std::string altarType;
    int level = 0;
    double homeX = 0;
    double homeY = 0;
    BaseMoving mover;
    int homeMode = 0;
    int speed = 0;
    bool isSleeping = false;
    engine::RefPtr<engine::Node> healthBar; // the InfoBar, a child of the figure
    AttachedEffects otherEffects;

private:
    // A redraw of an offset that fell inside the altar: -1..0 or 8..9.
    static int ringOffset();
    int currentAction = 0;
    bool isAnimating = false;
};
