#pragma once
// Reply 4005 of the chat server: one world-chat line of any player.
#include "Engine/Network/packet/CPacket.h"

#include <string>

class CndReceiveGlobalChat : public CPacket {
public:
    CndReceiveGlobalChat(const char* bytes, int count);
    // Header, then the six fields; false when the body is short.
    bool readData();

    int senderId = 0; // 0: a system line
    std::string senderName;
    std::string message;
    int time = 0;
    int extra = 0;
    int senderLevel = 0;
};
