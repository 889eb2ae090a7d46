/*
 * Keeps a daily spending board in step with the server and pays out its landings. `loadConfig`
 * fills the thresholds, lap multipliers and slot gifts that the other methods read, so it has to
 * come before a state reply, whose triple flag is worked out from the slots. A reply replaces the
 * day's counters as a whole or not at all. After that `useG`, `takeDie` and `receiveAt` change the
 * same counters locally, while the badge is raised in `updateMark` and lowered in `boardClosed`.
 */
#include "Game/Payment/DataUseGMgr.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Items/GiftLists.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Views/EventsView.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr float kNoLapFactor = 1.f;
constexpr int kIndexBytes = 4;
// Keeps a threshold within int range, because `nextThreshold` narrows it to int.
constexpr long long kMostG = 1000000000LL;

const std::vector<DataInventoryItem>& noGifts() {
    static const std::vector<DataInventoryItem> none;
    return none;
}

} // namespace

// Old tables are dropped before anything is checked, so a failed load never leaves gifts of an
// earlier one. When only "gift" is wrong, the multipliers and thresholds already read stay in
// place.
bool DataUseGMgr::loadConfig(const rapidjson::Value& doc) {
    roundFactors.clear();
    thresholds.clear();
    slots.clear();
    if (!doc.IsObject()) return false;
    if (doc.HasMember("round") && doc["round"].IsArray())
        for (const auto& v : doc["round"].GetArray())
            if (v.IsNumber()) roundFactors.push_back(static_cast<float>(v.GetDouble()));
    if (doc.HasMember("money") && doc["money"].IsObject())
        for (const auto& m : doc["money"].GetObject()) {
            const std::string text(m.name.GetString(), m.name.GetStringLength());
            char* end = nullptr;
            const long long value = std::strtoll(text.c_str(), &end, 10);
            // The whole name must be a number: "500" passes, "500x" and "1.5" stop early and are
            // skipped. An overflowing name is clamped by strtoll and then fails the upper bound.
            if (text.empty() || *end != '\0' || value <= 0 || value > kMostG) continue;
            thresholds.push_back(value);
        }
    // `nextThreshold` returns the first larger entry, which is the nearest one only in ascending
    // order.
    std::sort(thresholds.begin(), thresholds.end());
    if (!doc.HasMember("gift") || !doc["gift"].IsArray() || doc["gift"].Size() != kSlotCount) {
        engine::log("%s: \"gift\" does not hold %d slots; the board has none", kConfigFile, kSlotCount);
        return false;
    }
    for (const auto& slot : doc["gift"].GetArray()) slots.push_back(gift_lists::itemsOf(slot));
    return true;
}

bool DataUseGMgr::loadConfig() {
    const auto doc = JsonMgr::loadJsonFile(kConfigFile);
    return loadConfig(*doc);
}

int DataUseGMgr::nextThreshold() const {
    for (long long t : thresholds)
        if (t > spentG) return static_cast<int>(t);
    return 0;
}

void DataUseGMgr::updateMark(long long threshold) const {
    if ((threshold > 0 && spentG >= threshold) || diceCount >= 1) GameDataMgr::getInstance()->notifyBadgeRaised(kMark);
}

void DataUseGMgr::useG(int amount) {
    // Taken before the amount is added. With thresholds 100 and 200, going from 80 to 110 must be
    // compared with 100; asked afterwards, the next threshold would be 200 and the mark would stay
    // down.
    const long long threshold = nextThreshold();
    if (amount > 0) {
        spentG += amount;
        totalSpent += amount;
    }
    updateMark(threshold);
}

bool DataUseGMgr::onGetDataUseG(int spent, int dice, int at, const std::vector<int>& landed) {
    // Landings are positions along the laps, not just slot numbers, and are folded onto the ring
    // below: 43 counts for slot 3.
    const bool slotsFit = std::all_of(landed.begin(), landed.end(), [](int i) { return i >= 0 && i < kMaxPosition; });
    if (spent < 0 || dice < 0 || at < 0 || at >= kMaxPosition || !slotsFit) {
        engine::log("spend-G state refused: spent %d, dice %d, position %d", spent, dice, at);
        return false;
    }
    spentG = spent;
    diceCount = dice;
    position = at;
    receivedCounts.fill(0);
    for (int i : landed) ++receivedCounts[static_cast<size_t>(i % kSlotCount)];
    // The flag is not read from the reply but follows from the marker resting on a triple slot.
    tripleNext = isTripleSlot(position % kSlotCount);
    EventsView::get().spendGStateArrived();
    // Spends nothing; it only raises the mark when dice are held, since the next threshold is by
    // definition above `spentG`.
    useG(0);
    return true;
}

bool DataUseGMgr::onGetDataUseG(CPacket& reply) {
    int spent = 0, dice = 0, at = 0;
    std::vector<int> landed;
    bool complete = false;
    const bool read = reply_reading::readHeaderAndBody(
        reply, "DataUseGMgr", complete, [&] { landed.clear(); },
        [&] {
            spent = reply.getInt();
            dice = reply.getInt();
            at = reply.getInt();
            const int n = reply.getInt();
            // The count is checked before the loop, so a malformed one never decides how many
            // indices are read.
            if (reply.hasOverrun() || n > kMaxLandings || !reply_reading::countFits(reply, n, kIndexBytes))
                return false;
            for (int i = 0; i < n; ++i) landed.push_back(reply.getInt());
            return !reply.hasOverrun();
        });
    if (!read || reply.getErrorCode() != 0) return false;
    return onGetDataUseG(spent, dice, at, landed);
}

// `totalSpent` and the loaded tables outlive the day and are left alone.
void DataUseGMgr::resetDay() {
    diceCount = 0;
    spentG = 0;
    position = 0;
    tripleNext = false;
    receivedCounts.fill(0);
}

float DataUseGMgr::lapFactor(int at) const {
    const int lap = at / kSlotCount;
    // `at` needs its own test: division truncates towards zero, so -5 / 20 would pass as lap 0.
    // Position 45 is lap 2 and takes the third factor.
    if (at < 0 || lap >= static_cast<int>(roundFactors.size())) return kNoLapFactor;
    return roundFactors[static_cast<size_t>(lap)];
}

const std::vector<DataInventoryItem>& DataUseGMgr::slotGifts(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return noGifts();
    return slots[static_cast<size_t>(slot)];
}

bool DataUseGMgr::isTripleSlot(int slot) const {
    const auto& gifts = slotGifts(slot);
    return std::any_of(gifts.begin(), gifts.end(), [](const DataInventoryItem& g) { return g.type == kTripleType; });
}

int DataUseGMgr::countRemain() const {
    return static_cast<int>(std::count(receivedCounts.begin(), receivedCounts.end(), 0));
}

bool DataUseGMgr::takeDie() {
    if (diceCount < 1) return false;
    --diceCount;
    return true;
}

// Does not move `position`. The receipt is counted before the triple check, so a triple slot also
// leaves `countRemain`.
std::vector<DataInventoryItem> DataUseGMgr::receiveAt(int at) {
    std::vector<DataInventoryItem> shown;
    if (at < 0 || at >= kMaxPosition) return shown;
    const int slot = at % kSlotCount;
    ++receivedCounts[static_cast<size_t>(slot)];
    if (isTripleSlot(slot)) {
        tripleNext = true;
        return shown;
    }
    const float factor = lapFactor(at);
    // Each gift is a copy, so tripling and scaling never alter the slot table. With `tripleNext`
    // set and a factor of 1.5, a count of 5 becomes 15, then 22 after truncation; 2 dice become 6
    // and skip the factor.
    for (DataInventoryItem gift : slotGifts(slot)) {
        if (tripleNext) gift.count *= 3;
        if (gift.type == kDieType) {
            diceCount += gift.count;
        } else {
            gift.count = static_cast<int>(static_cast<float>(gift.count) * factor);
        }
        shown.push_back(gift);
    }
    tripleNext = false;
    return shown;
}

void DataUseGMgr::onRollDice(int value) {
    if (value < 1 || value > kMaxDieValue) {
        engine::log("spend-G roll of %d refused", value);
        return;
    }
    EventsView::get().spendGRolled(value);
}

void DataUseGMgr::boardClosed() {
    // `takeDie` leaves the mark up even on the last die, so this is where it goes down.
    if (diceCount == 0) GameDataMgr::getInstance()->notifyBadgeCleared(kMark);
}
