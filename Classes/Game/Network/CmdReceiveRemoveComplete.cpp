/*
 * Reads an object id and two rewards of different widths, coinReward from one byte and diceReward
 * from an int; swapping them would misread both.
 */
#include "Game/Network/CmdReceiveRemoveComplete.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveRemoveComplete::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        objectId = getInt();
        coinReward = getByte();
        diceReward = getInt();
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveRemoveComplete", *this);
        return false;
    }
    complete = true;
    return true;
}
