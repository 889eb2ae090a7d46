/*
 * Reads a harvest reply's object id, time and amount, in the order they arrive.
 */
#include "Game/Network/City/CmdHarvest.h"

#include "Game/Network/ReplyReading.h"

bool CmdHarvest::readData() {
    return reply_reading::readFixedBody(*this, "CmdHarvest", complete, [this] {
        objectId = getInt();
        time = getDouble();
        amount = getInt();
    });
}
