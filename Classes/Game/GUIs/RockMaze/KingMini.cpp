/*
 * Walks a figure over the board in straight segments. moveToPath hands the route to the token,
 * which works out one segment at a time; loop, run once a logic tick, advances the token and
 * copies its place to the figure. When the route runs out, the figure goes back to its standing
 * action and the manager, then the listener, is told. The route vector stays the caller's and is
 * emptied during the walk, so it must outlive it.
 */
#include "Game/GUIs/RockMaze/KingMini.h"

#include "Game/Avatar/Avatar.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Log.h"

#include <cmath>
#include <cstdio>

void BaseMovingRockMaze::setCurCel(int col, int row) {
    cur = {col, row};
    if (centreOf) centreOf(cur, x, y);
}

void BaseMovingRockMaze::moveTo(std::vector<rock_maze::Cell>* cells, double pixelsPerSecond) {
    path = cells;
    speed = pixelsPerSecond > 0 ? pixelsPerSecond : 1;
    // A null or empty path leaves the token still; KingMini::loop then ends the walk on its next
    // tick, at the current cell.
    moving = path && !path->empty();
    steps = stepsDone = 0;
    if (moving) runToPath();
}

void BaseMovingRockMaze::runToPath() {
    if (!path || path->empty()) return;
    const std::vector<rock_maze::Cell> ends = rock_maze::segmentEnds(cur, *path);
    const rock_maze::Cell target = ends.front();
    // The segment's cells leave the path.
    size_t taken = 0;
    while (taken < path->size() && !((*path)[taken] == target)) ++taken;
    // Erases up to and including the target. The min keeps the range valid if the target is not
    // found, in which case the whole path goes.
    path->erase(path->begin(), path->begin() + static_cast<long>(std::min(taken + 1, path->size())));
    direction = getDir(cur, target);
    // Set as the segment starts, so getCurCel gives the segment's end while the figure is still on
    // its way there.
    cur = target;
    double tx = x, ty = y;
    if (centreOf) centreOf(target, tx, ty);
    const double distance = std::hypot(tx - x, ty - y);
    // At least one step, as the count divides below. At speed 100, 50 pixels take 50 / 100 * 30 =
    // 15 ticks; 2 pixels would give 0 and so take 1.
    steps = std::max(1, static_cast<int>(distance / speed * kTicksPerSecond));
    stepX = (tx - x) / steps;
    stepY = (ty - y) / steps;
    stepsDone = 0;
}

void BaseMovingRockMaze::updateLogic() {
    moving = true;
    if (stepsDone < steps) {
        x += stepX;
        y += stepY;
        ++stepsDone;
    } else if (path && !path->empty()) {
        runToPath();
    } else {
        moving = false;
    }
}

KingMini* KingMini::create(BaseMovingRockMaze::CentreOf centre) {
    auto* king = new KingMini(std::move(centre));
    if (king->init() && king->initKing()) {
        king->autorelease();
        return king;
    }
    delete king;
    return nullptr;
}

KingMini::~KingMini() {
    if (avatar) {
        avatar->destroy();
        avatar->release();
    }
}

bool KingMini::initKing() {
    constexpr const char* kKing = "ARM_11";
    constexpr double kLargeScale = 0.4;
    constexpr double kSmallScale = 0.8;
    if (Avatar* a = Avatar::create()) {
        a->retain();
        avatar = a;
        char name[64];
        std::snprintf(name, sizeof name, "%s_%d", kKing, JsonMgr::getInstance()->getContentName(kKing, 1));
        avatar->create(0, name, true, true);
        avatar->setAction(0, BaseMovingRockMaze::kStartDirection, Avatar::kForever, 0);
        avatar->addShadow("big_shadow_troop.png");
    }
    figure.reset(avatar ? static_cast<engine::Node*>(avatar) : engine::Node::create());
    figure->setScale(static_cast<float>(MapMgr::scale > rock_maze::kSmallScreenScale ? kLargeScale : kSmallScale));
    return true;
}

void KingMini::placeFigure() {
    if (figure) figure->setPosition(engine::Vec2(static_cast<float>(token.x), static_cast<float>(token.y)));
}

void KingMini::setPos(rock_maze::Cell cell) {
    token.setCurCel(cell.column, cell.row);
    placeFigure();
}

void KingMini::moveToPath(std::vector<rock_maze::Cell>* path) {
    moving = true;
    token.moveTo(path, kSpeed);
    // Read after moveTo, which has already turned the token towards its first segment.
    shownDirection = token.direction;
    if (avatar) avatar->setAction(1, shownDirection, Avatar::kForever, 0);
}

void KingMini::loop() {
    if (avatar) avatar->loop();
    if (!moving) return;
    if (token.moving) {
        token.updateLogic();
        placeFigure();
        if (token.direction != shownDirection) {
            shownDirection = token.direction;
            if (avatar) avatar->setAction(1, shownDirection, Avatar::kForever, 0);
        }
        if (token.moving) return;
    }
    if (avatar) avatar->setAction(0, shownDirection, Avatar::kForever, 0);
    moveToComplete(moveKind);
}

void KingMini::moveToComplete(int) {
    // Cleared before the two calls below, so that a new walk started from either of them is not
    // switched off again.
    moving = false;
    const rock_maze::Cell at = token.getCurCel();
    RockMazeMgr::getInstance()->kingArrived(at.column, at.row);
    if (arrived) arrived();
}
