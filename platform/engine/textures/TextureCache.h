#pragma once
// Textures by the full path of their picture (or any key a caller chooses). The cache holds one
// reference on each; removeUnusedTextures drops those nobody else holds. Pictures can also be
// decoded on a worker thread, the texture being made on the main thread in a later frame.
// Creating the cache makes Sprite::create(file) load through it.
#include "engine/base/Ref.h"
#include "engine/textures/Texture2D.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class Image;

class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // The texture of the picture file, decoded on first use; nullptr when the file is missing or
    // not a picture. The cache holds it (the caller does not own a reference).
    Texture2D* addImage(const std::string& path);
    // A texture made from a decoded picture, kept under `key`; the picture keeps its pixels.
    Texture2D* addImage(Image* image, const std::string& key);
    // Keeps a texture the caller made under `key`, taking its own reference; false (and nothing
    // changes) when `key` is taken.
    bool addTexture(Texture2D* texture, const std::string& key);

    // Decodes on the worker thread; the callback runs on the main thread with the texture, or
    // with nullptr when the picture could not be had. A cached texture answers in the next frame.
    using AsyncCallback = std::function<void(Texture2D*)>;
    void addImageAsync(const std::string& path, AsyncCallback callback);
    // The same, calling target->selector(texture); the target is retained until then.
    void addImageAsync(const std::string& path, Ref* target, SEL_CallFuncO selector);
    // Requests not delivered yet.
    size_t pendingAsyncCount() const { return pending_; }

    // By key as stored, or by the full path of a file name.
    Texture2D* textureForKey(const std::string& key) const;
    std::string keyForTexture(const Texture2D* texture) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Drops every texture whose only reference is the cache's.
    void removeUnusedTextures();

    // Changes whenever textures may have been removed, or the cache made or destroyed: a texture
    // found under a key before is still the one of that key while this stays (a key once taken
    // keeps its texture until it is removed).
    static unsigned long long revision();

    const std::map<std::string, Texture2D*>& getTextures() const { return textures_; }
    size_t count() const { return textures_.size(); }
    std::string getCachedTextureInfo() const;

private:
    TextureCache();
    ~TextureCache();

    struct Request {
        std::string path;
        std::string fullPath;
        AsyncCallback callback;
    };
    struct Result {
        Request request;
        Image* image = nullptr; // made on the worker, never autoreleased, freed on the main thread
        bool decoded = false;
    };

    // addImage of a picture; with takePixels the texture takes them over, leaving it empty.
    Texture2D* keep(Image* image, const std::string& key, bool takePixels);
    void workerLoop();
    void drain(float dt);
    std::string resolve(const std::string& key) const;

    std::map<std::string, Texture2D*> textures_;

    std::thread worker_;
    std::mutex requestMutex_;
    std::condition_variable requestCv_;
    std::deque<Request> requests_;
    bool quit_ = false;
    std::mutex resultMutex_;
    std::deque<Result> results_;
    size_t pending_ = 0;
};

} // namespace engine
