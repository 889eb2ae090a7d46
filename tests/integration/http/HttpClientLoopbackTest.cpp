// The engine's HTTP client against the loopback information server: answers on the main
// thread in the order sent, one per frame; failures carry their status; targets are kept
// until answered.
#include "engine/base/Ref.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "support/AppFixture.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using testing_support::LoopbackServer;

namespace {

// The tests queue requests whose callback is the fixture's receiver, run frames through step until
// the wanted number of answers stands in the answers vector, and then check those. The receiver
// copies what the checks need out of each response, together with the thread the callback ran on,
// so no response object has to outlive its callback. The fixture owns the server, the answers and
// one reference to the receiver, while the client is reached through its singleton. Sending alone
// delivers nothing: the frames hand the answers over.
struct Answer {
    std::string tag;
    bool succeeded;
    int code;
    std::string body;
    std::string error;
    std::thread::id thread;
};

// It writes through two pointers it does not own, so the vector and the flag must outlive it; both
// are members of the fixture.
class Receiver : public engine::Ref {
public:
    explicit Receiver(std::vector<Answer>* answers, bool* destroyed) : answers_(answers), destroyed_(destroyed) {}
    // The flag lets a test see the deletion without touching the freed object.
    ~Receiver() override { *destroyed_ = true; }
    void onAnswer(engine::Ref*, engine::Ref* object) {
        auto* response = static_cast<engine::HttpResponse*>(object);
        answers_->push_back({response->getHttpRequest()->getTag(), response->isSucceed(), response->getResponseCode(),
                             response->getResponseDataString(), response->getErrorBuffer(),
                             std::this_thread::get_id()});
    }

private:
    std::vector<Answer>* answers_;
    bool* destroyed_;
};

const char* kScenario = R"({
  "info": {"server_ip": "127.0.0.1", "json_url": "{self}/config/"},
  "routes": {"/missing/": {"status": 404, "body": "gone"},
             "/moved/": {"redirect": "{self}/info/"}}
})";

class HttpClientLoopback : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        server = std::make_unique<LoopbackServer>("info_server.py", kScenario);
        // A failure here ends SetUp before the receiver exists, which is one reason TearDown
        // checks it for null.
        ASSERT_TRUE(server->started());
        receiver = new Receiver(&answers, &receiverGone);
    }
    void TearDown() override {
        // Also null after a test that has released the receiver itself; a second release would be
        // one too many.
        if (receiver) receiver->release();
        server.reset();
        AppFixture::TearDown();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server->port()) + path;
    }
    void send(const std::string& path, engine::HttpRequest::Type type, const std::string& tag,
              const std::string& body = "") {
        auto* request = engine::HttpRequest::create();
        request->setUrl(url(path));
        request->setRequestType(type);
        request->setTag(tag);
        request->setRequestData(body.data(), body.size());
        request->setResponseCallback(receiver, httpresponse_selector(Receiver::onAnswer));
        engine::HttpClient::getInstance()->send(request);
    }
    // Frames until `count` answers arrived; each frame waits a little for the worker.
    bool pumpAnswers(size_t count, double seconds = 10) {
        // The deadline turns a lost answer into a false result instead of an endless loop. The
        // count is the total since the test began, not the number of further answers.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (answers.size() < count && std::chrono::steady_clock::now() < end) {
            step(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return answers.size() >= count;
    }

    std::unique_ptr<LoopbackServer> server;
    std::vector<Answer> answers;
    bool receiverGone = false;
    Receiver* receiver = nullptr;
};

TEST_F(HttpClientLoopback, GetAnswersOnTheMainThreadWithTheBody) {
    send("/info/", engine::HttpRequest::Type::GET, "INFO");
    ASSERT_TRUE(pumpAnswers(1));
    EXPECT_TRUE(answers[0].succeeded);
    EXPECT_EQ(answers[0].code, 200);
    EXPECT_EQ(answers[0].tag, "INFO");
    EXPECT_NE(answers[0].body.find("\"json_url\": \"http://127.0.0.1:" + std::to_string(server->port()) + "/config/\""),
              std::string::npos)
        << answers[0].body;
    // The receiver noted the thread its callback ran on; equality with the test's own thread shows
    // the answer was handed over inside step, not by the worker.
    EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);
}

TEST_F(HttpClientLoopback, FailuresCarryTheirStatusAndErrorText) {
    send("/missing/", engine::HttpRequest::Type::GET, "A");
    // Sent second, so its answer is expected at index 1, after the 404.
    send("/info/", engine::HttpRequest::Type::UNKNOWN, "B");
    ASSERT_TRUE(pumpAnswers(2));
    EXPECT_FALSE(answers[0].succeeded);
    EXPECT_EQ(answers[0].code, 404);
    EXPECT_EQ(answers[0].body, "gone");
    EXPECT_FALSE(answers[0].error.empty());
    // A type the client cannot send is a failure, not a success without status.
    EXPECT_FALSE(answers[1].succeeded);
    EXPECT_EQ(answers[1].code, -1);
}

TEST_F(HttpClientLoopback, RefusedConnectionFails) {
    auto* request = engine::HttpRequest::create();
    // Nothing is expected to listen on port 1, so the connection fails before any HTTP status
    // exists and the code is -1.
    request->setUrl("http://127.0.0.1:1/info/");
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setResponseCallback(receiver, httpresponse_selector(Receiver::onAnswer));
    engine::HttpClient::getInstance()->send(request);
    ASSERT_TRUE(pumpAnswers(1));
    EXPECT_FALSE(answers[0].succeeded);
    EXPECT_EQ(answers[0].code, -1);
    EXPECT_FALSE(answers[0].error.empty());
}

TEST_F(HttpClientLoopback, RedirectIsFollowed) {
    send("/moved/", engine::HttpRequest::Type::GET, "R");
    ASSERT_TRUE(pumpAnswers(1));
    EXPECT_TRUE(answers[0].succeeded);
    // server_ip is a key of the /info/ answer, so finding it shows that the body comes from the
    // target of the redirect.
    EXPECT_NE(answers[0].body.find("server_ip"), std::string::npos);
}

TEST_F(HttpClientLoopback, PostPutAndDeleteSendTheirBodies) {
    send("/session/", engine::HttpRequest::Type::POST, "P", "accessToken=abc&social=google");
    // The space ends the hex escape, so the body is 10 bytes: "raw", the byte 1 and " bytes". The
    // echo must return the control byte unchanged.
    send("/echo", engine::HttpRequest::Type::PUT, "U", "raw\x01 bytes");
    send("/thing", engine::HttpRequest::Type::DELETE, "D");
    ASSERT_TRUE(pumpAnswers(3));
    EXPECT_TRUE(answers[0].succeeded);
    EXPECT_NE(answers[0].body.find("\"error\": 0"), std::string::npos) << answers[0].body;
    // The server's line gives the length of each form value: "abc" is 3 and "google" is 6.
    EXPECT_TRUE(server->waitForLines("FORM /session/ accessToken=3 social=6", 1));
    EXPECT_EQ(answers[1].body, "raw\x01 bytes");
    EXPECT_TRUE(answers[2].succeeded);
    EXPECT_TRUE(server->waitForLines("REQ DELETE /thing", 1));
}

TEST_F(HttpClientLoopback, AnswersKeepTheSendOrderOneAFrame) {
    send("/info/", engine::HttpRequest::Type::GET, "first");
    send("/missing/", engine::HttpRequest::Type::GET, "second");
    send("/info/", engine::HttpRequest::Type::GET, "third");
    // The worker finishes all three before any frame runs.
    ASSERT_TRUE(engine::HttpClient::getInstance()->waitForFinished(3, 10));
    // With three answers ready, one frame must hand over exactly one. The sizes 1 and 2 after the
    // two steps would fail if a frame emptied the whole queue.
    step(1.f / 60);
    ASSERT_EQ(answers.size(), 1u);
    step(1.f / 60);
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_TRUE(pumpAnswers(3));
    EXPECT_EQ(answers[0].tag, "first");
    EXPECT_EQ(answers[1].tag, "second");
    EXPECT_EQ(answers[2].tag, "third");
}

TEST_F(HttpClientLoopback, TargetStaysAliveUntilAnswered) {
    send("/info/", engine::HttpRequest::Type::GET, "kept");
    receiver->release(); // the sender lets go at once
    // Keeps TearDown from releasing a reference the fixture no longer has.
    receiver = nullptr;
    // The pool drains without a frame, so the answer cannot have arrived yet: only the request
    // still holds the target.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_FALSE(receiverGone);
    ASSERT_TRUE(pumpAnswers(1));
    // The flag is read a frame after the answer, so the last reference need not go within the
    // delivering frame itself.
    step(1.f / 60);
    EXPECT_TRUE(receiverGone);
}

TEST_F(HttpClientLoopback, DestroyingTheClientDropsUnansweredRequests) {
    send("/info/", engine::HttpRequest::Type::GET, "x");
    // The transfer may be waiting, running or finished at this point. The receiver is still alive,
    // so an answer that slipped through in the next three frames would be recorded and seen.
    engine::HttpClient::destroyInstance();
    step(1.f / 60, 3);
    EXPECT_TRUE(answers.empty());
}

} // namespace
