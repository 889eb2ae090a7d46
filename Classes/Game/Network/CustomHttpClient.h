#pragma once
// The threaded HTTP client of the large start-up downloads (resource and theme packs): one
// worker performs the transfers in the order sent, the answers come back on the main thread
// one a frame through a scheduler callback that is paused while nothing is pending, and the
// body bytes received are counted for the progress display. A transfer may take as long as it
// needs while it keeps moving; a stalled one fails (the engine client's low-speed limit).
#include "Engine/Utility/ManagerInstance.h"
#include "engine/http/HttpClient.h"

#include <atomic>

namespace engine {
class CallFunc;
}

class CustomHttpClient : public engine::HttpClient, public ManagerInstance<CustomHttpClient> {
public:
    static constexpr int kConnectSeconds = 30;
    // The limit of a whole transfer: large downloads are never cut off for taking long.
    static constexpr int kTransferSeconds = 100000000;

    // Its own instance, apart from the engine's client. Destroying it removes the callback from
    // the scheduler and drops unanswered requests.
    using ManagerInstance<CustomHttpClient>::getInstance;
    using ManagerInstance<CustomHttpClient>::getCurInstance;
    using ManagerInstance<CustomHttpClient>::destroyInstance;

    void addTotalRecv(int count) { totalRecv += count; }
    void resetTotalRecv() { totalRecv = 0; }
    int getTotalRecv() const { return totalRecv; }
    // Kept; nothing calls it.
    void setUpdateProgress(engine::CallFunc* callback);
    // Starts the worker unless it runs (send does it on its first call).
    bool lazyInitThreadSemphore();
    // Main thread, every frame while resumed: one answer at most.
    void dispatchResponseCallbacks(float dt) { dispatchResponse(dt); }
    bool isDispatchPaused() const;

    ~CustomHttpClient() override;

protected:
    friend class ManagerInstance<CustomHttpClient>;
    CustomHttpClient();
    void instanceEnding();
    void resumeDispatch() override;
    void pauseDispatch() override;
    void onBodyBytes(size_t count) override { totalRecv += static_cast<int>(count); }

private:
    std::atomic<int> totalRecv{0};
    engine::CallFunc* updateProgress = nullptr;
};
