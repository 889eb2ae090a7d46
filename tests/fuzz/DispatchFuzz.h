#pragma once
// Shared body of the dispatcher fuzz targets: the messages that reported codes lead to are
// another target's and show nothing here. Each input is one reply of the command its first byte
// picks, the second byte its error byte and the rest its body, handed over as the frame codec would.
#include "Engine/Network/packet/CPacket.h"
#include "FreshProcess.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/ServerErrorMessages.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "support/WireBytes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink(engine::dropLogLine);
    return 0;
}

// A fresh process whose error presenter shows nothing (the reset puts the screens' back).
inline void startInput() {
    freshProcess();
    ServerErrorPresenter& p = ServerErrorMessages::presenter();
    p.notice = [](const std::string&) {};
    p.messageBox = [](const std::string&, const std::string&, const std::string&, std::function<void()>) {};
    p.genericFailure = [](int) {};
}

// The command the input's first byte picks from the target's list.
template <size_t N> int pickedCommand(const int (&commands)[N], const uint8_t* data) { return commands[data[0] % N]; }

// Controller, command, then the input's error byte and body, through the dispatcher; the pool is
// then cleared as a frame's end would. The input holds at least two bytes.
inline void dispatchReply(int command, const uint8_t* data, size_t size) {
    const std::vector<char> payload = wire_bytes::replyPayload(command, data[1],
                                                               std::vector<char>(data + 2, data + size));
    CPacket packet(payload.data(), static_cast<int>(payload.size()));
    packet.parseHeader();
    ServerCommunication::getInstance()->onReceived(&packet);
    engine::AutoreleasePool::getInstance().clear();
}
