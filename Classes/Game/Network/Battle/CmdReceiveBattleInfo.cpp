/*
 * Fills a battle description by reading its fields in wire order, so moving, adding or dropping
 * one read shifts every later field. Lists go through the shared list readers, and the first one
 * that fails ends the body.
 */
#include "Game/Network/Battle/CmdReceiveBattleInfo.h"

#include "Game/Network/Battle/BattleReading.h"
#include "Game/Network/ReplyReading.h"

using namespace battle_reading;

// The list readers append, so the clear step puts a fresh description in place of the old one.
bool CmdReceiveBattleInfo::readData() {
    return reply_reading::readHeaderAndBody(
        *this, "CmdReceiveBattleInfo", complete, [this] { description = BattleDescription(); },
        [this] { return readBody(); });
}

bool CmdReceiveBattleInfo::readBody() {
    BattleDescription& d = description;
    d.opponentId = getInt();
    d.opponentName = getString();
    d.trophiesWin = getInt();
    d.trophiesLose = getInt();
    d.noNext = getBool();
    d.attackerClanName = getString();
    d.attackerClanAvatar = getInt();
    d.defenderClanName = getString();
    d.defenderClanAvatar = getInt();
    if (!readBuildings(*this, d.buildings)) return false;
    if (!readTroops(*this, d.army)) return false;
    if (!readSmallTroops(*this, d.attackerClanTroops)) return false;
    if (!readSmallTroops(*this, d.defenderClanTroops)) return false;
    if (!readInts(*this, d.heroValues)) return false;
    // Reads as many doubles as the array holds: resizing it changes how many bytes are taken here.
    for (double& b : d.bonuses) b = getDoubleA();
    d.rockMazeSeeds = getInt();
    d.uranium = getInt();
    d.thirdHeroType = getString();
    d.olympusValue = getShort();
    if (!readSmallTroops(*this, d.olympusTroops)) return false;
    if (!readModes(*this, d.defenceModes)) return false;
    d.theme = getByte();
    const int n = getInt();
    // Texts may be longer than the minimum, so the loop watches for an overrun as well.
    if (hasOverrun() || !reply_reading::countFits(*this, n, reply_reading::kStringMin)) return false;
    for (int i = 0; i < n && !hasOverrun(); ++i) d.texts.push_back(getString());
    d.bonusTicket = getByte();
    d.speedBonus = getDoubleA();
    d.buildingHpBonus = getDoubleA();
    return !hasOverrun();
}
