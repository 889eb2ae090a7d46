#include "Game/Network/Mail/CmdReceiveHolyWater.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveHolyWater::readData() {
    return reply_reading::readFixedBody(*this, "CmdReceiveHolyWater", complete, [this] {
        userId = getInt();
        name = getString();
    });
}
