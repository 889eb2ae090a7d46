/*
 * Rebuilds the item list from a short count and fixed ten-byte records, leaving it empty when the
 * reply fails or carries an error.
 */
#include "Game/Network/CmdReceiveItemInfo.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveItemInfo::readData() {
    complete = false;
    items.clear();
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        const int n = getShort();
        // Twelve items need 120 bytes left. A negative count must not pass either, since the cast
        // for reserve would turn it into a huge size.
        if (hasOverrun() || !reply_reading::countFits(*this, n, 4 + 1 + 1 + 4)) {
            reply_reading::reportBadBody("CmdReceiveItemInfo", *this);
            return false;
        }
        items.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            DataInventoryItem item;
            item.id = getInt();
            item.type = getByte();
            item.level = getByte();
            item.count = getInt();
            items.push_back(item);
        }
    }
    if (hasOverrun()) {
        items.clear();
        reply_reading::reportBadBody("CmdReceiveItemInfo", *this);
        return false;
    }
    complete = true;
    return true;
}
