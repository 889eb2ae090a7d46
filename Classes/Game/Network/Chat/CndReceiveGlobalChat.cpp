#include "Game/Network/Chat/CndReceiveGlobalChat.h"

CndReceiveGlobalChat::CndReceiveGlobalChat(const char* bytes, int count) : CPacket(bytes, count) {}

bool CndReceiveGlobalChat::readData() {
    parseHeader();
    if (getErrorCode() != 0) return true;
    senderId = getInt();
    senderName = getString();
    message = getString();
    // A time outside the whole-second range (or not a number) is no time at all.
    const double sent = getDouble();
    time = sent >= -2147483648.0 && sent <= 2147483647.0 ? static_cast<int>(sent) : 0;
    extra = getInt();
    senderLevel = getInt();
    return !hasOverrun();
}
