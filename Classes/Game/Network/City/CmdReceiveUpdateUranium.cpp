/*
 * Reads a reply whose whole body is one int, the uranium amount.
 */
#include "Game/Network/City/CmdReceiveUpdateUranium.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveUpdateUranium::readData() {
    return reply_reading::readFixedBody(*this, "CmdReceiveUpdateUranium", complete, [this] { amount = getInt(); });
}
