#pragma once
// Sprite frames by name, loaded from property-list sprite sheets (frame formats 0 to 3). The
// cache holds one reference on each frame; each frame holds its texture. Creating the cache
// makes Sprite::createWithSpriteFrameName look frames up here.
#include "engine/textures/Texture2D.h"
#include "engine/base/Value.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // The sheet's texture is "metadata"."textureFileName" beside the sheet, else the sheet's
    // name with ".png". A sheet already loaded is not read again.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Registers the frames of a parsed sheet for a texture; returns the names added.
    std::vector<std::string> addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // nullptr (with a log line) when there is no such frame.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    SpriteFrame* getSpriteFrameByName(const std::string& name) const { return spriteFrameByName(name); }
    bool hasSpriteFrame(const std::string& name) const;
    // Changes whenever frames may have been added (any cache, any time): a name found missing
    // before may be there since.
    static unsigned long long generation();
    // Changes whenever frames may have been added, replaced or removed, or the cache made or
    // destroyed: a frame pointer found before is still the one of its name while it stays.
    static unsigned long long revision();

    void removeSpriteFrameByName(const std::string& name);
    // The frames a sheet file registered (read again from the file when it was not loaded here).
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    // Frames nobody but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    // Loaded-sheet bookkeeping, by the sheet's full path.
    bool isLoaded(const std::string& plistFullPath) const { return loaded_.count(plistFullPath) != 0; }
    void markLoaded(const std::string& plistFullPath) { loaded_.insert(plistFullPath); }
    size_t count() const { return frames_.size(); }
    const std::map<std::string, SpriteFrame*>& getSpriteFrames() const { return frames_; }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    void removeNames(const std::vector<std::string>& names);

    std::map<std::string, SpriteFrame*> frames_;
    std::map<std::string, std::string> aliases_;
    std::set<std::string> loaded_;
    std::map<std::string, std::vector<std::string>> framesOfFile_;
};

} // namespace engine
