/*
 * Sets amount from the body's single int; isComplete is also true after an error reply, where
 * amount was not read.
 */
#include "Game/Network/CmdReceiveUpdateUranium.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveUpdateUranium::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        amount = getInt();
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveUpdateUranium", *this);
        return false;
    }
    complete = true;
    return true;
}
