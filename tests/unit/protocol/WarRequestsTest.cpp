// The requests of the payments, the farm ranking, the world map, the clan war and tournament and
// the friends, byte for byte; and when the clan-war layout goes out.
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Clan/TopWorldClanMember.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/ClanWar/CmdCombatRegister.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/Payment/PaymentCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Payment/PaymentPrices.h"
#include "Game/Network/Tournament/TournamentCommands.h"
#include "Game/Network/WorldMap/WorldMapCommands.h"
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/MessageBoxProbe.h"
#include "support/SentPackets.h"
#include "support/ReplyFixtures.h"
#include "support/RequestRecording.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// Fixture for most tests here: a call on the session or on a manager leaves its packets in the
// recorded list, and the test compares command, capacity and body with bytes written out by hand.
// The player and clan ids are fixed before each test because some expectations depend on them
// without passing them in, such as the data sorting request, whose body is 4242, and the
// tournament check, which looks for clan 31.
class WarRequests : public testing_support::RequestRecording {
protected:
    void SetUp() override {
        RequestRecording::SetUp();
        GameDataMgr::getInstance()->myInfo.userId = 4242;
        GameDataMgr::getInstance()->myInfo.clan.id = 31;
    }
    // Reduces the recorded packets to their command numbers in sending order, so one comparison
    // checks how many went out, which ones and in what sequence.
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const testing_support::SentPacket& s : sent) out.push_back(s.command);
        return out;
    }
};

// One row of the encoding table: a call and the single packet it must produce. The body excludes
// the packet header, so an empty Body() means a request made of the header alone. The capacity is
// the size the packet was created with, not the number of bytes written.
struct Encoding {
    const char* name;
    std::function<void(ServerCommunication*)> send;
    int command;
    int capacity;
    Body body;
};

// Runs the calls one after another on the same session. Texts are written as a two-byte length
// followed by the characters, which is why the rows spell an empty text as shortv(0).
TEST_F(WarRequests, EveryRequestEncodesItsBody) {
    // The last value of a member is its selected flag. Ada and Cy are selected and Bob is not, so
    // the 15023 row expects 4242 and 6161 with no gap or count between them. The lambdas capture
    // both lists by reference, so the lists have to live as long as the table.
    std::vector<TopWorldClanMember> members = {
        {4242, "Ada", 0, 0, 0, true}, {5151, "Bob", 0, 0, 0, false}, {6161, "Cy", 0, 0, 0, true}};
    // The list has a member but none is selected. The request still goes out, with an empty body.
    std::vector<TopWorldClanMember> noneSelected = {{4242, "Ada", 0, 0, 0, false}};
    const std::vector<Encoding> table = {
        {"12001", [](ServerCommunication* s) { s->sendGetTransitionId(); }, payment_cmd::TRANSITION_ID, 10000, Body()},
        {"12004 carries two empty texts", [](ServerCommunication* s) { s->sendIAPReceipt("rcpt"); },
         payment_cmd::IAP_APPLE_VALIDATE, 10000, Body().str("rcpt").shortv(0).shortv(0)},
        {"13001", [](ServerCommunication* s) { s->sendGetTopFarm(); }, tournament_cmd::TOP_FARM, 10000, Body()},
        {"13002", [](ServerCommunication* s) { s->sendReceiveGiftTop(); }, tournament_cmd::RECEIVE_GIFT_TOP, 10000,
         Body()},
        {"13004", [](ServerCommunication* s) { s->sendGetLastTop(); }, tournament_cmd::LAST_TOP, 10000, Body()},
        {"14003", [](ServerCommunication* s) { s->sendHarvestUrainum(12); }, world_map_cmd::HARVEST_URANIUM, 10000,
         Body().intv(12)},
        {"14005", [](ServerCommunication* s) { s->sendHelpOccupy(13); }, world_map_cmd::HELP_OCCUPY, 10000,
         Body().intv(13)},
        {"14010", [](ServerCommunication* s) { s->sendReceiveUraniumDevoteGift(3); },
         world_map_cmd::URANIUM_DEVOTE_GIFT, 1000, Body().intv(3)},
        {"15002", [](ServerCommunication* s) { s->sendGetMatchTournament(31); }, clan_war_cmd::WAR_INFO, 10000,
         Body().intv(31)},
        {"15003 scouting", [](ServerCommunication* s) { s->sendScoutPlayer(77); }, clan_war_cmd::WAR_CITY_INFO, 1000,
         Body().intv(77)},
        {"15003 sorting data", [](ServerCommunication*) { ClanWarMgr::getInstance()->requestDataSorting(); },
         clan_war_cmd::WAR_CITY_INFO, 10000, Body().intv(4242)},
        {"15004 one troop, no donor, no level",
         [](ServerCommunication* s) { s->sendDonateTroopClanWar(4242, 5151, TroopStruct("ARM_2", 6, 3)); },
         clan_war_cmd::DONATE_TROOP, 1000, Body().intv(5151).byte(1).str("ARM_2").byte(1)},
        {"15005", [](ServerCommunication* s) { s->sendClanWarRemoveTroop(TroopStruct("ARM_2", 300, 3)); },
         clan_war_cmd::REMOVE_TROOP, 10000, Body().str("ARM_2").byte(3).shortv(300)},
        {"15007", [](ServerCommunication* s) { s->sendAttackEnemy(5151); }, clan_war_cmd::ATTACK_ENEMY, 10000,
         Body().intv(5151).intv(1)},
        {"15011", [](ServerCommunication* s) { s->sendReplayClanWar(808); }, clan_war_cmd::REPLAY_CLAN_WAR, 10000,
         Body().intv(808)},
        {"15018", [](ServerCommunication* s) { s->sendRequestName("archers please"); }, clan_war_cmd::REQUEST_TROOP,
         10000, Body().str("archers please")},
        {"15021", [](ServerCommunication*) { TopClanMgr::getInstance()->getClanTournamentInfo(); },
         clan_war_cmd::TOURNAMENT_INFO, 10000, Body()},
        {"15022", [](ServerCommunication*) { TopClanMgr::getInstance()->getClanTournamentMember(); },
         clan_war_cmd::TOURNAMENT_MEMBERS, 10000, Body()},
        {"15025", [](ServerCommunication*) { TopClanMgr::getInstance()->loadTournamentBet(); },
         clan_war_cmd::TOURNAMENT_BETS, 10000, Body()},
        {"15023 the selected members, no count",
         [&members](ServerCommunication* s) { s->sendSetupClanMemberTournament(&members); },
         clan_war_cmd::SETUP_TOURNAMENT_MEMBERS, 1000, Body().intv(4242).intv(6161)},
        {"15023 with none selected is the header alone",
         [&noneSelected](ServerCommunication* s) { s->sendSetupClanMemberTournament(&noneSelected); },
         clan_war_cmd::SETUP_TOURNAMENT_MEMBERS, 1000, Body()},
        {"15024", [](ServerCommunication* s) { s->sendTournamentBet(2, 77, 5000, 1); }, clan_war_cmd::TOURNAMENT_BET,
         1000, Body().byte(2).intv(77).intv(5000).byte(1)},
        {"15026", [](ServerCommunication* s) { s->sendClanTournamentReceiveBonusBet(9); },
         clan_war_cmd::TOURNAMENT_BONUS_BET, 1000, Body().intv(9)},
        {"15030", [](ServerCommunication* s) { s->sendGetChallengeRequestDetail(404); }, clan_war_cmd::CHALLENGE_DETAIL,
         10000, Body().intv(404)},
        {"16014 with an empty message", [](ServerCommunication* s) { s->sendMakeFriend(5151, ""); },
         friend_cmd::MAKE_FRIEND, 10000, Body().intv(5151).shortv(0)},
        {"16015 refused", [](ServerCommunication* s) { s->sendResponeFriendRequest(5151, false); },
         friend_cmd::ANSWER_FRIEND_REQUEST, 10000, Body().intv(5151).byte(0)},
        {"16015 accepted", [](ServerCommunication* s) { s->sendResponeFriendRequest(5151, true); },
         friend_cmd::ANSWER_FRIEND_REQUEST, 10000, Body().intv(5151).byte(1)},
        {"16017", [](ServerCommunication* s) { s->sendReplayOfFriendAttack(707); }, friend_cmd::REPLAY_OF_FRIEND_ATTACK,
         10000, Body().intv(707)},
        {"16018", [](ServerCommunication* s) { s->sendUnFriend(5151); }, friend_cmd::UNFRIEND, 10000,
         Body().intv(5151)},
        {"12003 the flow is not written",
         [](ServerCommunication* s) { s->sendPaymentSeaCreateTrans(28, "card", 50000, "a", "bb", "", "d", "e", 2); },
         payment_cmd::PAYMENT_SEA, 10000,
         Body().intv(28).str("card").intv(50000).str("a").str("bb").shortv(0).str("d").str("e")},
        {"12003 web page from country 502", [](ServerCommunication* s) { s->sendPaymentSeaWebTrans(502, "mol"); },
         payment_cmd::PAYMENT_SEA, 10000,
         Body().intv(40).str("mol").intv(0).shortv(0).shortv(0).shortv(0).shortv(0).shortv(0)},
        {"12003 web page from country 510", [](ServerCommunication* s) { s->sendPaymentSeaWebTrans(510, ""); },
         payment_cmd::PAYMENT_SEA, 10000,
         Body().intv(28).shortv(0).intv(0).shortv(0).shortv(0).shortv(0).shortv(0).shortv(0)},
        {"12003 web page from another country", [](ServerCommunication* s) { s->sendPaymentSeaWebTrans(520, "x"); },
         payment_cmd::PAYMENT_SEA, 10000,
         Body().intv(0).str("x").intv(0).shortv(0).shortv(0).shortv(0).shortv(0).shortv(0)},
        {"12006 the kept text last", [](ServerCommunication* s) { s->sendLumoPayment("serial", "pin", "vt", "kept"); },
         payment_cmd::CARD_PAYMENT, 10000, Body().str("serial").str("pin").str("vt").str("kept")},
        {"12007", [](ServerCommunication* s) { s->sendLumoSmsPayment("a", "", "c"); }, payment_cmd::SMS_PAYMENT, 10000,
         Body().str("a").shortv(0).str("c")},
        {"15001 the chosen members in order",
         [](ServerCommunication* s) {
             // The ids are deliberately not ascending: the body must keep the caller's order, 6161
             // before 4242, after the clan id and a one-byte count of 2.
             s->sendRegisterWar(31, {6161, 4242});
         },
         clan_war_cmd::REGISTER_WAR, 1000, Body().intv(31).byte(2).intv(6161).intv(4242)},
        {"15031 refused", [](ServerCommunication* s) { s->sendRejectChallenge(404); }, clan_war_cmd::CHALLENGE_RESPONSE,
         10000, Body().intv(404).byte(0)},
        {"15031 taken by the chosen members",
         [](ServerCommunication* s) {
             // Taking and refusing a challenge share one command, and the byte after the challenge
             // id tells them apart: 0 is a refusal, while here it is 3, the number of ids that
             // follow.
             s->sendChallengeMembers(404, {6161, 4242, 5151});
         },
         clan_war_cmd::CHALLENGE_RESPONSE, 10000, Body().intv(404).byte(3).intv(6161).intv(4242).intv(5151)},
        {"16003", [](ServerCommunication* s) { s->sendGetMessages(); }, friend_cmd::GET_MESSAGES, 10000, Body()},
        {"16004", [](ServerCommunication* s) { s->sendMessage(5151, "hello"); }, friend_cmd::SEND_MESSAGE, 10000,
         Body().intv(5151).str("hello")},
        {"16005 one message", [](ServerCommunication* s) { s->sendDeleteMessage(909); }, friend_cmd::DELETE_MESSAGE,
         10000, Body().intv(1).intv(909)},
        {"16007", [](ServerCommunication* s) { s->sendGetGiftInfo(); }, friend_cmd::GIFT_INFO, 10000, Body()},
        {"16010", [](ServerCommunication* s) { s->sendFriendGift(5151); }, friend_cmd::SEND_GIFT, 10000,
         Body().intv(5151)},
        {"16021", [](ServerCommunication* s) { s->sendInvite(7, 0); }, friend_cmd::INVITE, 10000,
         Body().byte(7).byte(0)},
        {"16021 facebook", [](ServerCommunication* s) { s->sendInvite(0, 4); }, friend_cmd::INVITE, 10000,
         Body().byte(0).byte(4)},
        {"16022", [](ServerCommunication* s) { s->sendInviteReward(3); }, friend_cmd::INVITE_REWARD, 10000,
         Body().intv(3)},
    };
    MapMgr::scale = 1.0;
    for (const Encoding& e : table) {
        SCOPED_TRACE(e.name);
        // The recorded list grows with each send, so it is emptied per row; otherwise sent[0]
        // would still be the packet of an earlier row.
        sent.clear();
        e.send(session);
        // This has to be an ASSERT: with nothing recorded, the checks below would index an empty
        // list. A failure here ends the whole test, so later rows do not run.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, e.command);
        EXPECT_EQ(sent[0].capacity, e.capacity);
        EXPECT_EQ(sent[0].body, e.body.bytes());
    }
}

// Starts from the manager instead of the session: asking for a replay must switch the game state
// as well as send the one request with the battle's id.
TEST_F(WarRequests, AWarReplayIsAskedForInTheWarReplayState) {
    ClanWarMgr::getInstance()->replayBattle(808);
    EXPECT_EQ(GameDataMgr::gameState, 14);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, clan_war_cmd::REPLAY_CLAN_WAR);
    EXPECT_EQ(sent[0].body, Body().intv(808).bytes());
}

// The package is taken from paymentPriceIndex in the game data, not from the call's argument. An
// index outside the price table, negative ones included, must make the call return false and send
// nothing.
TEST_F(WarRequests, TheSmsTransactionCarriesThePriceOfTheChosenPackage) {
    struct Case {
        int package;
        int price; // 0: nothing is sent
    };
    const struct {
        const char* name;
        std::vector<int> prices; // the configured SMS prices; empty: the built-in ones
        std::vector<Case> cases;
    } tables[] = {
        {"built in", {}, {{0, 5000}, {1, 10000}, {2, 15000}, {3, 0}, {-1, 0}, {6, 0}}},
        {"configured", {7000, 21000}, {{0, 7000}, {1, 21000}, {2, 0}}},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.name);
        // The price tables are globals, so each round starts again from the built-in values before
        // it applies its own.
        resetPriceTables();
        if (!table.prices.empty()) {
            // Rewinds the length to zero and appends, so the configured prices replace the
            // built-in ones. For 7000 and 21000 the length ends at 2, which makes index 1 the last
            // valid package.
            SMS_LENGHT = 0;
            for (int price : table.prices) valueSMS[SMS_LENGHT++] = price;
        }
        for (const Case& c : table.cases) {
            SCOPED_TRACE(c.package);
            sent.clear();
            GameDataMgr::getInstance()->paymentPriceIndex = c.package;
            EXPECT_EQ(session->sendGetTransitionSMS(0), c.price != 0);
            if (c.price == 0) {
                EXPECT_TRUE(sent.empty());
                continue;
            }
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].command, payment_cmd::TRANSITION_SMS);
            EXPECT_EQ(sent[0].body, Body().byte(0).intv(c.price).bytes());
        }
    }
    // Puts the built-in prices back, since the globals outlive this test.
    resetPriceTables();
}

// A text that does not fit must cancel the request as a whole; a shortened or half-written packet
// must not reach the server. The long text is put in different places: in 12006 it comes last,
// after three texts that fit, and still nothing may be sent.
TEST_F(WarRequests, PaymentTextsThatOverrunThePacketAreNotSentAtAll) {
    // These packets have a capacity of 10000, so 10000 characters plus their two-byte length are
    // already too many, whatever the other fields take.
    const std::string tooLong(10000, 'x');
    const struct {
        const char* name;
        std::function<bool(ServerCommunication*)> send;
    } cases[] = {
        {"12003",
         [&](ServerCommunication* s) { return s->sendPaymentSeaCreateTrans(0, tooLong, 0, "", "", "", "", "", 1); }},
        {"12006", [&](ServerCommunication* s) { return s->sendLumoPayment("a", "b", "c", tooLong); }},
        {"12007", [&](ServerCommunication* s) { return s->sendLumoSmsPayment(tooLong, "b", "c"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        EXPECT_FALSE(c.send(session));
        EXPECT_TRUE(sent.empty());
    }
}

// The member count travels in one byte, so 1 to 255 members can be expressed. A count of 256 would
// wrap to 0, which in a 15031 body means a refusal.
TEST_F(WarRequests, AChallengeOrARegistrationNeedsMembersAByteCanCount) {
    const std::vector<int> tooMany(256, 1);
    const struct {
        const char* name;
        std::function<bool(ServerCommunication*)> send;
    } cases[] = {
        {"15001 none", [](ServerCommunication* s) { return s->sendRegisterWar(31, {}); }},
        {"15001 too many", [&](ServerCommunication* s) { return s->sendRegisterWar(31, tooMany); }},
        // None chosen would read as a refusal.
        {"15031 none", [](ServerCommunication* s) { return s->sendChallengeMembers(404, {}); }},
        {"15031 too many", [&](ServerCommunication* s) { return s->sendChallengeMembers(404, tooMany); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        EXPECT_FALSE(c.send(session));
        EXPECT_TRUE(sent.empty());
    }
    // The largest count that still fits the byte must be accepted, which pins the limit between
    // 255 and 256.
    const std::vector<int> most(255, 1);
    sent.clear();
    EXPECT_TRUE(session->sendChallengeMembers(404, most));
    ASSERT_EQ(sent.size(), 1u);
    // Four bytes of challenge id, one count byte and 255 ids of four bytes: 1025 bytes, well
    // within this packet's capacity of 10000.
    EXPECT_EQ(sent[0].body.size(), 4u + 1u + 255u * 4u);
    // Where char is signed, the byte 0xFF reads as -1, so it is cast before it is compared with
    // 255.
    EXPECT_EQ(static_cast<unsigned char>(sent[0].body[4]), 255);
}

// The request carries a position, not the message's index: the number of entries before the chosen
// one that hold a gift. A message lasts 86400 seconds from its time, and the request is refused
// once ten seconds or fewer remain.
TEST_F(WarRequests, AMessageGiftIsAskedByItsPlaceAmongTheGiftsWhileItHasMoreThanTenSecondsLeft) {
    const long long now = 1'000'000;
    // Negative values stand for messages without a gift, while 0 is a gift. For index 4 the
    // earlier entries are -1, 0, 5 and -3, two of them gifts, so the position is 2. For index 5
    // the gift at index 4 counts too, giving 3.
    const std::vector<int> gifts = {-1, 0, 5, -3, 2, -1};
    const struct {
        const char* name;
        size_t chosen;
        long long messageTime;
        // Also decides the expected return value: the call reports true exactly in the rows where
        // a packet is expected.
        int position; // -1: nothing is sent
    } cases[] = {
        {"the first gift", 1, now, 0},
        {"after a message without gift", 2, now, 1},
        {"past two messages without gift", 4, now, 2},
        {"a message without gift counts the gifts before it", 5, now, 3},
        {"the first message", 0, now, 0},
        {"eleven seconds left", 4, now - 86400 + 11, 2},
        {"ten seconds left", 4, now - 86400 + 10, -1},
        {"lapsed", 4, now - 86400 - 1, -1},
        {"out of the list", 6, now, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        EXPECT_EQ(session->sendReceiveMessageGift(gifts, c.chosen, c.messageTime, now), c.position >= 0);
        if (c.position < 0) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, friend_cmd::MESSAGE_ACTION);
        EXPECT_EQ(sent[0].capacity, 10000);
        EXPECT_EQ(sent[0].body, Body().byte(c.position).bytes());
    }
}

// Checks the packet class directly, without a session. When putData refuses the members it must
// leave the size at 0, so not even the clan id has been written.
TEST(WarRegistration, TheRegistrationNamesTheChosenMembersInOrderOrNothing) {
    CmdCombatRegister some;
    EXPECT_TRUE(some.putData(31, {4242, 5151}));
    EXPECT_EQ(std::vector<char>(some.getData(), some.getData() + some.getSize()),
              Body().intv(31).byte(2).intv(4242).intv(5151).bytes());
    EXPECT_EQ(some.getCapacity(), 1000);
    CmdCombatRegister none;
    EXPECT_FALSE(none.putData(31, {}));
    EXPECT_EQ(none.getSize(), 0);
    CmdCombatRegister tooMany;
    EXPECT_FALSE(tooMany.putData(31, std::vector<int>(256, 1)));
    EXPECT_EQ(tooMany.getSize(), 0);
}

// Uses the dialog stage instead of the recording fixture, because the refusal has to be seen in a
// message box. Packets are therefore recorded by the test itself.
class WarRegistrationDialog : public dialog_testing::DialogStage {
protected:
    // The observer is static and outlives the test, whereas the vector that collects the packets
    // is a local of the test body. It is cleared before the stage is torn down, so nothing sent
    // from then on can reach that vector.
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
};

// A registration with no members must do more than return false: the player gets a box that
// explains it. Title and text are compared through their localization keys, so the test does not
// depend on the wording of a language.
TEST_F(WarRegistrationDialog, ARegistrationWithoutMembersTellsThePlayerAndSendsNothing) {
    std::vector<testing_support::SentPacket> sent;
    testing_support::recordPackets(sent);
    EXPECT_FALSE(ServerCommunication::getInstance()->sendRegisterWar(31, {}));
    EXPECT_TRUE(sent.empty());
    const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
    EXPECT_TRUE(box.showing);
    EXPECT_EQ(box.title, localizedText("thongbao"));
    EXPECT_EQ(box.text, localizedText("L_MEMBER_TIP"));
}

// ---- the clan-war layout ----

// A base of the clan war: the town hall, two mode defences, a directional one, and what the
// layout leaves out (an obstacle, a rose, one not placed).
class WarLayout : public WarRequests {
protected:
    // Builds the city first and then a server copy that agrees with it, so a test starts from an
    // unchanged layout and introduces its own difference.
    void SetUp() override {
        WarRequests::SetUp();
        std::vector<MapObject*> city;
        // Fills in one building and appends it to the city. List order matters, since the layout
        // messages follow it. The defaults give a placed building facing direction 0; only the
        // DEF_11 gets another direction and only the DEF_1 another state.
        auto add = [&city](MapObject* o, int id, const char* type, int x, int y, int level, int direction = 0,
                           int state = 2) {
            o->id = id;
            o->type = type;
            o->posX = x;
            o->posY = y;
            o->level = level;
            o->direction = direction;
            o->state = state;
            city.push_back(o);
        };
        add(new MapObject(), 1, "TOW_1", 20, 21, 5);
        add(new MapObject(), 2, "DEF_6", 10, 11, 3);
        add(new ObstacleObject(), 3, "OBS_1", 1, 1, 1);
        add(new MapObject(), 4, "DEF_11", 30, 31, 2, 3);
        add(new MapObject(), 5, "TRA_7", 5, 6, 1);
        add(new MapObject(), 6, "DEF_1", 7, 8, 4, 0, MapObject::kStateNotPlaced);
        testing_support::setCity(std::move(city));
        SortBuildingGUI::getInstance()->startSortMode(3);
        ClanWarMgr* war = ClanWarMgr::getInstance();
        // The ids and levels of the four buildings that belong to the layout. Ids 3 and 6, the
        // obstacle and the building not placed, are absent here just as they are absent from the
        // messages.
        serverHolds({{1, 5}, {2, 3}, {4, 2}, {5, 1}});
        // Makes week day 2 the registration day, which the rows with weekDay 2 meet and the row
        // with weekDay 3 misses.
        war->setRegisterDate(2);
    }
    // The war base the server holds: building id to level.
    static void serverHolds(const std::map<int, int>& levels) {
        ClanWarMgr* war = ClanWarMgr::getInstance();
        // Replaces the previous base, so a test may call this again for each case.
        war->warBase.clear();
        // The type X_1 matches no building of the city, yet the unchanged case still counts as
        // equal: the comparison rests on ids and levels, not on the type.
        for (const auto& [id, level] : levels) war->warBase.push_back({"X_1", level, 0, 0, id});
        // The count is kept apart from the list and has to be set along with it.
        war->warBaseCount = static_cast<int>(levels.size());
    }
    // The tournament times are static configuration, so they are cleared here to keep a running
    // tournament from leaking into later tests.
    void TearDown() override {
        EventConfig::clanTournamentStart = 0;
        EventConfig::clanTournamentEnd = 0;
        WarRequests::TearDown();
    }
    // The expected layout message: a four-byte count, then id, type and one byte each for x and y
    // per building, in list order. Levels and directions are not part of it.
    static Body editBody() {
        return Body()
            .intv(4)
            .intv(1)
            .str("TOW_1")
            .byte(20)
            .byte(21)
            .intv(2)
            .str("DEF_6")
            .byte(10)
            .byte(11)
            .intv(4)
            .str("DEF_11")
            .byte(30)
            .byte(31)
            .intv(5)
            .str("TRA_7")
            .byte(5)
            .byte(6);
    }
};

// One pass over the same city yields three different selections. The first message holds all four
// placed buildings, the second the DEF_6 and the TRA_7 with their types, the third the DEF_11 with
// its direction 3. The last two count in a single byte, unlike the first.
TEST_F(WarLayout, TheThreeMessagesWalkTheBuildingListInOrder) {
    session->sendEditMap(3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].command, clan_war_cmd::EDIT_MAP);
    EXPECT_EQ(sent[0].body, editBody().bytes());
    EXPECT_EQ(sent[1].command, clan_war_cmd::MODE_DEF_MAP);
    EXPECT_EQ(sent[1].body, Body().byte(2).intv(2).str("DEF_6").intv(5).str("TRA_7").bytes());
    EXPECT_EQ(sent[2].command, clan_war_cmd::DIRECTION_MAP);
    EXPECT_EQ(sent[2].body, Body().byte(1).intv(4).byte(3).bytes());
    EXPECT_TRUE(log->contains("PACK SIZE: "));
}

// An empty selection is still a message: the count byte 0 is written, so the server receives a
// body of one byte and not an empty one.
TEST_F(WarLayout, ALayoutWithoutModeOrDirectionDefencesWritesSingleZeroBytes) {
    auto* hall = new MapObject();
    hall->id = 1;
    hall->type = "TOW_1";
    hall->state = 2;
    testing_support::setCity({hall});
    for (CPacket* p : {session->createMsgModeDefMapClan(), session->createMsgDirectionMapClan()}) {
        EXPECT_EQ(std::vector<char>(p->getData(), p->getData() + p->getSize()), Body().byte(0).bytes());
        // The create functions hand the packet to the caller. These two are never sent, so the
        // test frees them itself.
        delete p;
    }
}

// The layout goes out directly if it agrees with what the server holds, or if one of three
// situations applies: preparation day with an opponent, registration day for a registered clan, or
// a running tournament the clan plays in. Otherwise the three messages are kept, the session asks
// with MAP_READY, and the server's answer releases them.
TEST_F(WarLayout, TheLayoutGoesAtOnceOnlyWhenTheServerWillTakeIt) {
    // The single difference a case makes between the city and what the server holds.
    enum Change { None, Count, Level, Statue, TinyStatue };
    struct Case {
        const char* name;
        Change change;
        bool prepareDay;
        int opponent;
        int weekDay;
        int registerFlag;
        bool playing;
        bool tournamentRunning;
        bool atOnce;
    };
    // The rows for the three situations all use Count, so the layout is known to differ and only
    // the situation can let it go at once. Each situation needs two conditions, and the rows that
    // meet just one of them expect the layout to wait.
    const Case cases[] = {
        {"unchanged", None, false, -1, 0, 0, false, false, true},
        {"a statue changed below a thousandth", TinyStatue, false, -1, 0, 0, false, false, true},
        {"another count, nothing else", Count, false, -1, 0, 0, false, false, false},
        {"another level, nothing else", Level, false, -1, 0, 0, false, false, false},
        {"a statue's bonus changed", Statue, false, -1, 0, 0, false, false, false},
        {"preparation day with an enemy", Count, true, 77, 0, 0, false, false, true},
        {"preparation day without an enemy", Count, true, -1, 0, 0, false, false, false},
        {"registration day, registered", Count, false, -1, 2, 1, false, false, true},
        {"registration day, not registered", Count, false, -1, 2, 0, false, false, false},
        {"registered, another day", Count, false, -1, 3, 1, false, false, false},
        {"playing the running tournament", Count, false, -1, 0, 0, true, true, true},
        {"playing, the tournament not running", Count, false, -1, 0, 0, true, false, false},
        {"the tournament running, not playing", Count, false, -1, 0, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        ClanWarMgr* war = ClanWarMgr::getInstance();
        std::map<int, int> held = {{1, 5}, {2, 3}, {4, 2}, {5, 1}};
        // Both bonus totals start equal. Raising one to 0.5002 is within the tolerance and counts
        // as unchanged; raising it to 0.501 counts as a change.
        war->decoBuffTotal = 0.5f;
        war->warBaseBuffTotal = 0.5f;
        // Leaves the server with three buildings against the city's four.
        if (c.change == Count) held.erase(5);
        // The city's building 2 has level 3, so the ids still match and just the level differs.
        if (c.change == Level) held[2] = 4;
        if (c.change == Statue) war->decoBuffTotal = 0.501f;
        if (c.change == TinyStatue) war->decoBuffTotal = 0.5002f;
        serverHolds(held);
        // The prepare day is the configured one.
        war->readyDate = c.prepareDay ? c.weekDay : -2;
        war->setOpponentClanId(c.opponent);
        war->setWeekDay(c.weekDay);
        war->setRegisterFlag(c.registerFlag);
        TopWorldClan own;
        own.clanId = 31;
        // The list belongs to a singleton, so it is emptied before each case. The clan plays in
        // the tournament when its own id, 31, is in the list.
        TopClanMgr::getInstance()->clanList.clear();
        if (c.playing) TopClanMgr::getInstance()->clanList.push_back(own);
        const int now = static_cast<int>(Utility::getCurTime());
        // The window is set around the present: begun ten seconds ago, or starting in 100 seconds.
        // The end lies ahead in both cases, so the start alone decides.
        EventConfig::clanTournamentStart = c.tournamentRunning ? now - 10 : now + 100;
        EventConfig::clanTournamentEnd = now + 1000;

        session->sendEditMapClan();
        if (c.atOnce) {
            EXPECT_EQ(commands(), (std::vector<int>{clan_war_cmd::EDIT_MAP, clan_war_cmd::MODE_DEF_MAP,
                                                    clan_war_cmd::DIRECTION_MAP}));
            // A layout sent directly must not also be kept, or a later answer from the server
            // would send it a second time.
            EXPECT_FALSE(session->hasStoredClanMapRequests());
            continue;
        }
        EXPECT_EQ(commands(), std::vector<int>{clan_war_cmd::MAP_READY});
        EXPECT_TRUE(sent[0].body.empty());
        // The server's leave sends the kept three, in order, whatever its error byte.
        sent.clear();
        // Error byte 9 instead of 0: the answer itself releases the kept messages, whatever its
        // result says.
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(clan_war_cmd::MAP_READY, 9, Body())));
        EXPECT_EQ(commands(),
                  (std::vector<int>{clan_war_cmd::EDIT_MAP, clan_war_cmd::MODE_DEF_MAP, clan_war_cmd::DIRECTION_MAP}));
        // An if rather than an ASSERT, so a wrong number of messages does not stop the remaining
        // cases or index past the list.
        if (sent.size() == 3) {
            EXPECT_EQ(sent[0].body, editBody().bytes());
        }
        EXPECT_FALSE(session->hasStoredClanMapRequests());
    }
}

// Here -1 stands for no registration day. The week day is also -1 and the clan is registered, so a
// plain comparison would match and send at once. The server's empty base rules out the unchanged
// path, so the layout has to wait.
TEST_F(WarLayout, WithoutARegistrationDayNoWeekDayMatches) {
    ClanWarMgr* war = ClanWarMgr::getInstance();
    serverHolds({});
    war->setRegisterDate(-1);
    war->setWeekDay(-1);
    war->setRegisterFlag(1);
    session->sendEditMapClan();
    EXPECT_EQ(commands(), std::vector<int>{clan_war_cmd::MAP_READY});
}

TEST_F(WarLayout, ANewLayoutReplacesTheKeptOneAndALateLeaveSendsNothing) {
    serverHolds({});
    session->sendEditMapClan();
    // The player moves the town hall and saves again before the server answers.
    GameDataMgr::getInstance()->getBuildingList()[0]->posX = 25;
    // The second save must rebuild the kept messages from the current city, not add three more to
    // them.
    session->sendEditMapClan();
    sent.clear();
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(clan_war_cmd::MAP_READY, 0, Body())));
    // Three and not six: the first layout was dropped when the second was kept.
    ASSERT_EQ(sent.size(), 3u);
    // Offset 15 is the x of the first building: four bytes of count, four of id, two of text
    // length and the five letters of TOW_1. It reads 25, the moved position, where the first save
    // had 20.
    EXPECT_EQ(sent[0].body[4 + 4 + 2 + 5], 25);
    sent.clear();
    // Both saves asked for leave, so a second answer can arrive after the messages are gone. It
    // must find nothing to send.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(clan_war_cmd::MAP_READY, 0, Body())));
    EXPECT_TRUE(sent.empty());
}

} // namespace
