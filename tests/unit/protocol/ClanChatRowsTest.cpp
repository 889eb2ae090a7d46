// The dispatch rows of the clan and clan-chat replies (what each reply changes and which
// requests follow, by game state and error byte), the chat panel's merge of the history with the
// open troop requests, and the exact bytes of the clan, chat and mail requests.
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Clan/ClanOnlineMgr.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Clan/JoinClanGUI.h"
#include "Game/GUIs/Clan/MyClanGUI.h"
#include "Game/GUIs/Clan/MyClanMember.h"
#include "Game/GUIs/Clan/SearchClanGUI.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/GameViews.h"
#include "Game/Network/Clan/ClanMemberReaders.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/Views/ClanWindowView.h"
#include "support/ClanChatBytes.h"
#include "support/ClanDetailBytes.h"
#include "support/DialogStage.h"
#include "support/LogCapture.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/CityChatPanel.h"
#include "engine/files/UserDefault.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using wire_bytes::Body;

// Shared stage for these cases: a test hands a reply frame to deliver and then looks at the panels
// and singletons, the requests in sent and the codes in reports. Player 11, with title 2 in clan
// kClanId and at home, is the starting point. The game data and the chat panel are reached through
// pointers and are not owned here, so a case that loops must put back what its last row changed.
class ClanChatRows : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The hook is static and the lambda holds this fixture's address, so it has to be taken
        // down again before the fixture dies. Each report is kept as a pair of command and code,
        // in the order of arrival.
        ServerCommunication::errorReportObserver = [this](int command, int code) {
            reports.emplace_back(command, code);
        };
        testing_support::recordPackets(sent);
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        data->myInfo.userId = 11;
        data->myInfo.clan.id = clan_detail_bytes::kClanId;
        data->myInfo.clanTitle = 2;
        chat = testing_support::cityChatPanel();
    }
    void TearDown() override {
        // Both hooks are cleared before the base class tears its stage down, so nothing sent or
        // reported during that step is recorded. It also drops any observer a test put in place of
        // the recorder, whose captured locals are already gone by now.
        ServerCommunication::errorReportObserver = nullptr;
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    // The result does not say that the reply was good: the cases expect true for refused and cut
    // bodies as well. What a reply did must be read from the state, sent and reports.
    bool deliver(int command, int error, const Body& body) {
        return reply_fixtures::deliver(wire_bytes::reply(command, error, body));
    }
    // Keeps order and repeats, so comparing the result with a list checks which requests went out,
    // how many and in what sequence.
    std::vector<int> commandsSent() const {
        std::vector<int> out;
        for (const auto& s : sent) out.push_back(s.command);
        return out;
    }
    // Stores a member list in which only the user ids are filled in. Since it empties sent at the
    // end, it must run before the step whose requests a case wants to see.
    void members(const std::vector<int>& ids) {
        std::vector<UserInfoStruct> list;
        for (int id : ids) {
            UserInfoStruct u;
            u.userId = id;
            list.push_back(u);
        }
        data->setClanMemBer(list, {}, {});
        // Stored members ask who of them is online; that request is not what these cases watch.
        sent.clear();
    }

    std::vector<std::pair<int, int>> reports;
    std::vector<testing_support::SentPacket> sent;
    GameDataMgr* data = nullptr;
    ChatGui* chat = nullptr;
};

// Reduces the lines to their kinds, so that one comparison covers both the order and the number of
// lines.
std::vector<int> kindsOf(const std::vector<DataChat>& lines) {
    std::vector<int> out;
    for (const DataChat& l : lines) out.push_back(l.kind);
    return out;
}

std::vector<std::string> textsOf(const std::vector<DataChat>& lines) {
    std::vector<std::string> out;
    for (const DataChat& l : lines) out.push_back(l.text);
    return out;
}

TEST_F(ClanChatRows, EachRowAsksForWhatFollowsByStateAndErrorByte) {
    using namespace clan_chat_bytes;
    struct Case {
        const char* name;
        int command;
        int error;
        Body body;
        // The case names give the meaning of the states used here: 0 is home, 2 is visiting, 9 is
        // the world map and 11 is the war map.
        int gameState;
        std::vector<int> asked; // the requests that follow
        // Zero does not mean the reply was accepted. A refused 3018 with error 5 or 3020 with
        // error 20 still reports 0, whereas a refused 3019 with error 20 reports 20.
        int reported;           // the code given to the messages
    };
    const int detail = clan_cmd::GET_CLAN_DETAIL;
    // Each row pairs a reply with one state. The same reply can act in one state and not in
    // another: 3018 asks for the detail on the war map (11) but 3021 does not, and neither 3018
    // nor 3023 asks for anything while visiting (2). A refused reply mostly comes with an empty
    // body, so its row must cope without one.
    const std::vector<Case> cases = {
        {"3003 created: its detail", clan_cmd::CREATE_CLAN, 0, createClan(), 0, {detail}, 0},
        {"3003 refused", clan_cmd::CREATE_CLAN, 4, Body(), 0, {}, 4},
        {"3003 short", clan_cmd::CREATE_CLAN, 0, Body().shortv(1), 0, {}, 0},
        {"3018 joined at home", clan_cmd::MEMBER_JOINED, 0, userId(), 0, {detail}, 0},
        {"3018 joined on the war map", clan_cmd::MEMBER_JOINED, 0, userId(), 11, {detail}, 0},
        {"3018 joined while visiting", clan_cmd::MEMBER_JOINED, 0, userId(), 2, {}, 0},
        {"3018 refused", clan_cmd::MEMBER_JOINED, 5, Body(), 0, {}, 0},
        {"3021 title changed at home", clan_cmd::MEMBER_CHANGED, 0, userId(), 0, {detail}, 0},
        {"3021 title changed on the world map", clan_cmd::MEMBER_CHANGED, 0, userId(), 9, {detail}, 0},
        {"3021 title changed on the war map", clan_cmd::MEMBER_CHANGED, 0, userId(), 11, {}, 0},
        {"3019 refused", clan_cmd::MEMBER_LEFT, 20, Body(), 0, {}, 20},
        {"3020 refused", clan_cmd::MEMBER_REMOVED, 20, Body(), 0, {}, 0},
        {"3004 refused", clan_cmd::GET_CLAN, 3, Body(), 0, {}, 3},
        {"3017 refused", clan_cmd::SEARCH_CLAN, 3, Body(), 0, {}, 0},
        {"3015 refused", clan_cmd::REQUEST_TROOP_MSG, 3, requestTroopMsg(), 0, {}, 3},
        {"3016 refused", clan_cmd::DONATED_TROOP_MSG, 3, Body(), 0, {}, 3},
        {"3034 refused", clan_cmd::CHANGE_HOLY, 3, Body(), 0, {}, 3},
        {"3034 while visiting", clan_cmd::CHANGE_HOLY, 0, changeHoly(), 2, {}, 0},
        {"3034 for a member", clan_cmd::CHANGE_HOLY, 0, changeHoly(), 0, {mail_cmd::GET_MAIL_V3, detail}, 0},
        {"4002 refused", mail_cmd::CLAN_CHAT_LINE, 3, chatLine(false), 0, {}, 3},
        {"4003 at home: the open requests", mail_cmd::GET_CLAN_CHAT, 0, history(), 0, {clan_cmd::GET_REQUEST_TROOP}, 0},
        {"4003 on the war map", mail_cmd::GET_CLAN_CHAT, 0, history(), 11, {}, 0},
        {"4003 refused", mail_cmd::GET_CLAN_CHAT, 3, Body(), 0, {}, 3},
        {"3013 refused, its body read", clan_cmd::GET_REQUEST_TROOP, 3, requestList(), 0, {}, 3},
        {"3005 refused", clan_cmd::JOIN_CLAN, 8, Body(), 0, {}, 8},
        {"3006 refused", clan_cmd::LEAVE_CLAN, 20, Body(), 0, {}, 20},
        {"3023 whatever the error byte", clan_cmd::UPDATE_UPGRADE, 5, Body(), 9, {detail}, 0},
        {"3023 while visiting", clan_cmd::UPDATE_UPGRADE, 0, Body(), 2, {}, 0},
        {"3035 refused", clan_cmd::UPGRADE_CLAN_SKILL, 4, Body(), 0, {}, 4},
        {"3035 without its skill", clan_cmd::UPGRADE_CLAN_SKILL, 0, Body(), 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = c.gameState;
        // Rows before this one may have replaced the clan; a created clan, for example, leaves its
        // own id behind. Clan and title are set again so that the result of a row does not depend
        // on its place in the table.
        data->myInfo.clan.id = clan_detail_bytes::kClanId;
        data->myInfo.clanTitle = 2;
        sent.clear();
        reports.clear();
        ASSERT_TRUE(deliver(c.command, c.error, c.body));
        EXPECT_EQ(commandsSent(), c.asked);
        // One report is expected for every reply, also when the code is 0 or the body is too short
        // to read. No report at all would fail here just as a second one would.
        EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{c.command, c.reported}}));
    }
}

TEST_F(ClanChatRows, ACreatedClanBecomesThePlayersAndAnotherCreateMayGo) {
    ClanInfoStruct clan;
    clan.name = "Owls";
    ServerCommunication* session = ServerCommunication::getInstance();
    session->sendCreateClan(clan);
    // Checked before the reply arrives, since the check for false afterwards would prove nothing
    // if the mark had never been set.
    ASSERT_TRUE(session->isClanRequestPending());
    ASSERT_TRUE(deliver(clan_cmd::CREATE_CLAN, 0, clan_chat_bytes::createClan()));
    EXPECT_FALSE(session->isClanRequestPending());
    EXPECT_EQ(data->myInfo.clan.id, 901);
    const auto* asked = testing_support::lastOf(sent, clan_cmd::GET_CLAN_DETAIL);
    ASSERT_NE(asked, nullptr);
    // The detail is asked for with 901, the id from the reply, and not with the clan id the
    // fixture gave the player.
    EXPECT_EQ(asked->body, Body().intv(901).bytes());

    // A refusal must lift the mark too, or the player could not try again. The refused body is
    // empty, so the clan id stays at the 901 of the first creation.
    session->sendCreateClan(clan);
    ASSERT_TRUE(deliver(clan_cmd::CREATE_CLAN, 4, Body()));
    EXPECT_FALSE(session->isClanRequestPending());
    EXPECT_EQ(data->myInfo.clan.id, 901);
}

TEST_F(ClanChatRows, AClanListGoesToTheJoinOrSearchPageUp) {
    struct Case {
        const char* name;
        std::function<void(ClanGUI*)> open;
        std::function<size_t(ClanGUI*)> shown;
    };
    // Looks the page up by its tag at each call, so it finds whichever page the window shows at
    // that moment. The lambdas in the table hold a copy of it.
    auto page = [](ClanGUI* w) { return w->getPagePicture()->getChildByTag(ClanGUI::kMainPageTag); };
    const std::vector<Case> cases = {
        {"join page", [](ClanGUI* w) { w->showJoinClanGUI(); },
         [page](ClanGUI* w) { return dynamic_cast<JoinClanGUI*>(page(w))->getListClan().size(); }},
        {"search page", [](ClanGUI* w) { w->showSearchClanGUI(); },
         [page](ClanGUI* w) { return dynamic_cast<SearchClanGUI*>(page(w))->getListClan().size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each row, so the page opened by the row before cannot take the list in
        // place of the one under test.
        ClanGUI::destroyInstance();
        ClanGUI* window = ClanGUI::getInstance();
        ASSERT_NE(window, nullptr);
        c.open(window);
        ASSERT_TRUE(deliver(clan_cmd::GET_CLAN, 0, clan_chat_bytes::clanList()));
        EXPECT_EQ(c.shown(window), 2u);
        // A search answer (3017) replaces the list with the clans found: none here.
        ASSERT_TRUE(deliver(clan_cmd::SEARCH_CLAN, 0, Body().intv(0)));
        // Zero shows that the list is replaced. If entries were appended, the count would stay at
        // 2 here and reach 4 after the next reply.
        EXPECT_EQ(c.shown(window), 0u);
        ASSERT_TRUE(deliver(clan_cmd::SEARCH_CLAN, 0, clan_chat_bytes::clanList()));
        EXPECT_EQ(c.shown(window), 2u);
    }
}

TEST_F(ClanChatRows, MembersWhoLeaveOrAreRemovedLeaveTheListAndTheChat) {
    members({11, 12, 13});
    // A fixed clock: the body of a 3015 reply holds an id, two bytes and a text, but no time of
    // its own.
    Utility::curTime = 1000;
    ASSERT_TRUE(deliver(clan_cmd::REQUEST_TROOP_MSG, 0, clan_chat_bytes::requestTroopMsg())); // user 12
    ASSERT_EQ(chat->getClanLines().size(), 1u);

    // User 13 has no line in the chat, so only the member list shrinks, from 3 to 2. Removing 12
    // next takes away both the member and the open request, while the player's own clan id stays,
    // because the id in the reply is not the player's.
    ASSERT_TRUE(deliver(clan_cmd::MEMBER_LEFT, 0, Body().intv(13)));
    EXPECT_EQ(data->getClanMembers()->size(), 2u);
    ASSERT_TRUE(deliver(clan_cmd::MEMBER_REMOVED, 0, Body().intv(12)));
    EXPECT_EQ(data->getClanMembers()->size(), 1u);
    EXPECT_TRUE(chat->getClanLines().empty());
    EXPECT_EQ(data->myInfo.clan.id, clan_detail_bytes::kClanId);

    // Away from home a removal changes nothing.
    GameDataMgr::gameState = 2;
    // The id is the player's own, which at home would clear the clan. That the clan id survives
    // therefore shows that the state decides, not the user id.
    ASSERT_TRUE(deliver(clan_cmd::MEMBER_REMOVED, 0, Body().intv(11)));
    EXPECT_EQ(data->myInfo.clan.id, clan_detail_bytes::kClanId);

    // The player removed: the clan, its members and the chat are gone.
    GameDataMgr::gameState = 0;
    // The flag and the player's own request line are put in place first, so that the checks after
    // the removal have something to see undone.
    data->clanChatLoaded = true;
    ASSERT_TRUE(deliver(clan_cmd::REQUEST_TROOP_MSG, 0, Body().intv(11).byte(0).byte(5).str("x")));
    ASSERT_TRUE(deliver(clan_cmd::MEMBER_REMOVED, 0, Body().intv(11)));
    EXPECT_EQ(data->myInfo.clan.id, 0);
    // After the player's removal the member list is null, not empty. Code that reads it must test
    // the pointer before asking for its size.
    EXPECT_EQ(data->getClanMembers(), nullptr);
    EXPECT_FALSE(data->clanChatLoaded);
    EXPECT_TRUE(chat->getClanLines().empty());
    CustomDialog* box = CustomDialog::getCurInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), localizedText("NOTIFY_KICKED_FROM_CLAN"));
}

TEST_F(ClanChatRows, NewLinesJoinTheChatAtHomeAndOnTheWarMapOnly) {
    struct Case {
        const char* name;
        int command;
        Body body;
        int gameState;
        // Empty when the reply must add no line. The same field decides the new message mark,
        // which is expected exactly when a line was added.
        std::vector<int> kinds;
    };
    using namespace clan_chat_bytes;
    // The two replies do not share one rule. On the war map (11) a chat line is taken, here a
    // shared replay, but a troop request is not. While visiting (2) a chat line is dropped.
    const std::vector<Case> cases = {
        {"a message", mail_cmd::CLAN_CHAT_LINE, chatLine(false), 0, {DataChat::kMessage}},
        {"a shared replay", mail_cmd::CLAN_CHAT_LINE, chatLine(true), 11, {DataChat::kSharedReplay}},
        {"a message while visiting", mail_cmd::CLAN_CHAT_LINE, chatLine(false), 2, {}},
        {"a troop request", clan_cmd::REQUEST_TROOP_MSG, requestTroopMsg(), 0, {DataChat::kTroopRequest}},
        {"a troop request on the war map", clan_cmd::REQUEST_TROOP_MSG, requestTroopMsg(), 11, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel lives through the whole loop. Without clearing both the lines and the mark,
        // the row that expects nothing while visiting would still find those of the row before.
        chat->removeAllDataChat();
        chat->showNewMessageMark(false);
        GameDataMgr::gameState = c.gameState;
        ASSERT_TRUE(deliver(c.command, 0, c.body));
        EXPECT_EQ(kindsOf(chat->getClanLines()), c.kinds);
        EXPECT_EQ(chat->isNewMessageMarkShown(), !c.kinds.empty());
    }
    // A member's second request replaces the first.
    GameDataMgr::gameState = 0;
    chat->removeAllDataChat();
    ASSERT_TRUE(deliver(clan_cmd::REQUEST_TROOP_MSG, 0, requestTroopMsg()));
    // After the user id come the troops already donated and then the capacity, here 7 of 20.
    // Different numbers in the two bytes would show them being swapped.
    ASSERT_TRUE(deliver(clan_cmd::REQUEST_TROOP_MSG, 0, Body().intv(12).byte(7).byte(20).str("again")));
    ASSERT_EQ(chat->getClanLines().size(), 1u);
    EXPECT_EQ(chat->getClanLines()[0].text, "again");
    EXPECT_EQ(chat->getClanLines()[0].donated, 7);
    EXPECT_EQ(chat->getClanLines()[0].capacity, 20);
}

TEST_F(ClanChatRows, ADonationLeavesTheDonorsArmyAndIsNotedOnTheRequest) {
    data->myInfo.userId = 11;
    data->troopList = {{"ARM_1", 10, 3}, {"ARM_4", 1, 1}};
    ASSERT_TRUE(deliver(clan_cmd::REQUEST_TROOP_MSG, 0, clan_chat_bytes::requestTroopMsg())); // user 12
    // 11 gives 12 two of ARM_1 and 250 of ARM_4 (more than the army holds).
    ASSERT_TRUE(deliver(clan_cmd::DONATED_TROOP_MSG, 0, clan_chat_bytes::donatedTroops()));
    // The count goes down by what was given but not below zero: 10 - 2 = 8 for ARM_1, and 1 - 250
    // ends at 0 for ARM_4. The used up entry stays in the list with a count of 0.
    EXPECT_EQ(data->troopList, (std::vector<TroopStruct>{{"ARM_1", 8, 3}, {"ARM_4", 0, 1}}));
    ASSERT_EQ(chat->getClanLines().size(), 1u);
    // Both kinds of troop are noted on the line of user 12, since the donor named in the reply is
    // the player.
    EXPECT_EQ(chat->getClanLines()[0].donatedByMe.size(), 2u);

    // Someone else's donation leaves the player's army alone.
    data->myInfo.userId = 99;
    // The bytes are the same and still name 11 as the donor, but the player is now 99. Had the
    // army been charged again, ARM_1 would stand at 6.
    ASSERT_TRUE(deliver(clan_cmd::DONATED_TROOP_MSG, 0, clan_chat_bytes::donatedTroops()));
    EXPECT_EQ(data->troopList, (std::vector<TroopStruct>{{"ARM_1", 8, 3}, {"ARM_4", 0, 1}}));
}

TEST_F(ClanChatRows, AJoinShowsTheClanAndAsksForTheRankingsWhenNoneAreKnown) {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    // The value "0" stands for no known rankings. The defaults are shared with other cases, so the
    // key is written before use and put back to "0" at the end.
    defaults->setStringForKey("TOP_CLAN_DATA", "0");
    ASSERT_TRUE(deliver(clan_cmd::JOIN_CLAN, 0, Body()));
    EXPECT_EQ(chat->getMode(), 2);
    EXPECT_EQ(commandsSent(), (std::vector<int>{clan_war_cmd::TOURNAMENT_INFO}));

    // A bracket stored for this tournament: nothing more is asked.
    defaults->setStringForKey("TOP_CLAN_DATA", std::to_string(EventConfig::clanTournamentStart + 1));
    sent.clear();
    ASSERT_TRUE(deliver(clan_cmd::JOIN_CLAN, 0, Body()));
    EXPECT_TRUE(sent.empty());
    defaults->setStringForKey("TOP_CLAN_DATA", "0");
}

TEST_F(ClanChatRows, LeavingEmptiesTheOwnClanPageAndASkillGoesUpALevel) {
    ClanGUI* window = ClanGUI::getInstance();
    ASSERT_NE(window, nullptr);
    window->showMyClanGUI();
    auto* page = dynamic_cast<MyClanGUI*>(window->getPagePicture()->getChildByTag(ClanGUI::kMainPageTag));
    ASSERT_NE(page, nullptr);
    // The page gets a clan with id 31 first; otherwise an id of 0 after leaving could simply be
    // the page's starting value.
    ClanInfoStruct shown;
    shown.id = 31;
    page->setClan(shown);
    ASSERT_TRUE(deliver(clan_cmd::LEAVE_CLAN, 0, Body()));
    EXPECT_EQ(page->getClan().id, 0);

    // Each entry is a skill and its level. The reply names only the skill: 3 is known and goes
    // from level 1 to 2, while 5 is not in the list yet and is added at level 1.
    data->myInfo.clanSkills = {{3, 1}};
    ASSERT_TRUE(deliver(clan_cmd::UPGRADE_CLAN_SKILL, 0, Body().byte(3)));
    ASSERT_TRUE(deliver(clan_cmd::UPGRADE_CLAN_SKILL, 0, Body().byte(5)));
    EXPECT_EQ(data->myInfo.clanSkills, (std::vector<ClanSkillStruct>{{3, 2}, {5, 1}}));
}

// History at 100, 200 (shared) and 300; requests at 150 and 250.
TEST_F(ClanChatRows, TheHistoryWaitsForTheRequestsAndMergesWithThemInTimeOrder) {
    // Both users must be members before the lists arrive, because the merge drops the lines of
    // users who are no longer in the clan, as the second half of this case shows.
    members({11, 12});
    // 260 lies between the last request (250) and the last history line (300), so "third" alone is
    // new to the player and has to bring up the mark.
    data->myInfo.lastOnlineTime = 260;
    ASSERT_TRUE(deliver(mail_cmd::GET_CLAN_CHAT, 0, clan_chat_bytes::history()));
    // The history is held back and not shown yet. Lines appear only when the list of open requests
    // arrives, so that both can be put in time order in one go.
    EXPECT_TRUE(chat->hasClanHistory());
    EXPECT_TRUE(chat->getClanLines().empty());
    EXPECT_TRUE(data->clanChatLoaded);
    EXPECT_EQ(data->clanChatTime, 1700000000);

    ASSERT_TRUE(deliver(clan_cmd::GET_REQUEST_TROOP, 0, clan_chat_bytes::requestList()));
    const std::vector<DataChat>& lines = chat->getClanLines();
    // In time order this is 100, 150, 200, 250 and 300: history and requests take turns, so
    // placing one list after the other could not give this result.
    EXPECT_EQ(textsOf(lines), (std::vector<std::string>{"first", "archers please", "shared", "any", "third"}));
    EXPECT_EQ(kindsOf(lines), (std::vector<int>{0, 1, 2, 1, 0}));
    EXPECT_EQ(lines[2].share.replayId, 701);
    for (const DataChat& l : lines) EXPECT_GT(l.height, 0.f) << l.text;
    // Heights are worked out for each line during the merge, and a troop request needs more room
    // than a plain message.
    EXPECT_GT(lines[1].height, lines[0].height);
    // The last line (300) is newer than the player's last time on line.
    EXPECT_TRUE(chat->isNewMessageMarkShown());
    // The merge uses the history up. A later request list is therefore shown alone and does not
    // bring the old messages back.
    EXPECT_FALSE(chat->hasClanHistory());

    // Requests alone once the history is gone; lines of users who left go.
    members({11});
    // 400 is later than the one request that stays, at 250, so this time nothing is new and the
    // mark must be off.
    data->myInfo.lastOnlineTime = 400;
    chat->removeAllDataChat();
    ASSERT_TRUE(deliver(clan_cmd::GET_REQUEST_TROOP, 0, clan_chat_bytes::requestList()));
    EXPECT_EQ(textsOf(chat->getClanLines()), (std::vector<std::string>{"any"}));
    EXPECT_FALSE(chat->isNewMessageMarkShown());
}

TEST_F(ClanChatRows, ABadHistoryOrRequestListReachesNoPanel) {
    members({11, 12});
    // The body stops long before a whole history. The reply must then leave no trace: nothing is
    // kept, the loaded flag stays off and the open requests are not asked for.
    Body badHistory = Body().byte(3).intv(1);
    ASSERT_TRUE(deliver(mail_cmd::GET_CLAN_CHAT, 0, badHistory));
    EXPECT_FALSE(chat->hasClanHistory());
    EXPECT_FALSE(data->clanChatLoaded);
    EXPECT_TRUE(sent.empty());

    ASSERT_TRUE(deliver(mail_cmd::GET_CLAN_CHAT, 0, clan_chat_bytes::history()));
    const Body requests = clan_chat_bytes::requestList();
    Body cutShort;
    // Copies everything but the last byte. The entries before the end can still be read, yet none
    // may be shown, as the list counts as a whole or not at all. Writing i + 1 < size also avoids
    // the wrap of size - 1 for an empty body.
    for (size_t i = 0; i + 1 < requests.size(); ++i) cutShort.byte(static_cast<unsigned char>(requests.bytes()[i]));
    ASSERT_TRUE(deliver(clan_cmd::GET_REQUEST_TROOP, 0, cutShort));
    // The history still waits for a whole answer.
    EXPECT_TRUE(chat->getClanLines().empty());
    EXPECT_TRUE(chat->hasClanHistory());
}

TEST_F(ClanChatRows, ANewGodIsToldToTheClanByItsLeader) {
    struct Case {
        const char* name;
        int title;
        std::vector<int> asked;
        bool windowOpen;
    };
    // The title decides. The leader (1) sends a chat message, asks for the mail and gets the clan
    // window. Another member (2) asks for the mail and the clan detail, and no window opens.
    const std::vector<Case> cases = {
        {"the leader", 1, {mail_cmd::SEND_CLAN_CHAT, mail_cmd::GET_MAIL_V3}, true},
        {"an elder", 2, {mail_cmd::GET_MAIL_V3, clan_cmd::GET_CLAN_DETAIL}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window has to be gone before the reply, because the check below uses getCurInstance
        // to see whether the reply itself opened one. getInstance would not do there, as it makes
        // a window when none is up.
        ClanGUI::destroyInstance();
        data->myInfo.clanTitle = c.title;
        data->myInfo.clan.godName = "ARM_21";
        sent.clear();
        ASSERT_TRUE(deliver(clan_cmd::CHANGE_HOLY, 0, clan_chat_bytes::changeHoly()));
        EXPECT_EQ(data->myInfo.clan.godName, "ARM_22");
        EXPECT_EQ(commandsSent(), c.asked);
        EXPECT_EQ(ClanGUI::getCurInstance() != nullptr, c.windowOpen);
    }
}

TEST_F(ClanChatRows, TheOwnClansDetailBecomesThePlayersClan) {
    struct Case {
        const char* name;
        int gameState;
        int ownClan;
        int userId;
        bool chatLoaded;
        int wantClanId;   // the player's clan id after the reply
        int wantTitle;    // the player's title after it
        bool membersKept; // the member list replaced
        std::vector<int> asked;
    };
    const int kClan = clan_detail_bytes::kClanId;
    // The reply lists users 11 and 12 with titles 1 and 2, and the player takes the title found
    // under his own id. User 40 is not listed, so his clan id becomes 0 and his title stays,
    // although the member list is stored all the same. The chat history is asked for only when it
    // is not loaded yet.
    const std::vector<Case> cases = {
        // Each stored member list asks who of it is online.
        {"a member at home", 0, kClan, 12, false, kClan, 2, true, {mail_cmd::GET_CLAN_CHAT, clan_cmd::ONLINE_MEMBERS}},
        {"the leader, chat loaded", 9, kClan, 11, true, kClan, 1, true, {clan_cmd::ONLINE_MEMBERS}},
        {"no longer a member", 0, kClan, 40, true, 0, 5, true, {clan_cmd::ONLINE_MEMBERS}},
        {"another clan", 0, 8, 11, false, 8, 5, false, {}},
        {"while visiting", 2, kClan, 11, false, kClan, 5, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = c.gameState;
        data->myInfo.clan = ClanInfoStruct();
        data->myInfo.clan.id = c.ownClan;
        data->myInfo.userId = c.userId;
        // Neither listed member has title 5, so finding it afterwards means that the reply did not
        // touch the title.
        data->myInfo.clanTitle = 5;
        data->clanChatLoaded = c.chatLoaded;
        data->clanDetailFlag = false;
        // An empty list, not a missing one, so the size can be read even when the reply stores
        // nothing. It comes before sent is cleared, since storing members can itself send a
        // request.
        data->setClanMemBer({}, {}, {});
        sent.clear();
        ASSERT_TRUE(deliver(clan_cmd::GET_CLAN_DETAIL, 0, clan_detail_bytes::body()));
        EXPECT_EQ(data->myInfo.clan.id, c.wantClanId);
        EXPECT_EQ(data->myInfo.clanTitle, c.wantTitle);
        EXPECT_EQ(data->getClanMembers()->size(), c.membersKept ? 2u : 0u);
        EXPECT_EQ(commandsSent(), c.asked);
        if (c.membersKept) {
            EXPECT_TRUE(data->clanDetailFlag);
            // This holds for user 40 too: the record is taken from the reply, and only the id is
            // cleared for someone who is no longer a member.
            EXPECT_EQ(data->myInfo.clan.name, "Owls");
            EXPECT_EQ(data->shownInfo.clan.godName, "Zeus");
            EXPECT_EQ(data->getUraniumRanking().size(), 2u);
        }
    }
    // Visiting a player of that clan: the shown player's clan record is the reply's.
    GameDataMgr::gameState = 12;
    data->shownInfo.clan = ClanInfoStruct();
    // Only the id is filled in, as it has to match the clan in the reply. The name and the 42
    // checked below can then come from nowhere but the reply.
    data->shownInfo.clan.id = kClan;
    ASSERT_TRUE(deliver(clan_cmd::GET_CLAN_DETAIL, 0, clan_detail_bytes::body()));
    EXPECT_EQ(data->shownInfo.clan.name, "Owls");
    EXPECT_EQ(data->shownInfo.clan.otherValue, 42);
}

// ---- requests -------------------------------------------------------------------------------

struct Encoding {
    const char* name;
    std::function<void(ServerCommunication*)> send;
    int command;
    // Compared with the capacity of the packet, which is separate from the number of bytes written
    // to it.
    int capacity;
    Body body;
};

TEST_F(ClanChatRows, EveryRequestWritesItsBodyInOrder) {
    ClanInfoStruct clan;
    clan.name = "Owls";
    clan.avatar = 7;
    clan.entryType = 2;
    clan.requiredTrophies = 1400;
    clan.description = "hoot";
    // Shared by the creation (3003) and the edit (3014), which write the same fields in the same
    // order. Avatar and entry type are one byte each and have different values, so a swap would
    // show.
    const Body clanBody = Body().str("Owls").byte(7).byte(2).intv(1400).str("hoot");
    // The count of a donated troop is one byte: 300 - 256 = 44 is what goes out. The donor's id 11
    // and the troop's last field, 4, are not written at all. A god is sent by name, so 23 becomes
    // "ARM_23".
    const std::vector<Encoding> table = {
        {"3001 the low eight bits of the count",
         [](ServerCommunication* s) { s->sendDonateTroop(11, 12, TroopStruct("ARM_1", 300, 4)); },
         clan_cmd::DONATE_TROOP, 1000, Body().intv(12).byte(1).str("ARM_1").byte(44)},
        {"3002", [](ServerCommunication* s) { s->sendRequestTroop("archers"); }, clan_cmd::REQUEST_TROOP, 10000,
         Body().str("archers")},
        {"3003", [clan](ServerCommunication* s) { s->sendCreateClan(clan); }, clan_cmd::CREATE_CLAN, 1000, clanBody},
        {"3004", [](ServerCommunication* s) { s->sendGetClan(); }, clan_cmd::GET_CLAN, 10000, Body()},
        {"3005", [](ServerCommunication* s) { s->sendJoinClan(77, "let me in"); }, clan_cmd::JOIN_CLAN, 1000,
         Body().intv(77).str("let me in")},
        {"3006", [](ServerCommunication* s) { s->sendLeaveClan(); }, clan_cmd::LEAVE_CLAN, 10000, Body()},
        {"3008", [](ServerCommunication* s) { s->sendKickMemberTitle(12); }, clan_cmd::KICK_MEMBER, 10000,
         Body().intv(12)},
        {"3009", [](ServerCommunication* s) { s->sendChangeMemberTitle(12, 3); }, clan_cmd::CHANGE_MEMBER_TITLE, 1000,
         Body().intv(12).byte(3)},
        {"3013", [](ServerCommunication* s) { s->sendGetRequestTroop(); }, clan_cmd::GET_REQUEST_TROOP, 10000, Body()},
        {"3014", [clan](ServerCommunication* s) { s->sendEditClan(clan); }, clan_cmd::EDIT_CLAN, 1000, clanBody},
        {"3017", [](ServerCommunication* s) { s->searchClan("ow"); }, clan_cmd::SEARCH_CLAN, 10000, Body().str("ow")},
        {"3034", [](ServerCommunication* s) { s->sendChangeHoly("ARM_23"); }, clan_cmd::CHANGE_HOLY, 1000,
         Body().str("ARM_23")},
        {"3035", [](ServerCommunication* s) { s->sendUpgradeClanSkill(4); }, clan_cmd::UPGRADE_CLAN_SKILL, 10000,
         Body().byte(4)},
        {"3037", [](ServerCommunication* s) { s->sendGetClanDetail(77); }, clan_cmd::GET_CLAN_DETAIL, 1000,
         Body().intv(77)},
        {"4001", [](ServerCommunication* s) { s->sendClanChat("hi all"); }, mail_cmd::SEND_CLAN_CHAT, 1000,
         Body().str("hi all")},
        {"4003", [](ServerCommunication* s) { s->sendGetClanMsg(); }, mail_cmd::GET_CLAN_CHAT, 10000, Body()},
        {"4009 the message before the flag", [](ServerCommunication* s) { s->sendShareCmd(700, true, "hi"); },
         mail_cmd::SHARE_REPLAY, 10000, Body().intv(700).shortv(2).byte('h').byte('i').byte(1)},
        {"4011 an empty list", [](ServerCommunication* s) { s->sendDeleteMail({}); }, mail_cmd::DELETE_MAIL, 10000,
         Body().intv(0)},
        {"4011",
         [](ServerCommunication* s) {
             // The number of ids comes first and then the ids, so two mails make three integers.
             // An empty list is still sent, as a lone 0.
             s->sendDeleteMail({5, 6});
         },
         mail_cmd::DELETE_MAIL, 10000, Body().intv(2).intv(5).intv(6)},
        {"4013", [](ServerCommunication* s) { s->sendReceiveGiftInMail(70); }, mail_cmd::RECEIVE_GIFT_IN_MAIL, 1000,
         Body().intv(70)},
        {"4014", [](ServerCommunication* s) { s->sendCustomMessage(mail_cmd::GET_MAIL_V3); }, mail_cmd::GET_MAIL_V3,
         10000, Body()},
        {"3025", [](ServerCommunication* s) { s->sendChooseGod(23); }, clan_cmd::CHOOSE_GOD, 10000,
         Body().str("ARM_23")},
        {"3031 accepted", [](ServerCommunication* s) { s->sendAnswerJoinRequest(12, true); },
         clan_cmd::ANSWER_JOIN_REQUEST, 10000, Body().intv(12).byte(1)},
        {"3031 refused", [](ServerCommunication* s) { s->sendAnswerJoinRequest(12, false); },
         clan_cmd::ANSWER_JOIN_REQUEST, 10000, Body().intv(12).byte(0)},
    };
    std::vector<int> capacities;
    // Takes the place of the fixture's recorder, because the capacity is needed as well. It refers
    // to a local vector, so it must not be called once this test body has ended; TearDown removes
    // it.
    ServerCommunication::sendObserver = [&](const CPacket& p) {
        sent.push_back({p.getCommandId(), std::vector<char>(p.getData(), p.getData() + p.getSize())});
        capacities.push_back(p.getCapacity());
    };
    ServerCommunication* session = ServerCommunication::getInstance();
    for (const Encoding& e : table) {
        SCOPED_TRACE(e.name);
        // No reply ever comes in this loop, so the creation (3003) would leave its mark standing
        // and the join (3005) further down the table would be held back.
        session->setClanRequestPending(false);
        sent.clear();
        capacities.clear();
        e.send(session);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, e.command);
        EXPECT_EQ(capacities[0], e.capacity);
        EXPECT_EQ(sent[0].body, e.body.bytes());
    }
}

TEST_F(ClanChatRows, TheChosenGodIsKeptBeforeItIsAskedFor) {
    GameDataMgr::getInstance()->godCode = "ARM_21";
    std::string keptWhenSent;
    // Reads the stored code at the moment the packet goes out. If the code were stored after
    // sending, this would catch the old "ARM_21", while the check of the final value would still
    // pass.
    ServerCommunication::sendObserver = [&](const CPacket&) { keptWhenSent = GameDataMgr::getInstance()->godCode; };
    ServerCommunication::getInstance()->sendChooseGod(24);
    EXPECT_EQ(keptWhenSent, "ARM_24");
    EXPECT_EQ(GameDataMgr::getInstance()->godCode, "ARM_24");
}

TEST_F(ClanChatRows, AnUnansweredCreationHoldsBackAnotherCreationAndAJoinButNotAnEdit) {
    ClanInfoStruct clan;
    clan.name = "Owls";
    ServerCommunication* session = ServerCommunication::getInstance();
    session->setClanRequestPending(false);
    sent.clear();
    session->sendCreateClan(clan);
    session->sendCreateClan(clan);
    session->sendJoinClan(77, "");
    session->sendEditClan(clan);
    // Four calls give two packets. The second creation and the join are dropped, not queued, while
    // the edit does not look at the mark.
    EXPECT_EQ(commandsSent(), (std::vector<int>{clan_cmd::CREATE_CLAN, clan_cmd::EDIT_CLAN}));
    EXPECT_TRUE(session->isClanRequestPending());

    // A join alone does not mark a creation.
    session->setClanRequestPending(false);
    sent.clear();
    session->sendJoinClan(77, "");
    session->sendJoinClan(78, "");
    // Both joins go out, the second without waiting for an answer to the first, because a join
    // obeys the mark but does not set it.
    EXPECT_EQ(commandsSent(), (std::vector<int>{clan_cmd::JOIN_CLAN, clan_cmd::JOIN_CLAN}));
    EXPECT_FALSE(session->isClanRequestPending());
}

TEST_F(ClanChatRows, OnlineNoticesMoveAMemberBetweenTheListsAtHomeOnly) {
    struct Step {
        int command;
        int userId;
    };
    struct Case {
        const char* name;
        int gameState;
        int error;
        std::vector<Step> steps;
        std::vector<int> online;
        std::vector<int> offline;
    };
    const int on = clan_cmd::MEMBER_ONLINE;
    const int off = clan_cmd::MEMBER_OFFLINE;
    // A notice for a user in neither list adds him, even when it says offline, and a notice for a
    // listed user moves him. In the third row 12 and 13 come online, then 12 goes, which leaves 13
    // online and 12 offline.
    const std::vector<Case> cases = {
        {"one comes online", 0, 0, {{on, 12}}, {12}, {}},
        {"online twice is listed once", 0, 0, {{on, 12}, {on, 12}}, {12}, {}},
        {"online then offline", 0, 0, {{on, 12}, {on, 13}, {off, 12}}, {13}, {12}},
        {"offline first is added too", 0, 0, {{off, 14}, {on, 14}}, {14}, {}},
        {"on the war map nothing changes", 11, 0, {{on, 12}}, {}, {}},
        {"refused", 0, 5, {{on, 12}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists outlive a delivery, so each row starts with a new manager whose lists are
        // empty.
        ClanOnlineMgr::destroyInstance();
        GameDataMgr::gameState = c.gameState;
        reports.clear();
        for (const Step& s : c.steps)
            ASSERT_TRUE(deliver(s.command, c.error, c.error == 0 ? Body().intv(s.userId) : Body()));
        EXPECT_EQ(ClanOnlineMgr::getInstance()->getOnline(), c.online);
        EXPECT_EQ(ClanOnlineMgr::getInstance()->getOffline(), c.offline);
        // The code given on is 0 also for the row refused with error 5, so the player is not told
        // about it.
        for (const auto& r : reports) EXPECT_EQ(r.second, 0);
    }
}

TEST_F(ClanChatRows, AShortOnlineNoticeIsLoggedOnceAndChangesNothing) {
    for (int command : {clan_cmd::MEMBER_ONLINE, clan_cmd::MEMBER_OFFLINE}) {
        const std::vector<char> whole = Body().intv(12).bytes();
        // Tries each length from no bytes up to one less than a whole body. The full length is
        // left out, as that would be a valid notice.
        for (size_t keep = 0; keep < whole.size(); ++keep) {
            SCOPED_TRACE(std::to_string(command) + " keeps " + std::to_string(keep));
            ClanOnlineMgr::destroyInstance();
            // Cleared for each cut, so that the count of 1 belongs to this delivery alone and a
            // line logged twice would show.
            log->clear();
            Body cut;
            for (size_t i = 0; i < keep; ++i) cut.byte(static_cast<unsigned char>(whole[i]));
            ASSERT_TRUE(deliver(command, 0, cut));
            EXPECT_EQ(log->count("short or malformed body"), 1);
            EXPECT_TRUE(ClanOnlineMgr::getInstance()->getOnline().empty());
            EXPECT_TRUE(ClanOnlineMgr::getInstance()->getOffline().empty());
        }
    }
}

TEST_F(ClanChatRows, TheOnlineListStartsFromTheMembersAllOffline) {
    // The members have to be stored first, because everyone in this list who is not named in the
    // reply ends up offline.
    members({11, 12, 13, 14});
    struct Case {
        const char* name;
        int error;
        Body body;
        std::vector<int> online;
        std::vector<int> offline;
    };
    // Users named in the reply go online once each, even when listed twice or, like 99, not among
    // the members. A refused or short reply leaves both lists empty: the members are not put down
    // as offline on the strength of an answer that could not be read.
    const std::vector<Case> cases = {
        {"two online", 0, clan_chat_bytes::onlineMembers(), {12, 14}, {11, 13}},
        {"one listed twice", 0, Body().byte(2).intv(13).intv(13), {13}, {11, 12, 14}},
        {"a stranger online", 0, Body().byte(1).intv(99), {99}, {11, 12, 13, 14}},
        {"refused", 4, Body(), {}, {}},
        {"short", 0, Body().byte(2).intv(12), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClanOnlineMgr::destroyInstance();
        reports.clear();
        ASSERT_TRUE(deliver(clan_cmd::ONLINE_MEMBERS, c.error, c.body));
        EXPECT_EQ(ClanOnlineMgr::getInstance()->getOnline(), c.online);
        EXPECT_EQ(ClanOnlineMgr::getInstance()->getOffline(), c.offline);
        EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{clan_cmd::ONLINE_MEMBERS, 0}}));
    }
}

TEST_F(ClanChatRows, JoinRequestsGoToTheMemberPageUp) {
    struct Case {
        const char* name;
        int error;
        Body body;
        size_t shown;
    };
    // In the last row the count says nine but only one whole request follows. The page must show 0
    // and not 1, as a list that breaks off is dropped entirely.
    const std::vector<Case> cases = {
        {"two requests", 0, clan_chat_bytes::joinRequests(), 2},
        {"refused", 4, Body(), 0},
        {"more requests than bytes", 0, Body().byte(9).intv(51).str("Kim").intv(9).intv(1200).str(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClanGUI::destroyInstance();
        ClanGUI* window = ClanGUI::getInstance();
        ASSERT_NE(window, nullptr);
        window->showMyClanMember();
        auto* page = dynamic_cast<MyClanMember*>(window->getPagePicture()->getChildByTag(ClanGUI::kMainPageTag));
        ASSERT_NE(page, nullptr);
        reports.clear();
        ASSERT_TRUE(deliver(clan_cmd::JOIN_REQUESTS, c.error, c.body));
        EXPECT_EQ(page->getRequests().size(), c.shown);
        EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{clan_cmd::JOIN_REQUESTS, 0}}));
    }
}

// What the clan rows hand to the clan window, as a window that keeps it.
class KeptByClanWindow : public ClanWindowView {
public:
    // Adds to what is there and does not replace it, so a list handed over twice would show up as
    // repeated names.
    void setListClan(const std::vector<ClanInfoStruct>& list) override {
        for (const ClanInfoStruct& c : list) clans.push_back(c.name);
    }
    void setReqData(const CmdReceiveJoinRequests& reply) override {
        for (const ClanJoinRequest& r : reply.requests) requests.push_back(r.name);
    }
    std::vector<std::string> clans;
    std::vector<std::string> requests;
};

TEST_F(ClanChatRows, TheClanListAndTheJoinRequestsGoThroughTheClanWindowViewAlone) {
    struct Case {
        const char* name;
        int command;
        int error;
        Body body;
        std::vector<std::string> clans;
        std::vector<std::string> requests;
        int reported;
    };
    using namespace clan_chat_bytes;
    const std::vector<Case> cases = {
        {"3004 list", clan_cmd::GET_CLAN, 0, clanList(), {"Owls", "Ravens"}, {}, 0},
        {"3004 refused", clan_cmd::GET_CLAN, 3, Body(), {}, {}, 3},
        {"3004 short", clan_cmd::GET_CLAN, 0, Body().intv(2).intv(31), {}, {}, 0},
        {"3030 requests", clan_cmd::JOIN_REQUESTS, 0, joinRequests(), {}, {"Kim", "Lu"}, 0},
        {"3030 refused", clan_cmd::JOIN_REQUESTS, 4, Body(), {}, {}, 0},
    };
    // The pages the rows used to look for are up, but with the screens' views gone nothing
    // reaches them: the rows hand over to whatever window view is there.
    ClanGUI* window = ClanGUI::getInstance();
    ASSERT_NE(window, nullptr);
    window->showJoinClanGUI();
    auto* join = dynamic_cast<JoinClanGUI*>(window->getPagePicture()->getChildByTag(ClanGUI::kMainPageTag));
    ASSERT_NE(join, nullptr);
    // Done after the join page was opened, so the page exists and could be filled, but the rows no
    // longer have a view that leads to it.
    removeGameViews();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        ASSERT_TRUE(deliver(c.command, c.error, c.body));
        // Checked after the first delivery and before the second, which adds a report of its own.
        // The code is reported even with no window view in place.
        EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{c.command, c.reported}}));
        EXPECT_TRUE(join->getListClan().empty());

        KeptByClanWindow kept;
        ClanWindowView::install(&kept);
        ASSERT_TRUE(deliver(c.command, c.error, c.body));
        // The view is a local of this loop pass, so the pointer is taken out again before it goes
        // out of scope.
        ClanWindowView::install(nullptr);
        EXPECT_EQ(kept.clans, c.clans);
        EXPECT_EQ(kept.requests, c.requests);
        EXPECT_TRUE(join->getListClan().empty());
    }
}

TEST_F(ClanChatRows, WithNoScreensTheRowsStillChangeTheirOwners) {
    removeGameViews();
    members({11, 12, 13});
    data->clanChatLoaded = false;
    data->clanChatTime = 0;

    // 4003: the time is kept; with no chat panel to keep the history it is not loaded, and the
    // open requests are asked for all the same.
    ASSERT_TRUE(deliver(mail_cmd::GET_CLAN_CHAT, 0, clan_chat_bytes::history()));
    EXPECT_EQ(data->clanChatTime, 1700000000);
    EXPECT_FALSE(data->clanChatLoaded);
    // Exactly one request is expected, which works because members emptied sent after storing the
    // list.
    EXPECT_EQ(commandsSent(), (std::vector<int>{clan_cmd::GET_REQUEST_TROOP}));
    // 3013, 3015: the lines reach no panel.
    ASSERT_TRUE(deliver(clan_cmd::GET_REQUEST_TROOP, 0, clan_chat_bytes::requestList()));
    ASSERT_TRUE(deliver(clan_cmd::REQUEST_TROOP_MSG, 0, clan_chat_bytes::requestTroopMsg()));
    // The panel can still be read through the fixture's pointer although the views are gone. It
    // stays empty because the rows have no way to reach it.
    EXPECT_TRUE(chat->getClanLines().empty());
    EXPECT_FALSE(chat->isNewMessageMarkShown());

    // 3034: the god changes; the leader's clan window does not open.
    data->myInfo.clanTitle = 1;
    data->myInfo.clan.godName = "ARM_21";
    ASSERT_TRUE(deliver(clan_cmd::CHANGE_HOLY, 0, clan_chat_bytes::changeHoly()));
    EXPECT_EQ(data->myInfo.clan.godName, "ARM_22");
    // The same reply opens the window for a leader when the views are in place, so null here comes
    // from the missing views and not from the title.
    EXPECT_EQ(ClanGUI::getCurInstance(), nullptr);

    // 3020: the player removed leaves the clan, with no message box.
    ASSERT_TRUE(deliver(clan_cmd::MEMBER_REMOVED, 0, Body().intv(11)));
    // The clan and the member list are cleared as they are with screens up. The rows change the
    // game data on their own, and only the message box depends on a view.
    EXPECT_EQ(data->myInfo.clan.id, 0);
    EXPECT_EQ(data->getClanMembers(), nullptr);
    EXPECT_EQ(CustomDialog::getCurInstance(), nullptr);
}

} // namespace
