/*
 * Reads the day number and a byte-counted list of one-byte days; a count of 7 needs 7 bytes left
 * before any is appended.
 */
#include "Game/Network/Event/CmdReceiveDailyBonus.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveDailyBonus::readData() {
    auto clear = [this] { receivedDays.clear(); };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveDailyBonus", complete, clear, [this] {
        dayNumber = getByte();
        const int n = getByte();
        if (hasOverrun() || !reply_reading::countFits(*this, n, 1)) return false;
        for (int i = 0; i < n; ++i) receivedDays.push_back(getByte());
        return true;
    });
}
