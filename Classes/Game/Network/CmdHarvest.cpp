/*
 * Reads the harvested object's id, time and amount when the error byte is 0; an error reply still
 * completes, with those fields untouched.
 */
#include "Game/Network/CmdHarvest.h"

#include "Game/Network/ReplyReading.h"

bool CmdHarvest::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        objectId = getInt();
        time = getDouble();
        amount = getInt();
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdHarvest", *this);
        return false;
    }
    complete = true;
    return true;
}
