/*
 * The opened flag comes before the decoration id, so the getters cannot be swapped.
 */
#include "Game/Network/City/CmdReceiveOpenDECslot.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveOpenDECslot::readData() {
    return reply_reading::readFixedBody(*this, "CmdReceiveOpenDECslot", complete, [this] {
        opened = getBool();
        decorationId = getInt();
    });
}
