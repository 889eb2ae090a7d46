/*
 * Runs HTTP transfers on a worker thread and hands their answers back through the scheduler.
 * send() copies a request into a Job and queues it; workerLoop() turns the Job into a Result
 * through perform(), and dispatchResponse() turns the Result into an HttpResponse for the
 * request's target. The two queues and quit_ are shared between the threads under mutex_, while
 * the worker never touches pending_. One reference on the request travels with Job and Result
 * until delivery or shutdown() drops it.
 */
#include "engine/http/HttpClient.h"

#include "engine/base/Director.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <mutex>

namespace engine {

namespace {
const char* const kDispatchKey = "engine.HttpClient.dispatch";

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
} // namespace

// What the worker needs of a request, copied on the main thread so the worker never touches a
// reference-counted object.
struct HttpClient::Job {
    HttpRequest* request = nullptr;
    HttpRequest::Type type = HttpRequest::Type::UNKNOWN;
    std::string url;
    std::vector<char> body;
    std::vector<std::string> headers;
    int connectTimeout = 30;
    int readTimeout = 60;
    int lowSpeedBytesPerSecond = HttpClient::kLowSpeedBytesPerSecond;
    int lowSpeedSeconds = HttpClient::kLowSpeedSeconds;
    size_t maxBodyBytes = HttpClient::kMaxBodyBytes;
};

struct HttpClient::Result {
    HttpRequest* request = nullptr;
    bool succeeded = false;
    int code = -1;
    std::vector<char> data;
    std::vector<char> header;
    std::string error;
};

HttpClient* HttpClient::instance_ = nullptr;

HttpClient* HttpClient::getInstance() {
    if (!instance_) {
        instance_ = new HttpClient(30, 60);
        InstanceRegistry::add("HttpClient", &HttpClient::destroyInstance);
    }
    return instance_;
}

// instance_ is cleared first, so a getInstance() call made from here on builds a new client.
// shutdown() is called explicitly because release() may not drop the last reference:
// dispatchResponse() holds one while an answer runs.
void HttpClient::destroyInstance() {
    if (!instance_) return;
    HttpClient* client = instance_;
    instance_ = nullptr;
    client->shutdown();
    client->release();
}

HttpClient::HttpClient(int connectTimeout, int readTimeout)
    : timeoutForConnect_(connectTimeout), timeoutForRead_(readTimeout) {
    initCurlOnce();
}

HttpClient::~HttpClient() { shutdown(); }

// Can run twice, from destroyInstance() and again from the destructor: the second run finds no
// joinable worker and empty queues. It calls the scheduler directly, since the virtual
// pauseDispatch() would not reach a subclass's override from the destructor.
void HttpClient::shutdown() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    // A running transfer notices quit_ in progress() and aborts; its Result still lands in
    // results_ and is dropped below. Once the join returns, the worker no longer uses the queues,
    // so they are emptied without the lock.
    if (worker_.joinable()) worker_.join();
    Director::getInstance()->getScheduler()->unschedule(kDispatchKey, this);
    for (Job* job : jobs_) {
        job->request->release();
        delete job;
    }
    jobs_.clear();
    for (Result* result : results_) {
        result->request->release();
        delete result;
    }
    results_.clear();
    pending_ = 0;
}

void HttpClient::ensureWorker() {
    // The thread stays joinable until shutdown() joins it, so this starts one on the first send()
    // and again on the first send() after a shutdown.
    if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    request->retain();
    auto* job = new Job();
    job->request = request;
    job->type = request->getRequestType();
    job->url = request->getUrl();
    job->body = request->getRequestData();
    job->headers = request->getHeaders();
    job->connectTimeout = timeoutForConnect_;
    job->readTimeout = timeoutForRead_;
    job->lowSpeedBytesPerSecond = lowSpeedBytesPerSecond_;
    job->lowSpeedSeconds = lowSpeedSeconds_;
    job->maxBodyBytes = maxBodyBytes_;
    ++pending_;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Undoes an earlier shutdown(); with quit_ still true a new worker would return at once
        // and leave the job queued.
        quit_ = false;
        jobs_.push_back(job);
    }
    ensureWorker();
    wake_.notify_one();
    resumeDispatch();
}

void HttpClient::resumeDispatch() {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (!scheduler->isScheduled(kDispatchKey, this)) {
        scheduler->schedule([this](float dt) { dispatchResponse(dt); }, this, 0.f, Scheduler::kRepeatForever, 0.f,
                            false, kDispatchKey);
    }
}

void HttpClient::pauseDispatch() { Director::getInstance()->getScheduler()->unschedule(kDispatchKey, this); }

void HttpClient::workerLoop() {
    for (;;) {
        Job* job = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
            // quit_ wins over queued jobs; shutdown() releases those.
            if (quit_) return;
            job = jobs_.front();
            jobs_.pop_front();
        }
        // The transfer runs without the lock, so send() and dispatchResponse() are not held up and
        // progress() can take mutex_ itself.
        auto* result = new Result(perform(*job));
        delete job;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            results_.push_back(result);
        }
        finished_.notify_all();
    }
}

// Counts the results still undelivered: with three requests sent and one already dispatched, at
// most two can be waiting, so a count of 3 runs into the time-out. Waiting gives up the mutex,
// which lets the worker add results.
bool HttpClient::waitForFinished(size_t count, double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    return finished_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return results_.size() >= count; });
}

namespace {
struct Transfer {
    std::vector<char>* data;
    std::vector<char>* header;
    std::function<void(size_t)> onBody;
    const bool* quit;
    std::mutex* mutex;
    size_t maxBody;
    bool tooLarge = false;
};

size_t writeBody(char* bytes, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Testing n first keeps maxBody - n from wrapping below zero. With a cap of 10 and 8 bytes
    // held, a chunk of 2 passes (8 > 8 is false) and a chunk of 3 is refused (8 > 7).
    if (n > t->maxBody || t->data->size() > t->maxBody - n) {
        t->tooLarge = true;
        return 0; // ends the transfer
    }
    t->data->insert(t->data->end(), bytes, bytes + n);
    t->onBody(n);
    return n;
}

size_t writeHeader(char* bytes, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Headers are capped at 1 MiB in total. The short count makes libcurl fail the transfer, and
    // the error is then libcurl's own text because tooLarge stays false.
    if (t->header->size() + n > 1024 * 1024) return 0;
    t->header->insert(t->header->end(), bytes, bytes + n);
    return n;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    std::lock_guard<std::mutex> lock(*t->mutex);
    return *t->quit ? 1 : 0; // a client going away aborts the transfer
}
} // namespace

HttpClient::Result HttpClient::perform(const Job& job) {
    Result result;
    result.request = job.request;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    char errorText[CURL_ERROR_SIZE] = {0};
    Transfer transfer{&result.data, &result.header, [this](size_t n) { onBodyBytes(n); },
                      &quit_,       &mutex_,        job.maxBodyBytes};
    curl_slist* headers = nullptr;
    for (const std::string& line : job.headers) headers = curl_slist_append(headers, line.c_str());

    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(job.connectTimeout));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(job.readTimeout));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(job.lowSpeedBytesPerSecond));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(job.lowSpeedSeconds));
    // Peers are always verified.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, writeHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    // libcurl calls the progress callback only with this set to 0; without it shutdown() would
    // have to wait for the running transfer to end by itself.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);

    bool known = true;
    switch (job.type) {
    // Redirects are followed for GET and DELETE only; a POST answered with 302 ends as "HTTP
    // status 302".
    case HttpRequest::Type::GET: curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L); break;
    case HttpRequest::Type::POST:
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl reads straight from job.body, which workerLoop() frees only after perform()
        // returns. The explicit size lets the body hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.body.size()));
        break;
    case HttpRequest::Type::PUT:
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.body.size()));
        break;
    case HttpRequest::Type::DELETE:
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        break;
    default: known = false; break;
    }
    if (!known) {
        // Nothing was sent, so nothing succeeded.
        result.error = "unknown request type";
    } else {
        CURLcode code = curl_easy_perform(curl);
        long status = -1;
        // libcurl reports 0 when no response came, and the code then stays -1. A transfer that
        // breaks later keeps its status: an oversized body can give code 200 with succeeded false.
        if (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status > 0)
            result.code = static_cast<int>(status);
        if (code != CURLE_OK) {
            result.error = transfer.tooLarge ? "body too large" : (errorText[0] ? errorText : curl_easy_strerror(code));
        } else if (result.code != 200) {
            result.error = "HTTP status " + std::to_string(result.code);
        } else {
            result.succeeded = true;
        }
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

void HttpClient::dispatchResponse(float) {
    Result* result = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!results_.empty()) {
            result = results_.front();
            results_.pop_front();
        }
    }
    if (!result) {
        if (pending_ == 0) pauseDispatch();
        return;
    }
    // Taken off before the answer runs, so that a send() from inside it counts: with one request
    // pending, 1 goes to 0 and back to 1, and the delivery is not paused below.
    --pending_;
    HttpRequest* request = result->request;
    auto* response = new HttpResponse(request);
    response->setSucceed(result->succeeded);
    response->setResponseCode(result->code);
    response->getResponseData()->swap(result->data);
    response->getResponseHeader()->swap(result->header);
    response->setErrorBuffer(result->error);
    delete result;
    if (!response->isSucceed())
        log("HTTP request %s failed: %d %s", request->getTag().c_str(), response->getResponseCode(),
            response->getErrorBuffer().c_str());
    // Keep the client while its answer runs: the answer may destroy the singleton.
    retain();
    if (request->getTarget() && request->getSelector()) (request->getTarget()->*request->getSelector())(this, response);
    response->release();
    request->release();
    if (pending_ == 0) pauseDispatch();
    // May delete this object when the answer destroyed the singleton, so it has to come last.
    release();
}

} // namespace engine
