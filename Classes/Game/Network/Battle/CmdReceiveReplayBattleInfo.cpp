#include "Game/Network/Battle/CmdReceiveReplayBattleInfo.h"

#include "Game/Battle/BuildingObject.h"
#include "Game/Network/Battle/BattleReading.h"
#include "Game/Network/ReplyReading.h"

using namespace battle_reading;
using reply_reading::countFits;
using reply_reading::kStringMin;

CmdReceiveReplayBattleInfo::~CmdReceiveReplayBattleInfo() { clearLists(); }

void CmdReceiveReplayBattleInfo::clearLists() {
    releaseBuildings(buildings);
    drops.clear();
    dropCells.clear();
    attackerClanTroops.clear();
    defenderClanTroops.clear();
    heroValues.clear();
    modeIds.clear();
    modes.clear();
    summonLevels.clear();
}

bool CmdReceiveReplayBattleInfo::readData() {
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveReplayBattleInfo", complete, [this] { clearLists(); },
                                            [this] { return readBody(); });
}

bool CmdReceiveReplayBattleInfo::readBody() {
    replayUserId = getInt();
    opponentName = getString();
    attackerClanName = getString();
    attackerClanAvatar = getInt();
    defenderClanName = getString();
    defenderClanAvatar = getInt();
    for (int& v : replayValues) v = getInt();
    percentage = getInt();
    startTime = getDouble();
    endTime = getDouble();
    endTick = getInt();
    if (!readBuildings(*this, buildings)) return false;

    const int n = getInt();
    if (hasOverrun() || !countFits(*this, n, kStringMin + 4 * 3)) return false;
    for (int i = 0; i < n; ++i) {
        ReplayDropStruct d;
        d.type = getString();
        const int cell = getInt();
        d.level = getInt();
        d.tick = getInt();
        drops.push_back(d);
        dropCells.push_back(cell);
    }
    if (!readTroops(*this, attackerClanTroops)) return false;
    if (!readTroops(*this, defenderClanTroops)) return false;
    if (!readInts(*this, heroValues)) return false;
    for (int i = 0; i < 4; ++i) bonuses[i] = getDoubleA();
    thirdHeroType = getString();
    for (int i = 4; i < 7; ++i) bonuses[i] = getDoubleA();
    if (!readModes(*this, modeIds, modes)) return false;
    theme = getByte();
    speedBonus = getDoubleA();
    buildingHpBonus = getDoubleA();

    const int m = getInt();
    if (hasOverrun() || !countFits(*this, m, kStringMin + 1)) return false;
    for (int i = 0; i < m; ++i) {
        TroopStruct t;
        t.type = getString();
        t.level = getByte();
        t.count = 1;
        summonLevels.push_back(t);
    }
    return !hasOverrun();
}
