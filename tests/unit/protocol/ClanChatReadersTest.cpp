// The clan and clan-chat replies read from the server's bytes: every field in its place, a short
// body at every cut and a lying count refused with nothing kept, the readers that read whatever
// the error byte, and the order in which the open troop requests join the chat history.
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Clan/ClanMemberReaders.h"
#include "Game/Network/Clan/ClanReplyReaders.h"
#include "Game/Network/Clan/CmdReceiveClanDetail.h"
#include "Game/Network/Mail/ClanChatReaders.h"
#include "Game/Network/Mail/CmdReceiveMailV3.h"
#include "Game/Network/Mail/MailCommands.h"
#include "support/AppFixture.h"
#include "support/ClanChatBytes.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// Feeds hand-built reply bytes to the clan and chat readers and looks at what they keep. A shared
// table from readers() drives the whole, cut, lying-count and error-byte tests through one common
// Outcome, while later tests build single readers and compare field by field. The last part checks
// the merge of requests into the history by its labels, and reads stored replies from disk. The
// fixture supplies the log that the refusal tests clear before each read and search after it.
class ClanChatReaders : public testing_support::AppFixture {};

// A reader's outcome on one payload: what readData said, and whether anything was kept.
struct Outcome {
    // The defaults describe a reader that refused its bytes and kept nothing.
    bool ok = false;
    bool complete = false;
    bool empty = true;
};

using ReadFn = std::function<Outcome(const std::vector<char>&)>;

// Erases the reader's type so that different classes fit in one table. R has to be named at the
// call, because it can't be deduced from a lambda passed as a std::function.
template <class R> ReadFn reader(std::function<bool(const R&)> isEmpty) {
    return [isEmpty](const std::vector<char>& bytes) {
        // The reader is built on the caller's bytes and dies within this call, so it never
        // outlives them.
        R r(bytes.data(), static_cast<int>(bytes.size()));
        Outcome o;
        // readData must run first: completeness and emptiness are asked of what it left behind.
        o.ok = r.readData();
        o.complete = r.isComplete();
        // Asked even when readData failed, which is how a reader that keeps half a body is caught.
        o.empty = isEmpty(r);
        return o;
    };
}

struct ReaderCase {
    // The error-byte test finds rows by this exact text, and the count test by the command, so a
    // changed name must be changed there too.
    const char* name;
    int command;
    Body body; // a success body
    ReadFn read;
};

// Builds the table afresh on each call. A reader added here is covered at once by the
// whole-and-cut test, while the other two tables need their own rows for it.
std::vector<ReaderCase> readers() {
    using namespace clan_chat_bytes;
    return {
        {"3003", clan_cmd::CREATE_CLAN, createClan(),
         reader<CmdReceiveCreateClan>([](const CmdReceiveCreateClan& r) { return r.clanId == 0; })},
        {"3004", clan_cmd::GET_CLAN, clanList(),
         reader<CmdReceiveClan>([](const CmdReceiveClan& r) { return r.clans.empty(); })},
        {"3018", clan_cmd::MEMBER_JOINED, userId(),
         reader<CmdReceivedUserID>([](const CmdReceivedUserID& r) { return r.userId == 0; })},
        {"3015", clan_cmd::REQUEST_TROOP_MSG, requestTroopMsg(),
         reader<CmdReceiveRequestTroopMsg>(
             [](const CmdReceiveRequestTroopMsg& r) { return r.userId == 0 && r.text.empty() && r.capacity == 0; })},
        {"3016", clan_cmd::DONATED_TROOP_MSG, donatedTroops(),
         reader<CmdReceiveDonatedTroopMsg>([](const CmdReceiveDonatedTroopMsg& r) {
             // Every field has to be unset for the result to count as empty, so a single id kept
             // from a refused body fails the test.
             return r.donorId == 0 && r.receiverId == 0 && r.troops.empty();
         })},
        {"3034", clan_cmd::CHANGE_HOLY, changeHoly(),
         reader<CmdReceiveChangeHoly>([](const CmdReceiveChangeHoly& r) { return r.godName.empty(); })},
        {"3013", clan_cmd::GET_REQUEST_TROOP, requestList(),
         reader<CmdReceivedGetRequestTroop>([](const CmdReceivedGetRequestTroop& r) { return r.requests.empty(); })},
        {"4002 shared replay", mail_cmd::CLAN_CHAT_LINE, chatLine(true),
         reader<CmdReceivedClanChatMsg>([](const CmdReceivedClanChatMsg& r) {
             // The share counts as well as the line: a replay id left over from a body cut inside
             // the share would make this false.
             return r.line.userId == 0 && r.line.text.empty() && r.line.share.replayId == 0;
         })},
        {"4003", mail_cmd::GET_CLAN_CHAT, history(),
         reader<CmdReceivedGetClanMsg>([](const CmdReceivedGetClanMsg& r) { return r.lines.empty() && !r.lastTime; })},
        {"4014", mail_cmd::GET_MAIL_V3, mailV3(),
         reader<CmdReceiveMailV3>([](const CmdReceiveMailV3& r) { return r.mails.empty(); })},
        {"4012", mail_cmd::NEW_MAIL, newMail(),
         reader<CmdReceiveNewMail>([](const CmdReceiveNewMail& r) { return r.mails.empty(); })},
        {"3027", clan_cmd::ONLINE_MEMBERS, onlineMembers(),
         reader<CmdReceiveOnlineMembers>([](const CmdReceiveOnlineMembers& r) { return r.userIds.empty(); })},
        {"3030", clan_cmd::JOIN_REQUESTS, joinRequests(),
         reader<CmdReceiveJoinRequests>([](const CmdReceiveJoinRequests& r) { return r.requests.empty(); })},
    };
}

// Copies the body without its last drop bytes, so a body of 10 cut by 3 keeps bytes 0 to 6.
Body cut(const Body& whole, size_t drop) {
    Body b;
    const std::vector<char>& bytes = whole.bytes();
    // Adding drop to i, rather than subtracting it from the size, avoids unsigned wraparound: a
    // drop beyond the size gives an empty body. The cast passes a byte such as 0xC8 as 200 even
    // where char is signed.
    for (size_t i = 0; i + drop < bytes.size(); ++i) b.byte(static_cast<unsigned char>(bytes[i]));
    return b;
}

TEST_F(ClanChatReaders, EverySuccessBodyIsReadWholeAndEveryCutOfItIsRefused) {
    for (const ReaderCase& c : readers()) {
        SCOPED_TRACE(c.name);
        // Error byte 0 marks success, which every reader in the table needs before it can be
        // expected to fill its fields.
        const Outcome whole = c.read(wire_bytes::reply(c.command, 0, c.body));
        EXPECT_TRUE(whole.ok);
        EXPECT_TRUE(whole.complete);
        // Guards the predicates: one that always answered empty would make the cut checks below
        // pass for nothing.
        EXPECT_FALSE(whole.empty);
        // Runs up to the full size, so the last round sends a reply with a header and no body at
        // all.
        for (size_t drop = 1; drop <= c.body.size(); ++drop) {
            SCOPED_TRACE("cut by " + std::to_string(drop));
            // Without this the message from an earlier cut would satisfy the log check below.
            log->clear();
            const Outcome o = c.read(wire_bytes::reply(c.command, 0, cut(c.body, drop)));
            EXPECT_FALSE(o.ok);
            EXPECT_FALSE(o.complete);
            EXPECT_TRUE(o.empty);
            EXPECT_TRUE(log->contains("short or malformed body"));
        }
    }
}

TEST_F(ClanChatReaders, CountsBeyondTheBytesAreRefusedBeforeAnythingIsMade) {
    struct Case {
        const char* name;
        int command;
        Body body;
    };
    // Each body promises more than it holds. The first claims 100000 clans and then ends; 3016
    // claims 200 troops and carries one; the 3004 row with two clans stops where their levels
    // should follow; the string rows announce 3000 or 900 characters ahead of a few bytes.
    const std::vector<Case> cases = {
        {"3004 clans", clan_cmd::GET_CLAN, Body().intv(100000)},
        {"3004 negative clans", clan_cmd::GET_CLAN, Body().intv(-1)},
        {"3004 levels missing", clan_cmd::GET_CLAN,
         Body().intv(2).intv(1).str("A").byte(1).byte(1).byte(1).intv(0).intv(2).str("B").byte(1).byte(1).byte(1).intv(
             0)},
        {"3016 troops", clan_cmd::DONATED_TROOP_MSG, Body().intv(1).intv(2).byte(200).str("ARM_1").byte(1).byte(1)},
        {"3013 requests", clan_cmd::GET_REQUEST_TROOP, Body().byte(250).intv(1).str("").dbl(1).byte(0).byte(0).byte(0)},
        {"3013 troops of a request", clan_cmd::GET_REQUEST_TROOP,
         Body().byte(1).intv(1).str("").dbl(1).byte(0).byte(5).byte(200).str("ARM_1").byte(1).shortv(1)},
        {"4003 lines", mail_cmd::GET_CLAN_CHAT, Body().byte(200).intv(1).str("").dbl(1).intv(0).dbl(0)},
        {"4003 a share cut short", mail_cmd::GET_CLAN_CHAT, Body().byte(1).intv(1).str("").dbl(1).intv(5).str("x")},
        {"a string longer than the body", clan_cmd::CHANGE_HOLY, Body().shortv(3000).str("ARM_1")},
        {"3027 members", clan_cmd::ONLINE_MEMBERS, Body().byte(3).intv(12).intv(14)},
        {"3030 requests", clan_cmd::JOIN_REQUESTS, Body().byte(2).intv(51).str("Kim").intv(9).intv(1200).str("")},
        {"3030 a name longer than the body", clan_cmd::JOIN_REQUESTS, Body().byte(1).intv(51).shortv(900).str("Kim")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const ReaderCase& r : readers()) {
            // Rows are matched by command, so a case is checked only if its command is also in
            // readers().
            if (r.command != c.command) continue;
            log->clear();
            const Outcome o = r.read(wire_bytes::reply(c.command, 0, c.body));
            EXPECT_FALSE(o.ok);
            // Records read before the bytes ran out must be dropped too: in the 3013 case with a
            // count of 250, one request is present, yet none may remain.
            EXPECT_TRUE(o.empty);
            EXPECT_TRUE(log->contains("short or malformed body"));
        }
    }
}

TEST_F(ClanChatReaders, SomeReadTheirBodyWhateverTheErrorByteAndTheOthersReadNone) {
    struct Case {
        const char* name;
        // True for a reader that parses its body even when the error byte reports a failure.
        bool readsBody;
    };
    // A failure with a success body: the readers that read always keep it, the others keep nothing.
    const std::vector<Case> cases = {
        {"3003", false}, {"3004", false}, {"3018", false}, {"3015", true},
        {"3016", false}, {"3034", false}, {"3013", true},  {"4002 shared replay", true},
        {"4003", false}, {"4014", false}, {"4012", false}, {"3027", false},
        {"3030", false},
    };
    // Built once and reused, since the inner loop walks the whole table for each case.
    const std::vector<ReaderCase> all = readers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const ReaderCase& r : all) {
            // The conversion to std::string compares the text; two const char pointers would
            // compare addresses. A name without an exact match checks nothing.
            if (std::string(r.name) != c.name) continue;
            // Any error byte other than 0 would do as the failure; the body stays a complete
            // success body, so what is kept depends on the reader alone.
            const Outcome o = r.read(wire_bytes::reply(r.command, 6, r.body));
            // Skipping the body is not a failure: readData succeeds for both kinds, and only the
            // kept fields tell them apart.
            EXPECT_TRUE(o.ok);
            EXPECT_EQ(!o.empty, c.readsBody);
            // Without a body a reader that reads always finds it short.
            if (c.readsBody) {
                // Confirms that such a reader really goes to the body, as the same error byte with
                // no bytes behind it is refused.
                EXPECT_FALSE(r.read(wire_bytes::reply(r.command, 6, Body())).ok);
            }
        }
    }
}

TEST_F(ClanChatReaders, AClanListTakesEachLevelByTheClansId) {
    // Kept in a named variable because the reader is given a pointer into it; a temporary would be
    // gone before readData runs.
    const std::vector<char> bytes = wire_bytes::reply(clan_cmd::GET_CLAN, 0, clan_chat_bytes::clanList());
    CmdReceiveClan r(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_TRUE(r.readData());
    // Has to stop the test on a wrong count, as the loop below indexes two clans.
    ASSERT_EQ(r.clans.size(), 2u);
    struct Want {
        int id;
        const char* name;
        int avatar, type, members, trophies, level;
    };
    // The levels come in another order, and one for a clan that is not listed changes nothing.
    const Want want[] = {{31, "Owls", 4, 1, 12, 3400, 0}, {32, "Ravens", 9, 3, 50, 900, 2}};
    // Order matters as well as content: the clans must stay in the order of the list, whatever
    // order their levels arrive in.
    for (size_t i = 0; i < 2; ++i) {
        const ClanInfoStruct& c = r.clans[i];
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(c.id, want[i].id);
        EXPECT_EQ(c.name, want[i].name);
        EXPECT_EQ(c.avatar, want[i].avatar);
        EXPECT_EQ(c.entryType, want[i].type);
        EXPECT_EQ(c.memberCount, want[i].members);
        EXPECT_EQ(c.clanTrophies, want[i].trophies);
        EXPECT_EQ(c.level, want[i].level);
    }
}

TEST_F(ClanChatReaders, SmallBodiesLandInTheirFields) {
    using namespace clan_chat_bytes;
    // Wraps a body as a success reply. Each block stores the result before building its reader,
    // which points into it.
    auto bytesOf = [](int command, const Body& b) { return wire_bytes::reply(command, 0, b); };
    {
        const auto b = bytesOf(clan_cmd::CREATE_CLAN, createClan());
        CmdReceiveCreateClan r(b.data(), static_cast<int>(b.size()));
        ASSERT_TRUE(r.readData());
        EXPECT_EQ(r.clanId, 901);
    }
    {
        // The same reader class serves both MEMBER_REMOVED here and MEMBER_JOINED in the table,
        // with the same body.
        const auto b = bytesOf(clan_cmd::MEMBER_REMOVED, userId());
        CmdReceivedUserID r(b.data(), static_cast<int>(b.size()));
        ASSERT_TRUE(r.readData());
        EXPECT_EQ(r.userId, 4242);
    }
    {
        const auto b = bytesOf(clan_cmd::REQUEST_TROOP_MSG, requestTroopMsg());
        CmdReceiveRequestTroopMsg r(b.data(), static_cast<int>(b.size()));
        ASSERT_TRUE(r.readData());
        EXPECT_EQ(r.userId, 12);
        EXPECT_EQ(r.donated, 5);
        EXPECT_EQ(r.capacity, 200);
        EXPECT_EQ(r.text, "need archers");
    }
    {
        const auto b = bytesOf(clan_cmd::DONATED_TROOP_MSG, donatedTroops());
        CmdReceiveDonatedTroopMsg r(b.data(), static_cast<int>(b.size()));
        ASSERT_TRUE(r.readData());
        EXPECT_EQ(r.donorId, 11);
        EXPECT_EQ(r.receiverId, 12);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments. The count 250 is above 127, so a byte read as signed would give -6.
        EXPECT_EQ(r.troops, (std::vector<TroopStruct>{{"ARM_1", 2, 3}, {"ARM_4", 250, 1}}));
    }
    {
        const auto b = bytesOf(clan_cmd::CHANGE_HOLY, changeHoly());
        CmdReceiveChangeHoly r(b.data(), static_cast<int>(b.size()));
        ASSERT_TRUE(r.readData());
        EXPECT_EQ(r.godName, "ARM_22");
    }
}

TEST_F(ClanChatReaders, TheMemberListsLandInTheirFields) {
    using namespace clan_chat_bytes;
    {
        const auto b = wire_bytes::reply(clan_cmd::ONLINE_MEMBERS, 0, onlineMembers());
        CmdReceiveOnlineMembers r(b.data(), static_cast<int>(b.size()));
        ASSERT_TRUE(r.readData());
        // Compares the whole vector, so a wrong order or an extra id fails as well.
        EXPECT_EQ(r.userIds, (std::vector<int>{12, 14}));
    }
    const auto b = wire_bytes::reply(clan_cmd::JOIN_REQUESTS, 0, joinRequests());
    CmdReceiveJoinRequests r(b.data(), static_cast<int>(b.size()));
    ASSERT_TRUE(r.readData());
    ASSERT_EQ(r.requests.size(), 2u);
    struct Want {
        int userId;
        const char* name;
        int level, trophies;
        const char* message;
    };
    // The second request has an empty message, which must still be read as a string of length 0
    // and leave nothing over from the first.
    const Want want[] = {{51, "Kim", 9, 1200, "let me in"}, {52, "Lu", 30, 2500, ""}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(want[i].name);
        const ClanJoinRequest& q = r.requests[i];
        EXPECT_EQ(q.userId, want[i].userId);
        EXPECT_EQ(q.name, want[i].name);
        EXPECT_EQ(q.level, want[i].level);
        EXPECT_EQ(q.trophies, want[i].trophies);
        EXPECT_EQ(q.message, want[i].message);
    }
}

TEST_F(ClanChatReaders, ChatLinesCarryTheShareOnlyWhenTheReplayIdIsAboveZero) {
    using clan_chat_bytes::chatLine;
    {
        const auto b = wire_bytes::reply(mail_cmd::CLAN_CHAT_LINE, 0, chatLine(true));
        CmdReceivedClanChatMsg r(b.data(), static_cast<int>(b.size()));
        ASSERT_TRUE(r.readData());
        // Nothing may be left unread: a reader that stopped before the end of the share could
        // still have the first fields right.
        EXPECT_EQ(r.getRemaining(), 0);
        EXPECT_TRUE(r.isShare());
        EXPECT_EQ(r.line.userId, 11);
        EXPECT_EQ(r.line.text, "look");
        EXPECT_EQ(r.line.kind, DataChat::kSharedReplay);
        // The expected share is compared as a whole, so a field not set here is expected to hold
        // its default.
        ReplayShareInfo want;
        want.replayId = 700;
        want.opponentName = "Bob";
        want.opponentClanName = "Ravens";
        want.opponentClanAvatar = 6;
        want.percent = 88;
        want.stars = 2;
        // A negative change, which fails if the value is read as unsigned.
        want.trophies = -12;
        want.attack = true;
        EXPECT_EQ(r.line.share, want);
    }
    {
        // Replay id 0: the line ends there.
        const auto b = wire_bytes::reply(mail_cmd::CLAN_CHAT_LINE, 0, chatLine(false));
        // The short form must also end with no bytes remaining, which shows that the reader did
        // not expect share fields after the id.
        CmdReceivedClanChatMsg r(b.data(), static_cast<int>(b.size()));
        ASSERT_TRUE(r.readData());
        EXPECT_EQ(r.getRemaining(), 0);
        EXPECT_FALSE(r.isShare());
        EXPECT_EQ(r.line.kind, DataChat::kMessage);
        EXPECT_EQ(r.line.text, "hello");
    }

    // The history holds both kinds of line in one reply. The shared line sits in the middle, so
    // reading too much or too little of its share would shift the third line and the last time.
    const auto b = wire_bytes::reply(mail_cmd::GET_CLAN_CHAT, 0, clan_chat_bytes::history());
    CmdReceivedGetClanMsg r(b.data(), static_cast<int>(b.size()));
    ASSERT_TRUE(r.readData());
    EXPECT_EQ(r.getRemaining(), 0);
    ASSERT_EQ(r.lines.size(), 3u);
    struct Want {
        int userId;
        const char* text;
        long long time;
        int kind;
        // Stays 0 for plain messages, so a share carried over from the line before would be seen.
        int replayId;
    };
    const Want want[] = {{11, "first", 100, DataChat::kMessage, 0},
                         {12, "shared", 200, DataChat::kSharedReplay, 701},
                         {11, "third", 300, DataChat::kMessage, 0}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(want[i].text);
        EXPECT_EQ(r.lines[i].userId, want[i].userId);
        EXPECT_EQ(r.lines[i].text, want[i].text);
        EXPECT_EQ(r.lines[i].time, want[i].time);
        EXPECT_EQ(r.lines[i].kind, want[i].kind);
        EXPECT_EQ(r.lines[i].share.replayId, want[i].replayId);
    }
    EXPECT_EQ(r.lines[1].share.opponentName, "Cy");
    EXPECT_EQ(r.lines[1].share.stars, 3);
    EXPECT_FALSE(r.lines[1].share.attack);
    // This value follows the lines, so it comes out right only if all three were read at their
    // exact lengths.
    EXPECT_EQ(r.lastTime, 1700000000);
}

// Requests arrive as DataChat lines, the same type as the history, which is what lets the merge
// below put both in one list.
TEST_F(ClanChatReaders, ARequestListMakesTroopRequestLines) {
    const auto b = wire_bytes::reply(clan_cmd::GET_REQUEST_TROOP, 0, clan_chat_bytes::requestList());
    CmdReceivedGetRequestTroop r(b.data(), static_cast<int>(b.size()));
    ASSERT_TRUE(r.readData());
    EXPECT_EQ(r.getRemaining(), 0);
    ASSERT_EQ(r.requests.size(), 2u);
    const DataChat& first = r.requests[0];
    EXPECT_EQ(first.kind, DataChat::kTroopRequest);
    EXPECT_EQ(first.userId, 12);
    EXPECT_EQ(first.text, "archers please");
    EXPECT_EQ(first.time, 150);
    EXPECT_EQ(first.donated, 10);
    EXPECT_EQ(first.capacity, 25);
    // The count is a short: 300 stays 300.
    EXPECT_EQ(first.donatedByMe, (std::vector<TroopStruct>{{"ARM_2", 300, 4}, {"ARM_1", 1, 2}}));
    EXPECT_EQ(r.requests[1].userId, 11);
    // An empty donation list must not take over the troops of the request before it.
    EXPECT_TRUE(r.requests[1].donatedByMe.empty());
}

// ---- the merge of the open requests into the history ------------------------------------

DataChat at(const char* label, long long time, int kind) {
    // Sets just the three fields the merge cases need; the label goes into the text, where the
    // test reads the resulting order back.
    DataChat l;
    l.text = label;
    l.time = time;
    l.kind = kind;
    return l;
}

// For each request in turn, the lines strictly earlier than it go first and then the request
// itself; the lines still left follow at the end. With lines at 1, 4, 6, 9 and requests at 5 and
// 7, a and b precede R1, c at 6 falls between, and d waits for the end.
TEST_F(ClanChatReaders, RequestsJoinTheHistoryAfterEveryEarlierLineAndBeforeEqualOrLaterOnes) {
    struct Line {
        const char* label;
        long long time;
    };
    struct Case {
        const char* name;
        std::vector<Line> history, requests;
        std::vector<std::string> want;
    };
    // The last case rules out a merge that compares only the front line: with lines at 8, 2, 9 and
    // a request at 5, such a merge would give R, a, b, c. Here b is taken from behind a, and a and
    // c keep their stored order after the request.
    const std::vector<Case> cases = {
        {"no history", {}, {{"R1", 5}, {"R2", 9}}, {"R1", "R2"}},
        {"no requests", {{"a", 1}, {"b", 2}}, {}, {"a", "b"}},
        {"a request before every line comes first", {{"a", 10}, {"b", 20}}, {{"R", 5}}, {"R", "a", "b"}},
        {"a line of the same time comes after the request", {{"a", 10}, {"b", 20}}, {{"R", 10}}, {"R", "a", "b"}},
        {"lines between requests",
         {{"a", 1}, {"b", 4}, {"c", 6}, {"d", 9}},
         {{"R1", 5}, {"R2", 7}},
         {"a", "b", "R1", "c", "R2", "d"}},
        {"every later line waits for the end", {{"a", 1}, {"b", 30}}, {{"R1", 5}, {"R2", 7}}, {"a", "R1", "R2", "b"}},
        {"earlier lines out of time order are taken in stored order",
         {{"a", 8}, {"b", 2}, {"c", 9}},
         {{"R", 5}},
         {"b", "R", "a", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DataChat> history, requests;
        // The two lists get different kinds, as they would from the readers, but the expected
        // order is stated by time and position alone.
        for (const Line& l : c.history) history.push_back(at(l.label, l.time, DataChat::kMessage));
        for (const Line& l : c.requests) requests.push_back(at(l.label, l.time, DataChat::kTroopRequest));
        std::vector<std::string> got;
        for (const DataChat& l : mergeClanChat(history, requests)) got.push_back(l.text);
        EXPECT_EQ(got, c.want);
    }
}

// ---- the loopback server's encodings -----------------------------------------------------

// A reply of the sample scenario as the loopback server's own encoder wrote it.
std::vector<char> scenarioSeed(const std::string& target, int command) {
    // The path is formed from the source directory, the target's folder and the command in
    // decimal. Binary mode keeps the bytes unchanged on platforms that translate line ends.
    std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/tests/fuzz/corpus/" + target + "/scenario_" +
                         std::to_string(command),
                     std::ios::binary);
    // A file that can't be opened gives an empty vector here, not an error; readsWhole turns that
    // into a failure.
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class R> bool readsWhole(const std::vector<char>& p) {
    R reply(p.data(), static_cast<int>(p.size()));
    // The order counts: an empty seed fails before any read, and the remaining bytes mean
    // something only after readData has succeeded. A reply with trailing bytes fails too.
    return !p.empty() && reply.readData() && reply.getRemaining() == 0;
}

TEST_F(ClanChatReaders, TheLoopbackServersClanAndChatRepliesReadWhole) {
    // The target names the corpus folder, so it has to match the one where that command's seed is
    // stored: clan replies in one, chat and mail in the other.
    EXPECT_TRUE(readsWhole<CmdReceiveClan>(scenarioSeed("reply_clan", clan_cmd::GET_CLAN)));
    // The clan detail reader has no row in the table above, so this stored reply is its one check
    // here.
    EXPECT_TRUE(readsWhole<CmdReceiveClanDetail>(scenarioSeed("reply_clan", clan_cmd::GET_CLAN_DETAIL)));
    EXPECT_TRUE(readsWhole<CmdReceivedGetRequestTroop>(scenarioSeed("reply_clan", clan_cmd::GET_REQUEST_TROOP)));
    EXPECT_TRUE(readsWhole<CmdReceivedGetClanMsg>(scenarioSeed("reply_chat_mail", mail_cmd::GET_CLAN_CHAT)));
    EXPECT_TRUE(readsWhole<CmdReceiveMailV3>(scenarioSeed("reply_chat_mail", mail_cmd::GET_MAIL_V3)));
}

} // namespace
