/*
 * Reads the removed object's id and two rewards: coins as one byte, dice as an int.
 */
#include "Game/Network/City/CmdReceiveRemoveComplete.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveRemoveComplete::readData() {
    return reply_reading::readFixedBody(*this, "CmdReceiveRemoveComplete", complete, [this] {
        objectId = getInt();
        coinReward = getByte();
        diceReward = getInt();
    });
}
