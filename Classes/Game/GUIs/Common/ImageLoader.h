#pragma once
// Fetches a picture by address (the engine's HTTP client), keeps it as a file in the external
// storage folder (named by the MD5 of the address) and in the texture cache under the address,
// and hands a sprite of it to the event-tutorial dialog, or tells it the fetch failed. A cached
// file is read instead of fetching again. Main thread.
#include "engine/base/Ref.h"

#include <string>

class EventTutorial;
namespace engine {
class Sprite;
}

class ImageLoader : public engine::Ref {
public:
    static ImageLoader* create(); // autoreleased
    ~ImageLoader() override;

    virtual void onRequestImgCompleted(engine::Ref* client, engine::Ref* response);
    // The picture when its cache file is there (a new sprite), else nullptr and the fetch starts;
    // the picture then comes through onRequestImgCompleted.
    virtual engine::Sprite* getImage(std::string url);
    // The same, for that dialog (kept until another is given or the loader goes).
    virtual engine::Sprite* getImage(std::string url, EventTutorial* target);

    // The external storage folder, the MD5 of the address, ".jpg"; "" without a storage folder.
    static std::string cacheFilePath(const std::string& url);

    const std::string& getUrl() const { return url; }
    EventTutorial* getTarget() const { return target; }

protected:
    ImageLoader() = default;
    void load(std::string url);
    // A sprite of the cache file when it is there and a picture (a file that is not one is removed).
    engine::Sprite* spriteFromCacheFile(const std::string& path);
    // The first steps of an answer: logs, writes the cache file, enters the texture. False when the
    // answer carried nothing to show; else true, with `sprite` the picture (nullptr when the body
    // is not one) and `cached` whether the cache file now holds it.
    bool takeAnswer(engine::Ref* response, engine::Sprite*& sprite, bool& cached);

    std::string url;
    EventTutorial* target = nullptr;
};
