/*
 * Fills two ints from the body when the error byte is 0; a short reply is reported and leaves
 * complete false.
 */
#include "Game/Network/CmdReceivePromoG.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceivePromoG::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        firstValue = getInt();
        secondValue = getInt();
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceivePromoG", *this);
        return false;
    }
    complete = true;
    return true;
}
