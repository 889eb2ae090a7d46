/*
 * Reads an object id, a value and a chest flag in that order; true with a nonzero error byte means
 * none was read.
 */
#include "Game/Network/CmdReceiveHavrestRose.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveHavrestRose::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        objectId = getInt();
        value = getInt();
        chest = getBool();
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveHavrestRose", *this);
        return false;
    }
    complete = true;
    return true;
}
