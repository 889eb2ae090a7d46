/*
 * Reads the investment offer's settings and chest rewards, and runs the claim of one chest at a
 * time. receiveReward() checks claimLevel against the reward table, remembers it in pendingLevel
 * and sends the request. onReceiveGetInvestmentReward() ends that claim and, on success, credits
 * the table's rewards for the remembered level.
 */
#include "Game/Events/LevelInvestmentData.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Items/GiftLists.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/PaymentView.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {

// A member that is absent or not an int gives the fallback. The object check comes first because
// FindMember() may only be called on an object.
int intOr(const rapidjson::Value& scope, const char* name, int fallback) {
    if (!scope.IsObject()) return fallback;
    auto m = scope.FindMember(name);
    return m != scope.MemberEnd() && m->value.IsInt() ? m->value.GetInt() : fallback;
}

} // namespace

void LevelInvestmentData::loadConfig() {
    const auto document = JsonMgr::loadJsonFile(kConfigFile);
    if (document) loadConfig(*document);
}

void LevelInvestmentData::loadConfig(const rapidjson::Value& document) {
    chests.clear();
    if (!document.IsObject()) return;
    auto config = document.FindMember("config");
    if (config != document.MemberEnd()) {
        // The fallback is the value held now, so a reload without the member keeps what an earlier
        // load set. The level must be read before the rewards, whose keys are counted from it.
        townHallLevel = intOr(config->value, "thLevel", townHallLevel);
        investRequire = intOr(config->value, "investRequire", investRequire);
    }
    auto reward = document.FindMember("reward");
    if (reward == document.MemberEnd()) return;
    const std::vector<gift_lists::List> lists = gift_lists::listsOf(reward->value);
    // With a town hall level of 4, the first list belongs to chest level 5 and the second to level
    // 6.
    for (size_t i = 0; i < lists.size(); ++i) chests[townHallLevel + 1 + static_cast<int>(i)] = lists[i];
}

bool LevelInvestmentData::isReceiveReward() {
    ++checks;
    const GameDataMgr* data = GameDataMgr::getInstance();
    return std::any_of(data->itemList.begin(), data->itemList.end(), [](const DataInventoryItem& item) {
        return item.type == DataInventoryItem::kInvestmentChest && item.count > 0;
    });
}

void LevelInvestmentData::receiveReward() {
    if (pendingLevel != 0) {
        engine::log("level investment: the chest of level %d is still being opened", pendingLevel);
        return;
    }
    if (!getListItemInChest(claimLevel)) {
        engine::log("level investment: no reward for a chest of level %d", claimLevel);
        return;
    }
    // A value other than 0 blocks further requests until an answer comes. Keeping the level apart
    // from claimLevel means a later change of claimLevel cannot alter what this request pays.
    pendingLevel = claimLevel;
    ++rewardsTaken;
    ServerCommunication::getInstance()->sendCustomMessage(player_cmd::INVESTMENT_REWARD);
}

void LevelInvestmentData::onReceiveInvestmentChest() {
    engine::log("==============LEVEL_INVESTMENT_CHEST==============");
    PaymentView::get().showInvestmentChest();
}

void LevelInvestmentData::onReceiveGetInvestmentReward(int errorCode) {
    const int level = pendingLevel;
    // Cleared before the error check, so a refusal also frees the player to try again, and a
    // repeated answer finds no claim to pay.
    pendingLevel = 0;
    if (errorCode != 0) return;
    engine::log("==============GET_LEVEL_INVESTMENT_REWARD==============");
    const std::vector<DataInventoryItem>* rewards = level != 0 ? getListItemInChest(level) : nullptr;
    if (!rewards) {
        engine::log("level investment: a reward answer for no chest opened (level %d)", level);
        return;
    }
    payOut(*rewards);
    // The rewards are credited locally first; the inventory is then asked for again from the
    // server.
    ServerCommunication::getInstance()->sendGetItemInfo();
}

void LevelInvestmentData::payOut(const std::vector<DataInventoryItem>& rewards) { gift_lists::credit(rewards); }
