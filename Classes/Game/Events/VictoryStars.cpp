/*
 * Runs the day's star tiers: it builds them from the configuration, prices and collects them, and
 * starts over when the local day ends. Collected tiers are held twice, as flags by tier index here
 * and as parallel tier and status lists in GameDataMgr; collecting is judged by the flags and the
 * ready count by the statuses, so both have to change together. collect allows one request at a
 * time and records what was paid, and onCollectReply either applies that record or returns the G.
 * Views are told after the state has changed.
 */
#include "Game/Events/VictoryStars.h"

#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/EventsView.h"
#include "engine/base/Log.h"
#include "engine/base/SystemClock.h"

#include <algorithm>
#include <climits>

namespace {

constexpr const char* kGiftFile = "json/VicStarGift.json";
constexpr const char* kRequireKey = "vicStarRequire";
constexpr const char* kRateKey = "vicStarRateG";
constexpr long long kDaySeconds = 86400;
// The tier number travels as one byte.
constexpr int kMaxTiers = 255;

GameDataMgr* data() { return GameDataMgr::getInstance(); }

std::vector<int> intsOf(const rapidjson::Document* doc, const char* key) {
    std::vector<int> out;
    if (!doc || !doc->IsObject()) return out;
    auto m = doc->FindMember(key);
    if (m == doc->MemberEnd() || !m->value.IsArray()) return out;
    // A value that is not an int becomes 0 instead of being skipped, so the entries after it keep
    // their tier index: 5, "x", 9 reads as 5, 0, 9.
    for (const rapidjson::Value& v : m->value.GetArray()) out.push_back(v.IsInt() ? v.GetInt() : 0);
    return out;
}

} // namespace

namespace victory_stars {

int price(int require, int rate, int stars) {
    if (stars >= require) return 0;
    // The arithmetic is done in long long so that a large rate cannot overflow before the clamp.
    // With 10 stars required, 7 held and a rate of 5 the price is 3 x 5 = 15.
    const long long p = static_cast<long long>(rate) * (static_cast<long long>(require) - stars);
    return static_cast<int>(std::clamp<long long>(p, 0, INT_MAX));
}

bool asksConfirmation(int price, long long g) { return price > GameDataMgr::NUM_OF_G_USE_NOTIFY && price <= g; }

bool canCollect(const std::vector<bool>& collected, int tier) {
    if (tier < 0 || tier >= static_cast<int>(collected.size())) return false;
    const auto at = [&collected](int t) { return collected[static_cast<size_t>(t)]; };
    // With only tier 0 collected, tier 1 passes, tier 2 fails because tier 1 is still open, and
    // tier 0 fails because it is taken. Tier 0 has no predecessor to check.
    return !at(tier) && (tier == 0 || at(tier - 1));
}

long long endOfDay(long long now) {
    // The day is cut in local time and the result turned back to UTC. For now = 0 and an offset of
    // 25200 the local time is 25200, the day starts at 0, and the result is 86399 - 25200 = 61199.
    const long long offset = engine::SystemClock::utcOffsetSeconds(static_cast<double>(now));
    const long long local = now + offset;
    long long dayStart = local - local % kDaySeconds;
    // The remainder of a negative number is negative or zero in C++, so the subtraction above
    // rounds towards zero and lands on the following midnight; one more day is taken off to reach
    // the day's start.
    if (local % kDaySeconds < 0) dayStart -= kDaySeconds;
    return dayStart + kDaySeconds - 1 - offset;
}

} // namespace victory_stars

void VicStarMgr::loadConfig() {
    if (!loaded) {
        // Set first so that later calls cannot append the same tiers again; they only refresh the
        // flags from the player state.
        loaded = true;
        const std::vector<int> requires = intsOf(EventConfig::rawConfig.get(), kRequireKey);
        const std::vector<int> rates = intsOf(EventConfig::rawConfig.get(), kRateKey);
        std::unique_ptr<rapidjson::Document> giftDoc = JsonMgr::loadJsonFile(kGiftFile);
        std::vector<gift_lists::List> gifts = gift_lists::listsOf(*giftDoc);
        // A tier without its price would be free for G: the tiers stop where either list does.
        size_t n = std::min({requires.size(), rates.size(), static_cast<size_t>(kMaxTiers)});
        if (n != requires.size())
            engine::log("VicStarMgr: %zu of %zu tiers have a price; the others are left out", n, requires.size());
        // Missing gifts do not shorten the tiers: with 5 priced tiers and 3 gift lists, tiers 3
        // and 4 exist with an empty list.
        if (gifts.size() < n) engine::log("VicStarMgr: %s lacks the gifts of some tiers", kGiftFile);
        for (size_t t = 0; t < n; ++t) {
            Tier tier;
            tier.require = requires[t];
            tier.rate = std::max(rates[t], 0);
            if (t < gifts.size()) tier.gifts = std::move(gifts[t]);
            tiers.push_back(std::move(tier));
        }
    }
    markFromPlayerState();
}

void VicStarMgr::markFromPlayerState() {
    // The flags are rebuilt from nothing, so a tier the server no longer lists as collected is
    // open again.
    collected.assign(tiers.size(), false);
    const GameDataMgr* d = data();
    // The two lists are matched by position, so a tier without a status, or a status without a
    // tier, is ignored.
    const size_t n = std::min(d->vicStarListA.size(), d->vicStarListB.size());
    for (size_t k = 0; k < n; ++k) {
        if (d->vicStarListB[k] != victory_stars::kStatusCollected) continue;
        const int tier = d->vicStarListA[k];
        if (tier < 0 || tier >= tierCount()) {
            engine::log("VicStarMgr: the server's tier %d is not one of the %d tiers", tier, tierCount());
            continue;
        }
        collected[static_cast<size_t>(tier)] = true;
    }
}

bool VicStarMgr::isCollected(int tier) const {
    return tier >= 0 && tier < static_cast<int>(collected.size()) && collected[static_cast<size_t>(tier)];
}

bool VicStarMgr::canCollect(int tier) const { return victory_stars::canCollect(collected, tier); }

int VicStarMgr::stars() const { return data()->vicStarCount; }

int VicStarMgr::priceOf(int tier) const {
    if (tier < 0 || tier >= tierCount()) return 0;
    const Tier& t = tiers[static_cast<size_t>(tier)];
    return victory_stars::price(t.require, t.rate, stars());
}

void VicStarMgr::onInfo(int count, std::vector<int> tierList, std::vector<int> statuses) {
    GameDataMgr* d = data();
    d->vicStarCount = count;
    d->vicStarListA = std::move(tierList);
    d->vicStarListB = std::move(statuses);
    // Before the configuration is read there are no tiers to flag; the lists just stored are
    // picked up by loadConfig later.
    if (loaded) markFromPlayerState();
    checkVicStarSTT();
    EventsView::get().victoryStarsChanged(-1);
}

bool VicStarMgr::collect(int tier) {
    // Only one collection can be remembered, and a second would overwrite the tier and payment
    // that the first answer needs.
    if (pending) {
        engine::log("VicStarMgr: tier %d waits for its answer; tier %d is not sent", pending->tier, tier);
        return false;
    }
    if (!canCollect(tier)) return false;
    const int price = priceOf(tier);
    ServerCommunication* server = ServerCommunication::getInstance();
    if (price > 0) {
        // The G is taken before anything is recorded or sent, so a failed payment leaves no
        // pending collection behind.
        if (!CityMgr::getInstance()->useG(price)) return false;
        pending = Pending{tier, event_cmd::QUICK_REWARD_VIC_STAR, price};
        server->sendQuickRewardVicStar(tier);
    } else {
        pending = Pending{tier, event_cmd::GET_REWARD_VIC_STAR, 0};
        server->sendGetRewardVicStar(tier);
    }
    return true;
}

void VicStarMgr::onCollectReply(int command, int code) {
    // The command has to match as well, so an answer to the free request cannot settle a paid one.
    if (!pending || pending->command != command) {
        engine::log("VicStarMgr: an answer %d with no collection waiting", command);
        return;
    }
    // The record is copied and cleared before the views are told, so they already see no
    // collection waiting.
    const Pending done = *pending;
    pending.reset();
    if (code != 0) {
        engine::log("VicStarMgr: tier %d refused with %d, nothing changed", done.tier, code);
        // Free collections carry paid = 0, so only a paid one gives anything back.
        if (done.paid > 0) data()->addMoney("coin", done.paid);
        EventsView::get().victoryStarsChanged(-1);
        return;
    }
    if (done.tier < static_cast<int>(collected.size())) collected[static_cast<size_t>(done.tier)] = true;
    GameDataMgr* d = data();
    auto listed = std::find(d->vicStarListA.begin(), d->vicStarListA.end(), done.tier);
    const size_t k = static_cast<size_t>(listed - d->vicStarListA.begin());
    if (listed != d->vicStarListA.end() && k < d->vicStarListB.size()) {
        d->vicStarListB[k] = victory_stars::kStatusCollected;
    } else {
        d->vicStarListA.push_back(done.tier);
        // The statuses are padded with 0, or cut, to match the list before the new tier. Tiers {0,
        // 1} with statuses {2} and a new tier 2 become {0, 1, 2} and {2, 0, 2}.
        d->vicStarListB.resize(d->vicStarListA.size() - 1, 0);
        d->vicStarListB.push_back(victory_stars::kStatusCollected);
    }
    // A paid completion raises the day's stars to the tier's.
    if (done.tier < tierCount())
        d->vicStarCount = std::max(d->vicStarCount, tiers[static_cast<size_t>(done.tier)].require);
    // The tier number tells the view which one was collected; the refusal above passes -1 because
    // none was.
    EventsView::get().victoryStarsChanged(done.tier);
    checkVicStarSTT();
}

void VicStarMgr::startDay(long long now) { endOfDay = victory_stars::endOfDay(now); }

bool VicStarMgr::passTime(long long now) {
    // 0 means that no day has been started, so the first call sets the end without wiping the
    // stars and lists already received.
    if (endOfDay == 0) {
        startDay(now);
        return false;
    }
    // The last second still belongs to the old day; the reset comes with the first second after
    // it.
    if (now <= endOfDay) return false;
    endOfDay = victory_stars::endOfDay(now);
    collected.assign(tiers.size(), false);
    GameDataMgr* d = data();
    d->vicStarCount = 0;
    d->vicStarListA.clear();
    d->vicStarListB.clear();
    return true;
}

int VicStarMgr::countReady() const {
    int reached = 0;
    for (const Tier& t : tiers)
        if (t.require <= stars()) ++reached;
    const GameDataMgr* d = data();
    // The subtraction relies on collected tiers being among the reached ones, which is why a paid
    // collection raises the star count. Requirements 5, 10 and 20 with 12 stars and one collected
    // status give 2 - 1 = 1.
    return reached - static_cast<int>(
                         std::count(d->vicStarListB.begin(), d->vicStarListB.end(), victory_stars::kStatusCollected));
}

void VicStarMgr::checkVicStarSTT() const {
    if (countReady() >= 1) EventsView::get().showVictoryStarMark();
}
