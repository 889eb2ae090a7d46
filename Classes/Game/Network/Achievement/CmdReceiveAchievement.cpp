/*
 * Takes a byte count and that many fixed-size entries, replacing the old list by way of the clear
 * step handed to the shared reader.
 */
#include "Game/Network/Achievement/CmdReceiveAchievement.h"

#include "Game/Network/ReplyReading.h"

namespace {
constexpr int kEntryBytes = 1 + 1 + 1 + 4; // id, step, mark, progress
}

bool CmdReceiveAchievement::readData() {
    auto clear = [this] { entries.clear(); };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveAchievement", complete, clear, [this] {
        const int n = getByte();
        // Entries have one fixed size, so this test covers the whole loop: 10 entries need 10 x 7
        // = 70 bytes.
        if (hasOverrun() || !reply_reading::countFits(*this, n, kEntryBytes)) return false;
        entries.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            Entry e;
            e.id = getByte();
            e.level = getByte();
            e.finished = getByte();
            e.progress = getInt();
            entries.push_back(e);
        }
        return true;
    });
}
