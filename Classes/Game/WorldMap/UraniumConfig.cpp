/*
 * Reads the uranium purchase settings from JSON and steps a chosen amount up by one unit, bounded
 * by what is left to buy this week.
 */
#include "Game/WorldMap/UraniumConfig.h"

#include "Game/Data/JsonMgr.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <memory>

namespace {

void fill(UraniumConfig& c, const rapidjson::Value& root) {
    // Zeroed first, so a root without a "config" object leaves every setting at 0.
    c.unit = c.maxBuy = c.contributedRate = c.maxContribution = 0;
    c.price = 0;
    if (!root.IsObject() || !root.HasMember("config") || !root["config"].IsObject()) return;
    const rapidjson::Value& config = root["config"];
    c.unit = jsonIntMember(config, "unit");
    c.maxBuy = jsonIntMember(config, "maxBuy");
    c.contributedRate = jsonIntMember(config, "contributedRate");
    const rapidjson::Value* price = jsonMember(config, "price");
    c.price = price && price->IsNumber() ? price->GetDouble() : 0.0;
    c.maxContribution = jsonIntMember(config, "maxContribution");
}

} // namespace

UraniumConfig::UraniumConfig() { fill(*this, *JsonMgr::loadJsonFile(kFile)); }

int UraniumConfig::firstAmount(int boughtThisWeek) const { return std::min(unit, remainder(boughtThisWeek)); }

int UraniumConfig::plus(int amount, int boughtThisWeek, bool& capped) const {
    const int left = remainder(boughtThisWeek);
    // With unit 10 and 25 left, 10 goes to 20, while 20 would pass the limit and becomes 25 with
    // capped set. Landing exactly on the limit doesn't set capped.
    capped = amount + unit > left;
    return capped ? left : amount + unit;
}
