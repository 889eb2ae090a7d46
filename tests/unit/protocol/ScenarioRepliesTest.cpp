// The loopback server's scenario replies (written by its own encoder into the fuzz seeds) read
// whole with the client's readers: the two codecs agree on every main-road message.
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Battle/CmdReceiveBattleInfo.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/City/CmdReceiveBuildingInfo.h"
#include "Game/Network/Player/CmdReceiveGetPlayerInfo.h"
#include "Game/Network/Player/CmdReceiveItemInfo.h"
#include "Game/Network/Battle/CmdReceiveReplayBattleInfo.h"
#include "Game/Network/Battle/CmdReceiveReplayBattleList.h"
#include "Game/Network/Battle/CmdReceiveSingleMap.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/Training/CmdReceiveTroopInfo.h"
#include "Game/Network/Training/TrainingCommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The path is built from the target and the command id, so target "reply_city" gives
// tests/fuzz/corpus/reply_city/scenario_ followed by the id. A sample that can't be opened yields
// an empty vector instead of an error; readsWhole turns that into a failure. Binary mode keeps
// line-end bytes in the sample untouched.
std::vector<char> seed(const std::string& target, int command) {
    std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/tests/fuzz/corpus/" + target + "/scenario_" +
                         std::to_string(command),
                     std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True only when there are bytes, the reader accepts them and none are left over, so a field that
// just one of the two codecs knows shows up as a failed read or as a remainder. setUp runs between
// construction and readData, because it supplies facts that the bytes don't carry but that decide
// which fields follow. R is named at each call, which lets a lambda without captures convert to
// the function pointer.
template <class R> bool readsWhole(const std::vector<char>& p, void (*setUp)(R&) = nullptr) {
    R reply(p.data(), static_cast<int>(p.size()));
    if (setUp) setUp(reply);
    return !p.empty() && reply.readData() && reply.getRemaining() == 0;
}

TEST(ScenarioReplies, EverySampleReplyReadsWhole) {
    EXPECT_TRUE(readsWhole<CmdReceiveGetPlayerInfo>(seed("reply_player", player_cmd::GET_PLAYER_INFO)));
    // The sample player is in a clan, so the castle carries the clan's avatar and name.
    EXPECT_TRUE(readsWhole<CmdReceiveBuildingInfo>(seed("reply_city", city_cmd::GET_BUILDING_INFO),
                                                   [](CmdReceiveBuildingInfo& r) { r.shownPlayerHasClan = true; }));
    // The samples from here on are read without a setUp: their readers need nothing beyond the
    // bytes to tell which fields follow.
    EXPECT_TRUE(readsWhole<CmdReceiveTroopInfo>(seed("reply_troops", training_cmd::GET_TROOP_INFO)));
    EXPECT_TRUE(readsWhole<CmdReceiveBattleInfo>(seed("reply_battle", battle_cmd::GET_BATTLE_INFO)));
    EXPECT_TRUE(readsWhole<CmdReceiveSingleMap>(seed("reply_single_map", battle_cmd::GET_SINGLE_MAP_INFO)));
    EXPECT_TRUE(readsWhole<CmdReceiveReplayBattleList>(seed("reply_replay_list", battle_cmd::REPLAY_BATTLE_LIST)));
    EXPECT_TRUE(readsWhole<CmdReceiveReplayBattleInfo>(seed("reply_replay", battle_cmd::REPLAY_BATTLE_INFO)));
    EXPECT_TRUE(readsWhole<CmdReceiveItemInfo>(seed("reply_items", player_cmd::GET_ITEM_INFO)));
}

} // namespace
