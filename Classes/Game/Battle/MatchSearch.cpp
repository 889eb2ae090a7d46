#include "Game/Battle/MatchSearch.h"

#include "Game/Battle/BattleMgr.h"
#include "Game/Network/ServerCommunication.h"

MatchSearch::~MatchSearch() = default;

void MatchSearch::paid(int gold) { goldPaid = gold; }

void MatchSearch::send(int mapPoint, int island) {
    waiting = true;
    ServerCommunication::getInstance()->sendFindMatch(mapPoint, island);
}

void MatchSearch::onAnswer(int errorCode, const BattleDescription* battle) {
    waiting = false;
    goldPaid = 0;
    if (errorCode == 0 && battle) BattleMgr::getInstance()->onGetBattleInfo(*battle);
}

void MatchSearch::onTimeOut(float) {}
