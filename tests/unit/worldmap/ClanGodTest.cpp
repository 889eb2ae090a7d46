// The clan's god: the change window's prices and the god in use, the uranium test of a change,
// and a first choice that the clan takes only on the server's yes.
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/LocalisedTexts.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/ChooseGodGUI.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using layout_widgets::hostedButton;
using layout_widgets::labelText;

// Drives the choice of a god through its dialogs on a test stage and reads the outcome from
// labels, the message box, the recorded packets and the clan record in GameDataMgr. Each test
// starts with a clan of level 5 that has the god ARM_14 and 300 uranium, under a config where a
// change costs 300. A change goes through openChange and chooseGod and asks in a message box; a
// first choice needs an empty godName and setChangeGod(false), and asks in ConfirmGodGUI.
class ClanGod : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::recordPackets(sent);
        // The price stands in the fifth entry of the clan array, which goes with the level 5 set
        // below; the four empty entries only hold the places of the levels before it.
        testing_support::useConfig({{"WorldMap.json", R"({"clan": [{}, {}, {}, {}, {"costChangeHoly": 300}]})"}});
        // Dropped once the config is in place, so the next getInstance makes a new manager and
        // keeps nothing from an earlier test.
        WorldMapMgr::destroyInstance();
        ClanInfoStruct& clan = GameDataMgr::getInstance()->myInfo.clan;
        clan.id = 5;
        clan.level = 5;
        clan.godName = "ARM_14";
        clan.uranium = 300;
    }
    void TearDown() override {
        // The observer records into `sent`, a member of this fixture, so it must be unhooked
        // before the fixture goes.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    static ClanInfoStruct& clan() { return GameDataMgr::getInstance()->myInfo.clan; }
    ChooseGodGUI* openChange() {
        ChooseGodGUI* choose = ChooseGodGUI::getInstance();
        // Set on every opening, because the window is a shared instance that other tests here open
        // with false.
        choose->setChangeGod(true);
        choose->startDialog();
        return choose;
    }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    std::vector<testing_support::SentPacket> sent;
};

TEST_F(ClanGod, TheGodInUseDoesNotReactAndTheOthersShowThePrice) {
    ChooseGodGUI* choose = openChange();
    // ARM_14, the god from SetUp, is Hera with button 1; Zeus has button 0 and Ares button 2.
    EXPECT_EQ(labelText(choose->getRoot(), "L_SELECT_HERA"), localizedText("IN_USED"));
    EXPECT_FALSE(hostedButton(choose->getRoot(), "btn_choose_god_1")->isEnabled());
    for (const char* other : {"L_SELECT_ZEUS", "L_SELECT_ARES"}) {
        SCOPED_TRACE(other);
        // The price is a child node with tag 360 hung on the label, so the label's own text has to
        // be empty.
        EXPECT_EQ(labelText(choose->getRoot(), other), "");
        EXPECT_NE(layout_widgets::find(choose->getRoot(), other)->getChildByTag(360), nullptr);
    }
    EXPECT_TRUE(hostedButton(choose->getRoot(), "btn_choose_god_0")->isEnabled());
}

TEST_F(ClanGod, AChangeAsksWhenTheClanHasThePriceAndRefusesOneUraniumLess) {
    struct Case {
        int uranium;
        bool asks;
    };
    for (const Case& c : {Case{300, true}, Case{299, false}}) {
        SCOPED_TRACE(c.uranium);
        clan().uranium = c.uranium;
        ChooseGodGUI* choose = openChange();
        choose->chooseGod(hostedButton(choose->getRoot(), "btn_choose_god_0"), 0);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        ASSERT_TRUE(box.showing);
        if (c.asks) {
            EXPECT_EQ(box.text, "Change the clan's god to Zeus?");
            ASSERT_TRUE(testing_support::tapMessageBoxAccept());
            // One second of frames, 60 steps of 1/60 s, passes between the accepting tap and the
            // count of packets.
            for (int i = 0; i < 60; ++i) step(1.f / 60);
            EXPECT_EQ(sentCount(clan_cmd::CHANGE_HOLY), 1);
        } else {
            EXPECT_EQ(box.text, localizedText("NOT_ENGOUH_URANIUM"));
            // Still the one packet of the 300 row: `sent` is not cleared between the rows, so this
            // count depends on their order.
            EXPECT_EQ(sentCount(clan_cmd::CHANGE_HOLY), 1);
        }
        for (int i = 0; i < 60; ++i) step(1.f / 60);
    }
}

TEST_F(ClanGod, AFirstChoiceIsTheClansOnlyOnTheServersYes) {
    clan().godName.clear();
    ChooseGodGUI* choose = ChooseGodGUI::getInstance();
    choose->setChangeGod(false);
    choose->startDialog();
    EXPECT_EQ(labelText(choose->getRoot(), "L_SELECT_ZEUS"), localizedText("L_SELECT"));
    choose->chooseGod(hostedButton(choose->getRoot(), "btn_choose_god_2"), 0);
    ConfirmGodGUI* confirm = ConfirmGodGUI::getCurInstance();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(labelText(confirm->getRoot(), "L_CONFIRM_CHOOSE_GOD"), "Choose Ares as the clan's god?");
    confirm->accept(nullptr, 0);
    const testing_support::SentPacket* chosen = testing_support::lastOf(sent, clan_cmd::CHOOSE_GOD);
    ASSERT_NE(chosen, nullptr);
    // Nothing is written ahead of the answer. The name is still empty after the packet and after
    // the reply with 4; only the reply with 0 brings ARM_15 into the clan record.
    EXPECT_EQ(clan().godName, "");
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(clan_cmd::CHOOSE_GOD, 4, wire_bytes::Body())));
    EXPECT_EQ(clan().godName, "");
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(clan_cmd::CHOOSE_GOD, 0, wire_bytes::Body().str("ARM_15"))));
    EXPECT_EQ(clan().godName, "ARM_15");
}

// Only the first %s gives way to the god's name, while %n, the second %s and %d come out as
// written. A printf-style call would look for arguments that nobody passes.
TEST_F(ClanGod, TheGodsNameIsFilledByReplacementWhateverElseTheLocalisedTextHolds) {
    useOwnResources();
    for (const char* part : {"json", "tarn_gui", "common"}) copySampleResource(part);
    // Written after the copies, so that no copied file can replace the altered table.
    writeResource("common/localization_en",
                  testing_support::englishTableWith(
                      {{"ChangeGodQuestion", "%s%n %s %d?"}, {"L_CONFIRM_CHOOSE_GOD", "%s%n %s %d!"}}));
    // Read again: a language is loaded when it changes.
    LanguageManager::getInstance()->setLanguage(LanguageManager::VIETNAMESE);
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    // Makes sure the altered table is the one in use; with any other text the checks below would
    // say nothing about the placeholders.
    ASSERT_EQ(localizedText("ChangeGodQuestion"), "%s%n %s %d?");

    ChooseGodGUI* choose = openChange();
    choose->chooseGod(hostedButton(choose->getRoot(), "btn_choose_god_0"), 0);
    EXPECT_EQ(testing_support::shownMessageBox().text, "Zeus%n %s %d?");
    for (int i = 0; i < 60; ++i) step(1.f / 60);

    clan().godName.clear();
    choose = ChooseGodGUI::getInstance();
    choose->setChangeGod(false);
    choose->startDialog();
    choose->chooseGod(hostedButton(choose->getRoot(), "btn_choose_god_2"), 0);
    ConfirmGodGUI* confirm = ConfirmGodGUI::getCurInstance();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(labelText(confirm->getRoot(), "L_CONFIRM_CHOOSE_GOD"), "Ares%n %s %d!");
}

} // namespace
