#pragma once
// The threaded HTTP client of the large start-up downloads: the engine client's worker and
// main-thread answers, a transfer allowed to run as long as it needs, and a count of the body
// bytes received for the progress display.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/http/HttpClient.h"

#include <atomic>

namespace engine {
class CallFunc;
}

class CustomHttpClient : public engine::HttpClient, public ManagerInstance<CustomHttpClient> {
public:
    // Its own instance, apart from the engine's client.
    using ManagerInstance<CustomHttpClient>::getInstance;
    using ManagerInstance<CustomHttpClient>::destroyInstance;

    void addTotalRecv(int count) { totalRecv += count; }
    void resetTotalRecv() { totalRecv = 0; }
    int getTotalRecv() const { return totalRecv; }
    // Kept; nothing calls it.
    void setUpdateProgress(engine::CallFunc* callback);

    ~CustomHttpClient() override;

protected:
    friend class ManagerInstance<CustomHttpClient>;
    CustomHttpClient();
    void instanceEnding() { shutdown(); }
    void onBodyBytes(size_t count) override { totalRecv += static_cast<int>(count); }

private:
    std::atomic<int> totalRecv{0};
    engine::CallFunc* updateProgress = nullptr;
};
