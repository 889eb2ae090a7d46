// The mail list replies byte by byte: 4014 with each mail's gifts inside it, 4012 with the gifts
// after the mails; which mail codes are kept and as what type; a short or lying body reaches no
// handler; the daily bonus reply.
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Mail/CmdReceiveMailV3.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "SessionCapture.h"
#include "support/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// One gift group as it goes on the wire. The readers flatten it to one item per pair: group 50
// with pairs (1, 3) and (2, 1) becomes the items 50/1/3 and 50/2/1, as type, level and count.
struct Gift {
    int group;
    std::vector<std::pair<int, int>> pairs; // (item, amount)
};

// Writes a gift list the way both replies carry it: an int count of groups, then for each group
// its number as a byte, an int count of pairs, and each pair as a byte item and an int amount. An
// empty list is just the count 0.
void gifts(Body& b, const std::vector<Gift>& list) {
    b.intv(static_cast<int>(list.size()));
    for (const Gift& g : list) {
        b.byte(g.group).intv(static_cast<int>(g.pairs.size()));
        for (auto [item, amount] : g.pairs) b.byte(item).intv(amount);
    }
}

// The source of one mail for either reply. The text in `body` decides its fate: what stands before
// the at sign is the code that the reader turns into a type or drops.
struct Mail {
    int id;
    std::string body;
    double send;
    std::vector<Gift> gifts;
};

// 4014: each mail with its gifts.
Body v3Body(const std::vector<Mail>& mails) {
    Body b;
    b.intv(static_cast<int>(mails.size()));
    for (const Mail& m : mails) {
        // The leading number is 70 + id, so it differs from the mail's id, which comes last. A
        // reader that mixed up the two would show at once: mail 31 leads with 101. The second time
        // lies 100 after the first for the same reason.
        b.intv(70 + m.id).str("title").str(m.body).dbl(m.send).dbl(m.send + 100);
        gifts(b, m.gifts);
        b.intv(m.id);
    }
    return b;
}

// 4012: each mail with pairs nobody reads, then (id, gifts) entries in `order`.
Body newMailBody(const std::vector<Mail>& mails, const std::vector<int>& order) {
    Body b;
    b.intv(static_cast<int>(mails.size()));
    for (const Mail& m : mails) {
        b.intv(70 + m.id).str("title").str(m.body).dbl(m.send).dbl(m.send + 100);
        // A count of one and its pair. The reader has to step over them by that count to reach the
        // id behind them.
        b.intv(1).byte(9).intv(9);
        b.intv(m.id);
    }
    // No count leads these entries. With an empty `order` the body ends right after the last mail,
    // which is how the case without gift entries is made.
    for (int index : order) {
        b.intv(mails[static_cast<size_t>(index)].id);
        gifts(b, mails[static_cast<size_t>(index)].gifts);
    }
    return b;
}

// The two fields that tell whether a mail was kept and under which type, so that whole lists can
// be compared in one expectation.
struct Kept {
    int id;
    int type;
};

std::vector<Kept> keptOf(const std::vector<DataNewMail>& mails) {
    std::vector<Kept> out;
    for (const DataNewMail& m : mails) out.push_back({m.id, m.type});
    return out;
}

// Both functions stand in the namespace of Kept so that argument-dependent lookup finds them: the
// vector comparison needs the operator, and GoogleTest uses PrintTo to show the values when an
// expectation fails.
bool operator==(const Kept& a, const Kept& b) { return a.id == b.id && a.type == b.type; }
void PrintTo(const Kept& k, std::ostream* out) { *out << "{" << k.id << ", " << k.type << "}"; }

// What is left of a reader once it is gone: its verdict and a copy of its mails.
struct Read {
    bool complete;
    std::vector<DataNewMail> mails;
    bool isComplete() const { return complete; }
};
// Runs one reader directly on a reply with error 0, without the dispatch and its handlers. `bytes`
// is declared before the reader because the reader is given a pointer into it, and the mails are
// copied out before both go.
template <class R> Read read(int command, const Body& body) {
    const std::vector<char> bytes = wire_bytes::reply(command, 0, body);
    R r(bytes.data(), static_cast<int>(bytes.size()));
    r.readData();
    return {r.isComplete(), r.mails};
}

class MailReplies : public reply_fixtures::SessionCapture {
protected:
    // The manager is created and the state set to 0 after the base set-up, so each test starts
    // from the same game state.
    void SetUp() override {
        SessionCapture::SetUp();
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
    }
    CityMgr* city() { return CityMgr::getInstance(); }
};

// Ten mails, one per form of the code. 7, 8, 9 and 11 become types 13, 14, 15 and 16 in both
// lists, and 12 becomes 17 only in the 4014 list. The codes 10 and 13, the text "x9@1" and the
// empty text are dropped without making the reply incomplete.
TEST_F(MailReplies, CodesBecomeTypesAndTheRegistrationMailIsKnownOnlyToTheFullList) {
    const std::vector<Mail> mails = {
        {1, "7@Zeus", 10, {}}, {2, "8@", 10, {}},  {3, "9@2", 10, {}}, {4, "10@1", 10, {}}, {5, "11@", 10, {}},
        {6, "12@5", 10, {}},   {7, "13@", 10, {}}, {8, "9", 10, {}},   {9, "x9@1", 10, {}}, {10, "", 10, {}}};
    const std::vector<Kept> common = {{1, 13}, {2, 14}, {3, 15}, {5, 16}};
    std::vector<Kept> full = common;
    full.push_back({6, 17});
    // Without an at sign the whole text is the code.
    full.push_back({8, 15});
    std::vector<Kept> fromNew = common;
    fromNew.push_back({8, 15});

    auto v3 = read<CmdReceiveMailV3>(mail_cmd::GET_MAIL_V3, v3Body(mails));
    EXPECT_TRUE(v3.isComplete());
    EXPECT_EQ(keptOf(v3.mails), full);
    auto fresh = read<CmdReceiveNewMail>(mail_cmd::NEW_MAIL, newMailBody(mails, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(fresh.isComplete());
    EXPECT_EQ(keptOf(fresh.mails), fromNew);
}

// Mail 32 has the code 10 and is dropped, yet it carries a gift. The two mails left must not pick
// that gift up: 31 stays without items, and 33 has exactly its own three.
TEST_F(MailReplies, FieldsAndGiftsOfEitherListLandOnTheirMail) {
    const std::vector<Mail> mails = {{31, "9@3", 1700000000, {}},
                                     {32, "10@", 5, {{50, {{1, 4}}}}},
                                     {33, "11@", 1700000050, {{50, {{1, 3}, {2, 1}}}, {53, {{1, 2}}}}}};
    // Shared by both readers, so they have to agree field by field. An ASSERT in a lambda leaves
    // only the lambda, so a failure on the first list does not keep the second from being checked.
    auto check = [](const std::vector<DataNewMail>& got) {
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].id, 31);
        EXPECT_EQ(got[0].secondNumber, 101);
        EXPECT_EQ(got[0].firstText, "title");
        EXPECT_EQ(got[0].secondText, "9@3");
        EXPECT_EQ(got[0].value1, 1700000000);
        EXPECT_EQ(got[0].value2, 1700000100);
        EXPECT_TRUE(got[0].items.empty());
        ASSERT_EQ(got[1].items.size(), 3u);
        const int expected[3][3] = {{50, 1, 3}, {50, 2, 1}, {53, 1, 2}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(got[1].items[static_cast<size_t>(i)].type, expected[i][0]);
            EXPECT_EQ(got[1].items[static_cast<size_t>(i)].level, expected[i][1]);
            EXPECT_EQ(got[1].items[static_cast<size_t>(i)].count, expected[i][2]);
        }
    };
    check(read<CmdReceiveMailV3>(mail_cmd::GET_MAIL_V3, v3Body(mails)).mails);
    // Entries out of order find their mail by id; the dropped mail's entry goes with it.
    check(read<CmdReceiveNewMail>(mail_cmd::NEW_MAIL, newMailBody(mails, {2, 1, 0})).mails);
}

TEST_F(MailReplies, TheRowReplacesTheListNewestFirstAndMarksTheInbox) {
    // One mail stands in the list beforehand, so the expected three show that the reply replaces
    // the list and does not add to it.
    city()->getMails() = {DataNewMail{}};
    const std::vector<Mail> mails = {{1, "8@", 100, {}}, {2, "9@1", 300, {}}, {3, "11@", 200, {}}};
    for (int command : {mail_cmd::GET_MAIL_V3, mail_cmd::NEW_MAIL}) {
        SCOPED_TRACE(command);
        // Cleared for each command; otherwise the mark set by the first reply would also satisfy
        // the check for the second.
        city()->setNewMessage(false);
        const Body body = command == mail_cmd::GET_MAIL_V3 ? v3Body(mails) : newMailBody(mails, {0, 1, 2});
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, 0, body)));
        // Ordered by send time, latest first: 300, 200, 100 gives the ids 2, 3, 1, whereas the
        // bodies carry them as 1, 2, 3.
        EXPECT_EQ(keptOf(city()->getMails()), (std::vector<Kept>{{2, 15}, {3, 16}, {1, 14}}));
        EXPECT_TRUE(city()->isNewMessage());
    }
}

TEST_F(MailReplies, AShortOrLyingBodyReachesNoHandler) {
    const std::vector<Mail> mails = {{1, "8@", 100, {{50, {{1, 2}}}}}};
    const std::vector<char> whole = wire_bytes::reply(mail_cmd::GET_MAIL_V3, 0, v3Body(mails));
    struct Case {
        const char* name;
        int command;
        std::vector<char> bytes;
    };
    Body lyingCount;
    // Promises a hundred million mails with nothing behind the count, so the count has to be
    // weighed against the bytes left before it is believed.
    lyingCount.intv(100000000);
    Body lyingGifts;
    // One well-formed mail whose single gift group claims 0x7fffffff pairs. At five bytes a pair,
    // that count multiplied out no longer fits a 32-bit int, so a length check done that way would
    // be fooled.
    lyingGifts.intv(1).intv(1).str("t").str("8@").dbl(1).dbl(2).intv(1).byte(50).intv(0x7fffffff);
    Body negative;
    negative.intv(-1);
    Body newWithoutEntries = newMailBody(mails, {});
    const std::vector<Case> cases = {
        {"4014 one byte short", mail_cmd::GET_MAIL_V3, std::vector<char>(whole.begin(), whole.end() - 1)},
        {"4014 count beyond the bytes", mail_cmd::GET_MAIL_V3, wire_bytes::reply(mail_cmd::GET_MAIL_V3, 0, lyingCount)},
        {"4014 gift count beyond the bytes", mail_cmd::GET_MAIL_V3,
         wire_bytes::reply(mail_cmd::GET_MAIL_V3, 0, lyingGifts)},
        {"4014 negative count", mail_cmd::GET_MAIL_V3, wire_bytes::reply(mail_cmd::GET_MAIL_V3, 0, negative)},
        {"4012 without its gift entries", mail_cmd::NEW_MAIL,
         wire_bytes::reply(mail_cmd::NEW_MAIL, 0, newWithoutEntries)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker mail. Finding it alone in the list afterwards, as {99, 0}, shows that neither a
        // part of the reply nor an empty list was stored.
        DataNewMail before;
        before.id = 99;
        city()->getMails() = {before};
        city()->setNewMessage(false);
        log->clear();
        // Delivery still answers true for a malformed body; what tells the cases apart is the
        // untouched city and the log line.
        ASSERT_TRUE(reply_fixtures::deliver(c.bytes));
        EXPECT_EQ(keptOf(city()->getMails()), (std::vector<Kept>{{99, 0}}));
        EXPECT_FALSE(city()->isNewMessage());
        EXPECT_TRUE(log->contains("short or malformed body"));
    }
}

TEST_F(MailReplies, ARefusedListChangesNothing) {
    DataNewMail before;
    before.id = 99;
    city()->getMails() = {before};
    // Error 4 comes with an empty body, so this must be settled by the error code before anyone
    // looks for a mail count.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(mail_cmd::GET_MAIL_V3, 4, Body())));
    EXPECT_EQ(city()->getMails().size(), 1u);
    EXPECT_TRUE(log->contains("==========Error code = 4======="));
}

TEST_F(MailReplies, TheDailyBonusTakesTheDaysAndLeadsTheInbox) {
    city()->getMessages() = {DataMessage{}};
    GameDataMgr::getInstance()->receivedLoginDays = {9, 9, 9, 9};
    Body b;
    // The day number 3, then a count of two, then the days 1 and 2. The four nines set before have
    // to vanish, not be added to.
    b.byte(3).byte(2).byte(1).byte(2);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::DAILY_BONUS, 0, b)));
    EXPECT_EQ(GameDataMgr::getInstance()->receivedLoginDays, (std::vector<int>{1, 2}));
    EXPECT_EQ(GameDataMgr::getInstance()->loginDayNumber, 3);
    // The inbox held one message, so a size of 2 with the id "-2" in front shows the bonus was put
    // ahead of it and the old one kept.
    ASSERT_EQ(city()->getMessages().size(), 2u);
    EXPECT_EQ(city()->getMessages()[0].id, "-2");
    EXPECT_EQ(city()->getMessages()[0].type, 2);
    EXPECT_EQ(city()->getMessages()[0].scope, "private");

    // Days counted beyond the bytes: nothing taken.
    Body lying;
    // Five days promised and one sent. The values from the first reply must stand, and the inbox
    // must not gain a second bonus message.
    lying.byte(3).byte(5).byte(1);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::DAILY_BONUS, 0, lying)));
    EXPECT_EQ(GameDataMgr::getInstance()->receivedLoginDays, (std::vector<int>{1, 2}));
    EXPECT_EQ(city()->getMessages().size(), 2u);
}

TEST_F(MailReplies, ARefusedDeletionOrGiftAsksForTheServersCopy) {
    struct Case {
        int command;
        int error;
        std::vector<int> asked;
    };
    // Success asks for nothing. A refused deletion asks for the mail list again; a refused gift
    // asks for the player first and then the mails, and the comparison holds that order too.
    const std::vector<Case> cases = {
        {mail_cmd::DELETE_MAIL, 0, {}},
        {mail_cmd::DELETE_MAIL, 5, {mail_cmd::GET_MAIL_V3}},
        {mail_cmd::RECEIVE_GIFT_IN_MAIL, 0, {}},
        {mail_cmd::RECEIVE_GIFT_IN_MAIL, 5, {player_cmd::GET_PLAYER_INFO, mail_cmd::GET_MAIL_V3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " error " + std::to_string(c.error));
        requests.clear();
        reports.clear();
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, c.error, Body())));
        EXPECT_EQ(requests, c.asked);
        // The report carries 0 even when the reply's error was 5, so these handlers' failures show
        // in the requests and not in the report.
        EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{c.command, 0}}));
    }
}

} // namespace
