// The readers of the daily quest, event and achievement replies: each success body decodes into
// its records (and into the stores its reader fills), every cut and every lying count is refused
// with nothing stored, and the rows do their work and report the code their row reports.
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GameProviders.h"
#include "Game/Data/GameDataListener.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/Events/OlympusMgr.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"
#include "Game/GUIs/GameViews.h"
#include "Game/Network/Achievement/AchievementCommands.h"
#include "Game/Network/Achievement/CmdReceiveAchievement.h"
#include "Game/Network/Event/CmdReceiveDailyBonus.h"
#include "Game/Network/Event/CmdReceiveEventGifts.h"
#include "Game/Network/Event/CmdReceiveEventStates.h"
#include "Game/Network/Event/CmdReceiveOlympusInfo.h"
#include "Game/Network/Event/CmdReceiveRankGoat.h"
#include "Game/Network/Event/CmdReceiveRoseEventInfo.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Quest/CmdReceiveDailyQuest.h"
#include "Game/Network/Quest/QuestCommands.h"
#include "Game/GUIs/City/CityScreens.h"
#include "SessionCapture.h"
#include "engine/base/SystemClock.h"
#include "support/EveryCut.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;
using Payload = std::vector<char>;

// Fetches the singleton on each call instead of keeping a pointer, so checks and snapshots read
// the store as it stands at that moment.
GameDataMgr* data() { return GameDataMgr::getInstance(); }
Olympus* olympus() { return OlympusMgr::getInstance()->getOlympusObject(); }

// Builds the reader over the payload bytes and decodes at once, so ok already holds readData's
// result when the declaration ends. Read keeps no payload of its own. Where a test passes a
// temporary, those bytes are gone by the next statement, so look only at decoded fields from then
// on.
template <class R> struct Read {
    explicit Read(const Payload& p) : reply(p.data(), static_cast<int>(p.size())) { ok = reply.readData(); }
    R reply;
    bool ok = false;
};

// The three fields of a DataInventoryItem that these tests compare. Lists turned into Items can be
// checked whole with EXPECT_EQ, which needs operator== here and uses PrintTo for readable
// failures.
struct Item {
    int type, level, count;
    bool operator==(const Item& o) const { return type == o.type && level == o.level && count == o.count; }
};
// Keeps the order of the source list, so a comparison with an expected vector also checks the
// order of the records.
std::vector<Item> items(const std::vector<DataInventoryItem>& list) {
    std::vector<Item> out;
    for (const DataInventoryItem& i : list) out.push_back({i.type, i.level, i.count});
    return out;
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Item. Without it a failed comparison could not show the fields by name or value in this short
// form.
void PrintTo(const Item& i, std::ostream* os) { *os << "{" << i.type << "," << i.level << "," << i.count << "}"; }

// ---- success bodies ----------------------------------------------------------------------------

Body dailyQuestBody() { return Body().intv(0).intv(1).intv(7).intv(2).intv(3).intv(1).intv(4); }
// Day number 3, then a count of 2 and the received days 1 and 2.
Body dailyBonusBody() { return Body().byte(3).byte(2).byte(1).byte(2); }
// Two groups: type 20 at levels 1 (count 5) and 2 (count 0, dropped); type 10 at level 1, 3.
Body giftListBody() {
    // The group count comes first. Each group is its type, its number of levels, then a level byte
    // and a short count per level. Here that is 2 groups: type 20 with (1, 5) and (2, 0), and type
    // 10 with (1, 3).
    return Body().byte(2).byte(20).byte(2).byte(1).shortv(5).byte(2).shortv(0).byte(10).byte(1).byte(1).shortv(3);
}
Body roseBody() { return Body().shortv(12).byte(4).boolean(false); }
// A short count of 9, then a byte giving the number of pairs, here 2. The pairs (1, 2) and (3, 4)
// are split on reading: the first halves go to listA as {1, 3} and the second halves to listB as
// {2, 4}.
Body vicStarBody() { return Body().shortv(9).byte(2).byte(1).byte(2).byte(3).byte(4); }
Body cardBody() {
    // Value, start day, end day, a byte count of 3 with three int ids, and last the end time as a
    // double. The end time follows the variable list, so a wrong card count shifts it too.
    return Body().intv(50).intv(20260101).intv(20260131).byte(3).intv(7).intv(8).intv(9).dbl(1767300000.0);
}
// The second value is a signed short. The calendar tests send -1 through it, which asks for the
// notice whatever the day count is.
Body monthBody(int days, int second) { return Body().byte(days).shortv(second); }
// An int row count, then per row: user id, name, clan id, clan name, clan avatar and trophies. The
// second row has clan id 0 with an empty clan name. Its user id is a parameter so a test can put
// the player in the ranking or leave the player out.
Body goatRankBody(int secondId) {
    Body b;
    b.intv(2);
    b.intv(11).str("Bo").intv(5).str("Owls").intv(3).intv(900);
    b.intv(secondId).str("Cy").intv(0).str("").intv(0).intv(800);
    return b;
}
// Two items, the second of count 0, then the bonus flag.
Body mazeBody(bool bonus) {
    // Two leading values, an int item count, then type, level and count for each item. The item
    // (6, 2, 0) is dropped for its count of 0, and a true flag adds {25, 1, 1} after the items
    // that were kept.
    return Body().intv(1).intv(2).intv(2).intv(5).intv(1).intv(10).intv(6).intv(2).intv(0).boolean(bonus);
}
// Nine fixed fields come first, then a quest count with index, stars and attacks for each quest,
// then a gift count with one byte per gift. The quests (0, 3, 1) and (1, 2, 4) give 3 + 2 = 5
// stars in total.
Body olympusBody() {
    Body b;
    b.boolean(true).byte(2).boolean(false).byte(1).intv(3).intv(4).intv(5).intv(6).intv(7);
    b.byte(2).byte(0).byte(3).byte(1).byte(1).byte(2).byte(4);
    b.byte(1).byte(21);
    return b;
}
// Two entries of id, level, finished byte and int progress: (1, 2, 0, 40) and (3, 1, 1, 7).
Body achievementBody() { return Body().byte(2).byte(1).byte(2).byte(0).intv(40).byte(3).byte(1).byte(1).intv(7); }

// One reader with a body it accepts. The body leaves out the header, which wire_bytes::reply adds
// together with the command and error byte. This lets the same row serve the full, the cut and the
// error tests.
struct ReaderCase {
    const char* name;
    int command;
    Body body;
    // Reads the payload; for the full one also checks the records and stores.
    std::function<bool(const Payload&, bool check)> decode;
};

// Builds a new table on each call. Every decode makes its own reader and returns what readData
// said. Expectations about records run only when the caller asks for them and the read succeeded,
// so a cut payload never leads to indexing an empty list.
std::vector<ReaderCase> readerCases() {
    return {
        {"6003 daily quest", quest_cmd::DAILY_QUEST_INFO, dailyQuestBody(),
         [](const Payload& p, bool check) {
             Read<CmdReceiveDailyQuest> r(p);
             if (!check || !r.ok) return r.ok;
             // This reader's result is checked in the player state, not in the reply. Only some of
             // the fields come from the wire: params and number are not in the body and are looked
             // up in the configuration that the fixture's SetUp loads.
             const DailyQuestData& q = data()->getDailyQuest();
             EXPECT_EQ(q.index, 0);
             EXPECT_EQ(q.level, 1);
             EXPECT_EQ(q.params, "BAR_1"); // from the configuration
             EXPECT_EQ(q.number, 10);
             EXPECT_EQ(q.progress, 7);
             EXPECT_EQ(q.chestGroup, 2);
             EXPECT_EQ(q.chestItem, 3);
             EXPECT_EQ(q.resetCount, 1);
             EXPECT_EQ(q.step, 4);
             return true;
         }},
        {"7004 daily bonus", event_cmd::DAILY_BONUS, dailyBonusBody(),
         [](const Payload& p, bool check) {
             Read<CmdReceiveDailyBonus> r(p);
             if (!check || !r.ok) return r.ok;
             EXPECT_EQ(r.reply.dayNumber, 3);
             EXPECT_EQ(r.reply.receivedDays, (std::vector<int>{1, 2}));
             return true;
         }},
        {"7010 gift list", event_cmd::SHARE_GIFT_LIST, giftListBody(),
         [](const Payload& p, bool check) {
             Read<CmdReceivedGiftList> r(p);
             if (!check || !r.ok) return r.ok;
             // The level 2 entry of type 20 has count 0 and is missing here, while the group after
             // it is still read at the right place.
             EXPECT_EQ(items(r.reply.gifts), (std::vector<Item>{{20, 1, 5}, {10, 1, 3}}));
             return true;
         }},
        {"7013 rose event", event_cmd::ROSE_EVENT, roseBody(),
         [](const Payload& p, bool check) {
             Read<CmdReceiveRoseEventInfo> r(p);
             if (!check || !r.ok) return r.ok;
             EXPECT_EQ(r.reply.seeds, 12);
             EXPECT_EQ(r.reply.secondValue, 4);
             EXPECT_FALSE(r.reply.dailyGift);
             return true;
         }},
        {"7020 victory stars", event_cmd::VIC_STAR_INFO, vicStarBody(),
         [](const Payload& p, bool check) {
             Read<CmdReceiveVicStarInfo> r(p);
             if (!check || !r.ok) return r.ok;
             EXPECT_EQ(r.reply.count, 9);
             EXPECT_EQ(r.reply.listA, (std::vector<int>{1, 3}));
             EXPECT_EQ(r.reply.listB, (std::vector<int>{2, 4}));
             return true;
         }},
        {"7025 card event", event_cmd::CARD_EVENT_INFO, cardBody(),
         [](const Payload& p, bool check) {
             Read<CmdReceiveCardEventInfo> r(p);
             if (!check || !r.ok) return r.ok;
             // All five values are checked in the store. The end time travels as a double and is
             // compared here as a whole number.
             EXPECT_EQ(data()->cardList, (std::vector<int>{7, 8, 9}));
             EXPECT_EQ(data()->getGiftCardValue(), 50);
             EXPECT_EQ(data()->getGiftCardStartDay(), 20260101);
             EXPECT_EQ(data()->getGiftCardEndDay(), 20260131);
             EXPECT_EQ(data()->getGiftCardEndTime(), 1767300000);
             return true;
         }},
        {"7026 month gift", event_cmd::MONTH_GIFT_INFO, monthBody(5, 2),
         [](const Payload& p, bool check) {
             Read<CmdReceiveMonthGiftInfo> r(p);
             if (!check || !r.ok) return r.ok;
             EXPECT_EQ(data()->monthDayCount, 5);
             EXPECT_EQ(data()->monthSecondValue, 2);
             return true;
         }},
        {"7039 goat ranking", event_cmd::GOAT_RANK, goatRankBody(12),
         [](const Payload& p, bool check) {
             Read<CmdReceiveRankGoat> r(p);
             if (!check || !r.ok) return r.ok;
             // The body carries two rows but the list has three entries. The player is in neither
             // row, so the reader adds the player's own entry at the end.
             // GoatRankingEndsWithThePlayerOnlyWhenMissing covers that rule.
             EXPECT_EQ(r.reply.list.size(), 3u);
             EXPECT_EQ(r.reply.list[0].userId, 11);
             EXPECT_EQ(r.reply.list[0].name, "Bo");
             EXPECT_EQ(r.reply.list[0].clan.id, 5);
             EXPECT_EQ(r.reply.list[0].clan.name, "Owls");
             EXPECT_EQ(r.reply.list[0].clan.avatar, 3);
             EXPECT_EQ(r.reply.list[0].trophies, 900);
             EXPECT_EQ(r.reply.list[1].userId, 12);
             return true;
         }},
        {"7048 maze chest", event_cmd::ROCK_MAZE_MOVE_CHEST, mazeBody(true),
         [](const Payload& p, bool check) {
             Read<CmdReceivedMazeGift> r(p);
             if (!check || !r.ok) return r.ok;
             EXPECT_EQ(r.reply.firstValue, 1);
             EXPECT_EQ(r.reply.secondValue, 2);
             // The item of type 6 had count 0 and is gone. The last entry, {25, 1, 1}, comes from
             // the bonus flag and not from the item list.
             EXPECT_EQ(items(r.reply.gifts), (std::vector<Item>{{5, 1, 10}, {25, 1, 1}}));
             return true;
         }},
        {"7057 olympus", event_cmd::OLYMPUS_INFO, olympusBody(),
         [](const Payload& p, bool check) {
             Read<CmdReceiveOlympusInfo> r(p);
             if (!check || !r.ok) return r.ok;
             const Olympus* o = olympus();
             EXPECT_TRUE(o->hasDailyGift);
             EXPECT_EQ(o->playCount, 2);
             EXPECT_FALSE(o->hasKnight);
             EXPECT_EQ(o->resetTickets, 1);
             EXPECT_EQ(o->attackAgainTickets, 3);
             EXPECT_EQ(o->healthItems, 4);
             EXPECT_EQ(o->strengthItems, 5);
             EXPECT_EQ(o->speedItems, 6);
             EXPECT_EQ(o->spins, 7);
             // The sum of the stars of both quests, 3 + 2.
             EXPECT_EQ(o->totalStars, 5);
             EXPECT_EQ(o->quests[0].state, Olympus::kDone);
             EXPECT_EQ(o->quests[1].state, Olympus::kDone);
             EXPECT_EQ(o->quests[1].attacks, 4);
             // Winning a quest opens the next one. Indices 0 and 1 are won, so index 2 is open,
             // index 3 stays locked, and currentQuest, which counts from 1, is 3.
             EXPECT_EQ(o->quests[2].state, Olympus::kOpen);
             EXPECT_EQ(o->quests[3].state, Olympus::kLocked);
             EXPECT_EQ(o->currentQuest, 3);
             EXPECT_EQ(r.reply.receivedGifts, (std::vector<int>{21}));
             return true;
         }},
        {"8002 achievements", achievement_cmd::ACHIEVEMENT_INFO, achievementBody(),
         [](const Payload& p, bool check) {
             Read<CmdReceiveAchievement> r(p);
             if (!check || !r.ok) return r.ok;
             EXPECT_EQ(r.reply.entries.size(), 2u);
             EXPECT_EQ(r.reply.entries[0].id, 1);
             EXPECT_EQ(r.reply.entries[0].level, 2);
             EXPECT_EQ(r.reply.entries[0].progress, 40);
             EXPECT_EQ(r.reply.entries[1].finished, 1);
             return true;
         }},
    };
}

// What the storing readers leave behind, to see that a refused body stored nothing.
struct Stores {
    DailyQuestData quest;
    std::vector<int> cards;
    int giftCard = 0;
    long long monthStart = 0;
    int monthDays = 0;
    int olympusResets = 0;
    int olympusStars = 0;
    // Aggregate initialisation follows the declaration order of the fields, so a field added or
    // moved above needs the same change here. olympusResets is filled from playCount.
    static Stores now() {
        return {data()->getDailyQuest(), data()->cardList,     data()->getGiftCardValue(), data()->monthStart,
                data()->monthDayCount,   olympus()->playCount, olympus()->totalStars};
    }
    // Compares index, progress and step of the quest record, not the whole record. A change in
    // another quest field alone would go unnoticed here.
    bool operator==(const Stores& o) const {
        return quest.index == o.quest.index && quest.progress == o.quest.progress && quest.step == o.quest.step &&
               cards == o.cards && giftCard == o.giftCard && monthStart == o.monthStart && monthDays == o.monthDays &&
               olympusResets == o.olympusResets && olympusStars == o.olympusStars;
    }
};

// Runs the readers directly on byte vectors, with no session in between. Tests that need the
// reply's follow-up work use QuestEventRows instead.
class QuestEventReaders : public testing_support::AppFixture {
protected:
    // The base set-up runs first, then the configuration is loaded. Without the configuration the
    // daily quest reader could not supply params and number, which the success test expects.
    void SetUp() override {
        AppFixture::SetUp();
        JsonMgr::getInstance()->init(); // the quest records come from the configuration
    }
};

TEST_F(QuestEventReaders, SuccessBodiesDecodeIntoTheirRecordsAndStores) {
    for (const ReaderCase& c : readerCases()) {
        SCOPED_TRACE(c.name);
        // The error byte 0 marks a success, so the body is read, and true turns on the record and
        // store checks in the row.
        EXPECT_TRUE(c.decode(wire_bytes::reply(c.command, 0, c.body), true));
    }
}

TEST_F(QuestEventReaders, EveryCutIsReportedAndStoresNothing) {
    for (const ReaderCase& c : readerCases()) {
        // The snapshot and the cleared log belong to one cut. Clearing the log each time matters,
        // because a message left by an earlier cut would satisfy the check for a later one that
        // reported nothing.
        testing_support::forEveryCut(c.name, wire_bytes::reply(c.command, 0, c.body), [&](const Payload& cut) {
            const Stores before = Stores::now();
            log->clear();
            // Called without the record checks, since there are no complete records to look at
            // after a refusal.
            EXPECT_FALSE(c.decode(cut, false));
            EXPECT_TRUE(log->contains("short or malformed body"));
            EXPECT_TRUE(Stores::now() == before);
        });
    }
}

TEST_F(QuestEventReaders, AnErrorByteStopsAfterTheHeaderAndStoresNothing) {
    for (const ReaderCase& c : readerCases()) {
        SCOPED_TRACE(c.name);
        const Stores before = Stores::now();
        // With a nonzero error byte an empty body is legal and readData returns true. A true
        // result therefore doesn't mean that records were filled; the error code has to be looked
        // at as well.
        EXPECT_TRUE(c.decode(wire_bytes::reply(c.command, 4, Body()), false));
        EXPECT_TRUE(Stores::now() == before);
    }
}

TEST_F(QuestEventReaders, LyingCountsAreRefusedBeforeAnythingIsMade) {
    // A body whose count promises more than the bytes behind it can hold, or is negative, with the
    // reader that must refuse it.
    struct Lie {
        const char* name;
        int command;
        Body body;
        std::function<bool(const Payload&)> read; // true when refused with empty lists
    };
    // Generic because each row has a different Read type. The rows capture it by reference, which
    // is fine because the table lives and dies in this same function.
    auto refused = [](auto& r) { return !r.ok; };
    // The counts sit at different depths, so each is tested on its own. The first row claims 200
    // groups with 2 bytes left; the second has an honest group count of 1 but claims 250 levels
    // with 3 bytes left. An element that could be decoded must not be kept either.
    const std::vector<Lie> lies = {
        {"7010 groups", event_cmd::SHARE_GIFT_LIST, Body().byte(200).byte(1).byte(0),
         [&](const Payload& p) {
             Read<CmdReceivedGiftList> r(p);
             return refused(r) && r.reply.gifts.empty();
         }},
        {"7010 levels of a group", event_cmd::SHARE_GIFT_LIST, Body().byte(1).byte(1).byte(250).byte(1).shortv(1),
         [&](const Payload& p) {
             Read<CmdReceivedGiftList> r(p);
             return refused(r) && r.reply.gifts.empty();
         }},
        {"7020 pairs", event_cmd::VIC_STAR_INFO, Body().shortv(1).byte(255).byte(1).byte(1),
         [&](const Payload& p) {
             Read<CmdReceiveVicStarInfo> r(p);
             return refused(r) && r.reply.listA.empty() && r.reply.listB.empty();
         }},
        {"7025 cards", event_cmd::CARD_EVENT_INFO, Body().intv(1).intv(2).intv(3).byte(255).intv(1).dbl(0),
         [&](const Payload& p) {
             Read<CmdReceiveCardEventInfo> r(p);
             // Both the reply's list and the stored one have to be empty, so this row also relies
             // on the card list being empty when the test starts.
             return refused(r) && r.reply.cards.empty() && data()->cardList.empty();
         }},
        {"7039 players", event_cmd::GOAT_RANK, Body().intv(0x7FFFFFFF).intv(1).str("A").intv(0).str("").intv(0).intv(0),
         [&](const Payload& p) {
             Read<CmdReceiveRankGoat> r(p);
             return refused(r) && r.reply.list.empty();
         }},
        {"7039 negative", event_cmd::GOAT_RANK, Body().intv(-1),
         [&](const Payload& p) {
             Read<CmdReceiveRankGoat> r(p);
             return refused(r) && r.reply.list.empty();
         }},
        {"7048 items", event_cmd::ROCK_MAZE_MOVE_CHEST,
         Body().intv(0).intv(0).intv(1000000).intv(1).intv(1).intv(1).boolean(true),
         [&](const Payload& p) {
             Read<CmdReceivedMazeGift> r(p);
             return refused(r) && r.reply.gifts.empty();
         }},
        {"7057 quests", event_cmd::OLYMPUS_INFO,
         Body()
             .boolean(false)
             .byte(0)
             .boolean(false)
             .byte(0)
             .intv(0)
             .intv(0)
             .intv(0)
             .intv(0)
             .intv(0)
             .byte(200)
             .byte(0)
             .byte(1)
             .byte(1)
             .byte(0),
         [&](const Payload& p) {
             Read<CmdReceiveOlympusInfo> r(p);
             // The first claimed quest is complete in the bytes and carries 1 star. A total of 0
             // shows that it was not applied before the count of 200 was refused.
             return refused(r) && r.reply.results.empty() && olympus()->totalStars == 0;
         }},
        {"7057 gifts", event_cmd::OLYMPUS_INFO,
         Body()
             .boolean(false)
             .byte(0)
             .boolean(false)
             .byte(0)
             .intv(0)
             .intv(0)
             .intv(0)
             .intv(0)
             .intv(0)
             .byte(0)
             .byte(9)
             .byte(1),
         [&](const Payload& p) {
             Read<CmdReceiveOlympusInfo> r(p);
             // The quest count is an honest 0 here. The gift count claims 9 with a single byte
             // left, so it is the second list that must be refused.
             return refused(r) && r.reply.receivedGifts.empty();
         }},
    };
    for (const Lie& l : lies) {
        SCOPED_TRACE(l.name);
        log->clear();
        EXPECT_TRUE(l.read(wire_bytes::reply(l.command, 0, l.body)));
        EXPECT_TRUE(log->contains("short or malformed body"));
    }
}

// ---- the stores' rules -----------------------------------------------------------------------

TEST_F(QuestEventReaders, GoatRankingEndsWithThePlayerOnlyWhenMissing) {
    // The player's details are set before reading because the reader copies them into the entry it
    // adds. Id 12 matches the second row of goatRankBody(12) and neither row of goatRankBody(13).
    data()->myInfo.userId = 12;
    data()->myInfo.name = "Me";
    data()->myInfo.clan.id = 8;
    data()->myInfo.clan.name = "Hawks";
    data()->myInfo.clan.avatar = 2;
    // The added entry takes its trophies from this score, not from the user record, hence the 333
    // expected below.
    GoatEventMgr::getInstance()->score = 333;
    struct Case {
        const char* name;
        Body body;
        std::vector<int> ids;
    };
    // With ids 11 and 12 on the wire nothing is added. With 11 and 13 the player follows as third,
    // and an empty ranking ends up holding the player alone.
    const std::vector<Case> cases = {
        {"player among them", goatRankBody(12), {11, 12}},
        {"player missing", goatRankBody(13), {11, 13, 12}},
        {"empty ranking", Body().intv(0), {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read<CmdReceiveRankGoat> r(wire_bytes::reply(event_cmd::GOAT_RANK, 0, c.body));
        ASSERT_TRUE(r.ok);
        std::vector<int> ids;
        for (const UserInfoStruct& u : r.reply.list) ids.push_back(u.userId);
        EXPECT_EQ(ids, c.ids);
        // back() needs a non-empty list. That holds even for the empty ranking, since the player
        // is added to it.
        const UserInfoStruct& last = r.reply.list.back();
        // The size test leaves out the case where the player came over the wire. That entry has
        // the row's own data, such as the name "Cy", so it must not be compared with the local
        // details.
        if (last.userId == 12 && c.ids.back() == 12 && c.ids.size() != 2) {
            EXPECT_EQ(last.name, "Me");
            EXPECT_EQ(last.clan.id, 8);
            EXPECT_EQ(last.clan.name, "Hawks");
            EXPECT_EQ(last.clan.avatar, 2);
            EXPECT_EQ(last.trophies, 333);
        }
    }
}

TEST_F(QuestEventReaders, MazeChestAndGiftListKeepOnlyCountedItems) {
    struct Case {
        const char* name;
        int command;
        Body body;
        std::vector<Item> want;
    };
    // Zero and negative counts are dropped without the reply being called malformed, so each body
    // here still reads successfully. The bonus doesn't depend on the items: with none at all the
    // list still becomes {25, 1, 1}.
    const std::vector<Case> cases = {
        {"maze chest empty with the bonus",
         event_cmd::ROCK_MAZE_MOVE_CHEST,
         Body().intv(0).intv(0).intv(0).boolean(true),
         {{25, 1, 1}}},
        {"maze chest without the bonus", event_cmd::ROCK_MAZE_MOVE_CHEST, mazeBody(false), {{5, 1, 10}}},
        {"maze chest negative count",
         event_cmd::ROCK_MAZE_MOVE_CHEST,
         Body().intv(0).intv(0).intv(1).intv(3).intv(1).intv(-4).boolean(false),
         {}},
        {"gift list of count 0 only",
         event_cmd::SHARE_GIFT_LIST,
         Body().byte(1).byte(20).byte(1).byte(1).shortv(0),
         {}},
        {"gift list of a negative count",
         event_cmd::SHARE_GIFT_LIST,
         Body().byte(1).byte(20).byte(1).byte(1).shortv(-2),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Payload p = wire_bytes::reply(c.command, 0, c.body);
        // The table mixes two commands that have different reader classes, so the command picks
        // the class. Any other command added to the table would be read as a maze reply.
        if (c.command == event_cmd::SHARE_GIFT_LIST) {
            Read<CmdReceivedGiftList> r(p);
            ASSERT_TRUE(r.ok);
            EXPECT_EQ(items(r.reply.gifts), c.want);
        } else {
            Read<CmdReceivedMazeGift> r(p);
            ASSERT_TRUE(r.ok);
            EXPECT_EQ(items(r.reply.gifts), c.want);
        }
    }
}

// Writes the same layout as olympusBody with the nine leading fields at zero, so a test varies
// only the quests and gifts. Each triple is index, stars and attacks. Both list sizes travel as
// one byte, so neither list may exceed 255 entries.
Body olympusWith(const std::vector<std::array<int, 3>>& quests, const std::vector<int>& gifts) {
    Body b;
    b.boolean(false).byte(0).boolean(false).byte(0).intv(0).intv(0).intv(0).intv(0).intv(0);
    b.byte(static_cast<int>(quests.size()));
    for (const auto& q : quests) b.byte(q[0]).byte(q[1]).byte(q[2]);
    b.byte(static_cast<int>(gifts.size()));
    for (int g : gifts) b.byte(g);
    return b;
}

TEST_F(QuestEventReaders, OlympusReplyResetsTheObjectThenAppliesTheQuests) {
    using O = Olympus;
    // currentQuest counts from 1 while the index in each triple counts from 0. The states array
    // has one entry per quest of the object.
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> quests; // index, stars, attacks
        int currentQuest;
        int totalStars;
        std::array<int, O::kQuests> states;
        bool logsIgnored;
    };
    const int L = O::kLocked, P = O::kOpen, W = O::kDone;
    // A quest counts as won with at least one star; the lost quest with 0 stars stays open. Three
    // wins give 3 + 2 + 1 = 6 stars and quest number 4. After the ninth win there is no next
    // quest, so the number stays 9. With index 2 sent before index 1 the number ends at 3, yet
    // index 2 stays won.
    const std::vector<Case> cases = {
        {"nothing played", {}, 1, 0, {P, L, L, L, L, L, L, L, L}, false},
        {"first quest lost", {{0, 0, 2}}, 1, 0, {P, L, L, L, L, L, L, L, L}, false},
        {"three won", {{0, 3, 1}, {1, 2, 1}, {2, 1, 5}}, 4, 6, {W, W, W, P, L, L, L, L, L}, false},
        {"the ninth won leaves the number as before",
         {{0, 3, 1}, {1, 3, 1}, {2, 3, 1}, {3, 3, 1}, {4, 3, 1}, {5, 3, 1}, {6, 3, 1}, {7, 3, 1}, {8, 3, 1}},
         9,
         27,
         {W, W, W, W, W, W, W, W, W},
         false},
        {"out of order keeps the later quest won", {{2, 1, 1}, {1, 1, 1}}, 3, 2, {P, W, W, P, L, L, L, L, L}, false},
        {"a tenth quest is ignored", {{9, 3, 1}, {200, 3, 1}}, 1, 0, {P, L, L, L, L, L, L, L, L}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A played object: every reply starts again from a reset.
        O* o = olympus();
        // These leftovers differ from what a reset gives. Stars or a current quest carried over
        // from them would break the expected values, most clearly in the row with no quests at
        // all.
        o->totalStars = 12;
        o->currentQuest = 5;
        o->quests[4] = {4, 3, 9, W, 3};
        // The first two gifts start as received and the third does not. The reply names only gift
        // 23, so all three flags have to flip: 3 and 9 are cleared and 23 is set, while the gift
        // list itself stays in place.
        o->gifts = {{true, {}, 3}, {true, {}, 9}, {false, {}, 23}};
        log->clear();
        Read<CmdReceiveOlympusInfo> r(wire_bytes::reply(event_cmd::OLYMPUS_INFO, 0, olympusWith(c.quests, {23})));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(o->currentQuest, c.currentQuest);
        EXPECT_EQ(o->totalStars, c.totalStars);
        for (int i = 0; i < O::kQuests; ++i)
            EXPECT_EQ(o->quests[static_cast<size_t>(i)].state, c.states[static_cast<size_t>(i)]) << i;
        EXPECT_FALSE(o->gifts[0].received);
        EXPECT_FALSE(o->gifts[1].received);
        EXPECT_TRUE(o->gifts[2].received);
        // The message is expected only for the indices 9 and 200, which lie outside the nine
        // quests. They add no stars and the reply still reads as a success.
        EXPECT_EQ(log->contains("olympus: quest"), c.logsIgnored);
    }
}

// A wall time on the given local calendar day at noon, in the fixture's time zone.
double localNoon(int year, int month, int day) {
    // std::tm counts years from 1900 and months from 0, so May 2026 is stored as 126 and 4.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    // timegm reads the fields as UTC, and taking away the zone's offset turns that into the local
    // noon. With an offset of 7200 seconds, 12:00 UTC becomes 10:00 UTC, which is 12:00 on the
    // local clock. mktime would use the zone of the process instead.
    const long long asUtc = static_cast<long long>(timegm(&t));
    return static_cast<double>(asUtc - engine::SystemClock::utcOffsetSeconds(static_cast<double>(asUtc)));
}

TEST_F(QuestEventReaders, MonthCalendarNoticeWhenADayIsDueOrTheValueIsMinusOne) {
    struct Case {
        const char* name;
        int today;
        int days;
        int second;
        bool notice;
    };
    // The notice is due when fewer days are taken than the calendar day, or when the second value
    // is -1. On the tenth, nine taken shows it and ten taken does not; on the first, one taken
    // shows it only together with -1.
    const std::vector<Case> cases = {
        {"first of the month, one taken", 1, 1, 0, false}, {"first of the month, one taken, value -1", 1, 1, -1, true},
        {"first of the month, none taken", 1, 0, 0, true}, {"the tenth, nine taken", 10, 9, 3, true},
        {"the tenth, ten taken", 10, 10, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double now = localNoon(2026, 5, c.today);
        // The clock is set before reading because the reader compares the day count with today's
        // date.
        Utility::setCurTime(static_cast<long>(now));
        CityGUITopLeft* panel = CityGUITopLeft::create();
        CityMgr::getInstance(); // the code under test reaches the panels through it
        // A new panel per case starts without a notice, and it goes into the third slot, where the
        // reader finds it. The other slots stay null.
        CityScreens::getInstance()->setCityGuiParts(nullptr, nullptr, panel, nullptr, nullptr);
        Read<CmdReceiveMonthGiftInfo> r(wire_bytes::reply(event_cmd::MONTH_GIFT_INFO, 0, monthBody(c.days, c.second)));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(panel->isNotifyShown("month_gift"), c.notice);
        // The stored start is the first of the month at the same time of day as now. On the tenth
        // at noon that is noon on 1 May, nine days earlier.
        EXPECT_EQ(data()->monthStart, static_cast<long long>(localNoon(2026, 5, 1)));
        EXPECT_EQ(data()->monthDayCount, c.days);
        EXPECT_EQ(data()->monthSecondValue, c.second);
        // Takes this case's panel out of the slots again, so nothing reaches it after the case is
        // over.
        CityScreens::getInstance()->setCityGuiParts(nullptr, nullptr, nullptr, nullptr, nullptr);
    }
}

// The badges the player state raises, in order.
struct BadgesRaised : GameDataListener {
    // Keeps each badge as it arrives, so a badge raised twice would appear twice in the list.
    void onBadgeRaised(const std::string& badge) override { badges.push_back(badge); }
    std::vector<std::string> badges;
};

TEST_F(QuestEventReaders, ADueMonthGiftRaisesItsBadgeOnceWithNoScreens) {
    // With the game views removed, the notice can't be seen on a panel. What is left to observe is
    // the badge that the player state announces to its listeners.
    removeGameViews();
    struct Case {
        const char* name;
        int today;
        int days;
        int second;
        std::vector<std::string> raised;
    };
    const std::vector<Case> cases = {
        {"a day due", 10, 9, 3, {"month_gift"}},
        {"value -1", 1, 1, -1, {"month_gift"}},
        {"none due", 10, 10, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Utility::setCurTime(static_cast<long>(localNoon(2026, 5, c.today)));
        BadgesRaised heard;
        data()->addListener(&heard);
        Read<CmdReceiveMonthGiftInfo> r(wire_bytes::reply(event_cmd::MONTH_GIFT_INFO, 0, monthBody(c.days, c.second)));
        // The listener is a local object, so it must be unregistered before the iteration ends.
        // Doing it ahead of the ASSERT matters too, because a failing ASSERT returns from the test
        // and would leave the player state with a dangling pointer.
        data()->removeListener(&heard);
        ASSERT_TRUE(r.ok);
        // Comparing the whole list proves that the badge was raised exactly once, or not at all
        // when no day is due.
        EXPECT_EQ(heard.badges, c.raised);
    }
}

// The loopback server's encodings of the sample scenario's records (host/servers/messages.py,
// written into the fuzz seeds as scenario_<command>) read whole with these readers.
std::vector<char> scenarioSeed(int command) {
    // Opened in binary mode because the bytes are wire data and must not be translated. A file
    // that can't be opened gives an empty vector, which readsWhole turns into a failure.
    std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/tests/fuzz/corpus/reply_quest_event/scenario_" +
                         std::to_string(command),
                     std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The order of the conditions matters: readData has to run before getRemaining can say what it
// left. Requiring 0 bytes left also catches a reader that succeeds but ignores part of what the
// server sent.
template <class R> bool readsWhole(int command) {
    const std::vector<char> p = scenarioSeed(command);
    R reply(p.data(), static_cast<int>(p.size()));
    return !p.empty() && reply.readData() && reply.getRemaining() == 0 && reply.getCommandId() == command;
}

TEST_F(QuestEventReaders, TheLoopbackServersEncodingsReadWhole) {
    EXPECT_TRUE(readsWhole<CmdReceiveDailyQuest>(quest_cmd::DAILY_QUEST_INFO));
    EXPECT_TRUE(readsWhole<CmdReceiveDailyBonus>(event_cmd::DAILY_BONUS));
    EXPECT_TRUE(readsWhole<CmdReceivedGiftList>(event_cmd::SHARE_GIFT_LIST));
    EXPECT_TRUE(readsWhole<CmdReceiveVicStarInfo>(event_cmd::VIC_STAR_INFO));
    EXPECT_TRUE(readsWhole<CmdReceiveCardEventInfo>(event_cmd::CARD_EVENT_INFO));
    EXPECT_TRUE(readsWhole<CmdReceiveMonthGiftInfo>(event_cmd::MONTH_GIFT_INFO));
    EXPECT_TRUE(readsWhole<CmdReceiveRankGoat>(event_cmd::GOAT_RANK));
    EXPECT_TRUE(readsWhole<CmdReceivedMazeGift>(event_cmd::ROCK_MAZE_MOVE_CHEST));
    EXPECT_TRUE(readsWhole<CmdReceiveOlympusInfo>(event_cmd::OLYMPUS_INFO));
    EXPECT_TRUE(readsWhole<CmdReceiveAchievement>(achievement_cmd::ACHIEVEMENT_INFO));
}

// ---- the rows ----------------------------------------------------------------------------------

// Screen 2 on stage, for the message box.
void stage() {
    // Providers and language are set on each call, but the screen is added only when id 2 is still
    // free, so calling this again doesn't stack a second one. English is chosen so that the
    // localized texts come from a known table.
    installGameProviders();
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    if (fr::GuiMgr::shared()->getScreen(2)) return;
    fr::Screen* screen = fr::Screen::create();
    fr::GuiMgr::shared()->addScreen(screen, 2);
    fr::GuiMgr::shared()->viewScreenById(2, -1, true);
}

// Sends whole replies through the session, so the work done after decoding runs too. The inherited
// reports and requests lists record which code each reply reported and which commands were asked
// for in answer.
class QuestEventRows : public reply_fixtures::SessionCapture {
public:
    // Gives each table row its own session inside a single test by running the fixture's TearDown
    // and SetUp by hand. The recordings are cleared last, after stage(), so what they hold later
    // was caused by the delivered reply. GoogleTest's own final TearDown then matches the last
    // SetUp made here.
    void fresh() {
        TearDown();
        SetUp();
        stage();
        reports.clear();
        requests.clear();
        log->clear();
    }
};

// done tells whether the reply's work is visible, so it must be false in a fresh session for the
// failure checks to mean anything. reportsCode is false for rows that report 0 even when the
// server sent an error.
struct RowCase {
    const char* name;
    int command;
    Body body;
    bool reportsCode;
    std::function<bool()> done;
};

// Each done looks for values that the body carries, such as progress 7 or 5 stars, in the place
// where the row should have put them: the player state, the maze, the Olympus object or the
// dialog.
std::vector<RowCase> rowCases() {
    return {
        {"6003 the quest stored", quest_cmd::DAILY_QUEST_INFO, dailyQuestBody(), false,
         [] { return data()->getDailyQuest().progress == 7; }},
        {"6005 quests done", quest_cmd::DAILY_QUEST_NUMBER, Body().intv(6), true,
         [] { return data()->getDailyQuest().progress == 6; }},
        {"7020 victory stars into the player state", event_cmd::VIC_STAR_INFO, vicStarBody(), false,
         [] {
             return data()->vicStarCount == 9 && data()->vicStarListA == std::vector<int>{1, 3} &&
                    data()->vicStarListB == std::vector<int>{2, 4};
         }},
        {"7025 card event stored", event_cmd::CARD_EVENT_INFO, cardBody(), false,
         [] {
             return data()->cardList == std::vector<int>{7, 8, 9} && data()->getGiftCardValue() == 50;
         }},
        {"7026 calendar stored", event_cmd::MONTH_GIFT_INFO, monthBody(4, 1), true,
         [] { return data()->monthDayCount == 4 && data()->monthSecondValue == 1; }},
        {"7039 ranking read", event_cmd::GOAT_RANK, goatRankBody(12), true,
         [] { return true; }}, // its window is not built yet
        {"7048 chest kept by the maze", event_cmd::ROCK_MAZE_MOVE_CHEST, mazeBody(true), true,
         [] {
             return items(RockMazeMgr::getInstance()->lastChestGift) == std::vector<Item>{{5, 1, 10}, {25, 1, 1}};
         }},
        {"7057 olympus stored", event_cmd::OLYMPUS_INFO, olympusBody(), true,
         [] { return olympus()->totalStars == 5 && olympus()->healthItems == 4; }},
        {"7010 gifts shown", event_cmd::SHARE_GIFT_LIST, giftListBody(), false,
         [] {
             // The dialog instance may not exist at all or may exist hidden. Both count as not
             // shown, which is what the error and short-body tests need.
             UpgradeTHGiftDialog* d = UpgradeTHGiftDialog::getCurInstance();
             return d && d->isShowing() && items(d->getItems()) == std::vector<Item>{{20, 1, 5}, {10, 1, 3}};
         }},
    };
}

TEST_F(QuestEventRows, WorkHappensOnlyOnSuccessAndTheRowsCodeIsReported) {
    for (const RowCase& c : rowCases()) {
        for (int error : {0, 7}) {
            SCOPED_TRACE(std::string(c.name) + " error " + std::to_string(error));
            fresh();
            // An error reply is sent with no body, as the reader stops after the header in that
            // case.
            ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, error, error == 0 ? c.body : Body())));
            // The ranking row's done always returns true, so it says nothing about failure and is
            // left out here. Its report is still checked.
            if (c.command != event_cmd::GOAT_RANK) {
                EXPECT_EQ(c.done(), error == 0);
            }
            // An ASSERT, because the next line indexes the list. Exactly one report is expected
            // per reply, whether it succeeded or not.
            ASSERT_EQ(reports.size(), 1u);
            // With error 7, a row that passes its code on reports (command, 7) and the others
            // report (command, 0).
            EXPECT_EQ(reports[0], std::make_pair(c.command, c.reportsCode ? error : 0));
        }
    }
}

TEST_F(QuestEventRows, ShortSuccessBodyDoesNoWorkAndReportsNothing) {
    for (const RowCase& c : rowCases()) {
        SCOPED_TRACE(c.name);
        fresh();
        const Payload full = wire_bytes::reply(c.command, 0, c.body);
        // Drops the last byte only, so the final field of each body is incomplete while everything
        // before it could still be decoded. None of that may reach the stores.
        ASSERT_TRUE(reply_fixtures::deliver(Payload(full.begin(), full.end() - 1)));
        if (c.command != event_cmd::GOAT_RANK) {
            EXPECT_FALSE(c.done());
        }
        EXPECT_TRUE(log->contains("short or malformed body"));
        ASSERT_EQ(reports.size(), 1u);
        // A cut body still produces its one report, and the code in it is 0, even for rows that
        // pass on the error byte, because the header said success.
        EXPECT_EQ(reports[0].second, 0);
    }
}

TEST_F(QuestEventRows, GoatRankingRowLogsItsBanner) {
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::GOAT_RANK, 0, goatRankBody(12))));
    EXPECT_TRUE(log->contains("=========GOAT_EVENT_GET_RANK respond========="));
}

TEST_F(QuestEventRows, GiftListWithoutGiftsOrAFailureShowsTheNoGiftMessage) {
    struct Case {
        const char* name;
        int error;
        Body body;
    };
    // Three ways to end up with nothing to show: a group whose only level has count 0, no groups
    // at all, and an error with no body. All three lead to the same message.
    const std::vector<Case> cases = {
        {"only a count of 0", 0, Body().byte(1).byte(20).byte(1).byte(1).shortv(0)},
        {"no groups", 0, Body().byte(0)},
        {"a failure", 3, Body()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::SHARE_GIFT_LIST, c.error, c.body)));
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_TRUE(box.showing);
        EXPECT_TRUE(box.onlyAccept);
        EXPECT_EQ(box.title, localizedText("NOTIFY_TITLE"));
        EXPECT_EQ(box.text, localizedText("NOTIFY_SHARE_NO_GIFT"));
        EXPECT_EQ(box.acceptLabel, localizedText("CONFIRM"));
        UpgradeTHGiftDialog* d = UpgradeTHGiftDialog::getCurInstance();
        // The message box replaces the gift dialog, so the dialog must be missing or hidden.
        EXPECT_TRUE(d == nullptr || !d->isShowing());
        // The banner is logged for the failure as well as for the successes.
        EXPECT_TRUE(log->contains("=========SHARE_PHOTO_FB========="));
    }
}

TEST_F(QuestEventRows, MedalExchangeAndCardItemAskAgain) {
    struct Case {
        const char* name;
        int command;
        int error;
        Body body;
        std::vector<int> asked;
        bool logsExchange;
    };
    // The medal reply is a flag, followed by a byte only when the flag is true. Request 10001 goes
    // out after a complete success, with or without the decoration, but not after an error or when
    // the promised byte is missing. The card item reply asks for the card event again even with
    // error 5.
    const std::vector<Case> cases = {
        {"7017 with a decoration", event_cmd::EXCHANGE_MEDAL, 0, Body().boolean(true).byte(3), {10001}, true},
        {"7017 without", event_cmd::EXCHANGE_MEDAL, 0, Body().boolean(false), {10001}, true},
        {"7017 refused", event_cmd::EXCHANGE_MEDAL, 2, Body(), {}, false},
        {"7017 decoration byte missing", event_cmd::EXCHANGE_MEDAL, 0, Body().boolean(true), {}, false},
        {"7023 whatever the error byte", event_cmd::CARD_ITEM_RECEIVED, 5, Body(), {event_cmd::CARD_EVENT_INFO}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, c.error, c.body)));
        EXPECT_EQ(requests, c.asked);
        EXPECT_EQ(log->contains("EXCHANGE_MEDAL"), c.logsExchange);
        ASSERT_EQ(reports.size(), 1u);
        // Neither command passes its error on: the rows sent with error 2 and error 5 also report
        // 0.
        EXPECT_EQ(reports[0].second, 0);
    }
}

TEST_F(QuestEventRows, OneValueRowsReadTheirValueAndReportTheirCode) {
    struct Case {
        const char* name;
        int command;
        Body body;
    };
    // Each body is a single value, one byte for the chest and an int for the others.
    const std::vector<Case> cases = {
        {"7015 the won gift", event_cmd::OPEN_CHEST, Body().byte(4)},
        {"7041 the rolled value", event_cmd::ROLL_DICE, Body().intv(5)},
        {"7043 the bought pack", event_cmd::BUY_DICE, Body().intv(2)},
        {"7052 the free troops", event_cmd::ROCK_MAZE_FREE_TROOP, Body().intv(3)},
    };
    for (const Case& c : cases) {
        for (int error : {0, 7}) {
            SCOPED_TRACE(std::string(c.name) + " error " + std::to_string(error));
            fresh();
            ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, error, error == 0 ? c.body : Body())));
            // An error reply without a body is not a short body, so nothing is logged in either
            // round.
            EXPECT_FALSE(log->contains("short or malformed body"));
            EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{c.command, error}}));
        }
        const Payload full = wire_bytes::reply(c.command, 0, c.body);
        // Cuts from the end, one byte more each time, up to the size of the body: one cut for the
        // chest and four for an int. The header stays whole, so even with the body gone completely
        // the reply counts as a success that is too short.
        for (size_t cut = 1; cut <= c.body.bytes().size(); ++cut) {
            SCOPED_TRACE(std::string(c.name) + " less " + std::to_string(cut));
            fresh();
            ASSERT_TRUE(reply_fixtures::deliver(Payload(full.begin(), full.end() - static_cast<long>(cut))));
            // Exactly one message per cut, so the same short read may not be reported twice on its
            // way through the row.
            EXPECT_EQ(log->count("short or malformed body"), 1);
            EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{c.command, 0}}));
        }
    }
}

} // namespace
