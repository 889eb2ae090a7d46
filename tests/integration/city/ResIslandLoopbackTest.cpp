// The resource-island event against the loopback game server: the state (7063) fills the
// counters, a ticket bought (7064) brings the tier's tickets, a raid (9037) with a ticket gets
// its battle and one without is refused back to the own city, and the rankings (7066) arrive with
// the player appended.
#include "Game/Battle/MatchSearch.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "Game/WorldMap/ResIslandRankingData.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::LoopbackServer;
using testing_support::pumpUntil;

// The sample's player and city with the event's state: one gold ticket, none of elixir.
std::string scenario() {
    rapidjson::Document doc;
    const std::string text = testing_support::sampleScenario();
    doc.Parse(text.c_str(), text.size());
    rapidjson::Document island;
    island.Parse(R"({"tickets": [1, 0, 0], "swords": 2, "bought": [0, 0, 0], "totals": [900, 0, 0],
                     "tiers": [1, 2], "rankings": [[[5, "Bo", 3, "Reds", 2, 7000]], [], []]})");
    doc["data"].AddMember("res_island", rapidjson::Value(island, doc.GetAllocator()), doc.GetAllocator());
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    doc.Accept(writer);
    return out.GetString();
}

class ResIslandLoopback : public testing_support::SessionLoopback {
protected:
    void SetUp() override {
        SessionLoopback::SetUp();
        stageOwnCity();
        GameDataMgr::getInstance()->myInfo.coin = 1000;
    }
    static ResIslandMgr* islands() { return ResIslandMgr::getInstance(); }
};

TEST_F(ResIslandLoopback, TicketsRaidsAndRankingsGoThroughTheServer) {
    LoopbackServer server("game_server.py", scenario());
    ASSERT_TRUE(server.started());
    ServerCommunication* s = loadCityFrom(server, [] { return GameDataMgr::getInstance()->myInfo.userId != 0; });
    ASSERT_NE(s, nullptr);
    GameDataMgr::getInstance()->myInfo.coin = 1000;
    s->sendCustomMessage(event_cmd::RES_ISLAND_INFO);
    ASSERT_TRUE(pumpUntil([] { return islands()->swords == 2; }));
    EXPECT_EQ(islands()->goldTickets, 1);

    ASSERT_EQ(islands()->buyTicket(ResIslandMgr::kElixir), ResIslandMgr::Buy::kSent);
    ASSERT_TRUE(pumpUntil([] { return !islands()->isPurchasePending(); }));
    EXPECT_EQ(islands()->elixirTickets, 1) << "the first tier's ticket";
    EXPECT_EQ(islands()->elixirBought, 1);

    // A raid the server refuses (no dark ticket there) comes back home.
    islands()->darkElixirTickets = 1;
    islands()->sendAttack(ResIslandMgr::kDarkElixir);
    EXPECT_TRUE(MatchSearch::getInstance()->isAwaitingBattle());
    ASSERT_TRUE(pumpUntil([] { return !MatchSearch::getInstance()->isAwaitingBattle(); }));
    EXPECT_EQ(GameDataMgr::gameState, GameState::kOwnCity);
    EXPECT_EQ(server.countLines("RES ISLAND RAID 1 52 refused"), 1);

    // One with a ticket gets its battle.
    islands()->sendAttack(ResIslandMgr::kGold);
    ASSERT_TRUE(server.waitForLines("RES ISLAND RAID 1 50", 1));
    ASSERT_TRUE(pumpUntil([] { return !MatchSearch::getInstance()->isAwaitingBattle(); }));
    EXPECT_EQ(server.countLines("RES ISLAND RAID 1 50 refused"), 0);

    islands()->getIslandResRanking();
    ResIslandRankingData* ranking = ResIslandRankingData::getInstance();
    ASSERT_TRUE(pumpUntil([&] { return ranking->rows(ResIslandRankingData::kGold).size() == 2; }));
    EXPECT_EQ(ranking->rows(ResIslandRankingData::kGold)[0].clanName, "Reds");
    EXPECT_EQ(ranking->rows(ResIslandRankingData::kGold)[1].value, 900) << "the player's own total";
    EXPECT_EQ(ranking->rows(ResIslandRankingData::kElixir).size(), 1u);
}

} // namespace
