// The session's disconnect dialog in the message box, on a screen with real touches.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Network/OrvoClient.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/Network/ServerCommunication.h"
#include "support/ClientProbe.h"
#include "widgets/UILabelBMFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string labelText(engine::Node* node) {
    auto* label = dynamic_cast<LabelBM*>(node);
    return label ? label->getString() : "<none>";
}

class DisconnectDialogTest : public dialog_testing::DialogStage {
protected:
    // The expected texts below are English, so the language is fixed here, after the base stage
    // has been set up.
    void SetUp() override {
        DialogStage::SetUp();
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    }
    // The session goes first, and then the main loop is pumped until no client is alive. The stage
    // is taken down last, so it is still there while the clients finish.
    void TearDown() override {
        ServerCommunication::destroyInstance();
        EXPECT_TRUE(testing_support::pumpUntil([] { return OrvoClient::liveCount() == 0; }));
        DialogStage::TearDown();
    }
    CustomDialog* box() { return CustomDialog::getCurInstance(); }
    std::string title() {
        auto* t = dynamic_cast<CustomExt::UILabelBMFont*>(box()->getWidget("title"));
        return t ? t->getStringValue() : "<none>";
    }
    std::string bodyText() { return labelText(box()->getWidget("notify")->getChildByTag(CustomDialog::kTextTag)); }
    std::string closeLabel() { return labelText(box()->getCloseButton()->getChildByTag(CustomDialog::kCloseLabelTag)); }
};

TEST_F(DisconnectDialogTest, TheReasonPicksTheTextAndTheOnlyButtonRestarts) {
    struct Case {
        int kind;
        const char* text;
    };
    // Kinds 2 and 3 have texts of their own. Kind 7 has none and must fall back to the same text
    // as kind 0.
    const std::vector<Case> cases = {
        {2, "Your account was opened on another device."},
        {3, "The server closed the connection."},
        {0, "The connection to the server was lost."},
        {7, "The connection to the server was lost."},
    };
    ServerCommunication* s = ServerCommunication::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        s->disconnectDialog(c.kind);
        ASSERT_NE(box(), nullptr);
        EXPECT_EQ(box()->getParent(), screen);
        EXPECT_TRUE(box()->isVisible());
        EXPECT_EQ(title(), "Disconnected");
        EXPECT_EQ(bodyText(), c.text);
        EXPECT_EQ(closeLabel(), "Reconnect");
        // With the accept button hidden, the close button labelled "Reconnect" is the one way to
        // answer.
        EXPECT_FALSE(box()->getAcceptButton()->isVisible());
        // The cast selects the session's CloseCallBack base, so both sides of the comparison have
        // the same pointer type.
        EXPECT_EQ(box()->getCloseCallBack(), static_cast<CloseCallBack*>(s));
    }
}

TEST_F(DisconnectDialogTest, ALostConnectionOpensIt) {
    ServerCommunication* s = ServerCommunication::getInstance();
    // A successful connect is reported first, so the loss that follows is that of an established
    // connection.
    s->onFinishConnect(true);
    s->onDisconnected();
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(bodyText(), "The connection to the server was lost.");
}

TEST_F(DisconnectDialogTest, ClosingItAfterTheSessionIsGoneCallsNothingFreed) {
    ServerCommunication::getInstance()->disconnectDialog(0);
    // The box outlives the session that opened it. Destroying the session has to clear the box's
    // callback pointer, or the tap below would call into a deleted object.
    ServerCommunication::destroyInstance();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getCloseCallBack(), nullptr);
    runFor(0.3);
    tapNode(box()->getCloseButton());
    runFor(0.5);
    EXPECT_FALSE(box()->isVisible());
}

} // namespace
