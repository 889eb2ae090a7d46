// The gift-code window: its texts and box, the code sent as typed, what stays after accepting
// and closing, and the key a redeemed code is kept under.
#include "SettingsStage.h"

#include "Game/GUIs/Event/EnterCodeGUI.h"
#include "engine/files/UserDefault.h"
#include "engine/nodes/EditBox.h"
#include "support/ReplyFixtures.h"

#include <fstream>
#include <sstream>

namespace {

using settings_testing::kOwnId;
using testing_support::lastOf;

// The request and its reply share this number: tests find the sent packet by it and serverAccepts
// answers with it.
constexpr int kGiftCode = 7011;

class EnterCodeGUITest : public settings_testing::SettingsStage {
protected:
    // getInstance makes the window when there is none and otherwise returns the one that exists,
    // so the box may still hold text from an earlier opening. The steps let the opening settle
    // before a test looks at it. The result can be null, which callers check first.
    EnterCodeGUI* openWindow() {
        EnterCodeGUI* window = EnterCodeGUI::getInstance();
        if (window) window->startDialog();
        step(0.1f, 5);
        return window;
    }
    // Asks getCurInstance, which does not create a window, so the check has no side effect. An
    // accepted window still exists while it is off screen, hence the tests for running and
    // visible. This hides the function of the same name in SettingsStage, which has to be called
    // with its class name.
    static bool windowUp() {
        EnterCodeGUI* window = EnterCodeGUI::getCurInstance();
        return window && window->isRunning() && window->isVisible();
    }
    // The body 7011 carries for that code: its 16-bit length, then its bytes.
    static std::vector<char> bodyOf(const std::string& code) { return wire_bytes::Body().str(code).bytes(); }
    // What the user defaults' file holds once flushed.
    static std::string storedDefaults() {
        engine::UserDefault* defaults = engine::UserDefault::getInstance();
        // Values set but not yet flushed would be missing from the file read below.
        defaults->flush();
        std::ifstream in(defaults->filePath(), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    static void serverAccepts() {
        // The reply's body is empty, so the code to keep has to come from what the client
        // remembered when it sent the request. A failed ASSERT here leaves only this helper; the
        // test itself goes on.
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(kGiftCode, 0, wire_bytes::Body())));
    }
};

TEST_F(EnterCodeGUITest, TheWindowShowsItsTextsAndAnEmptyBox) {
    EnterCodeGUI* window = openWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(windowUp());
    CustomExt::UIWidget* root = window->getRootWidget();
    const std::pair<const char*, const char*> labels[] = {{"title", "ENTER_CODE_TITLE"},
                                                          {"label_num_to_use", "ENTER_CODE_MSG"},
                                                          {"cancel_label", "CANCEL"},
                                                          {"accept_label", "CONFIRM"}};
    for (const auto& l : labels) EXPECT_EQ(text(root, l.first), localizedText(l.second)) << l.first;
    engine::EditBox* box = window->getCodeBox();
    ASSERT_NE(box, nullptr);
    // The edit box is not part of the layout's own widgets but is attached under bgInput.
    EXPECT_EQ(box->getParent(), layout_widgets::find(root, "bgInput"));
    EXPECT_EQ(box->getText(), "");
    EXPECT_EQ(box->getMaxLength(), EnterCodeGUI::kMaxCodeLength);
    EXPECT_EQ(box->getInputFlag(), engine::EditBox::InputFlag::InitialCapsWord);
    EXPECT_EQ(box->getFontColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(box->getReturnType(), engine::EditBox::ReturnType::Done);
    EXPECT_EQ(box->getTouchPriority(), -1);
    EXPECT_EQ(box->getFontName(), "Arial");
    // The 51st character is not taken.
    box->setText(std::string(51, 'Q'));
    // 51 characters go in and 50 stay, so text set from code is cut at the limit too, not just
    // text typed by hand.
    EXPECT_EQ(box->getText(), std::string(50, 'Q'));
}

TEST_F(EnterCodeGUITest, TheGiftCodeButtonOfTheSettingsOpensItAndClosesTheSettings) {
    SettingGUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(press(dialog->getPage1(), "buttonCode"));
    step(0.1f, 5);
    // The first check is for the code window, the second, through SettingsStage, for the settings
    // dialog.
    EXPECT_TRUE(windowUp());
    EXPECT_FALSE(SettingsStage::windowUp());
}

TEST_F(EnterCodeGUITest, AcceptSendsTheTextAsTypedAndKeepsIt) {
    // An empty text is sent like any other, spaces at the ends are not trimmed, percent signs must
    // not be taken as a format, and 50 characters is the longest text the box accepts.
    const std::string codes[] = {"", "  Spring 2026 ", "%s%n %d", std::string(50, 'z')};
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        EnterCodeGUI* window = openWindow();
        ASSERT_NE(window, nullptr);
        window->getCodeBox()->setText(code);
        // Leaves only this round's packets, so lastOf can't find the request of the code before.
        sent.clear();
        ASSERT_TRUE(press(window->getRootWidget(), "button"));
        const testing_support::SentPacket* request = lastOf(sent, kGiftCode);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->body, bodyOf(code));
        step(0.1f, 5);
        EXPECT_FALSE(windowUp());
        // The window stays with the code sent last.
        ASSERT_EQ(EnterCodeGUI::getCurInstance(), window);
        // Accepting only takes the window off the screen. Opening it again returns the same object
        // with its text, which the next round then overwrites.
        EXPECT_EQ(openWindow()->getCodeBox()->getText(), code);
    }
}

TEST_F(EnterCodeGUITest, CloseLetsTheWindowGoSoTheBoxStartsEmpty) {
    EnterCodeGUI* window = openWindow();
    ASSERT_NE(window, nullptr);
    window->getCodeBox()->setText("HALFTYPED");
    ASSERT_TRUE(press(window->getRootWidget(), "close"));
    step(0.1f, 5);
    // Unlike accepting, closing drops the instance, so the next opening builds a new window with
    // an empty box.
    EXPECT_EQ(EnterCodeGUI::getCurInstance(), nullptr);
    EXPECT_TRUE(sent.empty());
    EnterCodeGUI* again = openWindow();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getCodeBox()->getText(), "");
}

TEST_F(EnterCodeGUITest, ARedeemedCodeIsKeptOnlyUnderItsOwnKey) {
    // This is the player's own troop setting, which shares the user defaults with the codes and
    // must not change when a code is redeemed.
    const std::string ownTroopKey = std::to_string(kOwnId) + SettingGUI::kShowTroopKey;
    struct Case {
        std::string code;
        bool kept;
    };
    // 32 letters are kept and 33 are not, although the box takes 50. Dots, slashes, spaces, plus
    // signs and underscores also keep a code out of the defaults. The cases with
    // KEY_SHOW_CITY_TROOP are codes that look like the key of another setting, with and without
    // the player's id in front.
    const Case cases[] = {
        {"Spring2026", true},
        {std::string(32, 'a'), true},
        {"../x", false},
        {"A B", false},
        {"uid+KEY_SHOW_CITY_TROOP", false},
        {"KEY_SHOW_CITY_TROOP", false},
        {std::to_string(kOwnId) + "KEY_SHOW_CITY_TROOP", false},
        {std::string(33, 'a'), false},
    };
    auto* defaults = engine::UserDefault::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Starts from false, so that a stray write of true shows up. It is done before the
        // snapshot, so it doesn't count as a change.
        defaults->setBoolForKey(ownTroopKey.c_str(), false);
        EnterCodeGUI* window = openWindow();
        ASSERT_NE(window, nullptr);
        window->getCodeBox()->setText(c.code);
        sent.clear();
        ASSERT_TRUE(press(window->getRootWidget(), "button"));
        const testing_support::SentPacket* request = lastOf(sent, kGiftCode);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->body, bodyOf(c.code)); // sent unchanged either way
        // Taken after sending and before the reply, so any difference comes from handling the
        // reply alone.
        const std::string before = storedDefaults();
        serverAccepts();
        const std::string after = storedDefaults();
        // For Spring2026 the key is the player's id followed by giftcode.Spring2026, and its value
        // becomes 1. The fixed middle part keeps codes apart from other settings of the same
        // player.
        const std::string ownKey = std::to_string(kOwnId) + "giftcode." + c.code;
        if (c.kept) {
            EXPECT_EQ(defaults->getIntegerForKey(ownKey.c_str(), 0), 1);
        } else {
            // Comparing the whole file catches a write under any key, including ones the checks
            // below don't name.
            EXPECT_EQ(after, before); // no key written at all
            EXPECT_FALSE(defaults->getBoolForKey(ownTroopKey.c_str(), false));
            EXPECT_FALSE(defaults->hasKey(ownKey.c_str()));
            EXPECT_FALSE(defaults->hasKey((c.code + std::to_string(kOwnId)).c_str()));
        }
        // The remembered code is cleared by the reply whether it was kept or not, so it can't be
        // stored by a later reply.
        EXPECT_EQ(GameDataMgr::getInstance()->giftCodeInUse, "");
        // Lets the accepted window finish closing before the next round opens it again.
        step(0.1f, 5);
    }
}

} // namespace
