// The readers of the payments, the farm rankings, the clan war and tournament, and what their
// reply rows do with them; the goat drop's answer.
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/ClanWar/DataWarClans.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/GoatCity.h"
#include "engine/base/Director.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/ClanWar/CmdReceiveClanTournamentInfo.h"
#include "Game/Network/ClanWar/CmdReceiveClanTournamentMember.h"
#include "Game/Network/ClanWar/CmdReceiveClanWarCityInfo.h"
#include "Game/Network/ClanWar/CmdReceiveClanWarInfo.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Payment/CmdReceiveTransitionId.h"
#include "Game/Network/Payment/CmdReceiveTransitionSMS.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Social/PontixUtility.h"
#include "Game/Network/Tournament/CmdReceiveLastTop.h"
#include "Game/Network/Tournament/CmdReceiveTopFarm.h"
#include "Game/Network/Tournament/TournamentCommands.h"
#include "Game/Network/WorldMap/WorldMapCommands.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/EveryCut.h"
#include "support/LogCapture.h"
#include "support/NoticeTexts.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WarReplyFixtures.h"
#include "support/WarStage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Payload = std::vector<char>;
using testing_support::SentPacket;
using wire_bytes::Body;
using namespace war_fixtures;

// Builds a reader over the payload and reads it in one step, keeping the result in ok and the
// decoded fields in reply. The payload may be a temporary, as in several tests below, so after
// construction they look at decoded fields and counters and read no further bytes from the body.
template <class R> struct Read {
    explicit Read(const Payload& p, std::function<void(R&)> setUp = {}) : reply(p.data(), static_cast<int>(p.size())) {
        // Has to come before readData: the rankings compare each entry with the player's id while
        // they decode, so an id set later would be missed.
        if (setUp) setUp(reply);
        ok = reply.readData();
    }
    R reply;
    bool ok = false;
};

// The ranking reader needs both: the id to find the player among the entries, and the name to
// append the player when the server's list leaves them out.
void asPlayer(CmdReceiveTopFarm& r) {
    r.ownUserId = kOwnId;
    r.ownName = "Ada";
}
void asPlayerLast(CmdReceiveLastTop& r) { r.ownUserId = kOwnId; }

// One reply together with the way to read it. The payload is a function, so each test gets fresh
// bytes that it may cut or overwrite without harming the next one.
struct ReaderCase {
    const char* name;
    std::function<Payload()> payload;
    // Reads the bytes; checks the decoded fields when `check`; returns whether read whole.
    std::function<bool(const Payload&, bool check)> decode;
};

bool decodeTransaction(const Payload& p, bool check) {
    Read<CmdReceiveTransitionId> r(p);
    // The other decoders start the same way. With check off, only the verdict is returned, which
    // is what cut and refused replies need. With check on, a failed read returns before the fields
    // are compared, and the caller reports it once.
    if (!check || !r.ok) return r.ok;
    // Larger than 2147483647, so this passes only if the id is read as 64 bits.
    EXPECT_EQ(r.reply.transactionId, 1700000000123LL);
    EXPECT_EQ(r.reply.appData, "app");
    EXPECT_EQ(r.reply.secondText, "second");
    return true;
}

bool decodeSms(const Payload& p, bool check) {
    Read<CmdReceiveTransitionSMS> r(p);
    if (!check || !r.ok) return r.ok;
    EXPECT_EQ(r.reply.text, "PAY 77");
    EXPECT_EQ(r.reply.number, 8);
    return true;
}

// Reduces the entries to pairs of id and score, so a single comparison checks membership, order
// and scores together. In the rankings the trophies field holds the farm score.
std::vector<std::pair<int, int>> idsAndScores(const std::vector<UserInfoStruct>& list) {
    std::vector<std::pair<int, int>> out;
    for (const UserInfoStruct& u : list) out.emplace_back(u.userId, u.trophies);
    return out;
}

// withPlayer must match the flag the fixture was built with. Without the player the server's two
// entries, 1200 and 1000, are followed by an appended third with 900, the reply's own score; with
// the player nothing is appended and the list stays at two.
bool decodeTopFarm(const Payload& p, bool check, bool withPlayer) {
    Read<CmdReceiveTopFarm> r(p, asPlayer);
    if (!check || !r.ok) return r.ok;
    EXPECT_EQ(r.reply.ownScore, 900);
    EXPECT_EQ(r.reply.type, 7);
    EXPECT_EQ(r.reply.inList, withPlayer);
    // The player is in the list once: from the server, or appended with the own score.
    const std::vector<std::pair<int, int>> want =
        withPlayer ? std::vector<std::pair<int, int>>{{5151, 1200}, {kOwnId, 900}}
                   : std::vector<std::pair<int, int>>{{5151, 1200}, {6161, 1000}, {kOwnId, 900}};
    EXPECT_EQ(idsAndScores(r.reply.list), want);
    EXPECT_EQ(r.reply.list.back().name, "Ada");
    // The entries must not show a clan, whether they came from the server or were appended.
    for (const UserInfoStruct& u : r.reply.list) EXPECT_EQ(u.clan.id, 0);
    EXPECT_EQ(r.reply.getRemaining(), 0);
    return true;
}

bool decodeLastTop(const Payload& p, bool check) {
    Read<CmdReceiveLastTop> r(p, asPlayerLast);
    if (!check || !r.ok) return r.ok;
    EXPECT_FALSE(r.reply.giftReceived);
    EXPECT_EQ(r.reply.type, 3);
    EXPECT_TRUE(r.reply.inTopTen);
    EXPECT_EQ(r.reply.list.size(), 11u);
    // The fixture is built for place 3, so the player stands at index 2 of the eleven entries.
    // Place 3 is within the first ten, which is what makes inTopTen true.
    EXPECT_EQ(r.reply.list[2].userId, kOwnId);
    EXPECT_EQ(r.reply.list[2].trophies, 47);
    EXPECT_EQ(r.reply.getRemaining(), 0);
    return true;
}

// The two sides of the war come in different forms: the first clan's members carry castle
// capacity, request text and troops, the second clan's don't. Reading a member in the wrong form
// would shift everything after it, so both sides and the remainder are checked.
bool decodeWarInfo(const Payload& p, bool check) {
    Read<CmdReceiveClanWarInfo> r(p);
    if (!check || !r.ok) return r.ok;
    const CmdReceiveClanWarInfo& w = r.reply;
    EXPECT_EQ(w.weekDay, 3);
    EXPECT_EQ(w.registered, 1);
    EXPECT_TRUE(w.hasFirst);
    EXPECT_TRUE(w.hasSecond);
    EXPECT_EQ(w.first.clanId, kOwnClan);
    EXPECT_EQ(w.first.emblem, 4);
    EXPECT_EQ(w.first.clanName, "Owls");
    EXPECT_EQ(w.first.attackCount, 2);
    EXPECT_EQ(w.first.starTotal, 5);
    EXPECT_EQ(w.first.members.size(), 2u);
    // The fatal ASSERT macros work only in functions that return void, so the size is expected
    // first and then tested again before indexing. The other decoders guard their lists in the
    // same way.
    if (w.first.members.size() == 2) {
        const DataWarClansTownhall& m = w.first.members[0];
        EXPECT_EQ(m.userId, kOwnId);
        EXPECT_EQ(m.name, "Ada");
        EXPECT_EQ(m.infoByte, 1);
        EXPECT_EQ(m.townHallLevel, 8);
        EXPECT_EQ(m.power, 1000);
        EXPECT_EQ(m.level, 90);
        EXPECT_EQ(m.attacksUsed, 1);
        EXPECT_EQ(m.castleCapacity, 20);
        EXPECT_TRUE(m.underAttack);
        EXPECT_EQ(m.valueA, 6);
        EXPECT_EQ(m.starsWon, 2);
        EXPECT_EQ(m.valueB, 8);
        EXPECT_EQ(m.valueC, 9);
        EXPECT_EQ(m.requestText, "need archers");
        EXPECT_EQ(m.troops, (std::vector<TroopStruct>{{"ARM_1", 4, 3}}));
        // In a DataMatch the percentage stands before the stars: this is an attack on Eve, user
        // 7001, with 75 percent and 2 stars.
        EXPECT_EQ(m.attacks, (std::vector<DataMatch>{{7001, "Eve", 75, 2}}));
        EXPECT_EQ(m.bestDefence.id, 7002);
        EXPECT_EQ(m.bestDefence.name, "Fay");
        EXPECT_EQ(m.bestDefence.first, 60);
        EXPECT_EQ(m.bestDefence.second, 2);
        // The second member has no best defence yet, and id 0 stands for that.
        EXPECT_EQ(w.first.members[1].bestDefence.id, 0);
    }
    EXPECT_EQ(w.second.clanId, 77);
    EXPECT_EQ(w.second.members.size(), 1u);
    if (w.second.members.size() == 1) {
        const DataWarClansTownhall& m = w.second.members[0];
        EXPECT_EQ(m.userId, 7001);
        EXPECT_TRUE(m.underAttack);
        EXPECT_EQ(m.valueA, 6);
        // The same war seen from the other side: the enemy member's own attack hit the player's
        // base for 50 percent and 1 star.
        EXPECT_EQ(m.attacks, (std::vector<DataMatch>{{kOwnId, "Ada", 50, 1}}));
        EXPECT_EQ(m.bestDefence.second, 1);
        // The short form carries no castle.
        EXPECT_EQ(m.castleCapacity, 0);
        EXPECT_TRUE(m.requestText.empty());
        EXPECT_TRUE(m.troops.empty());
    }
    EXPECT_EQ(w.getRemaining(), 0);
    return true;
}

// The reply says for each side whether it is there. When the first is missing, the reader must go
// straight on to the second and leave the first at its defaults.
bool decodeWarInfoSecondOnly(const Payload& p, bool check) {
    Read<CmdReceiveClanWarInfo> r(p);
    if (!check || !r.ok) return r.ok;
    EXPECT_FALSE(r.reply.hasFirst);
    // An absent side is no clan.
    EXPECT_EQ(r.reply.first.clanId, -1);
    EXPECT_TRUE(r.reply.first.clanName.empty());
    EXPECT_EQ(r.reply.registered, 0);
    EXPECT_TRUE(r.reply.hasSecond);
    EXPECT_EQ(r.reply.second.clanId, kOwnClan);
    EXPECT_EQ(r.reply.getRemaining(), 0);
    return true;
}

// A war city mixes lists of fixed records with decorations that hold a list of their own, so one
// wrong count moves everything behind it. The defence modes come after the decorations and show
// that the nested list ended at the right byte.
bool decodeWarCity(const Payload& p, bool check) {
    Read<CmdReceiveClanWarCityInfo> r(p);
    if (!check || !r.ok) return r.ok;
    const CmdReceiveClanWarCityInfo& c = r.reply;
    EXPECT_EQ(c.firstText, "x");
    EXPECT_EQ(c.userId, kOwnId);
    EXPECT_EQ(c.clanName, "Owls");
    EXPECT_EQ(c.clanAvatar, 4);
    EXPECT_EQ(c.value, 9);
    // The second value of a building is its level and the last its id, as the findServerLV checks
    // further down show: id 1 gives 5 and id 2 gives 3.
    EXPECT_EQ(c.buildings, (std::vector<WarCityBuilding>{{"TOW_1", 5, 20, 21, 1}, {"DEF_6", 3, 10, 11, 2}}));
    // Read as doubles, not whole numbers.
    EXPECT_EQ(c.bonuses, (std::array<double, 4>{1.5, 2.25, 0, 0.125}));
    EXPECT_EQ(c.decorations.size(), 1u);
    if (!c.decorations.empty()) {
        EXPECT_EQ(c.decorations[0].id, 14);
        // One decoration with two pairs, so the inner list is read more than once within a single
        // entry.
        EXPECT_EQ(c.decorations[0].jewels, (std::vector<std::pair<int, int>>{{1, 3}, {2, 4}}));
    }
    EXPECT_EQ(c.defenceModes, (std::vector<DefenceMode>{{2, 1}}));
    EXPECT_EQ(c.getRemaining(), 0);
    return true;
}

// The reply first gives a table of clans with names and then entries that refer to it by id. The
// reader joins the two: 77 becomes Ravens, while 99 is in no table row and keeps its numbers
// without a name.
bool decodeTournament(const Payload& p, bool check) {
    Read<CmdReceiveClanTournamentInfo> r(p);
    if (!check || !r.ok) return r.ok;
    const std::vector<TopWorldClan>& e = r.reply.entries;
    EXPECT_EQ(e.size(), 3u);
    if (e.size() == 3) {
        EXPECT_EQ(e[0].clanId, 77);
        EXPECT_EQ(e[0].name, "Ravens");
        EXPECT_EQ(e[0].avatar, 2);
        // Battles, stars, destruction, bets, champion bets.
        EXPECT_EQ((std::vector<int>{e[0].battleNumber, e[0].starNumber, e[0].percentDestroy, e[0].betNumber,
                                    e[0].betChampionNumber}),
                  (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(e[1].name, "Owls");
        EXPECT_EQ(e[1].betChampionNumber, 10);
        // A clan the table does not name keeps no name.
        EXPECT_EQ(e[2].clanId, 99);
        EXPECT_TRUE(e[2].name.empty());
        EXPECT_EQ(e[2].battleNumber, 11);
    }
    EXPECT_EQ(r.reply.status, 42u);
    EXPECT_EQ(r.reply.getRemaining(), 0);
    return true;
}

// The flag is stored after the ids, so a wrong id count would also show in the flag or in the
// remainder.
bool decodeMembers(const Payload& p, bool check) {
    Read<CmdReceiveClanTournamentMember> r(p);
    if (!check || !r.ok) return r.ok;
    EXPECT_EQ(r.reply.userIds, (std::vector<int>{4242, 5151}));
    EXPECT_TRUE(r.reply.flag);
    EXPECT_EQ(r.reply.getRemaining(), 0);
    return true;
}

// The table behind three tests: whole replies, every cut, and refused replies. A reader added here
// is covered by all three. The lambdas are for fixtures and decoders that take more arguments than
// the table's signatures allow.
const std::vector<ReaderCase>& readerCases() {
    static const std::vector<ReaderCase> cases = {
        {"12001", transaction12001, decodeTransaction},
        {"12002", sms12002, decodeSms},
        {"13001 with the player", [] { return topFarm13001(true); },
         [](const Payload& p, bool c) { return decodeTopFarm(p, c, true); }},
        {"13001 without the player", [] { return topFarm13001(false); },
         [](const Payload& p, bool c) { return decodeTopFarm(p, c, false); }},
        {"13004", [] { return lastTop13004(3, false); }, decodeLastTop},
        {"15002", warInfo15002, decodeWarInfo},
        {"15002 second clan only", warInfoSecondOnly15002, decodeWarInfoSecondOnly},
        {"15003", [] { return warCity15003(); }, decodeWarCity},
        {"15021", tournament15021, decodeTournament},
        {"15022", tournamentMembers15022, decodeMembers},
    };
    return cases;
}

class WarReaders : public testing_support::AppFixture {};

TEST_F(WarReaders, FixturesDecodeIntoTheirRecords) {
    for (const ReaderCase& c : readerCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.decode(c.payload(), true));
    }
}

TEST_F(WarReaders, EveryCutIsReportedOnceAndNotTakenAsWhole) {
    for (const ReaderCase& c : readerCases()) {
        // The field checks are off, so a cut that is wrongly accepted is reported once, by the
        // line below, and not again for each field that differs.
        testing_support::forEveryCut(c.name, c.payload(), [&](const Payload& cut) {
            // Made anew for each cut, so the count of 1 belongs to this cut alone. It demands that
            // a reader which fails deep inside a nested list doesn't report again on its way out.
            testing_support::LogCapture log;
            EXPECT_FALSE(c.decode(cut, false));
            EXPECT_EQ(log.count("short or malformed body"), 1);
        });
    }
}

TEST_F(WarReaders, AnErrorReplyEndsAfterItsHeader) {
    for (const ReaderCase& c : readerCases()) {
        SCOPED_TRACE(c.name);
        Payload p = c.payload();
        // The header is four bytes and the last of them is the error code. What is left is a
        // refused reply without a body, which a reader has to accept as complete: true means
        // nothing was malformed, not that the request succeeded.
        p.resize(4);
        p[3] = 5;
        EXPECT_TRUE(c.decode(p, false));
    }
    Payload war = warInfo15002();
    // Here the body stays in place and only the error code changes. The position of 4 then proves
    // that the reader stopped by the code, not because it ran out of bytes.
    war[3] = 2;
    Read<CmdReceiveClanWarInfo> r(war);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.reply.first.members.empty());
    EXPECT_EQ(r.reply.getPosition(), 4);
}

// Counts that claim more than the body holds are refused before anything is made for them.
TEST_F(WarReaders, LyingCountsAreRefusedAndLeaveNothingBehind) {
    struct Case {
        const char* name;
        Payload payload;
        // Reads the payload and looks at what is left behind, because refusing isn't enough:
        // entries decoded before the lie was noticed must not stay in the reply.
        std::function<bool(const Payload&)> readAndEmpty; // false when read whole or left data
    };
    // Error code 0, since any other code would end the reading before the count is reached.
    auto head = [](int command, const Body& b) { return wire_bytes::reply(command, 0, b); };
    Body bigAttacks;
    // No first clan, then a second one, so the false count sits in the last member of the reply
    // and is looked for in second.members.
    bigAttacks.byte(1).boolean(false).boolean(true);
    warClan(bigAttacks, 77, 1, "R", 0, 0).byte(1);
    // This count, 2147483647, is the largest a signed 32-bit integer holds. Multiplying it by any
    // record size above 1 overflows, so a comparison with the remaining bytes has to avoid that
    // product.
    baseHead(bigAttacks, 1, "A", 1).boolean(false).byte(0).intv(0x7FFFFFFF);
    best(bigAttacks, 0, "", 0, 0); // enough bytes for the member, not for the attacks
    Body bigBuildings;
    // 0x40000000 is 2^30. Times 4 it is 2^32, which wraps to 0 in 32 bits, so a size worked out
    // that way could seem to fit in an empty body.
    bigBuildings.str("").intv(1).str("").byte(0).intv(0).intv(0x40000000);
    Body negativeModes;
    negativeModes.str("").intv(1).str("").byte(0).intv(0).intv(0);
    for (int i = 0; i < 4; ++i) negativeModes.dbl(0);
    // Everything up to here is valid: no buildings, four bonuses and no decorations. A count of -1
    // is below any number of remaining bytes and would make a loop run zero times, so without a
    // check of its own the reply would pass as whole.
    negativeModes.intv(0).intv(-1);
    Body bigJewels;
    bigJewels.str("").intv(1).str("").byte(0).intv(0).intv(0);
    for (int i = 0; i < 4; ++i) bigJewels.dbl(0);
    // One decoration with id 14 that claims a million jewels. The decoration itself has been
    // started when its inner count is refused, and it must not be left in the list half filled.
    bigJewels.intv(1).intv(14).intv(1000000);
    const std::vector<Case> cases = {
        {"13001 with 255 players in 10 bytes", head(13001, Body().intv(1).byte(1).byte(255).intv(1).str("A").intv(2)),
         [](const Payload& p) {
             Read<CmdReceiveTopFarm> r(p, asPlayer);
             // The player's id and name are set here too, so this also shows that the player isn't
             // appended to a list that was refused.
             return !r.ok && r.reply.list.empty();
         }},
        {"13004 with more players than bytes",
         head(13004, Body().boolean(false).byte(1).byte(3).intv(1).str("A").intv(2)),
         [](const Payload& p) {
             Read<CmdReceiveLastTop> r(p, asPlayerLast);
             return !r.ok && r.reply.list.empty() && !r.reply.inTopTen;
         }},
        {"15002 with more members than bytes",
         head(15002, Body().byte(1).boolean(true).byte(1).intv(1).byte(0).str("").byte(0).shortv(0).byte(40)),
         [](const Payload& p) {
             Read<CmdReceiveClanWarInfo> r(p);
             // The body ends right after the count of 40, so not even the first member could be
             // read.
             return !r.ok && r.reply.first.members.empty();
         }},
        {"15002 with 2^31-1 attacks", head(15002, bigAttacks),
         [](const Payload& p) {
             Read<CmdReceiveClanWarInfo> r(p);
             return !r.ok && r.reply.second.members.empty();
         }},
        {"15003 with 2^30 buildings", head(15003, bigBuildings),
         [](const Payload& p) {
             Read<CmdReceiveClanWarCityInfo> r(p);
             return !r.ok && r.reply.buildings.empty();
         }},
        {"15003 with a million jewels", head(15003, bigJewels),
         [](const Payload& p) {
             Read<CmdReceiveClanWarCityInfo> r(p);
             return !r.ok && r.reply.decorations.empty();
         }},
        {"15003 with a negative mode count", head(15003, negativeModes),
         [](const Payload& p) {
             Read<CmdReceiveClanWarCityInfo> r(p);
             return !r.ok && r.reply.defenceModes.empty();
         }},
        {"15021 with a negative clan count", head(15021, Body().intv(-2)),
         [](const Payload& p) {
             Read<CmdReceiveClanTournamentInfo> r(p);
             // A negative count in the name table, before any entry, so it has to be refused there
             // and not taken as an empty table.
             return !r.ok && r.reply.entries.empty();
         }},
        {"15021 with 2^31-1 entries in a group",
         head(15021, Body().intv(1).intv(5).byte(1).str("A").intv(1).intv(0x7FFFFFFF)),
         [](const Payload& p) {
             Read<CmdReceiveClanTournamentInfo> r(p);
             // The table is valid with one clan, and the false count belongs to the first group
             // after it.
             return !r.ok && r.reply.entries.empty();
         }},
        {"15022 with more ids than bytes", head(15022, Body().byte(9).intv(1).boolean(true)),
         [](const Payload& p) {
             Read<CmdReceiveClanTournamentMember> r(p);
             // Nine ids are claimed, while the body has room for one id and the flag.
             return !r.ok && r.reply.userIds.empty();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        EXPECT_TRUE(c.readAndEmpty(c.payload));
        // One report for each refusal, the same rule as for cut replies, even where the count is
        // nested two levels deep.
        EXPECT_EQ(log.count("short or malformed body"), 1);
    }
}

TEST_F(WarReaders, OnlyTheFirstTenPlacesWinLastWeeksGift) {
    // The first place and both sides of the limit: 10 still wins, 11 doesn't. The gift is marked
    // as not received, so the place alone decides.
    for (int place : {1, 10, 11}) {
        SCOPED_TRACE(place);
        Read<CmdReceiveLastTop> r(lastTop13004(place, false), asPlayerLast);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.reply.inTopTen, place <= 10);
    }
}

// A tournament read whole replaces the manager's clans; one without clans, or a bad one,
// leaves them as they were.
TEST_F(WarReaders, TheTournamentIsStoredOnlyWholeAndWithClans) {
    // The reader stores the tournament in the manager by itself as part of readData, so the checks
    // look at the manager though nothing here copies the entries over. Clan 5 and status 7 occur
    // in none of the replies, which makes any overwrite visible.
    TopClanMgr* manager = TopClanMgr::getInstance();
    TopWorldClan before;
    before.clanId = 5;
    manager->clanList = {before};
    manager->status = 7;

    Read<CmdReceiveClanTournamentInfo> empty(tournamentEmpty15021());
    // A tournament without clans is a valid reply, hence ok, but it must not wipe the clans
    // already held.
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.reply.getRemaining(), 0);
    ASSERT_EQ(manager->clanList.size(), 1u);
    EXPECT_EQ(manager->status, 7u);

    Payload cut = tournament15021();
    // Just the last byte is missing, so nearly everything could be decoded. The single old clan
    // that remains shows that storing waits until the whole reply has been read.
    cut.pop_back();
    Read<CmdReceiveClanTournamentInfo> bad(cut);
    EXPECT_FALSE(bad.ok);
    ASSERT_EQ(manager->clanList.size(), 1u);

    Read<CmdReceiveClanTournamentInfo> whole(tournament15021());
    EXPECT_TRUE(whole.ok);
    EXPECT_EQ(manager->clanList.size(), 3u);
    EXPECT_EQ(manager->status, 42u);
    // Short of a first round of 64, only the last entry still plays.
    EXPECT_FALSE(manager->isPlayingClan(kOwnClan));
    EXPECT_TRUE(manager->isPlayingClan(99));
    EXPECT_FALSE(manager->isPlayingClan(88)); // in the table, in no group
    // The clan held before is gone: a whole tournament replaces the list and isn't merged into it.
    EXPECT_FALSE(manager->isPlayingClan(5));
}

// The seeds of the fuzz targets are the success bodies above, so they stay readable whole.
TEST_F(WarReaders, TheFuzzSeedsAreTheFixtures) {
    // Ties each seed file to the fixture that produces its bytes. When a fixture changes, its file
    // has to be written again, or the comparison below fails.
    struct Seed {
        const char* target;
        const char* file;
        Payload payload;
    };
    const std::vector<Seed> seeds = {
        {"reply_payment_friends", "transaction_12001", transaction12001()},
        {"reply_payment_friends", "sms_12002", sms12002()},
        {"reply_payment_friends", "top_farm_13001", topFarm13001(false)},
        {"reply_payment_friends", "last_top_13004", lastTop13004(3, false)},
        {"reply_payment_friends", "drop_goat_7033", dropGoat7033()},
        {"reply_war_tournament", "war_info_15002", warInfo15002()},
        {"reply_war_tournament", "war_info_second_15002", warInfoSecondOnly15002()},
        {"reply_war_tournament", "war_city_15003", warCity15003()},
        {"reply_war_tournament", "tournament_15021", tournament15021()},
        {"reply_war_tournament", "members_15022", tournamentMembers15022()},
    };
    for (const Seed& s : seeds) {
        SCOPED_TRACE(s.file);
        std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/tests/fuzz/corpus/" + s.target + "/" + s.file,
                         std::ios::binary);
        // A missing file reads as an empty payload, which equals none of the fixtures, so it fails
        // under its own name.
        EXPECT_EQ(Payload(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), s.payload);
    }
}

// The loopback server's sample answers, written by its own encoders, read whole here.
TEST_F(WarReaders, TheSampleScenarioAnswersReadWhole) {
    auto seed = [](const char* target, int command) {
        std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/tests/fuzz/corpus/" + target + "/scenario_" +
                             std::to_string(command),
                         std::ios::binary);
        return Payload(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // The error code has to be checked as well: a refused reply ends after its header, so it would
    // read successfully with nothing remaining.
    auto whole = [](const CPacket& r, bool ok) { return ok && r.getErrorCode() == 0 && r.getRemaining() == 0; };
    {
        Read<CmdReceiveTopFarm> r(seed("reply_payment_friends", 13001), asPlayer);
        EXPECT_TRUE(whole(r.reply, r.ok));
        EXPECT_EQ(r.reply.list.size(), 3u); // the player appended
    }
    {
        Read<CmdReceiveLastTop> r(seed("reply_payment_friends", 13004), asPlayerLast);
        EXPECT_TRUE(whole(r.reply, r.ok));
        // Depends on the id that asPlayerLast sets, so the sample must rank the same player id as
        // the fixtures do.
        EXPECT_TRUE(r.reply.inTopTen);
    }
    {
        Read<CmdReceiveTransitionId> r(seed("reply_payment_friends", 12001));
        EXPECT_TRUE(whole(r.reply, r.ok));
        Read<CmdReceiveTransitionSMS> sms(seed("reply_payment_friends", 12002));
        EXPECT_TRUE(whole(sms.reply, sms.ok));
    }
    {
        Read<CmdReceiveClanWarInfo> r(seed("reply_war_tournament", 15002));
        EXPECT_TRUE(whole(r.reply, r.ok));
        EXPECT_EQ(r.reply.second.members.size(), 1u);
        Read<CmdReceiveClanWarCityInfo> c(seed("reply_war_tournament", 15003));
        EXPECT_TRUE(whole(c.reply, c.ok));
        Read<CmdReceiveClanTournamentInfo> t(seed("reply_war_tournament", 15021));
        EXPECT_TRUE(whole(t.reply, t.ok));
        EXPECT_EQ(t.reply.entries.size(), 2u);
        Read<CmdReceiveClanTournamentMember> m(seed("reply_war_tournament", 15022));
        EXPECT_TRUE(whole(m.reply, m.ok));
    }
}

// ---- attack results on the war map ----

TEST(WarAttacks, OnlyABetterResultReplacesTheBestAndGivesStars) {
    // What one attack on the same base must leave behind. A result is better with more stars, or
    // with equal stars and a higher percentage; stars are compared first, so 1 star at 100 percent
    // loses to 2 stars at 60.
    struct Case {
        const char* name;
        int stars;
        int percentage;
        // The stars beyond the old best, never below zero. From 2 stars, an attack with 3 gains 1,
        // another with 2 gains 0, and one with 1 also gains 0 and not -1.
        int gain;
        int bestStars;
        int bestPercentage;
        int bestAttacker;
    };
    // The base holds 2 stars at 60 percent by user 7002.
    const Case cases[] = {
        {"equal stars, higher percentage", 2, 75, 0, 2, 75, 9},
        {"more stars", 3, 50, 1, 3, 50, 9},
        {"fewer stars at 100 percent", 1, 100, 0, 2, 60, 7002},
        {"equal stars, equal percentage", 2, 60, 0, 2, 60, 7002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataWarClans clan;
        // Totals that are not zero, so the checks can tell adding to them from overwriting them.
        clan.attackCount = 4;
        clan.starTotal = 10;
        DataWarClansTownhall attacker;
        attacker.userId = 9;
        attacker.name = "Ike";
        DataWarClansTownhall base;
        base.userId = 7001;
        base.name = "Eve";
        base.bestDefence = {7002, "Fay", 60, 2};
        base.underAttack = true;
        // Changes the clan, the attacker and the base through the references it is given. The
        // return value is the gain, the same number that is added to the attacker's stars and to
        // the clan's total.
        EXPECT_EQ(applyWarAttack(clan, attacker, base, "Ike", c.stars, c.percentage), c.gain);
        EXPECT_EQ(base.bestDefence.second, c.bestStars);
        EXPECT_EQ(base.bestDefence.first, c.bestPercentage);
        EXPECT_EQ(base.bestDefence.id, c.bestAttacker);
        // The attack is over whatever its result, so the mark goes away even when the best defence
        // stays with user 7002.
        EXPECT_FALSE(base.underAttack);
        EXPECT_EQ(attacker.starsWon, c.gain);
        // Every attack counts, also one that gains nothing: 4 becomes 5 in each case, while the
        // star total reaches 11 only for the attack with 3 stars.
        EXPECT_EQ(clan.attackCount, 5);
        EXPECT_EQ(clan.starTotal, 10 + c.gain);
        // The attacker's own record keeps the result as fought, not the gain. The percentage goes
        // before the stars here, the reverse of the order in which applyWarAttack takes them.
        EXPECT_EQ(attacker.attacks, (std::vector<DataMatch>{{7001, "Eve", c.percentage, c.stars}}));
    }
}

// ---- the reply rows ----

using WarRows = war_testing::WarStage;

TEST_F(WarRows, TheFarmRankingsKeepThePlacesAndAskForADueGift) {
    // Three things decide about the gift: it must be due by place, not yet received, and the reply
    // must not be refused. Each row that expects no request breaks exactly one of them.
    struct Case {
        const char* name;
        int place;
        bool received;
        int error;
        bool asksGift;
        int lastRank;
    };
    const Case cases[] = {
        {"first, not yet received", 1, false, 0, true, 1},
        {"tenth, not yet received", 10, false, 0, true, 10},
        {"eleventh", 11, false, 0, false, 11},
        {"received already", 2, true, 0, false, 2},
        {"refused", 2, false, 6, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left. The refused row expects rank 0 right after a row that
        // stored 2, and the sent requests are counted from nothing.
        fresh();
        Payload p = lastTop13004(c.place, c.received);
        p[3] = static_cast<char>(c.error);
        // A refused reply has no body, so only the four header bytes are delivered.
        if (c.error) p.resize(4);
        ASSERT_TRUE(deliver(p));
        EXPECT_EQ(testing_support::countOf(sent, tournament_cmd::RECEIVE_GIFT_TOP), c.asksGift ? 1 : 0);
        EXPECT_EQ(GameDataMgr::getInstance()->lastWeekFarmRank, c.lastRank);
    }

    fresh();
    // Set by hand, because no request was sent here: otherwise the flag would be false already and
    // the check after the reply would prove nothing.
    ServerCommunication::getInstance()->setWaitingForReply(true);
    ASSERT_TRUE(deliver(topFarm13001(false)));
    // The 7 is the value decodeTopFarm finds as type in the same fixture. It isn't the player's
    // position in the list, which would be 3.
    EXPECT_EQ(GameDataMgr::getInstance()->farmRank, 7);
    EXPECT_FALSE(ServerCommunication::getInstance()->isWaitingForReply());
    // Even a short ranking lets the queue go on.
    ServerCommunication::getInstance()->setWaitingForReply(true);
    Payload cut = topFarm13001(true);
    cut.resize(cut.size() - 1);
    // deliver is true for a short body as well, so its result doesn't say that the reply could be
    // read. The tests have to look at the state, the log or the requests for that.
    ASSERT_TRUE(deliver(cut));
    EXPECT_FALSE(ServerCommunication::getInstance()->isWaitingForReply());
}

// The gift changes the clan on the server's side of things, and the reply has no body to show it,
// so the row answers with a request for the own clan's details. A refused gift changes nothing and
// asks for nothing.
TEST_F(WarRows, TheDonationGiftAsksForTheOwnClanAgain) {
    ASSERT_TRUE(deliver(wire_bytes::reply(world_map_cmd::URANIUM_DEVOTE_GIFT, 0, Body())));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, clan_cmd::GET_CLAN_DETAIL);
    // The bytes are compared too, so the request must name the own clan and hold nothing else.
    EXPECT_EQ(sent[0].body, Body().intv(kOwnClan).bytes());
    sent.clear();
    ASSERT_TRUE(deliver(wire_bytes::reply(world_map_cmd::URANIUM_DEVOTE_GIFT, 4, Body())));
    EXPECT_TRUE(sent.empty());
}

TEST_F(WarRows, TheWarInformationGivesThePlayersSideAndTheEnemy) {
    struct Case {
        const char* name;
        Payload payload;
        int ownClan;
        int opponent;
        // The stored order differs from the wire order: decodeWarInfo finds the player first in
        // the reply, while here 5151 comes before them because of its power.
        std::vector<int> ownMembers; // by power, strongest first
    };
    const Case cases[] = {
        {"the first clan is the player's", warInfo15002(), kOwnClan, 77, {5151, kOwnId}},
        {"the second clan is the player's", warInfo15002(), 77, kOwnClan, {7001}},
        {"only the second clan", warInfoSecondOnly15002(), kOwnClan, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The row picks the player's side by this id while it handles the reply, so it is set
        // after fresh() and before deliver(). The same payload then gives either clan as the own
        // one.
        GameDataMgr::getInstance()->myInfo.clan.id = c.ownClan;
        testing_support::LogCapture log;
        ASSERT_TRUE(deliver(c.payload));
        const ClanWarMgr* war = ClanWarMgr::getInstance();
        EXPECT_EQ(war->getOwnClan().clanId, c.ownClan);
        // With just one clan in the reply there is no enemy, and the id is -1, the same value that
        // the reader gives an absent side.
        EXPECT_EQ(war->getOpponentClanId(), c.opponent);
        std::vector<int> members;
        for (const DataWarClansTownhall& m : war->getOwnClan().members) members.push_back(m.userId);
        EXPECT_EQ(members, c.ownMembers);
        EXPECT_TRUE(log.contains("onGetClanWarInfo weekDay = "));
        // Not on the war map: only the own war base is asked for again.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, clan_war_cmd::WAR_CITY_INFO);
    }
    // The manager still holds the last case's reply, the one with only the second clan. Its week
    // day is 5, where the full fixture has 3.
    EXPECT_EQ(ClanWarMgr::getInstance()->getWeekDay(), 5);

    // A short reply changes nothing.
    fresh();
    // Three bytes short, at the end of the second clan. The week day was readable long before
    // that, yet it must stay at -1, its value after fresh().
    Payload cut = warInfo15002();
    cut.resize(cut.size() - 3);
    ASSERT_TRUE(deliver(cut));
    EXPECT_EQ(ClanWarMgr::getInstance()->getWeekDay(), -1);
    EXPECT_EQ(ClanWarMgr::getInstance()->getOpponentClanId(), -1);
}

TEST_F(WarRows, OnTheWarMapTheTroopsAndOnceTheHistoryAreAskedFor) {
    // State 11 is the war map. In the test above the same reply led to a single request, the one
    // for the war city.
    GameDataMgr::gameState = 11;
    ASSERT_TRUE(deliver(warInfo15002()));
    // Lists only the command ids, in the order sent, and reads the list at the time of the call,
    // so it serves both replies.
    const auto commands = [this] {
        std::vector<int> out;
        for (const SentPacket& s : sent) out.push_back(s.command);
        return out;
    };
    EXPECT_EQ(commands(),
              (std::vector<int>{clan_war_cmd::TROOP_INFO, clan_war_cmd::CLAN_HISTORY, clan_war_cmd::WAR_CITY_INFO}));
    // An empty history is enough to count as an answer. After it the history isn't asked for
    // again, while the troops and the war city are requested with each war reply.
    ASSERT_TRUE(deliver(history15039({})));
    sent.clear();
    ASSERT_TRUE(deliver(warInfo15002()));
    EXPECT_EQ(commands(), (std::vector<int>{clan_war_cmd::TROOP_INFO, clan_war_cmd::WAR_CITY_INFO}));
}

TEST_F(WarRows, TheOwnWarCityIsTheLayoutTheServerHolds) {
    ClanWarMgr* war = ClanWarMgr::getInstance();
    // Another member's city outside scouting, or the own one nobody asked for, changes nothing.
    ASSERT_TRUE(deliver(warCity15003(5151)));
    // The right player this time, but no request is waiting for it, so it is ignored just like the
    // other member's city. The empty base below covers both replies.
    ASSERT_TRUE(deliver(warCity15003()));
    EXPECT_TRUE(war->warBase.empty());
    EXPECT_EQ(war->warBaseCount, 0);

    // Puts the manager into the waiting state that lets the next own city through. The reply ends
    // the wait, as waitingWarBase shows.
    war->requestDataSorting();
    ASSERT_TRUE(deliver(warCity15003()));
    EXPECT_FALSE(war->waitingWarBase);
    EXPECT_EQ(war->warBaseCount, 2);
    EXPECT_EQ(war->findServerLV(1), 5);
    EXPECT_EQ(war->findServerLV(2), 3);
    // No building with id 3 is in the reply, and an unknown id gives level 0.
    EXPECT_EQ(war->findServerLV(3), 0);
    // The snapshot was empty: it takes the war base, and the statues' times the bonuses (troop
    // damage 0, troop hit points 0.125, defence damage 1.5, defence hit points 2.25).
    EXPECT_EQ(war->savedCity.size(), 2u);
    const int now = static_cast<int>(Utility::getCurTime());
    // The four times are indexed from 1 in another order than the bonuses in the reply. Index 1
    // belongs to the third bonus, 2 to the fourth, 3 to the first and 4 to the second. The third
    // bonus is 0, so its statue gets no start time; the other three start now.
    EXPECT_EQ(war->decoStartTimes[1], 0);
    EXPECT_EQ(war->decoStartTimes[2], now);
    EXPECT_EQ(war->decoStartTimes[3], now);
    EXPECT_EQ(war->decoStartTimes[4], now);
}

TEST_F(WarRows, AnAcceptedLayoutAsksForTheOwnWarCity) {
    // The reply only says that the layout was accepted, so the layout itself is fetched by a new
    // request with the player's own id.
    ASSERT_TRUE(deliver(wire_bytes::reply(clan_war_cmd::EDIT_MAP, 0, Body())));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, clan_war_cmd::WAR_CITY_INFO);
    EXPECT_EQ(sent[0].body, Body().intv(kOwnId).bytes());
    sent.clear();
    // Code 33 is the refusal that the error messages turn into a box for this command. With
    // nothing accepted there is nothing to fetch.
    ASSERT_TRUE(deliver(wire_bytes::reply(clan_war_cmd::EDIT_MAP, 33, Body())));
    EXPECT_TRUE(sent.empty());
}

TEST_F(WarRows, TheTournamentRowStoresThroughItsReader) {
    // Nothing but the delivery happens here: the reader itself fills the manager, as the reader
    // test above shows, and the row needs no storing of its own.
    ASSERT_TRUE(deliver(tournament15021()));
    EXPECT_EQ(TopClanMgr::getInstance()->clanList.size(), 3u);
}

TEST_F(WarRows, ACheckedStorePurchaseIsReadForItsTwoTexts) {
    // Codes 0 and 48 both carry the two texts, so both are read; any other code has no body. bad
    // marks the case where the texts are due but cut off.
    struct Case {
        const char* name;
        int error;
        Body body;
        bool bad;
    };
    const Case cases[] = {
        {"accepted", 0, Body().str("purchase").str("signature"), false},
        {"consumed already", 48, Body().str("purchase").str("signature"), false},
        {"accepted without its texts", 0, Body().str("purchase"), true},
        {"refused, nothing to read", 5, Body(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        testing_support::LogCapture log;
        ASSERT_TRUE(deliver(wire_bytes::reply(12005, c.error, c.body)));
        // The code is reported unchanged even when the body turns out short. A bad body shows in
        // the log alone and doesn't become an error code of its own.
        EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{12005, c.error}}));
        EXPECT_EQ(log.count("short or malformed body"), c.bad ? 1 : 0);
        EXPECT_TRUE(log.contains("==============IAP_GOOGLE_VALIDATE=============="));
    }
}

TEST_F(WarRows, ARefusedMessengerIdMarksTheUtilityFailed) {
    ASSERT_TRUE(deliver(wire_bytes::reply(16001, 0, Body())));
    EXPECT_EQ(PontixUtility::getInstance()->status, "");
    testing_support::LogCapture log;
    ASSERT_TRUE(deliver(wire_bytes::reply(16001, 7, Body())));
    EXPECT_EQ(PontixUtility::getInstance()->status, "fail");
    EXPECT_TRUE(log.contains("SET PONTIX ID FAIL ERORR 7"));
    // The reply carried 7, but the row reports 0 for it. Code 0 maps to no message at all, so the
    // player sees nothing and the failure remains in the status and the log.
    EXPECT_EQ(reports.back(), std::make_pair(16001, 0));
}

// ---- the goat drop ----

TEST_F(WarRows, ARefusedGoatShowsItsNoticeAndLeavesTheClanIdAlone) {
    // Codes 3, 4 and 12 give a notice of their own and then the general one, in this order; 5, 7
    // and 20 give only the general one. Code 18 has a single notice about the clan, the one the
    // error table gives it for other commands too.
    struct Case {
        int code;
        std::vector<const char*> notices;
    };
    const Case cases[] = {
        {3, {"FRIEND_RECEIVE_GOAT_FULL", "NOTIFY_CANT_SEND_GOAT"}},
        {4, {"FULL_DROP_GOAT", "NOTIFY_CANT_SEND_GOAT"}},
        {12, {"FULL_FRIEND_GOAT_CAMP", "NOTIFY_CANT_SEND_GOAT"}},
        {5, {"NOTIFY_CANT_SEND_GOAT"}},
        {7, {"NOTIFY_CANT_SEND_GOAT"}},
        {20, {"NOTIFY_CANT_SEND_GOAT"}},
        {18, {"NOTIFY_CLAN_NOT_FOUND"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        fresh();
        ASSERT_TRUE(deliver(wire_bytes::reply(event_cmd::DROP_GOAT, c.code, Body())));
        std::vector<std::string> want;
        for (const char* key : c.notices) want.push_back(localizedText(key));
        EXPECT_EQ(testing_support::noticeTexts(), want);
        // The same code 3 clears the clan id when it answers JOIN_CLAN. For a goat it must not,
        // which is why the id is checked for each code.
        EXPECT_EQ(GameDataMgr::getInstance()->myInfo.clan.id, kOwnClan);
        // The recipient is kept only for a goat that was really sent, so a refused one can be
        // tried again.
        EXPECT_TRUE(GoatEventMgr::getInstance()->sentTo.empty());
    }
}

TEST_F(WarRows, ASentGoatKeepsTheRecipientAndShowsWhatItBrought) {
    struct Case {
        const char* name;
        int state;
        // One inner list for each item. The same reply is used for both cases, so the difference
        // comes from the game state alone: three of type 31 on a visit, a single item of type 30
        // at home.
        std::vector<std::vector<int>> shown; // type, level, count
    };
    const Case cases[] = {
        {"visiting without a map: the gifts with a count, at once", 2, {{31, 1, 3}}},
        {"own city: one lucky item", 0, {{30, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        GameDataMgr::gameState = c.state;
        ASSERT_TRUE(deliver(dropGoat7033()));
        EXPECT_EQ(GoatEventMgr::getInstance()->sentTo, std::vector<int>{5151});
        const UpgradeTHGiftDialog* dialog = UpgradeTHGiftDialog::getCurInstance();
        // The pointer is tested first, so a dialog that was never made fails the test instead of
        // being dereferenced.
        ASSERT_TRUE(dialog && dialog->isShowing());
        std::vector<std::vector<int>> shown;
        for (const DataInventoryItem& i : dialog->getItems()) shown.push_back({i.type, i.level, i.count});
        EXPECT_EQ(shown, c.shown);
    }
    // A gift list longer than its body is dropped whole.
    fresh();
    testing_support::LogCapture log;
    // The body names recipient 5151 and claims three gifts, but holds only one: type 31, level 1,
    // count 3. The recipient has been read correctly by then and still must not be kept.
    Payload lying = wire_bytes::reply(event_cmd::DROP_GOAT, 0, Body().intv(5151).byte(3).byte(31).byte(1).intv(3));
    ASSERT_TRUE(deliver(lying));
    EXPECT_TRUE(GoatEventMgr::getInstance()->sentTo.empty());
    EXPECT_EQ(log.count("short or malformed body"), 1);
}

// A goat dropped on a visited city stands on the first walkable fine cell of the 20 x 20 block
// from the middle of the view, or on the middle itself when none is, and shows its gifts two
// seconds later.
class GoatDropOnAVisit : public WarRows {
protected:
    void SetUp() override {
        WarRows::SetUp();
        // With a city map in place the goat can be set down and the gifts wait; the visit tested
        // above has no map and shows them at once.
        testing_support::useSampleCityMap();
        GameDataMgr::gameState = 2;
    }
    void TearDown() override {
        // The goats and the dialog are taken away first and the stage they were shown on last, the
        // reverse of the set-up.
        GoatEventMgr::getInstance()->removeAllGoat();
        UpgradeTHGiftDialog::destroyInstance();
        WarRows::TearDown();
    }
    // The fine cell under the middle of the view.
    static std::pair<int, int> middleCell() {
        engine::Director* d = engine::Director::getInstance();
        const engine::Size v = d->getVisibleSize();
        const engine::Vec2 c = MapMgr::getInstance()->getCityMap()->cellUnder(d->getVisibleOrigin() +
                                                                              engine::Vec2(v.width / 2, v.height / 2));
        // A cell of the city map is three fine cells wide, and this is the first fine cell in it.
        // The cast comes before the multiplication, so 10.7 becomes 10 and then 30; multiplying
        // first would give 32, a cell inside the block and not its start.
        return {static_cast<int>(c.x) * 3, static_cast<int>(c.y) * 3};
    }
};

TEST_F(GoatDropOnAVisit, TheGoatStandsOnTheFirstWalkableCellOfTheBlockOrOnTheMiddle) {
    struct Case {
        const char* name;
        // Offsets from the middle cell. The block runs from 0 to 19 in both directions, so 19, 19
        // is the last cell a search can reach.
        int openX; // the one walkable cell of the block, from the middle; -1 none
        int openY;
    };
    const Case cases[] = {{"one cell open", 5, 7}, {"the block's corner", 19, 19}, {"none open", -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Fetched after fresh() in each round, so the cells are changed on the map that the
        // delivery will use.
        BattleMap* fine = BattleMap::current();
        ASSERT_NE(fine, nullptr);
        const auto [cx, cy] = middleCell();
        // Closes the whole block first, so the result doesn't depend on what the sample city has
        // standing there. The grid test leaves out cells beyond the edge of the map.
        for (int x = cx; x < cx + 20; ++x)
            for (int y = cy; y < cy + 20; ++y)
                if (fine->isInGrid(x, y)) fine->setIsoType(x, y, BaseMap::CANT_MOVE);
        // Opens a single cell, which makes the expected place unambiguous. With none open the goat
        // goes to the middle cell, although that one is closed as well.
        if (c.openX >= 0) fine->setIsoType(cx + c.openX, cy + c.openY, BaseMap::CAN_MOVE);
        ASSERT_TRUE(deliver(dropGoat7033()));
        const GoatCity* goat = GoatEventMgr::getInstance()->getGoat(GoatEventMgr::kDroppedGoatId);
        ASSERT_NE(goat, nullptr);
        EXPECT_EQ(goat->giverName, "Ada");
        const std::pair<int, int> want = c.openX >= 0 ? std::make_pair(cx + c.openX, cy + c.openY)
                                                      : std::make_pair(cx, cy);
        EXPECT_EQ(testing_support::fineCellOf(goat), want);
        // The gifts come two seconds later.
        const UpgradeTHGiftDialog* early = UpgradeTHGiftDialog::getCurInstance();
        // Having no dialog yet and having one that isn't showing are both fine here.
        EXPECT_FALSE(early && early->isShowing());
        // Just over the two seconds, so the gifts must be there by now.
        runFor(2.1);
        const UpgradeTHGiftDialog* dialog = UpgradeTHGiftDialog::getCurInstance();
        ASSERT_TRUE(dialog && dialog->isShowing());
        // The same gift as in the visit without a map: waiting changes when it is shown, not what
        // is shown.
        ASSERT_EQ(dialog->getItems().size(), 1u);
        EXPECT_EQ(dialog->getItems()[0].type, 31);
        EXPECT_EQ(dialog->getItems()[0].count, 3);
    }
}

TEST_F(WarRows, AWarDonationIsReadOnTheWarMapOnlyAndABadOneIsLoggedOnce) {
    // Two troops follow the count of 2, each with a name and two bytes, and one more byte closes
    // the body. That last byte makes a cut after the final troop a short body too.
    const Body donation =
        Body().intv(kOwnId).intv(12).byte(2).str("ARM_1").byte(3).byte(2).str("ARM_4").byte(1).byte(5);
    const std::vector<char> whole = donation.bytes();
    struct Case {
        const char* name;
        int gameState;
        int error;
        std::vector<char> body;
        // Whether the log has the banner line. It is expected on the war map even for refused and
        // broken replies, so it shows that the row ran and not that the body was good.
        bool banner;
        int badBodies;
    };
    std::vector<Case> cases = {
        {"whole on the war map", 11, 0, whole, true, 0},
        {"refused on the war map", 11, 3, {}, true, 0},
        {"at home", 0, 0, whole, false, 0},
        {"more troops than bytes", 11, 0, Body().intv(kOwnId).intv(12).byte(200).str("ARM_1").byte(3).byte(2).bytes(),
         true, 1},
    };
    // Adds every proper prefix, from no bytes at all up to one byte short. The full length is left
    // out, since the first case covers it.
    for (size_t keep = 0; keep < whole.size(); ++keep)
        cases.push_back({"cut", 11, 0, std::vector<char>(whole.begin(), whole.begin() + keep), true, 1});
    for (const Case& c : cases) {
        // All the cuts share one name, so the size is what tells them apart when one fails.
        SCOPED_TRACE(std::string(c.name) + " (" + std::to_string(c.body.size()) + " bytes)");
        fresh();
        reports.clear();
        GameDataMgr::gameState = c.gameState;
        testing_support::LogCapture log;
        Payload p = wire_bytes::reply(clan_war_cmd::DONATE_TROOP, c.error, Body());
        // The bytes are added after the header as they are, because a cut may end in the middle of
        // a number or a name, which Body, built from whole fields, can't express.
        p.insert(p.end(), c.body.begin(), c.body.end());
        ASSERT_TRUE(deliver(p));
        EXPECT_EQ(log.contains("=========COMBAT_DONATE_TROOP respond========="), c.banner);
        EXPECT_EQ(log.count("short or malformed body"), c.badBodies);
        // The reported code is 0 in every case, even when the reply carried 3, so a war donation
        // leads to no error message.
        EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{clan_war_cmd::DONATE_TROOP, 0}}));
    }
}

} // namespace
