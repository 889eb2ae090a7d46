#pragma once
// A minimal listener: logs every command and reads the greeting's reply.
#include "Engine/Network/ClientListener.h"

class GameClientListener : public ClientListener {
public:
    void onFinishConnect(bool success) override;
    void onDisconnected() override;
    void onReceived(CPacket* packet) override;
};
