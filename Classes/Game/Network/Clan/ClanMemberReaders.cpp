/*
 * Reads two clan member lists, each a byte count followed by its entries, checking the count
 * against the bytes left before storing any.
 */
#include "Game/Network/Clan/ClanMemberReaders.h"

#include "Game/Network/ReplyReading.h"

using reply_reading::countFits;
using reply_reading::kStringMin;

namespace {
// user id, name, level, trophies, message
constexpr int kJoinRequestMin = 4 + kStringMin + 4 + 4 + kStringMin;
} // namespace

bool CmdReceiveOnlineMembers::readBody() {
    const int n = getByte();
    // Ids have a fixed size, so this check covers the whole loop: 3 members need 12 bytes.
    if (hasOverrun() || !countFits(*this, n, 4)) return false;
    userIds.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) userIds.push_back(getInt());
    return true;
}

bool CmdReceiveJoinRequests::readBody() {
    const int n = getByte();
    if (hasOverrun() || !countFits(*this, n, kJoinRequestMin)) return false;
    for (int i = 0; i < n; ++i) {
        ClanJoinRequest r;
        r.userId = getInt();
        r.name = getString();
        r.level = getInt();
        r.trophies = getInt();
        r.message = getString();
        // Names and messages can exceed their minimum, so each request is tested before it is
        // kept.
        if (hasOverrun()) return false;
        requests.push_back(std::move(r));
    }
    return true;
}
