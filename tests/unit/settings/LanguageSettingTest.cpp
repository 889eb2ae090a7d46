// The language popup: each button's choice and check mark, the switch that re-texts the live
// layouts, drops the old language's pictures and loads the new sheet, and accepting the language
// already in use.
#include "support/DialogStage.h"
#include "support/WireBytes.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/GUIs/Event/AchievementGUI.h"
#include "Game/GUIs/Event/BetHistoryGUI.h"
#include "Game/GUIs/Items/UpgradeJewels.h"
#include "Game/GUIs/Payment/FirstBuyGDialog.h"
#include "Game/GUIs/Setting/LanguageSettingGUI.h"
#include "Game/GUIs/Setting/RenameGui.h"
#include "Game/GUIs/Setting/SettingGUI.h"
#include "Game/Network/Achievement/CmdReceiveAchievement.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the live language popup on a test stage: buttons are tapped by widget name, the pending
// choice is read back, and accepting goes through the popup's own handler with the accept tag. One
// test chooses without accepting, two accept another language, and the last accepts the current
// one. Results are read from the sprite frame cache, the texture cache and the popup singletons,
// which are shared by the whole process, so a test first puts known state there. The tests count
// on English being in use once the base stage is set up.
constexpr const char* kVnSheet = "tarn_gui/NewProject/local_img_vn.plist";
constexpr const char* kThSheet = "tarn_gui/NewProject/local_img_th.plist";
constexpr const char* kVnPicture = "tarn_gui/NewProject/local_img_vn.png";
constexpr const char* kThPicture = "tarn_gui/NewProject/local_img_th.png";
constexpr const char* kSheetFrame = "local_title.png";

// Both caches are asked by resolved path, so a relative sheet or picture name must pass through
// the same lookup before it can match a cache key.
std::string full(const std::string& file) { return engine::FileUtils::getInstance()->fullPathForFilename(file); }

// What a localised bitmap-font label of the layout shows ("" when there is none).
std::string bmText(CustomExt::UIWidget* root, const std::string& name) {
    // The cast gives null for a missing child and for a child of another class alike, so both read
    // as "". Matching a non-empty text therefore also proves that the label exists.
    auto* label = root ? dynamic_cast<CustomExt::UILabelBMFont*>(root->getChildByName(name)) : nullptr;
    return label ? label->getStringValue() : std::string();
}

// The player's achievements as an answer that lists none gives them (every one at its first step),
// each with texts of no language.
void staleAchievements(GameDataMgr* data) {
    // The answer is built as bytes and parsed by the real command, so the list comes from
    // onGetAchievementInfo and not from entries filled in by hand.
    const std::vector<char> bytes = wire_bytes::reply(8002, 0, wire_bytes::Body().byte(0));
    CmdReceiveAchievement reply(bytes.data(), static_cast<int>(bytes.size()));
    // A fatal assertion in a helper leaves the helper only. The calling test runs on, so later
    // mismatches there can stem from a failure reported here.
    ASSERT_TRUE(reply.readData());
    data->onGetAchievementInfo(&reply);
    ASSERT_FALSE(data->getAchievements().empty());
    // The condition declares the pointer, so the loop ends at the first index for which
    // getDataAchievement returns null. The marker text lets a test tell a rewritten entry from an
    // untouched one.
    for (int i = 0; DataAchievement* a = data->getDataAchievement(i); ++i) a->title = a->description = "stale";
}

// Collects the cached pictures of whatever language. Comparing the result with a one-element list
// checks two things at once: the expected picture is there and no other language's picture is left
// beside it.
std::vector<std::string> localKeys() {
    std::vector<std::string> keys;
    for (const auto& entry : engine::TextureCache::getInstance()->getTextures())
        if (entry.first.find("local_img_") != std::string::npos) keys.push_back(entry.first);
    return keys;
}

class LanguageSetting : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // Called for its effect alone: the data manager is in place before the popup is fetched.
        GameDataMgr::getInstance();
        popup = LanguageSettingGUI::getInstance();
        // A fatal failure in SetUp makes the framework skip the test body, which is why the tests
        // use popup without checking it again.
        ASSERT_NE(popup, nullptr);
    }
    void TearDown() override {
        // The language belongs to a singleton that outlives the fixture, so a test that switched
        // to Thai would otherwise hand Thai on to whatever runs next.
        LanguageManager::getInstance()->setLanguage(LanguageManager::VIETNAMESE);
        DialogStage::TearDown();
    }
    // The half second after the start gives the popup time to finish opening before a test taps
    // it.
    void open() {
        popup->startDialog();
        runFor(0.5);
    }
    // An unknown name and a node that is no button both end as null here, so either one fails with
    // the name in the message.
    void tapButton(const char* name) {
        auto* button = dynamic_cast<fr::Button*>(findButton(name));
        ASSERT_NE(button, nullptr) << name;
        tapNode(button);
    }
    engine::Node* findButton(const char* name) {
        // Goes from widget name to language through the popup's own table and then asks the popup
        // for that language's button. A name outside the table gives null.
        for (const auto& c : LanguageSettingGUI::choices())
            if (std::string(c.widget) == name) return popup->getLanguageButton(c.language);
        return nullptr;
    }
    // The mark is a child of the chosen button, and a node has one parent, so comparing parents
    // tells where it stands without looking at positions.
    bool markOn(int language) const {
        fr::Button* button = popup->getLanguageButton(language);
        return button && popup->getCheckMark() && popup->getCheckMark()->getParent() == button;
    }

    LanguageSettingGUI* popup = nullptr;
};

TEST_F(LanguageSetting, EachButtonChoosesItsLanguageAndPictureSetAndTakesTheCheckMark) {
    struct Case {
        const char* button;
        int language;
        const char* pictureSet;
    };
    // English and Vietnamese share the picture set "vn", so the set alone does not tell the
    // language. The order matters too: starting from English, each row differs from the choice
    // before it, so each tap has to move the mark.
    const Case cases[] = {
        {"btn_thailand", LanguageManager::THAI, "th"},
        {"btn_indo", LanguageManager::INDONESIAN, "id"},
        {"btn_english", LanguageManager::ENGLISH, "vn"},
        {"btn_vietnamese", LanguageManager::VIETNAMESE, "vn"},
    };
    open();
    EXPECT_EQ(popup->getChosenLanguage(), LanguageManager::ENGLISH) << "an opening starts from the language in use";
    EXPECT_TRUE(markOn(LanguageManager::ENGLISH));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tapButton(c.button);
        EXPECT_EQ(popup->getChosenLanguage(), c.language);
        EXPECT_EQ(popup->getChosenPictureSet(), c.pictureSet);
        EXPECT_TRUE(markOn(c.language));
        // Each comparison adds 0 or 1. The sum would be 2 if two languages were given the same
        // button, and 0 if the mark hung somewhere else.
        int marks = 0;
        for (const auto& other : LanguageSettingGUI::choices())
            marks += popup->getCheckMark()->getParent() == popup->getLanguageButton(other.language);
        EXPECT_EQ(marks, 1) << "the mark left its last button";
    }
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LanguageManager::ENGLISH)
        << "choosing alone switches nothing";

    // A tag outside the table chooses Vietnamese.
    for (int tag : {4, 7, -3, 100}) {
        // Thai is chosen first because the previous choice was already Vietnamese. Without this
        // step a choose that ignored the unknown tag would pass as well.
        tapButton("btn_thailand");
        popup->choose(tag);
        EXPECT_EQ(popup->getChosenLanguage(), LanguageManager::VIETNAMESE) << tag;
        EXPECT_EQ(popup->getChosenPictureSet(), "vn") << tag;
        EXPECT_TRUE(markOn(LanguageManager::VIETNAMESE)) << tag;
    }

    // Closing and opening again starts from the language in use, not the last choice.
    tapButton("btn_indo");
    popup->close();
    runFor(0.5);
    // The same popup object is opened again, so the Indonesian choice it held has to be replaced
    // by the language in use.
    open();
    EXPECT_EQ(popup->getChosenLanguage(), LanguageManager::ENGLISH);
    EXPECT_TRUE(markOn(LanguageManager::ENGLISH));
}

TEST_F(LanguageSetting, SwitchRetextsLiveLayoutsSwapsThePicturesAndDropsTheOldPopups) {
    GameDataMgr* data = GameDataMgr::getInstance();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    frames->addSpriteFramesWithFile(kVnSheet);
    ASSERT_TRUE(frames->isLoaded(full(kVnSheet)));
    // Loading the sheet brought in its picture. A local picture left over from elsewhere would
    // stop the test here, before it could blur the checks after the switch.
    ASSERT_EQ(localKeys(), std::vector<std::string>{full(kVnPicture)});
    // A picture keyed so without a sheet goes too.
    textures->addImage(kThPicture);
    // From here on the Vietnamese picture is again the only local one cached, so a Thai picture
    // found later must have been loaded by the switch.
    textures->removeTextureForKey(full(kThPicture));

    // Popups with texts of the old language, the city's resource panel and two achievements.
    ASSERT_NE(FirstBuyGDialog::getInstane(), nullptr);
    ASSERT_NE(AchievementGUI::getInstance(), nullptr);
    ASSERT_NE(UpgradeJewels::getInstance(), nullptr);
    BetHistoryGUI* bets = BetHistoryGUI::getInstance();
    // Put on the stage so that the missing parent checked later shows a removal. A popup that was
    // never added would have no parent anyway.
    screen->addChild(bets);
    CityGUITopRight* panel = CityGUITopRight::create();
    CityMgr::getInstance(); // the code under test reaches the panels through it
    CityScreens::getInstance()->setCityGUITopRight(panel);
    // Cleared so that finding it true afterwards can be credited to the switch.
    panel->refreshCapacity = false;
    staleAchievements(data);

    RenameGui* rename = RenameGui::getInstance();
    rename->startDialog();
    ASSERT_NE(SettingGUI::getInstance(), nullptr);
    open();
    // Kept as a copy because localizedText answers in the current language: after the switch the
    // English text can no longer be asked for.
    const std::string englishTitle = bmText(popup->getRoot(), "L_CHOOSE_LANGUAGE");
    ASSERT_EQ(englishTitle, localizedText("L_CHOOSE_LANGUAGE"));
    ASSERT_EQ(bmText(rename->getRoot(), "L_RENAME_TITLE"), localizedText("L_RENAME_TITLE"));

    tapButton("btn_thailand");
    // The accept tag goes through the same handler as the language tags and acts on the choice
    // made by the tap before it.
    popup->choose(LanguageSettingGUI::kAcceptTag);

    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LanguageManager::THAI);
    const std::string thaiTitle = localizedText("L_CHOOSE_LANGUAGE");
    // Without this check the next ones could pass with English on both sides, should the text
    // table not have changed.
    EXPECT_NE(thaiTitle, englishTitle);
    EXPECT_EQ(bmText(popup->getRoot(), "L_CHOOSE_LANGUAGE"), thaiTitle);
    EXPECT_EQ(bmText(popup->getRoot(), "L_ACCEPT_LANGUAGE"), localizedText("L_ACCEPT_LANGUAGE"));
    EXPECT_EQ(bmText(rename->getRoot(), "L_RENAME_TITLE"), localizedText("L_RENAME_TITLE"))
        << "another open layout follows too";

    // The old sheet and its picture are gone; the new sheet's frames stand on its own picture.
    EXPECT_FALSE(frames->isLoaded(full(kVnSheet)));
    EXPECT_TRUE(frames->isLoaded(full(kThSheet)));
    EXPECT_EQ(localKeys(), std::vector<std::string>{full(kThPicture)});
    ASSERT_TRUE(frames->hasSpriteFrame(kSheetFrame));
    // The frame's name carries no language, so its presence alone proves little. Its texture ties
    // it to the Thai picture.
    EXPECT_EQ(frames->spriteFrameByName(kSheetFrame)->getTexture(), textures->textureForKey(full(kThPicture)));

    // No time has run since accepting, so everything checked up to here is done inside that one
    // call. Only the popup's closing, checked last, is given time.
    EXPECT_EQ(FirstBuyGDialog::getCurInstance(), nullptr);
    EXPECT_EQ(SettingGUI::getCurInstance(), nullptr) << "the settings dialog keeps the old texts";
    EXPECT_EQ(AchievementGUI::getCurInstance(), nullptr);
    EXPECT_EQ(UpgradeJewels::getCurInstance(), nullptr);
    // Unlike its neighbours this popup must stay the same object, so the pointer is compared and
    // then its parent.
    EXPECT_EQ(BetHistoryGUI::getCurInstance(), bets) << "the bet history is only taken off the stage";
    EXPECT_EQ(bets->getParent(), nullptr);
    EXPECT_TRUE(panel->refreshCapacity);

    // The text keys are built from the entry's own id: id 7 would read "Achievement_Title_7" and
    // "Achievement_Detail_7".
    for (const DataAchievement& a : data->getAchievements()) {
        EXPECT_EQ(a.title, localizedText("Achievement_Title_" + std::to_string(a.id))) << a.id;
        EXPECT_EQ(a.description, localizedText("Achievement_Detail_" + std::to_string(a.id))) << a.id;
    }

    runFor(0.5);
    EXPECT_EQ(popup->getParent(), nullptr) << "accepting closes the popup";
    // The panel was registered in a singleton, which must not keep pointing at it once the test is
    // over.
    CityScreens::getInstance()->setCityGUITopRight(nullptr);
}

TEST_F(LanguageSetting, SwitchingFromThaiToEnglishDropsTheThaiPictures) {
    // Set before the popup opens, because opening takes its starting choice from the language in
    // use.
    LanguageManager::getInstance()->setLanguage(LanguageManager::THAI);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kThSheet);
    ASSERT_TRUE(frames->hasSpriteFrame(kSheetFrame));
    open();
    EXPECT_TRUE(markOn(LanguageManager::THAI));
    tapButton("btn_english");
    EXPECT_EQ(popup->getChosenPictureSet(), "vn");
    popup->choose(LanguageSettingGUI::kAcceptTag);
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LanguageManager::ENGLISH);
    EXPECT_FALSE(frames->isLoaded(full(kThSheet)));
    // Looks for Thai keys only, so it holds whether or not the Vietnamese picture has been loaded
    // by now.
    for (const std::string& key : localKeys()) EXPECT_EQ(key.find("local_img_th"), std::string::npos) << key;
}

TEST_F(LanguageSetting, AcceptingTheLanguageInUseChangesNothingAndCloses) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kVnSheet);
    // Both popups are created beforehand and their pointers kept: finding the same objects
    // afterwards shows they were not dropped.
    FirstBuyGDialog* offer = FirstBuyGDialog::getInstane();
    UpgradeJewels* jewels = UpgradeJewels::getInstance();
    GameDataMgr* data = GameDataMgr::getInstance();
    staleAchievements(data);

    open();
    const std::string title = bmText(popup->getRoot(), "L_CHOOSE_LANGUAGE");
    // English is already the choice, so this tap picks it anew and accepting finds nothing to
    // switch.
    tapButton("btn_english");
    popup->choose(LanguageSettingGUI::kAcceptTag);
    runFor(0.5);

    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LanguageManager::ENGLISH);
    // Closing takes the popup off the stage but leaves the object usable, so its label can still
    // be read.
    EXPECT_EQ(bmText(popup->getRoot(), "L_CHOOSE_LANGUAGE"), title);
    EXPECT_TRUE(frames->isLoaded(full(kVnSheet)));
    EXPECT_EQ(localKeys(), std::vector<std::string>{full(kVnPicture)});
    EXPECT_EQ(FirstBuyGDialog::getCurInstance(), offer);
    EXPECT_EQ(UpgradeJewels::getCurInstance(), jewels);
    // A switch rewrites the achievement texts, so the surviving marker shows that step was not
    // run.
    EXPECT_EQ(data->getAchievements()[0].title, "stale");
    EXPECT_EQ(popup->getParent(), nullptr);
}

} // namespace
