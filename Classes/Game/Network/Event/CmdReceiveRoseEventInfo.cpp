/*
 * Reads the rose event's fixed body, a short, a byte and a bool, in that order.
 */
#include "Game/Network/Event/CmdReceiveRoseEventInfo.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveRoseEventInfo::readData() {
    return reply_reading::readFixedBody(*this, "CmdReceiveRoseEventInfo", complete, [this] {
        seeds = getShort();
        secondValue = getByte();
        dailyGift = getBool();
    });
}
