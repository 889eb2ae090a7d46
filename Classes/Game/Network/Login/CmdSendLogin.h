#pragma once
// Request 1: the log-in, on the game server and on the chat server alike.
#include "Engine/Network/packet/CPacket.h"

#include <string>

class CmdSendLogin : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendLogin();
    // Writes the whole body (session key, channel, device facts, social type, referrer ...).
    void putData(const std::string& sessionKey, int sourceClient, int zero);
};
