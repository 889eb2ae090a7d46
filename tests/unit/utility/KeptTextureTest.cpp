/*
 * Checks that a KeptTexture never makes Utility::createTexture give a stale answer. Each table row
 * finds a picture through the handle, changes the files or the texture cache, then asks again with
 * the same handle; the answer must have the row's width and be the very pointer a call without a
 * handle gives. Rows share the FileUtils and TextureCache instances, so each sets up its own
 * pictures and search paths and cleans up at its end.
 */
#include "support/AppFixture.h"
#include "support/PictureBytes.h"

#include "Engine/Utility/Utility.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {

class KeptTextureTest : public testing_support::AppFixture {};

int widthOf(engine::Texture2D* texture) { return texture ? static_cast<int>(texture->getPixelsWide()) : 0; }

// A kept texture answers what createTexture would answer, whatever changed since it was found:
// the search paths, a file written or removed through the files, the texture cache's textures, or
// the cache itself. Pictures are told apart by their width.
TEST_F(KeptTextureTest, AnswersAsTheLookUpWouldAfterEveryChange) {
    // Functions are kept here, not instances: one row destroys the texture cache, and a stored
    // pointer would dangle after it.
    engine::TextureCache* (*cache)() = &engine::TextureCache::getInstance;
    engine::FileUtils* (*files)() = &engine::FileUtils::getInstance;
    const struct {
        const char* name;
        bool absolute; // the picture asked for by its full path
        std::function<void(const std::string& root)> change;
        int width; // 0: none to be had
    } cases[] = {
        {"nothing changed", false, [](auto&) {}, 2},
        {"other search paths", false, [&](auto& root) { files()->setSearchPaths({root + "b/"}); }, 3},
        {"a search path put first", false, [&](auto& root) { files()->addSearchPath(root + "b/", true); }, 3},
        {"a file written in front", false,
         [&](auto&) { files()->writeStringToFile(testing_support::pngBytes(5, 5), writablePath() + "front/p.png"); },
         5},
        {"its texture removed", false,
         [&](auto& root) {
             // The texture is removed by the full path of the file found, though it was asked for
             // as p.png. The 6 by 6 rewrite tells a fresh load from the old 2 by 2 texture.
             cache()->removeTextureForKey(root + "a/p.png");
             writeResource("a/p.png", testing_support::pngBytes(6, 6));
         },
         6},
        {"unused textures dropped", false,
         [&](auto&) {
             cache()->removeUnusedTextures();
             writeResource("a/p.png", testing_support::pngBytes(6, 6));
         },
         6},
        {"every texture dropped", false,
         [&](auto&) {
             cache()->removeAllTextures();
             writeResource("a/p.png", testing_support::pngBytes(6, 6));
         },
         6},
        {"the texture cache made again", false,
         [&](auto&) {
             engine::TextureCache::destroyInstance();
             writeResource("a/p.png", testing_support::pngBytes(6, 6));
         },
         6},
        {"the file removed behind the files' back, by its full path", true,
         [](auto& root) { std::remove((root + "a/p.png").c_str()); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string root = useOwnResources();
        writeResource("a/p.png", testing_support::pngBytes(2, 2));
        writeResource("b/p.png", testing_support::pngBytes(3, 3));
        files()->createDirectory(writablePath() + "front/");
        // front/ is searched first but holds no picture yet, so p.png is found in a/ with width 2.
        files()->setSearchPaths({writablePath() + "front/", root + "a/"});
        const std::string name = c.absolute ? root + "a/p.png" : "p.png";
        Utility::KeptTexture kept;
        ASSERT_EQ(widthOf(Utility::createTexture(name, false, kept)), 2);
        c.change(root);
        // The handle is asked before the plain look-up below, which could otherwise load the new
        // picture into the cache for it.
        engine::Texture2D* answer = Utility::createTexture(name, false, kept);
        EXPECT_EQ(widthOf(answer), c.width);
        EXPECT_EQ(answer, Utility::createTexture(name, false));
        engine::TextureCache::getInstance()->removeAllTextures();
        files()->removeFile(writablePath() + "front/p.png");
    }
}

} // namespace
