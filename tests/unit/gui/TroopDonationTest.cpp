// Troop requests and donations from both ends: the request dialog's saved text and 3002, a
// member's second request replacing his first, the donation dialog's slots against the space
// left and the five-donation limit, one donation in flight until its notice; the replay share's
// dialog; and the army overview's counters, marks and removal (11015) or cancel.
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Battle/BattleTroopItem.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Clan/ClanRequestTroop.h"
#include "Game/GUIs/Clan/DonateTroopGui.h"
#include "Game/GUIs/Clan/ShareMessageGui.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Train/ArmyManagerGUI.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/Training/TrainingCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/files/UserDefault.h"
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/NoticeTexts.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"
#include "support/CityChatPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// The clock is fixed at this value in SetUp, so the times stamped by a request or a share can be
// compared exactly.
constexpr long long kNow = 1700000000;
constexpr int kMe = 11;
// Someone other than the logged-in user, so that his requests are ones kMe can donate to.
constexpr int kAsker = 12;
// One small and one big troop: with 3 left the first fits and the second does not.
constexpr const char* kTroopBase = R"({"ARM_1": {"housingSpace": 1}, "ARM_5": {"housingSpace": 5}})";
constexpr const char* kCastle =
    R"({"CLC_1": {"1": {"hitpoints": 1000, "troopCapacity": 10, "width": 3, "height": 3}}})";

// Sets up a logged-in clan member with a fixed clock, recorded packets and the city's chat panel.
// Tests act through the dialogs, deliver server messages by hand and then read the chat lines, the
// army and the recorded packets.
class TroopDonation : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::recordPackets(sent);
        Utility::setCurTime(kNow);
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        data->myInfo.userId = kMe;
        GameDataMgr::uId = kMe; // the per-user keys are the logged-in user's
        data->myInfo.clan.id = 5;
        testing_support::useConfig({{"TroopBase.json", kTroopBase}, {"ClanCastle.json", kCastle}});
        chat = testing_support::cityChatPanel();
    }
    // The recorder fills sent, a member of this fixture, so it is detached before the fixture
    // goes. The dialogs are single instances and are destroyed so that no text, slot or donation
    // in flight reaches the next test.
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DonateTroopGui::destroyInstance();
        ClanRequestTroop::destroyInstance();
        ShareMessageGui::destroyInstance();
        DialogStage::TearDown();
    }
    static bool deliver(int command, const Body& body) {
        return reply_fixtures::deliver(wire_bytes::reply(command, 0, body));
    }
    // Builds the body in wire order. Donated and capacity take one byte each, so the cases keep to
    // small numbers.
    static Body request(int user, int donated, int capacity, const std::string& text) {
        return Body().intv(user).byte(donated).byte(capacity).str(text);
    }
    // Tells of one troop type in one notice; the last byte is how many of it were given.
    static Body donation(int donor, int receiver, const char* type, int count) {
        return Body().intv(donor).intv(receiver).byte(1).str(type).byte(1).byte(count);
    }
    // Makes a chat line without any message, so the dialog's slots can be checked apart from the
    // delivery and the chat panel.
    static DataChat requestLine(int donated, int capacity, std::vector<TroopStruct> mine = {}) {
        DataChat line;
        line.kind = DataChat::kTroopRequest;
        line.userId = kAsker;
        line.donated = donated;
        line.capacity = capacity;
        line.donatedByMe = std::move(mine);
        return line;
    }
    ClanCastleObject* addCastle() {
        auto* castle = testing_support::addObject<ClanCastleObject>(60, "CLC_1");
        // Castle tests count on this 10: it is the capacity the overview shows, and ten troops of
        // housing 1 fill it.
        castle->castle.troopCapacity = 10;
        return castle;
    }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    // The donation dialog open on the asker's request of that 3015, with a castle to send through.
    DonateTroopGui* openOnRequest(const Body& requestBody) {
        addCastle();
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(deliver(clan_cmd::REQUEST_TROOP_MSG, requestBody));
        DonateTroopGui* dialog = DonateTroopGui::getInstance();
        // With no line to show, the dialog is returned unopened instead of reading past the end of
        // the list, and the test fails at its own check for isOpen or the sent packets.
        if (chat->getClanLines().empty()) return dialog;
        dialog->updateGui(chat->getClanLines()[0]);
        dialog->startDialog();
        runFor(0.5);
        return dialog;
    }

    // Grows over the whole test. Counts are therefore totals since SetUp unless a test clears the
    // list.
    std::vector<testing_support::SentPacket> sent;
    GameDataMgr* data = nullptr;
    ChatGui* chat = nullptr;
};

// ---- requests ------------------------------------------------------------------------------

TEST_F(TroopDonation, ASecondRequestReplacesTheFirstAndItsDonations) {
    data->troopList = {{"ARM_1", 10, 1}};
    ASSERT_TRUE(deliver(clan_cmd::REQUEST_TROOP_MSG, request(kAsker, 0, 20, "first")));
    // The donor is the player himself, so the notice must raise two things: the list of his own
    // donations, and the space filled, here 1 for a troop of housing 1.
    ASSERT_TRUE(deliver(clan_cmd::DONATED_TROOP_MSG, donation(kMe, kAsker, "ARM_1", 1)));
    ASSERT_EQ(chat->getClanLines().size(), 1u);
    EXPECT_EQ(Utility::getTotalDonated(chat->getClanLines()[0]), 1);
    EXPECT_EQ(chat->getClanLines()[0].donated, 1);

    ASSERT_TRUE(deliver(clan_cmd::REQUEST_TROOP_MSG, request(kAsker, 0, 20, "second")));
    // Still one line for this member: the new request took the place of the old one and was not
    // added after it.
    ASSERT_EQ(chat->getClanLines().size(), 1u);
    EXPECT_EQ(chat->getClanLines()[0].text, "second");
    EXPECT_TRUE(chat->getClanLines()[0].donatedByMe.empty()) << "the first request's donations went with it";
    EXPECT_EQ(chat->getClanLines()[0].donated, 0);
}

TEST_F(TroopDonation, TheRequestDialogSendsTheTextAndKeepsItPerUser) {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    const std::string key = "ASK_TROOP_MSG" + std::to_string(kMe);
    EXPECT_EQ(ClanRequestTroop::savedTextKey(), key);
    // UserDefault is kept on the device between runs, so a text left by an earlier run is blanked
    // first.
    defaults->setStringForKey(key.c_str(), "");
    ClanCastleObject* castle = addCastle();
    ClanRequestTroop* dialog = ClanRequestTroop::getInstance();
    ASSERT_NE(dialog, nullptr);
    dialog->startDialog();
    EXPECT_EQ(dialog->getText(), localizedText("L_DEFAULT_REQUEST_TROOP")) << "nothing saved: the default";

    dialog->setText("archers please");
    // Calls the button's handler directly. This one call sends the text, saves it under the user's
    // key, stamps the castle with the request time and shows the notice, all without waiting for a
    // reply.
    dialog->accept(nullptr, 0);
    const testing_support::SentPacket* asked = testing_support::lastOf(sent, clan_cmd::REQUEST_TROOP);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->body, Body().str("archers please").bytes());
    EXPECT_EQ(defaults->getStringForKey(key.c_str(), ""), "archers please");
    EXPECT_EQ(castle->lastRequestTime, kNow);
    EXPECT_TRUE(castle->isRequesting());
    ASSERT_FALSE(testing_support::noticeTexts().empty());
    EXPECT_EQ(testing_support::noticeTexts().back(), localizedText("ClanMsg0"));

    // Another player on this device has his own text.
    data->myInfo.userId = 77;
    GameDataMgr::uId = 77;
    // The text is read again at each startDialog, so the one dialog object shows the default to
    // user 77 and, back on user 11, the saved words.
    dialog->startDialog();
    EXPECT_EQ(dialog->getText(), localizedText("L_DEFAULT_REQUEST_TROOP"));
    data->myInfo.userId = kMe;
    GameDataMgr::uId = kMe; // the per-user keys are the logged-in user's
    dialog->startDialog();
    EXPECT_EQ(dialog->getText(), "archers please");
}

// ---- the donation dialog -------------------------------------------------------------------

TEST_F(TroopDonation, ASlotIsEnabledOnlyWhenItsTroopFitsTheSpaceLeft) {
    data->troopList = {{"ARM_1", 3, 1}, {"ARM_5", 2, 1}};
    // The space left is capacity less donated. An exact fit counts as fitting: 20 - 15 leaves 5,
    // which still takes the troop of housing 5.
    struct Case {
        int donated, capacity;
        bool smallEnabled, bigEnabled;
    };
    const Case cases[] = {
        {15, 20, true, true},   // 5 left
        {17, 20, true, false},  // 3 left
        {20, 20, false, false}, // full
    };
    DonateTroopGui* dialog = DonateTroopGui::getInstance();
    ASSERT_NE(dialog, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity - c.donated);
        dialog->updateGui(requestLine(c.donated, c.capacity));
        // The same dialog is filled once per case, so the count staying at two shows that a fill
        // replaces the slots and does not add to them.
        ASSERT_EQ(dialog->getSlots().size(), 2u);
        EXPECT_EQ(dialog->getSlots()[0]->getButton()->isEnabled(), c.smallEnabled);
        EXPECT_EQ(dialog->getSlots()[1]->getButton()->isEnabled(), c.bigEnabled);
        // A slot's tag is the base plus its place in the army list.
        EXPECT_EQ(dialog->getSlots()[0]->getTag(), DonateTroopGui::kSlotTagBase);
        EXPECT_EQ(dialog->getSlots()[1]->getTag(), DonateTroopGui::kSlotTagBase + 1);
    }
}

TEST_F(TroopDonation, EverySlotOfTheLastFillGoesEvenBeyondFifteenTypes) {
    std::vector<TroopStruct> army;
    // Slots are made per entry of the army list, so eighteen entries of one type are enough to go
    // past fifteen.
    for (int i = 0; i < 18; ++i) army.emplace_back("ARM_1", 1, 1);
    data->troopList = army;
    DonateTroopGui* dialog = DonateTroopGui::getInstance();
    dialog->updateGui(requestLine(0, 20));
    // Taken before the second fill, since that fill replaces the slots through which the holder is
    // reached.
    engine::Node* holder = dialog->getSlots().front()->getParent();
    ASSERT_NE(holder, nullptr);
    data->troopList = {{"ARM_1", 1, 1}};
    dialog->updateGui(requestLine(0, 20));
    // Counts the nodes under the holder and not getSlots, because a list of the right length would
    // not show old slots still hanging on the screen.
    int slotsLeft = 0;
    for (engine::Node* child : holder->getChildren())
        if (dynamic_cast<BattleTroopItem*>(child)) ++slotsLeft;
    EXPECT_EQ(slotsLeft, 1);
}

TEST_F(TroopDonation, TheSixthDonationIsRefused) {
    data->troopList = {{"ARM_1", 10, 1}};
    DonateTroopGui* dialog = openOnRequest(request(kAsker, 0, 30, "lots"));
    ASSERT_TRUE(dialog->isOpen());
    // In each pass the first tap sends a packet and the second is swallowed, because the donation
    // is in flight until the notice arrives. After pass k exactly k packets are out.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        dialog->donateTroop("ARM_1");
        dialog->donateTroop("ARM_1"); // a second tap before the notice
        EXPECT_EQ(sentCount(clan_cmd::DONATE_TROOP), k) << "one donation in flight";
        ASSERT_TRUE(deliver(clan_cmd::DONATED_TROOP_MSG, donation(kMe, kAsker, "ARM_1", 1)));
        EXPECT_FALSE(dialog->isDonating());
    }
    ASSERT_EQ(chat->getClanLines().size(), 1u);
    EXPECT_EQ(Utility::getTotalDonated(chat->getClanLines()[0]), 5);
    // Ten troops less five donations: the swallowed taps took nothing from the army.
    EXPECT_EQ(data->troopList[0].count, 5);
    runFor(0.5);
    EXPECT_FALSE(dialog->isOpen()) << "the dialog closes at five";
    for (BattleTroopItem* slot : dialog->getSlots()) EXPECT_FALSE(slot->getButton()->isEnabled());
    // The two calls differ in the last argument alone, the player's own donations. Five refuses
    // and four allows, although 30 - 5 leaves plenty of space in both.
    EXPECT_FALSE(DonateTroopGui::fits(1, 5, 30, 5));
    EXPECT_TRUE(DonateTroopGui::fits(1, 5, 30, 4));
}

TEST_F(TroopDonation, ADonationThatFillsTheRequestClosesTheDialogAndTheLine) {
    data->troopList = {{"ARM_5", 3, 1}};
    // The request starts with 5 of 10 filled, so one troop of housing 5 brings it to 10. The
    // dialog closes because the request is full, with the player's own count still at one.
    DonateTroopGui* dialog = openOnRequest(request(kAsker, 5, 10, "one more"));
    dialog->donateTroop("ARM_5");
    ASSERT_TRUE(deliver(clan_cmd::DONATED_TROOP_MSG, donation(kMe, kAsker, "ARM_5", 1)));
    runFor(0.5);
    EXPECT_TRUE(chat->getClanLines().empty());
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(TroopDonation, AnEmptyArmyKeepsTheDialogClosed) {
    data->troopList.clear();
    DonateTroopGui* dialog = DonateTroopGui::getInstance();
    dialog->updateGui(requestLine(0, 20));
    // With no troops to offer, startDialog shows a notice and leaves the dialog closed.
    dialog->startDialog();
    runFor(0.5);
    EXPECT_FALSE(dialog->isOpen());
    ASSERT_FALSE(testing_support::noticeTexts().empty());
    EXPECT_EQ(testing_support::noticeTexts().back(), localizedText("NeedArmyToAttack"));
}

// ---- sharing a replay ----------------------------------------------------------------------

TEST_F(TroopDonation, AShareClosedSendsNothingAndAnAcceptedOneSendsTheTextAsTyped) {
    // Any value other than kNow will do: it lets the test tell a time left alone from one written
    // again.
    data->lastShareTime = 5;
    ShareMessageGui* share = ShareMessageGui::getInstance();
    ASSERT_NE(share, nullptr);
    share->startShare(77, true);
    EXPECT_EQ(share->getText(), localizedText("L_SHARE_MSG_ATK"));
    share->close(nullptr, 0);
    EXPECT_EQ(sentCount(mail_cmd::SHARE_REPLAY), 0);
    EXPECT_EQ(data->lastShareTime, 5);

    struct Case {
        std::string typed, sent;
    };
    // An empty text goes out empty and is not swapped for the default, and 40 letters are cut to
    // the first 30.
    const Case cases[] = {{"look at this", "look at this"}, {"", ""}, {std::string(40, 'a'), std::string(30, 'a')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Otherwise lastOf could find the packet of the case before and hide that this one sent
        // nothing.
        sent.clear();
        share->startShare(77, true);
        // Comes after startShare, which puts the default text into the field.
        share->setText(c.typed);
        share->accept(nullptr, 0);
        const testing_support::SentPacket* shared = testing_support::lastOf(sent, mail_cmd::SHARE_REPLAY);
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(shared->body, Body().intv(77).str(c.sent).byte(1).bytes());
        EXPECT_EQ(data->lastShareTime, kNow);
    }
}

// ---- the army overview ---------------------------------------------------------------------

class ArmyOverview : public TroopDonation {
protected:
    // Leaves the player with five ARM_1 in his camp. The page is made last, because updateState
    // fills its rows from the data as it stands at that moment.
    void SetUp() override {
        TroopDonation::SetUp();
        testing_support::giveHousing(40, 5);
        // Set again after giveHousing, so that these two tables are the ones in force when the
        // page is filled.
        testing_support::useConfig({{"TroopBase.json", kTroopBase}, {"ClanCastle.json", kCastle}});
        page = ArmyManagerGUI::getInstane();
        page->updateState(1);
    }
    // The page goes first, while the game data and the stage it was built on are still there.
    void TearDown() override {
        ArmyManagerGUI::destroyInstance();
        TroopDonation::TearDown();
    }
    // A failed ASSERT leaves this helper and not the calling test, which runs on with the failure
    // recorded.
    void tapButton(fr::Button* button) const {
        ASSERT_NE(button, nullptr);
        page->onButtonClick(button, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    // Marks two troops on the single army item. The marks stay on the item: the army and the
    // server hear of them when the edit is confirmed.
    void markTwo() const {
        ASSERT_EQ(page->getArmyItems().size(), 1u);
        BattleTroopItem* item = page->getArmyItems()[0];
        item->onMinusButtonClick(nullptr, 0);
        item->onMinusButtonClick(nullptr, 0);
        ASSERT_EQ(item->getRemoved(), 2);
    }
    ArmyManagerGUI* page = nullptr;
};

TEST_F(ArmyOverview, ConfirmingTwoMarkedOfFiveSendsOneEntryAndLeavesThree) {
    tapButton(page->getEditButton());
    EXPECT_TRUE(page->isEditMode());
    markTwo();
    tapButton(page->getConfirmButton());
    EXPECT_FALSE(page->isEditMode());
    const testing_support::SentPacket* removed = testing_support::lastOf(sent, training_cmd::REMOVE_TROOP);
    ASSERT_NE(removed, nullptr);
    // Two marks on one type make one entry with a count of 2, not two entries.
    EXPECT_EQ(removed->body, Body().byte(1).str("ARM_1").shortv(2).bytes());
    // 5 - 2 = 3 at once: the page changes the local army itself, with no reply delivered.
    EXPECT_EQ(data->getTroopNumber("ARM_1"), 3);
    ASSERT_EQ(page->getArmyItems().size(), 1u);
    EXPECT_EQ(page->getArmyItems()[0]->getCount(), 3);
    EXPECT_EQ(page->rowState(ArmyManagerGUI::kArmyRow).count, 3);
}

TEST_F(ArmyOverview, ConfirmingAMarkedSpellSendsItAndTakesItOffTheList) {
    DataSpell lightning;
    lightning.type = "SPE_1";
    lightning.level = 1;
    lightning.count = 2;
    // A copy, so the two spells differ in type and count alone.
    DataSpell empty = lightning;
    empty.type = "SPE_2";
    empty.count = 0;
    // The empty spell stands first on purpose: the one item shown has index 0 on the page but
    // index 1 in this list, so mixing the two up would take the wrong spell.
    data->spellList = {empty, lightning};
    // The page was filled in SetUp, before these spells were there, so its spell items are built
    // again.
    page->setMagicScrollView();
    ASSERT_EQ(page->getSpellItems().size(), 1u) << "a spell with none brewed has no item";
    tapButton(page->getEditButton());
    page->getSpellItems()[0]->onMinusButtonClick(nullptr, 0);
    tapButton(page->getConfirmButton());
    const testing_support::SentPacket* removed = testing_support::lastOf(sent, training_cmd::REMOVE_SPELL);
    ASSERT_NE(removed, nullptr);
    // A spell's count goes out as one byte, where a troop's count takes a short.
    EXPECT_EQ(removed->body, Body().byte(1).str("SPE_1").byte(1).bytes());
    EXPECT_EQ(sentCount(training_cmd::REMOVE_TROOP), 0) << "no troop was marked";
    // Confirming lowers the marked spell from 2 to 1 and clears out entries with none left in the
    // same step.
    ASSERT_EQ(data->spellList.size(), 1u) << "the empty spell is dropped";
    EXPECT_EQ(data->spellList[0].type, "SPE_1");
    EXPECT_EQ(data->spellList[0].count, 1);
}

// The edit button works as a toggle: the first tap starts the edit, the second leaves it and drops
// the marks. The confirm button is the way out that sends.
TEST_F(ArmyOverview, CancellingTheEditSendsNothingAndDropsTheMarks) {
    tapButton(page->getEditButton());
    markTwo();
    tapButton(page->getEditButton()); // cancel
    EXPECT_FALSE(page->isEditMode());
    EXPECT_EQ(sentCount(training_cmd::REMOVE_TROOP), 0);
    EXPECT_EQ(data->getTroopNumber("ARM_1"), 5);
    ASSERT_EQ(page->getArmyItems().size(), 1u);
    EXPECT_EQ(page->getArmyItems()[0]->getRemoved(), 0);
}

TEST_F(ArmyOverview, TheCountersShowTheRowsAndTheCastleRowOnlyWithACastle) {
    struct Case {
        int used, capacity;
        bool complete;
    };
    for (const Case& c : {Case{200, 220, false}, Case{220, 220, true}}) {
        SCOPED_TRACE(c.used);
        // A troop of housing 1, so the number of troops equals the space used and can be set
        // against the camp's capacity.
        data->troopList = {{"ARM_1", c.used, 1}};
        auto* camp = dynamic_cast<ArmyCampObject*>(data->getBuilding(-10)); // giveHousing's camp
        ASSERT_NE(camp, nullptr);
        camp->armyCamp.capacity = c.capacity;
        // Works out the counters again from the data without filling the lists. 200 of 220 is not
        // complete, 220 of 220 is.
        page->setLabel();
        const ArmyManagerGUI::RowState& army = page->rowState(ArmyManagerGUI::kArmyRow);
        EXPECT_EQ(army.count, c.used);
        EXPECT_EQ(army.capacity, c.capacity);
        EXPECT_EQ(army.complete, c.complete);
        EXPECT_EQ(layout_widgets::labelText(page->getRoot(), "L_USER_ARMY"),
                  localizedText("L_USER_ARMY") + " " + std::to_string(c.used) + "/" + std::to_string(c.capacity));
    }
    // No castle: its row is hidden and the ask does nothing.
    EXPECT_FALSE(page->rowState(ArmyManagerGUI::kCastleRow).shown);
    tapButton(page->getAskButton());
    // Asks for the dialog that exists now; getInstance would make one and so defeat the check.
    EXPECT_EQ(ClanRequestTroop::getCurInstance(), nullptr);

    ClanCastleObject* castle = addCastle();
    castle->troops = {{"ARM_1", 4, 1}};
    // The castle was added after the page was filled, so its row appears with this update.
    page->updateState(1);
    const ArmyManagerGUI::RowState& guild = page->rowState(ArmyManagerGUI::kCastleRow);
    EXPECT_TRUE(guild.shown);
    // Four troops of housing 1 take 4 of the 10 that addCastle allows.
    EXPECT_EQ(guild.count, 4);
    EXPECT_EQ(guild.capacity, 10);
    EXPECT_EQ(page->getCastleItems().size(), 1u);

    // A full castle says so instead of asking.
    castle->troops = {{"ARM_1", 10, 1}};
    // The page is not updated after the castle is filled, so the notice shows that the tap looks
    // at the castle's troops as they are now.
    tapButton(page->getAskButton());
    EXPECT_EQ(testing_support::noticeTexts().back(), localizedText("CLAN_CASTLE_FULL"));
}

TEST_F(ArmyOverview, AHeroStillHealingIsLeftOut) {
    auto* king = testing_support::addObject<KQBarrack>(70, "KQB_1");
    ASSERT_EQ(data->getKingOject("KQB_1"), king);
    king->maxHitPoints = 100;
    // No healing over time, so the hit points set in each case hold whatever the clock says.
    king->regenPerSecond = 0;
    king->markTime = kNow;
    const struct {
        float hitPoints;
        size_t listed;
    } cases[] = {{50, 0}, {99.5f, 0}, {100, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hitPoints);
        king->hitPointsAtMark = c.hitPoints;
        page->setHeroScrollView();
        EXPECT_EQ(page->getHeroItems().size(), c.listed);
    }
    // Runs after the last case, with the hero at full hit points: the row counts the altar and
    // still does not become complete.
    page->setLabel();
    EXPECT_EQ(page->rowState(ArmyManagerGUI::kHeroRow).count, 1) << "the altar counts, healed or not";
    EXPECT_FALSE(page->rowState(ArmyManagerGUI::kHeroRow).complete);
}

TEST_F(ArmyOverview, TheWaitAfterARequestCountsDownInMinutesAndSeconds) {
    const struct {
        long long seconds;
        // Minutes are not padded and seconds take two digits: 425 is 7 times 60 plus 5, so "7:05".
        // Below zero the text stays at "0:00", as when the wait is already over.
        const char* text;
    } cases[] = {{1200, "20:00"}, {425, "7:05"}, {69, "1:09"}, {10, "0:10"}, {0, "0:00"}, {-3, "0:00"}};
    for (const auto& c : cases) EXPECT_EQ(ArmyManagerGUI::waitText(c.seconds), c.text) << c.seconds;

    ClanCastleObject* castle = addCastle();
    // Requested at this very moment, so the whole wait is left and the label starts at 20:00, or
    // 1200 seconds.
    castle->lastRequestTime = kNow;
    page->updateState(1);
    EXPECT_FALSE(page->getAskButton()->isEnabled()) << "waiting";
    EXPECT_EQ(layout_widgets::labelText(page->getRoot(), "lb_time_remain_asktroop"), "20:00");
    // One second past the end of the wait. The button comes back with the next updateState, which
    // compares the castle's request time with the clock.
    Utility::setCurTime(kNow + ClanCastleObject::kRequestWait + 1);
    page->updateState(1);
    EXPECT_TRUE(page->getAskButton()->isEnabled());
}

} // namespace
