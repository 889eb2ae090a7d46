#pragma once
// Sprite sheets in front of the engine's caches: sheets of events not running are skipped, the
// localised sheet follows the language, DDS sheets load through S3TCTexture, a sheet's texture
// can be pinned, and a sweep frees textures that only their own frames still hold.
#include "engine/textures/Texture2D.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class CustomSpriteFrameCache {
public:
    static void addSpriteFramesWithFile(const std::string& plist, bool keep = false, bool reload = false);
    // Hands the caller's reference to the texture cache when nothing is kept under the full path
    // of `path` yet; otherwise nothing changes. Returns whether the cache took it.
    static bool addToTextureCache(engine::Texture2D* texture, const std::string& path);
    static void addDDSTexture(const std::string& path);
    static void addIgnore(const std::string& name);
    static void removeIgnore(const std::string& name);
    static bool isIgnored(const std::string& name);
    // Brings the ignore list in step with the events that are running: a stopped event's sheets
    // are ignored, a running one's loaded again.
    static void checkIgnore();
    static void removeUnusedTextures();

    // How many references a texture (by cache key) gained from its own frames.
    static int frameReferenceCount(const std::string& textureKey);
    // Forgets every list and count and lets go of the pinned textures (exit, tests).
    static void reset();

    static std::set<std::string> ignoreList;

private:
    static std::map<std::string, int> frameRefCounts_;
    // Textures of sheets loaded with the keep flag, one reference each.
    static std::vector<engine::RefPtr<engine::Texture2D>> pinned_;
};
