/*
 * Rebuilds the troop list from an int count and records of a string type and a short count.
 */
#include "Game/Network/CmdReceiveTroopInfo.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveTroopInfo::readData() {
    complete = false;
    troops.clear();
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        const int n = getInt();
        // Only the least size of a record can be tested here; longer type names may still run past
        // the end, so the check after the loop clears troops.
        if (hasOverrun() || !reply_reading::countFits(*this, n, reply_reading::kStringMin + 2)) {
            reply_reading::reportBadBody("CmdReceiveTroopInfo", *this);
            return false;
        }
        troops.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            TroopStruct t;
            t.type = getString();
            t.count = getShort();
            troops.push_back(t);
        }
    }
    if (hasOverrun()) {
        troops.clear();
        reply_reading::reportBadBody("CmdReceiveTroopInfo", *this);
        return false;
    }
    complete = true;
    return true;
}
