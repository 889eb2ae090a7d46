/*
 * Reads clan war challenge records out of a message buffer the caller passes in. Each function
 * decodes into a local value and assigns it to the caller's object after the last overrun check,
 * so a false result leaves that object as it was, though the buffer has been read from. Nothing is
 * reported here; the caller learns of a bad body from the return value.
 */
#include "Game/Network/ClanWar/ChallengeReaders.h"

#include "Game/Network/ReplyReading.h"

namespace challenge_records {

namespace {

using reply_reading::countFits;
using reply_reading::kStringMin;

constexpr int kReceivedMin = 4 + kStringMin + 1 + 1;   // clan id, name, n, status
constexpr int kMemberMin = 4 + kStringMin + 1 + 4 + 4; // id, name, town hall, level, trophies

} // namespace

bool readState(MessageBuffer& in, ChallengeState& state) {
    ChallengeState read;
    read.matchedClanId = in.getInt();
    read.targetClanId = in.getInt();
    read.targetClanName = in.getString();
    read.targetMemberCount = in.getByte();
    const int k = in.getByte();
    if (in.hasOverrun() || !countFits(in, k, kReceivedMin)) return false;
    for (int i = 0; i < k; ++i) {
        DataChallenge c;
        c.clanId = in.getInt();
        c.clanName = in.getString();
        c.memberCount = in.getByte();
        c.status = in.getByte();
        // The kind is set here and not read from the buffer, so it adds nothing to kReceivedMin.
        c.kind = DataChallenge::kReceived;
        read.received.push_back(c);
    }
    if (in.hasOverrun()) return false;
    state = std::move(read);
    return true;
}

bool readMembers(MessageBuffer& in, std::vector<InGameDunmarchUser>& members) {
    const int m = in.getByte();
    if (in.hasOverrun() || !countFits(in, m, kMemberMin)) return false;
    std::vector<InGameDunmarchUser> read;
    for (int i = 0; i < m; ++i) {
        InGameDunmarchUser u;
        u.userId = in.getInt();
        u.name = in.getString();
        u.townHallLevel = in.getByte();
        u.level = in.getInt();
        u.trophy = in.getInt();
        read.push_back(u);
    }
    if (in.hasOverrun()) return false;
    // The list is replaced, not extended: a count of 0 succeeds and leaves it empty.
    members = std::move(read);
    return true;
}

bool readNotice(MessageBuffer& in, ChallengeNotice& notice) {
    ChallengeNotice read;
    read.clanId = in.getInt();
    read.clanName = in.getString();
    read.memberCount = in.getByte();
    if (in.hasOverrun()) return false;
    notice = read;
    return true;
}

bool readAnswer(MessageBuffer& in, ChallengeAnswer& answer, bool withClan) {
    ChallengeAnswer read;
    read.accepted = in.getBool();
    // withClan must match the layout of the reply. Without it no id is read, and the caller's
    // clanId is still replaced, by the one a new ChallengeAnswer starts with.
    if (withClan) read.clanId = in.getInt();
    if (in.hasOverrun()) return false;
    answer = read;
    return true;
}

bool readCancelled(MessageBuffer& in, int& clanId) {
    const int id = in.getInt();
    if (in.hasOverrun()) return false;
    clanId = id;
    return true;
}

} // namespace challenge_records
