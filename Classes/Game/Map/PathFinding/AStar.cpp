#include "Game/Map/PathFinding/AStar.h"

#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"

AStar::AStar(AreaMap* searched) : map(searched) {}

AStar::~AStar() = default;

unsigned AStar::currentTick() const {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    return battle ? static_cast<unsigned>(battle->getTick()) : 0u;
}

bool AStar::inOwnCity() const { return GameDataMgr::gameState == 0; }
