#pragma once
// The engine's HTTP client: one worker thread performs the transfers (libcurl) one after
// another in the order sent; the answers come back on the main thread, one per frame, in the
// same order. The client keeps a reference on every request until its answer has been
// delivered (and the request keeps its target). TLS peers and host names are always verified.
#include "engine/base/Ref.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class HttpRequest;
class HttpResponse;

class HttpClient : public Ref {
public:
    // Bodies larger than this end the transfer with an error.
    static constexpr size_t kMaxBodyBytes = 256u * 1024 * 1024;
    // A transfer moving fewer than kLowSpeedBytesPerSecond bytes a second for kLowSpeedSeconds
    // seconds has stalled: it ends as a failure the caller can retry. A slow download that
    // keeps moving is never cut.
    static constexpr int kLowSpeedBytesPerSecond = 100;
    static constexpr int kLowSpeedSeconds = 60;
    // Redirects followed before a request fails (a redirect loop ends there).
    static constexpr long kMaxRedirects = 10;

    static HttpClient* getInstance();
    static void destroyInstance();

    // Queues the request (nullptr is ignored). The time-outs in force now apply to it.
    void send(HttpRequest* request);

    // Seconds to wait for the connection, and for the whole transfer.
    void setTimeoutForConnect(int seconds) { timeoutForConnect_ = seconds; }
    int getTimeoutForConnect() const { return timeoutForConnect_; }
    void setTimeoutForRead(int seconds) { timeoutForRead_ = seconds; }
    int getTimeoutForRead() const { return timeoutForRead_; }
    // The stall limit and the body cap of the requests sent from now on.
    void setLowSpeedLimit(int bytesPerSecond, int seconds) {
        lowSpeedBytesPerSecond_ = bytesPerSecond;
        lowSpeedSeconds_ = seconds;
    }
    int getLowSpeedSeconds() const { return lowSpeedSeconds_; }
    void setMaxBodyBytes(size_t bytes) { maxBodyBytes_ = bytes; }
    size_t getMaxBodyBytes() const { return maxBodyBytes_; }

    // Requests sent and not yet answered.
    size_t pendingCount() const { return pending_; }
    // Blocks until at least `count` transfers are done and wait for a frame to deliver them,
    // or until `seconds` have passed (false then). Delivers nothing itself.
    bool waitForFinished(size_t count, double seconds);

    ~HttpClient() override;

protected:
    HttpClient(int connectTimeout, int readTimeout);
    // Worker thread: one more chunk of a body arrived (download progress).
    virtual void onBodyBytes(size_t /*count*/) {}
    // Ends the worker and drops every unanswered request without calling it.
    void shutdown();
    // Starts the worker thread unless it runs.
    void ensureWorker();
    // Main thread: the per-frame delivery is wanted (a request was sent) or no longer wanted
    // (nothing pending). By default it is scheduled and unscheduled.
    virtual void resumeDispatch();
    virtual void pauseDispatch();
    // Main thread: delivers the oldest finished answer, if any; then pauses the delivery when
    // nothing is pending.
    void dispatchResponse(float dt);

private:
    struct Job;
    struct Result;

    void workerLoop();
    Result perform(const Job& job);

    int timeoutForConnect_;
    int timeoutForRead_;
    int lowSpeedBytesPerSecond_ = kLowSpeedBytesPerSecond;
    int lowSpeedSeconds_ = kLowSpeedSeconds;
    size_t maxBodyBytes_ = kMaxBodyBytes;
    size_t pending_ = 0;

    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Job*> jobs_;
    std::deque<Result*> results_;
    bool quit_ = false;

    static HttpClient* instance_;
};

} // namespace engine
