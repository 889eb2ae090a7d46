/*
 * Shows a hero at its altar, either asleep on its bed or walking at intervals around the altar,
 * with a health bar over its head. setInfo works out speed and home corner first, since the
 * figure's placing and the first walk both need them. After that loop drives everything: it moves
 * the figure along its path, turns an ended run into standing or sleeping, and counts standing
 * ticks until the next walk.
 */
#include "Game/MapObject/CityKingQueen.h"
#include "Game/MapObject/CityWalkerFigure.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/GUI/framework/control/Progressbar.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/InfoBar.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <cstdio>

namespace {

constexpr double kMoveSpeedFactor = 0.125;
constexpr int kPathKind = 1;
constexpr int kStandFacing = 5;
// The sleeping figure: four frames a second at 30 logic ticks a second, counted in tick pairs.
constexpr double kSleepFrameTickPairs = 30.0 / 4.0 / 2.0;
constexpr const char* kShadow = "big_shadow_troop.png";
constexpr const char* kBarFill = "Content/black_hp_bar.png";
constexpr const char* kBarBack = "Content/black_hp_bg.png";
constexpr const char* kCrown = "Content/black_crown.png";
constexpr float kBarOverHead = 10.f;

} // namespace

// A random first count keeps several heroes from setting off in the same tick.
CityKingQueen::CityKingQueen() : idleTicks(Utility::randomBetween(0, kIdleTicks)) {}

CityKingQueen::~CityKingQueen() = default;

BattleMap* CityKingQueen::fineMap() { return BattleMap::current(); }

int CityKingQueen::ringOffset() {
    // Chooses between the strip before the altar and the one behind it, then draws an offset
    // within that strip.
    const bool low = Utility::randomBetween(0, 2) == 0;
    return low ? Utility::randomBetween(kRingLow, 1) : Utility::randomBetween(kRingHigh - 1, kRingHigh + 1);
}

engine::Vec2 CityKingQueen::randomCell() {
    // Moving one axis out is enough to leave the altar, so b keeps its draw whenever a was moved:
    // a 4 with b 5 gives a new a beside row 5.
    int a = Utility::randomBetween(kRingLow, kRingHigh + 1);
    int b = Utility::randomBetween(kRingLow, kRingHigh + 1);
    // Offsets 1..8 on both axes lie on the altar itself.
    if (a >= 1 && a <= kRingHigh - 1)
        a = ringOffset();
    else if (b >= 1 && b <= kRingHigh - 1)
        b = ringOffset();
    return engine::Vec2(static_cast<float>(homeX + a), static_cast<float>(homeY + b));
}

void CityKingQueen::setInfo(const std::string& altarCode, const std::string& heroCode, int heroLevel, int x, int y,
                            int awake) {
    const TroopInfoStruct info = JsonMgr::getInstance()->getKingQueenInfo(heroCode, heroLevel);
    // Factors are multiplied as fractions and made whole only at the end: a move speed of 20
    // counts 2.5 before the map factors, not 2.
    speed = city_walker::clampToInt(info.moveSpeed * kMoveSpeedFactor * BaseInfo::WIDTH_CELL * MapMgr::scale *
                                    BaseInfo::SCALE_MAP);
    altarType = altarCode;
    heroType = heroCode;
    level = heroLevel;
    // Must come before create, which places the figure on a spot around this corner. Mode 0 sets
    // the corner without starting a walk.
    updatePosition(x, y, 0);
    create(heroCode, heroLevel);
    // Only the value 1 means awake; any other puts the hero to bed.
    if (awake == 1)
        guard();
    else
        sleep();
}

void CityKingQueen::create(const std::string& heroCode, int heroLevel) {
    char name[64];
    // Figures are named by content number, not by level, so several levels can share one look. A
    // number of 2 gives the hero's code followed by _2.
    std::snprintf(name, sizeof name, "%s_%d", heroCode.c_str(),
                  JsonMgr::getInstance()->getContentName(heroCode, heroLevel));
    // A second call reuses the figure and loads the new look into it.
    if (!avatar) avatar.reset(Avatar::create());
    if (!avatar) return;
    avatar->create(0, name, true, true);
    setAction(Avatar::IDLE, kStandFacing);
    avatar->addShadow(kShadow);
    if (BattleMap* map = fineMap()) city_walker::placeOnFineMap(*avatar.get(), *map, randomCell(), mover, kAvatarDepth);
    avatar->setPosition(mover.getPoint());

    if (!healthBar) {
        InfoBar* bar = InfoBar::create();
        auto* progress = new Progressbar(kBarFill, kBarBack, 100);
        progress->setFromLeft(true);
        bar->addBar(progress, 100, 0, FONT_TYPE_2, FONT_TYPE_2);
        // Gives up the reference that came with new, now that the info bar has taken the progress
        // bar.
        progress->release();
        if (engine::Sprite* crown = engine::Sprite::createWithSpriteFrameName(kCrown)) {
            if (LabelBM* label = LabelBM::create(std::to_string(heroLevel), FONT_TYPE_2)) {
                const engine::Size size = crown->getContentSize();
                label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
                crown->addChild(label);
            }
            crown->setPosition(engine::Vec2(0, bar->getContentSize().height / 2));
            bar->addChild(crown, 1);
        }
        bar->setTitle("");
        healthBar.reset(bar);
    }
    // Attached only when it hangs nowhere yet, as a node can have just one parent.
    if (!healthBar->getParent()) {
        healthBar->setPosition(engine::Vec2(0, avatar->getContentSize().height + kBarOverHead));
        avatar->addChild(healthBar.get(), 1);
    }
}

// The cast holds because create stores an InfoBar here; before that the result is null, which
// showHealth checks.
InfoBar* CityKingQueen::getHealthBar() const { return static_cast<InfoBar*>(healthBar.get()); }

void CityKingQueen::showHealth(float percent, const std::string& title) {
    InfoBar* bar = getHealthBar();
    if (!bar) return;
    bar->setPercent(percent);
    bar->setTitle(title);
}

void CityKingQueen::updatePosition(int x, int y, int mode) {
    // City cells become fine cells, three to each: x 10 gives 30.
    homeX = 3.0 * x;
    homeY = 3.0 * y;
    homeMode = mode;
    if (mode == 1) autoRunAway(kWanderPathMode);
}

void CityKingQueen::moveToAltarPosition(int x, int y) {
    updatePosition(x, y, 0);
    // A sleeper has to follow its bed to the new place. A hero that is awake stays put until its
    // next walk picks a spot around the new corner.
    if (isSleeping) sleep();
}

void CityKingQueen::guard() {
    // Without this, loop would lay the hero down at the end of the walk.
    isSleeping = false;
    autoRunAway(kGuardPathMode);
}

void CityKingQueen::sleep() {
    moveToIso(engine::Vec2(static_cast<float>(homeX + kBedOffset), static_cast<float>(homeY + kBedOffset)),
              kGuardPathMode);
    // The hero is not asleep yet: the walk to the bed comes first, and loop reads this mark on
    // arrival to switch to the sleeping figure.
    isSleeping = true;
}

void CityKingQueen::autoRunAway(int pathMode) { moveToIso(randomCell(), pathMode); }

void CityKingQueen::moveToIso(const engine::Vec2& point, int pathMode) {
    BattleMap* map = fineMap();
    if (!map) return;
    const int to = map->isoToCell(static_cast<int>(point.x), static_cast<int>(point.y));
    if (speed <= 0) {
        // A walk at no speed never ends: the hero is there at once.
        engine::log("CityKingQueen %s: speed %d, put at %.0f,%.0f without walking", heroType.c_str(), speed, point.x,
                    point.y);
        city_walker::standOn(mover, to);
        mover.moving = false;
        // RUN is set though nothing moves, because loop treats a run without movement as an
        // arrival and goes on from there to standing or sleeping.
        setAction(Avatar::RUN, mover.direction);
        return;
    }
    // The path starts from the cell the hero is in now, so a new order can replace a walk half
    // done.
    mover.moveTo(map->pathTo(mover.getCurCel(), to, pathMode, false, false, false, kPathKind), speed);
    setAction(Avatar::RUN, mover.direction);
}

void CityKingQueen::setAction(int action, int facing) {
    isAnimating = true;
    // Recorded even without a figure, since loop decides by this value and not by the picture.
    currentAction = action;
    if (avatar) avatar->setAction(action, facing, Avatar::kForever, 0);
}

void CityKingQueen::viewInScreen() { city_walker::showIfOnScreen(avatar.get()); }

void CityKingQueen::loop() {
    viewInScreen();
    if (isAnimating && avatar) avatar->loop();
    // Asleep, only the picture runs on. Neither movement nor the idle count goes further until
    // guard or a moved altar starts a walk.
    if (currentAction == kSleepAction) return;
    mover.updateLogic();
    const engine::Vec2 at = mover.getPoint();
    city_walker::follow(avatar.get(), otherEffects, at);
    if (mover.moving) {
        // The action is set again only on a turn, not on every step in the same direction.
        if (avatar && avatar->getDirection() != mover.direction) setAction(Avatar::RUN, mover.direction);
        return;
    }
    // Still RUN but no longer moving means the walk has just ended, so this runs once for each
    // arrival.
    if (currentAction == Avatar::RUN) {
        setAction(Avatar::IDLE, mover.direction);
        if (isSleeping) {
            setAction(kSleepAction, kStandFacing);
            // Set after the sleeping action, to slow that figure to 30 / 4 / 2 = 3.75 tick pairs a
            // frame.
            if (avatar) avatar->updatefrs(kSleepFrameTickPairs);
            return;
        }
    }
    // Only standing ticks count.
    if (--idleTicks < 1) {
        // Refilled before the walk, so the full wait begins again when the hero next stands.
        idleTicks = kIdleTicks;
        autoRunAway(kWanderPathMode);
    }
}

void CityKingQueen::addOtherEffect(const std::string& name, int frames, const engine::Vec2& offset, int depth,
                                   float opacity, bool) {
    // The depth given is relative to the figure: 1 lies just over it, -1 just under it.
    city_walker::hangEffect(otherEffects, avatar.get(), name, frames, offset, kAvatarDepth + depth, opacity,
                            mover.getPoint());
}

bool CityKingQueen::hasEffect(const std::string& name) const { return otherEffects.has(name); }

void CityKingQueen::removeOtherEffect(const std::string& name) { otherEffects.remove(name); }

engine::Node* CityKingQueen::getPicture() const { return city_walker::pictureOf(avatar.get()); }

engine::Node* CityKingQueen::getShadow() const { return avatar ? avatar->getShadow() : nullptr; }

void CityKingQueen::destroy() {
    // Taking things apart may drop the last outside reference; this one keeps the hero alive to
    // the end of the method.
    engine::RefPtr<CityKingQueen> keep(this);
    removeOtherEffect("");
    if (healthBar) {
        // The bar hangs on the figure, so it is detached before the figure itself is destroyed.
        healthBar->removeFromParentAndCleanup(true);
        healthBar.reset();
    }
    if (avatar) {
        avatar->destroy();
        avatar.reset();
    }
}
