#pragma once
// A socket-client listener that records what it hears (and on which thread), and a frame pump
// that runs the engine's main loop until a condition holds.
#include "Engine/Network/ClientListener.h"

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct ReceivedPacket {
    int controller = 0;
    int command = 0;
    int error = 0;
    std::string body;   // payload after the reply header
    unsigned frame = 0; // the engine frame it arrived in
};

class RecordingListener : public ClientListener {
public:
    void onFinishConnect(bool success) override;
    void onDisconnected() override;
    void onReceived(CPacket* packet) override;

    std::vector<bool> connectResults;
    int disconnects = 0;
    std::vector<ReceivedPacket> packets;
    // Packets delivered after the loss was reported (must stay 0).
    int packetsAfterDisconnect = 0;
    // Calls made on a thread other than the one that made the listener.
    int offMainThreadCalls = 0;
    std::function<void()> onDisconnectedHook;

private:
    void noteThread();
    std::thread::id mainThread_ = std::this_thread::get_id();
};

// Runs Director::mainLoop(1/60) with a short real-time sleep until done() or the time-out.
bool pumpUntil(const std::function<bool()>& done, double timeoutSeconds = 10);
// Runs n frames.
void pumpFrames(int n);

} // namespace testing_support
