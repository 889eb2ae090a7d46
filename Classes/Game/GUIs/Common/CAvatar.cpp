/*
 * Shows a picture from a local file and downloads it when the file is missing or unreadable, with
 * a default picture in the meantime. create() with an address and setImage() both lead to
 * showOrFetch(), which tries the file first. A finished download comes back through
 * onFinishDownload(), which keeps the path and schedules updateImage(); that reads the file
 * through the texture cache and puts it on the sprite. A failed download leaves the present
 * picture in place.
 */
#include "Game/GUIs/Common/CAvatar.h"

#include "Engine/Network/CDownloadFile.h"
#include "Engine/Utility/ScreenUtils.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

#include <cstring>
#include <filesystem>

namespace {
// Autorelease comes only after a successful init, so a failed avatar can be deleted here directly
// and the caller gets null.
template <class F> CAvatar* make(F&& initFn) {
    auto* avatar = new CAvatar();
    if (initFn(avatar)) {
        avatar->autorelease();
        return avatar;
    }
    delete avatar;
    return nullptr;
}

// Rejects a texture without area as well as a null one, so no empty rectangle is set on the
// sprite.
bool usable(engine::Texture2D* texture) {
    return texture && texture->getContentSize().width > 0 && texture->getContentSize().height > 0;
}

bool isFile(const std::string& path) {
    // With an error code the check returns false on a file system error instead of throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}
} // namespace

CAvatar* CAvatar::create(engine::Texture2D* texture) {
    if (!usable(texture)) return nullptr;
    return make([&](CAvatar* a) {
        return a->initWithTexture(
            texture, engine::Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
    });
}

CAvatar* CAvatar::createWithSpriteFrame(const char* frameName) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName ? frameName : "");
    if (!frame) {
        engine::log("CAvatar: no sprite frame %s", frameName ? frameName : "");
        return nullptr;
    }
    return make([&](CAvatar* a) {
        if (!a->initWithSpriteFrame(frame)) return false;
        a->source_ = frameName;
        return true;
    });
}

CAvatar* CAvatar::create(const char* fileName, const char* url) {
    engine::log("=====download URL= %s", url ? url : "");
    const std::string local = filePathFromUrl(fileName, url);
    // The default picture goes on before anything is fetched, so the avatar can be shown at once.
    // If even that fails there is no avatar.
    CAvatar* avatar = make([](CAvatar* a) { return a->initWithDefaultPicture(); });
    if (!avatar) return nullptr;
    // Without an address the default stays, even when a local file of that name exists.
    if (url && *url) avatar->showOrFetch(local, url);
    return avatar;
}

bool CAvatar::initWithDefaultPicture() {
    // Made first so that pictures are read through it and have their sizes.
    engine::TextureCache::getInstance();
    // The default is tried as a file first and then, under the same name, as a sprite frame.
    if (initWithFile(ScreenUtils::fileFull(kDefaultPicture))) return true;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kDefaultPicture);
    if (!frame || !initWithSpriteFrame(frame)) {
        engine::log("CAvatar: no default picture %s", kDefaultPicture);
        return false;
    }
    source_ = kDefaultPicture;
    return true;
}

void CAvatar::setImage(const char* fileName, const char* url) {
    if (!url || !*url) return;
    // The mark may stand anywhere in the address; such an address gets the default frame and
    // starts no download.
    if (std::strstr(url, kNpcMark)) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kDefaultPicture);
        if (!frame) {
            engine::log("CAvatar: no sprite frame %s", kDefaultPicture);
            return;
        }
        setDisplayFrame(frame);
        source_ = kDefaultPicture;
        return;
    }
    showOrFetch(filePathFromUrl(fileName, url), url);
}

// The path depends on the file name alone: "face.png" gives the writable path plus "face.png",
// while "a/face.png" is refused. The empty result of a refusal tells showOrFetch() to do nothing.
std::string CAvatar::filePathFromUrl(const char* fileName, const char* /*url*/) {
    const std::string name = fileName ? fileName : "";
    // The name comes with a player's data: it must not reach outside the writable folder.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) {
        engine::log("CAvatar: refused file name \"%s\"", name.c_str());
        return "";
    }
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

void CAvatar::showOrFetch(const std::string& local, const char* url) {
    if (local.empty()) return;
    // A file that turns out not to be a picture has been deleted by the time this falls through,
    // and the download then fetches it anew.
    if (isFile(local) && takePictureFile(local)) return;
    CDownloadFile::shared()->downloadFile(url, local.c_str(), this);
}

bool CAvatar::takePictureFile(const std::string& path) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // A file replaced since it was first read is read again.
    cache->removeTextureForKey(path);
    engine::Texture2D* texture = cache->addImage(path);
    if (!usable(texture)) {
        engine::log("CAvatar: %s is not a picture", path.c_str());
        // Deleting the bad file keeps the next request from reading it again; a failed deletion is
        // ignored.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return false;
    }
    checkAndSetTexture(texture);
    return true;
}

void CAvatar::onFinishDownload(DownloadResult result, const char* /*url*/, const char* path) {
    engine::log("=========CAvantar:onFinishDownload:=================");
    switch (result) {
    case DownloadResult::SUCCESS:
        engine::log("=========CAvantar:onFinishDownload: OK=================");
        // A null path becomes an empty one, which updateImage() passes over.
        filePath = path ? path : "";
        // The picture is not read inside the download callback but in updateImage(), kUpdateDelay
        // later.
        scheduleOnce(static_cast<engine::SEL_SCHEDULE>(&CAvatar::updateImage), kUpdateDelay);
        break;
    case DownloadResult::ERROR: engine::log("=========CAvantar:onFinishDownload: ERROR================="); break;
    case DownloadResult::WRITE_ERROR:
        engine::log("=========CAvantar:onFinishDownload: WRITE_ERROR=================");
        break;
    }
}

void CAvatar::updateImage(float) {
    // Checked again because the file may have gone during the delay. If it cannot be used, the
    // sprite keeps what it shows.
    if (isFile(filePath)) takePictureFile(filePath);
}

void CAvatar::checkAndSetTexture(engine::Texture2D* texture) {
    if (!usable(texture)) return;
    setTexture(texture);
    // The new picture may differ in size from the old one, so the rectangle is set to the whole
    // texture; otherwise the sprite would keep the old area.
    setTextureRect(engine::Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
    source_ = engine::TextureCache::getInstance()->keyForTexture(texture);
}

// A pending updateImage goes with the sprite (the engine forgets a freed target's callbacks),
// and the downloader forgets it as a handler.
CAvatar::~CAvatar() = default;
