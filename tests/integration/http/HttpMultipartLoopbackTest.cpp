// The multipart upload and the request helpers through the engine's client against the loopback
// transfer server: the exact body and the headers arrive, a success answers the body once and
// leaves the scene, a failure answers "{\"error\":1}" once and stays.
#include "Game/Network/HttpMultipart.h"
#include "Game/Network/HttpRequest.h"
#include "engine/base/Director.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpResponse.h"
#include "engine/nodes/Scene.h"
#include "support/AppFixture.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testing_support::LoopbackServer;

namespace {

// Uploads report to a plain function, so their answers land in this global, which SetUp empties
// before each test. An upload is created, given its parts and started with executeAsyncTask; the
// engine's client carries the request, and a frame run after the transfer ends delivers the
// answer. The tests then compare the collected text, the log and the upload nodes left in the
// scene. The last test goes through the HttpRequest helpers instead, with a Receiver as the
// target.
std::vector<std::string> gAnswers;
void remember(std::string answer) { gAnswers.push_back(std::move(answer)); }

// Both vectors grow together, so the same index in each belongs to the same answer.
class Receiver : public engine::Ref {
public:
    void onAnswer(engine::Ref*, engine::Ref* object) {
        auto* response = static_cast<engine::HttpResponse*>(object);
        tags.push_back(response->getHttpRequest()->getTag());
        bodies.push_back(response->getResponseDataString());
    }
    std::vector<std::string> tags, bodies;
};

class HttpMultipartLoopback : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        gAnswers.clear();
        server = std::make_unique<LoopbackServer>("transfer_server.py", "{}");
        ASSERT_TRUE(server->started());
        scene = engine::Scene::create();
        // Uploads are expected to have this scene as their parent, so it is made the running one,
        // and given a frame, before a test creates any.
        engine::Director::getInstance()->runWithScene(scene);
        step(1.f / 60);
    }
    void TearDown() override {
        server.reset();
        AppFixture::TearDown();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server->port()) + path;
    }
    // Frames until one more answer has been handed over.
    bool pumpOneAnswer() {
        // Waiting for the finished transfer first makes a single frame enough to deliver it; false
        // means the wait gave up.
        if (!engine::HttpClient::getInstance()->waitForFinished(1, 60)) return false;
        step(1.f / 60);
        return true;
    }
    size_t uploadsInScene() const {
        size_t count = 0;
        // Looks at direct children only and skips nodes of other types.
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<HttpMultipart*>(child)) ++count;
        return count;
    }

    std::unique_ptr<LoopbackServer> server;
    engine::Scene* scene = nullptr;
};

// A reference, not a copy: binding it reads nothing, so it does not matter whether the boundary
// string is initialized before this file's globals.
const std::string& B = HttpMultipart::boundary;

TEST_F(HttpMultipartLoopback, TheExactBodyArrivesAndASuccessLeavesTheScene) {
    // The explicit length of 8 keeps the bytes after the NUL. The data also holds a line break
    // followed by two dashes, the way a delimiter starts, and must still pass through unchanged.
    const std::string file("\xff\xd8\x00\r\n--x", 8);
    HttpMultipart* m = HttpMultipart::create(url("/echo"), &remember);
    m->addFormPart("act", "upload");
    m->addFilePart("upload", "loading.jpg", file.data(), file.size());
    m->executeAsyncTask();
    // Written out by hand so that every byte counts: a line break precedes the first delimiter, a
    // blank line parts headers from content, the line break after "upload" leads into the second
    // delimiter, and the closing one ends in two more dashes.
    const std::string body =
        "\r\n--" + B +
        "\r\nContent-Type: text/plain\r\nContent-Disposition: form-data; name=\"act\"\r\n\r\nupload\r\n"
        "--" +
        B +
        "\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"loading.jpg\"\r\n"
        "Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: binary\r\n\r\n" +
        file + "\r\n--" + B + "--\r\n";
    ASSERT_TRUE(pumpOneAnswer());
    // /echo answers with the method, a space and the body it received, so this one comparison
    // covers the whole upload.
    EXPECT_EQ(gAnswers, std::vector<std::string>{"POST " + body});
    EXPECT_TRUE(server->waitForLines("REQ POST /echo " + std::to_string(body.size()), 1));
    EXPECT_TRUE(log->contains("MULTIPART is completed"));
    EXPECT_EQ(uploadsInScene(), 0u);
    EXPECT_EQ(log->count("___ DELETE MULTIPART REQUEST ____"), 1);
    // Further frames must not bring a second answer.
    step(1.f / 60, 3);
    EXPECT_EQ(gAnswers.size(), 1u);
}

TEST_F(HttpMultipartLoopback, TheHeadersArrive) {
    HttpMultipart* m = HttpMultipart::create(url("/headers"), &remember);
    m->addFormPart("a", "1");
    m->executeAsyncTask();
    ASSERT_TRUE(pumpOneAnswer());
    ASSERT_EQ(gAnswers.size(), 1u);
    // The line break at the end of the expected text pins the end of the value: nothing may follow
    // the boundary.
    EXPECT_NE(gAnswers[0].find("Content-Type: multipart/form-data; boundary=" + B + "\n"), std::string::npos)
        << gAnswers[0];
    EXPECT_NE(gAnswers[0].find("Connection: Keep-Alive\n"), std::string::npos) << gAnswers[0];
}

TEST_F(HttpMultipartLoopback, AFailureAnswersTheErrorTextOnceAndStays) {
    // Two error statuses, a connection broken during the body and an endless redirect must all
    // give the same text.
    for (const char* path : {"/status/404", "/status/500", "/reset/100", "/loop"}) {
        SCOPED_TRACE(path);
        gAnswers.clear();
        log->clear();
        HttpMultipart* m = HttpMultipart::create(url(path), &remember);
        m->addFormPart("a", "1");
        m->executeAsyncTask();
        ASSERT_TRUE(pumpOneAnswer());
        step(1.f / 60, 3);
        EXPECT_EQ(gAnswers, std::vector<std::string>{"{\"error\":1}"});
        // The pointer may still be used here only because a failed upload stays in the scene;
        // after a success the node is gone.
        EXPECT_EQ(m->getParent(), scene);
        EXPECT_FALSE(log->contains("is completed"));
        EXPECT_FALSE(log->contains("___ DELETE MULTIPART REQUEST ____"));
    }
    // One upload is left from each of the four passes.
    EXPECT_EQ(uploadsInScene(), 4u);
}

TEST_F(HttpMultipartLoopback, SendRequestTagsSetsTheTimeOutsAndDropsTheCallersReference) {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    auto* receiver = new Receiver();
    struct Case {
        engine::HttpRequest::Type type;
        const char* method;
        int connect, read;
    };
    // All four time-outs differ, so swapped arguments or a value left over from the first pass
    // would show.
    const std::vector<Case> cases = {{engine::HttpRequest::Type::GET, "GET", 7, 9},
                                     {engine::HttpRequest::Type::DELETE, "DELETE", 11, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        engine::HttpRequest* request = HttpRequest::createRequest(url("/echo").c_str(), receiver,
                                                                  httpresponse_selector(Receiver::onAnswer), c.type);
        EXPECT_EQ(request->getUrl(), url("/echo"));
        EXPECT_EQ(request->getRequestType(), c.type);
        EXPECT_EQ(request->getTarget(), receiver);
        // The test keeps one reference to look at the request afterwards.
        request->retain();
        HttpRequest::sendRequest(request, c.method, c.connect, c.read);
        EXPECT_EQ(client->getTimeoutForConnect(), c.connect);
        EXPECT_EQ(client->getTimeoutForRead(), c.read);
        EXPECT_EQ(request->getTag(), c.method);
        // sendRequest gives up the reference the caller had from createRequest. Without the extra
        // retain above, the request could not be looked at after sending.
        EXPECT_EQ(request->retainCount(), 2u) << "the test's and the client's";
        ASSERT_TRUE(pumpOneAnswer());
        EXPECT_EQ(request->retainCount(), 1u) << "only the test's";
        request->release();
    }
    EXPECT_EQ(receiver->tags, (std::vector<std::string>{"GET", "DELETE"}));
    // The bodies are empty, so the echo is just the method and its trailing space.
    EXPECT_EQ(receiver->bodies, (std::vector<std::string>{"GET ", "DELETE "}));
    // A null request is accepted and ends in a log line.
    HttpRequest::sendRequest(nullptr, "none", 1, 1);
    EXPECT_TRUE(log->contains("HttpRequest: no request to send"));
    // Released only after both answers have come, since the test holds the reference from new.
    receiver->release();
}

} // namespace
