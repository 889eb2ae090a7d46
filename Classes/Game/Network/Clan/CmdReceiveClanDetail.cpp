/*
 * Decodes one clan with its members and two sets of uranium standings. readData hands readBody and
 * a reset of the result fields to the shared header-and-body helper. The body has to be read
 * strictly in wire order, since each count tells where the next part begins, and the current
 * standings are matched to the members read before them.
 */
#include "Game/Network/Clan/CmdReceiveClanDetail.h"

#include "Game/Clan/ClanLevels.h"
#include "Game/Network/ReplyReading.h"
#include "engine/base/Log.h"

using reply_reading::countFits;
using reply_reading::kStringMin;

namespace {
// user id, title, level, town-hall level, trophies, name, donated, received
constexpr int kMemberMin = 4 + 1 + 4 + 1 + 4 + kStringMin + 4 + 4;
constexpr int kStandingBytes = 4 * 3; // user id, amount, rank
constexpr int kLastWeekBytes = 4 * 3;
} // namespace

bool CmdReceiveClanDetail::readBody() {
    info.id = getInt();
    info.name = getString();
    info.avatar = getByte();
    info.entryType = getByte();
    info.requiredTrophies = getInt();
    info.description = getString();
    info.clanTrophies = getInt();
    const int m = getByte();
    if (hasOverrun() || !countFits(*this, m, kMemberMin)) return false;
    info.memberCount = m;
    for (int i = 0; i < m; ++i) {
        UserInfoStruct u;
        u.userId = getInt();
        u.clanTitle = getByte();
        u.level = getInt();
        u.townHallLevel = getByte();
        u.trophies = getInt();
        u.name = getString();
        u.troopsDonated = getInt();
        u.troopsReceived = getInt();
        if (hasOverrun()) return false;
        members.push_back(u);
    }
    info.clanText = getString();
    info.clanValue = getInt();
    info.uranium = getInt();
    info.level = getInt();
    info.upgradeEndTime = getDouble();
    info.godName = getString();
    // The server does not send the god's level: the clan's level gives it.
    info.godLevel = ClanLevels::getInstance()->ofLevel(info.level).holyLevel;

    // Each member starts with zero amount and rank, so one without a standing still has a row.
    // With members 7 and 9 and a standing of 9, 50, 1, the rows become 7, 0, 0 and 9, 50, 1. A
    // standing for a user who is not a member is read and dropped.
    for (const UserInfoStruct& u : members) uraniumRanks.push_back({u.userId, 0, 0});
    const int k = getInt();
    if (hasOverrun() || !countFits(*this, k, kStandingBytes)) return false;
    for (int i = 0; i < k; ++i) {
        const int userId = getInt();
        const int amount = getInt();
        const int rank = getInt();
        for (UraniumClanRank& r : uraniumRanks)
            if (r.userId == userId) {
                r.amount = amount;
                r.rank = rank;
                break;
            }
    }
    flag = getBool();
    if (hasOverrun()) return false;
    engine::log("CmdReceiveClanDetail %d", flag ? 1 : 0);
    const int n = getInt();
    if (hasOverrun() || !countFits(*this, n, kLastWeekBytes)) return false;
    for (int i = 0; i < n; ++i) {
        const int a = getInt();
        const int b = getInt();
        const int c = getInt();
        // A record is kept when its second value is positive, and its last field tells whether the
        // third is negative: 7, 30, -1 is kept with true, while 7, 0, 2 is dropped.
        if (b > 0) lastWeekUraniumRanks.push_back({a, b, c, c < 0});
    }
    info.otherValue = getInt();
    return !hasOverrun();
}

bool CmdReceiveClanDetail::readData() {
    // readBody appends to these lists, so a list added there needs a reset here, or a second read
    // would keep the old rows.
    auto clear = [this] {
        info = ClanInfoStruct();
        members.clear();
        uraniumRanks.clear();
        lastWeekUraniumRanks.clear();
        flag = false;
    };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveClanDetail", complete, clear,
                                            [this] { return readBody(); });
}
