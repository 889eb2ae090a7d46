/*
 * Reads an object id, then a time; the one overrun test after both reads catches a reply cut short
 * at either.
 */
#include "Game/Network/CmdReceiverTrainTroop.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiverTrainTroop::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        objectId = getInt();
        time = getDouble();
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiverTrainTroop", *this);
        return false;
    }
    complete = true;
    return true;
}
