/*
 * Checks the game's sample data against the code that reads it: settings files, language tables,
 * font, sprite sheets and textures. The language tests work out a list of keys, from the English
 * table or from the code that shows them, then switch through the languages and look each key up.
 * A look-up gives the key itself when the table lacks it, so getting the key back is the sign of a
 * missing text. Several tests first assert that their list is not empty, since a loop over nothing
 * would pass.
 */
#include "UtilityFixture.h"

#include "Engine/Utility/JsonFile.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ReplyDispatchTable.h"
#include "Game/Network/ServerErrorMessages.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "Game/Screens/PreloadScreen.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "engine/base/Utf16.h"

#include <regex>
#include <set>
#include <sstream>

namespace {

class SamplePack : public UtilityFixture {
protected:
    // A file that fails to load is reported here but does not stop the test, and the result may be
    // null, so callers assert on it before use.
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
    // The file's own count must equal the number of resolution sets that were read from it.
    EXPECT_EQ(static_cast<int>(ScreenUtils::share()->getResolutionSets().size()), num);
    EXPECT_GT(ScreenUtils::share()->getSelectScale(), 0.f);

    auto opening = load("json/OpeningConfig.json");
    ASSERT_TRUE(opening);
    // Walks whatever members the file has instead of naming them, so a new one has to be an
    // integer as well.
    for (auto m = opening->MemberBegin(); m != opening->MemberEnd(); ++m)
        EXPECT_TRUE(m->value.IsInt64()) << m->name.GetString();

    // Called for its effect: the static map values checked below are filled from the
    // configuration.
    MapMgr::getInstance()->getMapConfig();
    EXPECT_EQ(MapMgr::scale, 1.0);
    EXPECT_GT(MapMgr::width, 0);
    EXPECT_GT(MapMgr::MaxHalfHeight, 0.);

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
    // Takes the quoted word at the start of a line that is followed by an equals sign. Comment
    // lines do not match, and neither would a key written without quotes.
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

// The keys of the start-up road, by where they show (a log-in error is its prefix and code).
// The loading tips and the game server's refusals are added from the code that picks them.
const struct {
    const char* where;
    std::vector<const char*> keys;
} kStartUpKeys[] = {
    {"preload and download screens",
     {"CHECK_DATA", "CONNECTING", "NOTIFY_TITLE", "NOTIFY_RETRY_CONNECT", "YES", "RESET_TO_APPLY_THEME",
      "FORCE_UPDATE_VER_NOTIFY", "LABEL_UPDATE", "LABEL_QUIT", "NOTIFY_TITLE_EXIT", "NOTIFY_EXIT_GAME", "LABEL_ACCEPT",
      "MAINTAIN", "EXPECTED_TIME"}},
    {"message box and its layouts",
     {"CANCEL", "CONFIRM", "CLOSE", "L_ACCEPT", "L_WAITING", "DISCONNECT_WAITING_TIME_OUT"}},
    {"disconnect dialog", {"NOTIFY_TITLE_DISCONNECT", "DISCONNECT_2", "DISCONNECT_3", "DISCONNECT_4", "RECONNECT"}},
    {"log-in and registration dialogs",
     {"thongbao", "LOGIN", "ACCOUNT", "PASSWORD", "PASSWORD2", "REGISTER", "INPUT_ACCOUNT", "INPUT_PASSWORD",
      "INPUT_PASSWORD2", "BACK", "LOGIN_LUMOME_FAIL", "LOGIN_LUMOPLAY_ERROR", "REGISTER_ALERT_DONE"}},
    {"log-in and registration errors",
     {"LOGIN_GUI_ERROR_1", "LOGIN_GUI_ERROR_2", "REGISTER_ALERT_FAIL_1", "REGISTER_ALERT_FAIL_2",
      "REGISTER_ALERT_FAIL_1000", "REGISTER_ALERT_FAIL_1001", "REGISTER_ALERT_FAIL_1002", "REGISTER_ALERT_FAIL_1003"}},
    {"platform dialogs",
     {"txt_cant_connect_to_server", "text_try_cmd", "text_exit_game_cmd", "text_exit_game_alert", "text_btn_back",
      "text_update_version_alert", "text_update"}},
};

// Every key a game-server refusal shows: its text and close label, for each reply the session
// reads and each error byte.
std::set<std::string> refusalKeys() {
    constexpr int kLastCommandId = 0xFFFF;
    constexpr int kLastErrorByte = 0xFF;
    std::set<std::string> keys;
    for (int command = 0; command <= kLastCommandId; ++command) {
        if (ReplyDispatchTable::find(command) == nullptr) continue;
        for (int code = 1; code <= kLastErrorByte; ++code) {
            const ServerErrorEffect effect = ServerErrorMessages::effectFor(command, code);
            // An effect may lack a text or a close label; an empty string is no key and would fail
            // the look-up test.
            for (const std::string& key : {effect.text, effect.closeLabel})
                if (!key.empty()) keys.insert(key);
        }
    }
    return keys;
}

TEST_F(SamplePack, EveryLanguageHasTheStartUpTexts) {
    std::vector<std::pair<std::string, std::set<std::string>>> groups;
    for (const auto& group : kStartUpKeys) groups.push_back({group.where, {group.keys.begin(), group.keys.end()}});
    groups.push_back({"loading tips", {}});
    // Tips are numbered from 1, and kTipCount itself is included, so raising the count calls for a
    // new text in all four tables.
    for (int tip = 1; tip <= PreloadScreen::kTipCount; ++tip) groups.back().second.insert("Tip" + std::to_string(tip));
    groups.push_back({"game-server refusals", refusalKeys()});
    // Must follow the push of the refusals, as back() means the group added last. The two known
    // keys prove that the walk over the commands really found something.
    ASSERT_TRUE(groups.back().second.count("NOTIFY_CLAN_NOT_FOUND") && groups.back().second.count("CHALLENGE_FAILED"));

    LanguageManager* languages = LanguageManager::getInstance();
    for (int language :
         {LanguageManager::VIETNAMESE, LanguageManager::THAI, LanguageManager::INDONESIAN, LanguageManager::ENGLISH}) {
        SCOPED_TRACE(LanguageManager::tableFileName(language));
        languages->setLanguage(language);
        for (const auto& [where, keys] : groups)
            for (const std::string& key : keys) {
                const std::string text = languages->lookUp(key);
                // Stricter than the comparison with the English table above: a key that is present
                // but has an empty text fails here, while it passes there.
                EXPECT_TRUE(!text.empty() && text != key) << where << ": " << key;
            }
    }
}

// A text's blanks ("%s", "%d", "%NAME%") are filled by the code: a translation that loses or
// swaps one prints the wrong thing, or nothing, in that language.
TEST_F(SamplePack, TranslationsKeepTheEnglishBlanks) {
    LanguageManager* languages = LanguageManager::getInstance();
    languages->setLanguage(LanguageManager::ENGLISH);
    std::istringstream lines(engine::FileUtils::getInstance()->getStringFromFile(languages->getLanguageFile()));
    // The named form has to stand first. The second form alone would take just "%N" out of
    // "%NAME%", and two different names with the same first letter would then look equal.
    const std::regex blank("%[A-Z_]+%|%[-+ 0-9.]*[a-zA-Z]");
    auto blanksOf = [&](const std::string& text) {
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), blank); it != std::sregex_iterator(); ++it)
            found.push_back(it->str());
        return found;
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> withBlanks;
    for (std::string line; std::getline(lines, line);) {
        std::string key, text;
        // Comments and other lines without a pair are passed over, and the text comes out just as
        // the game would read it.
        if (!LocalizationTable::parseLine(line, key, text)) continue;
        std::vector<std::string> found = blanksOf(text);
        if (!found.empty()) withBlanks.emplace_back(key, found);
    }
    ASSERT_FALSE(withBlanks.empty());
    for (int language : {LanguageManager::VIETNAMESE, LanguageManager::THAI, LanguageManager::INDONESIAN}) {
        SCOPED_TRACE(LanguageManager::tableFileName(language));
        languages->setLanguage(language);
        // The lists are compared in order, so an English "%s" then "%d" fails against a
        // translation with "%d" then "%s", even though both blanks are there.
        for (const auto& [key, want] : withBlanks) EXPECT_EQ(blanksOf(languages->lookUp(key)), want) << key;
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
    // Without this stop, a font file that could not be read would show up as a failure for every
    // letter of the tables.
    ASSERT_GT(letters.size(), 95u);
    for (int language = 0; language < 4; ++language) {
        const std::string table = LanguageManager::tableFileName(language);
        // The whole file is scanned, so keys and comments need their letters in the font too.
        // Codes below 32, such as line breaks and tabs, are not drawn and are skipped. A character
        // beyond U+FFFF would come as two UTF-16 units, each looked up by itself.
        for (char16_t c : engine::utf8ToUtf16(files->getStringFromFile("common/" + table)))
            if (c >= 32) {
                EXPECT_TRUE(letters.count(static_cast<int>(c))) << table << " U+" << std::hex << int(c);
            }
    }
}

// The preload screen's logo and the loading curtain's spinner come from sheets the start-up loads.
TEST_F(SamplePack, StartUpFramesAreInTheirSheets) {
    // The sheets have to be loaded before the look-ups below, which ask the frame cache by name
    // and do not load anything for the test.
    for (const char* sheet : {"tarn_gui/NewProject/local_img_vn.plist", "tarn_gui/NewProject/font/fista_16_non.plist",
                              "tarn_gui/NewProject/main_gui.plist"})
        CustomSpriteFrameCache::addSpriteFramesWithFile(sheet, true, true);
    std::vector<std::string> frames = {"logo.png"};
    // Numbers under ten get a leading zero, so the names run from loading/00.png to
    // loading/14.png.
    for (int i = 0; i < 15; ++i) frames.push_back((i < 10 ? "loading/0" : "loading/") + std::to_string(i) + ".png");
    for (const std::string& frame : frames)
        EXPECT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame), nullptr) << frame;
}

TEST_F(SamplePack, TexturesComeFromTheCache) {
    engine::Texture2D* first = Utility::createTexture("tarn_gui/NewProject/img/bar_bg.png", false);
    ASSERT_NE(first, nullptr);
    // A count of exactly one also shows that the cache held no texture when the test began.
    EXPECT_EQ(engine::TextureCache::getInstance()->count(), 1u);
    // The second argument differs from the first call's, yet the same texture comes back and the
    // count stays at one. A picture that does not exist gives null.
    EXPECT_EQ(Utility::createTexture("tarn_gui/NewProject/img/bar_bg.png", true), first); // loaded once
    EXPECT_EQ(engine::TextureCache::getInstance()->count(), 1u);
    EXPECT_EQ(Utility::createTexture("no/such/picture.png", false), nullptr);
}

} // namespace
