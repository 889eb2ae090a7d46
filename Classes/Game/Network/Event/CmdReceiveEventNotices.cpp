/*
 * Reads both notice lists with one routine, readEntries, whose withKind flag decides whether a
 * kind byte stands between name and time.
 */
#include "Game/Network/Event/CmdReceiveEventNotices.h"

#include "Game/Network/ReplyReading.h"

namespace {

// The fewest bytes an entry can take, used only to test the count; a real name may make it longer.
constexpr int kMedalEntryMin = reply_reading::kStringMin + 8;
constexpr int kStatueEntryMin = reply_reading::kStringMin + 1 + 8;

// The count is checked against the bytes left before any entry is made.
bool readEntries(CPacket& r, std::vector<EventNoticeEntry>& list, bool withKind) {
    const int n = r.getByte();
    if (r.hasOverrun() || !reply_reading::countFits(r, n, withKind ? kStatueEntryMin : kMedalEntryMin)) return false;
    list.reserve(static_cast<size_t>(n));
    // Long names can use up the body although the count fitted, so the loop also stops on overrun.
    // The true below says only that the count was accepted; the overrun flag tells the rest.
    for (int i = 0; i < n && !r.hasOverrun(); ++i) {
        EventNoticeEntry e;
        e.name = r.getString();
        if (withKind) e.kind = r.getByte();
        e.time = r.getDouble();
        list.push_back(std::move(e));
    }
    return true;
}

} // namespace

bool CmdReceiveMedalList::readData() {
    auto clear = [this] { list.clear(); };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveMedalList", complete, clear,
                                            [this] { return readEntries(*this, list, false); });
}

bool CmdReceiveStatueList::readData() {
    auto clear = [this] { list.clear(); };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveStatueList", complete, clear,
                                            [this] { return readEntries(*this, list, true); });
}
