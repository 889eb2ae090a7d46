// The file downloader against the loopback information server: one file at a time in the order
// queued, every handler told on the main thread, the file written under a temporary name and
// renamed only when whole, and a handler that goes away before it is told never told.
#include "Engine/Network/CDownloadFile.h"
#include "support/PictureServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using pictures_testing::exists;
using pictures_testing::readFile;
using pictures_testing::samplePng;
using testing_support::pumpUntil;

namespace {

// Both strings are copies, so the tests can compare them after the callback without relying on how
// long its pointers stay valid.
struct Told {
    DownloadResult result;
    std::string url;
    std::string filePath;
    std::thread::id thread;
};

// Appends each notice to a vector it does not own. The tests declare the vector first, so it
// outlives the recorder even when the recorder is deleted halfway.
class Recorder : public IDownloadHandler {
public:
    explicit Recorder(std::vector<Told>* told) : told_(told) {}
    void onFinishDownload(DownloadResult result, const char* url, const char* filePath) override {
        // There is no lock here: this relies on the notice arriving on the thread that reads the
        // vector, which the results test checks through the stored thread id.
        told_->push_back({result, url, filePath, std::this_thread::get_id()});
    }

private:
    std::vector<Told>* told_;
};

class DownloadFileLoopback : public pictures_testing::PictureLoopback {
protected:
    void SetUp() override {
        pictures_testing::PictureLoopback::SetUp();
        // The base SetUp must run before writablePath() is used. The trailing slash lets tests
        // append a bare file name.
        folder = writablePath() + "downloads/";
        std::filesystem::create_directories(folder);
    }
    bool pumpUntilIdle() {
        return pumpUntil([] { return CDownloadFile::shared()->pendingCount() == 0; });
    }
    // Waits up to ten seconds without pumping frames, so a transfer can end while its notice is
    // still undelivered. The condition is tested before the clock, and the else belongs to the
    // inner if.
    static bool waitWithoutFrames(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done())
            if (std::chrono::steady_clock::now() > end)
                return false;
            else
                std::this_thread::yield();
        return true;
    }
    // Directory order is unspecified, so callers should test for emptiness or look at names one by
    // one, not compare the list.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::string folder;
};

struct Case {
    const char* name;
    const char* picture; // served under /img/
    const char* target;  // below the downloads folder
    bool existingFile;   // a file is at the target before
    DownloadResult expected;
    // When this is false and existingFile is true, the older content must still be there; when
    // both are false, nothing may be at the target.
    bool fileAfter; // the picture's bytes are at the target afterwards
    // False for the write errors: an unusable target has to be noticed before the server is asked
    // for anything.
    bool transferTried;
};

const Case kCases[] = {
    {"whole file", "ok.png", "a.png", false, DownloadResult::SUCCESS, true, true},
    {"replaces what was there", "ok.png", "a.png", true, DownloadResult::SUCCESS, true, true},
    {"404 is an error, not a file", "none.png", "a.png", false, DownloadResult::ERROR, false, true},
    {"truncated body leaves nothing", "cut.png", "a.png", false, DownloadResult::ERROR, false, true},
    {"failure keeps the older file", "cut.png", "a.png", true, DownloadResult::ERROR, false, true},
    {"missing folder is a write error", "ok.png", "no/such/folder/a.png", false, DownloadResult::WRITE_ERROR, false,
     false},
    {"folder that is a file", "ok.png", "plain/a.png", false, DownloadResult::WRITE_ERROR, false, false},
};

TEST_F(DownloadFileLoopback, ResultsAndWhatIsLeftAtThePath) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty folder; otherwise the a.png left by the first rows would
        // make the 404 row find a file at its target.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // A regular file named "plain" makes "plain/a.png" impossible to create. The temporary
        // stream closes at the end of the statement, so the file is on disk before the download
        // starts.
        std::ofstream(folder + "plain") << "a file, not a folder";
        const std::string target = folder + c.target;
        if (c.existingFile) std::ofstream(target) << "older";
        // Several rows ask for ok.png, so the check below uses the difference from this count and
        // not the total.
        const int before = requestsFor(c.picture);

        std::vector<Told> told;
        Recorder recorder(&told);
        CDownloadFile::shared()->downloadFile(url(c.picture).c_str(), target.c_str(), &recorder);
        ASSERT_TRUE(pumpUntilIdle());

        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].result, c.expected);
        EXPECT_EQ(told[0].url, url(c.picture));
        EXPECT_EQ(told[0].filePath, target);
        EXPECT_EQ(told[0].thread, std::this_thread::get_id());
        if (c.fileAfter)
            EXPECT_EQ(readFile(target), samplePng());
        else if (c.existingFile)
            EXPECT_EQ(readFile(target), "older");
        else
            EXPECT_FALSE(exists(target));
        // Holds for successes as well as failures: the temporary file is either renamed or
        // removed.
        EXPECT_FALSE(exists(target + CDownloadFile::kPartSuffix));
        EXPECT_EQ(requestsFor(c.picture) - before, c.transferTried ? 1 : 0);
    }
}

TEST_F(DownloadFileLoopback, UnreachableAddressIsAnError) {
    std::vector<Told> told;
    Recorder recorder(&told);
    CDownloadFile::shared()->downloadFile("http://127.0.0.1:1/img/ok.png", (folder + "a.png").c_str(), &recorder);
    ASSERT_TRUE(pumpUntilIdle());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].result, DownloadResult::ERROR);
    // An empty folder rules out both the target and a leftover under the temporary name.
    EXPECT_TRUE(folderEntries().empty());
}

TEST_F(DownloadFileLoopback, QueuedDownloadsRunInOrderOneAfterTheOther) {
    std::vector<Told> told;
    Recorder recorder(&told);
    const char* names[] = {"ok.png", "none.png", "ok.jpg", "big.png"};
    for (const char* name : names)
        CDownloadFile::shared()->downloadFile(url(name).c_str(), (folder + name).c_str(), &recorder);
    ASSERT_TRUE(pumpUntilIdle());
    ASSERT_EQ(told.size(), 4u);
    // The missing none.png is second, so this also shows that a failure neither stops the queue
    // nor changes its order.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(told[i].url, url(names[i]));
    EXPECT_EQ(pictureRequests(), std::vector<std::string>(std::begin(names), std::end(names)));
    // One at a time: each transfer was over before the next began.
    const std::vector<std::string> lines = log->lines();
    // Replays the log as a counter: up at a start, down at a finish. Four downloads in turn give
    // 1, 0, 1, 0 and so on, so the peak is 1; two overlapping starts would make it 2.
    int running = 0, most = 0;
    for (const std::string& line : lines) {
        if (line.find("CDownloadFile:processDownload") != std::string::npos) most = std::max(most, ++running);
        if (line.find("CDownloadFile:finishDownload======") != std::string::npos) --running;
    }
    // Exactly 1, not at most 1: if the start lines vanished from the log the peak would be 0 and
    // the test would fail.
    EXPECT_EQ(most, 1);
}

TEST_F(DownloadFileLoopback, EmptyAddressOrPathIsRefused) {
    std::vector<Told> told;
    Recorder recorder(&told);
    CDownloadFile::shared()->downloadFile("", (folder + "a.png").c_str(), &recorder);
    CDownloadFile::shared()->downloadFile(url("ok.png").c_str(), "", &recorder);
    CDownloadFile::shared()->downloadFile(nullptr, nullptr, &recorder);
    EXPECT_EQ(CDownloadFile::shared()->pendingCount(), 0u);
    EXPECT_EQ(log->count("CDownloadFile: a download needs an address and a path"), 3);
    // Gives a wrongly queued notice some frames to arrive before the vector is checked.
    testing_support::pumpFrames(3);
    EXPECT_TRUE(told.empty());
}

TEST_F(DownloadFileLoopback, DownloadWithoutHandlerRunsAndTellsNobody) {
    CDownloadFile::shared()->downloadFile(url("ok.png").c_str(), (folder + "a.png").c_str(), nullptr);
    ASSERT_TRUE(pumpUntilIdle());
    EXPECT_EQ(readFile(folder + "a.png"), samplePng());
    // With no recorder to inspect, the log is searched instead.
    EXPECT_FALSE(log->contains("=====downloadItem->url"));
}

// The handler goes at each point of its item's road; it must never be told (run under asan).
enum class GoneWhen { Queued, AfterTheTransfer, WhileAnotherIsTold };

TEST_F(DownloadFileLoopback, HandlerDestroyedWhilePendingIsNeverTold) {
    for (GoneWhen when : {GoneWhen::Queued, GoneWhen::AfterTheTransfer, GoneWhen::WhileAnotherIsTold}) {
        SCOPED_TRACE(static_cast<int>(when));
        std::vector<Told> toldGone, toldKept;
        auto* gone = new Recorder(&toldGone);
        Recorder kept(&toldKept);
        class Destroyer : public IDownloadHandler {
        public:
            // Points at the test's own variable, so the callback can delete the handler and also
            // null the pointer that is checked at the end.
            Recorder** victim = nullptr;
            void onFinishDownload(DownloadResult, const char*, const char*) override {
                delete *victim;
                *victim = nullptr;
            }
        } destroyer;
        destroyer.victim = &gone;

        const std::string first = folder + "first.png", second = folder + "second.png";
        // A second.png left by the previous round would satisfy the wait for the transfer at once,
        // before this round's file was written.
        std::filesystem::remove(first);
        std::filesystem::remove(second);
        // Queued first, so it is told first and deletes the next item's handler while that item is
        // still pending.
        if (when == GoneWhen::WhileAnotherIsTold)
            CDownloadFile::shared()->downloadFile(url("ok.png").c_str(), first.c_str(), &destroyer);
        CDownloadFile::shared()->downloadFile(url("ok.jpg").c_str(), second.c_str(), gone);
        CDownloadFile::shared()->downloadFile(url("big.png").c_str(), (folder + "third.png").c_str(), &kept);
        if (when == GoneWhen::Queued) {
            delete gone;
            gone = nullptr;
        } else if (when == GoneWhen::AfterTheTransfer) {
            // The file is in place before the main thread has been told.
            // No frame runs meanwhile, so nothing is told yet.
            ASSERT_TRUE(waitWithoutFrames([&] { return exists(second); })) << "the transfer ended";
            delete gone;
            gone = nullptr;
        }
        ASSERT_TRUE(pumpUntilIdle());
        // In the last round only the destroyer nulls this, so it proves that the callback ran.
        EXPECT_EQ(gone, nullptr);
        EXPECT_TRUE(toldGone.empty());
        ASSERT_EQ(toldKept.size(), 1u) << "the others are still served";
        EXPECT_EQ(toldKept[0].result, DownloadResult::SUCCESS);
    }
}

TEST_F(DownloadFileLoopback, PurgeDropsWhatIsNotToldYetAndANewDownloaderServes) {
    std::vector<Told> told;
    Recorder recorder(&told);
    for (int i = 0; i < 3; ++i)
        CDownloadFile::shared()->downloadFile(url("ok.png").c_str(), (folder + std::to_string(i)).c_str(), &recorder);
    CDownloadFile::purge();
    EXPECT_EQ(CDownloadFile::getCurInstance(), nullptr);
    testing_support::pumpFrames(3);
    EXPECT_TRUE(told.empty());
    // How many transfers ended before the purge depends on timing, so whole files may remain; only
    // temporary names are ruled out.
    for (const std::string& name : folderEntries()) EXPECT_EQ(name.find(CDownloadFile::kPartSuffix), std::string::npos);

    CDownloadFile::shared()->downloadFile(url("ok.png").c_str(), (folder + "after").c_str(), &recorder);
    ASSERT_TRUE(pumpUntilIdle());
    // The vector is shared with the three purged downloads, so a size of 1 also shows that none of
    // them was told late.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].result, DownloadResult::SUCCESS);
}

} // namespace
