#include "Game/Network/Battle/CmdReceiveBattleInfo.h"

#include "Game/Battle/BuildingObject.h"
#include "Game/Network/Battle/BattleReading.h"
#include "Game/Network/ReplyReading.h"
#include "engine/Log.h"

using namespace battle_reading;

CmdReceiveBattleInfo::~CmdReceiveBattleInfo() { clearLists(); }

void CmdReceiveBattleInfo::clearLists() {
    releaseBuildings(buildings);
    army.clear();
    attackerClanTroops.clear();
    defenderClanTroops.clear();
    heroValues.clear();
    olympusTroops.clear();
    modeIds.clear();
    modes.clear();
    texts.clear();
}

bool CmdReceiveBattleInfo::readData() {
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveBattleInfo", complete, [this] { clearLists(); },
                                            [this] { return readBody(); });
}

bool CmdReceiveBattleInfo::readBody() {
    opponentId = getInt();
    opponentName = getString();
    trophiesWin = getInt();
    trophiesLose = getInt();
    noNext = getBool();
    attackerClanName = getString();
    attackerClanAvatar = getInt();
    defenderClanName = getString();
    defenderClanAvatar = getInt();
    if (!readBuildings(*this, buildings)) return false;
    if (!readTroops(*this, army)) return false;
    if (!readSmallTroops(*this, attackerClanTroops)) return false;
    if (!readSmallTroops(*this, defenderClanTroops)) return false;
    if (!readInts(*this, heroValues)) return false;
    for (double& b : bonuses) b = getDoubleA();
    rockMazeSeeds = getInt();
    uranium = getInt();
    thirdHeroType = getString();
    olympusValue = getShort();
    if (!readSmallTroops(*this, olympusTroops)) return false;
    if (!readModes(*this, modeIds, modes)) return false;
    theme = getByte();
    const int n = getInt();
    if (hasOverrun() || !reply_reading::countFits(*this, n, reply_reading::kStringMin)) return false;
    for (int i = 0; i < n && !hasOverrun(); ++i) texts.push_back(getString());
    bonusTicket = getByte();
    speedBonus = getDoubleA();
    buildingHpBonus = getDoubleA();
    return !hasOverrun();
}
