/*
 * Reads the two farm ranking replies, this week's and last week's, which share one entry format.
 * Each readData hands readHeaderAndBody a clear step and a body step; the body takes its own
 * leading fields, lets readEntries fill the list, then looks for ownUserId, so that id must be set
 * first.
 */
#include "Game/Network/ReplyReading.h"
#include "Game/Network/Tournament/CmdReceiveLastTop.h"
#include "Game/Network/Tournament/CmdReceiveTopFarm.h"

namespace {

// Least bytes of an entry: two 4-byte ints and the shortest string.
constexpr int kEntryMin = 4 + reply_reading::kStringMin + 4;

// byte n, then n times user id, name and score.
bool readEntries(CPacket& p, std::vector<UserInfoStruct>& list) {
    const int n = p.getByte();
    // The overrun test comes first, since a count that was not there means nothing. Longer names
    // can still run past the end, so callers test hasOverrun again.
    if (p.hasOverrun() || !reply_reading::countFits(p, n, kEntryMin)) return false;
    for (int i = 0; i < n; ++i) {
        UserInfoStruct u;
        u.userId = p.getInt();
        u.name = p.getString();
        u.trophies = p.getInt();
        u.clan.id = 0;
        list.push_back(u);
    }
    return true;
}

} // namespace

bool CmdReceiveTopFarm::readData() {
    auto clear = [this] {
        list.clear();
        inList = false;
    };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveTopFarm", complete, clear, [this] {
        ownScore = getInt();
        type = getByte();
        if (!readEntries(*this, list) || hasOverrun()) return false;
        for (const UserInfoStruct& u : list) inList = inList || u.userId == ownUserId;
        // With own id 7 and entries 3 and 5, the list becomes 3, 5, 7: appended last, whatever the
        // score.
        if (!inList) {
            UserInfoStruct me;
            me.userId = ownUserId;
            me.name = ownName;
            me.trophies = ownScore;
            list.push_back(me);
        }
        return true;
    });
}

bool CmdReceiveLastTop::readData() {
    auto clear = [this] {
        list.clear();
        inTopTen = false;
    };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveLastTop", complete, clear, [this] {
        giftReceived = getBool();
        type = getByte();
        if (!readEntries(*this, list) || hasOverrun()) return false;
        // Stops at the shorter of list and gift places: of 12 entries the eleventh does not count.
        for (size_t i = 0; i < list.size() && i < static_cast<size_t>(kGiftPlaces); ++i)
            inTopTen = inTopTen || list[i].userId == ownUserId;
        return true;
    });
}
