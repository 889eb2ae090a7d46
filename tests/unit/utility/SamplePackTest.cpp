#include "UtilityFixture.h"

#include "Game/Map/MapMgr.h"
#include "engine/TextureCache.h"

namespace {

class SamplePack : public UtilityFixture {
protected:
    std::unique_ptr<rapidjson::Document> load(const char* name) {
        auto doc = JsonMgr::getInstance()->loadJsonFile(name);
        EXPECT_TRUE(doc && doc->IsObject()) << name;
        return doc;
    }
};

// The files the start-up reads hold every member their readers ask for, with the right types.
TEST_F(SamplePack, FilesHoldWhatTheirReadersRead) {
    auto config = load("Config.json");
    ASSERT_TRUE(config);
    for (const char* m : {"buildType", "encryptImage", "encryptCommon", "storeType"}) EXPECT_TRUE((*config)[m].IsInt()) << m;
    for (const char* m : {"clientVersion", "jsonVersion", "refCode"}) EXPECT_TRUE((*config)[m].IsString()) << m;

    auto screen = load("Screen.json");
    ASSERT_TRUE(screen);
    const int num = (*screen)["num"].GetInt();
    EXPECT_EQ(static_cast<int>(ScreenUtils::share()->getResolutionSets().size()), num);
    EXPECT_GT(ScreenUtils::share()->getSelectScale(), 0.f);

    auto opening = load("json/OpeningConfig.json");
    ASSERT_TRUE(opening);
    for (auto m = opening->MemberBegin(); m != opening->MemberEnd(); ++m) EXPECT_TRUE(m->value.IsInt64()) << m->name.GetString();

    MapMgr::getInstance()->getMapConfig();
    EXPECT_EQ(MapMgr::scale, 1.0);
    EXPECT_GT(MapMgr::getInstance()->width, 0.f);
    EXPECT_GT(MapMgr::getInstance()->maxHalfHeight, 0.f);

    for (int language = 0; language < 4; ++language) {
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist("common/" + LanguageManager::tableFileName(language)));
    }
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
