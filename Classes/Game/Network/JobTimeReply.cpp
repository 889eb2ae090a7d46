#include "Game/Network/JobTimeReply.h"

#include "Game/Network/ReplyReading.h"

bool JobTimeReply::readData() {
    return reply_reading::readFixedBody(*this, replyName, complete, [this] {
        objectId = getInt();
        time = getDouble();
    });
}
