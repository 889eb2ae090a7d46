/*
 * Maps picture paths and caller-chosen keys to reference-counted textures, and loads missing ones
 * either at once or through a worker thread. Both ways end in keep, which makes the texture and
 * stores it. An asynchronous request goes through the request queue to the worker, and comes back
 * as a decoded picture through the result queue to drain, which the scheduler runs. Each queue has
 * its own mutex; the texture map and the pending count have none, because the worker does not
 * touch them.
 */
#include "engine/textures/TextureCache.h"

#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Image.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Sprite.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {
TextureCache* s_cache = nullptr;
unsigned long long s_revision = 0;
const char* kDrainKey = "TextureCache.async";
} // namespace

// Makes the cache on first use and installs it as the loader of sprite files. The loader reads
// s_cache each time it runs instead of capturing the pointer, so it answers nullptr once the cache
// is gone.
TextureCache* TextureCache::getInstance() {
    if (!s_cache) {
        ++s_revision;
        s_cache = new TextureCache();
        Sprite::setTextureLoader([](const std::string& f) { return s_cache ? s_cache->addImage(f) : nullptr; });
        InstanceRegistry::add("TextureCache", &TextureCache::destroyInstance);
    }
    return s_cache;
}

void TextureCache::destroyInstance() {
    if (!s_cache) return;
    Sprite::setTextureLoader(nullptr);
    TextureCache* c = s_cache;
    // Cleared before the delete, so that code reading s_cache during destruction finds null and
    // not a half-destroyed cache.
    s_cache = nullptr;
    delete c;
    ++s_revision;
}

unsigned long long TextureCache::revision() { return s_revision; }

TextureCache::TextureCache() = default;

// The worker is joined before results_ is touched, so no lock is needed from there on. Pictures
// that were decoded but not delivered belong to their results and are deleted here.
TextureCache::~TextureCache() {
    if (worker_.joinable()) {
        {
            // Set under the mutex the worker waits with. Otherwise the flag could change between
            // its check of the condition and its going to sleep, the wake-up would be lost and
            // join would not return.
            std::lock_guard<std::mutex> lock(requestMutex_);
            quit_ = true;
        }
        requestCv_.notify_all();
        worker_.join();
    }
    for (auto& r : results_) delete r.image;
    results_.clear();
    // The scheduled lambda captures this, so it has to go before the cache does.
    if (pending_ > 0) Director::getInstance()->getScheduler()->unschedule(kDrainKey, this);
    removeAllTextures();
}

std::string TextureCache::resolve(const std::string& key) const {
    if (textures_.count(key)) return key;
    return FileUtils::getInstance()->fullPathForFilename(key);
}

// Decodes only when the resolved path is not cached yet. When no file is found, the path is tried
// as a stored key, which reaches textures kept under a made-up name. A failed decode stores
// nothing, so the next call reads the file again.
Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string full = FileUtils::getInstance()->fullPathForArt(path);
    if (full.empty()) {
        auto it = textures_.find(path);
        return it == textures_.end() ? nullptr : it->second;
    }
    auto it = textures_.find(full);
    if (it != textures_.end()) return it->second;
    auto* image = new Image();
    Texture2D* texture = nullptr;
    // The picture is the cache's own: its pixels become the texture's.
    if (image->initWithImageFile(full))
        texture = keep(image, full, true);
    else
        engine::log("TextureCache: can not decode %s", full.c_str());
    image->release();
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) { return keep(image, key, false); }

// The first texture stored under a key wins: a later call with that key returns it and ignores the
// image. Nothing is stored when the upload fails.
Texture2D* TextureCache::keep(Image* image, const std::string& key, bool takePixels) {
    if (!image) return nullptr;
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    auto* texture = new Texture2D();
    if (!(takePixels ? texture->initWithImagePixels(image) : texture->initWithImage(image))) {
        texture->release();
        return nullptr;
    }
    texture->setKey(key);
    textures_[key] = texture; // the new texture's reference is the cache's
    return texture;
}

bool TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (!texture || key.empty() || textures_.count(key)) return false;
    texture->retain();
    // A texture stored under a second key goes on reporting its first one from getKey.
    if (texture->getKey().empty()) texture->setKey(key);
    textures_[key] = texture;
    return true;
}

void TextureCache::addImageAsync(const std::string& path, Ref* target, SEL_CallFuncO selector) {
    if (target) target->retain();
    addImageAsync(path, [target, selector](Texture2D* t) {
        if (target && selector) (target->*selector)(t);
        if (target) target->release();
    });
}

// Belongs on the main thread, as it changes pending_ and reads textures_ without a lock. The first
// outstanding request schedules drain, which unschedules itself when the count is back at 0.
void TextureCache::addImageAsync(const std::string& path, AsyncCallback callback) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (pending_ == 0)
        Director::getInstance()->getScheduler()->schedule([this](float dt) { drain(dt); }, this, 0.f,
                                                          Scheduler::kRepeatForever, 0.f, false, kDrainKey);
    ++pending_;
    Request r{path, full, std::move(callback)};
    if (full.empty() || textures_.count(full)) {
        // Nothing to decode: answered from the main thread in the next drain.
        std::lock_guard<std::mutex> lock(resultMutex_);
        results_.push_back(Result{std::move(r), nullptr});
        return;
    }
    // The thread starts with the first request that needs decoding and serves the later ones too.
    if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
    {
        std::lock_guard<std::mutex> lock(requestMutex_);
        requests_.push_back(std::move(r));
    }
    requestCv_.notify_one();
}

// Takes requests one at a time in the order they were made. Each one decoded or failed posts one
// result, because drain lowers pending_ by one per result.
void TextureCache::workerLoop() {
    for (;;) {
        Request r;
        {
            std::unique_lock<std::mutex> lock(requestMutex_);
            requestCv_.wait(lock, [this] { return quit_ || !requests_.empty(); });
            // Quitting goes before queued requests, so the destructor waits for no more than the
            // picture in hand.
            if (quit_) return;
            r = std::move(requests_.front());
            requests_.pop_front();
        }
        // Only plain file reads and decoding here: no engine object is shared with this thread.
        // Even a picture that failed is freed on the main thread, since freeing an object tells
        // the scheduler.
        auto* image = new Image();
        // A plain file or an entry of a mounted archive.
        std::string bytes = FileUtils::getInstance()->readFullPath(r.fullPath);
        bool decoded = !bytes.empty() &&
                       image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        std::lock_guard<std::mutex> lock(resultMutex_);
        results_.push_back(Result{std::move(r), image, decoded});
    }
}

void TextureCache::drain(float) {
    std::deque<Result> ready;
    {
        // Swapped out so that callbacks run without the lock: one that asks for a cached picture
        // pushes to results_ itself and would deadlock here. Its answer waits for the next drain.
        std::lock_guard<std::mutex> lock(resultMutex_);
        ready.swap(results_);
    }
    for (auto& res : ready) {
        Texture2D* texture = nullptr;
        const std::string& full = res.request.fullPath;
        if (!full.empty()) {
            // Looked up again because the texture may have appeared since the request. If one file
            // is requested twice before the first drain, both are decoded; the first result makes
            // the texture, the second finds it and its picture is just deleted.
            auto it = textures_.find(full);
            if (it != textures_.end())
                texture = it->second;
            else if (res.image && res.decoded)
                texture = keep(res.image, full, true);
        }
        if (!texture) engine::log("TextureCache: can not load %s", res.request.path.c_str());
        delete res.image;
        // Lowered before the callback, so pendingAsyncCount no longer includes this request while
        // its callback runs.
        --pending_;
        if (res.request.callback) res.request.callback(texture);
    }
    if (pending_ == 0) Director::getInstance()->getScheduler()->unschedule(kDrainKey, this);
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    std::string full = FileUtils::getInstance()->fullPathForFilename(key);
    it = textures_.find(full);
    return it == textures_.end() ? nullptr : it->second;
}

// Scans all entries; a texture stored under several keys gives the first in key order, one not
// held gives an empty string.
std::string TextureCache::keyForTexture(const Texture2D* texture) const {
    for (const auto& kv : textures_)
        if (kv.second == texture) return kv.first;
    return std::string();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    ++s_revision;
    // addTexture can store one texture under several keys, each with its own reference, so the
    // scan goes on after a match and releases once per entry.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second == texture) {
            Texture2D* t = it->second;
            it = textures_.erase(it);
            t->release();
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end()) it = textures_.find(FileUtils::getInstance()->fullPathForFilename(key));
    if (it == textures_.end()) return;
    ++s_revision;
    Texture2D* t = it->second;
    textures_.erase(it);
    t->release();
}

void TextureCache::removeAllTextures() {
    ++s_revision;
    std::map<std::string, Texture2D*> all;
    // Emptied before the releases, so the map holds no pointer to a texture that is being freed.
    all.swap(textures_);
    for (auto& kv : all) kv.second->release();
}

void TextureCache::removeUnusedTextures() {
    ++s_revision;
    std::vector<Texture2D*> unused;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference. A texture stored under two keys counts at
        // least 2 and stays.
        if (it->second->retainCount() == 1) {
            unused.push_back(it->second);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto* t : unused) t->release();
}

std::string TextureCache::getCachedTextureInfo() const {
    std::string out;
    char buf[512];
    for (const auto& kv : textures_) {
        // An entry longer than 511 characters is cut to fit the buffer.
        std::snprintf(buf, sizeof buf, "\"%s\" rc=%u name=%u %dx%d\n", kv.first.c_str(), kv.second->retainCount(),
                      kv.second->getName(), kv.second->getPixelsWide(), kv.second->getPixelsHigh());
        out += buf;
    }
    return out;
}

} // namespace engine
