/*
 * Reads a rose reply: two ints, object id and value, then the chest flag.
 */
#include "Game/Network/City/CmdReceiveHavrestRose.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveHavrestRose::readData() {
    return reply_reading::readFixedBody(*this, "CmdReceiveHavrestRose", complete, [this] {
        objectId = getInt();
        value = getInt();
        chest = getBool();
    });
}
