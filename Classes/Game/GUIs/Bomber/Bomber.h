#pragma once
// The bomber event's soldier: walks a path to a chest's wall at 100 points a second on the logic
// ticks (30 a second), attacks it, blows up and comes back home.
#include "engine/nodes/Node.h"

#include <functional>
#include <vector>

class Avatar;

class Bomber : public engine::Node {
public:
    static constexpr int kIdle = 0;
    static constexpr int kWalking = 1;
    static constexpr int kAttacking = 2;
    static constexpr int kBlownUp = 4;
    static constexpr int kAttackTicks = 20;
    static constexpr int kBlownUpTicks = 20;
    static constexpr int kStartDirection = 5;
    static constexpr double kSpeed = 100;
    static constexpr int kTicksPerSecond = 30;
    static constexpr const char* kTroop = "ARM_5";
    static constexpr int kTroopLevel = 4;

    static Bomber* create();
    ~Bomber() override;
    std::string typeName() const override { return "Bomber"; }

    // Stands there (also the home it comes back to).
    void setPos(const engine::Vec2& point);
    void setHome(const engine::Vec2& point) { home = point; }
    // Walks the points in turn; the last one is attacked.
    void moveToPos(const std::vector<engine::Vec2>& points);
    void moveToPos(const engine::Vec2& point);
    // 7 to the left, 3 to the right; straight down 5, straight up 1.
    static int getDir(const engine::Vec2& from, const engine::Vec2& to);
    // The ticks of a walk over that distance (at least one).
    static int walkTicks(double dx, double dy);
    // One logic tick.
    void loop();
    void moveToComplete();
    // The blast at its place; hidden and back home.
    void death();

    // Back home and idle after a blast: the chest opens.
    std::function<void()> backHome;

    int getState() const { return state; }
    int getNextState() const { return nextState; }
    int getDirection() const { return direction; }
    int getTickLimit() const { return tickLimit; }
    engine::Vec2 getPos() const { return pos; }
    engine::Vec2 getStep() const { return step; }
    Avatar* getAvatar() const { return avatar; }

protected:
    template <class T, class Init> friend T* engine::createWith(Init&& initialise);
    Bomber() = default;
    bool initBomber();
    void place();
    void act(int action);

    Avatar* avatar = nullptr; // a child
    engine::Vec2 pos;
    engine::Vec2 home;
    engine::Vec2 step;
    engine::Vec2 heading; // the point of the walk under way
    int state = kIdle;
    int nextState = kIdle;
    int ticks = 0;
    int tickLimit = 0;
    std::vector<engine::Vec2> path;
    size_t index = 0;
    int direction = kStartDirection;
};
