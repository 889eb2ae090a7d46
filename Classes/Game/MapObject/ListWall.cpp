#include "Game/MapObject/ListWall.h"

#include <algorithm>
#include <limits>

namespace {
// A sum of costs held at the int range.
void addCost(int& total, int cost) {
    if (cost <= 0) return;
    total =
        static_cast<int>(std::min<long long>(static_cast<long long>(total) + cost, std::numeric_limits<int>::max()));
}
} // namespace

bool ListWall::canUpgradeByElixir() const {
    if (walls.empty()) return false;
    return std::all_of(walls.begin(), walls.end(), [](const Wall* wall) { return wall && wall->costElixir != 0; });
}

int ListWall::getCostToUpgradeAll() {
    costGold = costElixir = costDarkElixir = costG = 0;
    for (const Wall* wall : walls) {
        if (!wall || !wall->isUpgradeable()) continue;
        addCost(costGold, wall->costGold);
        addCost(costElixir, wall->costElixir);
        addCost(costDarkElixir, wall->costDarkElixir);
    }
    return costGold;
}

void ListWall::setPosition(int x, int y) {
    const int dx = x - posX, dy = y - posY;
    for (Wall* wall : walls)
        if (wall) wall->setPosition(wall->posX + dx, wall->posY + dy);
    posX = x;
    posY = y;
}

void ListWall::addToMapLogic() {
    moveState = 0;
    for (Wall* wall : walls)
        if (wall) wall->addToMapLogic();
}

void ListWall::RemoveFromMapLogic() {
    if (moveState != 0) return;
    for (Wall* wall : walls)
        if (wall) wall->RemoveFromMapLogic();
    moveState = 2;
}

void ListWall::setMoveState(int m) {
    moveState = m;
    for (Wall* wall : walls)
        if (wall) wall->setMoveState(m);
}

void ListWall::setSelected(bool on) {
    // One button bar, the row's.
    for (Wall* wall : walls)
        if (wall) wall->selected = on;
    MapObject::setSelected(on);
}
