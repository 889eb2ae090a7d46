/*
 * Reads two ints in wire order, present only when the error byte is 0.
 */
#include "Game/Network/Player/CmdReceivePromoG.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceivePromoG::readData() {
    return reply_reading::readFixedBody(*this, "CmdReceivePromoG", complete, [this] {
        firstValue = getInt();
        secondValue = getInt();
    });
}
