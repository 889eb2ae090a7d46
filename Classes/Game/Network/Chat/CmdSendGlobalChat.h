#pragma once
// Request 4005 on the chat server: one world-chat line.
#include "Engine/Network/packet/CPacket.h"

#include <string>

class CmdSendGlobalChat : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendGlobalChat();
    void putData(const std::string& text);
};
