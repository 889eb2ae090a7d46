#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "support/DialogStage.h"
#include "widgets/UILabelBMFont.h"
#include "Game/GameData/GameDataMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/ServerErrorMessages.h"
#include "support/AppFixture.h"

#include "engine/UserDefault.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = ServerErrorEffect::Kind;

struct Row {
    int command;
    int code;
    K kind;
    const char* text;
    const char* close;
    bool clanBefore;
    bool clanAfter;
    bool asksChallenges;
};

// The whole rule order, with the pairs that fall through to the generic failure.
const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {3005, 18, K::Notice, "NOTIFY_CLAN_NOT_FOUND", "", false, false, false},
        {1001, 18, K::Notice, "NOTIFY_CLAN_NOT_FOUND", "", false, false, false},
        {3005, 8, K::MessageBox, "NOTIFY_CANT_JOIN_CLAN", "RECONNECT", false, true, false},
        {3005, 17, K::MessageBox, "NOTIFY_CANT_JOIN_CLAN", "RECONNECT", false, true, false},
        {3005, 20, K::MessageBox, "NOTIFY_CANT_JOIN_CLAN", "RECONNECT", false, true, false},
        {7033, 5, K::Notice, "NOTIFY_CANT_SEND_GOAT", "", true, false, false},
        {7033, 20, K::Notice, "NOTIFY_CANT_SEND_GOAT", "", true, false, false},
        {7033, 0, K::Nothing, "", "", false, false, false},
        {3006, 20, K::MessageBox, "L_CAN_NOT_LEAVE_CLAN", "RECONNECT", false, false, false},
        {3031, 20, K::Notice, "NOTIFY_CLAN_PERMISSION", "", false, false, false},
        {3019, 20, K::MessageBox, "CLANWAR_DO_NOT_LEAVE_CLAN", "CONFIRM", false, false, false},
        {3008, 20, K::MessageBox, "CAN_NOT_KICK_IN_CLAN_WAR", "CONFIRM", false, false, false},
        {3005, 3, K::Notice, "NOTIFY_CANT_SEND_JOIN_CLAN", "", true, false, false},
        {3005, 9, K::Notice, "NOTIFY_CANT_JOIN_CLAN", "", true, false, false},
        {1, 39, K::RetryLogin, "", "", false, false, false},
        {3031, 16, K::Notice, "NOTIFY_MEMBER_JOIN_OTHER_CLAN", "", false, false, false},
        {3031, 17, K::GenericFailure, "", "", false, false, false},
        {15006, 33, K::MessageBox, "NOT_ENOUGH_TIME_TO_SORT", "CONFIRM", false, false, false},
        {2024, 33, K::MessageBox, "NOT_ENOUGH_TIME_TO_SORT", "CONFIRM", false, false, false},
        {15031, 46, K::MessageBox, "CHALLENGE_FAILED", "CONFIRM", false, false, false},
        {15028, 46, K::MessageBox, "CHALLENGE_FAILED", "CONFIRM", false, false, false},
        {1002, 46, K::GenericFailure, "", "", false, false, false},
        {12006, 255, K::MessageBox, "CHARGE_CARD_FAIL", "CONFIRM", false, false, false},
        {12007, 255, K::MessageBox, "CHARGE_CARD_FAIL", "CONFIRM", false, false, false},
        {12006, 7, K::GenericFailure, "", "", false, false, false},
        {15031, 1, K::CityMessageBox, "L_INVALID_MEMBER_CHALLENGE", "", false, false, false},
        {15028, 1, K::CityMessageBox, "L_INVALID_MEMBER_CHALLENGE", "", false, false, false},
        {9001, 1, K::GenericFailure, "", "", false, false, false},
        {15031, 3, K::MessageBox, "L_CHALLENGE_RESPONE_LIMIT_MESSAGE", "CONFIRM", false, false, true},
        {15031, 29, K::MessageBox, "L_INVALID_RESPONE_CHALLENGE", "CONFIRM", false, false, true},
        {1001, 0, K::Nothing, "", "", false, false, false},
        {1, 5, K::GenericFailure, "", "", false, false, false},
        {1, 16, K::GenericFailure, "", "", false, false, false},
        {2001, 33, K::GenericFailure, "", "", false, false, false},
        {9003, 39, K::GenericFailure, "", "", false, false, false},
    };
    return r;
}

TEST(ServerErrorMessages, EveryPairMapsToItsEffect) {
    for (const Row& r : rows()) {
        SCOPED_TRACE(std::to_string(r.command) + ", " + std::to_string(r.code));
        ServerErrorEffect want;
        want.kind = r.kind;
        want.text = r.text;
        want.closeLabel = r.close;
        want.clearClanIdBefore = r.clanBefore;
        want.clearClanIdAfter = r.clanAfter;
        want.closeAsksChallenges = r.asksChallenges;
        EXPECT_EQ(ServerErrorMessages::effectFor(r.command, r.code), want);
    }
}

class ServerErrorHandling : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ServerErrorPresenter& p = ServerErrorMessages::presenter();
        p.notice = [this](const std::string& t) { seen.push_back("notice " + t); };
        p.messageBox = [this](const std::string& title, const std::string& text, const std::string& close,
                              std::function<void()> onClose) {
            seen.push_back("box " + title + " " + text + " " + close + " clan=" +
                           std::to_string(GameDataMgr::getInstance()->myInfo.clan.id));
            closeAction = onClose;
        };
        p.genericFailure = [this](int code) { seen.push_back("disconnect " + std::to_string(code)); };
        p.autoLogin = [this] { seen.push_back("auto login"); };
        p.askChallenges = [this] { seen.push_back("challenges"); };
        GameDataMgr::getInstance()->myInfo.clan.id = 31;
    }
    void TearDown() override {
        ServerErrorMessages::resetPresenter();
        AppFixture::TearDown();
    }
    std::vector<std::string> seen;
    std::function<void()> closeAction;
};

TEST_F(ServerErrorHandling, ExpiredLogInEmptiesBothKeysAndLogsInAgain) {
    engine::UserDefault::getInstance()->setStringForKey("session_key", "k");
    engine::UserDefault::getInstance()->setStringForKey("key_accesstoken", "t");
    ServerErrorMessages::handle(1, 39);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("session_key", "x"), "");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("key_accesstoken", "x"), "");
    EXPECT_EQ(seen, (std::vector<std::string>{"auto login"}));
}

TEST_F(ServerErrorHandling, GenericFailureShowsTheCode) {
    ServerErrorMessages::handle(1, 5);
    EXPECT_EQ(seen, (std::vector<std::string>{"disconnect 5"}));
    EXPECT_TRUE(log->contains("id: 1 error code: 5"));
}

TEST_F(ServerErrorHandling, ClanIdClearedBeforeANoticeAndAfterABox) {
    ServerErrorMessages::handle(3005, 3);
    EXPECT_EQ(GameDataMgr::getInstance()->myInfo.clan.id, 0);
    GameDataMgr::getInstance()->myInfo.clan.id = 31;
    ServerErrorMessages::handle(3005, 8);
    EXPECT_EQ(GameDataMgr::getInstance()->myInfo.clan.id, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"notice NOTIFY_CANT_SEND_JOIN_CLAN",
                                              "box " + localizedText("NOTIFY_TITLE") + " NOTIFY_CANT_JOIN_CLAN " +
                                                  localizedText("RECONNECT") + " clan=31"}));
}

TEST_F(ServerErrorHandling, ChallengeLimitBoxAsksTheChallengesWhenClosed) {
    ServerErrorMessages::handle(15031, 3);
    ASSERT_TRUE(static_cast<bool>(closeAction));
    closeAction();
    EXPECT_EQ(seen.back(), "challenges");
}

TEST_F(ServerErrorHandling, ZeroShowsNothing) {
    ServerErrorMessages::handle(3005, 0);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(GameDataMgr::getInstance()->myInfo.clan.id, 31);
}

// Without a screen's own presenter, notices float and boxes open in the message box.
class DefaultServerErrorPresenter : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
        ServerErrorMessages::resetPresenter();
    }
    CustomDialog* box() { return CustomDialog::getCurInstance(); }
    std::string label(engine::Node* node) {
        auto* l = node ? dynamic_cast<LabelBM*>(node) : nullptr;
        return l ? l->getString() : "<none>";
    }
};

TEST_F(DefaultServerErrorPresenter, NoticesFloatAndBoxesOpenWithTheirCloseLabel) {
    ServerErrorMessages::handle(3031, 20);
    ASSERT_NE(TextNotify::getCurInstance(), nullptr);
    EXPECT_EQ(TextNotify::getCurInstance()->getActiveNotices().size(), 1u);

    struct Box {
        int command, code;
        const char* text;
        const char* close;
    };
    for (const Box& b : {Box{3019, 20, "CLANWAR_DO_NOT_LEAVE_CLAN", "CONFIRM"}, Box{3006, 20, "L_CAN_NOT_LEAVE_CLAN", "RECONNECT"},
                         Box{15028, 1, "L_INVALID_MEMBER_CHALLENGE", "CLOSE"}}) {
        SCOPED_TRACE(b.text);
        ServerErrorMessages::handle(b.command, b.code);
        ASSERT_NE(box(), nullptr);
        auto* title = dynamic_cast<CustomExt::UILabelBMFont*>(box()->getWidget("title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getStringValue(), localizedText("NOTIFY_TITLE"));
        runFor(0.3);
        EXPECT_EQ(label(box()->getWidget("notify")->getChildByTag(CustomDialog::kTextTag)), localizedText(b.text));
        EXPECT_EQ(label(box()->getCloseButton()->getChildByTag(CustomDialog::kCloseLabelTag)), localizedText(b.close));
        EXPECT_FALSE(box()->getAcceptButton()->isVisible());
    }

    // A code without a message of its own: the disconnect dialog shows its number; closing it
    // restarts the application.
    ServerErrorMessages::handle(1, 5);
    ASSERT_NE(box(), nullptr);
    auto* title = dynamic_cast<CustomExt::UILabelBMFont*>(box()->getWidget("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getStringValue(), localizedText("NOTIFY_TITLE_DISCONNECT"));
    runFor(0.3);
    EXPECT_EQ(label(box()->getWidget("notify")->getChildByTag(CustomDialog::kTextTag)), "5");
    EXPECT_EQ(label(box()->getCloseButton()->getChildByTag(CustomDialog::kCloseLabelTag)), localizedText("RECONNECT"));
    EXPECT_EQ(box()->getCloseCallBack(), static_cast<CloseCallBack*>(ServerCommunication::getInstance()));

    // The challenge-limit box asks for the challenges once it is closed.
    int asked = 0;
    ServerErrorMessages::presenter().askChallenges = [&asked] { ++asked; };
    ServerErrorMessages::handle(15031, 3);
    runFor(0.3);
    tapNode(box()->getCloseButton());
    runFor(1.0);
    EXPECT_EQ(asked, 1);
    ServerErrorMessages::resetPresenter();
}

} // namespace
