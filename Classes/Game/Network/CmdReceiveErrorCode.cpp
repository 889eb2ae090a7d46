/*
 * Reads no further than the header, so the read position is left at the start of the body for the
 * handler.
 */
#include "Game/Network/CmdReceiveErrorCode.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveErrorCode::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", *this);
        return false;
    }
    complete = true;
    return true;
}
