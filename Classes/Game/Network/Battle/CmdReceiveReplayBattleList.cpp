/*
 * Reads three lists in a row: defence logs, attack logs and island reports. The logs share one
 * reader and are kept whole, while island reports are filtered by lastOnlineTime, which the caller
 * has to set before readData. The lists are kept together or not at all.
 */
#include "Game/Network/Battle/CmdReceiveReplayBattleList.h"

#include "Game/Network/Battle/BattleReading.h"
#include "Game/Network/ReplyReading.h"

using reply_reading::countFits;
using reply_reading::kStringMin;

namespace {
// id .. percentage (12 ints, two of them strings), two times, level, two flags, seven doubles,
// the troop count.
constexpr int kLogMin = 4 * 2 + kStringMin * 2 + 4 * 8 + 8 * 2 + 4 + 2 + 8 * 7 + 4;
// Two names, the clan avatar, the time as a double and the trophies.
constexpr int kIslandMin = kStringMin * 2 + 4 + 8 + 4;
} // namespace

bool CmdReceiveReplayBattleList::readLogs(std::vector<LogBattleData>& out) {
    const int n = getInt();
    if (hasOverrun() || !countFits(*this, n, kLogMin)) return false;
    for (int i = 0; i < n; ++i) {
        LogBattleData log;
        log.logId = getInt();
        log.opponentId = getInt();
        log.opponentName = getString();
        log.opponentClanName = getString();
        log.opponentClanAvatar = getInt();
        log.gold = getInt();
        log.elixir = getInt();
        log.darkElixir = getInt();
        log.opponentTrophies = getInt();
        log.trophies = getInt();
        log.stars = getInt();
        log.percentage = getInt();
        log.firstTime = getDouble();
        log.battleTime = getDouble();
        log.opponentLevel = getInt();
        log.flagF = getBool();
        log.canRevenge = getBool();
        log.valueH = static_cast<long long>(getDouble());
        log.valueI = static_cast<long long>(getDouble());
        log.valueJ = static_cast<long long>(getDouble());
        log.valueK = static_cast<long long>(getDouble());
        // The reads have to stay: they step over 3 x 8 = 24 bytes that lie before the troop list.
        for (int k = 0; k < 3; ++k) getDoubleA(); // not used
        if (!battle_reading::readTroops(*this, log.troops)) return false;
        out.push_back(log);
    }
    return !hasOverrun();
}

bool CmdReceiveReplayBattleList::readData() {
    complete = false;
    defenceLogs.clear();
    attackLogs.clear();
    islandReports.clear();
    parseHeader();
    bool whole = !hasOverrun();
    // A reply with an error code skips the body and still counts as complete, with all lists
    // empty, so callers look at the code as well.
    if (whole && errorCode == 0) {
        whole = readLogs(defenceLogs) && readLogs(attackLogs);
        if (whole) {
            const int n = getInt();
            whole = !hasOverrun() && countFits(*this, n, kIslandMin);
            for (int i = 0; whole && i < n; ++i) {
                LogBattleData report;
                report.opponentName = getString();
                report.opponentClanName = getString();
                report.opponentClanAvatar = getInt();
                report.firstTime = getDouble();
                report.trophies = getInt();
                // Tested after the whole report is read, so a skipped one still moves the reader
                // on. The limit is strict: with lastOnlineTime at 1000, a report of 1000 is
                // dropped and one of 1001 kept.
                if (report.firstTime > lastOnlineTime) islandReports.push_back(report);
            }
        }
    }
    // A failure in a later list also discards the earlier ones, so no caller sees defence logs
    // without their attack logs.
    if (!whole || hasOverrun()) {
        defenceLogs.clear();
        attackLogs.clear();
        islandReports.clear();
        reply_reading::reportBadBody("CmdReceiveReplayBattleList", *this);
        return false;
    }
    complete = true;
    return true;
}
