/*
 * Each listener callback checks its thread before recording what it was told. The pumps run real
 * frames with real pauses, but do not call SystemClock::advance as AppFixture::step does.
 */
#include "ClientProbe.h"

#include "Engine/Network/packet/CPacket.h"
#include "engine/base/Director.h"

#include <chrono>

namespace testing_support {

void RecordingListener::noteThread() {
    if (std::this_thread::get_id() != mainThread_) ++offMainThreadCalls;
}

void RecordingListener::onFinishConnect(bool success) {
    noteThread();
    connectResults.push_back(success);
}

void RecordingListener::onDisconnected() {
    noteThread();
    ++disconnects;
    // The hook runs after the count is raised, so it already sees this loss.
    if (onDisconnectedHook) onDisconnectedHook();
}

void RecordingListener::onReceived(CPacket* packet) {
    noteThread();
    if (disconnects > 0) ++packetsAfterDisconnect;
    // Parsing goes through a separate CPacket, which leaves the read position of the delivered one
    // alone.
    CPacket reply(packet->getData(), packet->getCapacity());
    reply.parseHeader();
    ReceivedPacket r;
    r.controller = reply.getControllerId();
    r.command = reply.getCommandId();
    r.error = reply.getErrorCode();
    if (reply.getRemaining() > 0) r.body.assign(reply.getData() + 4, static_cast<size_t>(reply.getRemaining()));
    r.frame = engine::Director::getInstance()->getTotalFrames();
    packets.push_back(std::move(r));
}

bool pumpUntil(const std::function<bool()>& done, double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        // Checked before the deadline and before any frame: a condition that already holds runs
        // none, and one met by the last frame still counts after the time-out.
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void pumpFrames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace testing_support
