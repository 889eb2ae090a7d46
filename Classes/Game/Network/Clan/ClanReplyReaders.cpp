/*
 * Turns the bytes of clan replies into typed fields. The shared readData empties the reader,
 * parses the header and calls the subclass's readBody, then empties the reader again if the body
 * proves short, so a failed read leaves cleared fields. Lists compare their count with the bytes
 * left before looping, then check for overrun after each record. mergeClanChat stands apart: it
 * reads no packet and interleaves already decoded chat lines by time.
 */
#include "Game/Network/Clan/ClanReplyReaders.h"

#include "Game/Network/ReplyReading.h"

using reply_reading::countFits;
using reply_reading::kStringMin;

namespace {
// id, name, avatar, type, member count, trophies
constexpr int kClanMin = 4 + kStringMin + 1 + 1 + 1 + 4;
// Levels come as a second list after the clans, so a listed clan needs at least kClanMin plus
// these 5 bytes, 16 + kStringMin in all.
constexpr int kClanLevelBytes = 4 + 1;
// troop type, level, count
constexpr int kDonatedTroopMin = kStringMin + 1 + 1;
// user id, text, time, donated, capacity, troop count
constexpr int kRequestMin = 4 + kStringMin + 8 + 1 + 1 + 1;
constexpr int kRequestTroopMin = kStringMin + 1 + 2;
} // namespace

bool ClanReplyReader::readData() {
    complete = false;
    clear();
    parseHeader();
    const bool withBody = always || getErrorCode() == 0;
    // A header overrun skips readBody and falls to the check below, so a bad reply is reported
    // once on either path.
    if (!hasOverrun() && withBody && (!readBody() || hasOverrun())) {
        clear();
        reply_reading::reportBadBody(name, *this);
        return false;
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody(name, *this);
        return false;
    }
    // A refusal whose body was not read is complete too, with its fields cleared, so completeness
    // alone does not mean success.
    complete = true;
    return true;
}

bool CmdReceiveCreateClan::readBody() {
    clanId = getInt();
    return true;
}

bool CmdReceiveClan::readBody() {
    const int n = getInt();
    if (hasOverrun() || !countFits(*this, n, kClanMin + kClanLevelBytes)) return false;
    for (int i = 0; i < n; ++i) {
        ClanInfoStruct c;
        c.id = getInt();
        c.name = getString();
        c.avatar = getByte();
        c.entryType = getByte();
        c.memberCount = getByte();
        c.clanTrophies = getInt();
        if (hasOverrun()) return false;
        clans.push_back(std::move(c));
    }
    for (int i = 0; i < n; ++i) {
        const int id = getInt();
        const int level = getByte();
        if (hasOverrun()) return false;
        // A level for a clan that is not listed changes nothing.
        for (ClanInfoStruct& c : clans)
            if (c.id == id) {
                // If an id is listed twice, the first entry alone gets the level; a repeated level
                // record overwrites the earlier one.
                c.level = level;
                break;
            }
    }
    return true;
}

bool CmdReceivedUserID::readBody() {
    userId = getInt();
    return true;
}

void CmdReceiveRequestTroopMsg::clear() {
    userId = donated = capacity = 0;
    text.clear();
}

bool CmdReceiveRequestTroopMsg::readBody() {
    userId = getInt();
    donated = getByte();
    capacity = getByte();
    text = getString();
    return true;
}

void CmdReceiveDonatedTroopMsg::clear() {
    donorId = receiverId = 0;
    troops.clear();
}

bool CmdReceiveDonatedTroopMsg::readBody() {
    donorId = getInt();
    receiverId = getInt();
    const int n = getByte();
    if (hasOverrun() || !countFits(*this, n, kDonatedTroopMin)) return false;
    for (int i = 0; i < n; ++i) {
        TroopStruct t;
        t.type = getString();
        t.level = getByte();
        t.count = getByte();
        if (hasOverrun()) return false;
        troops.push_back(std::move(t));
    }
    return true;
}

bool CmdReceiveChangeHoly::readBody() {
    godName = getString();
    return true;
}

bool CmdReceivedGetRequestTroop::readBody() {
    const int n = getByte();
    if (hasOverrun() || !countFits(*this, n, kRequestMin)) return false;
    for (int i = 0; i < n; ++i) {
        DataChat line;
        line.kind = DataChat::kTroopRequest;
        line.userId = getInt();
        line.text = getString();
        line.time = getDouble();
        line.donated = getByte();
        line.capacity = getByte();
        const int m = getByte();
        // kRequestMin counts the byte holding m but not the troops behind it, so the inner list
        // needs its own check.
        if (hasOverrun() || !countFits(*this, m, kRequestTroopMin)) return false;
        for (int j = 0; j < m; ++j) {
            TroopStruct t;
            t.type = getString();
            t.level = getByte();
            // The count takes two bytes here, where a donation notice sends one.
            t.count = getShort();
            if (hasOverrun()) return false;
            line.donatedByMe.push_back(std::move(t));
        }
        requests.push_back(std::move(line));
    }
    return true;
}

// History times 5, 1, 9 with requests at 4 and 7 give 1, 4, 5, 7, 9: the line at 1 precedes the
// first request, 5 the second, and 9 is left for the end. Requests keep the order given and are
// not sorted.
std::vector<DataChat> mergeClanChat(const std::vector<DataChat>& history, const std::vector<DataChat>& requests) {
    std::vector<DataChat> out;
    out.reserve(history.size() + requests.size());
    // The history need not be in time order: each request takes every waiting line before it.
    std::vector<const DataChat*> waiting;
    for (const DataChat& line : history) waiting.push_back(&line);
    for (const DataChat& request : requests) {
        std::vector<const DataChat*> later;
        for (const DataChat* line : waiting) {
            if (line->time < request.time)
                out.push_back(*line);
            else
                later.push_back(line);
        }
        waiting.swap(later);
        out.push_back(request);
    }
    for (const DataChat* line : waiting) out.push_back(*line);
    return out;
}
