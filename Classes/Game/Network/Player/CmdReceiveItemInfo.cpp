#include "Game/Network/Player/CmdReceiveItemInfo.h"

#include "Game/Data/JsonMgr.h"
#include "Game/Network/ReplyReading.h"

bool CmdReceiveItemInfo::readData() {
    auto clear = [this] { items.clear(); };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveItemInfo", complete, clear, [this] {
        const int n = getShort();
        if (hasOverrun() || !reply_reading::countFits(*this, n, 4 + 1 + 1 + 4)) return false;
        items.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const int id = getInt();
            const int type = getByte();
            const int level = getByte();
            // The server sends what is held; the template of its type and level says what it is.
            DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(type, level);
            item.id = id;
            item.count = getInt();
            items.push_back(item);
        }
        return true;
    });
}
