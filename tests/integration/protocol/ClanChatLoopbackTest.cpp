// The clan and its chat against the loopback game server on the sample scenario: the clan detail
// brings the chat history, the history the open troop requests, and the chat panel shows them
// merged in time order; the server reads every request by its own reading of the tables.
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/GUIs/City/CityScreens.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"
#include "support/CityChatPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::LoopbackServer;
using testing_support::pumpUntil;
using testing_support::sampleScenario;

class ClanChatLoopback : public testing_support::SessionLoopback {
protected:
    void SetUp() override {
        SessionLoopback::SetUp();
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        chat = testing_support::cityChatPanel();
    }
    ChatGui* chat = nullptr;
};

TEST_F(ClanChatLoopback, TheClanDetailBringsTheHistoryAndTheRequestsMergedInTimeOrder) {
    LoopbackServer server("game_server.py", sampleScenario());
    ASSERT_TRUE(server.started());
    GameDataMgr* data = GameDataMgr::getInstance();
    ServerCommunication* s = askForCity(server, [data] { return data->myInfo.userId == 4242; });
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(data->myInfo.clan.id, 31);

    data->clanChatLoaded = false;
    s->sendGetClanDetail(31);
    // The scenario's holy-water notice is a system line of the clan chat too: the members' lines
    // are the merged ones.
    ASSERT_TRUE(pumpUntil([this] { return chat->getClanLines().size() >= 3 && !chat->hasClanHistory(); }));
    std::vector<std::string> texts;
    std::vector<int> kinds;
    std::vector<DataChat> said;
    for (const DataChat& l : chat->getClanLines()) {
        if (l.userId == 0) continue;
        said.push_back(l);
        texts.push_back(l.text);
        kinds.push_back(l.kind);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"hello", "archers please", "look"}));
    EXPECT_EQ(kinds, (std::vector<int>{DataChat::kMessage, DataChat::kTroopRequest, DataChat::kSharedReplay}));
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[2].share.replayId, 31);
    ASSERT_NE(data->getClanMembers(), nullptr);
    EXPECT_EQ(data->getClanMembers()->size(), 2u);
    EXPECT_EQ(data->myInfo.clanTitle, 1);
    EXPECT_EQ(data->myInfo.clan.name, "Owls");
    EXPECT_TRUE(server.waitForLines(R"(CLAN REQUEST 1 3037 {"clan_id": 31})", 1));

    // The requests of the chat and the share dialog as the server reads them.
    s->sendClanChat("hi all");
    s->sendShareCmd(700, true, "hi");
    s->sendDeleteMail({});
    EXPECT_TRUE(server.waitForLines(R"(CLAN REQUEST 1 4001 {"text": "hi all"})", 1));
    EXPECT_TRUE(server.waitForLines(R"(CLAN REQUEST 1 4009 {"flag": 1, "message": "hi", "replay_id": 700})", 1));
    EXPECT_TRUE(server.waitForLines(R"(CLAN REQUEST 1 4011 {"mail_ids": []})", 1));
    EXPECT_EQ(server.countLines("ERROR"), 0);
    EXPECT_FALSE(log->contains("short or malformed body"));
}

} // namespace
