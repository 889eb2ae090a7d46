/*
 * Reads a recorded battle: the two sides, the buildings, the drops with their ticks, then troops
 * and bonuses. Much of it lands in the same description type a live battle uses, but the wire
 * order and some field widths differ, so the two readers cannot share a body. Drops are checked
 * for range as they are read, and one bad drop refuses the whole record.
 */
#include "Game/Network/Battle/CmdReceiveReplayBattleInfo.h"

#include "Game/Network/Battle/BattleReading.h"
#include "Game/Network/ReplyReading.h"
#include "engine/base/Log.h"

using namespace battle_reading;
using reply_reading::countFits;
using reply_reading::kStringMin;

bool CmdReceiveReplayBattleInfo::readData() {
    return reply_reading::readHeaderAndBody(
        *this, "CmdReceiveReplayBattleInfo", complete, [this] { record = ReplayRecord(); },
        [this] { return readBody(); });
}

bool CmdReceiveReplayBattleInfo::readBody() {
    BattleDescription& d = record.description;
    d.opponentId = getInt();
    d.opponentName = getString();
    d.attackerClanName = getString();
    d.attackerClanAvatar = getInt();
    d.defenderClanName = getString();
    d.defenderClanAvatar = getInt();
    for (int& v : record.replayValues) v = getInt();
    record.percentage = getInt();
    record.startTime = getDouble();
    record.endTime = getDouble();
    record.endTick = getInt();
    if (!readBuildings(*this, d.buildings)) return false;

    const int n = getInt();
    if (hasOverrun() || !countFits(*this, n, kStringMin + 4 * 3)) return false;
    // A count may fit the bytes and still be more than a battle can record, so it is tested before
    // the reserve.
    if (n > kMostDrops) {
        engine::log("CmdReceiveReplayBattleInfo: %d drops, more than a battle records (%d)", n, kMostDrops);
        return false;
    }
    record.drops.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        ReplayDropStruct drop;
        drop.type = getString();
        drop.cell = getInt();
        drop.level = getInt();
        drop.tick = getInt();
        // Comes before the range test, so that a drop cut short is not logged as one with a bad
        // cell or level.
        if (hasOverrun()) return false;
        // Both ends are legal: level 255 passes and 256 fails, while cell kDropCells itself is
        // already off the grid.
        if (drop.cell < 0 || drop.cell >= kDropCells || drop.level < 0 || drop.level > kMostDropLevel) {
            engine::log("CmdReceiveReplayBattleInfo: drop %d (%s) at cell %d, level %d: cells are 0 to %d, "
                        "levels 0 to %d",
                        i, drop.type.c_str(), drop.cell, drop.level, kDropCells - 1, kMostDropLevel);
            return false;
        }
        record.drops.push_back(drop);
    }
    // Clan troops carry int levels and counts here, so they need readTroops and not the small
    // form.
    if (!readTroops(*this, d.attackerClanTroops)) return false;
    if (!readTroops(*this, d.defenderClanTroops)) return false;
    if (!readInts(*this, d.heroValues)) return false;
    // The bonuses arrive in two runs with the third hero's type between them; this run includes
    // DefenceHp, the later one stops before BonusCount.
    for (int i = BattleDescription::TroopDamage; i <= BattleDescription::DefenceHp; ++i) d.bonuses[i] = getDoubleA();
    d.thirdHeroType = getString();
    for (int i = BattleDescription::GoldBonus; i < BattleDescription::BonusCount; ++i) d.bonuses[i] = getDoubleA();
    if (!readModes(*this, d.defenceModes)) return false;
    d.theme = getByte();
    d.speedBonus = getDoubleA();
    d.buildingHpBonus = getDoubleA();

    const int m = getInt();
    if (hasOverrun() || !countFits(*this, m, kStringMin + 1)) return false;
    for (int i = 0; i < m; ++i) {
        TroopStruct t;
        t.type = getString();
        t.level = getByte();
        // The wire has only a type and a level byte for these, so the count is set here.
        t.count = 1;
        d.summonLevels.push_back(t);
    }
    return !hasOverrun();
}
