#include "engine/files/JsonLimits.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

class UserDefaultTest : public testing_support::AppFixture {};

TEST_F(UserDefaultTest, ValuesSurviveAReloadInAPrivateFile) {
    auto* ud = engine::UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("userLocalID", -1), -1);
    ud->setIntegerForKey("userLocalID", 1234567);
    ud->setBoolForKey("sound_music", false);
    ud->setDoubleForKey("t", 0.1);
    ud->setStringForKey("CUR_LA", "en \"quoted\"\n");
    ud->flush();
    struct stat st {};
    ASSERT_EQ(::stat(ud->filePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    engine::UserDefault::destroyInstance();
    ud = engine::UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("userLocalID", -1), 1234567);
    EXPECT_FALSE(ud->getBoolForKey("sound_music", true));
    EXPECT_DOUBLE_EQ(ud->getDoubleForKey("t"), 0.1);
    EXPECT_EQ(ud->getStringForKey("CUR_LA"), "en \"quoted\"\n");
}

TEST_F(UserDefaultTest, ADamagedFileIsReportedAndStartsEmpty) {
    {
        std::ofstream out(writablePath() + engine::UserDefault::fileName());
        out << "{\"userLocalID\": \"12";
    }
    auto* ud = engine::UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("userLocalID", -1), -1);
    EXPECT_TRUE(log->contains("is damaged"));
}

// A file too large or nested too deep is refused before it is parsed; a file within both is read.
TEST_F(UserDefaultTest, AnOversizedOrDeepFileStartsEmpty) {
    using engine::json_limits::kMaxDepth;
    const std::string within = "{\"k\": \"v\", \"d\": " + std::string(kMaxDepth - 1, '[') +
                               std::string(kMaxDepth - 1, ']') + "}";
    const struct {
        const char* name;
        std::string text;
        size_t sparseSize; // non-zero: the file is this many bytes of nothing (never read)
        bool read;
        const char* logged;
    } cases[] = {
        {"within the limits", within, 0, true, nullptr},
        {"one level deeper", "{\"k\": \"v\", \"d\": " + std::string(kMaxDepth, '[') + std::string(kMaxDepth, ']') + "}",
         0, false, "nests deeper than 200"},
        {"over the size limit", "{\"k\": \"v\"}", engine::json_limits::kMaxUserDefaultBytes + 1, false,
         "more than the 33554432"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::UserDefault::destroyInstance();
        const std::string path = writablePath() + engine::UserDefault::fileName();
        {
            std::ofstream out(path, std::ios::trunc);
            out << c.text;
        }
        if (c.sparseSize) std::filesystem::resize_file(path, c.sparseSize);
        log->clear();
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("k", "none"), c.read ? "v" : "none");
        if (c.logged) EXPECT_TRUE(log->contains(c.logged)) << testing::PrintToString(log->lines());
    }
    engine::UserDefault::destroyInstance();
}

} // namespace
