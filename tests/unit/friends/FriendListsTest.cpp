// The friend lists, the messages and the invitation lists below the screens: what each reply
// makes of them, what goes to the server and when, and what the player is told.
#include "Engine/Utility/Utility.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Friends/FriendActions.h"
#include "Game/Friends/FriendConfig.h"
#include "Game/Friends/FriendFacebookData.h"
#include "Game/Friends/FriendInGameData.h"
#include "Game/Friends/FriendPontixData.h"
#include "Game/Friends/FriendsOfflineData.h"
#include "Game/Friends/InviteFriendsData.h"
#include "Game/Friends/MessageData.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/FriendsView.h"
#include "support/AppFixture.h"
#include "support/CityData.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// 2026-01-01 12:00 local (UTC+7 in the fixture).
constexpr long long kNoon = 1767225600LL + 5 * 3600;

// Takes the place of the dialogs and keeps the texts in order, short notices apart from message
// boxes. The tests compare them with text keys such as INVITE_FAIL.
class Dialogs : public DialogsView {
public:
    std::vector<std::string> notices;
    std::vector<std::string> boxes;
    void popUpNotify(const std::string& text, const engine::Color3B&) override { notices.push_back(text); }
    // Title, button text and callback are dropped. The callback is not run, so a box is recorded
    // as if the player had left it unanswered.
    void showMessage(const std::string&, const std::string& text, const std::string&, std::function<void()>,
                     bool) override {
        boxes.push_back(text);
    }
};

// Records what the friend screens would be asked to show, so the lists can be tested without any
// window.
class Friends : public FriendsView {
public:
    std::vector<std::vector<DataInventoryItem>> rewards;
    std::vector<int> written;
    // Counts the calls whatever their flag says, so a test reads it as how often the notice was
    // touched.
    int notice = 0;
    void showReward(const std::vector<DataInventoryItem>& items) override { rewards.push_back(items); }
    void writeMessageTo(int uid) override { written.push_back(uid); }
    void showFriendNotice(bool) override { ++notice; }
};

// Fixture for the friend data below the screens. Replies go in through deliver, requests come out
// in sent, and the two recording views catch what the player would see. The data classes are
// singletons reached through getInstance, so the tests hold no objects of their own beyond the
// views and the packets.
class FriendLists : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The views are installed before any reply is delivered, since a reply may raise a notice
        // at once.
        DialogsView::install(&dialogs);
        FriendsView::install(&friends);
        ServerCommunication::getInstance();
        testing_support::recordPackets(sent);
        GameDataMgr::getInstance();
        // The player's own id. The messenger test sends a record with this uid to see it left out.
        GameDataMgr::uId = 7;
        // Noon leaves twelve hours to local midnight, so a test reaches the next day by adding 12
        // * 3600.
        Utility::setCurTime(kNoon);
    }
    void TearDown() override {
        // The recorder writes into sent, a member of this fixture, so it is detached before the
        // rest is taken down.
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }
    int count(int command) const { return testing_support::countOf(sent, command); }
    // The body of the newest packet of that command, or an empty one when none was sent. A missing
    // packet then fails a comparison with a filled body and does not crash the test.
    std::vector<char> last(int command) const {
        const testing_support::SentPacket* p = testing_support::lastOf(sent, command);
        return p ? p->body : std::vector<char>();
    }
    // The error comes last and defaults to 0, a success. The result tells that the reply was
    // handled, which also holds for replies whose content is refused.
    static bool deliver(int command, const Body& body, int error = 0) {
        return reply_fixtures::deliver(wire_bytes::reply(command, error, body));
    }
    // A 16002 record for that messenger id.
    static Body& record(Body& b, const std::string& id, int uid, int townHall = 5) {
        return b.str(id).intv(uid).str("p" + id).intv(20).intv(900).byte(townHall).dbl(1.7e9).intv(0);
    }
    // A bare JSON array of n players with consecutive numeric ids, all marked as using the app: n
    // = 2 gives ids 1 and 2. The lists turn these numbers into strings, so the records are matched
    // with "1" and "2".
    static std::string messengerFriends(int n, int from = 1) {
        std::string json = "[";
        for (int i = 0; i < n; ++i)
            json += std::string(i ? "," : "") + R"({"userId": )" + std::to_string(from + i) + R"(, "usingApp": true})";
        return json + "]";
    }
    // The ids a 16002 request asked for: its count byte.
    int askedIn(const std::vector<char>& body) const { return body.empty() ? -1 : static_cast<unsigned char>(body[0]); }

    // The views are members, so they stay alive through the whole of TearDown.
    Dialogs dialogs;
    Friends friends;
    std::vector<testing_support::SentPacket> sent;
};

// 120 messenger friends who play: 50 ids, then 50 more only once the answer came and a row
// within 15 of the end of the playing friends is built, then the last 20.
TEST_F(FriendLists, MessengerRecordsAreAskedFiftyAtATimeOneRequestAtATime) {
    FriendPontixData* list = FriendPontixData::getInstance();
    FriendPontixData::data = messengerFriends(120);
    list->onGetFriendData();
    // The delivery is taken out of the static string, so the same text is not read twice.
    EXPECT_TRUE(FriendPontixData::data.empty());
    ASSERT_EQ(count(friend_cmd::PONTIX_FRIENDS), 1);
    EXPECT_EQ(askedIn(last(friend_cmd::PONTIX_FRIENDS)), 50);
    // The first 50 are still unanswered, so even a built row must not start a second request.
    list->rowBuilt(0);
    EXPECT_EQ(count(friend_cmd::PONTIX_FRIENDS), 1) << "nothing while one is pending";

    int asked = 0;
    // After the three replies asked stands at 50, 100 and 120, the total of ids asked so far.
    for (int batch : {50, 50, 20}) {
        SCOPED_TRACE(batch);
        Body b;
        b.byte(batch);
        // The messenger ids start at 1 and the uids at 1000, so id "1" belongs to uid 1000, the
        // pair looked up at the end.
        for (int i = 0; i < batch; ++i) record(b, std::to_string(asked + i + 1), 1000 + asked + i);
        asked += batch;
        ASSERT_TRUE(deliver(friend_cmd::PONTIX_FRIENDS, b));
        EXPECT_EQ(list->getPlayingFriends().size(), static_cast<size_t>(asked));
        const int before = count(friend_cmd::PONTIX_FRIENDS);
        // With 50 friends loaded, row 34 asks nothing and row 35 brings the next request. Both
        // sides of the limit are tried after every batch.
        list->rowBuilt(asked - 16);
        EXPECT_EQ(count(friend_cmd::PONTIX_FRIENDS), before) << "a row far from the end asks nothing";
        list->rowBuilt(asked - 15);
        if (asked < 120) {
            ASSERT_EQ(count(friend_cmd::PONTIX_FRIENDS), before + 1);
            // 100 of the 120 ids are used up after the second batch, so the last request holds the
            // remaining 20.
            EXPECT_EQ(askedIn(last(friend_cmd::PONTIX_FRIENDS)), asked == 100 ? 20 : 50);
        } else {
            EXPECT_EQ(count(friend_cmd::PONTIX_FRIENDS), before) << "every id was asked";
        }
    }
    EXPECT_GT(list->getDayEnd(), kNoon);
    EXPECT_EQ(list->friendToPontixID(1000), "1");
}

// Four ids are asked for and five records come back. The player himself, a friend already in the
// in-game list, a repeated record and an id that was not requested must all stay out, which leaves
// uid 3003 alone.
TEST_F(FriendLists, TheOwnAccountAndInGameFriendsAreNotMessengerFriends) {
    FriendInGameData::getInstance()->setFriends({[] {
        InGameDunmarchUser u;
        u.userId = 2002;
        return u;
    }()});
    FriendPontixData* list = FriendPontixData::getInstance();
    FriendPontixData::data = messengerFriends(4);
    list->onGetFriendData();
    Body b;
    b.byte(5);
    record(b, "1", GameDataMgr::uId);
    record(b, "2", 2002);
    record(b, "3", 3003);
    record(b, "3", 3003);  // listed twice
    record(b, "99", 9900); // not asked for
    ASSERT_TRUE(deliver(friend_cmd::PONTIX_FRIENDS, b));
    ASSERT_EQ(list->getPlayingFriends().size(), 1u);
    EXPECT_EQ(list->getPlayingFriends()[0].uid, 3003);
    // The index points into the list of friends using the app, counted from 0, so messenger id "3"
    // is at 2. Ids there are emptied and entries not erased, which keeps such indexes valid.
    EXPECT_EQ(list->getPlayingFriends()[0].pontixIndex, 2);
    EXPECT_EQ(list->getFriendsUsingApp()[0].userId, "") << "the own account's messenger id is emptied";
    // The in-game friend is kept out of the playing list but keeps his messenger id, unlike the
    // own account.
    EXPECT_EQ(list->getFriendsUsingApp()[1].userId, "2");
    EXPECT_EQ(list->getFriendsUsingApp()[2].userId, "") << "the second record of a friend empties his id";

    // A friend who becomes an in-game friend leaves the messenger list.
    auto inGame = FriendInGameData::getInstance()->getFriends();
    InGameDunmarchUser u;
    u.userId = 3003;
    inGame.push_back(u);
    // The in-game list has to hold 3003 before removeFriendInGame runs, because that list decides
    // who leaves.
    FriendInGameData::getInstance()->setFriends(inGame);
    list->removeFriendInGame();
    EXPECT_TRUE(list->getPlayingFriends().empty());
}

// The count byte says three but one record follows. The reply is dropped as a whole, including the
// record that could be read, and the pending flag is cleared, since otherwise no later request
// could go out.
TEST_F(FriendLists, ARecordsReplyThatLiesAboutItsCountChangesNothingAndFreesTheRequest) {
    FriendPontixData* list = FriendPontixData::getInstance();
    FriendPontixData::data = messengerFriends(3);
    list->onGetFriendData();
    ASSERT_TRUE(list->isRequestPending());
    Body b;
    b.byte(3);
    record(b, "1", 1001);
    ASSERT_TRUE(deliver(friend_cmd::PONTIX_FRIENDS, b));
    EXPECT_TRUE(list->getPlayingFriends().empty());
    EXPECT_FALSE(list->isRequestPending());
    EXPECT_TRUE(log->contains("does not fit"));
}

TEST_F(FriendLists, TheInGameListIsSortedByTownHallHighestFirstAndAnEqualLevelStays) {
    Body b;
    b.intv(5);
    // Levels 4 and 9 both occur twice, so the expected order also covers how equal levels come
    // out. Uid 2 is the one row with a clan.
    const struct {
        int uid;
        int townHall;
        int clan;
    } rows[] = {{1, 4, 0}, {2, 9, 3}, {3, 4, 0}, {4, 9, 0}, {5, 6, 0}};
    for (const auto& r : rows) {
        b.intv(r.uid).str("n").intv(10).intv(100).intv(r.townHall).intv(r.clan);
        // The clan's avatar and name follow only when the clan id is not 0. Writing them for a row
        // without a clan would shift every record after it.
        if (r.clan) b.byte(12).str("clan");
    }
    ASSERT_TRUE(deliver(friend_cmd::GAME_FRIENDS, b));
    std::vector<int> order;
    for (const auto& f : FriendInGameData::getInstance()->getFriends()) order.push_back(f.userId);
    // Selection by strictly higher levels: position 0 takes 2, then 4; position 2 takes 5; then
    // the swaps leave 3 before 1.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 5, 1, 3}));
    EXPECT_EQ(FriendInGameData::getInstance()->getFriends()[0].clanAvatar, 12);
    EXPECT_EQ(FriendInGameData::getInstance()->getFriends()[0].clanName, "clan");

    ASSERT_TRUE(deliver(friend_cmd::GAME_FRIENDS, Body().intv(0)));
    EXPECT_TRUE(FriendInGameData::getInstance()->getFriends().empty()) << "none: the list empties";
}

// A gift is found by town hall key and then by index into that key's array. Each entry maps a type
// to its inner keys and counts.
TEST_F(FriendLists, GiftTablesAreReadByTownHallKeyWithoutTypeOneHundredAndOne) {
    // The keys stand in text order, with "10" ahead of "4", so town hall 4 must be found by its
    // key and not by its place in the object.
    const std::string json = R"({"helpGift": {
        "1": [{"16": {"1": 100}}],
        "10": [{"17": {"1": 0, "2": 300}, "101": {"1": 5}}, {"0": {"1": 2}}],
        "4": [{"16": {"1": 400}}]}})";
    // Town hall 12 uses the table of 10 and town hall 0 that of 1. For 12 at index 0, type 17 has
    // a 0 that is skipped and a 300 that counts, and type 101 is left out. Index 2 is past the two
    // entries of "10" and -1 is before them; both give an empty list.
    const struct {
        int townHall;
        int index;
        std::vector<std::pair<int, int>> items; // type, count
    } cases[] = {
        {12, 0, {{17, 300}}}, {10, 1, {{0, 2}}}, {0, {0}, {{16, 100}}}, {4, 0, {{16, 400}}}, {12, 2, {}}, {12, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.townHall) + "/" + std::to_string(c.index));
        std::vector<std::pair<int, int>> got;
        for (const auto& i : friend_config::giftOf(json, friend_config::kHelpGift, c.townHall, c.index))
            got.emplace_back(i.type, i.count);
        EXPECT_EQ(got, c.items);
    }
    EXPECT_EQ(friend_config::townHallKey(12), "10");
    EXPECT_EQ(friend_config::townHallKey(0), "1");
}

TEST_F(FriendLists, InvitationAndCallBackGiftsOutsideTheirTablesShowNothing) {
    // The packaged tables hold three entries for every key.
    for (int index : {-1, 3, 1000}) {
        SCOPED_TRACE(index);
        // An index outside the table is still a handled reply, so deliver returns true while no
        // reward window opens.
        ASSERT_TRUE(deliver(friend_cmd::INVITE_GIFT, Body().intv(index)));
        ASSERT_TRUE(deliver(friend_cmd::OFFLINE_GIFT, Body().intv(index)));
        EXPECT_TRUE(friends.rewards.empty());
    }
    // 0 and 2 are the first and last index of a three-entry table, and each reply opens one reward
    // window.
    ASSERT_TRUE(deliver(friend_cmd::INVITE_GIFT, Body().intv(0)));
    ASSERT_TRUE(deliver(friend_cmd::OFFLINE_GIFT, Body().intv(2)));
    EXPECT_EQ(friends.rewards.size(), 2u);
    // An error reply carries no index, so the error has to be looked at before the body is read.
    // Each command has its own notice.
    ASSERT_TRUE(deliver(friend_cmd::INVITE_GIFT, Body(), 4));
    ASSERT_TRUE(deliver(friend_cmd::OFFLINE_GIFT, Body(), 4));
    EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"INVITE_FAIL", "CALL_OFFLINE_FAIL"}));
}

// ---- messages ----

Body& newMessage(Body& b, int sender, int time) { return b.intv(sender).str("s").str("hello").dbl(time); }
// The layout of a pushed message with the gift's index in the place of the text.
Body& newGift(Body& b, int sender, int gift, int time) { return b.intv(sender).str("g").intv(gift).dbl(time); }

// 50 messages, 3 gifts and 60 more messages arrive one by one. The limit of 50 applies to the
// entries that are not gifts, so 60 of the 110 messages fall out and the gifts stay.
TEST_F(FriendLists, PushedMessagesKeepFiftyNonGiftEntriesAndEveryGift) {
    MessageData* m = MessageData::getInstance();
    for (int i = 0; i < 50; ++i) {
        Body b;
        ASSERT_TRUE(deliver(friend_cmd::NEW_MESSAGE, newMessage(b, i, 1000 + i)));
    }
    for (int i = 0; i < 3; ++i) {
        Body b;
        ASSERT_TRUE(deliver(friend_cmd::NEW_GIFT, newGift(b, 500 + i, 0, 900 + i)));
    }
    for (int i = 0; i < 60; ++i) {
        Body b;
        ASSERT_TRUE(deliver(friend_cmd::NEW_MESSAGE, newMessage(b, 100 + i, 2000 + i)));
    }
    const auto& list = m->getMessages();
    // countMsg looks at the first n entries: with true it counts the messages and other entries
    // that are not gifts, with false the gifts.
    EXPECT_EQ(m->countMsg(static_cast<int>(list.size()), true), 50);
    EXPECT_EQ(m->countMsg(static_cast<int>(list.size()), false), 3);
    EXPECT_EQ(list.front().kind, FriendMessage::kGift);
    // The senders of the second run are 100 to 159, so the newest is 100 + 59.
    EXPECT_EQ(list.back().senderId, 159);
    // The oldest messages went: the first kept is the 11th of the sixty pushed.
    int firstMessage = -1;
    for (const auto& e : list)
        if (e.kind == FriendMessage::kMessage) {
            firstMessage = e.senderId;
            break;
        }
    // Fifty kept out of the senders 100 to 159 begin at 110, and all fifty of the first run are
    // gone.
    EXPECT_EQ(firstMessage, 110);
    EXPECT_TRUE(m->isUnread());
    EXPECT_GT(friends.notice, 0);
}

TEST_F(FriendLists, AGiftIsClaimedByItsPlaceAmongTheGiftsAndAnExpiredOneIsOnlyRemoved) {
    MessageData* m = MessageData::getInstance();
    // Starts a fresh list in which a text follows each gift, so gift i stands at position 2 * i.
    // The texts make the place in the list differ from the place among the gifts.
    auto gifts = [&](int n, int time) {
        m->resetData();
        for (int i = 0; i < n; ++i) {
            FriendMessage g;
            g.kind = FriendMessage::kGift;
            g.giftId = 0;
            g.senderId = i;
            g.time = time;
            m->append(g);
            FriendMessage text;
            text.senderId = 100 + i;
            m->append(text);
        }
    };
    // The third of three gifts (position 4 among gifts and messages).
    gifts(3, static_cast<int>(kNoon - 60));
    m->onButtonClick(4, kNoon);
    // Position 4 is the third gift, so the claim carries 2, its place among the gifts counted from
    // 0. Sending 4 would name a gift that does not exist.
    EXPECT_EQ(last(friend_cmd::MESSAGE_ACTION), Body().byte(2).bytes());
    // The reward is shown at the click, with no answer delivered yet.
    EXPECT_EQ(friends.rewards.size(), 1u);
    EXPECT_EQ(m->countMsg(100, false), 2);

    // After the first is removed, the last is the second gift.
    gifts(3, static_cast<int>(kNoon - 60));
    m->onButtonClick(0, kNoon);
    // With the first gift gone the list is text, gift, text, gift, text. The last gift has moved
    // from position 4 to 3 and is now the second one, hence the 1 in the claim.
    m->onButtonClick(3, kNoon);
    EXPECT_EQ(last(friend_cmd::MESSAGE_ACTION), Body().byte(1).bytes());

    // 86,391 s old: out of time, removed without a claim.
    sent.clear();
    // The two ages, 86391 s and 86389 s, enclose the limit: a gift stops being claimable about ten
    // seconds before a full day has passed.
    gifts(1, static_cast<int>(kNoon - 86391));
    EXPECT_TRUE(MessageData::isExpired(m->getMessages()[0], kNoon));
    m->onButtonClick(0, kNoon);
    EXPECT_EQ(count(friend_cmd::MESSAGE_ACTION), 0);
    EXPECT_EQ(m->countMsg(100, false), 0);
    // The younger gift is only tested for its age and is not clicked.
    gifts(1, static_cast<int>(kNoon - 86389));
    EXPECT_FALSE(MessageData::isExpired(m->getMessages()[0], kNoon));
}

// Sender 41 is in the in-game list and sender 40 is not. A click on a plain message opens the
// reply dialog for 41 and gives a notice for 40.
TEST_F(FriendLists, AReplyToAPlayerNoLongerAFriendOpensNoDialogAndTheNameIsNoFormat) {
    FriendInGameData::getInstance()->setFriends({[] {
        InGameDunmarchUser u;
        u.userId = 41;
        return u;
    }()});
    MessageData* m = MessageData::getInstance();
    FriendMessage gone;
    gone.senderId = 40;
    // A name is chosen by a player and must go into the notice as plain text. Used as a printf
    // format, this one would read arguments that were not passed, and %n would write to memory.
    gone.senderName = "%s%n%d";
    FriendMessage friendMsg;
    friendMsg.senderId = 41;
    m->append(gone);
    m->append(friendMsg);
    m->onButtonClick(0, kNoon);
    m->onButtonClick(1, kNoon);
    EXPECT_EQ(friends.written, std::vector<int>{41});
    ASSERT_EQ(dialogs.notices.size(), 1u);
    // Only the start is compared, since the sender's name may follow the text.
    EXPECT_EQ(dialogs.notices[0].find("L_UnFriend_No_Message"), 0u);
}

// The list is put together from three replies: messages with attack reports, friend requests, and
// the day's gifts. Each is delivered by hand here, in the order in which the requests go out or
// become possible.
TEST_F(FriendLists, TheMessageListLoadsMessagesReportsRequestsAndTheDaysGifts) {
    MessageData* m = MessageData::getInstance();
    m->loadData();
    EXPECT_EQ(count(friend_cmd::GET_MESSAGES), 1);
    EXPECT_EQ(count(friend_cmd::GIFT_INFO), 1);
    Body msgs;
    msgs.byte(2);
    // The integer after the name tells the two records apart. With 0 it is a plain message; with
    // another value, 77 in the next record, it is an attack report, and two more integers, stars
    // and percentage, stand before the time.
    msgs.intv(1).str("a").intv(0).str("hi").dbl(300).intv(11);
    msgs.intv(2).str("b").intv(77).str("note").intv(3).intv(88).dbl(100).intv(12);
    ASSERT_TRUE(deliver(friend_cmd::GET_MESSAGES, msgs));
    // The friend requests are asked for once the messages have arrived, not by loadData itself.
    EXPECT_EQ(count(friend_cmd::FRIEND_REQUESTS), 1);
    ASSERT_TRUE(deliver(friend_cmd::FRIEND_REQUESTS, Body().byte(1).intv(3).str("c").str("add me").dbl(200)));
    Body gifts;
    // The 4 is the number of invitations made today, and the 2 counts the friends already given a
    // gift, 50 and 51. The later 1 counts the gifts received, here one from player 5 with time 50.
    gifts.byte(4).byte(1).byte(2).intv(50).intv(51).byte(1).intv(5).str("d").intv(0).dbl(50);
    ASSERT_TRUE(deliver(friend_cmd::GIFT_INFO, gifts));
    std::vector<int> kinds;
    for (const auto& e : m->getMessages()) kinds.push_back(e.kind);
    // The entries arrive with times 300, 100, 200 and 50 and end up oldest first: gift 50, report
    // 100, request 200, message 300.
    EXPECT_EQ(kinds, (std::vector<int>{FriendMessage::kGift, FriendMessage::kAttackReport,
                                       FriendMessage::kFriendRequest, FriendMessage::kMessage}));
    EXPECT_EQ(m->getMessages()[1].stars, 3);
    EXPECT_EQ(m->getMessages()[1].destroyPercent, 88);
    EXPECT_EQ(FriendPontixData::getInstance()->getGiftedToday(), (std::vector<int>{50, 51}));
    EXPECT_EQ(FriendPontixData::getInstance()->getInvitesToday(), 4);

    // Deleting the report sends its id; declining the request waits for 16015.
    m->doDeleteMsg(1);
    EXPECT_EQ(last(friend_cmd::DELETE_MESSAGE), Body().intv(1).intv(12).bytes());
    // The report is gone at once, so the same position 1 now holds the friend request. Its packet
    // has the sender's id and a 0 for no.
    m->doDeleteMsg(1);
    EXPECT_EQ(last(friend_cmd::ANSWER_FRIEND_REQUEST), Body().intv(3).byte(0).bytes());
    ASSERT_TRUE(deliver(friend_cmd::ANSWER_FRIEND_REQUEST, Body().intv(3)));
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"L_Friend_Respone_No"});
    // The gift and the plain message remain; the request left with the server's answer.
    EXPECT_EQ(m->getMessages().size(), 2u);
}

// ---- invitations ----

class Invitations : public FriendLists {
protected:
    // The invitation tests use the whole base fixture and add a list that is ready to be marked.
    void SetUp() override {
        FriendLists::SetUp();
        setUpList();
    }
    // Six messenger friends who do not play, none invited yet.
    void setUpList() {
        // The invited ids are stored per user and survive the object, so they are wiped through
        // the present instance before it is destroyed. Destroying alone would let the next
        // instance load them again.
        invites()->resetEvent();
        InviteFriendsData::destroyInstance();
        // 20 invitations a day, the first 10 of them rewarded with 1000 gold each, and chests at 5
        // and 10 invitations in total.
        friend_config::InviteRules r;
        r.maxPerDay = 20;
        r.giftPerDay = 10;
        r.reward.type = DataInventoryItem::kGrantedGold;
        r.reward.count = 1000;
        r.milestones = {{5, {}}, {10, {}}};
        InviteFriendsData::getInstance()->setRules(r);
        // This form wraps the array in a result object and has string ids without a usingApp
        // field; such friends count as not playing and so can be invited.
        std::string json = "{\"result\": [";
        for (int i = 0; i < 6; ++i)
            json += std::string(i ? "," : "") + "{\"userId\": \"" + std::to_string(i + 1) + "\"}";
        FriendPontixData::getInstance()->addFromJson(json + "]}");
    }
    // Fetched anew at each use, because the tests destroy the instance and a kept pointer would
    // then dangle.
    InviteFriendsData* invites() { return InviteFriendsData::getInstance(); }
};

// 18 of the 20 daily invitations are used, so two rows can be marked and the third touch is
// refused with a notice.
TEST_F(Invitations, TheDaysMarksStopAtMaxPerDay) {
    invites()->invitationsToday = 18;
    ASSERT_EQ(invites()->getInvitableFriends().size(), 6u);
    EXPECT_TRUE(invites()->touchRow(invites()->getMarks(), 0));
    EXPECT_TRUE(invites()->touchRow(invites()->getMarks(), 1));
    EXPECT_FALSE(invites()->touchRow(invites()->getMarks(), 2));
    EXPECT_EQ(dialogs.notices.size(), 1u);
    EXPECT_TRUE(invites()->touchRow(invites()->getMarks(), 1)) << "a marked row may always be cleared";
    EXPECT_EQ(invites()->getSelectedFriendNumber(), 1);

    // Select-all clears a selection, then marks the two left for today.
    EXPECT_TRUE(invites()->selectAll(invites()->getMarks()));
    // One row was still marked, so the first call works as a clear; the second starts from nothing
    // and marks 2 of the 6 rows.
    EXPECT_EQ(invites()->getSelectedFriendNumber(), 0);
    EXPECT_TRUE(invites()->selectAll(invites()->getMarks()));
    EXPECT_EQ(invites()->getSelectedFriendNumber(), 2);
    invites()->invitationsToday = 20;
    // With all 20 used there is nothing left to mark, and the call reports that by returning
    // false.
    EXPECT_FALSE(invites()->selectAll(invites()->getMarks()));
}

TEST_F(Invitations, InvitedFriendsLeaveTheListAndTheRewardCountsTheDaysRestCappedByTheStorage) {
    // Five friends are invited in every case and 10 a day are rewarded. After 8, two are left and
    // give 2000. From 0, all five earn 5000, but 9500 + 5000 is held at the storage of 10000.
    // After 10, nothing is paid.
    const struct {
        const char* name;
        int today;
        long long gold;
        long long goldAfter;
    } cases[] = {
        {"two of five rewarded", 8, 0, 2000},
        {"capped by the free storage", 0, 9500, 10000},
        {"none left today", 10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::giveCapacities(10000, 10000, 0);
        GameDataMgr::getInstance()->setMoney("gold", c.gold);
        // Run again in each case, since the previous pass has taken five of the six friends out of
        // the list.
        setUpList();
        invites()->invitationsToday = c.today;
        invites()->invitedTotal = 3;
        invites()->reset();
        // Marks the first five rows, ids 1 to 5, so id 6 is the one left over.
        invites()->getMarks().fastSelect(5);
        sent.clear();
        invites()->sendInvite();
        // Two counts: messenger friends first, Facebook friends second. The ids themselves are not
        // in the packet.
        EXPECT_EQ(last(friend_cmd::INVITE), Body().byte(5).byte(0).bytes());
        // The invited leave the list when the request is sent; gold and counters wait for the
        // reply.
        EXPECT_EQ(invites()->getInvitableFriends().size(), 1u);
        EXPECT_EQ(invites()->getInvitedIds().size(), 5u);
        ASSERT_TRUE(deliver(friend_cmd::INVITE, Body().intv(1)));
        EXPECT_EQ(GameDataMgr::getInstance()->getMoney("gold"), c.goldAfter);
        // All five invitations count, also those beyond the rewarded ten: 8 becomes 13.
        EXPECT_EQ(invites()->invitationsToday, c.today + 5);
        EXPECT_EQ(invites()->invitedTotal, 8);
    }
    // Kept per user: a new list leaves the invited out.
    InviteFriendsData::destroyInstance();
    // The new instance has the five ids without any reply, so they come from what was stored.
    EXPECT_EQ(invites()->getInvitedIds().size(), 5u);
    EXPECT_TRUE(invites()->isInvited("1"));
    EXPECT_FALSE(invites()->isInvited("6"));
}

TEST_F(Invitations, SendingWithNoMarkAsksForOneAndSendsNothing) {
    invites()->reset();
    invites()->sendInvite();
    EXPECT_EQ(count(friend_cmd::INVITE), 0);
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{"NEED_CHECK_FRIEND_FOR_INVITE"});
}

TEST_F(Invitations, ANewEventPeriodForgetsTheInvitedOfBothLists) {
    invites()->reset();
    invites()->getMarks().fastSelect(2);
    invites()->sendInvite();
    FriendFacebookData* fb = FriendFacebookData::getInstance();
    // The invited mark of a Facebook friend hangs on the picture's address and not on the id f1,
    // as the isInvited checks below show.
    fb->onGetFriendData(R"({"data": [{"id": "f1", "picture": {"data": {"url": "http://p/f1"}}}]})");
    fb->reset();
    fb->getMarks().set(0, true);
    fb->sendInvite();
    EXPECT_EQ(last(friend_cmd::INVITE), Body().byte(0).byte(1).bytes());
    ASSERT_TRUE(fb->isInvited("http://p/f1"));
    // With no stored period the first check already counts as a new one. It clears the invited of
    // both lists and starts the period at kNoon, which the next two checks are measured against.
    ASSERT_TRUE(invites()->checkNewEvent(kNoon)) << "no period stored yet";
    EXPECT_TRUE(invites()->getInvitedIds().empty());
    EXPECT_FALSE(fb->isInvited("http://p/f1"));
    EXPECT_FALSE(invites()->checkNewEvent(kNoon + 86400)) << "the period runs 30 days";
    // Day 31 lies outside the 30-day period, so a new one begins.
    EXPECT_TRUE(invites()->checkNewEvent(kNoon + 31 * 86400));
    // The arguments are now, start and length in days: 10 s into a period of 2 days leaves 172800
    // - 10 s.
    EXPECT_EQ(invite_rules::timeToResetEvent(kNoon + 10, kNoon, 2), 2 * 86400 - 10);
}

TEST_F(Invitations, TheCountersReplyTakesTheClaimedChestsAndShowsTheNotice) {
    // Today's number, the total, a count byte, then the claimed chests. A total of 10 reaches both
    // chests and only 5 is claimed, so one is still open and the notice appears.
    ASSERT_TRUE(deliver(friend_cmd::INVITE_INFO, Body().intv(4).intv(10).byte(1).intv(5)));
    EXPECT_EQ(invites()->invitationsToday, 4);
    EXPECT_EQ(invites()->invitedTotal, 10);
    EXPECT_EQ(invites()->getClaimedMilestones(), std::vector<int>{5});
    EXPECT_EQ(friends.notice, 1) << "the chest of 10 can be claimed";
    ASSERT_TRUE(deliver(friend_cmd::INVITE_INFO, Body().intv(4).intv(10).byte(2).intv(5).intv(10)));
    // Both chests are claimed now, so no further notice is raised.
    EXPECT_EQ(friends.notice, 1);
    // The count promises three chests and one follows. The list from the previous reply, 5 and 10,
    // must stay as it is.
    ASSERT_TRUE(deliver(friend_cmd::INVITE_INFO, Body().intv(4).intv(10).byte(3).intv(5)));
    EXPECT_EQ(invites()->getClaimedMilestones().size(), 2u) << "a lying count changes nothing";
}

// ---- friend actions ----

TEST_F(FriendLists, GiftsStopAtTheDaysLimitOneAtATimeAndStartAgainAfterMidnight) {
    FriendPontixData* pontix = FriendPontixData::getInstance();
    // The day's limit for gifts in this test is 5.
    pontix->setLimits({5, 10, 5});
    Body gifts;
    // Four friends have had their gift today, so exactly one more is allowed.
    gifts.byte(0).byte(0).byte(4).intv(1).intv(2).intv(3).intv(4).byte(0);
    ASSERT_TRUE(deliver(friend_cmd::GIFT_INFO, gifts));
    FriendActions* actions = FriendActions::getInstance();
    EXPECT_EQ(actions->sendGift(9, kNoon), FriendActions::kGiftSent);
    EXPECT_EQ(actions->sendGift(9, kNoon), FriendActions::kGiftWaiting);
    EXPECT_EQ(count(friend_cmd::SEND_GIFT), 1) << "a second tap before the answer sends nothing";
    // The yes turns the pending gift into the fifth of the day. Until then the second tap is held
    // back by the waiting state and not by the limit.
    ASSERT_TRUE(deliver(friend_cmd::SEND_GIFT, Body()));
    EXPECT_EQ(pontix->getGiftedToday().size(), 5u);
    EXPECT_EQ(actions->sendGift(9, kNoon), FriendActions::kGiftLimited);
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{"HELP_FRIEND_LIMITED"});
    // The gift over the limit is stopped on the client with a box, and no packet goes out for it.
    EXPECT_EQ(count(friend_cmd::SEND_GIFT), 1);
    // After local midnight (UTC+7: 17:00 UTC).
    EXPECT_EQ(actions->sendGift(9, kNoon + 12 * 3600), FriendActions::kGiftSent);
    EXPECT_EQ(last(friend_cmd::SEND_GIFT), Body().intv(9).bytes());
    ASSERT_TRUE(deliver(friend_cmd::SEND_GIFT, Body(), 3));
    // The change of day emptied the five gifts of yesterday, and the refusal added none.
    EXPECT_TRUE(pontix->getGiftedToday().empty()) << "a refused gift is not counted";
    EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"SEND_GIFT_SUCCESS", "SEND_GIFT_FAIL"}));
    // A refusal has to end the waiting too, or no gift could be sent afterwards.
    EXPECT_FALSE(actions->isWaitingForGift());
}

// The state changes to the friendly battle when the request is sent, before any answer. A refusal
// must therefore undo it, or the game would go on waiting for a battle that does not come.
TEST_F(FriendLists, ARefusedFriendlyAttackGoesHome) {
    // The attack starts from a visited city, so landing in the own city afterwards shows that the
    // refusal does not simply restore the earlier state.
    GameDataMgr::gameState = GameState::kVisit;
    FriendActions::getInstance()->sendAttackFriend(55);
    EXPECT_EQ(GameDataMgr::gameState, GameState::kFriendly);
    EXPECT_EQ(last(battle_cmd::ATTACK_FRIEND), Body().intv(55).intv(1).bytes());
    EXPECT_TRUE(MatchSearch::getInstance()->isAwaitingBattle());
    ASSERT_TRUE(deliver(battle_cmd::ATTACK_FRIEND, Body(), 7));
    EXPECT_FALSE(MatchSearch::getInstance()->isAwaitingBattle());
    EXPECT_EQ(GameDataMgr::gameState, GameState::kOwnCity);
    EXPECT_EQ(last(player_cmd::VISIT_FRIEND), Body().intv(GameDataMgr::getInstance()->myInfo.userId).bytes())
        << "the own city is asked for";
}

// Each Java delivery holds the whole list: the invitable friends are not added again.
TEST_F(Invitations, ASecondJavaDeliveryKeepsOneRowPerInvitableFriend) {
    // Players 31 and 32 do not use the app and can be invited; 33 plays already and must not get a
    // row.
    const std::string json = R"([{"userId": 31, "usingApp": false}, {"userId": 32, "usingApp": false},
                                 {"userId": 33, "usingApp": true}])";
    for (int delivery = 1; delivery <= 2; ++delivery) {
        SCOPED_TRACE(delivery);
        // The string is set again for each delivery because onGetFriendData empties it.
        FriendPontixData::data = json;
        FriendPontixData::getInstance()->onGetFriendData();
        ASSERT_EQ(invites()->getInvitableFriends().size(), 2u);
        EXPECT_EQ(invites()->getInvitableFriends()[0].userId, "31");
        // The marks are kept row by row, so their number has to match the list after a repeated
        // delivery as well.
        EXPECT_EQ(invites()->getMarks().size(), 2u);
    }
}

// 16021's k: only an invitation the server counted gives the reward (of any of the three
// resources) and grows the counters.
TEST_F(Invitations, TheInvitationReplyRewardsOnlyWhenTheServerCountedIt) {
    // The counts 1 and 2 both pay for two friends: the reply's number decides whether there is a
    // reward, while the amount follows the invitations that were sent.
    const struct {
        const char* name;
        int counted;
        int rewardType;
        const char* resource;
    } cases[] = {
        {"counted, gold", 1, DataInventoryItem::kGrantedGold, "gold"},
        {"counted, elixir", 2, DataInventoryItem::kGrantedElixir, "elixir"},
        {"counted, dark elixir", 1, DataInventoryItem::kGrantedDarkElixir, "darkElixir"},
        {"not counted", 0, DataInventoryItem::kGrantedGold, "gold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::giveCapacities(10000, 10000, 10000);
        GameDataMgr::getInstance()->setMoney(c.resource, 0);
        // setUpList installs its own gold rules, so the case's reward is set after it.
        setUpList();
        friend_config::InviteRules r = invites()->rules();
        r.reward.type = c.rewardType;
        r.reward.count = 100;
        invites()->setRules(r);
        // With 0 used today both invitations fall within the ten rewarded ones, so the daily limit
        // plays no part here.
        invites()->invitationsToday = 0;
        invites()->invitedTotal = 3;
        invites()->reset();
        invites()->getMarks().fastSelect(2);
        invites()->sendInvite();
        // Cleared after sending, so that what is left was caused by the reply.
        dialogs.notices.clear();
        ASSERT_TRUE(deliver(friend_cmd::INVITE, Body().intv(c.counted)));
        const bool counted = c.counted > 0;
        // Two friends at 100 each. The storage of 10000 is far away, so no amount is cut.
        EXPECT_EQ(GameDataMgr::getInstance()->getMoney(c.resource), counted ? 200 : 0);
        EXPECT_EQ(invites()->invitationsToday, counted ? 2 : 0);
        EXPECT_EQ(invites()->invitedTotal, counted ? 5 : 3);
        EXPECT_EQ(dialogs.notices,
                  counted ? std::vector<std::string>{"L_Invite_Bonus_Gift_Message"} : std::vector<std::string>{});
    }
}

} // namespace
