#include "Game/Network/Chat/CndReceiveGlobalChat.h"

CndReceiveGlobalChat::CndReceiveGlobalChat(const char* bytes, int count) : CPacket(bytes, count) {}

bool CndReceiveGlobalChat::readData() {
    parseHeader();
    if (getErrorCode() != 0) return true;
    senderId = getInt();
    senderName = getString();
    message = getString();
    time = static_cast<int>(getDouble());
    extra = getInt();
    senderLevel = getInt();
    return !hasOverrun();
}
