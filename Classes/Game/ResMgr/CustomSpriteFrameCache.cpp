/*
 * Loads sprite sheets into the engine's frame cache, putting DDS pictures into the texture cache
 * by hand, and throws out sheets that are no longer used. A load picks the language's plist, finds
 * its picture, registers the frames and records how many references those frames took on the
 * texture. The sweep compares that record with the live retain count, so a change to how one side
 * counts must be matched in the other. A separate set of ignored names, refreshed from the running
 * events, makes loads of those sheets do nothing.
 */
#include "Game/ResMgr/CustomSpriteFrameCache.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/ResMgr/CustomImage.h"
#include "engine/files/FileUtils.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/textures/PList.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

#include <algorithm>
#include <cctype>
#include <vector>

using engine::FileUtils;
using engine::SpriteFrameCache;
using engine::Texture2D;
using engine::TextureCache;

std::set<std::string> CustomSpriteFrameCache::ignoreList;
std::map<std::string, int> CustomSpriteFrameCache::frameRefCounts_;
// One extra reference for each load with keep set, which holds the texture back from the sweep
// until reset() lets go.
std::vector<engine::RefPtr<Texture2D>> CustomSpriteFrameCache::pinned_;
static const engine::ResetStep resetCache("CustomSpriteFrameCache", [] { CustomSpriteFrameCache::reset(); });

namespace {
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

void CustomSpriteFrameCache::addIgnore(const std::string& name) { ignoreList.insert(name); }
void CustomSpriteFrameCache::removeIgnore(const std::string& name) { ignoreList.erase(name); }
bool CustomSpriteFrameCache::isIgnored(const std::string& name) { return ignoreList.count(name) != 0; }

// Only later loads are affected; a sheet already loaded is not unloaded here when its event ends.
// The names must equal the ones callers pass to the loader, letter for letter.
void CustomSpriteFrameCache::checkIgnore() {
    GameDataMgr* data = GameDataMgr::getInstance();
    auto apply = [](bool running, std::initializer_list<const char*> sheets) {
        for (const char* s : sheets) {
            if (running)
                removeIgnore(s);
            else
                addIgnore(s);
        }
    };
    apply(data->isOlympusEvent(), {"tarn_gui/NewProject/olympus.plist", "tarn_gui/NewProject/olympus_pack.plist"});
    apply(data->isGoatEvent(), {"tarn_gui/NewProject/event_tet.plist"});
    apply(data->isRockMazeEvent(), {"tarn_gui/NewProject/rock_maze.plist"});
    apply(data->isResIslandEvent(), {"tarn_gui/NewProject/resource_island.plist"});
}

int CustomSpriteFrameCache::frameReferenceCount(const std::string& key) {
    auto it = frameRefCounts_.find(key);
    return it == frameRefCounts_.end() ? 0 : it->second;
}

void CustomSpriteFrameCache::reset() {
    ignoreList.clear();
    frameRefCounts_.clear();
    pinned_.clear();
}

// The caller passes in its one reference. On true it has been handed to the cache and must not be
// released again; on false, for a null texture or a path already cached, the caller still holds
// it.
bool CustomSpriteFrameCache::addToTextureCache(Texture2D* texture, const std::string& path) {
    if (!texture) {
        engine::logAssert("TextureCache: fileimage MUST not be NULL", __FUNCTION__, __LINE__);
        return false;
    }
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) full = path;
    auto* cache = TextureCache::getInstance();
    if (cache->getTextures().count(full)) return false;
    cache->addTexture(texture, full);
    texture->release(); // the caller's reference is now the cache's
    return true;
}

void CustomSpriteFrameCache::addDDSTexture(const std::string& path) {
    auto* picture = new CustomImage();
    if (picture->initWithImageFile(path)) {
        auto* texture = new S3TCTexture();
        if (texture->initWithImage(picture)) {
            if (!addToTextureCache(texture, path)) texture->release();
        } else {
            texture->release();
        }
    }
    picture->release();
}

void CustomSpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, bool keep, bool reload) {
    if (isIgnored(plistName)) return;
    std::string plist = plistName;
    size_t local = plist.find("local_img_vn.plist");
    if (local != std::string::npos) {
        auto* lm = LanguageManager::getInstance();
        // The language mark replaces the three characters after local_img: with a country id of
        // en, local_img_vn.plist becomes local_img_en.plist.
        if (lm->getCurrentLanguage() != LanguageManager::VIETNAMESE)
            plist.replace(local + std::string("local_img").size(), 3, "_" + lm->getCountryId());
    }
    auto* fu = FileUtils::getInstance();
    auto* frames = SpriteFrameCache::getInstance();
    std::string full = fu->fullPathForArt(plist);
    if (full.empty() && plist != plistName) {
        // A language without pictures of its own shows the default language's.
        engine::log("CustomSpriteFrameCache: no sheet %s, %s stands in", plist.c_str(), plistName.c_str());
        plist = plistName;
        full = fu->fullPathForArt(plist);
    }
    if (full.empty()) {
        engine::log("CustomSpriteFrameCache: no sheet %s", plist.c_str());
        return;
    }
    if (frames->isLoaded(full) && !reload) return;

    engine::ValueMap dict = engine::PList::dictionaryFromFile(full);
    std::string textureFile;
    bool named = false;
    auto meta = dict.find("metadata");
    if (meta != dict.end()) {
        const engine::ValueMap& m = meta->second.asValueMap();
        auto t = m.find("textureFileName");
        if (t != m.end() && !t->second.asString().empty()) {
            size_t slash = full.find_last_of('/');
            textureFile = (slash == std::string::npos ? std::string() : full.substr(0, slash + 1)) +
                          t->second.asString();
            named = true;
        }
    }
    if (!named) {
        size_t dot = full.find_last_of('.');
        textureFile = (dot == std::string::npos ? full : full.substr(0, dot)) + ".png";
        engine::log("CustomSpriteFrameCache: Trying to use file %s as texture", textureFile.c_str());
    }
    // Only a picture the plist names gets this second chance: a missing hero.png becomes hero.dds,
    // a missing hero.pvr.ccz becomes hero.pvr.ccz.dds.
    if (named && !fu->isFileExist(textureFile)) {
        if (textureFile.find(".png") != std::string::npos)
            textureFile.replace(textureFile.size() - 3, 3, "dds");
        else
            textureFile += ".dds";
    }

    Texture2D* texture = nullptr;
    if (lower(textureFile).find(".dds") != std::string::npos) {
        addDDSTexture(textureFile);
        texture = TextureCache::getInstance()->textureForKey(textureFile);
    } else {
        texture = TextureCache::getInstance()->addImage(textureFile);
    }
    if (!texture) {
        engine::log("CustomSpriteFrameCache: couldn't load texture %s", textureFile.c_str());
        return;
    }
    // The count is taken before the frames are added so that the difference is theirs alone: from
    // 1 to 13 means 12 references, added to what the key already had.
    unsigned before = texture->retainCount();
    frames->addSpriteFramesWithFile(full, texture);
    std::string key = TextureCache::getInstance()->keyForTexture(texture);
    frameRefCounts_[key] += static_cast<int>(texture->retainCount() - before);
    // Pinned after the difference is taken, so this reference stays out of the record. The sweep
    // then sees 12 + 1 + 1 = 14 where it looks for 13 and passes the texture over.
    if (keep) pinned_.emplace_back(texture);
}

void CustomSpriteFrameCache::removeUnusedTextures() {
    auto* cache = TextureCache::getInstance();
    if (cache->count() == 0) return;
    std::vector<std::string> sweep;
    // The 1 is the cache's own reference. A match means that only the cache and the sheet's frames
    // hold the texture; a sprite that retains it adds one and so keeps it.
    for (const auto& kv : cache->getTextures())
        if (static_cast<int>(kv.second->retainCount()) == frameReferenceCount(kv.first) + 1) sweep.push_back(kv.first);
    auto* frames = SpriteFrameCache::getInstance();
    for (const auto& key : sweep) {
        engine::log("CustomSpriteFrameCache: remove %s", key.c_str());
        std::string sheet = key;
        if (endsWith(sheet, ".pvr.ccz"))
            sheet.resize(sheet.size() - 8);
        else if (endsWith(sheet, ".png"))
            sheet.resize(sheet.size() - 4);
        sheet += ".plist";
        if (frames->isLoaded(sheet)) {
            // Dropping the frames gives back their references, so the record goes with them;
            // otherwise a later load would add to a stale number.
            frames->removeSpriteFramesFromFile(sheet);
            frameRefCounts_.erase(key);
        }
    }
    // Has to come last: only once the frames are gone is the cache the sole holder, which is what
    // makes the engine drop a texture.
    cache->removeUnusedTextures();
}
