/*
 * Returns false only for a header cut short; any error byte counts as a complete reply for the
 * caller to examine.
 */
#include "Game/Network/CmdReceiveConnectionLost.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveConnectionLost::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveConnectionLost", *this);
        return false;
    }
    complete = true;
    return true;
}
