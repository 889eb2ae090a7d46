/*
 * Reads a reply through readFixedBody with an empty body step, leaving what follows the header
 * unread.
 */
#include "Game/Network/HeaderOnlyReply.h"

#include "Game/Network/ReplyReading.h"

bool HeaderOnlyReply::readData() {
    return reply_reading::readFixedBody(*this, replyName, complete, [] {});
}
