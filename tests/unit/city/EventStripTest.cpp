// The event strip on the city's top-left panel: which buttons show and in which order, the
// background cut per missing button, the "!" marks and the fold button's copy of them, the fold
// itself; and the notices window's tabs, pictures and links.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Events/EventConfig.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/Map/MapMgr.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/GUIs/Event/EventSlider.h"
#include "Game/GUIs/Event/NewEventGUI.h"
#include "Game/GUIs/Payment/BGTabSmall.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "support/PictureBytes.h"
#include "widgets/UIWidget.h"

#include <string>
#include <vector>

namespace {

constexpr long kNow = 1700000000;

// Puts a real top-left panel on the dialog stage with the clock, the game state and the town hall
// level fixed, so that only the events opened by run() decide what the strip shows. A test calls
// run() with event letters, may click or mark buttons through the helpers, and reads the result
// back from the slider's widgets. The event windows are static and run() writes all six each time,
// so a call replaces the events of the call before instead of adding to them.
class EventStrip : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        Utility::curTime = kNow;
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = GameState::kOwnCity;
        // Level 9 is above the requirement of 1 that run() writes for the rose, the victory star,
        // Olympus and the island, so the level does not keep these from showing.
        data->myInfo.townHallLevel = 9;
        CityMgr::getInstance();
        topLeft = CityGUITopLeft::create();
        CityScreens::getInstance()->setCityGuiParts(CityGuiLeft::create(), nullptr, topLeft, nullptr, nullptr);
        topLeft->initGUI();
        screen->addChild(topLeft); // on the stage, so the fold's moves run
        slider = topLeft->getEventSlider();
        // A fatal failure in SetUp() makes googletest skip the test body, so the tests can use
        // `slider` without checking it again.
        ASSERT_NE(slider, nullptr);
    }
    // The events of the letters: r rose, v victory star, g goat, m maze, o Olympus, i island.
    void run(const std::string& events) {
        // A letter that is present gives a window of ten seconds either side of kNow, 1699999990
        // to 1700000010, which still fits an int. An absent letter gives 0 to 0, a window long
        // past.
        const auto window = [&](char c, int& start, int& end) {
            const bool on = events.find(c) != std::string::npos;
            start = on ? static_cast<int>(kNow) - 10 : 0;
            end = on ? static_cast<int>(kNow) + 10 : 0;
        };
        window('r', EventConfig::roseEventStart, EventConfig::roseEventEnd);
        window('v', EventConfig::vicStarStart, EventConfig::vicStarEnd);
        window('g', EventConfig::goatEventStart, EventConfig::goatEventEnd);
        window('m', EventConfig::rockMazeStart, EventConfig::rockMazeEnd);
        window('o', EventConfig::olympusEventStart, EventConfig::olympusEventEnd);
        window('i', EventConfig::resIslandEventStart, EventConfig::resIslandEventEnd);
        EventConfig::roseEventTownHallLevelRequire = 1;
        EventConfig::vicStarRequireTownHallLevel = 1;
        EventConfig::olympusTownHallLevelRequire = 1;
        EventConfig::resIslandTownHallLevelRequire = 1;
        // The values above are only stored; this call makes the panel read them. A test that
        // changes the game state or the build's region afterwards has to call run() again to see
        // the effect.
        topLeft->checkEvent();
    }
    std::string shown() const {
        std::string out;
        for (const std::string& name : slider->shownEvents()) out += (out.empty() ? "" : " ") + name;
        return out;
    }
    // Finds the spacing from the laid-out positions: the distance from the daily quest to the
    // farthest event button, divided by the number of event buttons. With x going from 100 to 590
    // over seven buttons the step is 70. It counts on even spacing, and on being called before
    // run() moves the buttons together.
    int unitStep() const {
        const int x0 = static_cast<int>(slider->widget(EventSlider::kDailyQuest)->getPosition().x);
        int xmax = x0;
        for (const char* name : EventSlider::kEventOrder)
            xmax = std::max(xmax, static_cast<int>(slider->widget(name)->getPosition().x));
        return (xmax - x0) / EventSlider::kEventButtons;
    }
    void click(const char* name) { slider->onButtonClick(slider->button(name), 0); }
    // Counts the children with the tag instead of looking one up, because getChildByTag() returns
    // the first match and would not reveal a mark that was added twice.
    int marks(const char* name, int tag = EventSlider::kEventMarkTag) const {
        int n = 0;
        for (engine::Node* child : slider->button(name)->getChildren()) n += child->getTag() == tag;
        return n;
    }

    GameDataMgr* data = nullptr;
    CityGUITopLeft* topLeft = nullptr;
    EventSlider* slider = nullptr;
};

TEST_F(EventStrip, TheRunningEventsShowInTheStripsOrderAndTheBackgroundShrinksPerMissingButton) {
    const int unit = unitStep();
    ASSERT_GT(unit, 0);
    // Both widths are taken once, before the first run(). Each case is compared with these same
    // values, so a cut that piled up from one case to the next would fail.
    const float full = slider->getBackgroundWidth();
    const float scroll = slider->getScrollSize().width;
    struct Case {
        const char* events;
        bool strip;
        const char* expected;
        int missing;
    };
    // `missing` is seven less the buttons shown. The rose brings two buttons, medal and seed, so
    // "r" alone leaves five missing and not six. The order of the letters has no influence; the
    // strip's own order decides.
    const Case cases[] = {
        {"", false, "", 7},
        {"r", true, "buttonMedal buttonSeed", 5},
        {"v", true, "buttonVicStar", 6},
        // The goat comes first: it is switched on before the rose.
        {"iomgvr", true, "stableBtn buttonMedal buttonSeed buttonVicStar rockMazeBtn olympusBtn btn_res_island", 0},
        {"mi", true, "rockMazeBtn btn_res_island", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events);
        run(c.events);
        EXPECT_EQ(slider->isVisible(), c.strip);
        EXPECT_EQ(shown(), c.expected);
        // With a step of 70, the victory star alone leaves six buttons missing and cuts 420 from
        // the background and from the scroll view alike.
        const float cut = static_cast<float>(unit * c.missing);
        EXPECT_FLOAT_EQ(slider->widget("bgImage")->getSize().width, full - cut);
        EXPECT_FLOAT_EQ(slider->widget("scrollView")->getSize().width, scroll - cut);
        // The k-th shown button stands k steps after the daily quest.
        const float x0 = slider->widget(EventSlider::kDailyQuest)->getPosition().x;
        // `k` is raised before it is used, so the first shown button is expected one step after
        // the daily quest, not on top of it.
        int k = 0;
        for (const std::string& name : slider->shownEvents())
            EXPECT_FLOAT_EQ(slider->widget(name)->getPosition().x, x0 + static_cast<float>(++k * unit)) << name;
        // The spaces at both ends let a name match only as a whole word, the first and last names
        // included. For the empty strip no name is found, so each button must be hidden.
        const std::string listed = std::string(" ") + c.expected + " ";
        for (const char* name : EventSlider::kEventOrder)
            EXPECT_EQ(slider->widget(name)->isVisible(),
                      listed.find(std::string(" ") + name + " ") != std::string::npos)
                << name;
    }
}

TEST_F(EventStrip, TheRegionalBuildAndOtherCitiesShowNoStrip) {
    run("r");
    // The rose has to show first; otherwise the hidden strips below could simply come from an
    // event that is not running.
    EXPECT_TRUE(slider->isVisible());
    TokenMgr::buildLocalize = 1;
    run("r");
    EXPECT_FALSE(slider->isVisible());
    topLeft->showButton(false); // the buttons without the events' check
    EXPECT_FALSE(slider->isVisible());
    // Set back so that the last check depends on the visited city alone. The value is static and
    // would also carry over into later tests.
    TokenMgr::buildLocalize = 0;
    GameDataMgr::gameState = GameState::kVisit;
    run("r");
    EXPECT_FALSE(slider->isVisible());
}

TEST_F(EventStrip, TheFoldButtonKeepsItsMarkWhileAnEventButtonHasOne) {
    run("rv");
    slider->showNotify(EventSlider::kMedal);
    slider->showNotify(EventSlider::kMedal);
    slider->showNotify(EventSlider::kVicStar);
    EXPECT_EQ(marks(EventSlider::kMedal), 1) << "a mark is never added twice";
    EXPECT_EQ(marks(EventSlider::kFold), 1);
    // Clicking an event button takes away its own mark. The fold button keeps a single mark for
    // them all and loses it only when the last marked button is cleared.
    click(EventSlider::kMedal);
    EXPECT_EQ(marks(EventSlider::kMedal), 0);
    EXPECT_EQ(marks(EventSlider::kFold), 1) << "the victory star's mark remains";
    click(EventSlider::kVicStar);
    EXPECT_EQ(marks(EventSlider::kVicStar), 0);
    EXPECT_EQ(marks(EventSlider::kFold), 0);
    // The fold button only folds: its mark stays.
    slider->showNotify(EventSlider::kSeed);
    click(EventSlider::kFold);
    EXPECT_EQ(marks(EventSlider::kFold), 1);
    EXPECT_EQ(marks(EventSlider::kSeed), 1);
}

TEST_F(EventStrip, TheDailyQuestsMarkIsTaggedApartAndAlsoMarksTheFoldButton) {
    run("r");
    topLeft->showNotify("daily_quest");
    EXPECT_EQ(marks(EventSlider::kDailyQuest, EventSlider::kQuestMarkTag), 1);
    // The quest's mark is not counted under the event tag on its own button, yet the fold button's
    // copy does carry the event tag, which is why the next check uses the default tag.
    EXPECT_EQ(marks(EventSlider::kDailyQuest, EventSlider::kEventMarkTag), 0);
    EXPECT_EQ(marks(EventSlider::kFold), 1);
    topLeft->hideNotify("daily_quest");
    EXPECT_EQ(marks(EventSlider::kDailyQuest, EventSlider::kQuestMarkTag), 0);
    EXPECT_EQ(marks(EventSlider::kFold), 0);
}

TEST_F(EventStrip, FoldingOutShowsTheBackgroundAndFoldingInHidesItAtTheEnd) {
    run("r");
    CustomExt::UIWidget* bg = slider->widget("bgImage");
    EXPECT_FALSE(bg->isVisible());
    EXPECT_EQ(slider->getDirection(), 1);
    slider->showNotify(EventSlider::kSeed);
    click(EventSlider::kFold);
    // The direction and the background change at the click itself, while the position needs the
    // half second of running time below.
    EXPECT_EQ(slider->getDirection(), -1);
    EXPECT_TRUE(bg->isVisible());
    runFor(0.5);
    const float w = slider->widget("scrollView")->getSize().width;
    // The strip comes to rest at half the scroll view's width less ten scaled units: a width of
    // 400 at scale 1 gives 190.
    EXPECT_NEAR(bg->getPosition().x, w * 0.5f - static_cast<float>(MapMgr::scale) * 10, 0.5);
    // The pointer is used again after folding in, which works because the mark is only hidden
    // while the strip is out and stays a child of the button.
    engine::Node* foldMark = slider->button(EventSlider::kFold)->getChildByTag(EventSlider::kEventMarkTag);
    ASSERT_NE(foldMark, nullptr);
    EXPECT_FALSE(foldMark->isVisible()) << "the strip is out: its marks show";
    click(EventSlider::kFold);
    EXPECT_EQ(slider->getDirection(), 1);
    // The background must still be visible when folding in begins, or the strip would vanish
    // before its move is done.
    EXPECT_TRUE(bg->isVisible());
    runFor(0.5);
    EXPECT_FALSE(bg->isVisible());
    EXPECT_TRUE(foldMark->isVisible());
}

// ---- the notices window ----

class EventNotices : public EventStrip {
protected:
    engine::Texture2D* picture() {
        const std::string png = testing_support::pngBytes(8, 8);
        auto* image = new engine::Image();
        auto* texture = new engine::Texture2D();
        // EXPECT is used because googletest's ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(image->initWithImageData(reinterpret_cast<const unsigned char*>(png.data()), png.size()));
        EXPECT_TRUE(texture->initWithImage(image));
        image->release();
        // The caller gets a texture without owning it, so it has to be handed on or retained
        // before the autorelease pool is drained.
        texture->autorelease();
        return texture;
    }
    DataMessage notice(const std::string& subject, const std::string& link) {
        DataMessage m;
        m.type = 6;
        m.subject = subject;
        m.link = link;
        return m;
    }
};

TEST_F(EventNotices, EveryNoticeIsATabAndOnlyAnArrivedPictureIsShown) {
    NewEventGUI* notices = NewEventGUI::getInstance();
    notices->clearMessages();
    notices->resetData();
    notices->addMessage(notice("L_TREASURE", "https://example.org/one"));
    notices->addMessage(notice("L_TUTORIAL", "https://example.org/two"));
    // Only the first notice gets a picture. The second keeps its tab but has no page to show,
    // which the end of the test relies on.
    notices->setTab(picture(), 0);
    notices->startDialog();
    step(1.f);
    BGTabSmall* window = BGTabSmall::getCurInstance();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getTabCount(), 2);
    EXPECT_EQ(window->getTab(0)->getLabel()->getString(), localizedText("L_TREASURE"));
    EXPECT_EQ(window->getTab(1)->getLabel()->getString(), localizedText("L_TUTORIAL"));
    engine::Node* page = window->getContentPanel()->getChildByTag(ClanGUI::kMainPageTag);
    ASSERT_NE(page, nullptr) << "the first tab opens with its picture";
    EXPECT_NE(dynamic_cast<fr::Button*>(page), nullptr);
    EXPECT_EQ(notices->getLink(), "https://example.org/one");
    notices->showTab(1);
    EXPECT_EQ(window->getContentPanel()->getChildByTag(ClanGUI::kMainPageTag), nullptr) << "no picture yet";
    // Switching to a tab without a picture leaves the link of the first notice in place.
    EXPECT_EQ(notices->getLink(), "https://example.org/one");
}

TEST_F(EventNotices, ALinkOpensOnlyWhenItIsAWebAddressAndNoTutorialRuns) {
    NewEventGUI* notices = NewEventGUI::getInstance();
    notices->clearMessages();
    notices->resetData();
    struct Case {
        const char* link;
        bool tutorial;
        bool refused;
    };
    // The two reasons for not opening write different log lines: a link of another kind is
    // "refused", while a web address during the tutorial is "kept". The first case must write
    // neither.
    const Case cases[] = {{"https://example.org/a", false, false},
                          {"javascript:alert(1)", false, true},
                          {"file:///data/x", false, true},
                          {"https://example.org/a", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        notices->clearMessages();
        notices->addMessage(notice("L_TREASURE", c.link));
        notices->setTab(picture(), 0);
        notices->startDialog();
        step(1.f);
        notices->showTab(0);
        // Even a link that will be refused is stored unchanged by showTab(); the decision falls in
        // openEventNotify().
        ASSERT_EQ(notices->getLink(), c.link);
        TutorialMgr::getInstance()->setDoing(c.tutorial);
        data->myInfo.tutorialStep = c.tutorial ? 10 : 99;
        // Cleared right before the call, so the counts below cover this one attempt and no earlier
        // case.
        log->clear();
        notices->openEventNotify(nullptr, 0);
        EXPECT_EQ(log->count("message link refused"), c.refused ? 1 : 0);
        EXPECT_EQ(log->count("notice link kept"), c.tutorial ? 1 : 0);
        TutorialMgr::getInstance()->setDoing(false);
    }
}

} // namespace
