#include "Game/Network/Event/CmdReceiveOlympusInfo.h"

#include "Game/Events/OlympusMgr.h"
#include "Game/Network/ReplyReading.h"
#include "engine/base/Log.h"

bool CmdReceiveOlympusInfo::readData() {
    const bool whole = reply_reading::readHeaderAndBody(
        *this, "CmdReceiveOlympusInfo", complete,
        [this] {
            results.clear();
            receivedGifts.clear();
        },
        [this] {
            state.flagA = getBool();
            state.resetCount = getByte();
            state.flagC = getBool();
            state.resetTickets = getByte();
            state.attackAgainTickets = getInt();
            state.healthItems = getInt();
            state.strengthItems = getInt();
            state.speedItems = getInt();
            state.valueI = getInt();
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
            if (hasOverrun() || !reply_reading::countFits(*this, m, 1)) return false;
            for (int i = 0; i < m; ++i) receivedGifts.push_back(getByte());
            return !hasOverrun();
        });
    if (whole && getErrorCode() == 0) store();
    return whole;
}

void CmdReceiveOlympusInfo::store() const {
    OlympusObject* o = OlympusMgr::getInstance()->getOlympusObject();
    o->reset();
    static_cast<OlympusState&>(*o) = state;
    constexpr int kLast = OlympusObject::kQuests - 1;
    for (const QuestResult& r : results) {
        // The object holds nine quests: a result for any other is the server's mistake.
        if (r.index > kLast) {
            engine::log("olympus: quest %d of %d ignored", r.index, OlympusObject::kQuests);
            continue;
        }
        OlympusObject::Quest& q = o->quests[static_cast<size_t>(r.index)];
        q.stars = r.stars;
        q.attacks = r.attacks;
        o->totalStars += r.stars;
        if (r.stars <= 0) continue;
        q.state = OlympusObject::kWon;
        if (r.index < kLast) {
            // A later quest already won in this reply stays won.
            OlympusObject::Quest& next = o->quests[static_cast<size_t>(r.index) + 1];
            if (next.state != OlympusObject::kWon) next.state = OlympusObject::kPlayable;
            o->currentQuest = r.index + 2;
        }
    }
    for (int id : receivedGifts)
        for (OlympusObject::Gift& g : o->gifts)
            if (g.id == id) g.received = true;
}
