/*
 * Builds gift items from two body layouts, one grouped by item type and one flat, taking the item
 * from the configuration and only its count from the reply.
 */
#include "Game/Network/Event/CmdReceiveEventGifts.h"

#include "Game/Data/JsonMgr.h"
#include "Game/Network/ReplyReading.h"

namespace {

DataInventoryItem itemOf(int type, int level, int count) {
    DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(type, level);
    item.count = count;
    return item;
}

} // namespace

bool CmdReceivedGiftList::readData() {
    return reply_reading::readHeaderAndBody(
        *this, "CmdReceivedGiftList", complete, [this] { gifts.clear(); },
        [this] {
            const int n = getByte();
            if (hasOverrun() || !reply_reading::countFits(*this, n, kGroupMin)) return false;
            for (int i = 0; i < n; ++i) {
                const int type = getByte();
                const int m = getByte();
                // The outer test covers only two bytes a group, so each group's levels are tested
                // again: m = 4 needs 12 bytes. Gifts of earlier groups may already be in the list
                // when this fails.
                if (hasOverrun() || !reply_reading::countFits(*this, m, kLevelBytes)) return false;
                for (int j = 0; j < m; ++j) {
                    const int level = getByte();
                    const int count = getShort();
                    // Level and count are read before the test, so a dropped item still uses its
                    // three bytes and the next one stays aligned.
                    if (count > 0) gifts.push_back(itemOf(type, level, count));
                }
            }
            return !hasOverrun();
        });
}

bool CmdReceivedMazeGift::readData() {
    return reply_reading::readHeaderAndBody(
        *this, "CmdReceivedMazeGift", complete, [this] { gifts.clear(); },
        [this] {
            firstValue = getInt();
            secondValue = getInt();
            const int n = getInt();
            if (hasOverrun() || !reply_reading::countFits(*this, n, kItemBytes)) return false;
            for (int i = 0; i < n; ++i) {
                const int type = getInt();
                const int level = getInt();
                const int count = getInt();
                if (count > 0) gifts.push_back(itemOf(type, level, count));
            }
            // This flag lies after the counted items, where countFits does not reach; the overrun
            // test below catches a body that ends before it.
            if (getBool()) gifts.push_back(itemOf(kBonusType, 1, 1));
            return !hasOverrun();
        });
}
