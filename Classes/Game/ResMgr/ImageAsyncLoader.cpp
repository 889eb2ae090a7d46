/*
 * Moves each picture through two queues. loadImageAsync queues a request and wakes the worker,
 * workerLoop reads and decodes it, and loadImageCallBack, run by the scheduler, takes one result
 * per tick, fills the texture cache and answers the caller. Each queue has its own mutex, while
 * the pending count has none, so requests must come from the thread that runs the scheduler. The
 * count also decides when the callback is scheduled and unscheduled.
 */
#include "Game/ResMgr/ImageAsyncLoader.h"

#include "Engine/Utility/GameConfig.h"
#include "Engine/Utility/Utility.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Image.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/textures/TextureCache.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {
// The lambda takes unsigned char because tolower is undefined for negative values, which bytes
// above 127 give where char is signed.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A plain file or an entry of a mounted archive.
std::string readAll(const std::string& path) { return engine::FileUtils::getInstance()->readFullPath(path); }
} // namespace

ImageAsyncLoader* ImageAsyncLoader::shared() { return getInstance(); }

void ImageAsyncLoader::destroy() {
    engine::log("image asyuncLoader");
    purgeSharedTextureCache();
}

void ImageAsyncLoader::purgeSharedTextureCache() { destroyInstance(); }

// Joins the worker before touching the queues, so they can be emptied without locks. The worker
// leaves only when no request waits, so the join lasts until the queued pictures are decoded.
// Targets are released here without their callbacks being run.
ImageAsyncLoader::~ImageAsyncLoader() {
    if (worker.joinable()) {
        {
            // Set under the lock, or the worker could test the condition, miss the notification
            // and then sleep on, leaving join waiting.
            std::lock_guard<std::mutex> lock(requestMutex);
            quit = true;
        }
        sleepCondition.notify_all();
        worker.join();
    }
    for (auto* r : requests) {
        if (r->target) r->target->release();
        delete r;
    }
    for (auto* i : results) {
        if (i->request->target) i->request->target->release();
        delete i->request;
        if (i->image) i->image->release();
        delete i;
    }
    if (pending > 0)
        engine::Director::getInstance()->getScheduler()->unschedule(
            schedule_selector(ImageAsyncLoader::loadImageCallBack), this);
}

void ImageAsyncLoader::loadImageAsync(const std::string& path, engine::Texture2D::PixelFormat format,
                                      engine::Ref* target, engine::SEL_CallFunc callback) {
    // A texture already cached is answered inside this call, so a caller must be ready for its
    // callback before loadImageAsync returns.
    if (engine::TextureCache::getInstance()->textureForKey(path)) {
        if (target && callback) (target->*callback)();
        return;
    }
    if (!started) {
        started = true;
        quit = false;
        worker = std::thread([this] { workerLoop(); });
    }
    // Scheduled only when going from none to one pending: three requests in a row share one
    // schedule and are answered over three ticks.
    if (pending == 0)
        engine::Director::getInstance()->getScheduler()->schedule(
            schedule_selector(ImageAsyncLoader::loadImageCallBack), this, 0.f, false);
    ++pending;
    // Keeps the target alive until its callback has run; loadImageCallBack or the destructor gives
    // the reference back.
    if (target) target->retain();
    auto* r = new _AsyncStruct();
    r->filename = path;
    r->fullPath = engine::FileUtils::getInstance()->fullPathForFilename(path);
    r->target = target;
    r->callback = callback;
    r->pixelFormat = format;
    // Read here and carried in the request, so the worker need not ask GameConfig.
    r->encrypted = GameConfig::shared()->isEncryptImage();
    {
        std::lock_guard<std::mutex> lock(requestMutex);
        requests.push_back(r);
        sleepCondition.notify_one();
    }
}

void ImageAsyncLoader::workerLoop() {
    for (;;) {
        _AsyncStruct* r = nullptr;
        {
            std::unique_lock<std::mutex> lock(requestMutex);
            // The condition is tested before sleeping as well, so a request queued before the
            // worker got here is not missed, and a spurious wake-up does no harm.
            sleepCondition.wait(lock, [this] { return quit || !requests.empty(); });
            if (requests.empty()) return; // quit
            r = requests.front();
            requests.pop_front();
        }
        auto* info = new ImageInfo();
        info->request = r;
        // An unresolved path is judged by the name asked for, so a missing "a.png" still gets
        // format 1, reads no bytes and ends as not decoded.
        std::string name = lower(r->fullPath.empty() ? r->filename : r->fullPath);
        if (name.find(".png") != std::string::npos) {
            info->format = 1;
        } else if (name.find(".jpg") != std::string::npos || name.find(".jpeg") != std::string::npos) {
            info->format = 0;
        } else {
            engine::log("unsupported format %s", r->filename.c_str());
            info->format = -1;
        }
        if (info->format >= 0) {
            std::string bytes = r->fullPath.empty() ? std::string() : readAll(r->fullPath);
            if (r->encrypted && !bytes.empty())
                Utility::xOrData(reinterpret_cast<unsigned char*>(&bytes[0]), static_cast<int>(bytes.size()));
            // Freeing an engine object tells the scheduler: a picture that failed is freed on
            // the main thread too.
            info->image = new engine::Image();
            info->decoded = !bytes.empty() && info->image->initWithImageData(
                                                  reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            if (!info->decoded) engine::log("can not load %s", r->filename.c_str());
        }
        // Failures travel too, so the main thread can release the target and stop waiting.
        std::lock_guard<std::mutex> lock(resultMutex);
        results.push_back(info);
    }
}

void ImageAsyncLoader::loadImageCallBack(float) {
    ImageInfo* info = nullptr;
    {
        std::lock_guard<std::mutex> lock(resultMutex);
        if (results.empty()) return;
        info = results.front();
        results.pop_front();
    }
    retain(); // a callback may drop the loader
    _AsyncStruct* r = info->request;
    if (info->decoded) {
        // The format is a global default, so it is set right before the texture is made; it stays
        // in force for textures made later.
        engine::Texture2D::setDefaultAlphaPixelFormat(r->pixelFormat);
        engine::TextureCache::getInstance()->addImage(info->image, r->fullPath);
    }
    if (info->image) info->image->release();
    if (r->target && r->callback) (r->target->*(r->callback))();
    if (r->target) r->target->release();
    delete r;
    delete info;
    // Counts down only after the callback, so a callback that asks for another picture finds the
    // count above zero and does not schedule a second time.
    if (--pending == 0)
        engine::Director::getInstance()->getScheduler()->unschedule(
            schedule_selector(ImageAsyncLoader::loadImageCallBack), this);
    release();
}
