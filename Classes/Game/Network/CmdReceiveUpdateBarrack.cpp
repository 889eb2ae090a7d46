/*
 * Consumes the header alone and leaves the body unread, so true says nothing about whether the
 * records after it are whole.
 */
#include "Game/Network/CmdReceiveUpdateBarrack.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveUpdateBarrack::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveUpdateBarrack", *this);
        return false;
    }
    complete = true;
    return true;
}
