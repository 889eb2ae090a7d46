/*
 * Reads a single value, sent as a double and kept as whole number.
 */
#include "Game/Network/Player/CmdReceiveGetCurTime.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveGetCurTime::readData() {
    return reply_reading::readFixedBody(*this, "CmdReceiveGetCurTime", complete, [this] { serverTime = getDouble(); });
}
