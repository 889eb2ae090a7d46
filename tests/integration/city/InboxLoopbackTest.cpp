// The inbox against the loopback servers: the message list over HTTP from the information
// server (the sample's messages: one ended, one listed twice, an event notice, one not begun;
// the session key as the authorization; an error page, a body that is no list and a refused key
// add nothing), and the sample's mails from the game server with their gifts taken and a kind
// deleted.
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/Event/NewEventGUI.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::LoopbackServer;
using testing_support::pumpUntil;

// The inbox is driven through real sockets by two fixtures, one over HTTP and one over the game
// session. Each HTTP test starts a server, points the global URL_GET_MESSAGE at its port, calls
// getListMessage and pumps until a log line shows that the answer was handled. It then compares
// the lists held by the singletons with what the server recorded. The session test loads the
// sample city, acts on its mails and waits for the matching request lines. The stored session key
// and the game clock have to be set before the list is asked for.
constexpr const char* kSessionKey = "session-key-for-the-inbox";

// The sample's message list as the information server's scenario, with the key it wants.
std::string infoScenario(const std::string& extra = "") {
    // Only the sample's messages are carried over, written out again as JSON text. The extra part
    // is spliced in just before the closing brace, so it must be empty or begin with a comma, as
    // in ', "routes": {...}'.
    rapidjson::Document sample;
    const std::string text = testing_support::sampleScenario();
    sample.Parse(text.c_str(), text.size());
    rapidjson::StringBuffer messages;
    rapidjson::Writer<rapidjson::StringBuffer> writer(messages);
    sample["messages"].Accept(writer);
    return std::string("{\"messages\": ") + messages.GetString() + ", \"mail_session_key\": \"" + kSessionKey + "\"" +
           extra + "}";
}

long long localTime(const char* text) {
    std::tm tm = Utility::stringToTM(text);
    // A negative value makes mktime work out for itself whether daylight saving applies at that
    // date. The text is read in the machine's own time zone.
    tm.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&tm));
}

class InboxHttp : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        GameDataMgr::paymentOn = true;
        GameDataMgr::newUpdate = false;
        // This id comes back in the request's uId parameter and at the front of the stored key
        // 4242_public12.
        GameDataMgr::getInstance()->myInfo.userId = 4242;
        // A fixed clock keeps the choice of open messages independent of the day the test runs.
        Utility::setCurTime(localTime("2023-11-14 22:15:00"));
        engine::UserDefault::getInstance()->setStringForKey("session_key", kSessionKey);
    }
    void TearDown() override {
        // The address is a global that outlives the fixture, and the port in it belongs to a
        // server that is gone by now.
        URL_GET_MESSAGE.clear();
        AppFixture::TearDown();
    }
    // Asks for the list and waits for its answer (a log line of the list either way).
    bool fetch(LoopbackServer& server, const std::string& lang = "vn") {
        URL_GET_MESSAGE = "http://127.0.0.1:" + std::to_string(server.port()) + "/mail/?lang=" + lang;
        // Without this a second fetch would match the line left by the first and return before its
        // own answer came.
        log->clear();
        CityMgr::getInstance()->getListMessage();
        return pumpUntil([&] { return log->contains("message list:"); });
    }
    // The id is paired with the scope because an id alone does not tell two messages apart: 12
    // exists as public and as private.
    std::vector<std::pair<std::string, std::string>> inbox() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const DataMessage& m : CityMgr::getInstance()->getMessages()) out.emplace_back(m.id, m.scope);
        return out;
    }
};

TEST_F(InboxHttp, TheListTakesWhatIsOpenNowOnceAndTheEventNotice) {
    LoopbackServer server("info_server.py", infoScenario());
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(fetch(server));
    EXPECT_EQ(inbox(), (std::vector<std::pair<std::string, std::string>>{{"12", "public"}, {"12", "private"}}));
    ASSERT_EQ(NewEventGUI::getInstance()->getMessages().size(), 1u);
    EXPECT_EQ(NewEventGUI::getInstance()->getMessages()[0].id, "14");
    EXPECT_TRUE(CityMgr::getInstance()->isNewMessage());
    // The key joins user id, scope and message id. The default of -1 makes a key that was never
    // written fail the check.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("4242_public12", -1), 1);
    server.sync();
    EXPECT_EQ(server.countLines("REQ GET /mail/?lang=vn&uId=4242"), 1);
    // Six messages were served: two reach the inbox, one goes to the event window, and the ended,
    // the repeated and the not yet begun one are dropped.
    EXPECT_EQ(server.countLines("MAIL 6 authorized"), 1);
    // Neither the body nor the key reaches the log.
    EXPECT_FALSE(log->contains("G half price"));
    EXPECT_FALSE(log->contains(kSessionKey));

    // A second list empties the first: the same messages again, not twice.
    ASSERT_TRUE(fetch(server));
    EXPECT_EQ(inbox().size(), 2u);
    EXPECT_EQ(NewEventGUI::getInstance()->getMessages().size(), 1u);
}

TEST_F(InboxHttp, TheEventNoticesPictureBecomesItsTabOncePerDay) {
    const std::string picture = std::string(BRAKMOOR_SOURCE_DIR) + "/resources/okbutton.png";
    LoopbackServer server("info_server.py",
                          infoScenario(", \"images\": {\"event.jpg\": {\"file\": \"" + picture + "\"}}"));
    ASSERT_TRUE(server.started());
    CityGUITopLeft* topLeft = CityGUITopLeft::create();
    CityMgr::getInstance(); // the code under test reaches the panels through it
    CityScreens::getInstance()->setCityGuiParts(nullptr, nullptr, topLeft, nullptr, nullptr);
    engine::UserDefault::getInstance()->setStringForKey(CityGUITopLeft::kPopupDateKey, "");
    ASSERT_TRUE(fetch(server));
    // The picture is a second request, made after the list's log line that ends fetch, so the tab
    // needs a wait of its own.
    ASSERT_TRUE(pumpUntil([] { return NewEventGUI::getInstance()->getTab(0) != nullptr; }));
    EXPECT_TRUE(log->contains("EVENT IMG NUM: 0"));
    server.sync();
    EXPECT_EQ(server.countLines("REQ GET /img/event.jpg"), 1);

    // Opened by itself today already: no picture is asked for.
    engine::UserDefault::getInstance()->setStringForKey(
        CityGUITopLeft::kPopupDateKey, Utility::convertTimeStampToString(static_cast<long>(std::time(nullptr))));
    ASSERT_TRUE(fetch(server));
    // The tab was there after the first list, so a null here also shows that the second list
    // removed it.
    EXPECT_EQ(NewEventGUI::getInstance()->getTab(0), nullptr);
    server.sync();
    // The count covers both fetches: still 1 means that the second added none.
    EXPECT_EQ(server.countLines("REQ GET /img/event.jpg"), 1);
}

TEST_F(InboxHttp, AnAnswerThatIsNoListAddsNothing) {
    struct Case {
        const char* name;
        std::string route; // the /mail/ route's override
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"an error page", R"({"status": 502, "body": "<html>Bad Gateway</html>"})", "request failed"},
        {"a page that is no list", R"({"status": 200, "body": "<html>maintenance</html>"})", "is no message list"},
        {"cut short", R"({"status": 200, "body": "{\"data\": [{\"id\": \"1\""})", "is no message list"},
        {"the connection dropped", R"({"close": true})", "request failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The override is part of the scenario a server starts with, so each case gets a server of
        // its own.
        LoopbackServer server("info_server.py", infoScenario(", \"routes\": {\"/mail/\": " + c.route + "}"));
        ASSERT_TRUE(server.started());
        // One message is put in beforehand, so that the empty list below proves it was cleared and
        // not merely never filled.
        CityMgr::getInstance()->getMessages() = {DataMessage{}};
        URL_GET_MESSAGE = "http://127.0.0.1:" + std::to_string(server.port()) + "/mail/?lang=vn";
        // Two cases wait for the same "request failed" text, so a line from an earlier case must
        // not be left to match.
        log->clear();
        CityMgr::getInstance()->getListMessage();
        ASSERT_TRUE(pumpUntil([&] { return log->contains(c.logged); }));
        EXPECT_TRUE(CityMgr::getInstance()->getMessages().empty());
        EXPECT_FALSE(log->contains("Gateway"));
        EXPECT_FALSE(log->contains("maintenance"));
    }
}

TEST_F(InboxHttp, AWrongSessionKeyIsRefused) {
    LoopbackServer server("info_server.py", infoScenario());
    ASSERT_TRUE(server.started());
    // Replaces the key stored by SetUp, while the scenario still wants the original one.
    engine::UserDefault::getInstance()->setStringForKey("session_key", "another key");
    URL_GET_MESSAGE = "http://127.0.0.1:" + std::to_string(server.port()) + "/mail/?lang=vn";
    log->clear();
    CityMgr::getInstance()->getListMessage();
    ASSERT_TRUE(pumpUntil([&] { return log->contains("request failed (status 401)"); }));
    EXPECT_TRUE(CityMgr::getInstance()->getMessages().empty());
    server.sync();
    EXPECT_EQ(server.countLines("MAIL 0 refused"), 1);
}

class InboxMail : public testing_support::SessionLoopback {
protected:
    void SetUp() override {
        SessionLoopback::SetUp();
        stageOwnCity();
    }
    static CityMgr* city() { return CityMgr::getInstance(); }
};

TEST_F(InboxMail, TheSampleMailsArriveAndTheirGiftsAreTaken) {
    LoopbackServer server("game_server.py", testing_support::sampleScenario());
    ASSERT_TRUE(server.started());
    // The player's profile asks for the mails in the own city.
    ServerCommunication* s = askForCity(server, [] { return city()->getMails().size() == 2; });
    ASSERT_NE(s, nullptr);
    // The kind-10 mail is dropped; the newest first.
    EXPECT_EQ(city()->getMails()[0].id, 502);
    EXPECT_EQ(city()->getMails()[0].type, 16);
    EXPECT_EQ(city()->getMails()[1].id, 501);
    EXPECT_EQ(city()->getMails()[1].secondText, "9@2");
    EXPECT_EQ(city()->checkTopClanMessage(), 501);

    ResIslandMgr* islands = ResIslandMgr::getInstance();
    const int gold = islands->goldTickets, swords = islands->swords;
    city()->receiveGiftInMail(502);
    // Nothing is pumped between the call and these checks: the gift is credited here at once,
    // before any answer from the server.
    EXPECT_EQ(islands->goldTickets, gold + 3);
    EXPECT_EQ(islands->swords, swords + 2);
    EXPECT_TRUE(server.waitForLines("RECV", 1));
    // The body is the mail's id in hexadecimal: 0x1f6 is 502.
    ASSERT_TRUE(pumpUntil([&] {
        server.sync();
        return server.countLines("RECV 1 4013 000001f6") == 1;
    }));
    city()->delAllMailWithType(501);
    // The body holds two four-byte numbers, 1 and then 0x1f5, which is 501.
    ASSERT_TRUE(pumpUntil([&] {
        server.sync();
        return server.countLines("RECV 1 4011 00000001000001f5") == 1;
    }));
    // Mail 502 is gone as well, though the delete request names only 501.
    EXPECT_TRUE(city()->getMails().empty());
}

} // namespace
