/*
 * Queues the ids of requested rewards and matches each server answer to the oldest one, since an
 * answer carries only a result code. collect() adds to the back and onRewardReply() takes from the
 * front.
 */
#include "Game/Events/AchievementRewards.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {
constexpr int kRewardReady = 1;
} // namespace

bool AchievementRewards::collect(int id) {
    // Ids count from 1 and the data entries from 0, so id 1 reads entry 0.
    const DataAchievement* entry = GameDataMgr::getInstance()->getDataAchievement(id - 1);
    if (!entry || entry->finished != kRewardReady) {
        engine::log("AchievementRewards: achievement %d has no reward waiting", id);
        return false;
    }
    if (isPending(id)) return false;
    pending.push_back(id);
    ServerCommunication::getInstance()->sendGetRewardAchievement(id);
    return true;
}

void AchievementRewards::onRewardReply(int code) {
    if (pending.empty()) {
        engine::log("AchievementRewards: an answer with no reward waiting");
        return;
    }
    const int id = pending.front();
    // Taken off before the code is checked: a refusal also uses up its place, which keeps later
    // answers matched and lets the id be collected again.
    pending.pop_front();
    if (code != 0) {
        engine::log("AchievementRewards: the reward of %d refused with %d, nothing changed", id, code);
        return;
    }
    // Tells the window and the badge through the player data's listeners.
    GameDataMgr::getInstance()->getRewardAchievement(id - 1);
}

bool AchievementRewards::isPending(int id) const {
    return std::find(pending.begin(), pending.end(), id) != pending.end();
}
