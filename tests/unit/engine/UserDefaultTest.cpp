/*
 * Checks that stored settings survive on disk, by writing through the UserDefault singleton,
 * destroying it and reading from a fresh instance. Small values share one JSON file, while a value
 * of kOwnFileBytes or more gets a file of its own in a value folder. Other tests write the JSON
 * file by hand first, to see how damaged, oversized, deeply nested or older content is loaded. A
 * hand-written file has to be complete before getInstance is called, since the instance loads it
 * then. File modes and inodes are read with stat, so the tests need a POSIX system.
 */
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
    // 0.1 has no exact binary form, so it comes back equal only if enough digits are written. The
    // quotes and the line break in the next value need escaping in JSON.
    ud->setDoubleForKey("t", 0.1);
    ud->setStringForKey("CUR_LA", "en \"quoted\"\n");
    ud->flush();
    struct stat st {};
    ASSERT_EQ(::stat(ud->filePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Drops the values held in memory, so the reads below can only be answered from the file.
    engine::UserDefault::destroyInstance();
    ud = engine::UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("userLocalID", -1), 1234567);
    // The default is the opposite of the stored value, so a lost key would show.
    EXPECT_FALSE(ud->getBoolForKey("sound_music", true));
    EXPECT_DOUBLE_EQ(ud->getDoubleForKey("t"), 0.1);
    EXPECT_EQ(ud->getStringForKey("CUR_LA"), "en \"quoted\"\n");
}

TEST_F(UserDefaultTest, ADamagedFileIsReportedAndStartsEmpty) {
    {
        std::ofstream out(writablePath() + engine::UserDefault::fileName());
        // The text stops inside a string. The value read is the default -1 and not the partial 12,
        // so nothing of a damaged file is kept.
        out << "{\"userLocalID\": \"12";
    }
    auto* ud = engine::UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("userLocalID", -1), -1);
    EXPECT_TRUE(log->contains("is damaged"));
}

// A file too large or nested too deep is refused before it is parsed; a file within both is read.
TEST_F(UserDefaultTest, AnOversizedOrDeepFileStartsEmpty) {
    using engine::json_limits::kMaxDepth;
    // The object itself is one level, so kMaxDepth - 1 arrays inside it reach the limit exactly.
    // The second case has kMaxDepth arrays and goes one over.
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
        // The old instance goes before the file is replaced, so the getInstance below has to load
        // the new text.
        engine::UserDefault::destroyInstance();
        const std::string path = writablePath() + engine::UserDefault::fileName();
        {
            std::ofstream out(path, std::ios::trunc);
            out << c.text;
        }
        // Stretches the file to one byte over the limit without writing that many bytes; the JSON
        // at its start is valid, so size alone is the reason to refuse it.
        if (c.sparseSize) std::filesystem::resize_file(path, c.sparseSize);
        log->clear();
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("k", "none"), c.read ? "v" : "none");
        if (c.logged) EXPECT_TRUE(log->contains(c.logged)) << testing::PrintToString(log->lines());
    }
    engine::UserDefault::destroyInstance();
}

// Gives 0 when the file cannot be read by stat, so the result also serves as a test of whether the
// file exists.
ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Each write goes through a new file and a rename, so an unchanged inode is a file not rewritten.
TEST_F(UserDefaultTest, ALargeValueHasAFileOfItsOwnThatOtherWritesLeaveAlone) {
    auto* ud = engine::UserDefault::getInstance();
    // A hundred times the limit, so the main file staying below kOwnFileBytes shows that the value
    // is not in it as well.
    const std::string config(engine::UserDefault::kOwnFileBytes * 100, 'c');
    ud->setStringForKey("Config.json", config);
    ud->setIntegerForKey("level", 1);
    ud->flush();
    const std::string own = ud->valuePath("Config.json");
    struct stat st {};
    ASSERT_EQ(::stat(own.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(static_cast<size_t>(st.st_size), config.size());
    ASSERT_EQ(::stat(ud->filePath().c_str(), &st), 0);
    EXPECT_LT(static_cast<size_t>(st.st_size), engine::UserDefault::kOwnFileBytes);

    const ino_t ownBefore = inodeOf(own);
    // Two rounds, one for each direction: first only the small value changes and the large value's
    // file must keep its inode, then only the large value changes and the main file must keep its
    // own.
    ud->setIntegerForKey("level", 2);
    ud->flush();
    EXPECT_EQ(inodeOf(own), ownBefore);
    const ino_t mainBefore = inodeOf(ud->filePath());
    ud->setStringForKey("Config.json", config + "d");
    ud->setIntegerForKey("level", 2); // unchanged: nothing to write for it
    ud->flush();
    EXPECT_EQ(inodeOf(ud->filePath()), mainBefore);
    EXPECT_NE(inodeOf(own), ownBefore);

    engine::UserDefault::destroyInstance();
    ud = engine::UserDefault::getInstance();
    EXPECT_EQ(ud->getStringForKey("Config.json"), config + "d");
    EXPECT_EQ(ud->getIntegerForKey("level"), 2);
}

// A value that grows past the limit, shrinks below it or is deleted ends in one place only.
TEST_F(UserDefaultTest, AValueMovesBetweenTheFileAndItsOwnFile) {
    // Exactly the limit, so the cases also fix that a value of this length already counts as
    // large.
    const std::string large(engine::UserDefault::kOwnFileBytes, 'x');
    const struct {
        const char* name;
        const char* first; // nullptr: the large value
        const char* then;  // nullptr: the large value; "-": deleted
        bool ownFileAfter;
    } cases[] = {
        {"grows", "small", nullptr, true},
        {"shrinks", nullptr, "small", false},
        {"deleted", nullptr, "-", false},
        {"stays small", "a", "b", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* ud = engine::UserDefault::getInstance();
        ud->setStringForKey("k", c.first ? c.first : large);
        ud->flush();
        // A std::string must not be built from a null pointer, so null is turned into an empty
        // string before comparing with the deletion mark.
        if (std::string(c.then ? c.then : "") == "-")
            ud->deleteValueForKey("k");
        else
            ud->setStringForKey("k", c.then ? c.then : large);
        ud->flush();
        // Checked before the instance is destroyed, and the value is then read through a new one:
        // the first shows where it is stored, the second that it is found there.
        EXPECT_EQ(inodeOf(ud->valuePath("k")) != 0, c.ownFileAfter);
        const std::string expected = c.then ? (std::string(c.then) == "-" ? "none" : c.then) : large;
        engine::UserDefault::destroyInstance();
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("k", "none"), expected);
        engine::UserDefault::getInstance()->deleteValueForKey("k");
        engine::UserDefault::destroyInstance();
    }
}

// A file written before large values had files of their own keeps every value.
TEST_F(UserDefaultTest, AnOldFileWithLargeValuesIsMovedOutOnTheNextWrite) {
    const std::string large(engine::UserDefault::kOwnFileBytes * 2, 'y');
    {
        std::ofstream out(writablePath() + engine::UserDefault::fileName());
        out << "{\"Config.json\": \"" << large << "\", \"level\": \"3\"}";
    }
    auto* ud = engine::UserDefault::getInstance();
    // The key changed is not the large one, so writing any change is enough to move the large
    // value out.
    ud->setIntegerForKey("level", 4);
    ud->flush();
    // A non-zero inode means the large value now has its own file.
    EXPECT_NE(inodeOf(ud->valuePath("Config.json")), 0u);
    engine::UserDefault::destroyInstance();
    ud = engine::UserDefault::getInstance();
    EXPECT_EQ(ud->getStringForKey("Config.json"), large);
    EXPECT_EQ(ud->getIntegerForKey("level"), 4);
}

// A key is a name inside the value folder, whatever it holds.
TEST_F(UserDefaultTest, AKeyCannotNameAFileOutsideTheValueFolder) {
    auto* ud = engine::UserDefault::getInstance();
    // The closing slash matters: it makes the prefix check match the folder itself and not a
    // longer name that starts the same way.
    const std::string folder = writablePath() + engine::UserDefault::valueFolderName() + "/";
    for (const char* key : {"../escape", "/etc/x", "a/b"}) {
        SCOPED_TRACE(key);
        const std::string path = ud->valuePath(key);
        EXPECT_EQ(path.rfind(folder, 0), 0u);
        // No further slash after the folder means the key became a single file name, so the dots
        // in ../escape cannot climb out.
        EXPECT_EQ(path.find('/', folder.size()), std::string::npos);
    }
    // Large enough for a file of its own, so the path made from the key is really written and read
    // back.
    const std::string large(engine::UserDefault::kOwnFileBytes, 'z');
    ud->setStringForKey("../escape", large);
    ud->flush();
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("../escape"), large);
}

} // namespace
