// The file downloader against the loopback transfer server's hard cases: redirects followed and
// bounded, a stalled server, a reset mid-body, an error status and a body above the cap are
// errors that leave nothing at the path (an older file stays); a slow but moving download
// arrives whole.
#include "Engine/Network/CDownloadFile.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using testing_support::LoopbackServer;

namespace {

// A stalled answer ends on the server's side after a few seconds, so a client without its
// own stall limit fails differently (and soon).
const char* const kScenario = R"({"stall_seconds": 5})";

class Recorder : public IDownloadHandler {
public:
    void onFinishDownload(DownloadResult result, const char*, const char*) override { results.push_back(result); }
    std::vector<DownloadResult> results;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// What the sized routes send: byte i is i % 251.
std::string pattern(size_t count) {
    std::string out(count, '\0');
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<char>(i % 251);
    return out;
}

class DownloadFileTransfer : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        server = std::make_unique<LoopbackServer>("transfer_server.py", kScenario);
        ASSERT_TRUE(server->started());
        folder = writablePath() + "downloads/";
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        CDownloadFile::purge();
        server.reset();
        AppFixture::TearDown();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server->port()) + path;
    }
    bool pumpUntilIdle() {
        return testing_support::pumpUntil([] { return CDownloadFile::shared()->pendingCount() == 0; }, 60);
    }

    std::unique_ptr<LoopbackServer> server;
    std::string folder;
};

TEST_F(DownloadFileTransfer, HardCasesEndWithTheirResultAndNothingPartial) {
    // A stall ends after one second here (a minute in the game); the cap is lowered so a small
    // body is above it.
    CDownloadFile::shared()->setLowSpeedLimit(100, 1);
    CDownloadFile::shared()->setMaxFileBytes(50000);
    struct Case {
        const char* name;
        const char* path;
        bool olderFile;
        DownloadResult expected;
        std::string fileAfter; // "" : nothing at the path, or the older file when there was one
        const char* logHolds;
    };
    const std::vector<Case> cases = {
        {"redirect followed", "/redirect/3", false, DownloadResult::SUCCESS, "arrived", nullptr},
        {"slow but moving", "/trickle/6/500/250", false, DownloadResult::SUCCESS, pattern(3000), nullptr},
        {"whole at the cap", "/bytes/50000", false, DownloadResult::SUCCESS, pattern(50000), nullptr},
        {"redirect loop", "/loop", false, DownloadResult::ERROR, "", "CDownloadFile: transfer failed:"},
        {"error status", "/status/500", true, DownloadResult::ERROR, "", "CDownloadFile: transfer failed:"},
        {"stalled", "/stall/10", false, DownloadResult::ERROR, "", "too slow"},
        {"stalled over an older file", "/stall/10", true, DownloadResult::ERROR, "", "too slow"},
        {"reset mid-body", "/reset/5000", true, DownloadResult::ERROR, "", "CDownloadFile: transfer failed:"},
        {"above the cap", "/bytes/50001", false, DownloadResult::ERROR, "",
         "CDownloadFile: the file is larger than 50000 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        const std::string target = folder + "file.bin";
        std::filesystem::remove(target);
        if (c.olderFile) std::ofstream(target) << "older";
        Recorder recorder;
        CDownloadFile::shared()->downloadFile(url(c.path).c_str(), target.c_str(), &recorder);
        ASSERT_TRUE(pumpUntilIdle());
        ASSERT_EQ(recorder.results.size(), 1u);
        EXPECT_EQ(recorder.results[0], c.expected);
        if (!c.fileAfter.empty())
            EXPECT_EQ(readFile(target), c.fileAfter);
        else if (c.olderFile)
            EXPECT_EQ(readFile(target), "older");
        else
            EXPECT_FALSE(exists(target));
        EXPECT_FALSE(exists(target + CDownloadFile::kPartSuffix));
        if (c.logHolds) {
            EXPECT_TRUE(log->contains(c.logHolds));
        }
    }
    server->sync();
    EXPECT_EQ(server->countLines("REQ GET /loop"), 1 + CDownloadFile::kMaxRedirects);
}

} // namespace
