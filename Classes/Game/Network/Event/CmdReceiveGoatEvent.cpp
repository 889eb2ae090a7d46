/*
 * Decodes the goat event's replies into structs and vectors that the goat_replies functions hand
 * to the goat manager. Each readData gives reply_reading two lambdas, one that empties the result
 * and one that reads the body and returns false to refuse it. The helpers for a goat, a goat list
 * and an int list are shared, and the order of the reads is the layout of the message.
 */
#include "Game/Network/Event/CmdReceiveGoatEvent.h"

#include "Game/Data/JsonMgr.h"
#include "Game/Network/ReplyReading.h"
#include "engine/base/Log.h"

namespace {

// Smallest size a goat can take, with its name at the shortest, so the count check does not refuse
// a valid list of short names.
constexpr int kGoatBytes = 4 + 1 + 4 + reply_reading::kStringMin;

// One goat; false (logged) for a level no goat has.
bool readGoat(MessageBuffer& in, GoatEventMgr::GoatRow& goat) {
    goat.id = in.getInt();
    goat.level = in.getByte();
    goat.giverId = in.getInt();
    goat.giverName = in.getString();
    // Tested before the level, so a body that ends early is not logged as a bad level.
    if (in.hasOverrun()) return false;
    if (goat.level < 1 || goat.level > GoatEventMgr::kTopGoatLevel) {
        engine::log("goat %d of level %d refused", goat.id, goat.level);
        return false;
    }
    return true;
}

bool readGoats(MessageBuffer& in, std::vector<GoatEventMgr::GoatRow>& goats) {
    const int n = in.getByte();
    // The count is held against the body before resize allocates anything for it.
    if (in.hasOverrun() || !reply_reading::countFits(in, n, kGoatBytes)) return false;
    goats.resize(static_cast<size_t>(n));
    for (GoatEventMgr::GoatRow& g : goats)
        if (!readGoat(in, g)) return false;
    return true;
}

bool readInts(MessageBuffer& in, std::vector<int>& into) {
    const int n = in.getByte();
    if (in.hasOverrun() || !reply_reading::countFits(in, n, 4)) return false;
    into.resize(static_cast<size_t>(n));
    for (int& v : into) v = in.getInt();
    return !in.hasOverrun();
}

} // namespace

bool CmdReceiveGoatEventInfo::readData() {
    return reply_reading::readHeaderAndBody(
        *this, "CmdReceiveGoatEventInfo", complete, [this] { info = {}; },
        [this] {
            info.campLevel = getByte();
            info.freeGiftReceived = getBool();
            info.medals = getInt();
            info.score = getInt();
            info.receivedCount = getByte();
            if (hasOverrun()) return false;
            // 0 is a valid stable level, while a goat's level starts at 1.
            if (info.campLevel < 0 || info.campLevel > GoatEventMgr::kTopCampLevel) {
                engine::log("goat stable level %d refused", info.campLevel);
                return false;
            }
            // The lists follow one another in the body, and || stops at the first one refused.
            if (!readInts(*this, info.sentTo) || !readInts(*this, info.goatBought) || !readGoats(*this, info.goats))
                return false;
            info.tail = getInt();
            return !hasOverrun();
        });
}

bool CmdReceiveGoatList::readData() {
    return reply_reading::readHeaderAndBody(
        *this, "CmdReceiveGoatList", complete, [this] { goats.clear(); }, [this] { return readGoats(*this, goats); });
}

bool CmdReceiveGoatFromFriend::readData() {
    return reply_reading::readHeaderAndBody(
        *this, "CmdReceiveGoatFromFriend", complete, [this] { goat = {}; }, [this] { return readGoat(*this, goat); });
}

bool CmdReceiveLuckyItem::readData() {
    return reply_reading::readHeaderAndBody(
        *this, "CmdReceiveLuckyItem", complete, [this] { items.clear(); },
        [this] {
            const int n = getByte();
            // At 4 bytes an item, a count of 3 needs 12 bytes.
            if (hasOverrun() || !reply_reading::countFits(*this, n, kItemBytes)) return false;
            for (int i = 0; i < n; ++i) {
                const int type = getByte();
                const int level = getByte();
                DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(type, level);
                item.count = getShort();
                items.push_back(item);
            }
            return !hasOverrun();
        });
}
