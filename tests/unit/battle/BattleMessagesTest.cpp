// The battle messages: the first deployment goes alone as 9002 and is in flight, later ones wait
// unsent; a 9002 reply answers only the record in flight; acknowledgements and the end report
// carry every unsent record; whatever the order of the replies each deployment goes out once.
// Then the report POST's body, tag and time-outs.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Training/CmdSendAddTroop.h"
#include "support/AppFixture.h"
#include "support/DeploymentRecords.h"
#include "engine/http/HttpClient.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A sent packet as "<command>:<sequence>,<sequence>..." with the deployments it carries.
struct Sent {
    int command = 0;
    std::vector<int> sequences;
    size_t bytes = 0;
};

bool isBattleMessage(int command) {
    return command == battle_cmd::ADD_TROOP || command == battle_cmd::ACK_BATTLE || command == battle_cmd::END_BATTLE;
}

class BattleMessagesTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The observer goes in before the connection object is made, so a packet sent during its
        // making is recorded as well. It holds a pointer to this fixture, which is why TearDown
        // clears it before the fixture goes. Packets of any command land in the list, but only the
        // three battle commands have to decode without error; another command would still appear
        // in shown() and fail a test that compares the whole string.
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            const std::vector<char> body(p.getData(), p.getData() + p.getSize());
            const testing_support::DeploymentRecords records = testing_support::deploymentRecords(p.getCommandId(),
                                                                                                  body);
            if (isBattleMessage(p.getCommandId())) {
                EXPECT_TRUE(records.ok) << "a malformed " << p.getCommandId();
            }
            sent.push_back({p.getCommandId(), records.sequences(), body.size()});
        };
        ServerCommunication::getInstance();
        battle = BattleMgr::getInstance();
        battle->init();
        battle->setAckAllowed(true);
        battle->setReported(true);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }
    void deploy(const std::string& code = "ARM_1") {
        auto* r = new CmdSendAddTroop();
        r->code = code;
        // The cell tells the deployments of one battle apart: with none made yet it is 500, then
        // 501, which are the cells the report test looks for. The record is handed over as a bare
        // pointer and is not deleted here.
        r->cell = 500 + battle->getDeploymentCount();
        r->tick = battle->getTick();
        battle->queueAddTroop(r);
    }
    // d deploy, a accepted reply, r refused reply, k acknowledgement, e end report, n new battle.
    void run(const std::string& steps) {
        // Steps run strictly left to right, so "dda" is two deployments and then a reply that can
        // answer the first. FAIL() returns from run() on an unknown letter, so the rest of the
        // string is dropped while the caller goes on to its own checks.
        for (char c : steps) {
            switch (c) {
            case 'd': deploy(); break;
            case 'a': battle->onGetAddTroopMsg(true); break;
            case 'r': battle->onGetAddTroopMsg(false); break;
            case 'k': battle->sendCmdAck(); break;
            case 'e': battle->sendCmdEndBattle(BattleMgr::END_SURRENDER); break;
            case 'n': battle->resetData(); break;
            default: FAIL() << "step " << c;
            }
        }
    }
    // Packets are parted by a blank and sequences by a comma. One that carries no deployment still
    // shows its command and colon, so an empty acknowledgement reads "9012:" and cannot be
    // mistaken for none at all.
    std::string shown() const {
        std::string out;
        for (const Sent& s : sent) {
            if (!out.empty()) out += ' ';
            out += std::to_string(s.command) + ":";
            for (size_t i = 0; i < s.sequences.size(); ++i) out += (i ? "," : "") + std::to_string(s.sequences[i]);
        }
        return out;
    }

    BattleMgr* battle = nullptr;
    std::vector<Sent> sent;
};

TEST_F(BattleMessagesTest, EveryDeploymentGoesOutOnceWhateverTheOrderOfTheReplies) {
    struct Case {
        const char* name;
        const char* steps;
        const char* wanted;
        int inFlight; // sequence, -1 none
        int unsent;
    };
    // In "ddkadk" record 0 goes alone, 1 waits and leaves with the acknowledgement, and the reply
    // then frees 0 with nothing left to send. The third deployment does not go at once although
    // nothing is in flight: it waits for the next acknowledgement, hence "9012:2" and not
    // "9002:2". In "ddnad" the reset drops the waiting record and starts the numbering again, so
    // the reply is ignored and 9002:0 goes out a second time.
    const Case table[] = {
        {"the first at once, later ones wait", "dd", "9002:0", 0, 1},
        {"a reply sends the next unsent record", "dda", "9002:0 9002:1", 1, 0},
        {"a deployment made before the reply is kept", "ddda", "9002:0 9002:1", 1, 1},
        {"the acknowledgement carries the unsent, not the one in flight", "dddak", "9002:0 9002:1 9012:2", 1, 0},
        {"a refusal frees the answered record and sends nothing", "ddrk", "9002:0 9012:1", -1, 0},
        {"a reply late after the acknowledgement sends nothing", "ddkadk", "9002:0 9012:1 9012:2", -1, 0},
        {"a reply with nothing in flight changes nothing", "adk", "9002:0 9012:", 0, 0},
        {"two replies for one record", "daadk", "9002:0 9012:1", -1, 0},
        {"a chain of replies", "dddaaak", "9002:0 9002:1 9002:2 9012:", -1, 0},
        {"the end report carries the unsent", "ddde", "9002:0 9003:1,2", 0, 0},
        {"a reply after the end report sends nothing", "ddeaa", "9002:0 9003:1", -1, 0},
        {"a new battle starts with nothing in flight", "ddnad", "9002:0 9002:0", 0, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // Each case needs the reset, as the wanted strings count sequences from 0. The list is
        // emptied after it, so that nothing from the case before is compared.
        battle->resetData();
        sent.clear();
        run(c.steps);
        EXPECT_EQ(shown(), c.wanted);
        EXPECT_EQ(battle->getSequenceInFlight(), c.inFlight);
        EXPECT_EQ(static_cast<int>(battle->getPendingTroops().size()), c.unsent);
    }
}

TEST_F(BattleMessagesTest, TheAcknowledgementAtTickThreeHundredCarriesExactlyTheUnsent) {
    JsonMgr::getInstance()->init();
    MapMgr::getInstance()->getMapConfig();
    MapMgr::getInstance()->initMap();
    GameDataMgr::getInstance();
    GameDataMgr::gameState = 1;
    battle->onGetBattleInfo(BattleDescription());
    // Entering the battle may send packets of its own; they are dropped here so that the string at
    // the end holds just what the 300 ticks sent. Record 0 goes at tick 10, record 1 waits from
    // tick 20 until the reply at 25 sends it, and record 2, made at 30, waits for the
    // acknowledgement.
    sent.clear();
    // Deployments on ticks 10, 20, 30; the reply to the first comes on tick 25.
    for (int t = 1; t <= 300; ++t) {
        battle->loop();
        if (t % 10 == 0 && t <= 30) deploy();
        if (t == 25) battle->onGetAddTroopMsg(true);
    }
    EXPECT_EQ(battle->getTick(), 300);
    EXPECT_EQ(shown(), "9002:0 9002:1 9012:2");
}

TEST_F(BattleMessagesTest, FourHundredDeploymentsInOneAcknowledgementSpanGoOutOnceWithinTheirFrames) {
    // Faster than a 3000-byte packet holds (149 records of this size): the packets grow, and
    // what no frame holds goes in one more acknowledgement.
    for (const char* steps : {"k", "e"}) {
        SCOPED_TRACE(steps);
        battle->resetData();
        sent.clear();
        // Integer division spreads the 400 records over ticks 0 to 299, all before the
        // acknowledgement's tick. The codes carry 0, 200 or 400 letters of padding, nearly 80000
        // bytes together, more than one frame of 65532 holds. The reply at i = 200 frees record 0
        // and sends record 1, so two packets precede the reports and at least two reports must
        // follow, which is the "more than 3" below.
        for (int i = 0; i < 400; ++i) {
            battle->setTick(i * 300 / 400);
            deploy(std::string(static_cast<size_t>(i % 3) * 200, 'X') + "ARM_" + std::to_string(i));
            if (i == 200) battle->onGetAddTroopMsg(true);
        }
        battle->setTick(300);
        run(steps);
        std::map<int, int> times;
        for (const Sent& s : sent) {
            EXPECT_LE(s.bytes, 0xFFFFu - 3);
            for (int q : s.sequences) ++times[q];
        }
        // The two checks work together: 400 different sequences prove that no record was lost, and
        // a count of 1 for each that none went twice.
        ASSERT_EQ(times.size(), 400u);
        for (const auto& [sequence, n] : times) EXPECT_EQ(n, 1) << sequence;
        EXPECT_GT(sent.size(), 3u); // the records were split over more than one report
    }
}

// Form decoding as a server does it: "%XY" to the byte, '+' to a blank.
std::map<std::string, std::string> formValues(const std::string& body) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    // The body is split at '&' before anything is decoded, so an encoded "%26" stays inside its
    // value. The end is taken as body.size() when no '&' follows, which puts start one past it and
    // ends the loop. A trailing '&' gives one more field with an empty name.
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(start, end - start);
        const size_t eq = pair.find('=');
        std::string value;
        const std::string raw = eq == std::string::npos ? "" : pair.substr(eq + 1);
        for (size_t i = 0; i < raw.size(); ++i) {
            // Two digits must follow the '%': in "%41" the last index is 2, below the size of 3,
            // and the byte is 'A'. A '%' cut short at the end is copied as it stands.
            if (raw[i] == '%' && i + 2 < raw.size()) {
                value += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                value += raw[i] == '+' ? ' ' : raw[i];
            }
        }
        out[pair.substr(0, eq)] = value;
        start = end + 1;
    }
    return out;
}

TEST_F(BattleMessagesTest, TheReportBodyKeepsEveryCodeIntactThroughTheFormAndTheJson) {
    GameDataMgr::writeReplayUrl = "http://127.0.0.1:9/report";
    GameDataMgr::uId = 4321;
    // Each odd character would break a different layer if left alone: '&' and '=' the form, the
    // quote the JSON string, and the blank and '%' the decoding of the form. The code therefore
    // has to be escaped for JSON first and then encoded for the form.
    const std::string awkward = "A&B=C\"D E%F";
    deploy("ARM_1");
    deploy(awkward);
    const std::string body = battle->reportBody();
    // Nothing of the code breaks the form: one '&' between the two fields.
    EXPECT_EQ(body.find('&'), body.rfind('&'));
    EXPECT_EQ(body.find('"'), std::string::npos);
    EXPECT_EQ(body.find(' '), std::string::npos);
    const auto form = formValues(body);
    // The comparison of find and rfind above would also hold for a body with no '&' at all, so
    // this count is what proves that both fields are there.
    ASSERT_EQ(form.size(), 2u);
    EXPECT_EQ(form.at("uId"), "4321");
    rapidjson::Document replay;
    replay.Parse(form.at("replay").c_str());
    ASSERT_FALSE(replay.HasParseError());
    ASSERT_TRUE(replay.IsArray());
    ASSERT_EQ(replay.Size(), 2u);
    struct Entry {
        std::string type;
        int cell, nLoop, order;
    };
    const Entry wanted[] = {{"ARM_1", 500, 0, 0}, {awkward, 501, 0, 1}};
    for (rapidjson::SizeType i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& e = replay[i];
        EXPECT_EQ(std::string(e["type"].GetString(), e["type"].GetStringLength()), wanted[i].type);
        EXPECT_EQ(e["cell"].GetInt(), wanted[i].cell);
        EXPECT_EQ(e["nLoop"].GetInt(), wanted[i].nLoop);
        EXPECT_EQ(e["order"].GetInt(), wanted[i].order);
    }
}

TEST_F(BattleMessagesTest, TheReportGoesOnAFalseBattleUpdateWithAReportAddress) {
    struct Case {
        const char* name;
        const char* url;
        bool flag;
        bool sent;
    };
    const Case table[] = {
        {"a false flag and an address", "http://127.0.0.1:9/report", false, true},
        {"a true flag", "http://127.0.0.1:9/report", true, false},
        {"no address", "", false, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        battle->resetData();
        GameDataMgr::writeReplayUrl = c.url;
        engine::HttpClient* client = engine::HttpClient::getInstance();
        // 60 differs from both values the report sets, so a changed time-out shows that a report
        // went out and an unchanged one that none did. The log is cleared as well, or the line of
        // an earlier case would be found again.
        client->setTimeoutForConnect(60);
        client->setTimeoutForRead(60);
        log->clear();
        deploy();
        deploy();
        EXPECT_EQ(battle->getReportTroops().size(), *c.url ? 2u : 0u);
        battle->onGetBattleUpdate(c.flag);
        EXPECT_EQ(log->contains("REPORT_BATTLE: report of 2 deployments sent"), c.sent);
        if (c.sent) {
            EXPECT_TRUE(battle->getReportTroops().empty());
            // The report leaves the client's time-outs at 20 s and 5 s; the body is not logged.
            EXPECT_EQ(client->getTimeoutForConnect(), 20);
            EXPECT_EQ(client->getTimeoutForRead(), 5);
            EXPECT_FALSE(log->contains("replay="));
        } else {
            EXPECT_EQ(client->getTimeoutForConnect(), 60);
        }
    }
}

} // namespace
