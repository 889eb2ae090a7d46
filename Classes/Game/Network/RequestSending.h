#pragma once
// The one way a send operation builds its packet: class and command, the body written in the
// order the server reads it, packed, then queued by waitToSend.
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/Network/ServerCommunication.h"

namespace request_sending {

// A packet of class T for the command, written by `body`, packed and sent.
template <class T, class F> void sendAs(ServerCommunication* s, int command, F body) {
    auto* packet = new T();
    packet->setCommandId(static_cast<short>(command));
    body(*packet);
    packet->pack();
    s->waitToSend(packet);
}

// A generic packet for the command, written by `body`, packed and sent.
template <class F> void sendGeneric(ServerCommunication* s, int command, F body) {
    auto* packet = new CmdSendCustomMessage(static_cast<short>(command));
    body(*packet);
    packet->pack();
    s->waitToSend(packet);
}

} // namespace request_sending
