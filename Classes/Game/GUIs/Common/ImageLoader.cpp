/*
 * Turns an address into a sprite, from the cache file at once or from the network later. getImage
 * tries the file first and otherwise lets load send a request whose answer enters at
 * onRequestImgCompleted; takeAnswer then decodes it, files it and makes the sprite, and the dialog
 * is told the outcome. The field url ties the two halves together: load sets it and the answer is
 * stored under it, so a loader serves one fetch at a time.
 */
#include "Game/GUIs/Common/ImageLoader.h"

#include "Engine/Utility/PlatformUtil.h"
#include "Game/GUIs/Event/EventTutorial.h"
#include "engine/base/Log.h"
#include "engine/base/Md5.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Image.h"
#include "engine/textures/TextureCache.h"

#include <filesystem>
#include <fstream>

namespace {
bool isFile(const std::string& path) {
    // With an error code passed in, an unreadable path yields false instead of throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Through a temporary file renamed only when whole: a failed write leaves no cache file.
bool writeWhole(const std::string& path, const std::vector<char>& bytes) {
    // The temporary name lies in the same folder as the target, so the rename stays within one
    // file system.
    const std::string part = path + ".part";
    std::error_code ec;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a full disk may show only here. The stream keeps any
        // earlier failure too, so the one test below covers opening, writing and closing.
        out.close();
        if (!out) {
            std::filesystem::remove(part, ec);
            return false;
        }
    }
    // An existing file of that name is replaced by the rename.
    std::filesystem::rename(part, path, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}
} // namespace

ImageLoader* ImageLoader::create() {
    auto* loader = new ImageLoader();
    loader->autorelease();
    return loader;
}

ImageLoader::~ImageLoader() {
    // Gives back the reference that getImage took on the dialog.
    if (target) target->release();
}

std::string ImageLoader::cacheFilePath(const std::string& url) {
    const std::string folder = PlatformUtil::getExternalStorageDirectory();
    if (folder.empty()) return "";
    // Nothing is put between folder and hash, so the folder must end in its own separator:
    // "/data/" gives "/data/", 32 hex digits, then ".jpg". The ending is the same whatever the
    // picture's format.
    return folder + engine::md5Hex(url) + ".jpg";
}

engine::Sprite* ImageLoader::spriteFromCacheFile(const std::string& path) {
    if (!isFile(path)) return nullptr;
    // The texture is keyed by file path here, but by address in takeAnswer.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (!texture) {
        engine::log("ImageLoader: %s is not a picture", path.c_str());
        std::error_code ec;
        // With the bad file gone, getImage goes on to fetch the picture anew instead of meeting
        // the same file at each call.
        std::filesystem::remove(path, ec);
        return nullptr;
    }
    return engine::Sprite::createWithTexture(texture);
}

engine::Sprite* ImageLoader::getImage(std::string address) {
    const std::string path = cacheFilePath(address);
    if (engine::Sprite* sprite = spriteFromCacheFile(path)) {
        engine::log("ImageLoader %s", path.c_str());
        return sprite;
    }
    // An empty address starts no fetch, so after this nullptr no answer will follow.
    if (!address.empty()) load(address);
    return nullptr;
}

engine::Sprite* ImageLoader::getImage(std::string address, EventTutorial* dialog) {
    // Retained before the old one is released: when the same dialog is given twice, releasing
    // first could destroy it. A null dialog clears the target, and answers then go to
    // EventTutorial::getInstance().
    if (dialog) dialog->retain();
    if (target) target->release();
    target = dialog;
    return getImage(std::move(address));
}

void ImageLoader::load(std::string address) {
    url = std::move(address);
    auto* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setTag("image");
    request->setResponseCallback(this, httpresponse_selector(ImageLoader::onRequestImgCompleted));
    engine::HttpClient::getInstance()->send(request);
}

bool ImageLoader::takeAnswer(engine::Ref* object, engine::Sprite*& sprite, bool& cached) {
    // Both results are reset first, so every early return leaves them defined.
    sprite = nullptr;
    cached = false;
    engine::log("ImageLoader onRequestImgCompleted");
    auto* response = static_cast<engine::HttpResponse*>(object);
    if (!response) return false;
    engine::log("onHttpRequestComplete - Response code: %lu", static_cast<unsigned long>(response->getResponseCode()));
    // A transfer can succeed and still bring an error page, such as a 404, hence the check of the
    // code as well.
    if (!response->isSucceed() || response->getResponseCode() != 200) {
        engine::log("onHttpRequestComplete - Response failed!");
        engine::log("onHttpRequestComplete - Error buffer : %s", response->getErrorBuffer().c_str());
        return false;
    }
    const std::vector<char>& body = *response->getResponseData();
    // Decoded first: a body that is not a picture is neither kept as a file nor cached.
    engine::Image* image = engine::Image::create();
    if (!image->initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size())) {
        engine::log("ImageLoader: the answer for %s is not a picture", url.c_str());
        return true;
    }
    PlatformUtil::createResFolder();
    const std::string path = cacheFilePath(url);
    // Keeping the file is optional: without a folder, or after a failed write, `cached` stays
    // false and the sprite is still made.
    if (path.empty())
        engine::log("ImageLoader: no storage folder, %s is not kept", url.c_str());
    else if (!(cached = writeWhole(path, body)))
        engine::log("ImageLoader: cannot write %s", path.c_str());
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // A texture already held for this address is reused, so repeated fetches share one.
    engine::Texture2D* texture = cache->textureForKey(url);
    if (!texture) texture = cache->addImage(image, url);
    sprite = engine::Sprite::createWithTexture(texture);
    return true;
}

void ImageLoader::onRequestImgCompleted(engine::Ref*, engine::Ref* response) {
    engine::Sprite* sprite = nullptr;
    bool cached = false;
    // Runs before the dialog is looked up, so file and texture are kept even when no dialog is
    // there to show them.
    const bool answered = takeAnswer(response, sprite, cached);
    EventTutorial* dialog = target ? target : EventTutorial::getInstance();
    if (!dialog) return;
    // A failed fetch is told too: the dialog stops waiting for it.
    if (answered && sprite)
        dialog->updateImage(sprite);
    else
        dialog->imageFailed();
}
