// The messenger bridge against the loopback messenger routes: the token roads, friend paging,
// messages with their encoded values, and bad answers, with no token or secret in the log.
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/Friends/FriendPontixData.h"
#include "Game/Network/Social/PontixUtility.h"
#include "engine/files/FileUtils.h"
#include "engine/http/HttpClient.h"
#include "support/ClientProbe.h"
#include "support/DialogStage.h"
#include "support/LoopbackServer.h"
#include "support/MessageBoxProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testing_support::LoopbackServer;
using testing_support::pumpUntil;

namespace {

constexpr const char* kToken = "tok-Secret+42";
constexpr const char* kSecret = "app-Secret-9";

class PontixLoopback : public dialog_testing::DialogStage {
protected:
    // Starts the server with the messenger scenario and points the settings at it.
    void start(const std::string& messenger, const std::string& routes = "{}") {
        const std::string scenario = std::string(R"({"pontix": {"token": ")") + kToken + R"(", "app_secret": ")" +
                                     kSecret + R"(", "app_id": "4817", "user_id": 9007199254740993)" +
                                     (messenger.empty() ? "" : ", " + messenger) + R"(}, "routes": )" + routes + "}";
        server = std::make_unique<LoopbackServer>("info_server.py", scenario);
        ASSERT_TRUE(server->started());
        const std::string base = "http://127.0.0.1:" + std::to_string(server->port());
        AppSettings* settings = AppSettings::getInstance();
        settings->setString(AppSettings::kPontixOAuthHost, base);
        settings->setString(AppSettings::kPontixOpenApiHost, base);
        settings->setString(AppSettings::kPontixAppId, "4817");
        settings->setString(AppSettings::kPontixAppSecret, kSecret);
    }
    void TearDown() override {
        server.reset();
        DialogStage::TearDown();
    }
    static PontixUtility* pontix() { return PontixUtility::getInstance(); }
    // Every request answered (a chain of requests sends the next one from an answer).
    static bool allAnswered() {
        return pumpUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
    }
    // The server's request lines that start with the prefix.
    std::vector<std::string> requests(const std::string& prefix) const {
        server->sync();
        std::vector<std::string> out;
        for (const auto& l : server->lines())
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    void expectNoSecretLogged() const {
        for (const auto& line : log->lines()) {
            EXPECT_EQ(line.find(kToken), std::string::npos) << line;
            EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
        }
        for (const auto& line : server->lines()) {
            EXPECT_EQ(line.find("tok-Secret"), std::string::npos) << line;
            EXPECT_EQ(line.find("app-Secret"), std::string::npos) << line;
        }
    }

    std::unique_ptr<LoopbackServer> server;
};

TEST_F(PontixLoopback, FriendPagesOfFiftyGoOnAndAShortPageEndsTheList) {
    struct Row {
        int friends;
        std::vector<int> positions; // of the pages asked, in order
    };
    const Row rows[] = {
        {0, {0}}, {49, {0}}, {50, {0, 50}}, {51, {0, 50}}, {100, {0, 50, 100}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.friends);
        start(R"("friends": )" + std::to_string(row.friends));
        pontix()->accessToken = kToken;
        pontix()->getPontixFriendNative();
        ASSERT_TRUE(allAnswered());
        std::vector<std::string> pages = requests("REQ GET /query?act=lstfri");
        ASSERT_EQ(pages.size(), row.positions.size());
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_NE(pages[i].find("&pos=" + std::to_string(row.positions[i]) + "&count=50&version=2"),
                      std::string::npos)
                << pages[i];
        EXPECT_EQ(PontixUtility::cusPos, row.friends);
        FriendPontixData* list = FriendPontixData::getInstance();
        EXPECT_EQ(list->getFriends().size(), static_cast<size_t>(row.friends));
        EXPECT_TRUE(list->isNativeLoaded());
        if (row.friends > 0) {
            EXPECT_EQ(list->getFriends().back().userId, std::to_string(1000 + row.friends));
        }
        expectNoSecretLogged();
        // A second load starts again from the first page.
        server.reset();
        PontixUtility::destroyInstance();
        FriendPontixData::destroyInstance();
    }
}

TEST_F(PontixLoopback, TheNativeRoadTakesTheTokenThenTheProfileAndTheFriends) {
    start(R"("friends": 3)");
    // No JVM here: the OAuth code from the Java side is empty, so only a server that takes any
    // code stands in for the one that takes the player's.
    server->control(R"({"op": "route", "path": "/v2/access_token", "body": {"access_token": ")" + std::string(kToken) +
                    R"("}, "times": 1})");
    server->sync();
    pontix()->getTokenPontixNative();
    ASSERT_TRUE(allAnswered());
    EXPECT_EQ(pontix()->accessToken, kToken);
    EXPECT_EQ(pontix()->uid, "9007199254740993") << "a 64-bit id kept whole";
    EXPECT_EQ(FriendPontixData::getInstance()->getFriends().size(), 3u);
    EXPECT_EQ(requests("REQ GET /query?act=profile&appid=4817&accessTok=***&version=2").size(), 1u);
    EXPECT_FALSE(testing_support::shownMessageBox().showing);
    expectNoSecretLogged();

    // With the token held, the native road logs out of the messenger instead of asking again.
    log->clear();
    pontix()->getTokenPontixNative();
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);
    EXPECT_TRUE(log->contains("Logout Pontix"));
}

TEST_F(PontixLoopback, AnAccessTokenAnswerWithoutATokenShowsTheFailureOnlyOnTheNativeRoad) {
    struct Row {
        const char* name;
        std::string route; // the answer of the token request
        bool native;
        bool boxShown;
    };
    const Row rows[] = {
        {"refused code", "", true, true},
        {"not JSON", R"({"/v2/access_token": {"body": "<html>busy</html>"}})", true, true},
        {"token of the wrong type", R"({"/v2/access_token": {"body": {"access_token": 42}}})", true, true},
        {"a list", R"({"/v2/access_token": {"body": "[\"t\"]"}})", true, true},
        {"status 500", R"({"/v2/access_token": {"status": 500, "body": "{}"}})", true, false},
        {"connection dropped", R"({"/v2/access_token": {"close": true}})", true, false},
        {"refused code, plain road", "", false, false},
        {"not JSON, plain road", R"({"/v2/access_token": {"body": "oops"}})", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        start("", row.route.empty() ? "{}" : row.route);
        log->clear();
        if (row.native) {
            pontix()->getTokenPontixNative();
        } else {
            pontix()->getTokenPontix();
        }
        ASSERT_TRUE(allAnswered());
        step(1.f / 60);
        EXPECT_TRUE(pontix()->accessToken.empty());
        EXPECT_EQ(requests("REQ GET /query").size(), 0u) << "nothing asked without a token";
        testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.showing, row.boxShown);
        if (row.boxShown) {
            EXPECT_EQ(box.text, localizedText("CONNECT_TO_PONTIX_FAIL"));
            EXPECT_EQ(box.title, localizedText("NOTIFY_TITLE"));
            EXPECT_TRUE(log->contains("Logout Pontix"));
            EXPECT_TRUE(log->contains("the access token answer has no access_token"));
        }
        expectNoSecretLogged();
        server.reset();
        PontixUtility::destroyInstance();
        CustomDialog::destroyInstance();
        step(1.f / 60);
    }
}

TEST_F(PontixLoopback, BadFriendAndProfileAnswersAreLoggedAndLeaveTheListOpen) {
    struct Row {
        const char* name;
        std::string body;
        const char* logged;
    };
    const Row rows[] = {
        {"not JSON", "\"<html>\"", "the friend page answer is not a JSON object"},
        {"above the cap", "\"" + std::string(PontixUtility::kMaxAnswerBytes + 1, 'x') + "\"",
         "PONTIX_FRIENDS answer above"},
        {"no result", R"({"error": 1})", "the friend page has no result list"},
        {"result not a list", R"({"result": {"userId": "1"}})", "the friend page has no result list"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        start(R"("friends": 10)", std::string(R"({"/query": {"body": )") + row.body + "}}");
        log->clear();
        pontix()->accessToken = kToken;
        pontix()->getPontixFriendNative();
        ASSERT_TRUE(allAnswered());
        EXPECT_TRUE(log->contains(row.logged));
        EXPECT_EQ(PontixUtility::cusPos, 0);
        EXPECT_TRUE(FriendPontixData::getInstance()->getFriends().empty());
        EXPECT_FALSE(FriendPontixData::getInstance()->isNativeLoaded());

        pontix()->getPontixProfileNative();
        ASSERT_TRUE(allAnswered());
        EXPECT_TRUE(pontix()->uid.empty());
        server.reset();
        PontixUtility::destroyInstance();
        FriendPontixData::destroyInstance();
    }
}

TEST_F(PontixLoopback, MessagesCarryTheirValuesPercentEncoded) {
    struct Row {
        const char* name;
        std::vector<std::string> ids;
        std::string text;
        std::string image;
        bool invite;
        std::string expected; // the query from "&fromuid=" on; "" = nothing sent
    };
    const Row rows[] = {
        {"two friends", {"11", "22"}, "hi", "", false, "&fromuid=77&touid=11;22&message=hi&isnotify=true&version=2"},
        {"text with blanks and symbols",
         {"11"},
         "a b&c=d R\xC3\xBC",
         "",
         false,
         "&fromuid=77&touid=11&message=a%20b%26c%3Dd%20R%C3%BC&isnotify=true&version=2"},
        {"with the picture",
         {"5"},
         "x",
         "http://h/p.jpg?a=1&b",
         false,
         "&fromuid=77&touid=5&message=x&image=http%3A%2F%2Fh%2Fp.jpg%3Fa%3D1%26b&isnotify=true&version=2"},
        {"an id with symbols",
         {"a&b=c", "d;e"},
         "t",
         "",
         true,
         "&fromuid=77&touid=a%26b%3Dc;d%3Be&message=t"
         "&isnotify=true&version=2"},
        {"no receivers", {}, "hi", "", false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        start("");
        pontix()->accessToken = kToken;
        pontix()->uid = "77";
        pontix()->imageUrl = row.image;
        if (row.invite) {
            pontix()->sendInviteMessage(row.ids, row.text);
        } else {
            pontix()->sendFriendMessage(row.ids, row.text);
        }
        ASSERT_TRUE(allAnswered());
        std::vector<std::string> sent = requests("REQ GET /message?");
        if (row.expected.empty()) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            const std::string act = row.invite ? "invite" : "image";
            EXPECT_EQ(sent[0], "REQ GET /message?act=" + act + "&appid=4817&accessTok=***" + row.expected);
            EXPECT_TRUE(log->contains("message answered (status 200)"));
        }
        expectNoSecretLogged();
        server.reset();
        PontixUtility::destroyInstance();
    }
}

TEST_F(PontixLoopback, ThePictureUploadSetsTheAddressMessagesCarry) {
    struct Row {
        const char* name;
        std::string route; // of "/upload"
        bool uploaded;
    };
    const Row rows[] = {
        {"accepted", "", true},
        {"refused", R"({"/upload": {"body": {"error": 1, "result": "x"}}})", false},
        {"not JSON", R"({"/upload": {"body": "<html>"}})", false},
        {"status 500", R"({"/upload": {"status": 500, "body": {"error": 0, "result": "x"}}})", false},
    };
    const size_t pictureBytes =
        engine::FileUtils::getInstance()
            ->getDataFromFile(engine::FileUtils::getInstance()->fullPathForFilename(PontixUtility::kUploadPicture))
            .size();
    ASSERT_GT(pictureBytes, 0u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        start("", row.route.empty() ? "{}" : row.route);
        pontix()->accessToken = kToken;
        pontix()->uid = "77";
        pontix()->upPhoto();
        ASSERT_TRUE(allAnswered());
        // A route that stands in for the upload answers before the parts are read.
        if (row.route.empty()) {
            EXPECT_EQ(requests("UPLOAD "), std::vector<std::string>{"UPLOAD act appid accessTok upload:loading.jpg:" +
                                                                    std::to_string(pictureBytes)});
        }
        EXPECT_EQ(requests("REQ POST /upload").size(), 1u);
        const std::string address = "http://127.0.0.1:" + std::to_string(server->port()) + "/img/uploaded.jpg";
        EXPECT_EQ(pontix()->imageUrl, row.uploaded ? address : "");
        pontix()->sendFriendMessage({"1"}, "m");
        ASSERT_TRUE(allAnswered());
        std::vector<std::string> sent = requests("REQ GET /message?");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].find("&image=") != std::string::npos, row.uploaded) << sent[0];
        expectNoSecretLogged();
        server.reset();
        PontixUtility::destroyInstance();
    }
}

TEST_F(PontixLoopback, ATokenOnThePlainRoadIsKeptAndThePictureUploaded) {
    start("", std::string(R"({"/v2/access_token": {"body": {"access_token": ")") + kToken + R"("}}})");
    pontix()->getTokenPontix();
    ASSERT_TRUE(allAnswered());
    EXPECT_EQ(pontix()->accessToken, kToken);
    EXPECT_EQ(requests("UPLOAD ").size(), 1u);
    EXPECT_FALSE(pontix()->imageUrl.empty());
    EXPECT_TRUE(requests("REQ GET /query").empty()) << "the plain road asks for nothing else";
    expectNoSecretLogged();
}

TEST_F(PontixLoopback, AHeldTokenSendsNoTokenRequest) {
    start("");
    pontix()->accessToken = kToken;
    pontix()->getTokenPontix();
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);
    EXPECT_TRUE(requests("REQ GET /v2/access_token").empty());
}

} // namespace
