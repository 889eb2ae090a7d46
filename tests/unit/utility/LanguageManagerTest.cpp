/*
 * Exercises the language tables from look-up to a live switch. Most cases write small tables under
 * a root of their own, look texts up through localizedText, then call setLanguage and watch what
 * follows: labels are re-texted first, listeners hear next, and city captions are rebuilt. The
 * manager, its label list, the listener list and UserDefault are shared state, so labels and
 * listeners have to leave those lists before they die. Further cases cover stored language codes,
 * scrambled files and the name check.
 */
#include "UtilityFixture.h"
#include "support/CityData.h"

#include "Engine/GUI/framework/control/CustomLabelBM.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/GUIs/City/CityScreens.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// A live label as the bitmap-font label registers itself: added at construction, then numbered.
class FakeLabel : public LocalizedLabel {
public:
    // The label joins the list first and takes its serial after, so getLabelId() still gives -1
    // while addLabelBM runs.
    explicit FakeLabel(const std::string& text) : text_(text) {
        LanguageManager::getInstance()->addLabelBM(this);
        id_ = globalLabelBMID++;
    }
    // The manager's list holds plain pointers, so a label that stayed listed after its end would
    // be written to by the next switch.
    ~FakeLabel() override { LanguageManager::getInstance()->removeLabelBM(this); }
    int getLabelId() const override { return id_; }
    std::string getLabelText() const override { return text_; }
    void setLabelText(const std::string& text) override {
        text_ = text;
        ++changes;
    }
    // Counts calls of setLabelText, which tells a label left alone from one set again to the same
    // text.
    int changes = 0;

private:
    std::string text_;
    int id_ = -1;
};

class Localisation : public UtilityFixture {
protected:
    // Writes just the Vietnamese and English tables, so Thai has none. The pair SAME_1 and SAME_2
    // shares one Vietnamese text but has two English ones, ONLY_VN has no English line, and the
    // English lines end in CR LF.
    void writeTables() {
        ownRoot();
        writeFile("common/localization_vn", "// bảng tiếng Việt\n"
                                            "\"HELLO\" = \"Xin chào\";\n"
                                            "\"BYE\" = \"Tạm biệt\";\n"
                                            "\"SAME_1\" = \"Giống\";\n"
                                            "\"SAME_2\" = \"Giống\";\n"
                                            "\"ONLY_VN\" = \"Chỉ có\";\n"
                                            "\"EMPTY\" = \"\";\n"
                                            "\"SITE\" = \"https://brakmoor.example/vn\";\n");
        writeFile("common/localization_en", "\"HELLO\" = \"Hello\";\r\n"
                                            "\"BYE\" = \"Goodbye\";\r\n"
                                            "\"SAME_1\" = \"Same one\";\r\n"
                                            "\"SAME_2\" = \"Same two\";\r\n"
                                            "\"SITE\" = \"https://brakmoor.example/en\";\r\n");
    }
};

TEST_F(Localisation, LooksUpTheCurrentTable) {
    writeTables();
    EXPECT_EQ(localizedText("HELLO"), "Xin chào");
    EXPECT_EQ(localizedText("SITE"), "https://brakmoor.example/vn"); // a link is a text, not a comment
    // A key that is present with an empty text gives that empty text, which differs from a missing
    // key.
    EXPECT_EQ(localizedText("EMPTY", "fallback"), "");
    EXPECT_EQ(localizedText("NO_SUCH_KEY", "fallback"), "NO_SUCH_KEY"); // the key, never the default
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LanguageManager::VIETNAMESE);
}

TEST_F(Localisation, MissingTableGivesKeysAndIsRetried) {
    ownRoot();
    EXPECT_EQ(LanguageManager::getInstance()->getLanguageFile(), "");
    EXPECT_EQ(localizedText("HELLO"), "HELLO");
    EXPECT_EQ(localizedText("BYE"), "BYE");
    std::size_t reports = 0;
    for (const std::string& line : log->lines()) reports += line.find("localization_vn missing") != std::string::npos;
    EXPECT_EQ(reports, 1u); // said once, not once per text
    // No language is set in between: the next look-up finds the table by itself. This line has
    // neither quotes nor semicolon, which the parser also takes.
    writeFile("common/localization_vn", "HELLO = Xin chào\n");
    EXPECT_EQ(localizedText("HELLO"), "Xin chào");
}

TEST_F(Localisation, SampleTablesHoldTheTimeWords) {
    const char* keys[] = {"Text_time_day", "Text_time_hour", "Text_time_minute", "Text_time_second", "REG_EXP"};
    for (int language = 0; language < 4; ++language) {
        LanguageManager::getInstance()->setLanguage(language);
        EXPECT_EQ(LanguageManager::getInstance()->getLanguageFile(),
                  packRoot() + "/common/" + LanguageManager::tableFileName(language));
        for (const char* key : keys) EXPECT_NE(localizedText(key), key) << language << " " << key;
    }
}

TEST_F(Localisation, StoredLanguageAndCountryCodes) {
    // The value goes into UserDefault directly, not through setLanguage, so the manager can know
    // it just from there.
    engine::UserDefault::getInstance()->setIntegerForKey("CUR_LA", LanguageManager::THAI);
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LanguageManager::THAI);
    EXPECT_EQ(LanguageManager::getInstance()->getPrefixLanguage(), "");

    const struct {
        int country, language;
        const char* id;
    } cases[] = {{452, 0, "vn"}, {502, 3, "en"}, {510, 2, "id"}, {520, 1, "th"}, {521, 0, "vn"}, {501, 0, "vn"}};
    for (const auto& c : cases) {
        // A country code sets the language, the country id and the stored value together: 510
        // gives language 2, id "id" and CUR_LA 2. The codes 521 and 501 end at language 0 and
        // "vn", as 452 does.
        LanguageManager::getInstance()->setDefaultLanguage(c.country);
        EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), c.language) << c.country;
        EXPECT_EQ(LanguageManager::getInstance()->getCountryId(), c.id) << c.country;
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("CUR_LA", -1), c.language);
    }
    // 9 is no known language: the country id becomes empty, while the table name falls back to the
    // Vietnamese one.
    LanguageManager::getInstance()->setLanguage(9);
    EXPECT_EQ(LanguageManager::getInstance()->getCountryId(), "");
    EXPECT_EQ(LanguageManager::tableFileName(9), "localization_vn");
}

TEST_F(Localisation, SwitchReTextsLiveLabelsShowingTableTexts) {
    writeTables();
    FakeLabel hello(localizedText("HELLO"));
    FakeLabel number("1,250");
    FakeLabel same(localizedText("SAME_2")); // the text stands under two keys
    FakeLabel onlyVn(localizedText("ONLY_VN"));
    {
        FakeLabel gone(localizedText("BYE")); // destroyed before the switch: never touched again
    }
    ASSERT_EQ(LanguageManager::getInstance()->getLabels().size(), 4u);

    // A label knows its text but not its key, so the switch goes back through the old table: "Xin
    // chào" leads to HELLO, and HELLO to "Hello". "Giống" leads to SAME_1, the first of its two
    // keys, even for a label made from SAME_2. "1,250" is the text of no key, so that label is not
    // touched.
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    EXPECT_EQ(hello.getLabelText(), "Hello");
    EXPECT_EQ(number.getLabelText(), "1,250");
    EXPECT_EQ(same.getLabelText(), "Same one"); // the first key's new text
    EXPECT_EQ(onlyVn.getLabelText(), "Chỉ có"); // no new text: kept
    EXPECT_EQ(number.changes + onlyVn.changes, 0);
    EXPECT_EQ(localizedText("BYE"), "Goodbye");
    EXPECT_EQ(localizedText("ONLY_VN"), "ONLY_VN");

    // Stored for the next start.
    engine::UserDefault::destroyInstance();
    // The instance was destroyed just before, so the new one has to read the value from storage.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("CUR_LA", -1), LanguageManager::ENGLISH);

    // The same language again writes nothing and re-texts nothing.
    engine::UserDefault::getInstance()->deleteValueForKey("CUR_LA");
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("CUR_LA"));
    EXPECT_EQ(hello.changes, 1);

    // And back.
    LanguageManager::getInstance()->setLanguage(LanguageManager::VIETNAMESE);
    EXPECT_EQ(hello.getLabelText(), "Xin chào");
    EXPECT_EQ(same.getLabelText(), "Giống");
}

TEST_F(Localisation, BitmapFontLabelsFollowTheSwitchWhileTheyLive) {
    writeTables();
    CustomLabelBM* kept = CustomLabelBM::create();
    // create() hands out an autoreleased label; without this retain the pool would free it in
    // mainLoop below, together with the dropped one.
    kept->retain();
    kept->setString(localizedText("BYE"));
    CustomLabelBM* dropped = CustomLabelBM::create();
    dropped->setString(localizedText("HELLO"));
    ASSERT_EQ(LanguageManager::getInstance()->getLabels().size(), 2u);
    engine::Director::getInstance()->mainLoop(0); // the pool frees the label nobody kept
    ASSERT_EQ(LanguageManager::getInstance()->getLabels().size(), 1u);

    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    EXPECT_EQ(kept->getString(), "Goodbye");
    kept->release();
    EXPECT_TRUE(LanguageManager::getInstance()->getLabels().empty());
}

// Hears a switch: its name, the language, and what a label showed by then.
class HearingListener : public LanguageListener {
public:
    HearingListener(std::vector<std::string>& heard, const char* name, const FakeLabel& label)
        : heard(heard), name(name), label(label) {}
    void onLanguageChanged(int language) override {
        heard.push_back(name + ":" + std::to_string(language) + ":" + label.getLabelText());
        // The entry is recorded before the hook runs, so a listener that alters the list from its
        // hook has been heard already.
        if (then) then();
    }
    // Both references are borrowed: the vector and the label must outlive the listener, which is
    // why the test declares them first.
    std::vector<std::string>& heard;
    std::string name;
    const FakeLabel& label;
    std::function<void()> then;
};

TEST_F(Localisation, ListenersHearEachSwitchInTheirOrderOnceTheLabelsShowIt) {
    writeTables();
    FakeLabel hello(localizedText("HELLO"));
    std::vector<std::string> heard;
    HearingListener first(heard, "first", hello), second(heard, "second", hello), third(heard, "third", hello);
    LanguageManager::addListener(&first);
    LanguageManager::addListener(&second);
    LanguageManager::addListener(&first); // listed once
    LanguageManager::addListener(&third);
    // third is removed while this very switch is being announced, after second and before its own
    // turn. It must not be called any more, so just two entries are heard.
    second.then = [&] { LanguageManager::removeListener(&third); }; // taken off while the others hear

    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:3:Hello", "second:3:Hello"}));

    heard.clear();
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH); // the same one: nobody hears
    EXPECT_TRUE(heard.empty());

    // The list outlives the manager.
    LanguageManager::removeListener(&first);
    second.then = nullptr;
    LanguageManager::destroyInstance();
    LanguageManager::getInstance()->setLanguage(LanguageManager::THAI);
    ASSERT_EQ(heard.size(), 1u);
    // "second:1:" is nine characters long, the name and the language; what the label shows after
    // the manager was made anew is left open.
    EXPECT_EQ(heard[0].substr(0, 9), "second:1:");
    // The listener list holds pointers to locals of this test and is not emptied with the manager,
    // so the last listener has to be taken off before it goes out of scope.
    LanguageManager::removeListener(&second);
}

class CaptionedBuilding : public MapObject {
public:
    // Replaces the real caption work by a count, so the test sees how often a switch asked for it.
    void updateToolTipLV() override { ++captions; }
    int captions = 0;
};

TEST_F(Localisation, SwitchRebuildsTheCityCaptions) {
    writeTables();
    // No city yet: nothing to tell, and nothing is made.
    LanguageManager::getInstance()->setLanguage(LanguageManager::THAI);
    EXPECT_EQ(CityMgr::getCurInstance(), nullptr);
    EXPECT_EQ(GameDataMgr::getCurInstance(), nullptr);

    auto* hall = new CaptionedBuilding();
    auto* barrack = new CaptionedBuilding();
    testing_support::setCity({hall, barrack});
    CityMgr::getInstance(); // the code under test reaches the panels through it
    CityScreens::getInstance()->setCityGUITopRight(CityGUITopRight::create());
    CityGUITopRight* panel = CityScreens::getInstance()->getCityGUITopRight();

    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    EXPECT_TRUE(panel->refreshCapacity);
    EXPECT_EQ(hall->captions, 1);
    EXPECT_EQ(barrack->captions, 1);

    // Reset by hand, as a refresh asked for by the second call would otherwise be hidden by the
    // first one's flag.
    panel->refreshCapacity = false;
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH); // the same one: nothing
    EXPECT_FALSE(panel->refreshCapacity);
    EXPECT_EQ(hall->captions, 1);
    engine::Director::getInstance()->mainLoop(0); // drains the autorelease pool
}

TEST_F(Localisation, SwitchToAMissingTableKeepsLabels) {
    writeTables();
    FakeLabel hello(localizedText("HELLO"));
    // There is no Thai table, so HELLO has no new text. The label keeps its old words instead of
    // showing a raw key, while a direct look-up does give the key.
    LanguageManager::getInstance()->setLanguage(LanguageManager::THAI);
    EXPECT_EQ(hello.getLabelText(), "Xin chào");
    EXPECT_EQ(localizedText("HELLO"), "HELLO");
}

TEST_F(Localisation, LabelRegistry) {
    auto* manager = LanguageManager::getInstance();
    FakeLabel outsider("x");
    // The label is taken off three times in all, here, below and in its destructor; removing one
    // that is not listed changes nothing, and neither does null.
    manager->removeLabelBM(&outsider);
    EXPECT_TRUE(manager->getLabels().empty());
    manager->removeLabelBM(&outsider); // an empty list stays empty
    manager->removeLabelBM(nullptr);

    std::vector<std::unique_ptr<FakeLabel>> labels;
    for (int i = 0; i < 9; ++i) labels.emplace_back(new FakeLabel("l" + std::to_string(i)));
    // Serial is index plus one here, so this drops serials 5, 1, 9 and 6, from the middle, the
    // front and the back. The rest must keep the order in which they joined.
    for (int i : {4, 0, 8, 5}) labels[i].reset();
    std::vector<int> ids;
    for (const LocalizedLabel* l : manager->getLabels()) ids.push_back(l->getLabelId());
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 7, 8})); // the outsider took serial 0
}

TEST_F(Localisation, ScrambledCommonFilesAreUnscrambled) {
    ownRoot();
    // This flag makes the manager read common_encrypt/ in place of common/ and undo the scrambling
    // that xOrData applies to the table below.
    writeFile("Config.json", "{\"encryptCommon\": 1}");
    std::string table = "\"HELLO\" = \"Xin chào\";\n";
    Utility::xOrData(reinterpret_cast<unsigned char*>(&table[0]), static_cast<int>(table.size()));
    writeFile("common_encrypt/localization_vn", table);
    EXPECT_EQ(localizedText("HELLO"), "Xin chào");
}

// An empty name passes, as it holds no forbidden character; a space, a semicolon and letters with
// Vietnamese marks are refused.
TEST_F(Localisation, NamesAreCheckedAgainstTheAllowedCharacters) {
    const std::pair<std::string, bool> cases[] = {
        {"Player_1", true}, {"", true}, {"bad name", false}, {"semi;colon", false}, {"Đông", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::checkNameValid(c.first), c.second) << c.first;
}

} // namespace
