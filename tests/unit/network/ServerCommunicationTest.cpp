// The game-server session's dispatcher and flags, fed with decoded packets directly.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Network/OrvoClient.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Network/packet/PacketFactory.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Network/Chat/ChatCommands.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ReplyDispatchTable.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/SessionCommands.h"
#include "Game/Screens/PreloadScreen.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "support/AnalyticsRecorder.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Report = std::pair<int, int>;

// Runs the real session singleton without a server: replies enter through deliver, and results are
// read from the observers, the log and the session's flags.
class ServerCommunicationTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The observer is static and captures this fixture, so it must be cleared before the
        // fixture is destroyed.
        ServerCommunication::errorReportObserver = [this](int command, int code) {
            reports.emplace_back(command, code);
        };
    }

    void TearDown() override {
        // The observers are cleared before the session is destroyed. Some tests leave a
        // sendObserver that refers to their local variables, which no longer exist here, so a late
        // send must not reach it.
        ServerCommunication::errorReportObserver = nullptr;
        ServerCommunication::sendObserver = nullptr;
        ServerCommunication::destroyInstance();
        EXPECT_TRUE(testing_support::pumpUntil([] { return OrvoClient::liveCount() == 0; }));
        AppFixture::TearDown();
    }

    // Delivers a reply as the socket client does: decoded from its frame, header read up to the
    // command.
    void deliver(int command, int error, const std::string& body = std::string()) {
        const std::string frame = wire_bytes::framed(wire_bytes::kPlainHeader,
                                                     wire_bytes::replyPayload(command, error, body));
        // The packet belongs to this function and is freed on return; onReceived only borrows it.
        // A failed assertion below leaves deliver alone, and the calling test goes on.
        std::unique_ptr<CPacket> packet(PacketFactory::analyzeData(frame.data(), static_cast<int>(frame.size())));
        ASSERT_NE(packet, nullptr);
        ServerCommunication::getInstance()->onReceived(packet.get());
    }

    // Counts log lines since the last clear, by substring. An empty key matches any disconnect
    // dialog with this title, which is how allDialogs gets its total.
    int dialogs(const std::string& messageKey) const {
        int n = 0;
        for (const auto& l : log->lines())
            if (l.find("disconnect dialog NOTIFY_TITLE_DISCONNECT: " + messageKey) != std::string::npos) ++n;
        return n;
    }
    int allDialogs() const { return dialogs(""); }

    // One (command, code) pair per report, in order of arrival. It grows through the whole test
    // unless the test clears it.
    std::vector<Report> reports;
};

TEST_F(ServerCommunicationTest, HandshakeFlagFollowsTheBodyByte) {
    ServerCommunication* s = ServerCommunication::getInstance();
    struct Step {
        const char* name;
        std::string body;
        bool expected;
    };
    // The steps share one session and build on each other: the last refusal arrives when the flag
    // is already set and must not clear it.
    const std::vector<Step> steps = {
        {"byte 1 refuses", std::string(1, '\1'), false},
        {"no byte is no acceptance", "", false},
        {"byte 0 accepts", std::string(1, '\0'), true},
        {"a later refusal leaves it set", std::string(1, '\1'), true},
    };
    for (const auto& step : steps) {
        deliver(session_cmd::HANDSHAKE, 0, step.body);
        EXPECT_EQ(s->isHandshakeDone(), step.expected) << step.name;
    }
    s->login("key");
    EXPECT_FALSE(s->isHandshakeDone()) << "cleared by the log-in";
    // Accepted again, because the log-in cleared the flag and the disconnection would otherwise
    // have nothing to clear.
    deliver(session_cmd::HANDSHAKE, 0, std::string(1, '\0'));
    s->onDisconnected();
    EXPECT_FALSE(s->isHandshakeDone()) << "cleared by a disconnection";
}

TEST_F(ServerCommunicationTest, EveryPacketEndsInOneReportWithTheRowsCode) {
    struct Case {
        const char* name;
        int command, error;
        int reported;
        const char* logged;
    };
    // The error byte and the reported code differ on purpose in some rows. A log-in passes its 39
    // on, while a handshake with error 7, or an id without a row such as 2015 with error 5,
    // reports 0.
    const std::vector<Case> cases = {
        {"log-in accepted", session_cmd::LOGIN, 0, 0, "Login success"},
        {"log-in refused reports its code", session_cmd::LOGIN, 39, 39, "login fail"},
        {"handshake reports 0 whatever its byte", session_cmd::HANDSHAKE, 7, 0, "On Received packet 0"},
        {"an id without a row builds nothing and reports 0", 2015, 5, 0, "On Received packet 2015"},
        {"a chat-server id reports 0", chat_cmd::GLOBAL_CHAT, 3, 0, "On Received packet 4005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        log->clear();
        deliver(c.command, c.error, std::string(1, '\0'));
        // Comparing the whole list also catches a second report for the same packet, which a
        // search for the pair would miss.
        EXPECT_EQ(reports, (std::vector<Report>{{c.command, c.reported}}));
        EXPECT_TRUE(log->contains(c.logged));
    }
    // Still set after the refusal with 39 and the replies that followed it.
    EXPECT_TRUE(ServerCommunication::getInstance()->isLoginAnswered());
}

TEST_F(ServerCommunicationTest, ConnectionLostShowsTheReasonOnceAndCloses) {
    // The error byte picks the message: 2 and 3 have their own, and other values such as 0 and 9
    // fall back to DISCONNECT_4.
    const std::vector<std::pair<int, const char*>> reasons = {
        {2, "DISCONNECT_2"}, {3, "DISCONNECT_3"}, {0, "DISCONNECT_4"}, {9, "DISCONNECT_4"}};
    for (const auto& r : reasons) {
        log->clear();
        deliver(session_cmd::CONNECTION_LOST, r.first);
        EXPECT_EQ(dialogs(r.second), 1) << r.first;
        // A plain disconnection shows DISCONNECT_4 by itself, so closing from this handler must
        // not add that dialog to the one giving the reason.
        EXPECT_EQ(allDialogs(), 1) << "no second dialog after the close";
        EXPECT_TRUE(log->contains("do disconnect"));
        EXPECT_FALSE(ServerCommunication::getInstance()->isConnected());
    }
    // The reason stays out of the report: the last reply carried 9 and is still reported as 0.
    EXPECT_EQ(reports.back(), (Report{session_cmd::CONNECTION_LOST, 0}));
}

TEST_F(ServerCommunicationTest, ARepliedCommandDropsItsRequestRecords) {
    // Pins the clock, so that the sentAt of a record can be compared with an exact value.
    Utility::setCurTime(1767225600);
    ServerCommunication* s = ServerCommunication::getInstance();
    s->addRequestInfo(player_cmd::GET_CUR_TIME);
    s->addRequestInfo(player_cmd::GET_RANK);
    s->addRequestInfo(player_cmd::GET_CUR_TIME);
    ASSERT_EQ(s->getRequestInfos().size(), 3u);
    EXPECT_EQ(s->getRequestInfos()[0].sentAt, 1767225600);
    // One reply removes both GET_CUR_TIME records, the first and the third, not just the oldest;
    // of three records GET_RANK alone remains.
    deliver(player_cmd::GET_CUR_TIME, 0);
    ASSERT_EQ(s->getRequestInfos().size(), 1u);
    EXPECT_EQ(s->getRequestInfos()[0].commandId, player_cmd::GET_RANK);
}

TEST_F(ServerCommunicationTest, ARequestWithoutAConnectionIsDroppedWithALogLine) {
    // Ownership passes to waitToSend even when nothing can be sent, so the test neither deletes
    // the packet nor reads it afterwards.
    auto* request = new CmdSendCustomMessage(3004);
    ServerCommunication::getInstance()->waitToSend(request); // destroyed: the sanitizers watch
    EXPECT_TRUE(log->contains("no game-server connection: request 3004 dropped"));
}

TEST_F(ServerCommunicationTest, ConnectResults) {
    // The token manager's automatic log-in: on the preload screen it picks the social account.
    const auto autoLogins = [&] {
        int n = 0;
        for (const auto& l : log->lines())
            if (l.find("auto login with ") != std::string::npos) ++n;
        return n;
    };
    // A reference to the recorder's live list, so events added later in the test show up in it.
    const std::vector<std::string>& errors = testing_support::AnalyticsRecorder::install()->errorEvents;
    ServerCommunication* s = ServerCommunication::getInstance();

    // The screen is registered under id 1, and the session tells the preload screen by that id:
    // below, an object of the same class under id 0 counts as another screen.
    auto* preload = PreloadScreen::create();
    fr::GuiMgr::shared()->addScreen(preload, 1);
    fr::GuiMgr::shared()->viewScreenById(1, 0, false);
    s->onFinishConnect(true);
    EXPECT_EQ(s->getConnectState(), 1);
    EXPECT_TRUE(s->isConnected());
    EXPECT_EQ(autoLogins(), 0) << "the preload screen logs in itself";

    fr::GuiMgr::shared()->addScreen(PreloadScreen::create(), 0); // any screen but the preload one
    fr::GuiMgr::shared()->viewScreenById(0, 0, false);
    s->onFinishConnect(true);
    EXPECT_EQ(autoLogins(), 1);
    EXPECT_TRUE(log->contains("auto login from finish connect"));

    // The log is not cleared in this test, so the single dialog counted below also shows that the
    // two successful connects opened none. State 1 stands for a successful connect and 2 for a
    // failed one.
    s->onFinishConnect(false);
    EXPECT_EQ(s->getConnectState(), 2);
    EXPECT_FALSE(s->isConnected());
    EXPECT_EQ(dialogs("DISCONNECT_4"), 1);
    EXPECT_EQ(errors, std::vector<std::string>{"connect fail/error"});
    EXPECT_TRUE(log->contains("Ket noi that bai"));
}

TEST_F(ServerCommunicationTest, FinishConnectWaitsForTheResultThenUnschedulesItself) {
    ServerCommunication* s = ServerCommunication::getInstance();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Scheduled by hand, as no real connection attempt runs here. While there is no result,
    // finishConnect has to stay scheduled through the first three steps.
    scheduler->schedule(schedule_selector(ServerCommunication::finishConnect), s, 0.f, false);
    step(1.f / 60, 3);
    EXPECT_TRUE(scheduler->isScheduled(schedule_selector(ServerCommunication::finishConnect), s));
    s->onFinishConnect(false);
    step(1.f / 60, 3);
    EXPECT_FALSE(scheduler->isScheduled(schedule_selector(ServerCommunication::finishConnect), s));
    // Three steps follow the result but add just one dialog, so finishConnect ran once more and
    // then stopped; a check still scheduled would have raised the count further.
    EXPECT_EQ(dialogs("DISCONNECT_4"), 2) << "one from the failure, one from the check";
}

TEST_F(ServerCommunicationTest, ResetCurtimeAsksForTheServerTimeAndEndsTheConnectWait) {
    ServerCommunication* s = ServerCommunication::getInstance();
    // Done before the observer is installed, so that the log-in it sends stays out of the list
    // compared below.
    s->onFinishConnect(true); // sends its own log-in
    std::vector<std::pair<int, std::string>> sent;
    ServerCommunication::sendObserver = [&](const CPacket& p) {
        // The size is passed explicitly because a body is binary and may hold zero bytes. getData
        // gives the body without framing, hence the empty string for 1015.
        sent.emplace_back(p.getCommandId(), std::string(p.getData(), static_cast<size_t>(p.getSize())));
    };
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->schedule(schedule_selector(ServerCommunication::finishConnect), s, 0.f, false);
    s->resetCurtime(0.f);
    EXPECT_FALSE(scheduler->isScheduled(schedule_selector(ServerCommunication::finishConnect), s));
    EXPECT_TRUE(log->contains("resume -> send get curtime!ZZZZZZZZZZZZZ"));
    s->sendReplayOfFriendAttack(0x01020304);
    // Cleared as soon as the sends are done, since the lambda holds a reference to the local list.
    ServerCommunication::sendObserver = nullptr;
    // The time request has no body; the replay request carries its id as four bytes, high byte
    // first, so 0x01020304 becomes 01 02 03 04.
    EXPECT_EQ(sent, (std::vector<std::pair<int, std::string>>{{1015, ""}, {16017, "\x01\x02\x03\x04"}}));
}

TEST_F(ServerCommunicationTest, TheClanMapAnswerSendsTheStoredRequestsOnceWhateverItsErrorByte) {
    std::vector<int> sent;
    ServerCommunication::sendObserver = [&](const CPacket& p) { sent.push_back(p.getCommandId()); };
    ServerCommunication* s = ServerCommunication::getInstance();
    // The session takes over the three packets and holds them until the server answers MAP_READY.
    // They then go out in argument order.
    s->storeClanMapRequests(new CmdSendCustomMessage(clan_war_cmd::EDIT_MAP),
                            new CmdSendCustomMessage(clan_war_cmd::MODE_DEF_MAP),
                            new CmdSendCustomMessage(clan_war_cmd::DIRECTION_MAP));
    // Error 5 does not hold the requests back, yet it is passed on in the report, unlike the
    // handshake's error byte.
    deliver(clan_war_cmd::MAP_READY, 5);
    EXPECT_EQ(sent,
              (std::vector<int>{clan_war_cmd::EDIT_MAP, clan_war_cmd::MODE_DEF_MAP, clan_war_cmd::DIRECTION_MAP}));
    EXPECT_EQ(reports, (std::vector<Report>{{clan_war_cmd::MAP_READY, 5}}));
    sent.clear();
    deliver(clan_war_cmd::MAP_READY, 0);
    EXPECT_TRUE(sent.empty()) << "each stored request goes out once";
    // A null argument means there is no request of that kind; it is skipped and the remaining one
    // is still sent.
    s->storeClanMapRequests(nullptr, new CmdSendCustomMessage(clan_war_cmd::MODE_DEF_MAP), nullptr);
    deliver(clan_war_cmd::MAP_READY, 0);
    ServerCommunication::sendObserver = nullptr;
    EXPECT_EQ(sent, (std::vector<int>{clan_war_cmd::MODE_DEF_MAP}));
}

TEST_F(ServerCommunicationTest, ALostConnectionClearsTheSessionAndShowsTheDialog) {
    // The battle flag, connection, handshake and log-in are all set up first, so that the checks
    // after onDisconnected see them cleared and not merely at their defaults.
    BattleMgr::getInstance()->setAckAllowed(true);
    ServerCommunication* s = ServerCommunication::getInstance();
    s->onFinishConnect(true);
    deliver(session_cmd::HANDSHAKE, 0, std::string(1, '\0'));
    deliver(session_cmd::LOGIN, 0);
    s->onDisconnected();
    EXPECT_FALSE(BattleMgr::getInstance()->isAckAllowed());
    EXPECT_FALSE(s->isConnected());
    EXPECT_FALSE(s->isHandshakeDone());
    EXPECT_FALSE(s->isLoginAnswered());
    EXPECT_EQ(s->getClient(), nullptr);
    EXPECT_EQ(dialogs("DISCONNECT_4"), 1);
}

TEST_F(ServerCommunicationTest, LoginClearsThePendingFlags) {
    ServerCommunication* s = ServerCommunication::getInstance();
    s->setBuyResPending(true);
    s->setClanRequestPending(true);
    s->setObstacleFinishPending(true);
    std::string sentKey;
    ServerCommunication::sendObserver = [&](const CPacket& p) {
        // A failed ASSERT returns from the lambda alone; sentKey then stays empty and the
        // comparison below fails as well.
        ASSERT_EQ(p.getCommandId(), session_cmd::LOGIN);
        MessageBuffer body(p.getData(), p.getSize());
        sentKey = body.getString();
    };
    s->login("secret-session-key");
    EXPECT_FALSE(s->isBuyResPending());
    EXPECT_FALSE(s->isClanRequestPending());
    EXPECT_FALSE(s->isObstacleFinishPending());
    EXPECT_EQ(sentKey, "secret-session-key");
    // The key goes to the server but must stay out of the log, so a log line added to the log-in
    // path must not print it.
    EXPECT_FALSE(log->contains("secret-session-key"));
    EXPECT_TRUE(log->contains("send login request......."));
}

TEST(ReplyDispatchTable, RowsAreFoundByCommandId) {
    EXPECT_NE(ReplyDispatchTable::find(session_cmd::HANDSHAKE), nullptr);
    EXPECT_NE(ReplyDispatchTable::find(session_cmd::LOGIN), nullptr);
    EXPECT_NE(ReplyDispatchTable::find(session_cmd::CONNECTION_LOST), nullptr);
    EXPECT_NE(ReplyDispatchTable::find(clan_war_cmd::MAP_READY), nullptr);
    // Ids without a row give null, including a negative one and 99999, which is beyond what a
    // two-byte command id can hold.
    EXPECT_EQ(ReplyDispatchTable::find(2), nullptr);
    EXPECT_EQ(ReplyDispatchTable::find(-1), nullptr);
    EXPECT_EQ(ReplyDispatchTable::find(99999), nullptr);
}

TEST(ReplyDispatchTable, EveryRowHasItsOwnCommandId) {
    int found = 0;
    // Covers the full range of a signed two-byte id. find answers at most once per id, so rows
    // with ids 5, 8 and 5 would give 2 found against a rowCount of 3. A row with an id outside
    // this range would also make the counts differ.
    for (int id = -32768; id <= 32767; ++id)
        if (ReplyDispatchTable::find(id)) ++found;
    EXPECT_EQ(found, ReplyDispatchTable::rowCount()) << "a command id with two rows runs only one of them";
}

} // namespace
