#pragma once
// What the Olympus tests share: the event's two configuration files as the server's copies, the
// player at home with 1000 G, and the state reply's body.
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Events/OlympusMgr.h"
#include "support/CityData.h"
#include "support/WireBytes.h"

#include <array>
#include <vector>

namespace olympus_testing {

// The files read again by a new manager.
inline void configure(const char* config, const char* gifts) {
    testing_support::useConfig({{"Olympus.json", config}, {"OlympusGift.json", gifts}});
    GameDataMgr* data = GameDataMgr::getInstance(); // made first: it starts the game state afresh
    GameDataMgr::gameState = GameState::kOwnCity;
    GameDataMgr::paymentOn = false;
    data->myInfo.coin = 1000;
    CityMgr::getInstance();
    OlympusMgr::destroyInstance();
}

// 7057: quests (index, stars, attacks) and received thresholds; one reset ticket, two attack-again
// tickets, items 3, 4 and 5.
inline wire_bytes::Body info(const std::vector<std::array<int, 3>>& quests, const std::vector<int>& thresholds,
                             int playCount = 0, int spins = 0, bool daily = false) {
    wire_bytes::Body b;
    b.boolean(daily).byte(playCount).boolean(false).byte(1).intv(2).intv(3).intv(4).intv(5).intv(spins);
    b.byte(static_cast<int>(quests.size()));
    for (const auto& q : quests) b.byte(q[0]).byte(q[1]).byte(q[2]);
    b.byte(static_cast<int>(thresholds.size()));
    for (int t : thresholds) b.byte(t);
    return b;
}

} // namespace olympus_testing
