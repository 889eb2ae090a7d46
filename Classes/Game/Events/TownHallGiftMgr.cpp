/*
 * Hands out one gift per town-hall level and keeps each request in a queue until the server
 * answers it. receive checks the level against awaitedLevel, queues it with its premium count and
 * sends; onReceiveAnswer takes the front of the queue, so answers have to come in the order of the
 * requests. The received level lives in GameDataMgr, while the gift lists are a separate cache
 * filled on first use.
 */
#include "Game/Events/TownHallGiftMgr.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {

GameDataMgr* data() { return GameDataMgr::getInstance(); }

void addPremium(long long count) {
    if (count > 0) data()->addMoney("coin", count);
}

} // namespace

const std::vector<gift_lists::List>& TownHallGiftMgr::giftLists() {
    // The flag goes up before the loading, so a file that yields no lists is not read again on the
    // next call.
    if (!listsRead) {
        listsRead = true;
        lists = gift_lists::listsOf(*JsonMgr::loadJsonFile(kConfigFile));
    }
    return lists;
}

const gift_lists::List* TownHallGiftMgr::listOfLevel(int level) {
    const std::vector<gift_lists::List>& lists = giftLists();
    if (level < kFirstGiftLevel || level > kLastGiftLevel) return nullptr;
    // Level 2 maps to index 0 and level 7 to index 5. With four lists in the file, level 6 gives
    // index 4 and so null.
    const size_t at = static_cast<size_t>(level - kFirstGiftLevel);
    if (at >= lists.size()) {
        engine::log("TownHallGiftMgr: %s has no gift for town-hall level %d", kConfigFile, level);
        return nullptr;
    }
    return &lists[at];
}

int TownHallGiftMgr::overviewStart(int receivedLevel) { return std::max(receivedLevel, kFirstGiftLevel); }

std::string TownHallGiftMgr::eventTimeText(long long start, long long end) {
    std::string text = localizedText("EVENT_TOWNHALL_LEVEL_TIME");
    text = Utility::replaceString(text, "@begin", Utility::convertTimeStampToString(static_cast<long>(start)));
    return Utility::replaceString(text, "@end", Utility::convertTimeStampToString(static_cast<long>(end)));
}

int TownHallGiftMgr::awaitedLevel() const {
    // With level 3 received and level 4 waiting the result is 4: a second request for 4 is turned
    // away, while 5 may still be sent.
    int level = data()->townHallEventValue;
    for (const Waiting& w : waiting) level = std::max(level, w.level);
    return level;
}

bool TownHallGiftMgr::canOffer(int level) const { return level > awaitedLevel() && data()->townHallEventStart > 0; }

bool TownHallGiftMgr::receive(int level, const gift_lists::List& items) {
    if (level <= awaitedLevel()) {
        engine::log("TownHallGiftMgr: the gift of level %d is taken already", level);
        return false;
    }
    // The request carries no level and its answer brings only a code, so the level and the premium
    // count have to be remembered here.
    waiting.push_back({level, gift_lists::premiumCount(items)});
    ServerCommunication::getInstance()->sendReceiveTHGift();
    return true;
}

void TownHallGiftMgr::onReceiveAnswer(int code) {
    if (waiting.empty()) {
        engine::log("TownHallGiftMgr: an answer to no gift (%d)", code);
        return;
    }
    const Waiting gift = waiting.front();
    waiting.pop_front();
    if (code != 0) {
        engine::log("TownHallGiftMgr: the gift of level %d refused (%d), nothing changed", gift.level, code);
        return;
    }
    // The maximum keeps a higher level already in the player state from being lowered by this
    // answer.
    data()->townHallEventValue = std::max(data()->townHallEventValue, gift.level);
    addPremium(gift.premium);
}

void TownHallGiftMgr::creditPremium(const gift_lists::List& items) { addPremium(gift_lists::premiumCount(items)); }

void TownHallGiftMgr::shareSuccess() {
    // The flag is raised before the sending and not lowered here, so a repeated share sends
    // nothing.
    if (data()->sharedOnFacebook) return;
    data()->sharedOnFacebook = true;
    ServerCommunication::getInstance()->sendShareFB();
    CityMgr::getInstance()->removeMessageShareFB();
}
