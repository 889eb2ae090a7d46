/*
 * Takes the text before the number, since the body is read strictly in sequence.
 */
#include "Game/Network/Payment/CmdReceiveTransitionSMS.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveTransitionSMS::readData() {
    return reply_reading::readFixedBody(*this, "CmdReceiveTransitionSMS", complete, [this] {
        text = getString();
        number = getInt();
    });
}
