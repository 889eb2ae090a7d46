/*
 * Reads two ints, the new level first; an error reply leaves both unchanged.
 */
#include "Game/Network/Player/CmdReceiveUpLevel.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveUpLevel::readData() {
    return reply_reading::readFixedBody(*this, "CmdReceiveUpLevel", complete, [this] {
        newLevel = getInt();
        secondValue = getInt();
    });
}
