#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"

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

} // namespace
