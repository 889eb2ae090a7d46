/*
 * Completes as soon as the header is read whole, whatever the error byte, which callers must check
 * themselves.
 */
#include "Game/Network/CmdReceiveConfirm.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveConfirm::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveConfirm", *this);
        return false;
    }
    complete = true;
    return true;
}
