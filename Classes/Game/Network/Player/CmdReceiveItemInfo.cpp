#include "Game/Network/Player/CmdReceiveItemInfo.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveItemInfo::readData() {
    auto clear = [this] { items.clear(); };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveItemInfo", complete, clear, [this] {
        const int n = getShort();
        if (hasOverrun() || !reply_reading::countFits(*this, n, 4 + 1 + 1 + 4)) return false;
        items.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            DataInventoryItem item;
            item.id = getInt();
            item.type = getByte();
            item.level = getByte();
            item.count = getInt();
            items.push_back(item);
        }
        return true;
    });
}
