/*
 * Keeps a troop strolling around its army camp. setInfo looks up the speed, fixes the home area
 * and puts figure, shadow and mover on the fine map; after that, loop does the work once per tick.
 * The mover owns the position: stepFigure advances it and brings figure and effects to its point.
 * currentAction drives the cycle: a finished run turns into standing, standing ticks count
 * idleTicks down, and at the end autoRunAway picks a new cell. A leaving troop is handed to
 * CityMgr for removal only once it has stopped running.
 */
#include "Game/MapObject/CityTroop.h"
#include "Game/MapObject/CityWalkerFigure.h"
#include "Game/MapObject/WalkerStop.h"

#include "Engine/Utility/Utility.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kPathMode = 2;
// A camp's fine-grid offsets run 0..14; 5..9 is its middle band.
constexpr int kBandLow = 5;
constexpr int kBandHigh = 9;
constexpr int kBandWidth = 5;
constexpr int kHealerAuraFrames = 10;
constexpr float kHealerAuraRise = 30.f;
constexpr double kMoveSpeedFactor = 0.125;

bool bigFigure(const std::string& code) {
    static const char* const kBig[] = {"ARM_4", "ARM_10", "ARM_11", "ARM_12", "DAR_2", "DAR_4"};
    return std::find(std::begin(kBig), std::end(kBig), code) != std::end(kBig);
}

bool inMiddleBand(int offset) { return offset >= kBandLow && offset <= kBandHigh; }

} // namespace

// The countdown starts at a random point, so troops created together do not all set off on the
// same tick.
CityTroop::CityTroop() : idleTicks(Utility::randomBetween(0, kWanderTicks)) {}

CityTroop::~CityTroop() = default;

BattleMap* CityTroop::fineMap() { return BattleMap::current(); }

int CityTroop::speedFor(double moveSpeed) {
    return city_walker::clampToInt(moveSpeed * kMoveSpeedFactor * MapMgr::MaxHalfWidth * MapMgr::scale *
                                   BaseInfo::SCALE_MAP);
}

int CityTroop::sideBand() {
    // The upper bound is excluded: this draws 0 or 1, and the right side below draws 10..14.
    const bool left = Utility::randomBetween(0, 2) == 0;
    return left ? Utility::randomBetween(0, kBandWidth) : Utility::randomBetween(kHomeCells - kBandWidth, kHomeCells);
}

engine::Vec2 CityTroop::randomCell() {
    int a = Utility::randomBetween(0, kHomeCells);
    int b = Utility::randomBetween(0, kHomeCells);
    // One axis off the band is enough to stay out of the camp's 5 by 5 centre. With a = 7 and b =
    // 6, a is redrawn to, say, 12, and the cell is (homeX + 12, homeY + 6).
    if (inMiddleBand(a))
        a = sideBand();
    else if (b >= kBandLow)
        b = sideBand();
    return engine::Vec2(static_cast<float>(homeX + a), static_cast<float>(homeY + b));
}

void CityTroop::setInfo(const std::string& code, int troopLevel, int campX, int campY) {
    speed = speedFor(JsonMgr::getInstance()->getTroopInfo(code, troopLevel).moveSpeed);
    type = code;
    level = troopLevel;
    // The home must be known before placeFigure, which draws the starting cell from homeX and
    // homeY.
    updateCellAMC(campX, campY, 0);
    char name[64];
    std::snprintf(name, sizeof name, "%s_%d", code.c_str(), JsonMgr::getInstance()->getContentName(code, troopLevel));
    placeFigure(name, bigFigure(code) ? "big_shadow_troop.png" : "small_shadow_troop.png");
    // Comes after placeFigure, because an effect joins the map through the figure's parent.
    if (code == "ARM_8") addOtherEffect("healeraura", kHealerAuraFrames, engine::Vec2(0, kHealerAuraRise), 1);
    GameDataMgr::getInstance()->updateBuffEffectTroop(this);
}

void CityTroop::placeFigure(const char* name, const char* shadowName) {
    if (!avatar) avatar.reset(Avatar::create());
    if (!avatar) return;
    avatar->create(0, name, true, true);
    setAction(Avatar::IDLE, BaseMoving::kStartDirection);
    // The shadow has to exist before placeOnFineMap, which adds it to the map together with the
    // figure.
    avatar->addShadow(shadowName);
    if (BattleMap* map = fineMap()) city_walker::placeOnFineMap(*avatar.get(), *map, randomCell(), mover, kAvatarDepth);
    avatar->setPosition(mover.getPoint());
}

void CityTroop::updateCellAMC(int campX, int campY, int mode) {
    // A camp at city cell (10, 4) has its home corner at fine cell (30, 12). Without mode 1 the
    // troop stays where it is and heads for the new home on its next stroll.
    homeX = 3.0 * campX;
    homeY = 3.0 * campY;
    homeMode = mode;
    if (mode == 1) autoRunAway();
}

void CityTroop::autoRunAway() {
    const engine::Vec2 cell = randomCell();
    moveToIso(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

void CityTroop::moveToIso(int x, int y) {
    // A refused walk leaves the action as it was, so a standing troop waits out another countdown.
    if (!city_walker::walkTo(mover, x, y, speed, kPathMode)) return;
    setAction(Avatar::RUN, mover.direction);
}

void CityTroop::setAction(int action, int facing) {
    isAnimating = true;
    currentAction = action;
    if (avatar) avatar->setAction(action, facing, Avatar::kForever, 0);
}

void CityTroop::viewInScreen() { city_walker::showIfOnScreen(avatar.get()); }

void CityTroop::stepFigure() {
    if (isAnimating && avatar) avatar->loop();
    mover.updateLogic();
    const engine::Vec2 at = mover.getPoint();
    city_walker::follow(avatar.get(), otherEffects, at);
    // The run is restarted only when the facing changed; doing it every tick would keep starting
    // the animation over.
    if (currentAction == Avatar::RUN && mover.moving && avatar && avatar->getDirection() != mover.direction)
        setAction(Avatar::RUN, mover.direction);
}

void CityTroop::loop() {
    viewInScreen();
    stepFigure();
    if (!mover.moving && currentAction == Avatar::RUN) setAction(Avatar::IDLE, mover.direction);
    if (currentAction == Avatar::RUN) return;
    if (isLeaving) {
        // The controller may hold the last reference: the walker lives to the end of its tick.
        engine::RefPtr<CityTroop> keep(this);
        CityMgr::getInstance()->removeCityTroop(walkerId);
        return;
    }
    // Only standing ticks count.
    if (idleTicks <= 1) {
        // From 360, the troop counts down for 359 standing ticks and sets off on the 360th. The
        // reset comes first, so a refused walk is not retried on the very next tick.
        idleTicks = kWanderTicks;
        autoRunAway();
    } else {
        --idleTicks;
    }
}

void CityTroop::addOtherEffect(const std::string& name, int frames, const engine::Vec2& offset, int depth,
                               float opacity, bool) {
    city_walker::hangEffect(otherEffects, avatar.get(), name, frames, offset, kAvatarDepth + depth, opacity,
                            mover.getPoint());
}

bool CityTroop::hasEffect(const std::string& name) const { return otherEffects.has(name); }

void CityTroop::removeOtherEffect(const std::string& name) { otherEffects.remove(name); }

engine::Node* CityTroop::getPicture() const { return city_walker::pictureOf(avatar.get()); }

engine::Node* CityTroop::getShadow() const { return avatar ? avatar->getShadow() : nullptr; }

void CityTroop::destroy() {
    // Leaving the parent may drop the last reference, so this one keeps the object alive until the
    // method returns.
    engine::RefPtr<CityTroop> keep(this);
    removeOtherEffect("");
    if (avatar) {
        avatar->destroy();
        avatar.reset();
    }
    removeFromParentAndCleanup(true);
}
