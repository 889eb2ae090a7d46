/*
 * Reads three event states into their packets. The card and month gift replies are also copied
 * into GameDataMgr, but only when they are whole and their error byte is 0; the star reply stays
 * in its packet.
 */
#include "Game/Network/Event/CmdReceiveEventStates.h"

#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/ReplyReading.h"
#include "engine/base/SystemClock.h"

#include <ctime>

namespace {
constexpr int kStarPairBytes = 2;
constexpr int kCardBytes = 4;
constexpr int kNoMonthGiftYet = -1;
constexpr long long kDaySeconds = 24 * 3600;
} // namespace

bool CmdReceiveVicStarInfo::readData() {
    return reply_reading::readHeaderAndBody(
        *this, "CmdReceiveVicStarInfo", complete,
        [this] {
            listA.clear();
            listB.clear();
        },
        [this] {
            count = getShort();
            const int n = getByte();
            if (hasOverrun() || !reply_reading::countFits(*this, n, kStarPairBytes)) return false;
            // The bytes alternate between the lists, so listA[i] and listB[i] belong together and
            // both lists have the same length: 1, 5, 2, 6 gives 1, 2 and 5, 6.
            for (int i = 0; i < n; ++i) {
                listA.push_back(getByte());
                listB.push_back(getByte());
            }
            return !hasOverrun();
        });
}

bool CmdReceiveCardEventInfo::readData() {
    const bool whole = reply_reading::readHeaderAndBody(
        *this, "CmdReceiveCardEventInfo", complete, [this] { cards.clear(); },
        [this] {
            firstValue = getInt();
            secondValue = getInt();
            thirdValue = getInt();
            const int n = getByte();
            if (hasOverrun() || !reply_reading::countFits(*this, n, kCardBytes)) return false;
            for (int i = 0; i < n; ++i) cards.push_back(getInt());
            // The time follows the cards, so the count test does not cover it: 3 cards need 12
            // bytes there, and the overrun test below covers the rest.
            time = getDouble();
            return !hasOverrun();
        });
    // An error reply can be whole too; leaving here keeps unread values out of the manager.
    if (!whole || getErrorCode() != 0) return whole;
    GameDataMgr* data = GameDataMgr::getInstance();
    data->cardList = cards;
    data->setDataGiftCard(firstValue, secondValue, thirdValue, time);
    return true;
}

bool CmdReceiveMonthGiftInfo::readData() {
    if (!reply_reading::readFixedBody(*this, "CmdReceiveMonthGiftInfo", complete, [this] {
            dayCount = getByte();
            secondValue = getShort();
        }))
        return false;
    if (getErrorCode() != 0) return true;
    // The calendar follows the synchronised clock in the device's time zone: the local clock
    // goes back to the first at the same time of day, then back to the clock's own seconds.
    const long now = Utility::getCurTime();
    const std::tm today = *Utility::longToTM(now);
    const long long localFirst = static_cast<long long>(now) + engine::SystemClock::utcOffsetSeconds(now) -
                                 static_cast<long long>(today.tm_mday - 1) * kDaySeconds;
    // The offset on the first may differ from today's. The first lookup uses local seconds as if
    // they were clock seconds, so it is only a guess, and the second lookup uses that guess. On
    // the 31st with 7200 now and 3600 on the first, monthStart is now + 7200 - 2592000 - 3600.
    const long long guess = localFirst - engine::SystemClock::utcOffsetSeconds(static_cast<double>(localFirst));
    GameDataMgr* data = GameDataMgr::getInstance();
    data->monthStart = localFirst - engine::SystemClock::utcOffsetSeconds(static_cast<double>(guess));
    data->monthDayCount = dayCount;
    data->monthSecondValue = secondValue;
    // The badge goes up when dayCount is behind the calendar, such as 4 on the 6th, or when
    // secondValue is -1. The manager's fields are set first, so whoever is notified finds the new
    // values.
    if (dayCount < today.tm_mday || secondValue == kNoMonthGiftYet) data->notifyBadgeRaised("month_gift");
    return true;
}
