/*
 * Reads an object id and a time, and stops there, so bytes after them stay in the packet for the
 * caller.
 */
#include "Game/Network/CmdReceiveUpgrade.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveUpgrade::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        objectId = getInt();
        time = getDouble();
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveUpgrade", *this);
        return false;
    }
    complete = true;
    return true;
}
