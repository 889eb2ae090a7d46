/*
 * Checks the maintenance banner: a count-down on its first line and, when one is given, the
 * expected end on its second. CityMgr puts the banner on a real game screen, whose update has to
 * run because it moves the clock on. The tests step that screen frame by frame and read the
 * banner's labels, looking the banner up by name each time since a new notice puts another in its
 * place.
 */
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Loading/MaintainGui.h"
#include "Game/Screens/GameScreen.h"
#include "engine/base/Director.h"

#include <string>
#include <vector>

namespace {

// The game screen running its per-frame update, which moves the synchronised clock on.
class MaintainGuiTest : public dialog_testing::DialogStage {
protected:
    // Keeps the pointer for prepareScreen and SetUp, which both use gameScreen and so depend on
    // this having run first.
    fr::Screen* makeScreen() override { return gameScreen = GameScreen::create(); }
    void prepareScreen() override { gameScreen->initGame(); }
    void SetUp() override {
        DialogStage::SetUp();
        gameScreen->startUpdate();
        Utility::setCurTime(1767225600);
    }
    MaintainGui* banner() { return dynamic_cast<MaintainGui*>(screen->getChildByName("MaintainGui")); }
    std::string firstLine() { return banner()->getFirstLine()->getString(); }

    // Frames at `fps` until the count-down ends; the wall seconds it took and every text shown.
    double runCountDown(int fps, std::vector<std::string>& shown) {
        const float dt = 1.f / fps;
        double elapsed = 0;
        // The 200 s bound ends the loop if a count-down of 90 s never finishes.
        while (banner()->isCounting() && elapsed < 200) {
            step(dt);
            elapsed += dt;
            const std::string line = firstLine();
            // A text is kept only when it changes, so a second that lasts 30 or 60 frames gives
            // one entry; the empty text at the end is left out.
            if (!line.empty() && (shown.empty() || shown.back() != line)) shown.push_back(line);
        }
        return elapsed;
    }

    GameScreen* gameScreen = nullptr;
};

TEST_F(MaintainGuiTest, CountsDownOnTheWallClockAtThirtyAndSixtyFramesASecond) {
    // A count-down that took 2700 frames for 90 s would fit at 30 frames a second but be over
    // after 45 s at 60.
    for (int fps : {30, 60}) {
        SCOPED_TRACE(fps);
        CityMgr::getInstance()->showTimeToMaintian(90, "");
        ASSERT_NE(banner(), nullptr);
        std::vector<std::string> shown;
        const double took = runCountDown(fps, shown);
        EXPECT_NEAR(took, 90, 1.0);
        EXPECT_EQ(firstLine(), "");
        ASSERT_EQ(shown.size(), 90u);
        EXPECT_EQ(shown.front(), "Maintenance in " + Utility::timeToShortString(90));
        EXPECT_EQ(shown.back(), "Maintenance in " + Utility::timeToShortString(1));
        // Stopped for good: more frames change nothing.
        runFor(2.0);
        EXPECT_EQ(firstLine(), "");
    }
}

TEST_F(MaintainGuiTest, ExpectedEndIsShownOnlyWhenGivenAndANewNoticeReplacesTheBanner) {
    CityMgr::getInstance()->showTimeToMaintian(600, "10:30");
    MaintainGui* first = banner();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getSecondLine()->getString(), "Expected back: 10:30");
    EXPECT_FLOAT_EQ(first->getFirstLine()->getPosition().y, 480 - 5 * 20);
    EXPECT_FLOAT_EQ(first->getSecondLine()->getPosition().y, 480 - 5 * 25);
    // An empty end here means no change, so the line set with the first notice remains.
    first->setTimeRemain(300, "");
    EXPECT_EQ(first->getSecondLine()->getString(), "Expected back: 10:30");

    CityMgr::getInstance()->showTimeToMaintian(120, "");
    ASSERT_NE(banner(), nullptr);
    EXPECT_NE(banner(), first);
    int banners = 0;
    for (engine::Node* child : screen->getChildren()) banners += child->getName() == "MaintainGui";
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(banner()->getSecondLine()->getString(), "");
}

} // namespace
