/*
 * Runs the soldier as a small state machine, one loop() call per logic tick: walking leads to
 * attacking, attacking to the blast, and the blast to idle at home. ticks counts up within a
 * state, and when the state's time is used up moveToComplete() enters nextState, which must be set
 * by then. moveToPos() with a path starts the run and backHome reports its end. pos is the
 * position that counts; place() copies it to the avatar.
 */
#include "Game/GUIs/Bomber/Bomber.h"

#include "Engine/GUI/FramesEffect.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/MapMgr.h"
#include "engine/nodes/Sprite.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr const char* kExplosion = "explosion_1";
constexpr int kExplosionFrames = 11;
constexpr double kExplosionHeight = 95;
constexpr int kEffectZOrder = 100000;
constexpr float kShadowScale = 0.8f;
constexpr float kLargeScale = 1.2f;
constexpr float kSmallScale = 1.5f;
constexpr double kSmallScreen = 0.6;
} // namespace

Bomber* Bomber::create() {
    return engine::createWith<Bomber>([](Bomber* b) { return b->initBomber(); });
}

Bomber::~Bomber() = default;

bool Bomber::initBomber() {
    if (!engine::Node::init()) return false;
    if (Avatar* a = Avatar::create()) {
        char name[64];
        std::snprintf(name, sizeof name, "%s_%d", kTroop, JsonMgr::getInstance()->getContentName(kTroop, kTroopLevel));
        a->create(0, name, true, true);
        a->addShadow("big_shadow_troop.png");
        if (engine::Node* shadow = a->getShadow()) shadow->setScale(kShadowScale);
        a->setScale(MapMgr::scale > kSmallScreen ? kLargeScale : kSmallScale);
        a->setAction(Avatar::IDLE, kStartDirection, Avatar::kForever, 0);
        addChild(a);
        avatar = a;
    }
    // A missing avatar is no failure: the states still run and backHome is still called, there is
    // just nothing to see.
    return true;
}

void Bomber::place() {
    if (avatar) avatar->setPosition(pos);
}

void Bomber::act(int action) {
    if (avatar) avatar->setAction(action, direction, Avatar::kForever, 0);
}

void Bomber::setPos(const engine::Vec2& point) {
    pos = point;
    home = point;
    place();
}

void Bomber::moveToPos(const std::vector<engine::Vec2>& points) {
    path = points;
    index = 0;
    if (path.empty()) return;
    // A path of one point goes from its walk straight to the attack; a longer one walks on to the
    // next point first.
    nextState = path.size() >= 2 ? kWalking : kAttacking;
    moveToPos(path.front());
}

int Bomber::walkTicks(double dx, double dy) {
    // The distance is |dx| + |dy|, not the diagonal: 250 across and 0 up gives 250 / 100 * 30 = 75
    // ticks.
    const int distance = static_cast<int>(std::fabs(dx) + std::fabs(dy));
    const int ticks = static_cast<int>(distance / kSpeed * kTicksPerSecond);
    // A walk shorter than one tick still takes one, so the step never divides by zero.
    return ticks > 0 ? ticks : 1;
}

void Bomber::moveToPos(const engine::Vec2& point) {
    const double dx = point.x - pos.x;
    const double dy = point.y - pos.y;
    heading = point;
    tickLimit = walkTicks(dx, dy);
    ticks = 0;
    // Steps are cut to whole points: 250 over 75 ticks is 3.33, so 3 a tick, which covers just
    // 225. moveToComplete() makes up the rest by snapping to heading.
    step = engine::Vec2(static_cast<float>(static_cast<int>(dx / tickLimit)),
                        static_cast<float>(static_cast<int>(dy / tickLimit)));
    state = kWalking;
    direction = getDir(pos, point);
    act(Avatar::RUN);
}

int Bomber::getDir(const engine::Vec2& from, const engine::Vec2& to) {
    // Less than one whole point sideways counts as a vertical walk; no movement at all gives 5.
    const int dx = static_cast<int>(to.x - from.x);
    if (dx < 0) return 7;
    if (dx > 0) return 3;
    return static_cast<int>(to.y - from.y) < 1 ? 5 : 1;
}

void Bomber::loop() {
    if (avatar) avatar->loop();
    switch (state) {
    case kWalking:
        pos += step;
        place();
        if (++ticks >= tickLimit) moveToComplete();
        break;
    case kAttacking:
        if (++ticks >= kAttackTicks) {
            nextState = kBlownUp;
            moveToComplete();
        }
        break;
    case kBlownUp:
        if (++ticks >= tickLimit) moveToComplete();
        break;
    default: break;
    }
}

void Bomber::moveToComplete() {
    if (state == kWalking) {
        pos = heading;
        place();
    }
    state = nextState;
    switch (state) {
    case kIdle:
        pos = home;
        place();
        if (avatar) avatar->setVisible(true);
        direction = kStartDirection;
        act(Avatar::IDLE);
        if (backHome) backHome();
        break;
    case kWalking:
        ++index;
        if (index >= path.size()) {
            state = kIdle;
            break;
        }
        // With two points index is now 1 and 1 + 1 == 2, so this is the last leg and the attack
        // follows it.
        if (index + 1 == path.size()) nextState = kAttacking;
        moveToPos(path[index]);
        break;
    case kAttacking:
        ticks = 0;
        tickLimit = kAttackTicks;
        act(Avatar::ATTACK01);
        break;
    case kBlownUp: death(); break;
    default: break;
    }
}

void Bomber::death() {
    if (avatar) {
        // The avatar's parent is this node, which lies over the dialog's background.
        const engine::Vec2 at = pos + engine::Vec2(0, static_cast<float>(MapMgr::scale * kExplosionHeight));
        if (FramesEffect* blast = FramesEffect::playOnce(this, kExplosion, kExplosionFrames, at,
                                                         GameDataMgr::getInstance()->getGameEffect()))
            blast->setZOrder(kEffectZOrder);
        avatar->setVisible(false);
    }
    // Goes home only after the blast has been placed from pos. The avatar waits there hidden for
    // 20 ticks, two thirds of a second, until moveToComplete() shows it again.
    pos = home;
    place();
    ticks = 0;
    tickLimit = kBlownUpTicks;
    nextState = kIdle;
}
