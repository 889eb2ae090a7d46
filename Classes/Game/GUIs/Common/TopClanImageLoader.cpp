/*
 * Serves the picture from its cache file when the start stored for its address is not older than
 * the configured tournament start, and otherwise fetches it. getImage returns a sprite only on a
 * cache hit; a fetched picture arrives later in onRequestImgCompleted, which hands it to the
 * tutorial dialog, if there is one, and stores the start under the MD5 key that getImage reads.
 */
#include "Game/GUIs/Common/TopClanImageLoader.h"

#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Clan/TopClanTutorialDialog.h"
#include "engine/base/Log.h"
#include "engine/base/Md5.h"
#include "engine/files/UserDefault.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {
// The tournament start kept with the picture; text that is not a number counts as never.
long long storedStart(const std::string& key) {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(key.c_str(), "0");
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    // For empty text strtoll also stops at the terminator, so that case needs its own test. "12a"
    // and numbers out of range give 0 too.
    if (text.empty() || *end != '\0' || errno == ERANGE) return 0;
    return value;
}
} // namespace

TopClanImageLoader* TopClanImageLoader::create() {
    auto* loader = new TopClanImageLoader();
    loader->autorelease();
    return loader;
}

engine::Sprite* TopClanImageLoader::getImage(std::string address) {
    const std::string key = engine::md5Hex(address);
    const long long lastEvent = storedStart(key);
    const int config = EventConfig::clanTournamentStart;
    // A picture stored with start 500 is stale once the configured start is 600, even if its file
    // is still there.
    const bool fresh = lastEvent >= config;
    engine::log("lastEvent = %d, config= %d, logic=%d",
                static_cast<int>(lastEvent < INT_MIN   ? INT_MIN
                                 : lastEvent > INT_MAX ? INT_MAX
                                                       : lastEvent),
                config, fresh ? 1 : 0);
    if (fresh) {
        const std::string path = cacheFilePath(address);
        if (engine::Sprite* sprite = spriteFromCacheFile(path)) {
            engine::log("ImageLoader getImage %s", path.c_str());
            return sprite;
        }
    }
    if (!address.empty()) {
        engine::log("TopClanImageLoader_getImage url=%s", address.c_str());
        load(address);
    }
    return nullptr;
}

void TopClanImageLoader::onRequestImgCompleted(engine::Ref*, engine::Ref* response) {
    engine::Sprite* sprite = nullptr;
    bool cached = false;
    const bool answered = takeAnswer(response, sprite, cached);
    // Told before the early return below, so that the dialog also hears of a request without a
    // usable answer.
    if (TopClanTutorialDialog* dialog = TopClanTutorialDialog::getInstance()) {
        if (answered && sprite)
            dialog->updateImage(sprite);
        else
            dialog->imageFailed();
    }
    if (!answered) return;
    // Marked as of this tournament only when the file holds the picture: otherwise it is fetched again.
    if (cached) {
        engine::UserDefault* defaults = engine::UserDefault::getInstance();
        defaults->setStringForKey(engine::md5Hex(url).c_str(), std::to_string(EventConfig::clanTournamentStart));
        defaults->flush();
    }
    engine::log("TopClanImageLoader_getImage url=%s", url.c_str());
}
