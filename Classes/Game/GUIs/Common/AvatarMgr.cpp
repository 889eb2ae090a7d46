/*
 * Hands out a sprite at once and fetches missing pictures one request at a time. `currentUrl` is
 * both the address being fetched and the busy mark: empty means idle. getAvatar() sends a request
 * when idle and queues it otherwise; repondAvatar() puts the answer into the texture cache,
 * refreshes the row that asked and moves on through serveNext(). If the invitation list is not in
 * the running scene when an answer comes, the queue is dropped and the manager is idle again.
 */
#include "Game/GUIs/Common/AvatarMgr.h"

#include "Game/GUIs/Friends/InviteFriendGUI.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Image.h"
#include "engine/textures/TextureCache.h"

namespace {
// Walks up the parents until it meets the running scene, so a node under another scene gives
// false, as a null node does.
bool inRunningScene(engine::Node* node) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!node || !running || !node->isRunning()) return false;
    for (engine::Node* n = node; n; n = n->getParent())
        if (n == running) return true;
    return false;
}
} // namespace

engine::Sprite* AvatarMgr::getAvatar(const std::string& url, int cell) {
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->textureForKey(url))
        return engine::Sprite::createWithTexture(texture);
    // A friend without a picture keeps the placeholder: there is nothing to fetch.
    if (url.empty()) return engine::Sprite::createWithSpriteFrameName(kPlaceholderFrame);
    if (!currentUrl.empty()) {
        waiting.push_back({url, cell});
        // With seven already waiting, an eighth goes to the back and the oldest leaves the front;
        // that row has to ask again to get its picture.
        if (waiting.size() > kMaxWaiting) waiting.pop_front();
    } else {
        doRequestAvatar({url, cell});
    }
    return engine::Sprite::createWithSpriteFrameName(kPlaceholderFrame);
}

void AvatarMgr::doRequestAvatar(const AvatarReq& request) {
    // Marks the manager busy before the request goes out, so later calls to getAvatar() queue up.
    currentUrl = request.url;
    currentCell = request.cell;
    auto* http = engine::HttpRequest::create();
    http->setUrl(request.url);
    http->setRequestType(engine::HttpRequest::Type::GET);
    http->setTag("avatar");
    http->setResponseCallback(this, httpresponse_selector(AvatarMgr::repondAvatar));
    engine::HttpClient::getInstance()->send(http);
}

void AvatarMgr::repondAvatar(engine::Ref*, engine::Ref* object) {
    // An answer to a manager that has since been destroyed has no one to serve.
    if (getCurInstance() != this) return;
    auto* response = static_cast<engine::HttpResponse*>(object);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // An address can be queued more than once; if its picture is in the cache by now, the answer
    // is not decoded again and nothing is logged.
    if (response && response->isSucceed() && response->getResponseCode() == 200 && !currentUrl.empty() &&
        !cache->textureForKey(currentUrl)) {
        const std::vector<char>& body = *response->getResponseData();
        engine::Image* image = engine::Image::create();
        if (image->initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size()))
            cache->addImage(image, currentUrl);
        else
            engine::log("AvatarMgr: the answer for %s is not a picture", currentUrl.c_str());
    } else if (!response || !response->isSucceed() || response->getResponseCode() != 200) {
        engine::log("AvatarMgr: no picture for %s (%d)", currentUrl.c_str(),
                    response ? response->getResponseCode() : -1);
    }

    InviteFriendGUI* screen = InviteFriendGUI::getCurInstance();
    if (!inRunningScene(screen)) {
        InviteFriendGUI::destroy();
        currentUrl.clear();
        // The rows that asked are gone with their screen; a screen opened again asks anew.
        waiting.clear();
        return;
    }
    // The row is refreshed after a failure too. `currentUrl` is still set at this point, so a
    // picture asked for during the refresh joins the queue that serveNext() reads next.
    screen->updateCell(currentCell);
    serveNext();
}

void AvatarMgr::serveNext() {
    if (waiting.empty()) {
        currentUrl.clear();
        return;
    }
    // Copied, because pop_back() would end the life of a referenced element.
    AvatarReq next = waiting.back();
    waiting.pop_back();
    doRequestAvatar(next);
}
