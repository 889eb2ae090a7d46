// The game screen's own message boxes: the back key's exit question and sharing without the app.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/Screens/GameScreen.h"
#include "engine/base/Director.h"
#include "widgets/UILabelBMFont.h"

#include <vector>

namespace {

class GameScreenBoxesTest : public dialog_testing::DialogStage {
protected:
    fr::Screen* makeScreen() override { return gameScreen = GameScreen::create(); }
    static std::string text(engine::Node* n) {
        auto* l = dynamic_cast<LabelBM*>(n);
        return l ? l->getString() : "<none>";
    }
    CustomDialog* box() { return CustomDialog::getCurInstance(); }
    std::string title() { return static_cast<CustomExt::UILabelBMFont*>(box()->getWidget("title"))->getStringValue(); }
    std::string body() { return text(box()->getWidget("notify")->getChildByTag(CustomDialog::kTextTag)); }
    std::string acceptLabel() { return text(box()->getAcceptButton()->getChildByTag(CustomDialog::kAcceptLabelTag)); }

    GameScreen* gameScreen = nullptr;
};

class PlainDialog : public BasePopupDialog {
public:
    static PlainDialog* create() {
        auto* d = new PlainDialog();
        d->init();
        d->autorelease();
        return d;
    }
};

TEST_F(GameScreenBoxesTest, BackKeyClosesOpenDialogsAndAsksBeforeEndingTheGame) {
    engine::RefPtr<PlainDialog> shop(PlainDialog::create());
    shop->startDialog();
    ASSERT_EQ(shop->getParent(), screen);

    gameScreen->keyBackClicked();
    EXPECT_EQ(shop->getParent(), nullptr);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getParent(), screen);
    EXPECT_EQ(title(), "Exit");
    EXPECT_EQ(body(), "Do you want to leave the game?");
    EXPECT_EQ(acceptLabel(), "Accept");
    EXPECT_TRUE(box()->getAcceptButton()->isVisible());
    EXPECT_TRUE(box()->getCloseButton()->isVisible());

    // Closing keeps the game running; accepting ends it.
    runFor(0.3);
    tapNode(box()->getCloseButton());
    runFor(0.3);
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    gameScreen->keyBackClicked();
    runFor(0.3);
    tapNode(box()->getAcceptButton());
    EXPECT_FALSE(engine::Director::getInstance()->isEnded()); // not before the box is gone
    runFor(0.3);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(GameScreenBoxesTest, SharingWithoutTheSharingAppExplainsWithOneButton) {
    // No Java side here: the sharing application counts as missing.
    gameScreen->shareScreen();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getParent(), screen);
    EXPECT_EQ(title(), "Notice");
    EXPECT_EQ(body(), "Install the sharing app to share your photo.");
    EXPECT_EQ(acceptLabel(), "OK");
    EXPECT_TRUE(box()->getAcceptButton()->isVisible());
    EXPECT_FALSE(box()->getCloseButton()->isVisible());
    EXPECT_TRUE(log->contains("NOTIFY_NEED_FB_APP"));
    runFor(0.3);
    tapNode(box()->getAcceptButton());
    runFor(0.3);
    EXPECT_EQ(box()->getParent(), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
}

} // namespace
