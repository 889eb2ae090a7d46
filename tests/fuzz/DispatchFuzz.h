#pragma once
// Shared body of the dispatcher fuzz targets: the messages that reported codes lead to show
// nothing, and each input is one reply of the command picked by its first byte, with the second
// as the error byte and the rest as the body, handed to the dispatcher as the frame codec would.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/ServerErrorMessages.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "support/WireBytes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline void silenceLogAndMessages() {
    engine::setLogSink([](const std::string&) {});
    ServerErrorPresenter& p = ServerErrorMessages::presenter();
    p.notice = [](const std::string&) {};
    p.messageBox = [](const std::string&, const std::string&, const std::string&, std::function<void()>) {};
    p.genericFailure = [](int) {};
}

// Controller, command, then the input's error byte and body, through the dispatcher; the pool is
// then cleared as a frame's end would.
inline void dispatchReply(int command, const uint8_t* data, size_t size) {
    const std::vector<char> payload = wire_bytes::replyPayload(command, data[1],
                                                               std::vector<char>(data + 2, data + size));
    CPacket packet(payload.data(), static_cast<int>(payload.size()));
    packet.parseHeader();
    ServerCommunication::getInstance()->onReceived(&packet);
    engine::AutoreleasePool::getInstance().clear();
}
