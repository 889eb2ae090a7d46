// The log-in, registration and account-type dialogs: their layouts, the checks of the typed
// account before anything is sent, where closing leads, and the regional account choice.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Login/LoginErrorGui.h"
#include "Game/GUIs/Login/LoginGui.h"
#include "Game/GUIs/Login/RegisterGui.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GameProviders.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Screens/GameScreen.h"
#include "Game/Screens/PreloadScreen.h"
#include "engine/base/Director.h"
#include "engine/nodes/EditBox.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"
#include "support/Fingers.h"
#include "support/MessageBoxProbe.h"
#include "widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace {

// Opens the log-in dialogs on a preload screen, types into their boxes or taps their buttons, and
// checks the message box, the stored defaults, TokenMgr and the log. The screen in view decides
// part of the outcome: on the preload screen closing the log-in leads back to the account choice
// and a chosen account logs in at once, while on the game screen neither happens. The dialogs are
// single instances that outlive one loop round, so tests destroy or clear whatever an earlier
// round could leave behind.
class LoginDialogsTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        installGameProviders();
        fr::GuiMgr::shared()->addScreen(PreloadScreen::create(), 1);
        fr::GuiMgr::shared()->viewScreenById(1, -1, false);
    }
    // The text of the message box up on the screen, "" with none.
    std::string lastError() {
        // The text alone cannot tell a hidden box from one shown with no text; tests that expect
        // an error compare the whole box with errorBox() instead.
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        return box.showing ? box.text : "";
    }
    // An input error: the message box with the one button back to the dialog.
    static testing_support::ShownMessageBox errorBox(const std::string& textKey) {
        return testing_support::acceptOnlyBox(localizedText("thongbao"), localizedText(textKey), localizedText("BACK"));
    }
};

TEST_F(LoginDialogsTest, RegistrationChecksTheTypedAccountFirst) {
    struct Case {
        const char* account;
        const char* password;
        const char* confirmation;
        int error; // 0: sent to the portal
    };
    // An account may have 6 to 24 characters, underscore included but not a hyphen, and a password
    // needs at least 6. The last case shows the order of the checks: "12345" differs from
    // "123456", yet gives 1001 for its length and not 1002 for the mismatch.
    const Case cases[] = {
        {"abcde", "secret1", "secret1", 1000},
        {"abcdefghijklmnopqrstuvwx", "secret1", "secret1", 0},     // 24
        {"abcdefghijklmnopqrstuvwxy", "secret1", "secret1", 1000}, // 25, though the box takes 30
        {"abc-de", "secret1", "secret1", 1003},
        {"ab_c19", "secret1", "secret1", 0},
        {"player", "12345", "12345", 1001},
        {"player", "123456", "1234567", 1002},
        {"player", "123456", "12345", 1001},
    };
    RegisterGui* dialog = RegisterGui::getInstance();
    ASSERT_NE(dialog, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        // The dialog is kept for all cases, so the previous refusal's box must go first; otherwise
        // an accepted account would seem to fail.
        CustomDialog::destroyInstance();
        dialog->getAccountBox()->setText(c.account);
        dialog->getPasswordBox()->setText(c.password);
        dialog->getPassword2Box()->setText(c.confirmation);
        dialog->registerAccount();
        if (c.error) {
            EXPECT_EQ(testing_support::shownMessageBox(), errorBox("REGISTER_ALERT_FAIL_" + std::to_string(c.error)));
        } else {
            EXPECT_EQ(lastError(), "");
        }
    }
    // The box lets through more than the 24 characters allowed, so registerAccount() has to check
    // the length itself.
    EXPECT_EQ(dialog->getAccountBox()->getMaxLength(), 30);
    EXPECT_EQ(dialog->getPassword2Box()->getMaxLength(), 32);
}

TEST_F(LoginDialogsTest, TheLogInDialogKeepsThePasswordToItself) {
    // Stored before startDialog(), which fills the account box from it.
    engine::UserDefault::getInstance()->setStringForKey("lvx_username", "ada_b");
    LoginGui* dialog = LoginGui::getInstance();
    // Typed before opening, so the empty box below shows that startDialog() clears what an earlier
    // use left.
    dialog->getPasswordBox()->setText("left over");
    dialog->startDialog();
    EXPECT_EQ(dialog->getAccountBox()->getText(), "ada_b");
    EXPECT_EQ(dialog->getPasswordBox()->getText(), "") << "never filled in from stored data";
    dialog->getPasswordBox()->setText("Tr0ub4dor&3");
    const std::string dump = engine::Director::getInstance()->dumpScene();
    // Proves that the dialog is in the dump; without this, the password's absence would say
    // nothing.
    EXPECT_NE(dump.find("LoginGui"), std::string::npos);
    EXPECT_EQ(dump.find("Tr0ub4dor&3"), std::string::npos);

    struct Case {
        const char* account;
        const char* password;
        int error;
    };
    // The values go straight in as arguments, not through the boxes. An empty account gives
    // LOGIN_GUI_ERROR_1 and an empty password LOGIN_GUI_ERROR_2.
    for (const Case& c : {Case{"", "x", 1}, Case{"ada_b", "", 2}}) {
        CustomDialog::destroyInstance();
        dialog->loginLumoMe(c.account, c.password);
        EXPECT_EQ(testing_support::shownMessageBox(), errorBox("LOGIN_GUI_ERROR_" + std::to_string(c.error)));
    }
}

TEST_F(LoginDialogsTest, ClosingTheLogInOnThePreloadScreenBringsBackTheAccountChoice) {
    LoginGui* dialog = LoginGui::getInstance();
    dialog->startDialog();
    runFor(0.5);
    // The handler gets no sender here, so closing has to work from the id 0 alone.
    dialog->onButtonClick(nullptr, 0);
    runFor(0.5);
    EXPECT_FALSE(dialog->isOpen());
    ASSERT_NE(LoginErrorGui::getCurInstance(), nullptr);
    EXPECT_TRUE(LoginErrorGui::getCurInstance()->isOpen());

    // In the game it does not.
    LoginErrorGui::destroyInstance();
    // The same log-in dialog is opened again under the new screen, so where closing leads cannot
    // be fixed when the dialog is created. The account choice was destroyed just above, so an
    // instance found at the end could only come from this second closing.
    GameScreen* game = GameScreen::create();
    fr::GuiMgr::shared()->addScreen(game, 2);
    fr::GuiMgr::shared()->viewScreenById(2, -1, false);
    dialog->startDialog();
    runFor(0.5);
    dialog->onButtonClick(nullptr, 0);
    runFor(0.5);
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(LoginErrorGui::getCurInstance(), nullptr);
}

// A finger on the middle of a dialog's button where it is drawn; false when it has none.
bool tapButton(LoginDialogBase* dialog, const std::string& name) {
    // The named widget only hosts the real button. A dynamic_cast of null gives null, so an
    // unknown name ends in false and not in a crash.
    auto* host = dynamic_cast<ORVOGUIObject*>(dialog->getWidget(name));
    auto* button = host ? dynamic_cast<fr::Button*>(host->hostedNode) : nullptr;
    if (!button) return false;
    const engine::Size size = button->getContentSize();
    // The middle is taken in the button's own coordinates, (50, 20) for a size of 100 by 40, and
    // then converted to where it lies in the world.
    const engine::Vec2 p = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    testing_support::Fingers finger;
    // down() is evaluated first, as an argument, and its result tells up() which finger to lift.
    finger.up(finger.down(p.x, p.y), p.x, p.y);
    return true;
}

TEST_F(LoginDialogsTest, TheAccountChoiceLogsInAgainWithTheTypeTappedOrOpensThePortalLogIn) {
    struct Case {
        const char* button;
        int type;         // the social type chosen, -1: none (the portal log-in opens)
        const char* name; // its name for the session-key service
    };
    const Case cases[] = {
        {"buttonGoogle", 0, "google"},
        {"buttonFacebook", 2, "facebook"},
        {"buttonPontix", 6, "pontix"},
        {"buttonLumo", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Called by hand to give each case a fresh app. The pairs stay balanced: this ends the
        // set-up before it, and the framework's own TearDown ends the last one.
        TearDown();
        SetUp();
        AUTO_LOGIN = true;
        engine::UserDefault* defaults = engine::UserDefault::getInstance();
        defaults->setStringForKey("session_key", "old-key");
        // 1 is none of the types in the cases, so a stored type that was never updated cannot pass
        // for the chosen one.
        defaults->setIntegerForKey("key_last_social", 1);
        LoginErrorGui* dialog = LoginErrorGui::getInstance();
        dialog->startDialog();
        runFor(0.5);
        // Cleared after the dialog is open, so the log lines checked below can only come from the
        // tap.
        log->clear();
        ASSERT_TRUE(tapButton(dialog, c.button));
        runFor(0.5);
        EXPECT_FALSE(dialog->isOpen());
        // The portal button only opens another dialog; the stored key and type must stay until an
        // account is really used.
        if (c.type < 0) {
            ASSERT_NE(LoginGui::getCurInstance(), nullptr);
            EXPECT_TRUE(LoginGui::getCurInstance()->isOpen());
            EXPECT_EQ(defaults->getStringForKey("session_key", ""), "old-key") << "nothing changes before a log-in";
            EXPECT_EQ(defaults->getIntegerForKey("key_last_social", -1), 1);
            EXPECT_FALSE(log->contains("auto login with"));
            continue;
        }
        // The old key is forgotten, the type kept, and on the preload screen the log-in starts
        // over with it: no key, so the Java side is asked for that account's token.
        EXPECT_EQ(TokenMgr::getInstance()->getSocialType(), c.type);
        EXPECT_EQ(TokenMgr::getInstance()->getSocialNameField(), c.name);
        // The fallback "x" differs from the expected value, so falling back to it would fail the
        // check.
        EXPECT_EQ(defaults->getStringForKey("session_key", "x"), "");
        EXPECT_EQ(defaults->getIntegerForKey("key_last_social", -1), c.type);
        EXPECT_TRUE(log->contains(std::string("auto login with ") + c.name));
        EXPECT_TRUE(log->contains(std::string("request accesstoken with ") + c.name));
        // The log-in dialog may never have been created or may merely be closed; the null test
        // comes first so that isOpen() is not called on nothing.
        EXPECT_TRUE(LoginGui::getCurInstance() == nullptr || !LoginGui::getCurInstance()->isOpen());
    }
}

TEST_F(LoginDialogsTest, ChangingAccountInTheGameForgetsTheKeyWithoutLoggingInHere) {
    // On, as in the test above, so the missing automatic log-in comes from the game screen and not
    // from this flag.
    AUTO_LOGIN = true;
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    defaults->setStringForKey("session_key", "old-key");
    defaults->setIntegerForKey("key_last_social", 0);
    fr::GuiMgr::shared()->addScreen(GameScreen::create(), 2);
    fr::GuiMgr::shared()->viewScreenById(2, -1, false);
    log->clear();
    // The type is set before the change of account; the stored value then goes from 0 to 2.
    TokenMgr::getInstance()->setSocial(2);
    TokenMgr::getInstance()->doChangeAccount();
    EXPECT_EQ(defaults->getStringForKey("session_key", "x"), "");
    EXPECT_EQ(defaults->getIntegerForKey("key_last_social", -1), 2) << "the next launch logs in with it";
    // The restart through the Java side is seen by the jni tests.
    EXPECT_FALSE(log->contains("auto login with"));
}

TEST_F(LoginDialogsTest, TheAccountChoiceOffersOnlyGoogleAndFacebookInThaiAndIndonesian) {
    struct Case {
        int language;
        bool all;
    };
    for (const Case& c : {Case{LanguageManager::VIETNAMESE, true}, Case{LanguageManager::ENGLISH, true},
                          Case{LanguageManager::THAI, false}, Case{LanguageManager::INDONESIAN, false}}) {
        SCOPED_TRACE(c.language);
        // The dialog has to be made anew after the language changes, as the buttons are checked
        // right after getInstance(), without startDialog().
        LoginErrorGui::destroyInstance();
        LanguageManager::getInstance()->setLanguage(c.language);
        LoginErrorGui* dialog = LoginErrorGui::getInstance();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->getWidget("buttonGoogle")->isVisible());
        EXPECT_TRUE(dialog->getWidget("buttonFacebook")->isVisible());
        EXPECT_EQ(dialog->getWidget("buttonLumo")->isVisible(), c.all);
        EXPECT_EQ(dialog->getWidget("buttonPontix")->isVisible(), c.all);
        if (!c.all) {
            // With the other two hidden, the Google button moves into the place of buttonLumo. The
            // hidden widgets still exist, so their positions can be read.
            EXPECT_EQ(dialog->getWidget("buttonGoogle")->getPosition(), dialog->getWidget("buttonLumo")->getPosition());
        }
    }
}

} // namespace
