/*
 * Reports and rejects a header cut short; otherwise the reply is complete, even when the error
 * byte is not 0.
 */
#include "Game/Network/CmdReceiveResearch.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveResearch::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveResearch", *this);
        return false;
    }
    complete = true;
    return true;
}
