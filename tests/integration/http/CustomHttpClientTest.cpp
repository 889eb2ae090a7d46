// The threaded download client against the loopback transfer server: every method reaches the
// server with its body, failures (status, redirect loop, stall, reset, cap, unknown type) are
// failures with their text, answers come one a frame in send order, the dispatch callback is
// paused while nothing is pending, and the byte counter follows the bodies.
#include "Game/Network/CustomHttpClient.h"
#include "engine/base/Ref.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "support/AppFixture.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using testing_support::LoopbackServer;
using Type = engine::HttpRequest::Type;

namespace {

struct Answer {
    std::string tag;
    bool succeeded;
    int code;
    std::string body;
    std::string error;
};

class Receiver : public engine::Ref {
public:
    explicit Receiver(std::vector<Answer>* answers) : answers_(answers) {}
    void onAnswer(engine::Ref*, engine::Ref* object) {
        auto* response = static_cast<engine::HttpResponse*>(object);
        answers_->push_back({response->getHttpRequest()->getTag(), response->isSucceed(), response->getResponseCode(),
                             response->getResponseDataString(), response->getErrorBuffer()});
    }

private:
    std::vector<Answer>* answers_;
};

// The bytes /bytes/<n> and the other sized routes send: byte i is i % 251.
std::string pattern(size_t count) {
    std::string out(count, '\0');
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<char>(i % 251);
    return out;
}

class CustomHttpClientTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        server = std::make_unique<LoopbackServer>("transfer_server.py", "{}");
        ASSERT_TRUE(server->started());
        receiver = new Receiver(&answers);
        client = CustomHttpClient::getInstance();
    }
    void TearDown() override {
        CustomHttpClient::destroyInstance();
        receiver->release();
        server.reset();
        AppFixture::TearDown();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server->port()) + path;
    }
    void send(const std::string& address, Type type, const std::string& tag, const std::string& body = "") {
        auto* request = engine::HttpRequest::create();
        request->setUrl(address);
        request->setRequestType(type);
        request->setTag(tag);
        request->setRequestData(body.data(), body.size());
        request->setResponseCallback(receiver, httpresponse_selector(Receiver::onAnswer));
        client->send(request);
    }
    // Frames until `count` answers arrived; each frame runs once the worker has an answer ready.
    bool pumpAnswers(size_t count) {
        while (answers.size() < count) {
            if (!client->waitForFinished(1, 60)) return false;
            step(1.f / 60);
        }
        return true;
    }

    std::unique_ptr<LoopbackServer> server;
    std::vector<Answer> answers;
    Receiver* receiver = nullptr;
    CustomHttpClient* client = nullptr;
};

TEST_F(CustomHttpClientTest, EveryMethodReachesTheServerWithItsBody) {
    struct Case {
        Type type;
        const char* method;
        std::string body;
    };
    const std::vector<Case> cases = {
        {Type::GET, "GET", ""},
        {Type::POST, "POST", "a=1&b=%20two"},
        // The exact length: a NUL inside the body is sent too.
        {Type::POST, "POST", std::string("bin\0ary", 7)},
        {Type::PUT, "PUT", std::string("raw\x01\0 bytes", 11)},
        {Type::DELETE, "DELETE", ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) send(url("/echo"), cases[i].type, std::to_string(i), cases[i].body);
    ASSERT_TRUE(pumpAnswers(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.method + std::string(" case ") + std::to_string(i));
        EXPECT_EQ(answers[i].tag, std::to_string(i));
        EXPECT_TRUE(answers[i].succeeded) << answers[i].error;
        EXPECT_EQ(answers[i].code, 200);
        EXPECT_EQ(answers[i].body, std::string(c.method) + " " + c.body);
        EXPECT_TRUE(
            server->waitForLines("REQ " + std::string(c.method) + " /echo " + std::to_string(c.body.size()), 1));
    }
}

TEST_F(CustomHttpClientTest, RedirectsAreFollowedWhereTheTypeFollowsThem) {
    struct Case {
        Type type;
        const char* path;
        bool succeeded;
        int code;
        const char* body;
    };
    const std::vector<Case> cases = {
        {Type::GET, "/redirect/3", true, 200, "arrived"},
        {Type::DELETE, "/redirect/2", true, 200, "arrived"},
        // A POST is not sent again elsewhere: the redirect is its answer, and not a 200.
        {Type::POST, "/redirect/1", false, 302, ""},
    };
    for (const Case& c : cases) send(url(c.path), c.type, c.path);
    ASSERT_TRUE(pumpAnswers(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_EQ(answers[i].succeeded, cases[i].succeeded) << answers[i].error;
        EXPECT_EQ(answers[i].code, cases[i].code);
        EXPECT_EQ(answers[i].body, cases[i].body);
    }
}

TEST_F(CustomHttpClientTest, FailuresAreFailuresWithTheirText) {
    // A stall ends after one second here (a minute in the game); the body cap is lowered so a
    // small body is above it.
    client->setLowSpeedLimit(100, 1);
    client->setMaxBodyBytes(4096);
    struct Case {
        const char* tag;
        std::string address;
        Type type;
        int code;
        const char* errorHolds;
    };
    const std::vector<Case> cases = {
        {"missing", url("/status/404"), Type::GET, 404, "404"},
        {"broken", url("/status/500"), Type::GET, 500, "500"},
        {"loop", url("/loop"), Type::GET, 302, "redirect"},
        {"unknown", url("/echo"), Type::UNKNOWN, -1, "unknown request type"},
        {"refused", "http://127.0.0.1:1/echo", Type::GET, -1, ""},
        {"stalled", url("/stall/10"), Type::GET, 200, "too slow"},
        {"reset", url("/reset/2000"), Type::GET, 200, ""},
        {"huge", url("/bytes/100000"), Type::GET, 200, "body too large"},
    };
    for (const Case& c : cases) send(c.address, c.type, c.tag);
    ASSERT_TRUE(pumpAnswers(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(answers[i].tag, c.tag);
        EXPECT_FALSE(answers[i].succeeded);
        EXPECT_EQ(answers[i].code, c.code);
        EXPECT_FALSE(answers[i].error.empty());
        EXPECT_NE(answers[i].error.find(c.errorHolds), std::string::npos) << answers[i].error;
        EXPECT_TRUE(log->contains("HTTP request " + std::string(c.tag) + " failed:"));
    }
    server->sync();
    // The unknown type never reached the server; the loop was given up after the bounded
    // number of redirects.
    EXPECT_EQ(server->countLines("REQ GET /echo"), 0);
    EXPECT_EQ(server->countLines("REQ GET /loop"), 1 + engine::HttpClient::kMaxRedirects);
}

TEST_F(CustomHttpClientTest, SlowButMovingDownloadIsNeverCut) {
    // Well above the limit, and longer than its window.
    client->setLowSpeedLimit(100, 1);
    send(url("/trickle/8/500/250"), Type::GET, "slow");
    ASSERT_TRUE(pumpAnswers(1));
    EXPECT_TRUE(answers[0].succeeded) << answers[0].error;
    EXPECT_EQ(answers[0].body, pattern(4000));
}

TEST_F(CustomHttpClientTest, AnswersComeOneAFrameInSendOrderThenTheCallbackPauses) {
    EXPECT_TRUE(client->isDispatchPaused());
    send(url("/echo"), Type::GET, "first");
    send(url("/status/404"), Type::GET, "second");
    EXPECT_FALSE(client->isDispatchPaused());
    // Both transfers are done before any frame runs.
    ASSERT_TRUE(client->waitForFinished(2, 60));
    step(1.f / 60);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].tag, "first");
    EXPECT_FALSE(client->isDispatchPaused());
    step(1.f / 60);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].tag, "second");
    EXPECT_EQ(client->pendingCount(), 0u);
    EXPECT_TRUE(client->isDispatchPaused());
    step(1.f / 60, 3);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(CustomHttpClientTest, ByteCounterGrowsDuringADownloadAndResets) {
    client->resetTotalRecv();
    send(url("/gated/3000/5000/half"), Type::GET, "gated");
    ASSERT_TRUE(server->waitForLines("GATE half", 1));
    // The first part is counted while the transfer is still under way.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (client->getTotalRecv() < 3000 && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    EXPECT_EQ(client->getTotalRecv(), 3000);
    EXPECT_TRUE(answers.empty());
    server->control(R"({"op": "open", "gate": "half"})");
    ASSERT_TRUE(pumpAnswers(1));
    EXPECT_TRUE(answers[0].succeeded) << answers[0].error;
    EXPECT_EQ(answers[0].body, pattern(8000));
    EXPECT_EQ(client->getTotalRecv(), 8000);
    // The next download adds to it; the screens add what they skip.
    send(url("/bytes/100"), Type::GET, "more");
    ASSERT_TRUE(pumpAnswers(2));
    client->addTotalRecv(7);
    EXPECT_EQ(client->getTotalRecv(), 8107);
    client->resetTotalRecv();
    EXPECT_EQ(client->getTotalRecv(), 0);
}

TEST_F(CustomHttpClientTest, WorkerStartsOnceAndTheClientKeepsItsOwnTimeOuts) {
    EXPECT_TRUE(client->lazyInitThreadSemphore());
    EXPECT_TRUE(client->lazyInitThreadSemphore());
    EXPECT_EQ(client->getTimeoutForConnect(), 30);
    EXPECT_EQ(client->getTimeoutForRead(), 100000000);
    send(url("/echo"), Type::GET, "after");
    ASSERT_TRUE(pumpAnswers(1));
    EXPECT_TRUE(answers[0].succeeded);
    client->send(nullptr);
    EXPECT_EQ(client->pendingCount(), 0u);
}

TEST_F(CustomHttpClientTest, DestroyingTheClientDropsItsAnswersAndItsCallback) {
    send(url("/echo"), Type::GET, "dropped");
    ASSERT_TRUE(client->waitForFinished(1, 60));
    CustomHttpClient::destroyInstance();
    step(1.f / 60, 3);
    EXPECT_TRUE(answers.empty());
    // A new one starts paused and works.
    client = CustomHttpClient::getInstance();
    EXPECT_TRUE(client->isDispatchPaused());
    send(url("/echo"), Type::GET, "again");
    ASSERT_TRUE(pumpAnswers(1));
    EXPECT_EQ(answers[0].tag, "again");
}

} // namespace
