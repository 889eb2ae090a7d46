/*
 * Covers the overlay that blocks the game while an answer from the server is awaited. Showing puts
 * the one shared overlay on the screen, where it swallows touches and starts a time limit; hiding
 * it or the end of that limit takes it off again, the latter with a message box. Message boxes
 * must stay usable in spite of it, so the tests tap both the game and a box's button.
 */
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/WaitingGUI.h"
#include "widgets/UIWidget.h"
#include "engine/actions/Actions.h"

namespace {

class WaitingGUITest : public dialog_testing::DialogStage {
protected:
    WaitingGUI* overlay() { return WaitingGUI::getinstance(); }
    int overlaysOnScreen() {
        int n = 0;
        // The comparison adds 1 or 0; the one overlay listed twice among the children would give
        // 2.
        for (engine::Node* child : screen->getChildren()) n += child == overlay();
        return n;
    }
};

TEST_F(WaitingGUITest, WhileShownEveryTouchStopsThereAndHiddenItIsGone) {
    overlay()->show();
    EXPECT_EQ(overlay()->getParent(), screen);
    EXPECT_EQ(overlay()->getZOrder(), WaitingGUI::kZOrder);
    EXPECT_EQ(overlay()->getTouchPriority(), WaitingGUI::kTouchPriority);
    tap(100, 100);
    tap(400, 240);
    EXPECT_EQ(game->began, 0);
    overlay()->hide();
    EXPECT_EQ(overlay()->getParent(), nullptr);
    tap(100, 100);
    EXPECT_EQ(game->began, 1);
}

TEST_F(WaitingGUITest, ShowingTwiceLeavesOneOverlayWithOneSpinningAction) {
    overlay()->show();
    overlay()->show();
    EXPECT_EQ(overlaysOnScreen(), 1);
    engine::Node* spinner = overlay()->getSpinner();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->numberOfRunningActions(), 1u);
    runFor(0.5);
    // A full turn takes a second, so half a second gives -180; a second action would have doubled
    // that to -360.
    EXPECT_NEAR(spinner->getRotation(), -180, 1.0);
}

TEST_F(WaitingGUITest, MessageBoxButtonsStayAheadOfTheOverlay) {
    overlay()->show();
    int closes = 0;
    CustomDialog::startDialog(nullptr, "t", "x", false);
    CustomDialog::getInstance()->setCloseCallFunc(engine::CallFunc::create([&] { ++closes; }));
    runFor(0.3);
    tapNode(CustomDialog::getInstance()->getCloseButton());
    runFor(0.3);
    EXPECT_EQ(closes, 1);
    // Closing a box does not end the wait, which goes on until it is hidden or times out.
    EXPECT_TRUE(overlay()->isWaiting());
}

TEST_F(WaitingGUITest, AnAnswerThatNeverComesEndsTheWaitWithAMessage) {
    overlay()->show();
    // One second short of the limit and then one past it, so the end is pinned to that span.
    runFor(WaitingGUI::kTimeOutSeconds - 1, 0.25f);
    EXPECT_TRUE(overlay()->isWaiting());
    EXPECT_EQ(CustomDialog::getCurInstance(), nullptr);
    runFor(2, 0.25f);
    EXPECT_FALSE(overlay()->isWaiting());
    EXPECT_EQ(overlay()->getParent(), nullptr);
    ASSERT_NE(CustomDialog::getCurInstance(), nullptr);
    EXPECT_EQ(CustomDialog::getCurInstance()->getParent(), screen);
    auto* body = dynamic_cast<LabelBM*>(
        CustomDialog::getCurInstance()->getWidget("notify")->getChildByTag(CustomDialog::kTextTag));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getString(), "The server did not answer. Please try again.");
    // The touches are the player's again once the message is closed.
    runFor(0.3);
    tapNode(CustomDialog::getCurInstance()->getCloseButton());
    runFor(0.3);
    tap(100, 100);
    EXPECT_EQ(game->began, 1);
}

TEST_F(WaitingGUITest, HidingInTimeOrShowingAgainRestartsNothingEarly) {
    overlay()->show();
    runFor(20, 0.25f);
    overlay()->hide();
    runFor(60, 0.5f);
    EXPECT_EQ(CustomDialog::getCurInstance(), nullptr);
    overlay()->show();
    runFor(20, 0.25f);
    overlay()->show(); // a second request waits its own full time
    // With a limit of T seconds this is T + 15 after the first show and T - 5 after the second, so
    // still waiting means that the limit was restarted; ten more seconds pass it.
    runFor(WaitingGUI::kTimeOutSeconds - 5, 0.25f);
    EXPECT_TRUE(overlay()->isWaiting());
    runFor(10, 0.25f);
    EXPECT_FALSE(overlay()->isWaiting());
}

} // namespace
