// Expansion files are zip archives mounted read-only into the file search paths: their entries
// are found and read like files, names that would climb out of the archive are left out, and
// what is not an archive is refused with a log line.
#include "Engine/Utility/PlatformUtil.h"
#include "engine/files/FileUtils.h"
#include "engine/files/ZipArchive.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes a zip archive holding the entries, names as given (libzip does not check them).
bool writeZip(const std::string& path, const Entries& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    for (const auto& [name, bytes] : entries) {
        // The last argument, 0, leaves the buffer with the caller. libzip reads it only when the
        // archive is closed, so entries must stay unchanged until then; the loop binds by
        // reference to point into entries itself, not into copies.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive takes over the source only when the add succeeds, so a failed add has to
            // free it here. Discarding then drops the archive without writing anything.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // The file is written at this point, so errors in writing it show up only in this result.
    return zip_close(archive) == 0;
}

// Reads in binary mode so that bytes compare exactly; a file that cannot be opened gives an empty
// string.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Gives each test a resource folder of its own. Tests append file names straight to root, and
// writeResource puts files in the same folder.
class ArchiveMount : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        root = useOwnResources();
    }
    engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
    std::string root;
};

// Refused are a leading slash, any backslash, and empty, "." or ".." parts, even in "a/..", which
// would not leave the archive. A single trailing slash, marking a folder, is allowed.
TEST_F(ArchiveMount, EntryNamesThatCouldClimbOutAreRefused) {
    const std::pair<const char*, bool> names[] = {
        {"images/a.png", true}, {"Config.json", true},    {"dir/", true},
        {"a/b/c.txt", true},    {"../escape.txt", false}, {"a/../../x", false},
        {"/etc/passwd", false}, {"a\\b", false},          {"./a", false},
        {"a/./b", false},       {"a//b", false},          {"", false},
        {"..", false},          {"a/..", false},
    };
    for (const auto& [name, safe] : names) EXPECT_EQ(engine::ZipArchive::isSafeEntryName(name), safe) << name;
}

TEST_F(ArchiveMount, AnArchiveAddedAsAResourceIsSearchedAndReadAndLeftUnchanged) {
    const std::string obb = root + "main.obb";
    ASSERT_TRUE(writeZip(obb, {{"images/a.png", "picture"},
                               {"Config.json", "{\"v\": 2}"},
                               {"../escape.txt", "out"},
                               {"/abs.txt", "abs"},
                               {"empty.txt", ""}}));
    // Taken before mounting, to compare with the file once all the reads are done.
    const std::string before = fileBytes(obb);
    // The same name in the folder with other content, so the value read tells which of the two was
    // used.
    writeResource("Config.json", "{\"v\": 1}");

    PlatformUtil::addResourceToFirst(obb);
    ASSERT_TRUE(files()->isArchiveMounted(obb));
    EXPECT_EQ(files()->getSearchPaths().front(), obb);

    // A missing file and an empty one both read as "", so found is what tells them apart. Asking
    // for "escape.txt" and "abs.txt" shows that unsafe entries are dropped, not mounted under a
    // shortened name.
    const struct {
        const char* asked;
        bool found;
        const char* bytes;
    } cases[] = {
        {"images/a.png", true, "picture"}, {"Config.json", true, "{\"v\": 2}"}, // the archive comes first
        {"empty.txt", true, ""},           {"../escape.txt", false, ""},
        {"escape.txt", false, ""},         {"abs.txt", false, ""},
        {"images/b.png", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(files()->isFileExist(c.asked), c.found);
        EXPECT_EQ(files()->getDataFromFile(c.asked), c.bytes);
        if (c.found) {
            const std::string full = files()->fullPathForFilename(c.asked);
            EXPECT_EQ(full, obb + "/" + c.asked);
            EXPECT_EQ(files()->getDataFromFile(full), c.bytes) << "its full path reads the same";
            // As the texture loaders read it, on their own thread.
            std::string read;
            std::thread worker([&] { read = files()->readFullPath(full); });
            // Joining before the comparison means that read is never touched by two threads at
            // once.
            worker.join();
            EXPECT_EQ(read, c.bytes);
        }
    }
    EXPECT_TRUE(log->contains("left out"));
    EXPECT_EQ(fileBytes(obb), before) << "mounted read-only";
}

TEST_F(ArchiveMount, AnArchiveAddedAtTheBackComesAfterTheFolders) {
    const std::string obb = root + "patch.obb";
    ASSERT_TRUE(writeZip(obb, {{"Config.json", "{\"v\": 2}"}, {"only.txt", "only"}}));
    writeResource("Config.json", "{\"v\": 1}");
    files()->addSearchPath(root);
    PlatformUtil::addResource(obb);
    // The folder was added first, so its version 1 wins over the archive's version 2; only.txt is
    // not in the folder and falls through to the archive.
    EXPECT_EQ(files()->getDataFromFile("Config.json"), "{\"v\": 1}");
    EXPECT_EQ(files()->getDataFromFile("only.txt"), "only");
    // Taken out of the search paths, it is unmounted.
    files()->setSearchPaths({root});
    EXPECT_FALSE(files()->isArchiveMounted(obb));
    EXPECT_FALSE(files()->isFileExist("only.txt"));
}

TEST_F(ArchiveMount, AnEntryWhoseBytesAreDamagedReadsAsNothing) {
    const std::string obb = root + "main.obb";
    const std::string content(4096, 'q');
    ASSERT_TRUE(writeZip(obb, {{"big.txt", content}, {"fine.txt", "fine"}}));
    // Damage one byte inside the first entry's compressed data, past its local header.
    std::string bytes = fileBytes(obb);
    // The first match is the name in the entry's local header, as the archive's directory comes at
    // the end of the file. 7 is the length of the name and 4 steps on into the bytes after it.
    const std::size_t at = bytes.find("big.txt") + 7 + 4;
    ASSERT_LT(at, bytes.size());
    // XOR with a non-zero value changes the byte whatever it was.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
    // The temporary stream is closed at the end of the statement, so the damaged file is complete
    // before it is mounted.
    std::ofstream(obb, std::ios::binary | std::ios::trunc) << bytes;

    ASSERT_TRUE(files()->addSearchArchive(obb));
    // The directory is intact, so the archive mounts and the entry is still listed; the damage
    // shows only when its content is read.
    EXPECT_TRUE(files()->isFileExist("big.txt"));
    EXPECT_EQ(files()->getDataFromFile("big.txt"), "");
    EXPECT_TRUE(log->contains("does not read back whole"));
    // Damage to one entry leaves the others readable.
    EXPECT_EQ(files()->getDataFromFile("fine.txt"), "fine");
}

TEST_F(ArchiveMount, WhatIsNotAnArchiveIsRefusedAndLogged) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"text", "not a zip archive at all"},
        {"empty", ""},
        {"a cut archive", "PK\x03\x04\x14\x00\x00\x00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = root + "bad.obb";
        writeResource("bad.obb", c.bytes);
        // Each case must produce its own log line; without this, the first case's message would
        // satisfy the later ones.
        log->clear();
        PlatformUtil::addResource(path);
        EXPECT_FALSE(files()->isArchiveMounted(path));
        // A refused archive must not stay behind as a search path either.
        EXPECT_TRUE(files()->getSearchPaths().empty());
        EXPECT_TRUE(log->contains("not a zip archive"));
    }
}

} // namespace
