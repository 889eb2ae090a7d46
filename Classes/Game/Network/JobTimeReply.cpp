#include "Game/Network/JobTimeReply.h"

#include "Game/Network/ReplyReading.h"

bool JobTimeReply::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        objectId = getInt();
        time = getDouble();
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody(replyName, *this);
        return false;
    }
    complete = true;
    return true;
}
