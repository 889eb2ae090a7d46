/*
 * Reads the harvested goat's id and its rewards, building each reward from the item configuration.
 */
#include "Game/Network/Event/CmdReceiveHarvestGoat.h"

#include "Game/Data/JsonMgr.h"
#include "Game/Network/ReplyReading.h"

bool CmdReceiveHarvestGoat::readData() {
    return reply_reading::readHeaderAndBody(
        *this, "CmdReceiveHarvestGoat", complete, [this] { rewards.clear(); },
        [this] {
            goatId = getInt();
            const int n = getByte();
            // With 5 bytes a reward, a count of 4 needs 20 bytes after it.
            if (hasOverrun() || !reply_reading::countFits(*this, n, kRewardBytes)) return false;
            rewards.reserve(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                // Read in separate statements because C++ does not fix the order in which call
                // arguments are evaluated.
                const int type = getShort();
                const int level = getByte();
                const int count = getShort();
                DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(type, level);
                item.count = count;
                rewards.push_back(item);
            }
            return !hasOverrun();
        });
}
