/*
 * Turns the bodies of several clan-war packets into records, field by field in wire order. Each
 * reader works on a local copy and assigns it to the caller's object as its last step, so a false
 * return leaves the caller's old data untouched. Where a list has a count, the count is checked
 * against the smallest size of one element before the vector is made. The managers receive the
 * buffer from bodyToClanWar, after the error byte was found to be 0.
 */
#include "Game/Network/ClanWar/ClanWarRecordReaders.h"

#include "Game/Network/ReplyReading.h"

namespace clan_war_records {

namespace {

using reply_reading::countFits;
using reply_reading::kStringMin;

// One side of a past war: id, name, emblem, stars, attacks, wins, destruction, three star counts.
constexpr int kHistorySideMin = 4 + kStringMin + 1 + 2 + 1 + 1 + 2 + 1 + 1 + 1;
// The time, two sides and the kind byte: 8 + 2 * (14 + kStringMin) + 1, that is 37 bytes plus two
// shortest strings. A field added to the reading must be added here too.
constexpr int kHistoryMin = 8 + 2 * kHistorySideMin + 1;
// One side of a ranking row with its destruction at its narrowest.
constexpr int kRankSideMin = 4 + kStringMin + 1 + 2 + 1 + 1;
// Destruction counts as one byte although it may take two. The larger size would turn away valid
// rows sent in the narrow form.
constexpr int kRankMin = 2 * kRankSideMin;
// The type, a 16-bit count and an 8-bit level.
constexpr int kArmyTroopMin = kStringMin + 2 + 1;

// Points at one side's fields inside a DataClanWarHistory, so the same code can fill the own and
// the enemy half. It is filled by position and nearly all members are int*, so two swapped
// addresses would still compile and put values into the wrong fields.
struct HistorySide {
    int* id;
    std::string* name;
    int* emblem;
    int* stars;
    int* attacks;
    int* wins;
    int* destruction;
    int* one;
    int* two;
    int* three;
};

// Each read moves the buffer on, so the order of these statements is the wire format. Overruns are
// not tested here; the caller does that after both sides.
void readHistorySide(MessageBuffer& in, const HistorySide& s) {
    *s.id = in.getInt();
    *s.name = in.getString();
    *s.emblem = in.getByte();
    *s.stars = in.getShort();
    *s.attacks = in.getByte();
    *s.wins = in.getByte();
    *s.destruction = in.getShort();
    *s.one = in.getByte();
    *s.two = in.getByte();
    *s.three = in.getByte();
}

struct RankSide {
    int* id;
    std::string* name;
    int* emblem;
    int* stars;
    int* destruction;
    int* members;
};

// The clock is compared for each side separately. With a switchTime of 1000, a value read at 999
// takes one byte and one read at 1000 takes two; a wrong width would shift every later field of
// the reply.
void readRankSide(MessageBuffer& in, const RankSide& s, const std::function<long long()>& now, long long switchTime) {
    *s.id = in.getInt();
    *s.name = in.getString();
    *s.emblem = in.getByte();
    *s.stars = in.getShort();
    *s.destruction = now() < switchTime ? in.getByte() : in.getShort();
    *s.members = in.getByte();
}

} // namespace

// A count of 0 is valid: the reward key is still read and the caller's list becomes empty.
bool readHistory(MessageBuffer& in, std::vector<DataClanWarHistory>& wars, int& rewardKey) {
    const int n = in.getByte();
    if (in.hasOverrun() || !countFits(in, n, kHistoryMin)) return false;
    // The count becomes a size only after the check, because a negative int cast to size_t would
    // ask for a huge vector.
    std::vector<DataClanWarHistory> read(static_cast<size_t>(n));
    for (DataClanWarHistory& w : read) {
        // Only the low 32 bits of the time are kept.
        w.time = static_cast<int>(static_cast<unsigned long long>(in.getLong()) & 0xffffffffULL);
        readHistorySide(in, {&w.clanId, &w.clanName, &w.emblem, &w.stars, &w.attacks, &w.wins, &w.destruction,
                             &w.oneStarCount, &w.twoStarCount, &w.threeStarCount});
        readHistorySide(in,
                        {&w.enemyClanId, &w.enemyClanName, &w.enemyEmblem, &w.enemyStars, &w.enemyAttacks, &w.enemyWins,
                         &w.enemyDestruction, &w.enemyOneStarCount, &w.enemyTwoStarCount, &w.enemyThreeStarCount});
        w.kind = in.getByte();
        // Stops at the first short record instead of filling the remaining ones from a spent
        // buffer.
        if (in.hasOverrun()) return false;
    }
    const int key = in.getByte();
    if (in.hasOverrun()) return false;
    // Both outputs change together, and only once the key behind the last war has been read too.
    wars = std::move(read);
    rewardKey = key;
    return true;
}

// Fills only the fields a ranking row has; the others of DataClanWarHistory, such as the attack
// counts, keep their defaults. No rows gives true and an empty list.
bool readRanking(MessageBuffer& in, std::vector<DataClanWarHistory>& rows, const std::function<long long()>& now,
                 long long switchTime) {
    const int n = in.getByte();
    if (in.hasOverrun() || !countFits(in, n, kRankMin)) return false;
    std::vector<DataClanWarHistory> read(static_cast<size_t>(n));
    for (DataClanWarHistory& r : read) {
        readRankSide(in, {&r.clanId, &r.clanName, &r.emblem, &r.stars, &r.destruction, &r.memberCount}, now,
                     switchTime);
        readRankSide(
            in,
            {&r.enemyClanId, &r.enemyClanName, &r.enemyEmblem, &r.enemyStars, &r.enemyDestruction, &r.enemyMemberCount},
            now, switchTime);
        if (in.hasOverrun()) return false;
    }
    rows = std::move(read);
    return true;
}

// The count is a full 32-bit number here, so the check before the allocation matters most. One
// overrun test after the loop is enough, since nothing is handed over before it.
bool readWarArmy(MessageBuffer& in, std::vector<TroopStruct>& troops) {
    const int n = in.getInt();
    if (in.hasOverrun() || !countFits(in, n, kArmyTroopMin)) return false;
    std::vector<TroopStruct> read(static_cast<size_t>(n));
    for (TroopStruct& t : read) {
        t.type = in.getString();
        t.count = in.getShort();
        t.level = in.getByte();
    }
    if (in.hasOverrun()) return false;
    troops = std::move(read);
    return true;
}

bool readAttacking(MessageBuffer& in, WarAttacking& notice) {
    WarAttacking read;
    read.defenderId = in.getInt();
    read.attackerName = in.getString();
    if (in.hasOverrun()) return false;
    notice = read;
    return true;
}

// The attacker's id comes before the defender's, while readAttacking starts with the defender's
// and has no attacker id.
bool readAttacked(MessageBuffer& in, WarAttacked& result) {
    WarAttacked read;
    read.attackerId = in.getInt();
    read.defenderId = in.getInt();
    read.attackerName = in.getString();
    read.stars = in.getByte();
    read.percentage = in.getByte();
    if (in.hasOverrun()) return false;
    result = read;
    return true;
}

bool readRequestText(MessageBuffer& in, WarRequestText& request) {
    WarRequestText read;
    read.userId = in.getInt();
    read.text = in.getString();
    if (in.hasOverrun()) return false;
    request = read;
    return true;
}

bool readTroopTaken(MessageBuffer& in, WarTroopTaken& taken) {
    WarTroopTaken read;
    read.userId = in.getInt();
    // Uses the same troop reader as the castle troops in CmdReceiveClanWarInfo, so a change to
    // that layout affects both packets.
    read.troop = reply_reading::readSmallTroop(in);
    if (in.hasOverrun()) return false;
    taken = read;
    return true;
}

} // namespace clan_war_records
