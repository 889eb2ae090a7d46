/*
 * Passes download items between the main thread and one worker. downloadFile queues an item and
 * wakes the worker; run takes it through process and processDownload, and finishDownload puts it
 * on the finished list, from which deliver, on the main thread, calls the handler and frees it. An
 * item is at any time in the queue, in current_, in finished_ or in deliver's hands. queueLock
 * guards the three shared places and the items' handler pointers, while pending_ is left to the
 * main thread.
 */
#include "Engine/Network/CDownloadFile.h"

#include "engine/base/Director.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

#include <curl/curl.h>

#include <cstdio>
#include <filesystem>

namespace {
// Together with the downloader's address this names the scheduled callback; scheduling, checking
// and unscheduling must use the same pair.
const char* const kDeliverKey = "CDownloadFile.deliver";

// curl_global_init is meant to run once per process, before any transfer, while downloaders can be
// made again after a purge.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One running transfer, as the write and progress callbacks see it.
struct Transfer {
    FILE* file = nullptr;
    size_t written = 0;
    size_t maxBytes = CDownloadFile::kMaxFileBytes;
    bool writeFailed = false;
    bool tooLarge = false;
    const std::atomic<bool>* stopped = nullptr;
};

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A downloader going away aborts the transfer rather than waiting for it.
    return static_cast<Transfer*>(user)->stopped->load() ? 1 : 0;
}

void removeQuietly(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}
} // namespace

// A handler that dies clears itself from its items, so deliver finds null instead of a dangling
// pointer.
IDownloadHandler::~IDownloadHandler() { CDownloadFile::withdraw(this); }

CDownloadFile* CDownloadFile::instance_ = nullptr;

CDownloadFile* CDownloadFile::shared() {
    if (!instance_) {
        instance_ = new CDownloadFile();
        engine::InstanceRegistry::add("CDownloadFile", &CDownloadFile::purge);
        instance_->initThread();
    }
    return instance_;
}

void CDownloadFile::purge() {
    CDownloadFile* downloader = instance_;
    if (!downloader) return;
    // Cleared before stopping, so that shared() no longer hands out the downloader being taken
    // down. The release below need not destroy it at once: deliver may hold a reference of its
    // own.
    instance_ = nullptr;
    downloader->stop();
    downloader->release();
}

CDownloadFile::CDownloadFile() { initCurlOnce(); }

CDownloadFile::~CDownloadFile() { stop(); }

void CDownloadFile::initThread() {
    stopped = false;
    thread = std::thread([this] { run(); });
}

// Runs from purge and again from the destructor; the second run finds no thread to join and empty
// lists. It must not be called on the worker, which would then join itself.
void CDownloadFile::stop() {
    {
        std::lock_guard<std::mutex> lock(queueLock);
        // Set under the lock although it is atomic: otherwise the worker could test its wait
        // condition, miss the notification and sleep on, and the join would never end.
        stopped = true;
    }
    wake.notify_all();
    // Joined rather than detached: nothing of the downloader is left for the worker to touch.
    if (thread.joinable()) thread.join();
    engine::Director::getInstance()->getScheduler()->unschedule(kDeliverKey, this);
    std::lock_guard<std::mutex> lock(queueLock);
    for (DownloadItem* item : queue) delete item;
    queue.clear();
    // The worker has ended by now, and an item it was aborted on has been moved to this list, so
    // no item is left in current_.
    for (auto& done : finished_) delete done.second;
    finished_.clear();
    pending_ = 0;
}

void CDownloadFile::withdraw(IDownloadHandler* handler) {
    CDownloadFile* downloader = instance_;
    if (!downloader || !handler) return;
    std::lock_guard<std::mutex> lock(downloader->queueLock);
    for (DownloadItem* item : downloader->queue)
        if (item->handler == handler) item->handler = nullptr;
    if (downloader->current_ && downloader->current_->handler == handler) downloader->current_->handler = nullptr;
    for (auto& done : downloader->finished_)
        if (done.second->handler == handler) done.second->handler = nullptr;
}

void CDownloadFile::downloadFile(const char* url, const char* filePath, IDownloadHandler* handler) {
    engine::log("==============CDownloadFile:downloadFile 1=======================");
    if (!url || !*url || !filePath || !*filePath) {
        engine::log("CDownloadFile: a download needs an address and a path");
        return;
    }
    // The item owns copies of both strings, so the caller's buffers may go after the call.
    auto* item = new DownloadItem{url, filePath, handler};
    {
        std::lock_guard<std::mutex> lock(queueLock);
        queue.push_back(item);
    }
    ++pending_;
    wake.notify_one();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // One repeating callback serves all items; deliver removes it when nothing is pending, and the
    // next download schedules it again.
    if (!scheduler->isScheduled(kDeliverKey, this))
        scheduler->schedule([this](float dt) { deliver(dt); }, this, 0.f, engine::Scheduler::kRepeatForever, 0.f, false,
                            kDeliverKey);
    checkToStartDownload();
    engine::log("==============CDownloadFile:downloadFile 2=======================");
}

void CDownloadFile::run() {
    for (;;) {
        {
            // Idle until there is an item or the downloader goes: no processor time meanwhile.
            std::unique_lock<std::mutex> lock(queueLock);
            wake.wait(lock, [this] { return stopped || !queue.empty(); });
            if (stopped) return;
        }
        process();
    }
}

bool CDownloadFile::process() {
    DownloadItem* item = nullptr;
    {
        std::lock_guard<std::mutex> lock(queueLock);
        if (queue.empty()) return false;
        item = queue.front();
        queue.pop_front();
        // Popped and made current under one lock, so withdraw cannot look in between and miss the
        // item.
        current_ = item;
    }
    processDownload(item);
    return true;
}

size_t CDownloadFile::curl_write(char* data, size_t size, size_t count, void* file) {
    auto* transfer = static_cast<Transfer*>(file);
    const size_t bytes = size * count;
    // Written so that no sum can overflow: with a cap of 100, 90 written and 20 arriving, 90 > 100
    // - 20 refuses the block. The first test keeps the subtraction from wrapping below zero.
    // Returning fewer bytes than were offered makes libcurl end the transfer.
    if (bytes > transfer->maxBytes || transfer->written > transfer->maxBytes - bytes) {
        transfer->tooLarge = true;
        return 0;
    }
    const size_t items = std::fwrite(data, size, count, transfer->file);
    if (items != count) transfer->writeFailed = true;
    transfer->written += items * size;
    return items;
}

void CDownloadFile::processDownload(DownloadItem* item) {
    engine::log("============CDownloadFile:processDownload======");
    std::string url, part;
    {
        std::lock_guard<std::mutex> lock(queueLock);
        url = item->url;
        part = item->filePath + kPartSuffix;
    }
    FILE* file = std::fopen(part.c_str(), "wb");
    if (!file) {
        engine::log("CDownloadFile: cannot write %s", part.c_str());
        finishDownload(DownloadResult::WRITE_ERROR, item);
        return;
    }
    Transfer transfer;
    transfer.file = file;
    transfer.stopped = &stopped;
    transfer.maxBytes = maxFileBytes_;
    // Stays in place when no curl handle can be had, so that case ends as ERROR.
    CURLcode code = CURLE_FAILED_INIT;
    if (CURL* curl = curl_easy_init()) {
        char errorText[CURL_ERROR_SIZE] = {0};
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        // curl_easy_setopt is variadic and reads a long here, so the int settings must be cast.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(lowSpeedBytesPerSecond_.load()));
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(lowSpeedSeconds_.load()));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        // An error page is not the file.
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        // Keeps libcurl from using signals for its timeouts, which does not work well outside the
        // main thread.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CDownloadFile::curl_write);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        code = curl_easy_perform(curl);
        if (code != CURLE_OK)
            engine::log("CDownloadFile: transfer failed: %s", errorText[0] ? errorText : curl_easy_strerror(code));
        curl_easy_cleanup(curl);
    }
    // fclose writes out what is still buffered, so a full disk may show only here. It has to be
    // checked before the file is renamed.
    const bool closed = std::fclose(file) == 0;
    DownloadResult result = DownloadResult::SUCCESS;
    // Tested before the curl code, because a short write makes curl fail as well and would
    // otherwise be reported as ERROR. A body over the cap does not set writeFailed and ends as
    // ERROR.
    if (transfer.writeFailed || !closed) {
        result = DownloadResult::WRITE_ERROR;
    } else if (code != CURLE_OK) {
        if (transfer.tooLarge) engine::log("CDownloadFile: the file is larger than %zu bytes", transfer.maxBytes);
        result = DownloadResult::ERROR;
    } else {
        std::error_code ec;
        std::filesystem::rename(part, item->filePath, ec);
        if (ec) {
            engine::log("CDownloadFile: cannot move the download into %s", item->filePath.c_str());
            result = DownloadResult::WRITE_ERROR;
        }
    }
    if (result != DownloadResult::SUCCESS) removeQuietly(part);
    finishDownload(result, item);
}

void CDownloadFile::finishDownload(DownloadResult result, DownloadItem* item) {
    engine::log("============CDownloadFile:finishDownload======");
    std::lock_guard<std::mutex> lock(queueLock);
    if (item->handler) {
        engine::log("=====downloadItem->url = %s", item->url.c_str());
        engine::log("=====downloadItem->filePath = %s", item->filePath.c_str());
    }
    // The main thread tells the handler and frees the item (deliver).
    finished_.emplace_back(result, item);
    // Under the same lock as the append above, so the item does not drop out of withdraw's sight
    // between the two places.
    if (current_ == item) current_ = nullptr;
    if (item->handler) engine::log("============CDownloadFile:finishDownload 2======");
}

void CDownloadFile::deliver(float) {
    // A handler may purge the downloader: keep it until the loop has looked at its state.
    retain();
    for (;;) {
        std::pair<DownloadResult, DownloadItem*> done;
        IDownloadHandler* handler = nullptr;
        {
            // The lock ends before the handler is called: a handler may start another download or
            // withdraw, and both take this mutex, which is not recursive.
            std::lock_guard<std::mutex> lock(queueLock);
            if (stopped || finished_.empty()) break;
            done = finished_.front();
            finished_.pop_front();
            handler = done.second->handler;
        }
        // Counted down before the handler runs. If the handler purges, stop sets the count to 0,
        // and a later decrement would wrap it round.
        --pending_;
        if (handler) handler->onFinishDownload(done.first, done.second->url.c_str(), done.second->filePath.c_str());
        delete done.second;
    }
    // After a stop the callback has already been unscheduled.
    if (pending_ == 0 && !stopped) engine::Director::getInstance()->getScheduler()->unschedule(kDeliverKey, this);
    release();
}
