/*
 * Decodes the state of a war: the week day, then up to two clans, each behind its own presence
 * flag. The first clan's members come in a long form with castle, request text and troops, the
 * second's in a short form without them. Both forms share the head, the attack list and the best
 * defence, so the small readers are combined per form and readMembers runs either over a clan's
 * list. The toClanWar handler gives the result to ClanWarMgr only if it was read whole without an
 * error code.
 */
#include "Game/Network/ClanWar/CmdReceiveClanWarInfo.h"

#include "Game/Network/ReplyReading.h"

namespace {

using reply_reading::countFits;
using reply_reading::kStringMin;

constexpr int kBaseHeadMin = 4 + kStringMin + 1 + 1 + 4 + 2 + 1;
constexpr int kCastleMin = 1 + 1 + 1 + 1 + 1 + 1 + kStringMin;
constexpr int kBestMin = 4 + kStringMin + 1 + 1;
constexpr int kAttackMin = 4 + kStringMin + 1 + 1;
// The 2 and the 4 are the counts of troops and attacks, which are sent even when they are 0. The
// sum is 31 bytes plus three shortest strings.
constexpr int kFullMemberMin = kBaseHeadMin + kCastleMin + 2 + 4 + kBestMin;
// Here the 1 + 1 stand for underAttack and valueA, and the 4 for the attack count: 25 bytes plus
// two shortest strings.
constexpr int kShortMemberMin = kBaseHeadMin + 1 + 1 + 4 + kBestMin;

// The emblem comes before the name, the reverse of the history and ranking records.
void readClan(CPacket& p, DataWarClans& c) {
    c.clanId = p.getInt();
    c.emblem = p.getByte();
    c.clanName = p.getString();
    c.attackCount = p.getByte();
    c.starTotal = p.getShort();
}

void readBaseHead(CPacket& p, DataWarClansTownhall& m) {
    m.userId = p.getInt();
    m.name = p.getString();
    m.infoByte = p.getByte();
    m.townHallLevel = p.getByte();
    m.power = p.getInt();
    m.level = p.getShort();
    m.attacksUsed = p.getByte();
}

// Appends to the member's list, which is empty because readMembers has just created the member.
// False means the count did not fit or the data ran out.
bool readAttacks(CPacket& p, DataWarClansTownhall& m) {
    const int k = p.getInt();
    if (p.hasOverrun() || !countFits(p, k, kAttackMin)) return false;
    for (int i = 0; i < k && !p.hasOverrun(); ++i) {
        DataMatch a;
        a.id = p.getInt();
        a.name = p.getString();
        a.first = p.getByte();
        a.second = p.getByte();
        m.attacks.push_back(a);
    }
    return !p.hasOverrun();
}

// Has no presence flag, so these fields are read for a member with no attacks as well.
void readBest(CPacket& p, DataWarClansTownhall& m) {
    m.bestDefence.id = p.getInt();
    m.bestDefence.name = p.getString();
    m.bestDefence.first = p.getByte();
    m.bestDefence.second = p.getByte();
}

// The order is fixed by the wire: head, castle, troops, attacks, best defence. The troop count has
// 16 bits, the attack count 32.
bool readFullMember(CPacket& p, DataWarClansTownhall& m) {
    readBaseHead(p, m);
    m.castleCapacity = p.getByte();
    m.underAttack = p.getBool();
    m.valueA = p.getByte();
    m.starsWon = p.getByte();
    m.valueB = p.getByte();
    m.valueC = p.getByte();
    m.requestText = p.getString();
    const int k = p.getShort();
    if (p.hasOverrun() || !countFits(p, k, reply_reading::kSmallTroopMin)) return false;
    for (int i = 0; i < k && !p.hasOverrun(); ++i) m.troops.push_back(reply_reading::readSmallTroop(p));
    if (!readAttacks(p, m)) return false;
    readBest(p, m);
    return !p.hasOverrun();
}

// Only underAttack and valueA stand between head and attacks; the castle fields, request text and
// troops keep their defaults.
bool readShortMember(CPacket& p, DataWarClansTownhall& m) {
    readBaseHead(p, m);
    m.underAttack = p.getBool();
    m.valueA = p.getByte();
    if (!readAttacks(p, m)) return false;
    readBest(p, m);
    return !p.hasOverrun();
}

// minBytes must belong to the same form as readMember: the full minimum with the short reader
// could refuse a valid list. The first bad member ends the reading, and the half-filled list is
// left for the caller to drop.
template <class ReadMember> bool readMembers(CPacket& p, DataWarClans& c, int minBytes, ReadMember readMember) {
    const int m = p.getByte();
    if (p.hasOverrun() || !countFits(p, m, minBytes)) return false;
    c.members.resize(static_cast<size_t>(m));
    for (DataWarClansTownhall& member : c.members)
        if (!readMember(p, member)) return false;
    return true;
}

} // namespace

bool CmdReceiveClanWarInfo::readData() {
    // Replaces both clans whole, so no members of a partly read list remain. The flags, weekDay
    // and registered are not reset.
    auto clear = [this] {
        first = DataWarClans();
        second = DataWarClans();
    };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveClanWarInfo", complete, clear, [this] {
        weekDay = getByte();
        hasFirst = getBool();
        if (hasOverrun()) return false;
        if (hasFirst) {
            // Sent only with the first clan; without it, registered keeps its earlier value.
            registered = getByte();
            readClan(*this, first);
            if (hasOverrun() || !readMembers(*this, first, kFullMemberMin, readFullMember)) return false;
        }
        hasSecond = getBool();
        if (hasOverrun()) return false;
        // Does not depend on hasFirst, so a reply may carry either clan, both or none.
        if (hasSecond) {
            readClan(*this, second);
            if (hasOverrun() || !readMembers(*this, second, kShortMemberMin, readShortMember)) return false;
        }
        return true;
    });
}
