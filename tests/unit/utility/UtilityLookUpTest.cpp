#include "UtilityFixture.h"

#include "Engine/Utility/GameFacts.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameProviders.h"

#include <cstdio>
#include <functional>

namespace {

// The look-ups with the game's answers registered, as at launch.
class UtilityLookUp : public UtilityFixture {
protected:
    void SetUp() override {
        UtilityFixture::SetUp();
        installGameProviders();
    }
};

class UtilityWithoutAGame : public UtilityFixture {};

// Without a game the look-ups give their neutral answers, make no game object, and each question
// is said once in the log.
TEST_F(UtilityWithoutAGame, TheLookUpsGiveNeutralAnswers) {
    const engine::Color3B white{255, 255, 255}, red{255, 64, 64};
    const struct {
        const char* name;
        std::function<bool()> neutral;
        const char* said;
    } cases[] = {
        {"an empty purse",
         [&] { return Utility::getColorMoney("gold", 1) == red && Utility::getColorMoney("gold", 0) == white; },
         "GameFacts: the purse: no game registered"},
        {"no filter words", [] { return Utility::runFilterString("you fool") == "you fool"; },
         "GameFacts: the chat filter words: no game registered"},
        {"plain picture keys",
         [] {
             return Utility::getContentName("TOW_1", 1) == "TOW_1" && Utility::getContentShadow("TOW_1", 1) == "TOW_1";
         },
         "GameFacts: the picture numbers: no game registered"},
        {"user id 0", [] { return Utility::getKeySaveGiftCode("WELCOME") == "giftcode_0WELCOME"; },
         "GameFacts: the user id: no game registered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        EXPECT_TRUE(c.neutral());
        EXPECT_TRUE(c.neutral());
        EXPECT_EQ(log->count(c.said), 1);
    }
    EXPECT_EQ(GameDataMgr::getCurInstance(), nullptr);
    EXPECT_EQ(JsonMgr::getCurInstance(), nullptr);
    EXPECT_FALSE(GameFacts::get().needLog());
}

TEST_F(UtilityLookUp, ObjectPicturesFromTheContentNames) {
    const struct {
        const char* key;
        int level;
        const char *name, *shadow;
    } cases[] = {
        {"TOW_1", 1, "TOW_1_1", "TOW_1_1_Shadow.png"},
        {"TOW_1", 3, "TOW_1_2", "TOW_1_2_Shadow.png"},
        {"DEF_1", 2, "DEF_1_2", "DEF_1"}, // no shadow number
        {"WAL_1", 1, "WAL_1", "WAL_1"},   // both numbers 0
        {"TOW_1", 9, "TOW_1", "TOW_1"},   // no such level
        {"XYZ_1", 1, "XYZ_1", "XYZ_1"},   // no such key
        {"TRA", 1, "TRA", "TRA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.level));
        EXPECT_EQ(Utility::getContentName(c.key, c.level), c.name);
        EXPECT_EQ(Utility::getContentShadow(c.key, c.level), c.shadow);
    }

    // "TRA" keeps its name even when the file numbers it; numbers written as text are read.
    ownRoot();
    writeFile("json/ContentName.json", "{\"TRA\": {\"1\": {\"Content\": 4, \"Shadow\": 4}},"
                                       " \"DEC_1\": {\"2\": {\"Content\": \"3\", \"Shadow\": [1]}}}");
    JsonMgr::destroyInstance();
    EXPECT_EQ(Utility::getContentName("TRA", 1), "TRA");
    EXPECT_EQ(Utility::getContentShadow("TRA", 1), "TRA_4_Shadow.png");
    EXPECT_EQ(Utility::getContentName("DEC_1", 2), "DEC_1_3");
    EXPECT_EQ(Utility::getContentShadow("DEC_1", 2), "DEC_1");

    writeFile("json/ContentName.json", "[\"not an object\"]");
    JsonMgr::destroyInstance();
    EXPECT_EQ(Utility::getContentName("TOW_1", 1), "TOW_1");
    EXPECT_TRUE(log->contains("ContentName.json missing or not an object"));
}

TEST_F(UtilityLookUp, ChatFilterReplacesEveryListedWord) {
    const std::pair<std::string, std::string> cases[] = {
        {"you fool", "you (^_^)"},
        {"noob noob, idiot!", "(^_^) (^_^), (^_^)!"},
        {"foolish cheaters", "(^_^)ish (^_^)s"},
        {"Fool", "Fool"}, // the words are matched as written
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::runFilterString(c.first), c.second) << c.first;
    EXPECT_EQ(GameDataMgr::getInstance()->getChatFilterWords(),
              (std::vector<std::string>{"fool", "idiot", "noob", "cheater"}));

    // Lines of CR LF, empty pieces and a missing file.
    GameDataMgr::destroyInstance();
    ownRoot();
    writeFile("json/chat_filter.json", "ab,,cd\r\n\r\n,ef,\r\n");
    EXPECT_EQ(GameDataMgr::getInstance()->getChatFilterWords(), (std::vector<std::string>{"ab", "cd", "ef"}));
    EXPECT_EQ(Utility::runFilterString("abcdef"), "(^_^)(^_^)(^_^)");
    GameDataMgr::destroyInstance();
    std::remove((ownRoot() + "json/chat_filter.json").c_str());
    EXPECT_EQ(Utility::runFilterString("fool"), "fool");
    EXPECT_TRUE(log->contains("chat_filter.json missing"));
}

TEST_F(UtilityLookUp, MoneyColourAgainstThePurse) {
    UserInfoStruct& me = GameDataMgr::getInstance()->myInfo;
    me.gold = 500;
    me.elixir = 20;
    me.darkElixir = 7;
    me.coin = 3000000000LL;
    me.uranium = 1;
    me.exp = 90;
    const engine::Color3B white{255, 255, 255}, red{255, 64, 64};
    const struct {
        const char* key;
        int price;
        engine::Color3B colour;
    } cases[] = {
        {"gold", 500, white},     {"gold", 501, red},     {"elixir", 0, white},        {"elixir", 21, red},
        {"darkElixir", 7, white}, {"darkElixir", 8, red}, {"coin", 2147483647, white}, {"uranium", 2, red},
        {"exp", 90, white},       {"wood", 1, red},       {"wood", 0, white},
    };
    for (const auto& c : cases) {
        const engine::Color3B got = Utility::getColorMoney(c.key, c.price);
        EXPECT_TRUE(got == c.colour) << c.key << " " << c.price;
    }
}

} // namespace
