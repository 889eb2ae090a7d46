/*
 * Sends one bird across the fine grid, from a random point on one edge to a random point on the
 * opposite one. The static create() sets up picture, mover and walk; after that loop() advances
 * both on each tick and copies the mover's position and facing to the picture. Between flaps the
 * bird glides while a countdown runs. Once the mover stops, the bird has CityMgr remove it by its
 * walker id.
 */
#include "Game/MapObject/Eagle.h"

#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/MapObject/CityWalkerFigure.h"
#include "Game/MapObject/WalkerStop.h"

namespace {
constexpr const char* kPicture = "eagle";
// Sides 1 to 3: the range's end is left out, so it never starts on the left edge.
constexpr int kFirstSide = 1;
constexpr int kSideEnd = 4;
} // namespace

Eagle::Eagle() : CityTroop(0) { speed = kSpeed; }

engine::Vec2 Eagle::randomOfType(int side) {
    // The random range leaves out its end, so r is 0 to 130; side 2 with r = 40 gives (131, 40).
    const float r = static_cast<float>(Utility::randomBetween(0, kLastCell));
    const float last = static_cast<float>(kLastCell);
    switch (side) {
    case 1: return engine::Vec2(r, 0);
    case 2: return engine::Vec2(last, r);
    case 3: return engine::Vec2(r, last);
    default: return engine::Vec2(0, r);
    }
}

// Pairs 1 with 3 and 2 with 4, both ways.
int Eagle::oppositeSide(int side) { return side > 2 ? side - 2 : side + 2; }

Eagle* Eagle::create(int id) {
    Eagle* eagle = create();
    if (!eagle) return nullptr;
    eagle->walkerId = id;
    eagle->type = kPicture;
    eagle->avatar.reset(Avatar::create());
    if (eagle->avatar) {
        eagle->avatar->setSheetCount(kSheets);
        eagle->avatar->create(0, kPicture, true, true);
        eagle->setAction(Avatar::IDLE, BaseMoving::kStartDirection);
    }
    eagle->startSide = Utility::randomBetween(kFirstSide, kSideEnd);
    const engine::Vec2 from = randomOfType(eagle->startSide);
    const engine::Vec2 to = randomOfType(oppositeSide(eagle->startSide));
    if (BattleMap* map = fineMap()) {
        if (eagle->avatar && !eagle->avatar->getParent()) map->addChild(eagle->avatar.get(), kAvatarDepth);
        city_walker::standOn(eagle->mover, map->isoToCell(static_cast<int>(from.x), static_cast<int>(from.y)));
        city_walker::walkTo(eagle->mover, static_cast<int>(to.x), static_cast<int>(to.y), eagle->speed, kPathMode);
    }
    if (eagle->avatar) eagle->avatar->setPosition(eagle->mover.getPoint());
    // flap() reads mover.direction, so it comes after the walk has been set up.
    eagle->flap();
    return eagle;
}

void Eagle::flap() {
    isAnimating = true;
    currentAction = Avatar::RUN;
    if (avatar) avatar->setAction(Avatar::RUN, mover.direction, kFlapRuns, kFlapThenGlide);
}

void Eagle::loop() {
    if (avatar) avatar->loop();
    mover.updateLogic();
    city_walker::follow(avatar.get(), otherEffects, mover.getPoint());
    // The facing follows the mover's without cutting a flap short.
    if (avatar && avatar->getDirection() != mover.direction)
        avatar->setAction(avatar->getAction(), mover.direction, avatar->getRepeatLimit(), avatar->getAfterAction());
    // The avatar leaves the flap by itself after its runs, so the action is read back from it.
    if (avatar) currentAction = avatar->getAction();
    if (!mover.moving) {
        // The controller may hold the last reference: the eagle lives to the end of its tick.
        engine::RefPtr<Eagle> keep(this);
        CityMgr::getInstance()->removeAngryBird(walkerId);
        return;
    }
    // The countdown stands still during a flap: 70 gliding ticks pass between two flaps.
    if (!avatar || avatar->getAction() != Avatar::IDLE) return;
    if (--flapCountdown < 1) {
        flap();
        flapCountdown = kFlapTicks;
    }
}
