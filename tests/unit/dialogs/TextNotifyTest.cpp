/*
 * Exercises the short notices that pop up over the game and vanish after about four seconds. One
 * shared TextNotify holds the list of active notices, the newest last, and plain, coloured and
 * composite notices alike take one of its four places. The first fixture starts with a game screen
 * on stage; the last one starts without, to see that TextNotify joins the screen once there is
 * one.
 */
#include "support/DialogStage.h"

#include "Game/GUIs/Common/TextNotify.h"
#include "Game/GuiFactory.h"

namespace {

const engine::Color3B kWhite(255, 255, 255);

class TextNotifyTest : public dialog_testing::DialogStage {
protected:
    TextNotify* notify() { return TextNotify::getInstance(); }
};

TEST_F(TextNotifyTest, SitsOnTheGameScreenNearTheTop) {
    TextNotify* t = notify();
    EXPECT_EQ(t->getParent(), screen);
    EXPECT_EQ(t->getZOrder(), 100000);
    EXPECT_FLOAT_EQ(t->getPosition().x, 400);
    EXPECT_FLOAT_EQ(t->getPosition().y, 480 - 20 * 5);
}

TEST_F(TextNotifyTest, AtMostFourNoticesAFifthIsLostAndRoomComesBackWhenOneIsGone) {
    // The fifth is dropped, not queued: the list is empty once the four have gone, and nothing
    // moves up into a freed place.
    for (int i = 0; i < 5; ++i) notify()->popUpNotify("Not enough gold " + std::to_string(i), kWhite);
    EXPECT_EQ(notify()->getActiveNotices().size(), 4u);
    EXPECT_EQ(notify()->getChildrenCount(), 4u);
    runFor(3.9);
    EXPECT_EQ(notify()->getActiveNotices().size(), 4u);
    runFor(0.2);
    EXPECT_TRUE(notify()->getActiveNotices().empty());
    EXPECT_EQ(notify()->getChildrenCount(), 0u);
    notify()->popUpNotify("again", kWhite);
    EXPECT_EQ(notify()->getActiveNotices().size(), 1u);
}

TEST_F(TextNotifyTest, TheNewestLineIsOnTopAndOlderOnesStackBelowIt) {
    notify()->popUpNotify("one", kWhite);
    notify()->popUpNotify("two\nlines", kWhite);
    notify()->popUpNotify("three\nlines\nhere", kWhite);
    const auto& n = notify()->getActiveNotices();
    ASSERT_EQ(n.size(), 3u);
    const float h2 = n[1]->getContentSize().height;
    const float h3 = n[2]->getContentSize().height;
    ASSERT_GT(h3, h2);
    // A notice is lowered by the heights of the newer ones, not by its own. With h2 at 40 and h3
    // at 60, the second would sit at -60 and the first at -100.
    EXPECT_FLOAT_EQ(n[0]->getPosition().y, -(h2 + h3));
    EXPECT_FLOAT_EQ(n[1]->getPosition().y, -h3);
    EXPECT_FLOAT_EQ(n[2]->getPosition().y, 0);
    // Each has its dark band, as wide as the screen, behind the text.
    for (engine::Node* notice : n) {
        auto* band = dynamic_cast<engine::LayerColor*>(notice->getChildren().front());
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->getZOrder(), -1);
        EXPECT_FLOAT_EQ(band->getContentSize().width, 800);
        EXPECT_EQ(band->getOpacity(), 80);
    }
}

TEST_F(TextNotifyTest, ColouredPartsSkipEmptyOnesAndMissingText) {
    const engine::Color3B red(255, 0, 0);
    // One part that occurs, one that is empty and one that the text lacks; the last two must
    // neither stop the notice nor cost it any text.
    notify()->popUpNotifyTextColor("Gold 500 lost", kWhite, "500", red, "", engine::Color3B(0, 255, 0), "absent",
                                   engine::Color3B(0, 0, 255));
    ASSERT_EQ(notify()->getActiveNotices().size(), 1u);
    std::string dump = engine::Director::getInstance()->dumpScene();
    EXPECT_NE(dump.find("Gold 500 lost"), std::string::npos);
}

TEST_F(TextNotifyTest, CompositeNoticesCountAgainstTheLimitAndGrowFromFourFifths) {
    for (int i = 0; i < 3; ++i) notify()->popUpNotify("line", kWhite);
    notify()->popUpBuyUranium(10, 2000);
    // Lost, as the uranium notice took the fourth place; the back of the list is therefore that
    // one.
    notify()->popUpGetDElixir(5, 300, kWhite);
    ASSERT_EQ(notify()->getActiveNotices().size(), 4u);
    engine::Node* composite = notify()->getActiveNotices().back();
    // Read before any frame runs, so this is the starting scale; 0.2 s later the growth is over.
    EXPECT_FLOAT_EQ(composite->getScale(), 0.8f);
    runFor(0.2);
    EXPECT_FLOAT_EQ(composite->getScale(), 1.0f);
    runFor(4.0);
    EXPECT_TRUE(notify()->getActiveNotices().empty());
}

} // namespace

namespace {

// Built on the application fixture alone, since DialogStage would bring the very game screen whose
// absence is tested.
class TextNotifyBeforeTheGameScreenTest : public testing_support::AppFixture {};

TEST_F(TextNotifyBeforeTheGameScreenTest, ANoticeAskedForBeforeTheGameScreenExistsJoinsItLater) {
    // The game's own screen source is in place, as at launch: it must not be asked for screen 2.
    fr::GuiMgr::shared()->setDataSource(GuiFactory::shared());
    TextNotify::getInstance()->popUpNotify("Log-in failed", engine::Color3B(255, 255, 255));
    TextNotify::getInstance()->popUpNotify("Try again", engine::Color3B(255, 255, 255));
    EXPECT_EQ(TextNotify::getInstance()->getParent(), nullptr);
    EXPECT_FALSE(fr::GuiMgr::shared()->hasScreen(2)) << "no game screen made by a notice";
    EXPECT_EQ(log->count("function:"), 0) << "no missing-screen report";
    fr::Screen* game = fr::Screen::create();
    fr::GuiMgr::shared()->addScreen(game, 2);
    // The third notice in all, still under the limit of four, so it is not refused and the joining
    // can be seen.
    TextNotify::getInstance()->popUpNotify("Connected", engine::Color3B(255, 255, 255));
    EXPECT_EQ(TextNotify::getInstance()->getParent(), game);
    EXPECT_EQ(TextNotify::getInstance()->getZOrder(), 100000);
}

} // namespace
