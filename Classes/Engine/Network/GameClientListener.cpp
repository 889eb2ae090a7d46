/*
 * Connection events are ignored, and a packet is only logged unless its command id is 0.
 */
#include "Engine/Network/GameClientListener.h"

#include "Engine/Network/packet/CmdReceiveHandshake.h"
#include "engine/base/Log.h"

void GameClientListener::onFinishConnect(bool) {}

void GameClientListener::onDisconnected() {}

// The packet is not deleted here, because the client's dispatch still owns it.
void GameClientListener::onReceived(CPacket* packet) {
    if (packet == nullptr) return;
    engine::log("cmd: %d", packet->getCommandId());
    if (packet->getCommandId() != 0) return;
    auto* handshake = new CmdReceiveHandshake(packet->getData(), packet->getCapacity());
    handshake->readData();
    delete handshake;
}
