// The rename popup: the length and name rules, the price by rename count from a table of any
// shape, the limit, a rename that cannot be paid, the request a good one sends, and the rollback
// of a rename the server refuses.
#include "support/DialogStage.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Setting/RenameGui.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/nodes/EditBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::SentPacket;
using wire_bytes::Body;

// Types names into the live rename popup, presses accept and follows the result through the
// packets sent, the player data and the city panel. A rename is applied at once and noted as
// pending; the server's answer then either confirms it or rolls it back. Cost table, rename limit,
// player data and popups are global, so the fixture sets known values and the cases clean up
// between rounds. Costs come from a JSON table indexed by the number of renames already made.
constexpr const char* kOldName = "Ada";
// "é" takes two bytes.
const std::string kE = "\xc3\xa9";

// The count is of repeats, not bytes: times(kE, 11) is 22 bytes long. A count of zero or less
// gives "".
std::string times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Replaces the whole configuration document, so nothing of the previous table survives. The
// document keeps its own copy of what it parses, and the text need not outlive the call. A parse
// error fails the test but leaves only this helper.
void useCostTable(const char* json) {
    EventConfig::rawConfig = std::make_unique<rapidjson::Document>();
    EventConfig::rawConfig->Parse(json);
    ASSERT_FALSE(EventConfig::rawConfig->HasParseError()) << json;
}

class Rename : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        data = GameDataMgr::getInstance();
        data->setPlayerName(kOldName);
        data->myInfo.nameChangeCount = 0;
        data->setMoney({{"coin", 1000}});
        GameDataMgr::paymentOn = false;
        topLeft = CityGUITopLeft::create();
        CityMgr::getInstance(); // the code under test reaches the panels through it
        // Only the top left panel is registered; the other parts stay null. A rename shows the new
        // name there, and tests read it back from topLeft.
        CityScreens::getInstance()->setCityGuiParts(nullptr, nullptr, topLeft, nullptr, nullptr);
        // The default prices: the first rename is free, the second costs 100, and from the third
        // on it is 2500. With 1000 coins a test can pay for the first two.
        useCostTable(R"({"changeNameCost": [0, 100, 2500]})");
        // Zero means no limit, so the tests that are not about the limit can rename freely.
        EventConfig::numChangeName = 0;
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        // The observer writes into sent, a member of this fixture, so it has to go before the
        // fixture does.
        ServerCommunication::sendObserver = nullptr;
        CityScreens::getInstance()->setCityGuiParts(nullptr, nullptr, nullptr, nullptr, nullptr);
        DialogStage::TearDown();
    }
    // Fetches the popup anew each time, because a popup that has left the stage may have been
    // destroyed and the next call then builds another.
    RenameGui* open() {
        RenameGui* popup = RenameGui::getInstance();
        popup->startDialog();
        runFor(0.5);
        return popup;
    }
    // Types the name and presses accept; the popup is still open afterwards or not.
    bool acceptName(const std::string& name) {
        RenameGui* popup = open();
        popup->getNameBox()->setText(name);
        tapNode(popup->getAcceptButton());
        runFor(0.5);
        // The comparison comes first for a reason: once the popup has destroyed itself, popup
        // points at nothing valid, and the short circuit keeps getParent from being called on it.
        return RenameGui::getCurInstance() == popup && popup->getParent() != nullptr;
    }
    // Prepares the next case. The message box is destroyed along with the popup, so it cannot pass
    // for the next case's box, and the emptied packet list makes renamesSent start from zero.
    void closeEverything() {
        RenameGui::destroyInstance();
        CustomDialog::destroyInstance();
        runFor(0.1);
        sent.clear();
    }
    std::string label(const char* name) {
        // Asks for the current popup without creating one. With no popup open the result is "",
        // the same as for an empty label.
        RenameGui* popup = RenameGui::getCurInstance();
        return popup ? layout_widgets::labelText(popup->getRoot(), name) : std::string();
    }
    int renamesSent() const { return testing_support::countOf(sent, player_cmd::CHANGE_NAME); }

    GameDataMgr* data = nullptr;
    CityGUITopLeft* topLeft = nullptr;
    std::vector<SentPacket> sent;
};

TEST_F(Rename, LengthInBytesAndTheNameRule) {
    struct Case {
        const char* what;
        std::string name;
        const char* message; // the box's text key, or null when the rename goes
    };
    // Length is judged before the name rule, and in bytes. "é" with 19 letters is 21 bytes and
    // fails on length, while "é" with one letter is 3 bytes, passes the length and fails on the
    // rule. The first also shows that the box let all 20 letters through: cut to 20 bytes, it
    // would have been refused by the rule.
    const std::vector<Case> cases = {
        {"2 bytes", "ab", "NOTIFY_INPUT_NAME_LENGTH"},
        {"3 bytes", "abc", nullptr},
        {"20 bytes", times("a", 20), nullptr},
        {"21 bytes in 20 letters", kE + times("a", 19), "NOTIFY_INPUT_NAME_LENGTH"},
        {"22 bytes in 11 letters", times(kE, 11), "NOTIFY_INPUT_NAME_LENGTH"},
        {"3 bytes in 2 letters", kE + "a", "NOTIFY_INPUT_NAME_INVALID"},
        {"empty", "", "NOTIFY_INPUT_NAME_LENGTH"},
        {"a blank", "ab cd", "NOTIFY_INPUT_NAME_INVALID"},
        {"a dash", "ab-cd", "NOTIFY_INPUT_NAME_INVALID"},
        {"digits and _", "ab_12", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An accepted name changes both values, so they are put back for each case. A count of
        // zero also keeps the rename free, and money plays no part here.
        data->setPlayerName(kOldName);
        data->myInfo.nameChangeCount = 0;
        const bool stillOpen = acceptName(c.name);
        // Taken before the clean-up at the end of the round, which destroys the box.
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        if (c.message) {
            EXPECT_TRUE(stillOpen);
            EXPECT_TRUE(box.showing);
            EXPECT_EQ(box.title, localizedText("NOTIFY_TITLE_INPUT_NAME_USER"));
            EXPECT_EQ(box.text, localizedText(c.message));
            EXPECT_TRUE(box.closeShown);
            EXPECT_FALSE(box.acceptShown);
            EXPECT_EQ(box.closeLabel, localizedText("CLOSE"));
            EXPECT_EQ(renamesSent(), 0);
            EXPECT_EQ(data->myInfo.name, kOldName);
            EXPECT_EQ(data->myInfo.nameChangeCount, 0);
        } else {
            EXPECT_FALSE(stillOpen);
            EXPECT_FALSE(box.showing);
            EXPECT_EQ(renamesSent(), 1);
            EXPECT_EQ(data->myInfo.name, c.name);
        }
        closeEverything();
    }
}

TEST_F(Rename, TheBoxCutsAtTwentyLetters) {
    RenameGui* popup = open();
    EXPECT_EQ(popup->getNameBox()->getText(), kOldName) << "the box starts with the current name";
    EXPECT_EQ(popup->getNameBox()->getMaxLength(), 20);
    EXPECT_EQ(popup->getNameBox()->getFontColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(popup->getNameBox()->getInputFlag(), engine::EditBox::InputFlag::InitialCapsWord);
    EXPECT_EQ(popup->getNameBox()->getFontName(), "Arial");
    EXPECT_EQ(popup->getNameBox()->getReturnType(), engine::EditBox::ReturnType::Done);
    EXPECT_EQ(popup->getNameBox()->getTouchPriority(), -1);
    popup->getNameBox()->setText(times("a", 21));
    // The box counts letters and accept counts bytes. For plain letters the two agree, and the
    // 21st is cut here before accept ever sees it.
    EXPECT_EQ(popup->getNameBox()->getText(), times("a", 20));
}

TEST_F(Rename, PriceByCountFromTablesOfAnyShape) {
    struct Case {
        const char* table;
        int count;
        bool offered;
        int price;
    };
    // The price sits at the smallest of the count, 2 and the last index. Count 5 with four prices
    // takes index 2, so 2500 and not 9000; count 5 with two prices takes index 1, so 100. The
    // entry picked must be a number that is not negative: with [0, -5] count 1 lands on -5 and
    // nothing is offered.
    const Case cases[] = {
        {R"({"changeNameCost": [0, 100, 2500]})", 0, true, 0},
        {R"({"changeNameCost": [0, 100, 2500]})", 1, true, 100},
        {R"({"changeNameCost": [0, 100, 2500]})", 2, true, 2500},
        {R"({"changeNameCost": [0, 100, 2500]})", 5, true, 2500},
        {R"({"changeNameCost": [0, 100, 2500, 9000]})", 5, true, 2500},
        // Short tables: the last price stands for the missing ones.
        {R"({"changeNameCost": [0, 100]})", 2, true, 100},
        {R"({"changeNameCost": [0, 100]})", 5, true, 100},
        {R"({"changeNameCost": [40]})", 0, true, 40},
        {R"({"changeNameCost": [40]})", 1, true, 40},
        {R"({"changeNameCost": [40]})", 5, true, 40},
        // No usable table: no rename on offer.
        {R"({"changeNameCost": []})", 0, false, 0},
        {R"({"changeNameCost": []})", 5, false, 0},
        {R"({})", 0, false, 0},
        {R"({"changeNameCost": 100})", 0, false, 0},
        {R"({"changeNameCost": ["a", 1, 2]})", 0, false, 0},
        {R"({"changeNameCost": [0, 1, "x"]})", 5, false, 0},
        {R"({"changeNameCost": [0, -5]})", 1, false, 0},
        {R"([1, 2, 3])", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " count " + std::to_string(c.count));
        useCostTable(c.table);
        // Starts at a value that is no price, so an offer that forgot to fill it in would show.
        // When there is no offer the value is not looked at.
        int price = -1;
        EXPECT_EQ(RenameGui::priceForCount(c.count, price), c.offered);
        if (c.offered) {
            EXPECT_EQ(price, c.price);
        }

        // Emptied per case, so a message found below was written by this opening.
        log->clear();
        data->myInfo.nameChangeCount = c.count;
        RenameGui* popup = open();
        EXPECT_EQ(popup->getAcceptButton()->isEnabled(), c.offered);
        // A free rename and no rename look different: a price of 0 is shown as a number, while a
        // missing offer leaves the label empty.
        EXPECT_EQ(label("accept_label"), c.offered ? Utility::standardNumber(c.price) : "");
        if (!c.offered) {
            EXPECT_TRUE(log->contains("no rename offered"));
        }
        closeEverything();
    }
    // Without a configuration at all.
    EventConfig::rawConfig.reset();
    // With the document pointer itself null, the price lookup has to refuse just as it does for an
    // unusable table.
    int price = -1;
    EXPECT_FALSE(RenameGui::priceForCount(0, price));
}

TEST_F(Rename, PaysTheCountsPriceWithThousandsSeparators) {
    data->myInfo.nameChangeCount = 2;
    data->setMoney({{"coin", 3000}});
    open();
    EXPECT_EQ(label("accept_label"), Utility::standardNumber(2500));
    // Drops the popup used for reading the price, so that acceptName begins with a new one.
    closeEverything();
    ASSERT_FALSE(acceptName("Bertha"));
    // 3000 less the price of 2500 for a count of 2.
    EXPECT_EQ(data->getMoney("coin"), 500);
    EXPECT_EQ(data->myInfo.nameChangeCount, 3);
}

TEST_F(Rename, TheLimitAndTheRenamesLeft) {
    struct Case {
        int limit;
        int count;
        bool enabled;
        std::string left; // "" for an empty label
    };
    // The label shows the limit less the count, but not below zero: limit 3 with count 5 gives
    // "0". A limit of zero or less switches the rule off, so count 7 may still rename and the
    // label stays empty.
    const Case cases[] = {
        {3, 3, false, "0"}, {3, 5, false, "0"}, {3, 2, true, "1"}, {3, 0, true, "3"},
        {1, 0, true, "1"},  {0, 7, true, ""},   {-1, 2, true, ""},
    };
    // Enough for the whole loop. The five permitted renames cost 2500, 0, 0, 2500 and 2500,
    // together 7500, so a rename that is not sent was stopped by the limit and not by the money.
    data->setMoney({{"coin", 100000}});
    for (const Case& c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.limit) + " count " + std::to_string(c.count));
        EventConfig::numChangeName = c.limit;
        data->myInfo.nameChangeCount = c.count;
        RenameGui* popup = open();
        EXPECT_EQ(popup->getAcceptButton()->isEnabled(), c.enabled);
        std::string expected;
        if (!c.left.empty()) {
            expected = localizedText("L_NUM_CHANGE_NAME");
            ASSERT_NE(expected.find("%d"), std::string::npos);
            // The expected text is made by putting the number in place of the two characters "%d".
            // The assertion before it guards the replace, which would throw on a position that was
            // not found.
            expected.replace(expected.find("%d"), 2, c.left);
        }
        EXPECT_EQ(label("L_NUM_CHANGE_NAME"), expected);
        // A disabled button sends nothing even when pressed through its handler.
        popup->getNameBox()->setText("Bertha");
        // Calling the handler directly gets past the disabled button, so this checks the handler's
        // own refusal.
        popup->accept(nullptr, 0);
        EXPECT_EQ(renamesSent(), c.enabled ? 1 : 0);
        closeEverything();
    }
}

TEST_F(Rename, ARenameThatCannotBePaidKeepsThePopupAndSendsNothing) {
    data->myInfo.nameChangeCount = 1;
    // One coin short of the 100 that the second rename costs.
    data->setMoney({{"coin", 99}});
    EXPECT_TRUE(acceptName("Bertha"));
    EXPECT_EQ(renamesSent(), 0);
    EXPECT_EQ(data->myInfo.name, kOldName);
    EXPECT_EQ(data->myInfo.nameChangeCount, 1);
    EXPECT_EQ(data->getMoney("coin"), 99);
    // Nothing was sent, so nothing may wait for an answer. An entry left here would be matched
    // with the answer to some later rename.
    EXPECT_TRUE(RenameGui::pending().empty());
}

TEST_F(Rename, AGoodRenameSendsTheNameRaisesTheCountAndCloses) {
    data->myInfo.nameChangeCount = 1;
    data->shownInfo.name = kOldName;
    EXPECT_FALSE(acceptName("Bertha"));
    ASSERT_EQ(renamesSent(), 1);
    // The request carries the name and nothing else; the price and the count are not part of it.
    EXPECT_EQ(testing_support::lastOf(sent, player_cmd::CHANGE_NAME)->body, Body().str("Bertha").bytes());
    EXPECT_EQ(data->myInfo.nameChangeCount, 2);
    EXPECT_EQ(data->myInfo.name, "Bertha");
    EXPECT_EQ(data->shownInfo.name, "Bertha");
    EXPECT_EQ(topLeft->shownName, "Bertha");
    // 1000 less the 100 for a count of 1, taken without waiting for an answer.
    EXPECT_EQ(data->getMoney("coin"), 900);
    EXPECT_EQ(RenameGui::getCurInstance(), nullptr) << "the popup forgot itself when it left";
    // The next opening builds a new one, with the new name and price.
    RenameGui* again = open();
    EXPECT_EQ(again->getNameBox()->getText(), "Bertha");
    // The count is now 2, which moves the price on to the third entry.
    EXPECT_EQ(label("accept_label"), Utility::standardNumber(2500));
}

TEST_F(Rename, ARefusedRenameRollsBackAndAnAcceptedOneStays) {
    struct Case {
        int error;
        std::string name;
        int count;
    };
    // The accepted case has to come first. The log is not emptied between rounds, so once a
    // refusal has been logged, a later round could not show that the message is absent.
    const Case cases[] = {{0, "Bertha", 1}, {3, kOldName, 0}, {40, kOldName, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("error " + std::to_string(c.error));
        data->setPlayerName(kOldName);
        data->myInfo.nameChangeCount = 0;
        // Blanked so that the name found after the answer must have been written during this
        // round.
        topLeft->shownName = "";
        RenameGui::pending().clear();
        ASSERT_FALSE(acceptName("Bertha"));
        // The new name is in place before any answer has come, which is what gives a refusal
        // something to roll back.
        ASSERT_EQ(data->myInfo.name, "Bertha");
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::CHANGE_NAME, c.error, Body())));
        EXPECT_EQ(data->myInfo.name, c.name);
        EXPECT_EQ(data->shownInfo.name, c.name);
        EXPECT_EQ(data->myInfo.nameChangeCount, c.count);
        EXPECT_EQ(topLeft->shownName, c.name);
        EXPECT_EQ(log->contains("rename refused"), c.error != 0);
        EXPECT_TRUE(RenameGui::pending().empty());
        closeEverything();
    }
}

TEST_F(Rename, TwoRenamesInFlightRollBackInTheirOrder) {
    // Two renames without an answer in between: Ada becomes Bertha with count 1, then Carla with
    // count 2.
    ASSERT_FALSE(acceptName("Bertha"));
    ASSERT_FALSE(acceptName("Carla"));
    ASSERT_EQ(data->myInfo.nameChangeCount, 2);
    // The first is refused: the second still stands, and the count drops by one.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::CHANGE_NAME, 3, Body())));
    // The answers carry no name, so they are matched to the requests in sending order. This one
    // belongs to Bertha. Carla stays, but the name to fall back on has to become Ada, or the next
    // refusal would bring back the refused Bertha.
    EXPECT_EQ(data->myInfo.name, "Carla");
    EXPECT_EQ(data->myInfo.nameChangeCount, 1);
    // The second is refused too: back to the name before both.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::CHANGE_NAME, 3, Body())));
    EXPECT_EQ(data->myInfo.name, kOldName);
    EXPECT_EQ(data->myInfo.nameChangeCount, 0);
    // An answer with nothing sent changes nothing.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::CHANGE_NAME, 3, Body())));
    EXPECT_EQ(data->myInfo.name, kOldName);
    // With no rename pending the count must stay at 0 and not fall to -1.
    EXPECT_EQ(data->myInfo.nameChangeCount, 0);
}

} // namespace
