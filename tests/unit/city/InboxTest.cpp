// The city controller's inbox: the message list body (time window, id and scope, bodies that are
// no list), the per-message seen keys and the inbox mark once per run, the local messages, the
// mail order, deleting a kind of mail with one request, and taking mail gifts (tournament
// uranium up to the storage's room, resource-island tickets).
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/MessageBoxProbe.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/Event/NewEventGUI.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/files/UserDefault.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::SentPacket;
using wire_bytes::Body;

// The text is taken as local time. A tm_isdst of -1 lets mktime work out whether summer time
// applies on that date; a fixed 0 or 1 could shift the result by an hour.
long long localTime(const char* text) {
    std::tm tm = Utility::stringToTM(text);
    tm.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&tm));
}

// Builds one entry of the list. Nothing is escaped, so the arguments must not hold quotes that
// would end a text early. extra goes in before the closing brace and has to begin with a comma.
std::string message(const std::string& id, const std::string& scope, const std::string& type, const std::string& start,
                    const std::string& end, const std::string& extra = "") {
    return "{\"id\": \"" + id + "\", \"scope\": \"" + scope + "\", \"type2\": \"" + type +
           "\", \"subject\": \"s\", \"msg\": \"m\", \"link\": \"\", \"starttime\": \"" + start + "\", \"endtime\": \"" +
           end + "\"" + extra + "}";
}

// A file that cannot be opened gives an empty text rather than an error.
std::string sampleText(const std::string& relative) {
    std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/resources/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A window wide open around the clock that SetUp sets, 2023-11-14 22:15:00.
const std::string kOpen = "2023-11-01 00:00:00";
const std::string kClose = "2023-12-31 23:59:59";

// Fixture for the inbox tests: a fixed clock and user, the two city panels the inbox code marks
// and animates, and a record of the packets sent.
class Inbox : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The result is not needed. The call is there so that the data manager exists before its
        // fields are set.
        data();
        GameDataMgr::gameState = 0;
        // Event notices are held back while payment is off, so the tests start with it on and one
        // test turns it off.
        GameDataMgr::paymentOn = true;
        GameDataMgr::newUpdate = false;
        // The user's id begins the keys under which messages are remembered as seen, as in
        // 7_public12.
        data()->myInfo.userId = 7;
        Utility::setCurTime(localTime("2023-11-14 22:15:00"));
        topLeft = CityGUITopLeft::create();
        right = CityGUIRight::create();
        screen->addChild(right);
        CityScreens::getInstance()->setCityGuiParts(nullptr, right, topLeft, nullptr, nullptr);
        testing_support::recordPackets(sent);
    }
    // The observer writes into sent, a member of this fixture, so it is removed before anything
    // else. One test also calls TearDown and SetUp itself between its cases, so the two must stay
    // a matching pair.
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static CityMgr* city() { return CityMgr::getInstance(); }
    // Reduces the inbox to id and scope, the pair that makes a message unique, in the order of the
    // list.
    std::vector<std::pair<std::string, std::string>> inbox() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const DataMessage& m : city()->getMessages()) out.emplace_back(m.id, m.scope);
        return out;
    }
    // value1 is what the mails are sorted by. The second text carries the rank for tournament
    // mails.
    static DataNewMail mail(int id, int type, int sortKey, const std::string& text = "") {
        DataNewMail m;
        m.id = id;
        m.type = type;
        m.value1 = sortKey;
        m.secondText = text;
        return m;
    }
    // A standing hero altar gives the uranium capacity.
    void uraniumCapacity(int capacity) {
        // The capacity is worked out from the objects in the list, so the altar has to be added
        // before updateMaxCapacity is called.
        auto* altar = new KQBarrack();
        altar->id = 900;
        altar->type = "KQB_1";
        altar->state = MapObject::kStateNormal;
        altar->capacity = capacity;
        data()->addToList(altar);
        data()->updateMaxCapacity();
    }

    CityGUITopLeft* topLeft = nullptr;
    CityGUIRight* right = nullptr;
    std::vector<SentPacket> sent;
};

using Ids = std::vector<std::pair<std::string, std::string>>;

TEST_F(Inbox, TheMessageListTakesWhatIsOpenNowOnceByIdAndScope) {
    // read is what takeMessageList returns: whether the body was a message list at all. A list
    // whose entries are all dropped still counts as read.
    struct Case {
        const char* name;
        std::string body;
        bool read;
        Ids inbox;
        int notices;
    };
    const std::string a = message("12", "public", "1", kOpen, kClose);
    // The clock stands at 22:15:00, so a message that ended at 22:14:59 and one that begins at
    // 22:15:01 miss it by a second each. Type 6 goes to the event notices instead of the inbox. A
    // time without its clock part, a thirteenth month or a mere word drops the entry. An id that
    // is a number reads as an empty text, while the entries 17 and null are skipped. The 200000
    // open brackets must be refused without using up the stack.
    const std::vector<Case> cases = {
        {"open now", "{\"data\": [" + a + "]}", true, {{"12", "public"}}, 0},
        {"ended, not begun",
         "{\"data\": [" + message("1", "public", "1", "2023-10-01 00:00:00", "2023-11-14 22:14:59") + ", " +
             message("2", "public", "1", "2023-11-14 22:15:01", kClose) + "]}",
         true,
         {},
         0},
        {"the same id and scope once, another scope again",
         "{\"data\": [" + a + ", " + a + ", " + message("12", "private", "2", kOpen, kClose) + "]}",
         true,
         {{"12", "public"}, {"12", "private"}},
         0},
        {"an event notice", "{\"data\": [" + message("14", "public", "6", kOpen, kClose) + "]}", true, {}, 1},
        {"text after the closing brackets",
         "{\"data\": [" + a + "]} ]} trailing {\"x\": 1}",
         true,
         {{"12", "public"}},
         0},
        {"closing brackets inside a text",
         "{\"data\": [" + message("3", "public", "1", kOpen, kClose, ", \"extra\": \"a ]} b\"") + "]}",
         true,
         {{"3", "public"}},
         0},
        {"malformed times",
         "{\"data\": [" + message("4", "public", "1", "2023-11-01", kClose) + ", " +
             message("5", "public", "1", kOpen, "2023-13-01 00:00:00") + ", " +
             message("6", "public", "1", kOpen, "soon") + "]}",
         true,
         {},
         0},
        {"wrong-typed members read as empty",
         "{\"data\": [{\"id\": 5, \"scope\": [], \"type2\": {}, \"starttime\": \"" + kOpen + "\", \"endtime\": \"" +
             kClose + "\"}, 17, null]}",
         true,
         {{"", ""}},
         0},
        {"an error page", "<html><body>502 Bad Gateway</body></html>", false, {}, 0},
        {"no list", "{\"error\": 1}", false, {}, 0},
        {"an empty body", "", false, {}, 0},
        {"deep nesting", "{\"data\": " + std::string(200000, '[') + "}", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Inbox, notices and log outlive a single call, so each case empties all three to see its
        // own result.
        city()->getMessages().clear();
        NewEventGUI::getInstance()->clearMessages();
        log->clear();
        EXPECT_EQ(city()->takeMessageList(c.body), c.read);
        EXPECT_EQ(inbox(), c.inbox);
        EXPECT_EQ(static_cast<int>(NewEventGUI::getInstance()->getMessages().size()), c.notices);
        // The body itself is never logged.
        EXPECT_FALSE(log->contains("Bad Gateway"));
        // The refusal is logged exactly when the body was not read.
        EXPECT_EQ(log->contains("is no message list"), !c.read);
    }
}

TEST_F(Inbox, EventNoticesWaitForPaymentAndAnEarlierMessageStays) {
    GameDataMgr::paymentOn = false;
    // The body is still read as a list although its notice is not shown.
    EXPECT_TRUE(city()->takeMessageList("{\"data\": [" + message("14", "public", "6", kOpen, kClose) + "]}"));
    EXPECT_TRUE(NewEventGUI::getInstance()->getMessages().empty());
    // A second list adds only what the inbox lacks.
    city()->getMessages().clear();
    const std::string a = message("12", "public", "1", kOpen, kClose);
    ASSERT_TRUE(city()->takeMessageList("{\"data\": [" + a + "]}"));
    ASSERT_TRUE(
        city()->takeMessageList("{\"data\": [" + a + ", " + message("13", "public", "1", kOpen, kClose) + "]}"));
    // Message 12 stands in both lists and is kept once, in its old place; 13 is added behind it.
    EXPECT_EQ(inbox(), (Ids{{"12", "public"}, {"13", "public"}}));
}

TEST_F(Inbox, EachMessageIsNewOnceUnderItsOwnersKey) {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    ASSERT_TRUE(city()->takeMessageList("{\"data\": [" + message("12", "public", "1", kOpen, kClose) + ", " +
                                        message("12", "private", "1", kOpen, kClose) + "]}"));
    // The key is the user's id, the scope and the message's id, so the two messages with id 12 are
    // remembered apart. The default of -1 tells a missing key from a stored value.
    EXPECT_EQ(defaults->getIntegerForKey("7_public12", -1), 1);
    EXPECT_EQ(defaults->getIntegerForKey("7_private12", -1), 1);
    EXPECT_TRUE(topLeft->isNotifyShown("buttonInbox"));
    // Counted once: nothing is new any more, until an update waits.
    EXPECT_EQ(city()->getNewMessageNumber(), 0);
    GameDataMgr::newUpdate = true;
    // A waiting update counts as one by itself, on top of the messages that are new.
    EXPECT_EQ(city()->getNewMessageNumber(), 1);
}

TEST_F(Inbox, TheInboxMarkShowsOncePerRun) {
    city()->showNewMessage();
    EXPECT_TRUE(topLeft->isNotifyShown("buttonInbox"));
    // Hidden by hand, so that a mark shown again by the calls below would be noticed.
    topLeft->hideNotify("buttonInbox");
    // Another reply with new messages, and a new mail list.
    ASSERT_TRUE(city()->takeMessageList("{\"data\": [" + message("20", "public", "1", kOpen, kClose) + "]}"));
    city()->showNewMessage();
    EXPECT_FALSE(topLeft->isNotifyShown("buttonInbox"));
}

TEST_F(Inbox, LocalMessagesCarryTheirTypeAsId) {
    city()->addMessageFirstTimeShareFB();
    city()->addMessageUpgradeTHEvent("Reach level 8");
    city()->addMessageForEventNote4();
    city()->addMessageFirstTimeShareFB();
    // Two of the four are the same sharing message: local messages are not checked for doubles the
    // way a received list is. The one removal further down takes out both.
    const std::vector<DataMessage>& list = city()->getMessages();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].id, "-4");
    EXPECT_EQ(list[1].msg, "Reach level 8");
    EXPECT_EQ(list[1].subject, localizedText("EVENT_TOWNHALL_LEVEL"));
    EXPECT_EQ(list[2].id, "-8");
    EXPECT_EQ(list[2].scope, "public");
    city()->removeMessageShareFB();
    EXPECT_EQ(inbox(), (Ids{{"-4", "private"}, {"-8", "public"}}));
}

TEST_F(Inbox, MailsGoLargestKeyFirstAndEqualKeysKeepTheirOrder) {
    // Because the ids are the positions before sorting, order reads as the old positions in their
    // new sequence.
    struct Case {
        std::vector<int> keys; // the mails' ids are their positions
        std::vector<int> order;
    };
    // In the third case the two 9s come first, from positions 1 and 3, and then the 2s from 0, 2
    // and 4. An unstable sort could mix up equal keys. The last case has a negative key, which
    // goes behind 0.
    const std::vector<Case> cases = {
        {{1, 3, 2}, {1, 2, 0}}, {{5, 5, 5}, {0, 1, 2}}, {{2, 9, 2, 9, 2}, {1, 3, 0, 2, 4}}, {{}, {}}, {{-1, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        std::vector<DataNewMail>& mails = city()->getMails();
        mails.clear();
        for (size_t i = 0; i < c.keys.size(); ++i) mails.push_back(mail(static_cast<int>(i), 14, c.keys[i]));
        city()->sortNewMail();
        std::vector<int> got;
        for (const DataNewMail& m : mails) got.push_back(m.id);
        EXPECT_EQ(got, c.order);
    }
}

TEST_F(Inbox, DeletingAKindSendsOneRequestWithEveryIdOfIt) {
    city()->getMails() = {mail(1, 14, 0), mail(2, 15, 0), mail(3, 14, 0), mail(4, 13, 0)};
    topLeft->showNotify("buttonInbox");
    // The argument is the id of a mail, not a type. Mail 3 is of type 14, so mails 1 and 3 go.
    city()->delAllMailWithType(3);
    ASSERT_EQ(testing_support::countOf(sent, mail_cmd::DELETE_MAIL), 1);
    // The number of ids comes first, then the ids in the order of the inbox.
    EXPECT_EQ(testing_support::lastOf(sent, mail_cmd::DELETE_MAIL)->body, Body().intv(2).intv(1).intv(3).bytes());
    EXPECT_EQ(city()->getMails().size(), 2u);
    // Mails 2 and 4 are left, so the mark stays. It goes once the inbox is empty, as checked
    // further down.
    EXPECT_TRUE(topLeft->isNotifyShown("buttonInbox"));
    // An id that is no mail deletes nothing and asks nothing.
    city()->delAllMailWithType(77);
    EXPECT_EQ(testing_support::countOf(sent, mail_cmd::DELETE_MAIL), 1);
    city()->delMail(2);
    city()->delMail(4);
    EXPECT_TRUE(city()->getMails().empty());
    EXPECT_FALSE(topLeft->isNotifyShown("buttonInbox"));
    // No ids: the count alone.
    ServerCommunication::getInstance()->sendDeleteMail({});
    EXPECT_EQ(testing_support::lastOf(sent, mail_cmd::DELETE_MAIL)->body, Body().intv(0).bytes());
}

TEST_F(Inbox, TournamentUraniumComesUpToTheStoragesRoom) {
    // asks tells whether the message box must appear, accept whether it is then confirmed, and
    // after is the uranium held at the end.
    struct Case {
        const char* name;
        std::string text;
        int uranium;
        int capacity;
        bool asks;
        bool accept;
        int after;
    };
    // The number behind the @ picks an entry of the bonus table 100, 300, 500. Rank 2 gives 500,
    // so 100 becomes 600. Rank 0, no rank, or one beyond the table gives the first entry, so 100
    // becomes 200; the long rank also exceeds a 32-bit int. With 900 of 1000 held, just 100 of the
    // 500 fit, so the player is asked first.
    const std::vector<Case> cases = {
        {"room for it all", "9@2", 100, 1000, false, false, 600},
        {"unranked", "9@0", 100, 1000, false, false, 200},
        {"no rank text", "9", 100, 1000, false, false, 200},
        {"nearly full, taken", "9@2", 900, 1000, true, true, 1000},
        {"nearly full, left", "9@2", 900, 1000, true, false, 900},
        {"a rank beyond the table", "9@99999999999", 100, 1000, false, false, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new stage, so that neither an open box nor an altar is left from the
        // one before.
        TearDown();
        SetUp();
        TopClanMgr::getInstance()->individualUraniumBonus = {100, 300, 500};
        uraniumCapacity(c.capacity);
        data()->setMoney("uranium", c.uranium);
        city()->getMails() = {mail(41, 15, 0, c.text), mail(42, 14, 0)};
        city()->receiveGiftInMail(41);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.showing, c.asks);
        if (c.asks) {
            EXPECT_EQ(box.title, localizedText("NOTIFY_TITLE"));
            EXPECT_NE(box.text.find(localizedText("Uranium")), std::string::npos);
            EXPECT_EQ(box.acceptLabel, localizedText("CONFIRM"));
            // Only the room that is left waits.
            EXPECT_EQ(city()->getPendingInboxUranium(), c.capacity - c.uranium);
            // Until the player agrees, the gift is not requested and the mail stays.
            EXPECT_EQ(testing_support::countOf(sent, mail_cmd::RECEIVE_GIFT_IN_MAIL), 0);
            // Without acceptance the box is simply left unanswered, and the uranium must stay at
            // 900.
            if (c.accept) {
                ASSERT_TRUE(testing_support::tapMessageBoxAccept());
                runFor(1.0);
            }
        }
        EXPECT_EQ(data()->getMoney("uranium"), c.after);
        // The gift is taken either at once, when it fits, or after the box was confirmed.
        const bool taken = !c.asks || c.accept;
        EXPECT_EQ(testing_support::countOf(sent, mail_cmd::RECEIVE_GIFT_IN_MAIL), taken ? 1 : 0);
        if (taken) {
            EXPECT_EQ(testing_support::lastOf(sent, mail_cmd::RECEIVE_GIFT_IN_MAIL)->body, Body().intv(41).bytes());
            EXPECT_EQ(city()->getMails().size(), 1u);
            // -1 means that no mail is waiting for an answer.
            EXPECT_EQ(city()->getPendingInboxMail(), -1);
        }
    }
}

TEST_F(Inbox, TheStorageTextIsFilledByReplacementWhateverElseItHolds) {
    // The usual English table without its line for this key; a line with several placeholders is
    // put in its place below.
    std::string table;
    std::istringstream sample(sampleText("common/localization_en"));
    for (std::string line; std::getline(sample, line);)
        if (line.rfind("\"OVER_LIMIT_STORAGE\"", 0) != 0) table += line + "\n";
    // Passed to a printf-style function, %n would write through an argument nobody gave and %d
    // would read one. Replacing the %s alone leaves both as plain text.
    table += "\"OVER_LIMIT_STORAGE\" = \"%s%n %d\";\n";
    useOwnResources();
    for (const char* part : {"tarn_gui", "common"}) copySampleResource(part);
    // Written after the copying, which would otherwise put the sample table back over this one.
    writeResource("common/localization_en", table);
    // Switching to another language and back has the changed English table read again.
    LanguageManager::getInstance()->setLanguage(LanguageManager::VIETNAMESE);
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    TopClanMgr::getInstance()->individualUraniumBonus = {500};
    // 50 held of 100 leaves room for 50 of the 500, so the box with the storage text has to
    // appear.
    uraniumCapacity(100);
    data()->setMoney("uranium", 50);
    city()->getMails() = {mail(41, 15, 0, "9@0")};
    city()->receiveGiftInMail(41);
    EXPECT_EQ(testing_support::shownMessageBox().text, localizedText("Uranium") + "%n %d");
}

TEST_F(Inbox, IslandGiftsGoToTheirCountersAndTheMailGoes) {
    ResIslandMgr* islands = ResIslandMgr::getInstance();
    // The counters start at 1 so that adding to them can be told from overwriting them.
    islands->goldTickets = 1;
    islands->elixirTickets = 1;
    islands->darkElixirTickets = 1;
    islands->swords = 1;
    DataNewMail gift = mail(52, 16, 0, "11@");
    // Kinds 50 to 53 go to gold, elixir, dark elixir and swords, so 1 + 3 = 4 gold tickets and 1 +
    // 2 = 3 swords. Kinds 7 and 54 match none of these counters and must leave them alone.
    for (auto [kind, amount] : std::vector<std::pair<int, int>>{{50, 3}, {51, 4}, {52, 5}, {53, 2}, {7, 9}, {54, 9}}) {
        DataInventoryItem item;
        item.type = kind;
        item.level = 1;
        item.count = amount;
        gift.items.push_back(item);
    }
    city()->getMails() = {gift};
    topLeft->showNotify("buttonInbox");
    city()->receiveGiftInMail(52);
    EXPECT_EQ(islands->goldTickets, 4);
    EXPECT_EQ(islands->elixirTickets, 5);
    EXPECT_EQ(islands->darkElixirTickets, 6);
    EXPECT_EQ(islands->swords, 3);
    EXPECT_EQ(testing_support::lastOf(sent, mail_cmd::RECEIVE_GIFT_IN_MAIL)->body, Body().intv(52).bytes());
    EXPECT_TRUE(city()->getMails().empty());
    EXPECT_FALSE(topLeft->isNotifyShown("buttonInbox"));
    // A mail already gone takes nothing again.
    city()->receiveGiftInMail(52);
    // The mail was removed when its gift was taken, so a second call finds no such id, sends
    // nothing and adds nothing.
    EXPECT_EQ(testing_support::countOf(sent, mail_cmd::RECEIVE_GIFT_IN_MAIL), 1);
    EXPECT_EQ(islands->goldTickets, 4);
}

TEST_F(Inbox, TheFirstTournamentMailIsFound) {
    city()->getMails() = {mail(1, 14, 0), mail(2, 15, 0), mail(3, 15, 0)};
    // Type 15 marks a tournament mail. The id of the first one in list order is returned, and -1
    // when there is none.
    EXPECT_EQ(city()->checkTopClanMessage(), 2);
    city()->getMails() = {mail(1, 14, 0)};
    EXPECT_EQ(city()->checkTopClanMessage(), -1);
}

TEST_F(Inbox, OnlyWebLinksAreOpened) {
    struct Case {
        const char* link;
        bool opened;
    };
    // Only http and https pass, in upper or lower case. A link without a scheme is refused too,
    // not completed.
    for (const Case& c : std::vector<Case>{{"https://example.org/a", true},
                                           {"HTTP://example.org/", true},
                                           {"javascript:alert(1)", false},
                                           {"file:///etc/passwd", false},
                                           {"intent://scan/#Intent;end", false},
                                           {"", false},
                                           {"example.org", false}}) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(CityMgr::openMessageLink(c.link), c.opened);
    }
}

TEST_F(Inbox, TheUraniumFliesToItsButtonAndPulsesIt) {
    city()->receiveUraniumEffect(0);
    // The flying uranium is a single child of the screen for as long as it moves, so the number of
    // children tells whether it is under way.
    const size_t before = screen->getChildren().size();
    city()->receiveUraniumEffect(1500);
    EXPECT_EQ(screen->getChildren().size(), before + 1);
    runFor(2.0);
    EXPECT_EQ(screen->getChildren().size(), before);
    // On arrival the effect is placed beside the button, under the same parent, and is found there
    // by its name.
    EXPECT_NE(right->getUraniumButton()->getParent()->getChildByName("uraniumArrival"), nullptr);
}

} // namespace
