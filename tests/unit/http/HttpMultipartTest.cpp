// The multipart upload's exact body bytes and headers, its lifetime in the running scene, and a
// failed upload answering "{\"error\":1}" once.
#include "Game/Network/HttpMultipart.h"
#include "engine/base/Director.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/nodes/Scene.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

// The uploads take a plain function as callback, which can capture nothing, so the answers are
// gathered here. The list outlives a test, and SetUp empties it so that no test counts another's
// answers.
std::vector<std::string> gAnswers;
void remember(std::string answer) { gAnswers.push_back(std::move(answer)); }

// A reference: the library's string may be made after this file's statics.
const std::string& B = HttpMultipart::boundary;

// One upload to build and the whole body it must end up with. The builder is a std::function
// because some cases capture the file bytes, which a plain function pointer could not do.
struct BodyCase {
    const char* name;
    std::function<void(HttpMultipart*)> build;
    std::string expected;
};

class HttpMultipartTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        gAnswers.clear();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // An upload made by create becomes a child of the running scene, so the scene is set and
        // one frame stepped before a test makes one.
        step(1.f / 60);
    }
    engine::Scene* scene = nullptr;
};

TEST_F(HttpMultipartTest, BodyHasTheExactBytesInCallOrder) {
    // The length is given because the first byte is a NUL: without it the string would be built as
    // a C string and come out empty.
    const std::string fileBytes("\x00\x01\r\n\xff", 5);
    const std::vector<BodyCase> cases = {
        {"one text part", [](HttpMultipart* m) { m->addFormPart("a", "1"); },
         "\r\n--" + B + "\r\nContent-Type: text/plain\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--" +
             B + "--\r\n"},
        {"nothing but the end", [](HttpMultipart*) {}, "--" + B + "--\r\n"},
        {"one file part with raw bytes",
         [&](HttpMultipart* m) { m->addFilePart("upload", "x.jpg", fileBytes.data(), 5); },
         "--" + B +
             "\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"x.jpg\"\r\n"
             "Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: binary\r\n\r\n" +
             fileBytes + "\r\n--" + B + "--\r\n"},
        {"text then file then text",
         [&](HttpMultipart* m) {
             m->addFormPart("act", "upload");
             m->addFilePart("f", "n", fileBytes.data(), 5);
             // Text parts start with a line break and file parts do not, while both end with one.
             // A text part after a file therefore leaves two breaks in a row, and the empty value
             // still gets its own closing break.
             m->addFormPart("empty", "");
         },
         "\r\n--" + B +
             "\r\nContent-Type: text/plain\r\nContent-Disposition: form-data; name=\"act\"\r\n\r\nupload\r\n" + "--" +
             B +
             "\r\nContent-Disposition: form-data; name=\"f\"; filename=\"n\"\r\n"
             "Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: binary\r\n\r\n" +
             fileBytes + "\r\n" + "\r\n--" + B +
             "\r\nContent-Type: text/plain\r\nContent-Disposition: form-data; name=\"empty\"\r\n\r\n\r\n--" + B +
             "--\r\n"},
        {"a quote or line break in a name cannot end its header line",
         [](HttpMultipart* m) { m->addFormPart("a\"\r\nX: y", "v"); },
         "\r\n--" + B +
             "\r\nContent-Type: text/plain\r\nContent-Disposition: form-data; name=\"a___X: y\"\r\n\r\nv\r\n--" + B +
             "--\r\n"},
    };
    // In the last case the quote, the CR and the LF each turn into one underscore, which gives the
    // three in "a___X: y".
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Port 1 refuses: the body is all this test looks at.
        HttpMultipart* m = HttpMultipart::create("http://127.0.0.1:1/upload", &remember);
        c.build(m);
        // Sending is what appends the closing "--boundary--" line. The body stays readable
        // afterwards, but the upload no longer holds its request.
        m->executeAsyncTask();
        EXPECT_EQ(m->getBody(), c.expected);
        EXPECT_EQ(m->getRequest(), nullptr);
    }
}

TEST_F(HttpMultipartTest, BoundaryIsFixedLettersAndDigits) {
    EXPECT_EQ(HttpMultipart::delimiter, "--");
    ASSERT_EQ(B.size(), 14u);
    // The boundary stands unquoted in the Content-Type header, which letters and digits allow. The
    // cast is needed because isalnum is undefined for a negative char.
    for (char c : B) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
}

TEST_F(HttpMultipartTest, RequestIsAPostWithTheMultipartHeaders) {
    HttpMultipart* m = HttpMultipart::create("http://127.0.0.1:1/upload", &remember);
    ASSERT_NE(m->getRequest(), nullptr);
    EXPECT_EQ(m->getRequest()->getRequestType(), engine::HttpRequest::Type::POST);
    EXPECT_EQ(m->getRequest()->getUrl(), "http://127.0.0.1:1/upload");
    // Comparing the whole list also fixes the order of the headers and fails on an extra one.
    EXPECT_EQ(m->getRequest()->getHeaders(),
              (std::vector<std::string>{"Connection: Keep-Alive", "Content-Type: multipart/form-data; boundary=" + B}));
    EXPECT_EQ(m->getParent(), scene);
}

TEST_F(HttpMultipartTest, ImageIsReadWholeAndAMissingOneIsRefused) {
    // Two NUL bytes and a CR LF sit inside the 14 bytes, so a read that stops at a NUL or converts
    // line ends would change the body.
    const std::string bytes("\x89PNG\r\n\x1a\n\0\0tail", 14);
    useOwnResources();
    writeResource("pics/loading.jpg", bytes);
    HttpMultipart* m = HttpMultipart::create("http://127.0.0.1:1/upload", &remember);
    // The refused image comes first on the same upload, to show that it leaves no half-written
    // part ahead of the good one.
    EXPECT_FALSE(m->addImage("upload", "gone.jpg", "pics/gone.jpg"));
    EXPECT_EQ(m->getBody(), "");
    EXPECT_TRUE(log->contains("HttpMultipart: cannot read pics/gone.jpg"));
    ASSERT_TRUE(m->addImage("upload", "loading.jpg", "pics/loading.jpg"));
    // There is no closing line here, as the upload has not been sent.
    EXPECT_EQ(m->getBody(), "--" + B +
                                "\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"loading.jpg\"\r\n"
                                "Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: binary\r\n\r\n" +
                                bytes + "\r\n");
}

TEST_F(HttpMultipartTest, PartAboveTheCapIsDropped) {
    HttpMultipart* m = HttpMultipart::create("http://127.0.0.1:1/upload", &remember);
    // The data alone just fits the cap; the part's own header lines take it over. The part is
    // dropped whole, with neither a header nor cut data left behind.
    const std::string big(HttpMultipart::kMaxBodyBytes, 'x');
    m->addFilePart("f", "big", big.data(), big.size());
    EXPECT_EQ(m->getBody(), "");
    EXPECT_TRUE(log->contains("HttpMultipart: body would exceed"));
}

TEST_F(HttpMultipartTest, FailedUploadAnswersErrorOnceAndStaysInTheScene) {
    HttpMultipart* m = HttpMultipart::create("http://127.0.0.1:1/upload", &remember);
    m->addFormPart("a", "1");
    m->executeAsyncTask();
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForConnect(), 10);
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), 15);
    ASSERT_TRUE(engine::HttpClient::getInstance()->waitForFinished(1, 30));
    // Stepping several frames after the request has finished gives a second answer the chance to
    // show up.
    step(1.f / 60, 3);
    EXPECT_EQ(gAnswers, std::vector<std::string>{"{\"error\":1}"});
    EXPECT_EQ(m->getParent(), scene);
    // This log line marks the upload's release, as the next test shows, so its absence means the
    // upload is still alive.
    EXPECT_FALSE(log->contains("___ DELETE MULTIPART REQUEST ____"));
}

TEST_F(HttpMultipartTest, UnsentUploadIsReleasedWithItsScene) {
    // The pointer is not kept, because the upload goes away with the scene that holds it.
    HttpMultipart::create("http://127.0.0.1:1/upload", &remember)->addFormPart("a", "1");
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    step(1.f / 60, 2);
    EXPECT_TRUE(log->contains("___ DELETE MULTIPART REQUEST ____"));
    // Release alone must not call the callback: an upload that was never sent has no answer.
    EXPECT_TRUE(gAnswers.empty());
}

} // namespace
