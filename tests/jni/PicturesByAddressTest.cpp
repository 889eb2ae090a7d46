// Pictures fetched by address and kept as files in the Java side's storage folder, named by the
// MD5 of the address: the event-tutorial picture (ImageLoader) and the top-clan picture of the
// clan tournament (TopClanImageLoader), against the loopback information server.
#include "support/Jvm.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Clan/TopClanTutorialDialog.h"
#include "Game/GUIs/Common/ImageLoader.h"
#include "Game/GUIs/Common/TopClanImageLoader.h"
#include "Game/GUIs/Event/EventTutorial.h"
#include "engine/actions/Actions.h"
#include "engine/base/Md5.h"
#include "engine/files/UserDefault.h"
#include "engine/http/HttpClient.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "support/JavaFixture.h"
#include "support/PictureServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include "widgets/UIWidget.h"
#include <fstream>
#include <string>

using jni_testing::JavaSide;
using pictures_testing::exists;
using pictures_testing::readFile;
using testing_support::pumpUntil;

namespace {

// Joins the loopback server with a Java side that names a storage folder, so a test can follow one
// address from request to cache file, texture and dialog.
class PicturesByAddress : public pictures_testing::PictureLoopbackOn<jni_testing::JavaFixture> {
protected:
    void SetUp() override {
        PictureLoopbackOn::SetUp();
        // The trailing slash matters: cacheFile() puts the hash straight after this string with no
        // separator of its own.
        storage = writablePath() + "storage/";
        JavaSide::answer("Brakmoor.getExternalStorageDirectory", {storage});
        // The folder has to exist before a test body runs, because std::ofstream does not create
        // folders and directory_iterator throws on a missing one.
        std::filesystem::create_directories(storage);
    }
    // Builds the expected path separately from the loader. The hash covers the whole address,
    // server part included, and the ending is ".jpg" even for "ok.png" or "junk", so it says
    // nothing about the format inside.
    std::string cacheFile(const std::string& name) const { return storage + engine::md5Hex(url(name)) + ".jpg"; }
    // Runs frames until no request is pending. It has to follow the call that sends the request:
    // with nothing sent the condition already holds and it proves nothing. Assert the result, or
    // the checks after it may look at a half-finished fetch.
    static bool pumpUntilAnswered() {
        return pumpUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
    }
    // The placeholder sits under the same tag as a real picture, so a non-null result alone does
    // not tell the two apart; getName() does.
    static engine::Node* shownPicture(engine::Node* area) { return area->getChildByTag(141); }
    // Textures are looked up by the picture's full address, not by the path of its cache file.
    static engine::Texture2D* cached(const std::string& address) {
        return engine::TextureCache::getInstance()->textureForKey(address);
    }
    // Nothing but finished cache files in the storage folder.
    void expectNoPartialFiles() const {
        // An unfinished download kept under another ending would show up here: "abc.jpg.tmp" has
        // the extension ".tmp". The hash holds no dot, so a finished file has exactly ".jpg".
        for (const auto& entry : std::filesystem::directory_iterator(storage))
            EXPECT_EQ(entry.path().extension(), ".jpg") << entry.path();
    }

    std::string storage;
};

TEST_F(PicturesByAddress, FetchedOnceThenReadFromItsFile) {
    ImageLoader* loader = ImageLoader::create();
    // Null here is no failure. It means the picture is still to come and will be handed to a
    // dialog once the answer arrives.
    EXPECT_EQ(loader->getImage(url("ok.png")), nullptr);
    ASSERT_TRUE(pumpUntilAnswered());
    // The comparison is byte for byte, so the body must be stored as received and not encoded
    // anew, even though a PNG ends up under a ".jpg" name.
    EXPECT_EQ(readFile(cacheFile("ok.png")), pictures_testing::samplePng());
    ASSERT_NE(cached(url("ok.png")), nullptr);
    EXPECT_EQ(JavaSide::count("Brakmoor.createResFolder"), 1);
    expectNoPartialFiles();

    // getCurInstance() only reports an existing singleton. It can be null, as the next test shows,
    // so a non-null result proves that the loader made one.
    EventTutorial* dialog = EventTutorial::getCurInstance();
    ASSERT_NE(dialog, nullptr) << "the picture goes to the dialog's singleton";
    engine::Node* picture = shownPicture(dialog->getPictureArea());
    ASSERT_NE(picture, nullptr);
    // Content size times scale is the size on screen, so the check holds whatever the source
    // measures; this sample's texture is only 6 wide.
    EXPECT_FLOAT_EQ(picture->getContentSize().width * picture->getScaleX(), 620);
    EXPECT_FLOAT_EQ(picture->getContentSize().height * picture->getScaleY(), 320);
    EXPECT_FALSE(dialog->getLoadingMark()->isVisible());
    EXPECT_TRUE(dialog->areButtonsEnabled());

    // A second loader is used on purpose: the hit must come from what was kept outside the first
    // one. This time the sprite is returned directly.
    engine::Sprite* again = ImageLoader::create()->getImage(url("ok.png"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getTextureRect().size.width, 6);
    EXPECT_TRUE(log->contains("ImageLoader " + cacheFile("ok.png")));
    // A needless request might go out only in a later frame, so a few frames pass before the
    // server's count is read.
    testing_support::pumpFrames(3);
    EXPECT_EQ(requestsFor("ok.png"), 1);
}

TEST_F(PicturesByAddress, TheGivenDialogGetsThePicture) {
    EventTutorial* own = EventTutorial::create();
    own->retain();
    ImageLoader* loader = ImageLoader::create();
    // Frames are pumped before getTarget() is read, and an object held by the autorelease pool
    // alone would be gone by then.
    loader->retain();
    EXPECT_EQ(loader->getImage(url("ok.jpg"), own), nullptr);
    // The dialog goes before the answer: the loader keeps it until then.
    own->release();
    ASSERT_TRUE(pumpUntilAnswered());
    ASSERT_NE(shownPicture(loader->getTarget()->getPictureArea()), nullptr);
    // With a dialog given, the singleton must not be created as well.
    EXPECT_EQ(EventTutorial::getCurInstance(), nullptr);
    loader->release();
}

// One way for a fetch to go wrong. The logged text is a part of a line and tells which check
// turned the answer down.
struct Failure {
    const char* name;
    const char* picture;
    const char* logged;
    bool dialogToldToStopWaiting; // every failure ends the wait, with the placeholder
};

// The first two rows fail as HTTP answers and share a message. The third is a complete answer
// whose body cannot be read as a picture, so it gets past the HTTP check and is refused later.
const Failure kFailures[] = {
    {"404", "none.png", "onHttpRequestComplete - Response failed!", true},
    {"truncated body", "cut.png", "onHttpRequestComplete - Response failed!", true},
    {"not a picture", "junk", "is not a picture", true},
};

TEST_F(PicturesByAddress, FailedOrRefusedAnswerLeavesNoFileAndNoTexture) {
    for (const Failure& f : kFailures) {
        SCOPED_TRACE(f.name);
        // The first two rows expect the same message; without clearing, the second would pass on
        // the line the first one left.
        log->clear();
        EventTutorial* dialog = EventTutorial::create();
        dialog->retain();
        // The loader is called directly here, not through startDialog(), so the waiting state is
        // set by hand. Otherwise the checks on the mark and the buttons below could pass without
        // the loader having done anything.
        dialog->showLoading();
        dialog->setTouchEnableButton(false);
        ImageLoader::create()->getImage(url(f.picture), dialog);
        ASSERT_TRUE(pumpUntilAnswered());
        EXPECT_TRUE(log->contains(f.logged)) << testing::PrintToString(log->lines());
        EXPECT_FALSE(exists(cacheFile(f.picture)));
        EXPECT_EQ(cached(url(f.picture)), nullptr);
        expectNoPartialFiles();
        engine::Node* shown = shownPicture(dialog->getPictureArea());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getName(), "placeholder");
        EXPECT_EQ(dialog->getLoadingMark()->isVisible(), !f.dialogToldToStopWaiting);
        EXPECT_EQ(dialog->areButtonsEnabled(), f.dialogToldToStopWaiting);
        dialog->release();
        // Asked again, it is fetched again: nothing was kept that counts as present.
        const int before = requestsFor(f.picture);
        // No dialog is passed this time, as the row's own has just been released.
        EXPECT_EQ(ImageLoader::create()->getImage(url(f.picture)), nullptr);
        ASSERT_TRUE(pumpUntilAnswered());
        EXPECT_EQ(requestsFor(f.picture), before + 1);
    }
}

TEST_F(PicturesByAddress, WithoutAStorageFolderThePictureShowsAndNothingIsWritten) {
    // This replaces the folder set in SetUp() before the first picture asks for it. PlatformUtil
    // keeps a non-empty folder and would not ask Java a second time.
    JavaSide::answer("Brakmoor.getExternalStorageDirectory", {""});
    EXPECT_EQ(ImageLoader::cacheFilePath(url("ok.png")), "");
    EXPECT_EQ(ImageLoader::create()->getImage(url("ok.png")), nullptr);
    ASSERT_TRUE(pumpUntilAnswered());
    ASSERT_NE(EventTutorial::getCurInstance(), nullptr);
    EXPECT_NE(shownPicture(EventTutorial::getCurInstance()->getPictureArea()), nullptr);
    EXPECT_TRUE(log->contains("ImageLoader: no storage folder"));
    // Joining an empty folder with the file name leaves a bare relative path, which would land in
    // the working directory of the process.
    EXPECT_FALSE(exists(engine::md5Hex(url("ok.png")) + ".jpg")) << "nothing beside the process either";
    EXPECT_TRUE(std::filesystem::is_empty(storage));
}

TEST_F(PicturesByAddress, CacheFileThatIsNotAPictureIsFetchedAgain) {
    // The temporary stream is closed at the end of the statement, so the bad content is on disk
    // before the loader looks. The file's existence must not be enough; its content has to load as
    // a picture.
    std::ofstream(cacheFile("ok.png")) << "broken";
    EXPECT_EQ(ImageLoader::create()->getImage(url("ok.png")), nullptr);
    ASSERT_TRUE(pumpUntilAnswered());
    EXPECT_EQ(requestsFor("ok.png"), 1);
    EXPECT_EQ(readFile(cacheFile("ok.png")), pictures_testing::samplePng());
}

// One starting state and the expected decision. A kept picture is used when its file exists and
// the stored number is at least the tournament's start.
struct Refetch {
    const char* name;
    const char* stored; // the user default under the MD5 of the address; nullptr: none
    int tournamentStart;
    bool fileThere;
    bool fetched;
};

// A missing or unreadable number counts as 0. So 0 >= 0 keeps the file before any tournament,
// while 0 >= 1000 and 999 >= 1000 fetch again; 1000 >= 1000 and 1500 >= 1000 keep it. The last row
// passes the number check, yet fetches because there is no file to read.
const Refetch kRefetches[] = {
    {"never stored, no tournament yet", nullptr, 0, true, false},
    {"never stored, a tournament running", nullptr, 1000, true, true},
    {"stored in an earlier tournament", "999", 1000, true, true},
    {"stored in this tournament", "1000", 1000, true, false},
    {"stored later than the start", "1500", 1000, true, false},
    {"stored text that is no number", "soon", 1000, true, true},
    {"fresh but the file is gone", "1000", 1000, false, true},
};

TEST_F(PicturesByAddress, TopClanPictureIsFetchedAgainOncePerTournament) {
    for (const Refetch& r : kRefetches) {
        SCOPED_TRACE(r.name);
        log->clear();
        const std::string key = engine::md5Hex(url("ok.png"));
        engine::UserDefault* defaults = engine::UserDefault::getInstance();
        // Both branches set the default outright, since a row that fetches leaves its own number
        // under this key.
        if (r.stored)
            defaults->setStringForKey(key.c_str(), r.stored);
        else
            defaults->deleteValueForKey(key.c_str());
        EventConfig::clanTournamentStart = r.tournamentStart;
        // The file is removed first because the row before leaves a good one behind; otherwise the
        // row without a file would not start without one.
        std::filesystem::remove(cacheFile("ok.png"));
        if (r.fileThere) std::ofstream(cacheFile("ok.png"), std::ios::binary) << pictures_testing::samplePng();
        // A texture left in memory by an earlier row must not stand in for the file or the
        // request.
        engine::TextureCache::getInstance()->removeAllTextures();
        // Needed for the null check at the end of a row that does not fetch: a dialog from an
        // earlier row would still be there.
        TopClanTutorialDialog::destroyInstance();
        // The server's count runs on through the rows, so a row is judged by the difference.
        const int before = requestsFor("ok.png");

        engine::Sprite* sprite = TopClanImageLoader::getInstance()->getImage(url("ok.png"));
        ASSERT_TRUE(pumpUntilAnswered());

        // Works out the number the loader should log. "soon" is replaced by "0" before std::stoi
        // sees it, because std::stoi throws on text without digits.
        const std::string lastEvent = r.stored && std::string(r.stored) != "soon" ? r.stored : "0";
        const bool fresh = std::stoi(lastEvent) >= r.tournamentStart;
        EXPECT_TRUE(log->contains("lastEvent = " + lastEvent + ", config= " + std::to_string(r.tournamentStart) +
                                  ", logic=" + (fresh ? "1" : "0")))
            << testing::PrintToString(log->lines());
        EXPECT_EQ(requestsFor("ok.png") - before, r.fetched ? 1 : 0);
        // A sprite comes back exactly when nothing was fetched; a fetched picture goes to the
        // dialog instead.
        EXPECT_EQ(sprite == nullptr, r.fetched);
        if (r.fetched) {
            // Two of these lines belong to a single request, so the second must not be taken for
            // another download.
            EXPECT_EQ(log->count("TopClanImageLoader_getImage url=" + url("ok.png")), 2);
            // The tournament's start is stored, not the time of the fetch. With 1000 stored the
            // file stays good until a start above 1000 is configured.
            EXPECT_EQ(defaults->getStringForKey(key.c_str()), std::to_string(r.tournamentStart));
            ASSERT_NE(TopClanTutorialDialog::getCurInstance(), nullptr);
            engine::Node* picture = shownPicture(TopClanTutorialDialog::getCurInstance()->getPictureArea());
            ASSERT_NE(picture, nullptr);
            EXPECT_FLOAT_EQ(picture->getPositionY(), -16);
        } else {
            EXPECT_TRUE(log->contains("ImageLoader getImage " + cacheFile("ok.png")));
            // The sprite went back to the caller, so no dialog may have been made for it.
            EXPECT_EQ(TopClanTutorialDialog::getCurInstance(), nullptr);
        }
        EXPECT_EQ(readFile(cacheFile("ok.png")), pictures_testing::samplePng());
    }
}

TEST_F(PicturesByAddress, TopClanMarkIsWrittenToDiskAndOnlyForAKeptPicture) {
    EventConfig::clanTournamentStart = 2000;
    const std::string key = engine::md5Hex(url("ok.png"));
    TopClanImageLoader::getInstance()->getImage(url("ok.png"));
    ASSERT_TRUE(pumpUntilAnswered());
    // The file itself is read, because the UserDefault object would give the key from memory even
    // if it had not been written out.
    EXPECT_NE(readFile(engine::UserDefault::getInstance()->filePath()).find(key), std::string::npos)
        << "flushed at once";

    // A body that is not a picture is not marked as this tournament's.
    TopClanImageLoader::getInstance()->getImage(url("junk"));
    ASSERT_TRUE(pumpUntilAnswered());
    // hasKey() is stricter than reading the value: an empty value stored under the key would fail
    // here too.
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey(engine::md5Hex(url("junk")).c_str()));
    EXPECT_FALSE(exists(cacheFile("junk")));
}

// ---- the slide shows ---------------------------------------------------------------------------

class PictureSlides : public PicturesByAddress {
protected:
    void SetUp() override {
        PicturesByAddress::SetUp();
        // Captions are compared with localizedText(), so the language is fixed before a dialog is
        // built.
        LanguageManager::getInstance()->setLanguage(LanguageManager::VIETNAMESE);
    }
    // Calls the dialog's handler directly, so a disabled button does not swallow the press and the
    // dialog itself has to refuse it. A failed ASSERT_NE leaves only this helper; the test goes
    // on.
    static void press(EventTutorial* dialog, const char* name) {
        fr::Button* button = layout_widgets::hostedButton(dialog->getRoot(), name);
        ASSERT_NE(button, nullptr) << name;
        dialog->onButtonClick(button, 32);
    }
    // The label is found under "L_FORWARD" even while it reads "L_UNDERSTAND": the name stays and
    // the text changes.
    static std::string caption(CustomExt::UIWidget* root) { return layout_widgets::labelText(root, "L_FORWARD"); }
};

// Three pages, the middle one's picture missing on the server: forward and back wait for each
// page's picture, a failed one leaves the placeholder and the buttons usable, the last page says
// "L_UNDERSTAND" and closes, a kept picture shows at once.
TEST_F(PictureSlides, PagesTurnOnceTheirPictureCameAndAFailureLeavesThemUsable) {
    EventTutorial* dialog = EventTutorial::create();
    dialog->retain();
    int accepted = 0;
    // The first action counts how often the dialog is accepted. It refers to a local variable, so
    // it must not run after the test has returned.
    dialog->startDialog(engine::CallFunc::create([&accepted] { ++accepted; }), nullptr, "L_TUTORIAL",
                        {url("ok.png"), url("none.png"), url("ok.jpg")});
    ASSERT_NE(dialog->getRoot(), nullptr);
    EXPECT_TRUE(dialog->getLoadingMark()->isVisible());
    EXPECT_FALSE(dialog->areButtonsEnabled());
    EXPECT_EQ(caption(dialog->getRoot()), localizedText("L_FORWARD"));
    EXPECT_FALSE(layout_widgets::hostedButton(dialog->getRoot(), "btn_previous")->isEnabled());
    press(dialog, "btn_forward");
    EXPECT_EQ(dialog->getPage(), 0) << "forward waits for the page's picture";
    ASSERT_TRUE(pumpUntilAnswered());
    EXPECT_TRUE(dialog->areButtonsEnabled());
    EXPECT_NE(shownPicture(dialog->getPictureArea()), nullptr);

    press(dialog, "btn_forward");
    EXPECT_EQ(dialog->getPage(), 1);
    ASSERT_TRUE(pumpUntilAnswered());
    ASSERT_NE(shownPicture(dialog->getPictureArea()), nullptr);
    EXPECT_EQ(shownPicture(dialog->getPictureArea())->getName(), "placeholder");
    EXPECT_FALSE(dialog->getLoadingMark()->isVisible());
    EXPECT_TRUE(dialog->areButtonsEnabled()) << "a failed picture leaves forward and back usable";

    press(dialog, "btn_forward");
    EXPECT_EQ(dialog->getPage(), 2);
    EXPECT_EQ(caption(dialog->getRoot()), localizedText("L_UNDERSTAND"));
    ASSERT_TRUE(pumpUntilAnswered());
    // The missing picture was not kept, so coming back to page 1 asks for it again. The second
    // press falls into that wait and is ignored: the page goes from 2 to 1 and not on to 0.
    press(dialog, "btn_previous");
    press(dialog, "btn_previous"); // still waiting for page 1's picture
    EXPECT_EQ(dialog->getPage(), 1);
    ASSERT_TRUE(pumpUntilAnswered());
    press(dialog, "btn_previous");
    EXPECT_EQ(dialog->getPage(), 0);
    EXPECT_FALSE(layout_widgets::hostedButton(dialog->getRoot(), "btn_previous")->isEnabled());
    // Page 0's picture is kept now: it shows at once, asked for no more.
    EXPECT_FALSE(dialog->getLoadingMark()->isVisible());
    EXPECT_TRUE(dialog->areButtonsEnabled());
    EXPECT_EQ(requestsFor("ok.png"), 1);

    // Walks from page 0 to page 2 once more; the third press, on the last page, accepts. A total
    // of 1 also shows that the forward presses on earlier pages did not run the action.
    press(dialog, "btn_forward");
    ASSERT_TRUE(pumpUntilAnswered());
    press(dialog, "btn_forward");
    ASSERT_TRUE(pumpUntilAnswered());
    press(dialog, "btn_forward");
    EXPECT_EQ(accepted, 1);
    dialog->release();
}

TEST_F(PictureSlides, OnePictureIsUnderstoodAtOnceAndAnEmptyAddressAsksNothing) {
    EventTutorialSmallDialog* dialog = EventTutorialSmallDialog::create();
    dialog->retain();
    dialog->startDialog(nullptr, nullptr, "L_TUTORIAL", {""});
    ASSERT_NE(dialog->getRoot(), nullptr);
    EXPECT_EQ(caption(dialog->getRoot()), localizedText("L_UNDERSTAND"));
    EXPECT_FALSE(layout_widgets::isShown(dialog->getRoot(), "btn_previous"));
    CustomExt::UIWidget* forward = layout_widgets::find(dialog->getRoot(), "btn_forward");
    CustomExt::UIWidget* back = layout_widgets::find(dialog->getRoot(), "btn_previous");
    // Forward moves to the midpoint between back's position plus 30 and 3 * 450 / 4.f = 337.5.
    // With back at 112.5 that is (142.5 + 337.5) / 2 = 240. The float divisor keeps the half,
    // which integer division would cut to 337.
    EXPECT_FLOAT_EQ(forward->getPositionX(), (back->getPositionX() + 30 + 3 * 450 / 4.f) / 2);
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);
    EXPECT_TRUE(dialog->areButtonsEnabled());
    EXPECT_EQ(shownPicture(dialog->getPictureArea())->getName(), "placeholder");
    dialog->release();
}

TEST_F(PictureSlides, TheTournamentTutorialPagesItsGuidePictures) {
    // With nothing stored for these addresses, 0 >= 1000 fails and the pictures are fetched. After
    // that 1000 is stored for them.
    EventConfig::clanTournamentStart = 1000;
    // startDialog() takes no addresses here, so the list must be in the manager before it is
    // called.
    TopClanMgr::getInstance()->tutorialUrls = {url("ok.png"), url("big.png")};
    TopClanTutorialDialog* tutorial = TopClanTutorialDialog::getInstance();
    tutorial->startDialog();
    ASSERT_NE(tutorial->getRoot(), nullptr);
    // The pointer is kept across page turns: the checks rely on the dialog changing this button
    // and not building a new one.
    fr::Button* previous = layout_widgets::hostedButton(tutorial->getRoot(), "btn_previous");
    ASSERT_NE(previous, nullptr);
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_EQ(layout_widgets::labelText(tutorial->getRoot(), "L_FORWARD"), localizedText("L_FORWARD"));
    ASSERT_TRUE(pumpUntilAnswered());
    ASSERT_NE(shownPicture(tutorial->getPictureArea()), nullptr);
    tutorial->onNext(nullptr, 32);
    EXPECT_EQ(tutorial->getPage(), 1);
    EXPECT_TRUE(previous->isEnabled());
    EXPECT_EQ(layout_widgets::labelText(tutorial->getRoot(), "L_FORWARD"), localizedText("L_UNDERSTAND"));
    ASSERT_TRUE(pumpUntilAnswered());
    EXPECT_EQ(requestsFor("big.png"), 1);
    engine::Node* picture = shownPicture(tutorial->getPictureArea());
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->getContentSize().width * picture->getScaleX(), 620);
    tutorial->onPrevious(nullptr, 32);
    EXPECT_EQ(tutorial->getPage(), 0);
    EXPECT_FALSE(previous->isEnabled());
    // Going back finds 1000 stored against a start of 1000, so the file is used.
    EXPECT_EQ(requestsFor("ok.png"), 1) << "kept for this tournament";
}

} // namespace
