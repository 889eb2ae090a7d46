#pragma once
// Downloads files one at a time on a worker thread of its own (libcurl, redirects followed, TLS
// peers and host names verified) and tells each item's handler on the main thread, through a
// callback on the engine's scheduler. A file is written beside its path under a temporary name
// and renamed only when the whole body has arrived, so a failed or partial download leaves no
// file at the path.
#include "Engine/Network/IDownloadHandler.h"
#include "engine/base/Ref.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

struct DownloadItem {
    std::string url;
    std::string filePath;
    IDownloadHandler* handler = nullptr; // may be empty; cleared when the handler withdraws
};

class CDownloadFile : public engine::Ref {
public:
    // A body larger than this ends the transfer as an error.
    static constexpr size_t kMaxFileBytes = 64u << 20;
    static constexpr long kConnectSeconds = 30;
    // Fewer than kLowSpeedBytesPerSecond bytes a second for kLowSpeedSeconds seconds: the
    // transfer has stalled and ends as an error. A slow download that keeps moving is never cut.
    static constexpr int kLowSpeedBytesPerSecond = 100;
    static constexpr int kLowSpeedSeconds = 60;
    // Redirects followed before the download fails (a redirect loop ends there).
    static constexpr long kMaxRedirects = 10;
    // Appended to the target path while the body is arriving.
    static constexpr const char* kPartSuffix = ".part";

    // The process-wide downloader, made with its worker on first use (and after purge()).
    static CDownloadFile* shared();
    static CDownloadFile* getCurInstance() { return instance_; }
    // Stops the worker (a running transfer is aborted) and destroys the downloader; handlers of
    // items not told yet are told nothing.
    static void purge();
    // The handler's queued, running and finished items forget it. Main thread.
    static void withdraw(IDownloadHandler* handler);

    // Main thread. Empty or null url/filePath is refused with a log line.
    void downloadFile(const char* url, const char* filePath, IDownloadHandler* handler);
    // Items queued, downloading or waiting for the main thread.
    size_t pendingCount() const { return pending_; }
    // The stall limit and the size cap of the transfers started from now on.
    void setLowSpeedLimit(int bytesPerSecond, int seconds) {
        lowSpeedBytesPerSecond_ = bytesPerSecond;
        lowSpeedSeconds_ = seconds;
    }
    void setMaxFileBytes(size_t bytes) { maxFileBytes_ = bytes; }

    // The transfer's write callback: `file` is the running transfer.
    static size_t curl_write(char* data, size_t size, size_t count, void* file);

    ~CDownloadFile() override;

protected:
    CDownloadFile();
    void initThread();
    void checkToStartDownload() {}
    // Worker: downloads the oldest queued item; false when there was none.
    bool process();
    void processDownload(DownloadItem* item);
    void finishDownload(DownloadResult result, DownloadItem* item);

private:
    void run();
    void deliver(float dt);
    void stop();

    std::thread thread;
    std::mutex queueLock;
    std::condition_variable wake;
    std::deque<DownloadItem*> queue;
    std::atomic<bool> stopped{false};
    DownloadItem* current_ = nullptr;
    std::deque<std::pair<DownloadResult, DownloadItem*>> finished_;
    size_t pending_ = 0; // main thread only
    std::atomic<int> lowSpeedBytesPerSecond_{kLowSpeedBytesPerSecond};
    std::atomic<int> lowSpeedSeconds_{kLowSpeedSeconds};
    std::atomic<size_t> maxFileBytes_{kMaxFileBytes};

    static CDownloadFile* instance_;
};
