/*
 * Reads sprite sheets into named frames that share the sheet's texture, and serves them by name or
 * alias. A sheet is resolved to its full path, parsed to a dictionary, paired with a texture and
 * turned into frames; the names it added are kept under that path so the sheet can be unloaded
 * later. Removal by name, file, texture or lack of use ends in removeNames, which gives back the
 * cache's references. Two counters outlive the instance and tell callers when a remembered miss or
 * a remembered pointer must be looked up again.
 */
#include "engine/textures/SpriteFrameCache.h"

#include "engine/files/FileUtils.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/textures/PList.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"

#include <cstdlib>

namespace engine {
namespace {
SpriteFrameCache* s_frames = nullptr;
// Never reset: a value is only compared with an earlier one.
unsigned long long s_generation = 0;
// Moves on removal and destruction too, while s_generation moves only when a cache is made or
// frames are added.
unsigned long long s_revision = 0;

std::string directoryOf(const std::string& path) {
    // The slash is kept, so a file name can be appended directly: "art/ui/a.plist" gives
    // "art/ui/", and a bare "a.plist" gives an empty string.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPng(const std::string& plist) {
    // A dot before the last slash belongs to a directory and is no extension: "v1.2/hero" gives
    // "v1.2/hero.png", while "ui/a.plist" gives "ui/a.png".
    size_t dot = plist.find_last_of('.');
    size_t slash = plist.find_last_of('/');
    std::string base = (dot == std::string::npos || (slash != std::string::npos && dot < slash)) ? plist
                                                                                                 : plist.substr(0, dot);
    return base + ".png";
}
} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!s_frames) {
        s_frames = new SpriteFrameCache();
        ++s_generation;
        ++s_revision;
        // Asks hasSpriteFrame first, so a missing name yields nullptr without the log line
        // spriteFrameByName would write. It reads s_frames at each call and so holds no pointer to
        // a particular instance.
        Sprite::setFrameLoader([](const std::string& name) {
            return s_frames && s_frames->hasSpriteFrame(name) ? s_frames->spriteFrameByName(name) : nullptr;
        });
        InstanceRegistry::add("SpriteFrameCache", &SpriteFrameCache::destroyInstance);
    }
    return s_frames;
}

void SpriteFrameCache::destroyInstance() {
    if (!s_frames) return;
    // The loader and the global pointer are cleared before the delete, so code that runs while
    // frames are released cannot reach a cache that is being destroyed.
    Sprite::setFrameLoader(nullptr);
    SpriteFrameCache* c = s_frames;
    s_frames = nullptr;
    delete c;
    ++s_revision;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string full = FileUtils::getInstance()->fullPathForArt(plist);
    if (full.empty()) {
        engine::log("SpriteFrameCache: no sheet %s", plist.c_str());
        return;
    }
    // Checked on the resolved path, so different spellings that resolve to the same file load it
    // once.
    if (isLoaded(full)) return;
    ValueMap dict = PList::dictionaryFromFile(full);
    std::string textureFile;
    auto meta = dict.find("metadata");
    if (meta != dict.end()) {
        const ValueMap& m = meta->second.asValueMap();
        auto t = m.find("textureFileName");
        // The texture name is taken relative to the sheet: "art/ui/a.plist" naming "a.png" loads
        // "art/ui/a.png".
        if (t != m.end()) textureFile = directoryOf(full) + t->second.asString();
    }
    if (textureFile.empty()) {
        textureFile = withPng(full);
        engine::log("SpriteFrameCache: Trying to use file %s as texture", textureFile.c_str());
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    // Returning before markLoaded lets a later call try the same sheet again.
    if (!texture) {
        engine::log("SpriteFrameCache: Couldn't load texture %s", textureFile.c_str());
        return;
    }
    framesOfFile_[full] = addSpriteFramesWithDictionary(dict, texture);
    markLoaded(full);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName) {
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFileName);
    if (!texture) {
        engine::log("SpriteFrameCache: couldn't load texture file %s", textureFileName.c_str());
        return;
    }
    addSpriteFramesWithFile(plist, texture);
}

// Unlike the overload without a texture, this one does not ask isLoaded and parses the sheet each
// time. Names still registered are skipped and keep their old texture; only newly added names are
// appended to the file's list.
void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    if (full.empty() || !texture) return;
    ValueMap dict = PList::dictionaryFromFile(full);
    auto names = addSpriteFramesWithDictionary(dict, texture);
    auto& list = framesOfFile_[full];
    list.insert(list.end(), names.begin(), names.end());
    markLoaded(full);
}

std::vector<std::string> SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dict, Texture2D* texture) {
    std::vector<std::string> added;
    if (!texture) return added;
    // A sheet without metadata, or without a format entry in it, is read as format 0.
    int format = 0;
    auto meta = dict.find("metadata");
    if (meta != dict.end()) {
        const ValueMap& m = meta->second.asValueMap();
        auto f = m.find("format");
        if (f != m.end()) format = f->second.asInt();
    }
    if (format < 0 || format > 3) {
        engine::log("SpriteFrameCache: unsupported sheet format %d", format);
        return added;
    }
    auto framesIt = dict.find("frames");
    if (framesIt == dict.end()) return added;
    for (const auto& kv : framesIt->second.asValueMap()) {
        const ValueMap& fd = kv.second.asValueMap();
        auto get = [&fd](const char* k) {
            auto it = fd.find(k);
            return it == fd.end() ? Value() : it->second;
        };
        if (frames_.count(kv.first)) continue; // the first sheet to name a frame keeps it
        SpriteFrame* frame = nullptr;
        if (format == 0) {
            float x = get("x").asFloat(), y = get("y").asFloat(), w = get("width").asFloat(),
                  h = get("height").asFloat();
            float ox = get("offsetX").asFloat(), oy = get("offsetY").asFloat();
            // The sign of the original size is dropped. When both sides are zero,
            // SpriteFrame::create uses the size of the rect instead.
            int ow = std::abs(get("originalWidth").asInt()), oh = std::abs(get("originalHeight").asInt());
            frame = SpriteFrame::create(texture, Rect(x, y, w, h), false, Vec2(ox, oy),
                                        Size(static_cast<float>(ow), static_cast<float>(oh)));
        } else if (format == 1 || format == 2) {
            Rect r = PList::rectFromString(get("frame").asString());
            // Only format 2 reads the rotation flag; a format 1 frame is always upright.
            bool rotated = format == 2 && get("rotated").asBool();
            Vec2 offset = PList::pointFromString(get("offset").asString());
            Size source = PList::sizeFromString(get("sourceSize").asString());
            frame = SpriteFrame::create(texture, r, rotated, offset, source);
        } else {
            Size size = PList::sizeFromString(get("spriteSize").asString());
            Vec2 offset = PList::pointFromString(get("spriteOffset").asString());
            Size source = PList::sizeFromString(get("spriteSourceSize").asString());
            Rect tr = PList::rectFromString(get("textureRect").asString());
            bool rotated = get("textureRotated").asBool();
            // The position comes from textureRect but the size from spriteSize: {{10,20},{30,40}}
            // with {28,38} gives the rect 10, 20, 28, 38.
            frame = SpriteFrame::create(texture, Rect(tr.origin.x, tr.origin.y, size.width, size.height), rotated,
                                        offset, source);
            for (const auto& a : get("aliases").asValueVector()) aliases_[a.asString()] = kv.first;
        }
        frame->setName(kv.first);
        // The frame comes from create autoreleased; this is the cache's own reference, given back
        // on removal or replacement.
        frame->retain();
        frames_[kv.first] = frame;
        added.push_back(kv.first);
    }
    // The counters move once per sheet, and not at all when each name was already taken.
    if (!added.empty()) {
        ++s_generation;
        ++s_revision;
    }
    return added;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old frame is released, since both may be the same object.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) it->second->release();
    frame->setName(name);
    frames_[name] = frame;
    ++s_generation;
    ++s_revision;
}

unsigned long long SpriteFrameCache::generation() { return s_generation; }
unsigned long long SpriteFrameCache::revision() { return s_revision; }

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const {
    if (frames_.count(name)) return true;
    auto a = aliases_.find(name);
    // An alias stores a name and not a frame, so it can outlive its target; it counts only while
    // that target is registered.
    return a != aliases_.end() && frames_.count(a->second);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        // A real frame name wins over an alias of the same spelling, and an alias is followed one
        // step only.
        auto a = aliases_.find(name);
        if (a != aliases_.end()) it = frames_.find(a->second);
    }
    if (it == frames_.end()) {
        engine::log("SpriteFrameCache: Frame '%s' not found", name.c_str());
        return nullptr;
    }
    return it->second;
}

void SpriteFrameCache::removeNames(const std::vector<std::string>& names) {
    // Moves even if none of the names is found; callers then merely look up again.
    ++s_revision;
    for (const auto& n : names) {
        auto it = frames_.find(n);
        if (it == frames_.end()) continue;
        SpriteFrame* f = it->second;
        // Erased before the release, so the map never holds a pointer to a destroyed frame.
        frames_.erase(it);
        f->release();
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    std::string key = name;
    auto a = aliases_.find(name);
    if (a != aliases_.end()) {
        // The target is copied before its alias entry is erased. Removing by alias thus removes
        // the real frame, and its other aliases stop resolving.
        key = a->second;
        aliases_.erase(a);
    }
    removeNames({key});
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    if (full.empty()) full = plist;
    auto it = framesOfFile_.find(full);
    if (it != framesOfFile_.end()) {
        // The list holds only names this sheet added, so a frame it skipped because another sheet
        // had the name stays.
        removeNames(it->second);
        framesOfFile_.erase(it);
    } else {
        std::vector<std::string> names;
        ValueMap dict = PList::dictionaryFromFile(full);
        auto f = dict.find("frames");
        if (f != dict.end())
            for (const auto& kv : f->second.asValueMap()) names.push_back(kv.first);
        removeNames(names);
    }
    // Forgetting the path lets the next load read the sheet again.
    loaded_.erase(full);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    // Names are gathered first because removeNames erases from the map being walked here.
    std::vector<std::string> names;
    for (const auto& kv : frames_)
        if (kv.second->getTexture() == texture) names.push_back(kv.first);
    removeNames(names);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::vector<std::string> names;
    // A count of one is the cache's own reference, so nobody else holds the frame.
    for (const auto& kv : frames_)
        if (kv.second->retainCount() == 1) names.push_back(kv.first);
    removeNames(names);
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, SpriteFrame*> all;
    // Emptying the member first means that code run by a release sees a cache without frames.
    all.swap(frames_);
    ++s_revision;
    for (auto& kv : all) kv.second->release();
    aliases_.clear();
    loaded_.clear();
    framesOfFile_.clear();
}

} // namespace engine
