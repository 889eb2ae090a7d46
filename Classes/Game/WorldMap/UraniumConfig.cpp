#include "Game/WorldMap/UraniumConfig.h"

#include "Game/Data/JsonMgr.h"
#include "engine/base/Log.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <memory>

namespace {

void fill(UraniumConfig& c, const rapidjson::Value& root) {
    c.unit = c.maxBuy = c.contributedRate = c.maxContribution = 0;
    c.price = 0;
    if (!root.IsObject() || !root.HasMember("config") || !root["config"].IsObject()) return;
    const rapidjson::Value& config = root["config"];
    auto number = [&config](const char* key) {
        return config.HasMember(key) && config[key].IsNumber() ? config[key].GetDouble() : 0.0;
    };
    c.unit = static_cast<int>(number("unit"));
    c.maxBuy = static_cast<int>(number("maxBuy"));
    c.contributedRate = static_cast<int>(number("contributedRate"));
    c.price = number("price");
    c.maxContribution = static_cast<int>(number("maxContribution"));
}

} // namespace

UraniumConfig::UraniumConfig() {
    std::unique_ptr<rapidjson::Document> doc = JsonMgr::loadJsonFile(kFile);
    if (!doc) {
        engine::log("UraniumConfig: %s cannot be read, no uranium to buy", kFile);
        return;
    }
    fill(*this, *doc);
}

void UraniumConfig::readText(const char* json) {
    rapidjson::Document doc;
    doc.Parse(json ? json : "");
    if (doc.HasParseError()) doc.SetObject();
    fill(*this, doc);
}

int UraniumConfig::firstAmount(int boughtThisWeek) const { return std::min(unit, remainder(boughtThisWeek)); }

int UraniumConfig::plus(int amount, int boughtThisWeek, bool& capped) const {
    const int left = remainder(boughtThisWeek);
    capped = amount + unit > left;
    return capped ? left : amount + unit;
}
