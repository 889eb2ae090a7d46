/*
 * Reads newLevel and a second int for an error byte of 0; after an error reply both fields keep
 * their earlier values.
 */
#include "Game/Network/CmdReceiveUpLevel.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveUpLevel::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        newLevel = getInt();
        secondValue = getInt();
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveUpLevel", *this);
        return false;
    }
    complete = true;
    return true;
}
