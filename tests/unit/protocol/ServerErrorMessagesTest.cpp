/*
 * Checks how a command and an error code from the server become something the player sees. A table
 * first pins the pure mapping done by effectFor, then two fixtures drive handle: one swaps the
 * shared presenter's callbacks for recorders, the other leaves the defaults in place and inspects
 * the real notices and dialogs. The presenter is shared by the whole process, so a test that
 * changes it must reset it before its captured objects go away. The clan id in GameDataMgr is the
 * other shared state, and when it is cleared relative to the message matters.
 */
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "support/DialogStage.h"
#include "widgets/UILabelBMFont.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/ServerErrorMessages.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/SessionCommands.h"
#include "support/AppFixture.h"

#include "engine/files/UserDefault.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = ServerErrorEffect::Kind;

// One expected effect, field by field, for a pair of command and code. The text and close columns
// hold localization keys, not the words shown, and are empty where the effect has none.
struct Row {
    int command;
    int code;
    K kind;
    const char* text;
    // Empty for the CityMessageBox rows as well, although such a box does have a close button: the
    // default presenter labels it with the CLOSE text, as the dialog test below checks.
    const char* close;
    // Clearing before and after the message are separate flags because a message box may still
    // need the old clan id while it opens. JOIN_CLAN with code 3 clears before its notice, with
    // code 8 after its box.
    bool clanBefore;
    bool clanAfter;
    // True when closing the box must ask for the challenges. Of the CHALLENGE_RESPONSE rows this
    // holds for codes 3 and 29, but not for 1 and 46.
    bool asksChallenges;
};

// The whole rule order, with the pairs that fall through to the generic failure.
const std::vector<Row>& rows() {
    // A code means nothing without its command. Code 20 gives a box that clears the clan id for
    // JOIN_CLAN, a box that keeps it for LEAVE_CLAN, and a plain notice for ANSWER_JOIN_REQUEST.
    // Neighbouring codes are listed too, to pin where a rule ends: ANSWER_JOIN_REQUEST has its own
    // notice for 16 but falls to the generic failure for 17.
    static const std::vector<Row> r = {
        {clan_cmd::JOIN_CLAN, 18, K::Notice, "NOTIFY_CLAN_NOT_FOUND", "", false, false, false},
        {player_cmd::GET_PLAYER_INFO, 18, K::Notice, "NOTIFY_CLAN_NOT_FOUND", "", false, false, false},
        {clan_cmd::JOIN_CLAN, 8, K::MessageBox, "NOTIFY_CANT_JOIN_CLAN", "RECONNECT", false, true, false},
        {clan_cmd::JOIN_CLAN, 17, K::MessageBox, "NOTIFY_CANT_JOIN_CLAN", "RECONNECT", false, true, false},
        {clan_cmd::JOIN_CLAN, 20, K::MessageBox, "NOTIFY_CANT_JOIN_CLAN", "RECONNECT", false, true, false},
        {event_cmd::DROP_GOAT, 5, K::Notice, "NOTIFY_CANT_SEND_GOAT", "", false, false, false},
        {event_cmd::DROP_GOAT, 20, K::Notice, "NOTIFY_CANT_SEND_GOAT", "", false, false, false},
        {event_cmd::DROP_GOAT, 0, K::Nothing, "", "", false, false, false},
        {clan_cmd::LEAVE_CLAN, 20, K::MessageBox, "L_CAN_NOT_LEAVE_CLAN", "RECONNECT", false, false, false},
        {clan_cmd::ANSWER_JOIN_REQUEST, 20, K::Notice, "NOTIFY_CLAN_PERMISSION", "", false, false, false},
        {clan_cmd::MEMBER_LEFT, 20, K::MessageBox, "CLANWAR_DO_NOT_LEAVE_CLAN", "CONFIRM", false, false, false},
        {clan_cmd::KICK_MEMBER, 20, K::MessageBox, "CAN_NOT_KICK_IN_CLAN_WAR", "CONFIRM", false, false, false},
        {clan_cmd::JOIN_CLAN, 3, K::Notice, "NOTIFY_CANT_SEND_JOIN_CLAN", "", true, false, false},
        {clan_cmd::JOIN_CLAN, 9, K::Notice, "NOTIFY_CANT_JOIN_CLAN", "", true, false, false},
        {session_cmd::LOGIN, 39, K::RetryLogin, "", "", false, false, false},
        {clan_cmd::ANSWER_JOIN_REQUEST, 16, K::Notice, "NOTIFY_MEMBER_JOIN_OTHER_CLAN", "", false, false, false},
        {clan_cmd::ANSWER_JOIN_REQUEST, 17, K::GenericFailure, "", "", false, false, false},
        {clan_war_cmd::EDIT_MAP, 33, K::MessageBox, "NOT_ENOUGH_TIME_TO_SORT", "CONFIRM", false, false, false},
        {city_cmd::EDIT_MAP, 33, K::MessageBox, "NOT_ENOUGH_TIME_TO_SORT", "CONFIRM", false, false, false},
        {clan_war_cmd::CHALLENGE_RESPONSE, 46, K::MessageBox, "CHALLENGE_FAILED", "CONFIRM", false, false, false},
        {clan_war_cmd::CHALLENGE, 46, K::MessageBox, "CHALLENGE_FAILED", "CONFIRM", false, false, false},
        {city_cmd::GET_BUILDING_INFO, 46, K::GenericFailure, "", "", false, false, false},
        {payment_cmd::CARD_PAYMENT, 255, K::MessageBox, "CHARGE_CARD_FAIL", "CONFIRM", false, false, false},
        {payment_cmd::SMS_PAYMENT, 255, K::MessageBox, "CHARGE_CARD_FAIL", "CONFIRM", false, false, false},
        {payment_cmd::CARD_PAYMENT, 7, K::GenericFailure, "", "", false, false, false},
        {clan_war_cmd::CHALLENGE_RESPONSE, 1, K::CityMessageBox, "L_INVALID_MEMBER_CHALLENGE", "", false, false, false},
        {clan_war_cmd::CHALLENGE, 1, K::CityMessageBox, "L_INVALID_MEMBER_CHALLENGE", "", false, false, false},
        {battle_cmd::GET_BATTLE_INFO, 1, K::GenericFailure, "", "", false, false, false},
        {clan_war_cmd::CHALLENGE_RESPONSE, 3, K::MessageBox, "L_CHALLENGE_RESPONE_LIMIT_MESSAGE", "CONFIRM", false,
         false, true},
        {clan_war_cmd::CHALLENGE_RESPONSE, 29, K::MessageBox, "L_INVALID_RESPONE_CHALLENGE", "CONFIRM", false, false,
         true},
        {player_cmd::GET_PLAYER_INFO, 0, K::Nothing, "", "", false, false, false},
        {session_cmd::LOGIN, 5, K::GenericFailure, "", "", false, false, false},
        {session_cmd::LOGIN, 16, K::GenericFailure, "", "", false, false, false},
        {city_cmd::PLACE_BUILDING, 33, K::GenericFailure, "", "", false, false, false},
        {battle_cmd::END_BATTLE, 39, K::GenericFailure, "", "", false, false, false},
    };
    return r;
}

TEST(ServerErrorMessages, EveryPairMapsToItsEffect) {
    for (const Row& r : rows()) {
        SCOPED_TRACE(std::to_string(r.command) + ", " + std::to_string(r.code));
        // Starts from a default effect and fills it from the row, so the comparison covers the
        // whole effect: a flag set by mistake fails the row just as a wrong text does.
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

// Records what handle asks of the presenter as short strings in call order, so that one comparison
// checks which callbacks ran, in what order and with what text.
class ServerErrorHandling : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // A reference to the shared presenter, so these assignments change what handle calls from
        // now on. The lambdas capture this fixture, which is why TearDown has to put the defaults
        // back before the fixture is destroyed.
        ServerErrorPresenter& p = ServerErrorMessages::presenter();
        p.notice = [this](const std::string& t) { seen.push_back("notice " + t); };
        p.messageBox = [this](const std::string& title, const std::string& text, const std::string& close,
                              std::function<void()> onClose) {
            // The clan id is written down at the moment the box opens. That is how a test can tell
            // clearing after the box (clan=31 in the record) from clearing before it (clan=0).
            seen.push_back("box " + title + " " + text + " " + close +
                           " clan=" + std::to_string(GameDataMgr::getInstance()->myInfo.clan.id));
            // Kept rather than run, so a test decides itself when the box is closed.
            closeAction = onClose;
        };
        p.genericFailure = [this](int code) { seen.push_back("disconnect " + std::to_string(code)); };
        p.autoLogin = [this] { seen.push_back("auto login"); };
        p.askChallenges = [this] { seen.push_back("challenges"); };
        // Must not be 0, the value that means cleared; otherwise the tests couldn't see whether
        // the id was touched.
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
    // Both keys get a value first, so the checks below see what handle did to them and not what
    // the store happened to hold.
    engine::UserDefault::getInstance()->setStringForKey("session_key", "k");
    engine::UserDefault::getInstance()->setStringForKey("key_accesstoken", "t");
    ServerErrorMessages::handle(session_cmd::LOGIN, 39);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("session_key", "x"), "");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("key_accesstoken", "x"), "");
    // The whole list is compared: the new log-in must happen once and without a notice, a box or a
    // disconnect beside it.
    EXPECT_EQ(seen, (std::vector<std::string>{"auto login"}));
}

TEST_F(ServerErrorHandling, GenericFailureShowsTheCode) {
    ServerErrorMessages::handle(session_cmd::LOGIN, 5);
    EXPECT_EQ(seen, (std::vector<std::string>{"disconnect 5"}));
    // The log line carries the command id as well as the code, while the presenter is given the
    // code alone.
    EXPECT_TRUE(log->contains("id: 1 error code: 5"));
}

TEST_F(ServerErrorHandling, ClanIdClearedBeforeANoticeAndAfterABox) {
    ServerErrorMessages::handle(clan_cmd::JOIN_CLAN, 3);
    EXPECT_EQ(GameDataMgr::getInstance()->myInfo.clan.id, 0);
    // The first call has already cleared the id, so it is put back; without this the second check
    // for 0 would pass even if the box had cleared nothing.
    GameDataMgr::getInstance()->myInfo.clan.id = 31;
    ServerErrorMessages::handle(clan_cmd::JOIN_CLAN, 8);
    EXPECT_EQ(GameDataMgr::getInstance()->myInfo.clan.id, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"notice " + localizedText("NOTIFY_CANT_SEND_JOIN_CLAN"),
                                              "box " + localizedText("NOTIFY_TITLE") + " " +
                                                  localizedText("NOTIFY_CANT_JOIN_CLAN") + " " +
                                                  localizedText("RECONNECT") + " clan=31"}));
}

TEST_F(ServerErrorHandling, ChallengeLimitBoxAsksTheChallengesWhenClosed) {
    ServerErrorMessages::handle(clan_war_cmd::CHALLENGE_RESPONSE, 3);
    // Calling an empty std::function throws, so the test stops here if the box came without a
    // close action.
    ASSERT_TRUE(static_cast<bool>(closeAction));
    closeAction();
    EXPECT_EQ(seen.back(), "challenges");
}

TEST_F(ServerErrorHandling, ZeroShowsNothing) {
    ServerErrorMessages::handle(clan_cmd::JOIN_CLAN, 0);
    EXPECT_TRUE(seen.empty());
    // JOIN_CLAN is a command whose failures can clear the clan id, which makes it the telling
    // choice here: code 0 must leave the 31 alone.
    EXPECT_EQ(GameDataMgr::getInstance()->myInfo.clan.id, 31);
}

// Without a screen's own presenter, notices float and boxes open in the message box.
class DefaultServerErrorPresenter : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // Fixes the language before anything is shown, so the expected texts and the texts in the
        // dialogs are taken from the same one.
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
        ServerErrorMessages::resetPresenter();
    }
    // Asked for afresh at each use instead of being stored, so the checks look at whichever dialog
    // is current after the latest handle.
    CustomDialog* box() { return CustomDialog::getCurInstance(); }
    std::string label(engine::Node* node) {
        auto* l = node ? dynamic_cast<LabelBM*>(node) : nullptr;
        return l ? l->getString() : "<none>";
    }
};

TEST_F(DefaultServerErrorPresenter, NoticesFloatAndBoxesOpenWithTheirCloseLabel) {
    ServerErrorMessages::handle(clan_cmd::ANSWER_JOIN_REQUEST, 20);
    ASSERT_NE(TextNotify::getCurInstance(), nullptr);
    // Exactly one notice: showing the same refusal twice would fail here.
    EXPECT_EQ(TextNotify::getCurInstance()->getActiveNotices().size(), 1u);

    struct Box {
        int command, code;
        const char* text;
        const char* close;
    };
    // Two boxes with a close label of their own and one city box, whose table row names no label
    // and which must therefore show CLOSE. They open one after the other with no closing in
    // between, so each round also checks that the new texts replace those of the round before.
    for (const Box& b : {Box{clan_cmd::MEMBER_LEFT, 20, "CLANWAR_DO_NOT_LEAVE_CLAN", "CONFIRM"},
                         Box{clan_cmd::LEAVE_CLAN, 20, "L_CAN_NOT_LEAVE_CLAN", "RECONNECT"},
                         Box{clan_war_cmd::CHALLENGE, 1, "L_INVALID_MEMBER_CHALLENGE", "CLOSE"}}) {
        SCOPED_TRACE(b.text);
        ServerErrorMessages::handle(b.command, b.code);
        ASSERT_NE(box(), nullptr);
        auto* title = dynamic_cast<CustomExt::UILabelBMFont*>(box()->getWidget("title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getStringValue(), localizedText("NOTIFY_TITLE"));
        // The title is read at once, but the text and the close label only after the dialog has
        // had 0.3 seconds to run.
        runFor(0.3);
        EXPECT_EQ(label(box()->getWidget("notify")->getChildByTag(CustomDialog::kTextTag)), localizedText(b.text));
        EXPECT_EQ(label(box()->getCloseButton()->getChildByTag(CustomDialog::kCloseLabelTag)), localizedText(b.close));
        // An error box leaves nothing to accept; closing is the one answer offered.
        EXPECT_FALSE(box()->getAcceptButton()->isVisible());
    }

    // A code without a message of its own: the disconnect dialog shows its number; closing it
    // restarts the application.
    ServerErrorMessages::handle(session_cmd::LOGIN, 5);
    ASSERT_NE(box(), nullptr);
    auto* title = dynamic_cast<CustomExt::UILabelBMFont*>(box()->getWidget("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getStringValue(), localizedText("NOTIFY_TITLE_DISCONNECT"));
    runFor(0.3);
    // The text is the bare number, not a localized sentence.
    EXPECT_EQ(label(box()->getWidget("notify")->getChildByTag(CustomDialog::kTextTag)), "5");
    EXPECT_EQ(label(box()->getCloseButton()->getChildByTag(CustomDialog::kCloseLabelTag)), localizedText("RECONNECT"));
    // The callback is compared and not triggered, since closing this dialog would restart the
    // application under the test. The cast gives both sides the same base pointer type.
    EXPECT_EQ(box()->getCloseCallBack(), static_cast<CloseCallBack*>(ServerCommunication::getInstance()));

    // The challenge-limit box asks for the challenges once it is closed.
    int asked = 0;
    // Replaces this one callback and leaves the rest at their defaults, so the real box still
    // opens. It captures a local by reference, hence the reset at the end of the test.
    ServerErrorMessages::presenter().askChallenges = [&asked] { ++asked; };
    ServerErrorMessages::handle(clan_war_cmd::CHALLENGE_RESPONSE, 3);
    runFor(0.3);
    // Goes through the button itself, unlike the recorder test, which calls the close action
    // directly. This covers the way from the tap to the callback.
    tapNode(box()->getCloseButton());
    runFor(1.0);
    // Exactly 1 after a full second, so the request is neither lost nor sent twice while the box
    // closes.
    EXPECT_EQ(asked, 1);
    ServerErrorMessages::resetPresenter();
}

} // namespace
