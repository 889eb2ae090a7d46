// The war panels' requests against the loopback game server's war-panels scenario: the war told
// day by day and a record replaced on a control line, the history asked for (15014) answered by
// 15039, and the registration (15001) taken or refused by the scenario's code.
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"
#include "support/StartupServers.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

using testing_support::LoopbackServer;
using testing_support::pumpUntil;
using testing_support::scenarioFile;

namespace {

class WarPanelsLoopback : public testing_support::SessionLoopback {};

// The scenario and the ones it extends as one document: each table of tables gains the entries
// of the file extending it (the server reads its scenario from a file of its own, where "extends"
// finds nothing). `errors` becomes the scenario's "errors" table.
std::string warPanels(const char* errors = "{}") {
    rapidjson::Document into;
    into.SetObject();
    for (const char* file : {"sample.json", "clanwar.json", "war_panels.json"}) {
        rapidjson::Document more;
        more.Parse(scenarioFile(file).c_str());
        if (!more.IsObject()) return "";
        for (auto& m : more.GetObject()) {
            if (std::string(m.name.GetString()) == "extends") continue;
            rapidjson::Value key(m.name, into.GetAllocator());
            if (m.value.IsObject() && into.HasMember(key) && into[key].IsObject()) {
                for (auto& entry : m.value.GetObject()) {
                    rapidjson::Value name(entry.name, into.GetAllocator());
                    rapidjson::Value value(entry.value, into.GetAllocator());
                    into[key].RemoveMember(name);
                    into[key].AddMember(name, value, into.GetAllocator());
                }
                continue;
            }
            rapidjson::Value value(m.value, into.GetAllocator());
            into.RemoveMember(key);
            into.AddMember(key, value, into.GetAllocator());
        }
    }
    rapidjson::Document table;
    table.Parse(errors);
    into.RemoveMember("errors");
    into.AddMember("errors", rapidjson::Value(table, into.GetAllocator()), into.GetAllocator());
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    into.Accept(writer);
    return text.GetString();
}

TEST_F(WarPanelsLoopback, TheWarMovesOnADayAtEachAskingAndAControlLineReplacesARecord) {
    LoopbackServer server("game_server.py", warPanels());
    ServerCommunication* s = loggedIn(server);
    ASSERT_NE(s, nullptr);
    ClanWarMgr* war = ClanWarMgr::getInstance();
    const struct {
        const char* ref;
        int weekDay;
        bool registered;
    } days[] = {{"war_info", 3, true}, {"war_register", 2, false}, {"war_over", 1, true}, {"war_over", 1, true}};
    int told = 0;
    for (const auto& d : days) {
        SCOPED_TRACE(d.ref);
        war->weekDay = -1;
        s->sendGetMatchTournament(31);
        ++told;
        ASSERT_TRUE(server.waitForLines(std::string("WAR DAY 1 ") + d.ref, told == 4 ? 2 : 1));
        ASSERT_TRUE(pumpUntil([&] { return war->weekDay == d.weekDay; }));
        EXPECT_EQ(war->isRegistered, d.registered);
    }
    server.control(R"({"op": "record", "key": "war_over", "ref": "war_register", "tag": "r"})");
    ASSERT_TRUE(server.waitForLines("ACK r", 1));
    war->weekDay = -1;
    s->sendGetMatchTournament(31);
    ASSERT_TRUE(pumpUntil([&] { return war->weekDay == 2; }));
    EXPECT_FALSE(war->isRegistered);
}

TEST_F(WarPanelsLoopback, TheHistoryAskedForIsAnsweredByTheHistory) {
    LoopbackServer server("game_server.py", warPanels());
    ServerCommunication* s = loggedIn(server);
    ASSERT_NE(s, nullptr);
    ClanWarMgr* war = ClanWarMgr::getInstance();
    war->historyList.reset();
    s->sendCustomMessage(clan_war_cmd::WAR_HISTORY_LIST);
    ASSERT_TRUE(pumpUntil([&] { return war->historyList && war->historyList->size() == 1; }));
    EXPECT_EQ(war->historyList->front().enemyClanName, "Larks");
    EXPECT_EQ(war->rewardKey, 1);
}

// The registration of Ada and Bob against a scenario whose "errors" are `errors`: whether the
// war takes the clan as registered.
class WarRegistrationLoopback : public WarPanelsLoopback {
protected:
    bool registered(const char* errors) {
        LoopbackServer server("game_server.py", warPanels(errors));
        ServerCommunication* s = loggedIn(server);
        if (!s) return false;
        ClanWarMgr* war = ClanWarMgr::getInstance();
        war->isRegistered = false;
        EXPECT_TRUE(s->sendRegisterWar(31, {4242, 5151}));
        EXPECT_TRUE(server.waitForLines("RECV 1 15001 0000001f02000010920000141f", 1));
        // Taken, the clan hears of it; the wait ends either way.
        server.waitForLines("RECV 1 4001", 1, 2);
        pumpUntil([] { return false; }, 0.3);
        return war->isRegistered;
    }
};

TEST_F(WarRegistrationLoopback, TakenWithoutAnError) { EXPECT_TRUE(registered("{}")); }

TEST_F(WarRegistrationLoopback, RefusedForTooFewTrophies) { EXPECT_FALSE(registered(R"({"15001": 8})")); }

} // namespace
