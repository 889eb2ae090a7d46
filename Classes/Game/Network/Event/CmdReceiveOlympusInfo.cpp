/*
 * Reads the Olympus event into this packet's own fields first and passes them to the Olympus
 * object in one step at the end. A body that is refused halfway therefore does not reach the
 * event's state.
 */
#include "Game/Network/Event/CmdReceiveOlympusInfo.h"

#include "Game/Events/OlympusMgr.h"
#include "Game/Network/ReplyReading.h"

bool CmdReceiveOlympusInfo::readData() {
    const bool whole = reply_reading::readHeaderAndBody(
        *this, "CmdReceiveOlympusInfo", complete,
        [this] {
            // Both lists are filled with push_back, so they must start empty.
            results.clear();
            receivedGifts.clear();
        },
        [this] {
            state.hasDailyGift = getBool();
            state.playCount = getByte();
            state.hasKnight = getBool();
            state.resetTickets = getByte();
            state.attackAgainTickets = getInt();
            state.healthItems = getInt();
            state.strengthItems = getInt();
            state.speedItems = getInt();
            state.spins = getInt();
            const int n = getByte();
            if (hasOverrun() || !reply_reading::countFits(*this, n, kQuestBytes)) return false;
            for (int i = 0; i < n; ++i) {
                QuestResult q;
                q.index = getByte();
                q.stars = getByte();
                q.attacks = getByte();
                results.push_back(q);
            }
            const int m = getByte();
            // A gift takes one byte, so the count is also the number of bytes needed.
            if (hasOverrun() || !reply_reading::countFits(*this, m, 1)) return false;
            for (int i = 0; i < m; ++i) receivedGifts.push_back(getByte());
            return !hasOverrun();
        });
    // A refusal can be read whole too, but its body is not read, and storing it would apply empty
    // lists.
    if (whole && getErrorCode() == 0) store();
    return whole;
}

void CmdReceiveOlympusInfo::store() const {
    OlympusMgr::getInstance()->getOlympusObject()->apply(state, results, receivedGifts);
}
