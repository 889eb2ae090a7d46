/*
 * Fills the troop list from a counted body, through the shared header and body reader.
 */
#include "Game/Network/Training/CmdReceiveTroopInfo.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveTroopInfo::readData() {
    auto clear = [this] { troops.clear(); };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveTroopInfo", complete, clear, [this] {
        const int n = getInt();
        // Each troop takes at least a string and a 2-byte short; checking this first keeps a false
        // count from reaching reserve.
        if (hasOverrun() || !reply_reading::countFits(*this, n, reply_reading::kStringMin + 2)) return false;
        troops.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            TroopStruct t;
            t.type = getString();
            t.count = getShort();
            troops.push_back(t);
        }
        return true;
    });
}
