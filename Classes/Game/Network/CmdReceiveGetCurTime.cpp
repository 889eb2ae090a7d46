/*
 * Sets serverTime from the body's one value; an error reply returns true without setting it, so
 * check the error byte first.
 */
#include "Game/Network/CmdReceiveGetCurTime.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveGetCurTime::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        serverTime = getDouble();
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveGetCurTime", *this);
        return false;
    }
    complete = true;
    return true;
}
