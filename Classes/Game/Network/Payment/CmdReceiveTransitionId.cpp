/*
 * Fills the three fields in the order the body carries them; swapping two reads would misread
 * both.
 */
#include "Game/Network/Payment/CmdReceiveTransitionId.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveTransitionId::readData() {
    return reply_reading::readFixedBody(*this, "CmdReceiveTransitionId", complete, [this] {
        transactionId = getDouble();
        appData = getString();
        secondText = getString();
    });
}
