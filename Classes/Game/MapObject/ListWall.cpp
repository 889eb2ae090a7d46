/*
 * Treats a straight line of walls as one object that is moved, turned, checked, selected and
 * upgraded together. The constructors collect the walls from the city grid and takeShape derives
 * the row's anchor, step and size; later calls are passed on to each wall, with posX and posY as
 * the fixed point. The row holds plain pointers and does not own its walls. An upgrade adds up the
 * walls' costs, is sent as one request and ends in finishUpgrade, which finishes the walls one by
 * one.
 */
#include "Game/MapObject/ListWall.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Sound/CSound.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {
constexpr const char* kWallCode = "WAL_1";

CityMap* cityMap() { return MapMgr::getInstance()->getCityMap(); }

// A sum of costs held at the int range.
void addCost(int& total, int cost) {
    // Costs of zero or less add nothing. The sum is made in 64 bits and then capped: 2000000000 +
    // 500000000 is held at 2147483647.
    if (cost <= 0) return;
    total =
        static_cast<int>(std::min<long long>(static_cast<long long>(total) + cost, std::numeric_limits<int>::max()));
}

Wall* wallOnGrid(const BaseMap& grid, int x, int y) {
    // The bounds check comes first, so the grid is not read outside its range. The null returned
    // at the edge or at another object is what ends the walks in the constructor.
    if (!grid.isInGrid(x, y) || grid.getIsoType(x, y) != BaseMap::IS_WALL) return nullptr;
    return dynamic_cast<Wall*>(grid.getIsoObj(x, y));
}

ListWall* released(ListWall* row) {
    // The caller gets an autoreleased row and must retain it or add it to a parent to keep it.
    row->autorelease();
    return row;
}
} // namespace

constexpr std::array<std::array<int, 2>, 4> ListWall::DIRECT_VECTOR;

ListWall::ListWall() { type = kWallCode; }

ListWall::ListWall(int x, int y, int sx, int sy) {
    // A step of (0, 0) would find the same wall forever, hence the check.
    if (const BaseMap* grid = cityMap(); grid && (sx != 0 || sy != 0)) {
        // The first walk includes the starting cell and the second begins one step behind it, so
        // no wall is entered twice. For walls at x = 3..6 and a start at 5 the list is 5, 6, 4, 3:
        // its order is not the order on the map.
        for (int cx = x, cy = y; Wall *wall = wallOnGrid(*grid, cx, cy); cx += sx, cy += sy) walls.push_back(wall);
        for (int cx = x - sx, cy = y - sy; Wall *wall = wallOnGrid(*grid, cx, cy); cx -= sx, cy -= sy)
            walls.push_back(wall);
    }
    takeShape(x, y, sx, sy);
}

ListWall::ListWall(int x, int y, int sx, int sy, int n) {
    if (const BaseMap* grid = cityMap())
        for (int i = 0; i <= n; ++i)
            if (auto* wall = dynamic_cast<Wall*>(grid->getIsoObj(x + i * sx, y + i * sy))) walls.push_back(wall);
    takeShape(x, y, sx, sy);
}

ListWall::ListWall(Wall* wall) {
    if (wall) walls.push_back(wall);
    takeShape(wall ? wall->posX : 0, wall ? wall->posY : 0, 1, 0);
    width = height = 1;
}

ListWall::~ListWall() = default;

ListWall* ListWall::createThrough(int x, int y, int sx, int sy) { return released(new ListWall(x, y, sx, sy)); }

ListWall* ListWall::createOf(int x, int y, int sx, int sy, int n) { return released(new ListWall(x, y, sx, sy, n)); }

ListWall* ListWall::createFor(Wall* wall) { return released(new ListWall(wall)); }

// Call this after the list is filled, since the size comes from the number of walls: four walls
// with step (1, 0) give 4 by 1. An empty row still gets 1 by 1.
void ListWall::takeShape(int x, int y, int sx, int sy) {
    type = kWallCode;
    state = kStateNormal;
    maxLevel = JsonMgr::getInstance()->getMaxLevel(kWallCode);
    stepX = initialStepX = sx;
    stepY = initialStepY = sy;
    rotationIndex = sy != 0 ? 1 : 0;
    posX = x;
    posY = y;
    const int n = static_cast<int>(walls.size());
    width = std::max(1, (n - 1) * std::abs(sx) + 1);
    height = std::max(1, (n - 1) * std::abs(sy) + 1);
}

// ---- costs ----

bool ListWall::canUpgradeByElixir() const {
    // all_of is true for an empty list, so an empty row needs its own answer. A single wall
    // without an elixir price rules elixir out for the whole row.
    if (walls.empty()) return false;
    return std::all_of(walls.begin(), walls.end(), [](const Wall* wall) { return wall && wall->costElixir != 0; });
}

int ListWall::getCostToUpgradeAll() {
    // Starting from zero lets upgrade and doUpgrade both call this without doubling the sums. Only
    // the gold is returned; the other totals are read from the fields.
    costGold = costElixir = costDarkElixir = costG = 0;
    for (const Wall* wall : walls) {
        if (!wall || !wall->isUpgradeable()) continue;
        addCost(costGold, wall->costGold);
        addCost(costElixir, wall->costElixir);
        addCost(costDarkElixir, wall->costDarkElixir);
    }
    return costGold;
}

// ---- moving and turning ----

void ListWall::setPosition(int x, int y) {
    // The shift is taken before the anchor changes. Moving the anchor from (5, 5) to (8, 4) shifts
    // each wall by (3, -1), which keeps the line's shape.
    const int dx = x - posX, dy = y - posY;
    for (Wall* wall : walls) wall->setPosition(wall->posX + dx, wall->posY + dy);
    posX = x;
    posY = y;
}

void ListWall::resetPosition(int x, int y) {
    const int initialIndex = initialStepY != 0 ? 1 : 0;
    // Four turns at most bring any index back.
    for (int i = 0; i < 4 && rotationIndex != initialIndex; ++i) turn();
    setPosition(x, y);
}

void ListWall::turn() {
    rotationIndex = (rotationIndex + 1) % 4;
    // Saved because the next line overwrites it. Successive turns take the step through (1, 0),
    // (0, 1), (-1, 0) and (0, -1).
    const int oldStepX = stepX;
    stepX = -stepY;
    stepY = oldStepX;
    engine::log("direct: %d %d", stepX, stepY);
    const auto& along = DIRECT_VECTOR[static_cast<std::size_t>(rotationIndex)];
    for (Wall* wall : walls) {
        // Along a straight row only one coordinate differs from the anchor's, so the difference of
        // the sums is the signed distance: anchor (5, 5) and wall (7, 5) give 2. The anchor wall
        // has 0 and stays in place.
        const int t = (wall->posX + wall->posY) - (posX + posY);
        wall->setPosition(posX + t * along[0], posY + t * along[1]);
    }
}

void ListWall::rotate(engine::Ref*, unsigned) {
    if (!isEnabled) return;
    turn();
    const bool valid = checkValid();
    CityMap* map = cityMap();
    if (map) map->setLastPositionValid(valid);
    // 2 marks a lifted row that may be put down where it is, 1 one that may not.
    setMoveState(valid ? 2 : 1);
    resetConnect();
    showInfo(true);
}

bool ListWall::isInside(const engine::Vec2& cell) const {
    return std::any_of(walls.begin(), walls.end(), [&cell](const Wall* wall) { return wall->isInside(cell); });
}

bool ListWall::checkValid() const {
    // One badly placed wall makes the whole row invalid; an empty row counts as valid.
    return std::all_of(walls.begin(), walls.end(), [](const Wall* wall) { return wall->checkValid(); });
}

void ListWall::addToMapLogic() {
    moveState = 0;
    for (Wall* wall : walls) wall->addToMapLogic();
}

void ListWall::RemoveFromMapLogic() {
    for (Wall* wall : walls) wall->RemoveFromMapLogic();
    // Only a row that stood on the grid changes to 2; one already marked 1 keeps that mark.
    if (moveState == 0) moveState = 2;
}

void ListWall::setMoveState(int m) {
    moveState = m;
    for (Wall* wall : walls) wall->setMoveState(m);
    if (m != 0) resetConnect();
}

void ListWall::resetConnect() {
    if (walls.empty()) return;
    // Each wall gets 1 in a row along x or 2 along y, then the wall with the highest x, or the
    // highest y when x is equal, is set to 0. Walls at x = 3, 4, 5 get 1, 1, 0. The end is found
    // by position because the list order does not follow the map.
    const int along = stepX != 0 ? 1 : 2;
    Wall* farEnd = walls.front();
    for (Wall* wall : walls) {
        wall->setConnect(along);
        if (wall->posX > farEnd->posX || (wall->posX == farEnd->posX && wall->posY > farEnd->posY)) farEnd = wall;
    }
    farEnd->setConnect(0);
}

// ---- selection ----

void ListWall::setSelected(bool on) {
    selected = on;
    if (!on) {
        for (Wall* wall : walls) wall->setSelected(false);
        showInfo(false);
        return;
    }
    // One bar, the row's; the walls' own labels and arrows only for a row of one.
    const bool alone = walls.size() == 1;
    for (Wall* wall : walls) {
        wall->setSelected(true);
        // Hidden after the wall is selected, so that anything the selection has just shown
        // disappears again.
        if (!alone)
            for (engine::Node* part :
                 {static_cast<engine::Node*>(wall->nameLabel), static_cast<engine::Node*>(wall->levelLabel),
                  static_cast<engine::Node*>(wall->moveArrows)})
                if (part) part->setVisible(false);
        wall->showInfo(false);
        MapMgr::getInstance()->unSetBuilding(wall);
    }
    // Leaving the grid told each wall its neighbours are gone: the row's line is drawn again.
    if (moveState != 0) resetConnect();
    showInfo(true);
}

void ListWall::destroy() {
    // Removal from the parent may drop the last reference, so one is held until the method
    // returns.
    engine::RefPtr<ListWall> keep(this);
    showInfo(false);
    // The walls stay the player's.
    walls.clear();
    removeFromParentAndCleanup(true);
}

// ---- the upgrade ----

void ListWall::upgrade() {
    // The base class works with this object's own cost fields, so the row's totals must be in
    // place first.
    getCostToUpgradeAll();
    MapObject::upgrade();
}

void ListWall::doUpgrade() {
    const int builderId = Wall::startJob(*this);
    // Prices are summed and reported before payAndFinish, because finished walls would give those
    // of their next level.
    getCostToUpgradeAll();
    state = kStateUpgrading;
    ServerCommunication::getInstance()->sendUpgradeWall(this, builderId, payWithElixir);
    const int paid = payWithElixir ? costElixir : costGold;
    GALogSender::getInstance()->sendDesignEvent("RESOURCE", payWithElixir ? "RESOURCE_ELIXIR" : "RESOURCE_GOLD",
                                                "EVENT_RESOURCE_USE", "ACTION_UPGRADE_BUILDING",
                                                static_cast<float>(paid), "AREA_TH_LEVEL_", 0, 0, 0);
    Wall::payAndFinish(*this);
}

// The argument is not used: each wall finishes without a request of its own, and the row sends one
// message for all.
void ListWall::finishUpgrade(bool) {
    engine::RefPtr<ListWall> keep(this);
    // The list as it was: a wall's finish rebuilds its pictures, never the row.
    const std::vector<Wall*> row = walls;
    for (Wall* wall : row) {
        if (wall->isUpgradeable()) {
            wall->state = kStateUpgrading;
            wall->finishUpgrade(false);
        } else {
            for (Wall* other : row) other->addToMapLogic();
            wall->setMoveState(0);
        }
    }
    state = kStateNormal;
    // Leaving the grid makes each wall drop its neighbours, so resetConnect has to come after this
    // loop.
    for (Wall* wall : row) wall->RemoveFromMapLogic();
    resetConnect();
    ServerCommunication::getInstance()->sendMoveListWall(this);
    showInfo(true);
}
