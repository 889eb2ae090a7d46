/*
 * Holds the goat event's parsed configuration and the goats of the city shown, and takes back
 * feedings the server refuses. loadConfig() fills the tables that the food, price and bonus
 * lookups then read. createGoat() takes one reference per goat, which removeGoat(),
 * removeAllGoat() or the destructor later gives up, so a pointer from getGoat() is borrowed.
 * feedSent() queues each feeding and onUpgradeGoatAnswer() takes the oldest off, so the pairing
 * holds only while answers come in sending order.
 */
#include "Game/Events/GoatEventMgr.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/GoatCity.h"
#include "Game/Views/EventsView.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <climits>

namespace {

using Value = rapidjson::Value;

int toInt(const Value* v) { return v ? jsonInt(*v) : 0; }

int readInt(const Value& o, const char* name) { return toInt(jsonMember(o, name)); }

const Value* arrayAt(const Value* v) { return v && v->IsArray() ? v : nullptr; }

// getGoatBonus() returns a reference, so its empty answer has to be an object that outlives the
// call.
const std::vector<GoatEventMgr::Gift> kNoGifts;

} // namespace

GoatEventMgr::~GoatEventMgr() {
    for (GoatCity* goat : goats) goat->release();
}

void GoatEventMgr::loadConfig() {
    const std::unique_ptr<rapidjson::Document> doc = JsonMgr::loadJsonFile(kConfigFile);
    // Everything is emptied before the document is checked, so a failed reload leaves empty tables
    // and zero prices rather than a mix of old and new.
    requireFood.clear();
    goatBonus.clear();
    goatCap.clear();
    goatShop.clear();
    foodShop.clear();
    freeGift.clear();
    foodPackMoney = foodPackNum = 0;
    if (!doc || !doc->IsObject()) return;
    const auto offers = [&doc](const char* name, std::vector<Offer>& into) {
        if (const Value* list = arrayAt(jsonMember(*doc, name)))
            for (const Value& o : list->GetArray()) into.push_back({readInt(o, "money"), readInt(o, "num")});
    };
    offers("goatShop", goatShop);
    offers("foodShop", foodShop);
    if (const Value* caps = arrayAt(jsonMember(*doc, "goatCap")))
        for (const Value& c : caps->GetArray())
            goatCap.push_back({readInt(c, "numCanDrop"), readInt(c, "numCanReceive"), readInt(c, "requireMedal"),
                               readInt(c, "maxCapacity")});
    if (const Value* gifts = arrayAt(jsonMember(*doc, "freeGift")))
        for (const Value& g : gifts->GetArray())
            freeGift.push_back({readInt(g, "id"), readInt(g, "level"), readInt(g, "num")});
    const Value* config = jsonMember(*doc, "config");
    if (const Value* food = arrayAt(config ? jsonMember(*config, "requireFood") : nullptr))
        for (const Value& v : food->GetArray()) requireFood.push_back(toInt(&v));
    if (const Value* shop = arrayAt(jsonMember(*doc, "foodShop")); shop && !shop->Empty()) {
        foodPackMoney = readInt((*shop)[0], "money");
        foodPackNum = readInt((*shop)[0], "num");
    }
    if (const Value* bonus = arrayAt(jsonMember(*doc, "goatBonus")))
        for (const Value& level : bonus->GetArray()) {
            std::vector<Gift> gifts;
            if (level.IsArray())
                for (const Value& g : level.GetArray())
                    gifts.push_back({readInt(g, "id"), readInt(g, "level"), readInt(g, "num")});
            // A level that is not an array still adds an empty list. Skipping it would shift the
            // later levels, as getGoatBonus() uses the level as the index.
            goatBonus.push_back(std::move(gifts));
        }
}

int GoatEventMgr::getRequiredFood(int level) const {
    if (level < 0 || static_cast<size_t>(level) >= requireFood.size()) {
        engine::log("GoatEventMgr: no food requirement for level %d", level);
        return 0;
    }
    return requireFood[static_cast<size_t>(level)];
}

int GoatEventMgr::getMoneyToBuyFood(int amount) const {
    // An offer without food would divide by zero: no price to give.
    if (foodPackNum <= 0 || amount <= 0) return 0;
    // Rounds up to whole packs, in long long so that neither the sum nor the product overflows an
    // int. With 10 food for 50 G, an amount of 25 gives (25 + 9) / 10 = 3 packs and a price of
    // 150.
    const long long packs = (static_cast<long long>(amount) + foodPackNum - 1) / foodPackNum;
    const long long price = packs * foodPackMoney;
    return static_cast<int>(std::clamp<long long>(price, 0, INT_MAX));
}

const std::vector<GoatEventMgr::Gift>& GoatEventMgr::getGoatBonus(int level) const {
    if (level < 0 || static_cast<size_t>(level) >= goatBonus.size()) return kNoGifts;
    return goatBonus[static_cast<size_t>(level)];
}

GoatCity* GoatEventMgr::createGoat(int id, int level, int giverId, const std::string& giverName) {
    GoatCity* goat = GoatCity::create(id, level, giverId, giverName);
    if (!goat) return nullptr;
    // This reference belongs to the list and must be matched by one release() when the goat leaves
    // it.
    goat->retain();
    goats.push_back(goat);
    goat->randomHouseStart();
    return goat;
}

GoatCity* GoatEventMgr::getGoat(int id) const {
    const auto at = std::find_if(goats.begin(), goats.end(), [id](const GoatCity* g) { return g->id == id; });
    return at == goats.end() ? nullptr : *at;
}

void GoatEventMgr::removeGoat(int id) {
    const auto at = std::find_if(goats.begin(), goats.end(), [id](const GoatCity* g) { return g->id == id; });
    if (at == goats.end()) return;
    GoatCity* goat = *at;
    // The goat leaves the list before destroy(), so lookups made from then on no longer find it.
    // The list's reference keeps the object alive until the release() at the end.
    goats.erase(at);
    // The map must not keep a pointer to a goat that is about to be released, so the selection is
    // cleared first. If the current map is not a CityMap, there is no selection to clear.
    if (auto* map = dynamic_cast<CityMap*>(MapMgr::getInstance()->getCityMap()))
        if (map->getSelectedBuilding() == goat) map->setSelectedBuilding(nullptr);
    goat->destroy();
    goat->release();
}

void GoatEventMgr::removeAllGoat() {
    ++goatRemovals;
    std::vector<GoatCity*> held;
    // After the swap the member list is already empty while the goats are destroyed, so a removal
    // or lookup made meanwhile finds nothing and cannot release a goat twice.
    held.swap(goats);
    for (GoatCity* goat : held) {
        goat->destroy();
        goat->release();
    }
}

void GoatEventMgr::loop() {
    // A goat's loop may take goats off the list: step a copy, each kept to the end of its step.
    const std::vector<GoatCity*> list = goats;
    for (GoatCity* goat : list) {
        // A goat removed by an earlier step may already be freed. The search compares only
        // addresses, so the stale pointer in the copy is never followed.
        if (std::find(goats.begin(), goats.end(), goat) == goats.end()) continue;
        engine::RefPtr<GoatCity> keep(goat);
        goat->loop();
    }
}

void GoatEventMgr::onGetHarvestGoat(int goatId, const std::vector<DataInventoryItem>& rewards) {
    removeGoat(goatId);
    for (const DataInventoryItem& item : rewards)
        if (item.type == kMedalItem) {
            // Medals are a balance that upgradeStable() spends, while the score is left alone
            // there. A harvest therefore has to raise both.
            medals += item.count;
            score += item.count;
        }
    EventsView::get().startGiftDialog(rewards, false);
    refreshGoatList();
}

void GoatEventMgr::feedSent(int goatId, int food, int bought, int paid) {
    feeds.push_back({goatId, food, bought, paid});
}

void GoatEventMgr::onUpgradeGoatAnswer(int code) {
    if (feeds.empty()) return;
    // The answer names no goat, so the front entry is the only link to what was sent. It is copied
    // because pop_front() destroys the original.
    const Feed feed = feeds.front();
    feeds.pop_front();
    if (code == 0) return;
    engine::log("GoatEventMgr: feeding goat %d refused (%d), undone", feed.goatId, code);
    GameDataMgr* data = GameDataMgr::getInstance();
    // Only the part taken from the inventory returns as items; the bought part returns as G. With
    // food 30, bought 10 and paid 50, the player gets 20 items and 50 G back.
    data->addNumOfItem(kFoodItem, feed.food - feed.bought);
    if (feed.paid > 0) data->addMoney("coin", feed.paid);
    // The goat may have been harvested or cleared since the feeding was sent; the food and G are
    // returned even so.
    if (GoatCity* goat = getGoat(feed.goatId)) goat->setGoatLevel(goat->level - 1);
    refreshGoatList();
}

void GoatEventMgr::refreshGoatList() { EventsView::get().refreshGoatList(); }
