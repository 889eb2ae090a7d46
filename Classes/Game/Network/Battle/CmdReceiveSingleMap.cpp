/*
 * Hands the shared reply reader a clearing step and a body step. The body step takes one leading
 * int, a count and that many points, and sums their second values along the way.
 */
#include "Game/Network/Battle/CmdReceiveSingleMap.h"

#include "Game/Network/ReplyReading.h"

#include <climits>

bool CmdReceiveSingleMap::readData() {
    auto clear = [this] {
        points.clear();
        starTotal = 0;
    };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveSingleMap", complete, clear, [this] {
        firstValue = getInt();
        const int n = getInt();
        // The received count is checked against twenty bytes a point before it sizes the reserve.
        if (hasOverrun() || !reply_reading::countFits(*this, n, 5 * 4)) return false;
        points.reserve(static_cast<size_t>(n));
        long long total = 0;
        for (int i = 0; i < n; ++i) {
            PointMapStruct p;
            for (int& v : p.values) v = getInt();
            total += p.values[1];
            points.push_back(p);
        }
        // A server's figures may not sum within an int.
        starTotal = total > INT_MAX ? INT_MAX : total < INT_MIN ? INT_MIN : static_cast<int>(total);
        return true;
    });
}
