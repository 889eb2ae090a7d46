#include "support/DialogStage.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/GUIs/Loading/ForceUpdateGui.h"

namespace {

class ForceUpdateGuiTest : public dialog_testing::DialogStage {
protected:
    ForceUpdateGui* dialog() { return ForceUpdateGui::getInstance(); }
    fr::Button* button(const char* name) {
        auto* host = dynamic_cast<ORVOGUIObject*>(dialog()->getWidget(name));
        return host ? dynamic_cast<fr::Button*>(host->hostedNode) : nullptr;
    }
};

TEST_F(ForceUpdateGuiTest, OpensWithTheUpdateTextAndTheStoreButtons) {
    ASSERT_NE(dialog(), nullptr);
    dialog()->startUpdate("market://details?id=com.talvik.brakmoor");
    EXPECT_EQ(dialog()->getLink(), "market://details?id=com.talvik.brakmoor");
    EXPECT_EQ(dialog()->getParent(), screen);
    ASSERT_NE(button("btn_Apple"), nullptr);
    EXPECT_EQ(button("btn_Apple")->getTag(), ForceUpdateGui::kApple);
    EXPECT_FALSE(button("btn_Apple")->isVisible());
    EXPECT_EQ(button("btn_Google")->getTag(), ForceUpdateGui::kGoogle);
    EXPECT_EQ(button("btn_Download")->getTag(), ForceUpdateGui::kDownload);
    engine::Node* notify = dialog()->getWidget("notify");
    ASSERT_FALSE(notify->getChildren().empty());
    auto* text = dynamic_cast<LabelBM*>(notify->getChildren().back());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Please update the game to go on playing.");
}

TEST_F(ForceUpdateGuiTest, EachButtonClosesTheDialogAndTouchesStopAtItMeanwhile) {
    for (const char* name : {"btn_Google", "btn_Download"}) {
        SCOPED_TRACE(name);
        dialog()->startUpdate("market://details?id=com.talvik.brakmoor");
        runFor(0.3);
        tap(5, 5);
        EXPECT_EQ(game->began, 0);
        tapNode(button(name));
        runFor(0.3);
        EXPECT_EQ(dialog()->getParent(), nullptr);
    }
    tap(5, 5);
    EXPECT_EQ(game->began, 1);
}

} // namespace
