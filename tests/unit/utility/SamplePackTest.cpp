#include "UtilityFixture.h"

#include "Engine/Utility/JsonFile.h"
#include "Game/Map/MapMgr.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "engine/base/Utf16.h"

#include <regex>
#include <set>
#include <sstream>

namespace {

class SamplePack : public UtilityFixture {
protected:
    std::unique_ptr<rapidjson::Document> load(const char* name) {
        auto doc = jsonfile::load(name);
        EXPECT_TRUE(doc && doc->IsObject()) << name;
        return doc;
    }
};

// The files the start-up reads hold every member their readers ask for, with the right types.
TEST_F(SamplePack, FilesHoldWhatTheirReadersRead) {
    auto config = load("Config.json");
    ASSERT_TRUE(config);
    for (const char* m : {"buildType", "encryptImage", "encryptCommon", "storeType"})
        EXPECT_TRUE((*config)[m].IsInt()) << m;
    for (const char* m : {"clientVersion", "jsonVersion", "refCode"}) EXPECT_TRUE((*config)[m].IsString()) << m;

    auto screen = load("Screen.json");
    ASSERT_TRUE(screen);
    const int num = (*screen)["num"].GetInt();
    EXPECT_EQ(static_cast<int>(ScreenUtils::share()->getResolutionSets().size()), num);
    EXPECT_GT(ScreenUtils::share()->getSelectScale(), 0.f);

    auto opening = load("json/OpeningConfig.json");
    ASSERT_TRUE(opening);
    for (auto m = opening->MemberBegin(); m != opening->MemberEnd(); ++m)
        EXPECT_TRUE(m->value.IsInt64()) << m->name.GetString();

    MapMgr::getInstance()->getMapConfig();
    EXPECT_EQ(MapMgr::scale, 1.0);
    EXPECT_GT(MapMgr::getInstance()->width, 0.f);
    EXPECT_GT(MapMgr::getInstance()->maxHalfHeight, 0.f);

    for (int language = 0; language < 4; ++language) {
        EXPECT_TRUE(
            engine::FileUtils::getInstance()->isFileExist("common/" + LanguageManager::tableFileName(language)));
    }
}

// A key missing from one language's table shows its raw key to those players.
TEST_F(SamplePack, EveryLanguageHasEveryEnglishText) {
    LanguageManager* languages = LanguageManager::getInstance();
    languages->setLanguage(LanguageManager::ENGLISH);
    std::istringstream english(engine::FileUtils::getInstance()->getStringFromFile(languages->getLanguageFile()));
    const std::regex keyLine("^\"([^\"]+)\"\\s*=");
    std::vector<std::string> keys;
    for (std::string line; std::getline(english, line);) {
        std::smatch m;
        if (std::regex_search(line, m, keyLine)) keys.push_back(m[1]);
    }
    ASSERT_GT(keys.size(), 10u);
    for (int language : {LanguageManager::VIETNAMESE, LanguageManager::THAI, LanguageManager::INDONESIAN}) {
        SCOPED_TRACE(LanguageManager::tableFileName(language));
        languages->setLanguage(language);
        for (const std::string& key : keys) EXPECT_NE(languages->lookUp(key), key) << key;
    }
}

// A letter of a table that its fonts lack is drawn as a gap.
TEST_F(SamplePack, TheFontsHoldEveryLetterOfTheTables) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::set<int> letters;
    std::istringstream font(files->getStringFromFile("tarn_gui/NewProject/font/soji_16.fnt"));
    const std::regex charLine("^char id=(\\d+)");
    for (std::string line; std::getline(font, line);) {
        std::smatch m;
        if (std::regex_search(line, m, charLine)) letters.insert(std::stoi(m[1]));
    }
    ASSERT_GT(letters.size(), 95u);
    for (int language = 0; language < 4; ++language) {
        const std::string table = LanguageManager::tableFileName(language);
        for (char16_t c : engine::utf8ToUtf16(files->getStringFromFile("common/" + table)))
            if (c >= 32) {
                EXPECT_TRUE(letters.count(static_cast<int>(c))) << table << " U+" << std::hex << int(c);
            }
    }
}

// The preload screen's logo and the loading curtain's spinner come from sheets the start-up loads.
TEST_F(SamplePack, StartUpFramesAreInTheirSheets) {
    for (const char* sheet : {"tarn_gui/NewProject/local_img_vn.plist", "tarn_gui/NewProject/font/fista_16_non.plist",
                              "tarn_gui/NewProject/main_gui.plist"})
        CustomSpriteFrameCache::addSpriteFramesWithFile(sheet, true, true);
    std::vector<std::string> frames = {"logo.png"};
    for (int i = 0; i < 15; ++i) frames.push_back((i < 10 ? "loading/0" : "loading/") + std::to_string(i) + ".png");
    for (const std::string& frame : frames)
        EXPECT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame), nullptr) << frame;
}

TEST_F(SamplePack, TexturesComeFromTheCache) {
    engine::Texture2D* first = Utility::createTexture("tarn_gui/NewProject/img/bar_bg.png", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->count(), 1u);
    EXPECT_EQ(Utility::createTexture("tarn_gui/NewProject/img/bar_bg.png", true), first); // loaded once
    EXPECT_EQ(engine::TextureCache::getInstance()->count(), 1u);
    EXPECT_EQ(Utility::createTexture("no/such/picture.png", false), nullptr);
}

} // namespace
