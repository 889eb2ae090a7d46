/*
 * Reads the opened flag before the slot number, as they lie in the body, and only when the error
 * byte is 0.
 */
#include "Game/Network/CmdReceiveOpenDECslot.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveOpenDECslot::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        opened = getBool();
        slot = getInt();
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveOpenDECslot", *this);
        return false;
    }
    complete = true;
    return true;
}
