/*
 * Takes an object id and then a time from the body; with a nonzero error byte both keep their
 * earlier values.
 */
#include "Game/Network/CmdReceiveFinishBuilding.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveFinishBuilding::readData() {
    complete = false;
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        objectId = getInt();
        time = getDouble();
    }
    if (hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveFinishBuilding", *this);
        return false;
    }
    complete = true;
    return true;
}
