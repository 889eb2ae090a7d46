// The player state's features: event windows, payment marks, items, clan members, the gift card,
// the daily quest and the buff effects.
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Engine/GUI/FramesEffect.h"
#include "Game/Clan/ClanOnlineMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/LevelInvestmentData.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Clan/DonateTroopGui.h"
#include "Game/GUIs/Event/DailyQuestGUI.h"
#include "Game/GUIs/Items/MyStore.h"
#include "Game/GUIs/Items/UpgradeJewels.h"
#include "Game/GUIs/Payment/AddGBonus.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/Achievement/CmdReceiveAchievement.h"
#include "Game/Network/Player/CmdReceiveItemInfo.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/base/Director.h"
#include "engine/files/UserDefault.h"
#include "engine/base/Ref.h"
#include "support/AppFixture.h"
#include "support/ReplyFixtures.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

class GameDataFeatures : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The fixture's base has to be set up first. A test that resets the process state later
        // must fetch this pointer again.
        data = GameDataMgr::getInstance();
    }
    // A city with the head-up display parts and the chat panel the features speak to.
    void withCityGuis() {
        topLeft = CityGUITopLeft::create();
        right = CityGUIRight::create();
        chat = ChatGui::create();
        CityMgr::getInstance(); // the code under test reaches the panels through it
        // The position of an argument decides which panel it becomes. The two kinds of panel no
        // test here asks for are left null.
        CityScreens::getInstance()->setCityGuiParts(nullptr, right, topLeft, nullptr, chat);
    }
    // The configuration made of these documents (file name without "json/" -> text).
    void configure(const std::vector<std::pair<const char*, std::string>>& documents) {
        // The documents are stored under their file names first, because init is what reads them.
        // Storing one after init would leave the configuration as it was.
        for (const auto& d : documents) engine::UserDefault::getInstance()->setStringForKey(d.first, d.second);
        JsonMgr::getInstance()->init();
    }
    GameDataMgr* data = nullptr;
    // These three stay null until withCityGuis has run, so a test that reads a panel has to call
    // it first.
    CityGUITopLeft* topLeft = nullptr;
    CityGUIRight* right = nullptr;
    ChatGui* chat = nullptr;
};

// ---- event windows ----------------------------------------------------------------------------

using EventTest = bool (GameDataMgr::*)() const;

// Points at the static start and end of one event, so the table can name a window now and the loop
// can write its times later.
struct Window {
    int* start;
    int* end;
};

TEST_F(GameDataFeatures, EventWindowsHoldTheirEndsAndTheirLevels) {
    constexpr int kStart = 1'000'000;
    constexpr int kEnd = 2'000'000;
    struct Case {
        const char* name;
        EventTest test;
        Window window;
        long now;
        int townHallLevel;
        bool running;
    };
    const Window rose{&EventConfig::roseEventStart, &EventConfig::roseEventEnd};
    const Window card{&EventConfig::eventCardStart, &EventConfig::eventCardEnd};
    const Window vicStar{&EventConfig::vicStarStart, &EventConfig::vicStarEnd};
    const Window goat{&EventConfig::goatEventStart, &EventConfig::goatEventEnd};
    const Window maze{&EventConfig::rockMazeStart, &EventConfig::rockMazeEnd};
    const Window olympus{&EventConfig::olympusEventStart, &EventConfig::olympusEventEnd};
    const Window tournament{&EventConfig::clanTournamentStart, &EventConfig::clanTournamentEnd};
    const Window island{&EventConfig::resIslandEventStart, &EventConfig::resIslandEventEnd};
    const Window bomber{&EventConfig::bomberEventStart, &EventConfig::bomberEventEnd};
    // The tournament's margins, in seconds: a week is 7 x 86400 = 604800. It is shown from a week
    // before its start to a day after its end, both limits included.
    constexpr long kWeek = 604800;
    constexpr long kDay = 86400;
    // Required levels below: rose 4, victory star 5, Olympus 6, island 7.
    const std::vector<Case> cases = {
        {"rose at its start", &GameDataMgr::isRoseEvent, rose, kStart, 4, true},
        {"rose at its end", &GameDataMgr::isRoseEvent, rose, kEnd, 4, true},
        {"rose before", &GameDataMgr::isRoseEvent, rose, kStart - 1, 4, false},
        {"rose after", &GameDataMgr::isRoseEvent, rose, kEnd + 1, 4, false},
        {"rose below its level", &GameDataMgr::isRoseEvent, rose, kStart, 3, false},
        {"card at its start, any level", &GameDataMgr::isGiftCardEvent, card, kStart, 0, true},
        {"card at its end", &GameDataMgr::isGiftCardEvent, card, kEnd, 0, true},
        {"card after", &GameDataMgr::isGiftCardEvent, card, kEnd + 1, 9, false},
        {"victory star at its level", &GameDataMgr::isVicStarEvent, vicStar, kStart, 5, true},
        {"victory star below it", &GameDataMgr::isVicStarEvent, vicStar, kEnd, 4, false},
        {"goat at the victory-star level", &GameDataMgr::isGoatEvent, goat, kEnd, 5, true},
        {"goat below it", &GameDataMgr::isGoatEvent, goat, kStart, 4, false},
        {"goat after", &GameDataMgr::isGoatEvent, goat, kEnd + 1, 9, false},
        {"maze at the victory-star level", &GameDataMgr::isRockMazeEvent, maze, kStart, 5, true},
        {"maze below it", &GameDataMgr::isRockMazeEvent, maze, kStart, 4, false},
        {"Olympus at its own level", &GameDataMgr::isOlympusEvent, olympus, kStart, 6, true},
        {"Olympus at the victory-star level only", &GameDataMgr::isOlympusEvent, olympus, kStart, 5, false},
        {"tournament at its start", &GameDataMgr::isClanTournamentEvent, tournament, kStart, 0, true},
        {"tournament at its end", &GameDataMgr::isClanTournamentEvent, tournament, kEnd, 0, true},
        {"tournament a second late", &GameDataMgr::isClanTournamentEvent, tournament, kEnd + 1, 0, false},
        {"shown a week before", &GameDataMgr::isShowClanTournamentEvent, tournament, kStart - kWeek, 0, true},
        {"not a second earlier", &GameDataMgr::isShowClanTournamentEvent, tournament, kStart - kWeek - 1, 0, false},
        {"shown a day after", &GameDataMgr::isShowClanTournamentEvent, tournament, kEnd + kDay, 0, true},
        {"not a second later", &GameDataMgr::isShowClanTournamentEvent, tournament, kEnd + kDay + 1, 0, false},
        {"the week after from the end", &GameDataMgr::isEndClanTournamentOneWeek, tournament, kEnd, 0, true},
        {"to a week after it", &GameDataMgr::isEndClanTournamentOneWeek, tournament, kEnd + kWeek, 0, true},
        {"not past the week", &GameDataMgr::isEndClanTournamentOneWeek, tournament, kEnd + kWeek + 1, 0, false},
        {"not before the end", &GameDataMgr::isEndClanTournamentOneWeek, tournament, kEnd - 1, 0, false},
        {"island not at its start", &GameDataMgr::isResIslandEvent, island, kStart, 7, false},
        {"island inside", &GameDataMgr::isResIslandEvent, island, kStart + 1, 7, true},
        {"island not at its end", &GameDataMgr::isResIslandEvent, island, kEnd, 7, false},
        {"island below its level", &GameDataMgr::isResIslandEvent, island, kStart + 1, 6, false},
        {"bomber not at its start", &GameDataMgr::isBomberEvent, bomber, kStart, 0, false},
        {"bomber inside, any level", &GameDataMgr::isBomberEvent, bomber, kStart + 1, 0, true},
        {"bomber not at its end", &GameDataMgr::isBomberEvent, bomber, kEnd, 0, false},
    };
    // Two kinds of limits are pinned down. Most windows include both ends, so start and end
    // themselves count as running. Island and bomber leave both out: at 1000000 they are off, at
    // 1000001 on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh process state, so no window of an earlier case stays
        // open. The player state is fetched again afterwards, and the levels below are set anew
        // for the same reason.
        testing_support::resetProcessState();
        data = GameDataMgr::getInstance();
        // The four required levels differ so that a case shows which one its event reads. Goat and
        // maze have none of their own here: they follow the victory star's 5.
        EventConfig::roseEventTownHallLevelRequire = 4;
        EventConfig::vicStarRequireTownHallLevel = 5;
        EventConfig::olympusTownHallLevelRequire = 6;
        EventConfig::resIslandTownHallLevelRequire = 7;
        *c.window.start = kStart;
        *c.window.end = kEnd;
        data->myInfo.townHallLevel = c.townHallLevel;
        // The clock is set last, after the reset, and the event test is then called through its
        // member pointer on the fresh player state.
        Utility::setCurTime(c.now);
        EXPECT_EQ((data->*c.test)(), c.running);
    }
}

TEST_F(GameDataFeatures, NoEventRunsBeforeTheConfigurationArrives) {
    // Town hall level and clock are given ordinary values while no window is configured. Each test
    // must still answer false, so unset times may not pass for an open window.
    data->myInfo.townHallLevel = 10;
    Utility::setCurTime(1'700'000'000);
    const std::vector<std::pair<const char*, EventTest>> tests = {
        {"rose", &GameDataMgr::isRoseEvent},
        {"card", &GameDataMgr::isGiftCardEvent},
        {"victory star", &GameDataMgr::isVicStarEvent},
        {"goat", &GameDataMgr::isGoatEvent},
        {"maze", &GameDataMgr::isRockMazeEvent},
        {"Olympus", &GameDataMgr::isOlympusEvent},
        {"tournament", &GameDataMgr::isClanTournamentEvent},
        {"tournament shown", &GameDataMgr::isShowClanTournamentEvent},
        {"tournament's week after", &GameDataMgr::isEndClanTournamentOneWeek},
        {"island", &GameDataMgr::isResIslandEvent},
        {"bomber", &GameDataMgr::isBomberEvent},
        {"grateful gift", &GameDataMgr::isGratefullEvent},
    };
    for (const auto& t : tests) EXPECT_FALSE((data->*t.second)()) << t.first;
}

TEST_F(GameDataFeatures, GratefulGiftRunsInsideTheWindowOfItsHeldDocument) {
    struct Case {
        const char* name;
        std::string document;
        long now;
        bool running;
    };
    // The end is written as 2000.0 on purpose: a fraction is accepted as a time, whereas the text
    // "2000" in a later case is not. Both ends belong to the window, so 1000 and 2000 run while
    // 999 and 2001 do not.
    const std::string window = R"({"config": {"startTime": 1000, "endTime": 2000.0}, "list": []})";
    const std::vector<Case> cases = {
        {"at its start", window, 1000, true},
        {"at its end, written as a fraction", window, 2000, true},
        {"before", window, 999, false},
        {"after", window, 2001, false},
        {"no config member", R"({"startTime": 1000, "endTime": 2000})", 1500, false},
        {"an end that is text", R"({"config": {"startTime": 1000, "endTime": "2000"}})", 1500, false},
        {"not an object", "[1, 2]", 1500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The configuration of the previous case would otherwise still be held, and a broken
        // document could then seem to work.
        testing_support::resetProcessState();
        configure({{"GratefulGift.json", c.document}});
        Utility::setCurTime(c.now);
        EXPECT_EQ(GameDataMgr::getInstance()->isGratefullEvent(), c.running);
    }
}

TEST_F(GameDataFeatures, PaymentMarksCompareCardAndSmsCounts) {
    struct Case {
        int card;
        int sms;
        bool smsCharged;
        bool cardCharged;
    };
    // One SMS payment is enough for the SMS mark. The card mark needs more card payments than SMS
    // ones: 1 against 1 gives none, 3 against 2 gives both marks.
    const std::vector<Case> cases = {
        {0, 0, false, false}, {1, 0, false, true}, {0, 1, true, false}, {1, 1, true, false}, {3, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.card) + " by card, " + std::to_string(c.sms) + " by SMS");
        data->myInfo.cardPaymentCount = c.card;
        data->myInfo.smsPaymentCount = c.sms;
        EXPECT_EQ(data->isSMSCharged(), c.smsCharged);
        EXPECT_EQ(data->isCardCharged(), c.cardCharged);
    }
}

// ---- items ------------------------------------------------------------------------------------

DataInventoryItem item(int id, int type, int level, int count) {
    // Sets the four members the tests compare; the others keep what the type gives them.
    DataInventoryItem i;
    i.id = id;
    i.type = type;
    i.level = level;
    i.count = count;
    return i;
}

// type/level/count of every stack, in order.
std::string stacks(const std::vector<DataInventoryItem>& list) {
    // The ids are left out of the text, so a comparison shows kinds, counts and order but not
    // which id a stack kept.
    std::string out;
    for (const DataInventoryItem& i : list)
        out += std::to_string(i.type) + "/" + std::to_string(i.level) + "x" + std::to_string(i.count) + " ";
    return out;
}

TEST_F(GameDataFeatures, AddItemMergesIntoTheStackOfItsTypeAndLevel) {
    struct Case {
        const char* name;
        DataInventoryItem added;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"same type and level", item(9, 7, 1, 4), "7/1x6 7/2x1 10/0x3 "},
        {"same type, other level", item(9, 7, 3, 4), "7/1x2 7/2x1 10/0x3 7/3x4 "},
        {"new type", item(9, 12, 1, 1), "7/1x2 7/2x1 10/0x3 12/1x1 "},
        {"second level of a type", item(9, 7, 2, 5), "7/1x2 7/2x6 10/0x3 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same three stacks. Adding 4 of type 7 at level 1 turns 2 into
        // 6 in place. A type and level without a stack gets a new one at the end, so the order of
        // the old ones holds.
        data->itemList = {item(1, 7, 1, 2), item(2, 7, 2, 1), item(3, 10, 0, 3)};
        data->addItem(c.added);
        EXPECT_EQ(stacks(data->itemList), c.after);
    }
}

TEST_F(GameDataFeatures, ItemLookUpsFindTheFirstStackOfATypeAndLevelZeroMeansAny) {
    // The level 2 stack stands before the level 1 stack on purpose. A look-up of type 7 with level
    // 0 then gives id 1, the first in the list and not the lowest level.
    data->itemList = {item(1, 7, 2, 5), item(2, 7, 1, 2), item(3, 10, 0, 3)};
    struct Case {
        int type;
        int level;
        int id; // 0: none
    };
    for (const Case& c : std::vector<Case>{{7, 0, 1}, {7, 1, 2}, {7, 2, 1}, {7, 3, 0}, {10, 0, 3}, {11, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.level));
        const DataInventoryItem* found = data->getDataItem(c.type, c.level);
        EXPECT_EQ(found ? found->id : 0, c.id);
    }
    // The look-up by id is separate from the one by type. It gives null for an id that no stack
    // has.
    ASSERT_NE(data->getDataItemById(2), nullptr);
    EXPECT_EQ(data->getDataItemById(2)->type, 7);
    EXPECT_EQ(data->getDataItemById(4), nullptr);

    // Setting a count without a level writes to the first stack of the type, here the one at level
    // 2. The level 1 stack keeps its 2.
    data->setNumOfItem(7, 9);
    EXPECT_EQ(stacks(data->itemList), "7/2x9 7/1x2 10/0x3 ");
    data->setNumOfItem(11, 4);
    EXPECT_EQ(data->getNumOfItem(11), 0) << "no stack is made by setting a count";
    // Adding goes on top of what is there, 3 + 2 = 5, where setNumOfItem replaces the count.
    data->addNumOfItem(10, 2);
    EXPECT_EQ(data->getNumOfItem(10), 5);
}

TEST_F(GameDataFeatures, ItemsAddedWithoutAStackComeFromTheConfigurationAtLevelOne) {
    // Type 7 is the one configured type, and its values must show up in the stack made for it
    // below.
    configure({{"Item.json", R"({"7": {"1": {"value": 30, "makeTime": 600, "darkElixir": 5}}})"}});
    data->itemList = {item(1, 10, 0, 3)};
    // There is no stack of type 7 yet, so the first call makes one with 4 and the second raises it
    // to 6. Type 10 already has a stack and goes from 3 to 4.
    data->addNumOfItem(7, 4);
    data->addNumOfItem(7, 2);
    data->addNumOfItem(10, 1);
    data->addNumOfItem(150, 2); // beyond the configured types: a bare stack
    EXPECT_EQ(stacks(data->itemList), "10/0x4 7/1x6 150/1x2 ");
    const DataInventoryItem* amulets = data->getDataItem(7, 1);
    // Asserted before use because the look-up gives null if no stack was made. The values can come
    // from nowhere but the document, as the add named just a type and a count.
    ASSERT_NE(amulets, nullptr);
    EXPECT_EQ(amulets->value, 30);
    EXPECT_EQ(amulets->makeTime, 600);
    EXPECT_EQ(amulets->darkElixir, 5);
}

std::vector<char> itemReply(const std::vector<DataInventoryItem>& items) {
    // The layout has to match what the reply command reads: a short with the count, then for each
    // item the id as int, type and level as one byte each, and the count as int. The 0 in the
    // header marks success.
    Body b;
    b.shortv(static_cast<int>(items.size()));
    for (const DataInventoryItem& i : items) b.intv(i.id).byte(i.type).byte(i.level).intv(i.count);
    return wire_bytes::reply(player_cmd::GET_ITEM_INFO, 0, b);
}

TEST_F(GameDataFeatures, ItemReplyReplacesTheInventoryWithTheUraniumAsItem201) {
    withCityGuis();
    // This stack is not in the reply and has to be gone afterwards, which shows that the list is
    // replaced and not merged.
    data->itemList = {item(5, 31, 0, 6)};
    data->myInfo.uranium = 345;
    // A screen counts as open while it hangs in a parent node. The store gets one and is
    // refreshed; the jewel screen gets none.
    engine::RefPtr<engine::Node> stage(engine::Node::create());
    stage->addChild(MyStore::getInstance());
    UpgradeJewels::getInstance(); // made, but not open

    // The second round shows that the uranium stack is replaced and not doubled, and that the
    // investment check stays at one although two replies came in.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The command is given a bare pointer into these bytes, so they are kept in a named buffer
        // for as long as the reply is in use.
        const std::vector<char> bytes = itemReply({item(1, 7, 1, 2), item(2, 10, 0, 3)});
        CmdReceiveItemInfo reply(bytes.data(), static_cast<int>(bytes.size()));
        // The reply has to be read before it is handed over, since its items come from the bytes.
        ASSERT_TRUE(reply.readData());
        data->onItemInfoReceived(&reply);
        EXPECT_EQ(stacks(data->itemList), "7/1x2 10/0x3 201/1x345 ");
        EXPECT_EQ(data->getNumOfItem(201), 345);
        EXPECT_EQ(MyStore::getInstance()->getUpdateCount(), round + 1);
        EXPECT_EQ(UpgradeJewels::getInstance()->getUpdateCount(), 0) << "a closed screen is left alone";
    }
    // The level investment is looked at once per run, and without a chest its notice is up.
    EXPECT_EQ(LevelInvestmentData::getInstance()->getCheckCount(), 1);
    EXPECT_TRUE(topLeft->isNotifyShown("btn_lv_investment"));
}

TEST_F(GameDataFeatures, NoInvestmentNoticeWhileAChestIsHeld) {
    withCityGuis();
    // The item of type 49 at level 5 is the chest. While it is in the inventory the check still
    // runs, but the notice stays down.
    const std::vector<char> bytes = itemReply({item(3, 49, 5, 1)});
    CmdReceiveItemInfo reply(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_TRUE(reply.readData());
    data->onItemInfoReceived(&reply);
    EXPECT_EQ(LevelInvestmentData::getInstance()->getCheckCount(), 1);
    EXPECT_FALSE(topLeft->isNotifyShown("btn_lv_investment"));
    // The uranium entry is made even when the player has none, with a count of 0.
    EXPECT_EQ(stacks(data->itemList), "49/5x1 201/1x0 ");
}

// ---- clan -------------------------------------------------------------------------------------

UserInfoStruct member(int id, const std::string& name) {
    UserInfoStruct u;
    u.userId = id;
    u.name = name;
    return u;
}

TEST_F(GameDataFeatures, ClanMembersAreLookedUpByIdWhileInAClan) {
    // Without a clan the member list itself is null, not empty, and the look-ups by id have to
    // cope with that.
    EXPECT_EQ(data->getClanMembers(), nullptr);
    EXPECT_EQ(data->getClanMember(7), nullptr);
    EXPECT_FALSE(data->isClanmate(7));

    // The three arguments are the members, the uranium standings and last week's ranking. The
    // second is read back below.
    data->setClanMemBer({member(7, "Ada"), member(8, "Bo")}, {{7, 100, 1}}, {});
    EXPECT_EQ(ClanOnlineMgr::getInstance()->getRequestCount(), 1) << "fresh online data is asked for";
    struct Case {
        int id;
        const char* name;
    };
    for (const Case& c : std::vector<Case>{{7, "Ada"}, {8, "Bo"}, {9, ""}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(data->getClanMemberName(c.id), c.name);
        // An empty name in the table stands for an id that is not in the clan. For such an id the
        // name look-up gives an empty string.
        EXPECT_EQ(data->isClanmate(c.id), *c.name != 0);
    }
    EXPECT_EQ(data->getUraniumRanking().size(), 1u);
}

TEST_F(GameDataFeatures, RemovingAMemberReachesTheChatTheDonationAndTheOnlineList) {
    withCityGuis();
    data->setClanMemBer({member(7, "Ada"), member(8, "Bo")}, {}, {});
    // Gives the donation window a parent, as it counts as open only while it has one.
    engine::RefPtr<engine::Node> stage(engine::Node::create());
    DonateTroopGui* donate = DonateTroopGui::getInstance();
    stage->addChild(donate);
    struct Case {
        int removed;
        int donatingTo;
        bool donationOpenAfter;
        size_t membersLeft;
    };
    // The cases build on one another: two members become one, then none, and removing the unknown
    // 9 leaves it at none. Their order must stay.
    const std::vector<Case> cases = {
        {8, 7, true, 1},  // another member's donation stays open
        {7, 7, false, 0}, // the member's own one closes
        {9, 7, true, 0},  // no such member: the lists stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        // A case that closed the window took it off the stage, so it is put back before the next
        // one. Adding it while it still has a parent is avoided.
        if (!donate->isOpen()) stage->addChild(donate);
        donate->setUserId(c.donatingTo);
        data->removeClanMember(c.removed);
        EXPECT_EQ(data->getClanMember(c.removed), nullptr);
        // Once the last member is removed the list is empty but still there. It turns null when
        // the clan is left, not when it runs out of members.
        EXPECT_EQ(data->getClanMembers()->size(), c.membersLeft);
        EXPECT_EQ(donate->isOpen(), c.donationOpenAfter);
        // Chat and online list are told of the removal even for 9, an id that was not in the clan.
        EXPECT_EQ(chat->getRemovedMembers().back(), c.removed);
        EXPECT_EQ(ClanOnlineMgr::getInstance()->getRemovedMembers().back(), c.removed);
    }
}

TEST_F(GameDataFeatures, LeavingTheClanKeepsTheServerTimeAndDropsTheMembers) {
    data->myInfo.clan.id = 55;
    data->myInfo.clan.godName = "ARM_13";
    data->setClanMemBer({member(7, "Ada")}, {}, {});
    // The leave time must be the server's clock at the moment of leaving, so the clock is set just
    // before the call.
    Utility::setCurTime(1'700'000'123);
    data->leaveClan();
    EXPECT_EQ(data->myInfo.clan.id, 0);
    EXPECT_EQ(data->myInfo.clan.godName, "");
    EXPECT_EQ(data->myInfo.clanLeaveTime, 1'700'000'123);
    // Leaving drops the whole list, unlike removing the last member, which leaves an empty one.
    EXPECT_EQ(data->getClanMembers(), nullptr);
    EXPECT_FALSE(data->isClanmate(7));
    EXPECT_TRUE(ClanOnlineMgr::getInstance()->hasLeft());
}

TEST_F(GameDataFeatures, OwnClanSkillLevelsGoUpOneAtATime) {
    // Skill 1 goes from 2 to 3. Skill 4 has no entry, counts as level 0 and reaches 2 after two
    // calls. Skill 2 was not touched and reads as 0.
    data->myInfo.clanSkills = {{1, 2}};
    data->upgradeClanSKill(1);
    data->upgradeClanSKill(4);
    data->upgradeClanSKill(4);
    struct Case {
        int skill;
        int level;
    };
    for (const Case& c : std::vector<Case>{{1, 3}, {4, 2}, {2, 0}})
        EXPECT_EQ(data->getClanSkillLevel(c.skill), c.level);
}

const char* const kClanSkills = R"({
    "1": {"1": {"buff": 2, "uranium": 100, "typeBuff": "HP_DEF"},
          "2": {"buff": 5, "uranium": 200, "typeBuff": "HP_DEF"},
          "3": {"buff": 9, "uranium": 300, "typeBuff": "HP_DEF"}},
    "2": {"1": {"buff": 1.5, "uranium": 50, "typeBuff": "DAMA_DEF"},
          "2": {"buff": 4, "uranium": 80, "typeBuff": "DAMA_DEF"}},
    "3": {"1": {"buff": 7, "uranium": 90, "typeBuff": "HP_DEF"}}
})";

TEST_F(GameDataFeatures, ClanBuffsTakeEachSkillAtMostAtTheClansLevel) {
    // Each skill counts at the lower of its own level and the clan's, and skills of the same buff
    // type add up. At clan level 2, skill 1 is cut from level 3 to 2 and gives 5, skill 3 stays at
    // level 1 and gives 7, together 12.
    configure({{"ClanSkill.json", kClanSkills}});
    struct Case {
        const char* name;
        int clanId;
        int clanLevel;
        const char* type;
        float buff;
    };
    // Shown skills: 1 at level 3, 2 at level 2, 3 at level 1.
    const std::vector<Case> cases = {
        {"capped at clan level 2", 9, 2, "HP_DEF", 5 + 7},
        {"clan level above the skills", 9, 5, "HP_DEF", 9 + 7},
        {"capped at clan level 1", 9, 1, "HP_DEF", 2 + 7},
        {"the other type", 9, 1, "DAMA_DEF", 1.5f},
        {"a type no skill gives", 9, 5, "HP_TROOP", 0},
        {"clan level 0", 9, 0, "HP_DEF", 0},
        {"no clan", 0, 5, "HP_DEF", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The buff is computed from the shown player's clan, not from the own one, so shownInfo is
        // filled here. Clan id 0 means no clan and gives no buff whatever the levels say.
        data->shownInfo.clan.id = c.clanId;
        data->shownInfo.clan.level = c.clanLevel;
        data->shownInfo.clanSkills = {{1, 3}, {2, 2}, {3, 1}};
        EXPECT_FLOAT_EQ(data->getBuffFromClanSkill(c.type), c.buff);
    }
}

TEST_F(GameDataFeatures, OwnClanSkillsAreListedWithTheirConfiguredValues) {
    configure({{"ClanSkill.json", kClanSkills}});
    // Skill 2 comes first and skill 1 is at level 0, so the result shows both that the order is
    // kept and what a skill not yet learnt looks like.
    data->myInfo.clanSkills = {{2, 2}, {1, 0}};
    // This builds the list that getClanSkills then returns, so the order of the two calls matters.
    data->getSkillClan();
    const std::vector<DataSKillClan>& skills = data->getClanSkills();
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0].skill, 2);
    EXPECT_EQ(skills[0].level, 2);
    EXPECT_EQ(skills[0].uranium, 80);
    EXPECT_EQ(skills[0].typeBuff, "DAMA_DEF");
    EXPECT_EQ(skills[0].buff, 4);
    EXPECT_EQ(skills[1].skill, 1);
    EXPECT_EQ(skills[1].typeBuff, "") << "a skill not learnt has no values";

    // The skill's buff type takes the shown clan's buff of that type.
    data->shownInfo.clan.id = 9;
    // The own list holds skill 2 with a buff of 4, but the shown clan is at level 1. The level is
    // cut to 1, and the buff becomes 1.5.
    data->shownInfo.clan.level = 1;
    data->shownInfo.clanSkills = {{2, 2}};
    data->updateBuffFromClanSkill(2);
    EXPECT_FLOAT_EQ(data->getBuff("DAMA_DEF"), 1.5f);
    // Skill 5 is not in the list built by getSkillClan, so there is no buff type to update and the
    // old value stays.
    data->updateBuffFromClanSkill(5); // not in the list: nothing
    EXPECT_FLOAT_EQ(data->getBuff("DAMA_DEF"), 1.5f);
}

TEST_F(GameDataFeatures, UraniumDevoteLooksForTheOwnEntryNotYetRewarded) {
    data->myInfo.userId = 42;
    struct Case {
        const char* name;
        std::vector<LastWeekUraniumClanRank> ranking;
        int giftId;
        int rank;
    };
    // The rank is the zero-based place in last week's ranking, so the third entry gives 2, along
    // with its gift id 13. With no entry of the own user, or one already rewarded, the answers are
    // gift 0 and rank -1.
    const std::vector<Case> cases = {
        {"none", {}, 0, -1},
        {"third", {{5, 900, 11, false}, {6, 800, 12, false}, {42, 700, 13, false}}, 13, 2},
        {"first", {{42, 900, 21, false}, {6, 800, 12, false}}, 21, 0},
        {"rewarded already", {{42, 700, -1, true}}, 0, -1},
        {"others only", {{5, 900, 11, false}}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ranking is the third argument. Setting it replaces the one from the case before, so
        // nothing is carried over.
        data->setClanMemBer({}, {}, c.ranking);
        EXPECT_EQ(data->getUraniumDevoteGiftId(), c.giftId);
        EXPECT_EQ(data->getRankDevoteUraniumLastWeek(), c.rank);
        // The yes or no answer has to agree with the rank: 0 is a valid place, which is why the
        // comparison includes it.
        EXPECT_EQ(data->isReceiveTopUraniumDevote(), c.rank >= 0);
    }
}

TEST_F(GameDataFeatures, ClearingTheGameDataDropsMembersAndAsksForTheSingleMapAgain) {
    data->setClanMemBer({member(7, "Ada")}, {}, {});
    // The flag is raised first so that its fall shows the single map will have to be loaded anew.
    data->singleMapLoaded = true;
    data->clearGameData();
    EXPECT_EQ(data->getClanMembers(), nullptr);
    EXPECT_TRUE(data->getClanSkills().empty());
    EXPECT_FALSE(data->singleMapLoaded);
}

// A map object with its picture; the reference returned is the building list's to take.
MapObject* cityObject(int id, const std::string& type) {
    auto* o = engine::create<MapObject>();
    o->retain();
    o->id = id;
    o->type = type;
    // Asking for the display node makes the picture. Its height of 60 is what the effect test
    // further down halves to get the rise.
    o->getDisplayNode()->setContentSize(engine::Size(40, 60));
    return o;
}

// ---- achievements -----------------------------------------------------------------------------

// Sixteen achievements of five steps; step n's target is 10 x n. Achievement 3 counts obstacles,
// 4 donations, 5 trophies, 6 "DEF_6" defences of level 2 and up (its "level" member).
std::string achievementDocument() {
    std::string doc = "{";
    for (int id = 1; id <= 16; ++id) {
        // The four action numbers are the ones the tests trigger. The rest get 1000 + id, which
        // keeps them apart from those and from each other.
        const int action = id == 3 ? 2011 : id == 4 ? 3001 : id == 5 ? 9003 : id == 6 ? 2017 : 1000 + id;
        const std::string param = id == 5 ? "trophy" : id == 6 ? "DEF_6" : "";
        doc += (id > 1 ? "," : "") + std::string("\"") + std::to_string(id) + "\": {";
        // The values follow the step, so they are easy to check: step 2 has target 20, exp 2 and a
        // reward of 200. The level member is 2 throughout and matters where defences are counted.
        for (int step = 1; step <= 5; ++step) {
            doc += (step > 1 ? "," : "") + std::string("\"") + std::to_string(step) +
                   "\": {\"actionId\": " + std::to_string(action) + ", \"number\": " + std::to_string(10 * step) +
                   ", \"actionParam\": \"" + param + "\", \"exp\": " + std::to_string(step) +
                   ", \"g\": " + std::to_string(100 * step) + ", \"level\": 2}";
        }
        doc += "}";
    }
    return doc + "}";
}

std::vector<char> achievementReply(const std::vector<std::vector<int>>& entries) {
    Body b;
    // Each entry needs four numbers: id, step and mark go out as bytes, the progress as an int
    // because it can outgrow a byte. The number of entries is a byte too.
    b.byte(static_cast<int>(entries.size()));
    for (const std::vector<int>& e : entries) b.byte(e[0]).byte(e[1]).byte(e[2]).intv(e[3]);
    return wire_bytes::reply(8002, 0, b);
}

class GameDataAchievements : public GameDataFeatures {
protected:
    void SetUp() override {
        GameDataFeatures::SetUp();
        // The configuration comes before any reply, because the list is built from its steps and
        // targets.
        configure({{"Achivement.json", achievementDocument()}});
        withCityGuis();
    }
    // The reply's entries: {id, step, mark, progress}.
    void receive(const std::vector<std::vector<int>>& entries) {
        const std::vector<char> bytes = achievementReply(entries);
        CmdReceiveAchievement reply(bytes.data(), static_cast<int>(bytes.size()));
        // A failed assertion leaves this helper but not the test that called it, so the checks
        // after it would still run.
        ASSERT_TRUE(reply.readData());
        data->onGetAchievementInfo(&reply);
    }
    // Takes the zero-based index, so achievement 3 is at(2). It dereferences the look-up, which
    // gives null out of range; the list must have been received first.
    const DataAchievement& at(int index) { return *data->getDataAchievement(index); }
};

TEST_F(GameDataAchievements, RebuiltInIdOrderWithTheReceivedSteps) {
    data->singleMapStars = 7;
    // The entries come out of order and cover three of the sixteen. The list must still run from 1
    // to 16, with the rest filled in from the configuration.
    receive({{9, 3, 0, 25}, {1, 2, 0, 4}, {2, 1, 0, 99}});
    ASSERT_EQ(data->getAchievements().size(), 16u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(at(i).id, i + 1);
    EXPECT_EQ(at(0).level, 2);
    EXPECT_EQ(at(0).number, 20);
    // The step picks the target and the progress is taken from the reply: achievement 1 at step 2
    // has target 20 and progress 4.
    EXPECT_EQ(at(0).progress, 4);
    EXPECT_EQ(at(8).level, 3);
    EXPECT_EQ(at(8).progress, 25);
    // The reply said 99 for this one. The stars set before the call win over the server's number.
    EXPECT_EQ(at(1).progress, 7) << "the second one counts the single map's stars";
    EXPECT_EQ(at(4).level, 1) << "one the server did not list starts at its first step";
    EXPECT_EQ(data->getDataAchievement(16), nullptr);
    EXPECT_EQ(data->getDataAchievement(-1), nullptr);
}

TEST_F(GameDataAchievements, AnEntryFinishesWhenItsProgressReachesTheTarget) {
    struct Case {
        const char* name;
        std::vector<int> received; // achievement 3: {id, step, mark, progress}
        std::function<void(GameDataMgr*)> act;
        int progress;
        int mark;
    };
    const std::vector<Case> cases = {
        {"one obstacle short", {3, 1, 0, 8}, [](GameDataMgr* d) { d->updateOBSAchievement(); }, 9, 0},
        {"the last obstacle", {3, 1, 0, 9}, [](GameDataMgr* d) { d->updateOBSAchievement(); }, 10, 1},
        {"reached on arrival", {3, 2, 0, 20}, [](GameDataMgr*) {}, 20, 1},
        {"collected stays collected", {3, 5, 2, 60}, [](GameDataMgr* d) { d->updateOBSAchievement(); }, 61, 2},
    };
    // The target of step 1 is 10, so 8 + 1 stays open and 9 + 1 finishes. Reaching it is also
    // noticed on arrival, 20 at step 2. An entry with mark 2 goes on counting, 60 to 61, without
    // going back to 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the badge to a value no count can have. It has to be still there when nothing is
        // finished, so a leftover from the case before cannot pass.
        right->showAchievementNotify(-1);
        receive({c.received});
        c.act(data);
        EXPECT_EQ(at(2).progress, c.progress);
        EXPECT_EQ(at(2).finished, c.mark);
        EXPECT_EQ(right->getAchievementNotify(), c.mark == 1 ? 1 : -1) << "the badge counts finished ones";
    }
}

TEST_F(GameDataAchievements, ProgressComesFromItsOwnSource) {
    GameDataMgr* d = data;
    // An empty reply still builds the list, with every achievement at step 1 and a target of 10.
    receive({});
    // Donations add up over the calls, 6 + 5 = 11, which passes the target of 10.
    d->updateDonoteTroopAchievement(6);
    d->updateDonoteTroopAchievement(5);
    EXPECT_EQ(at(3).progress, 11);
    EXPECT_EQ(at(3).finished, 1);

    // The trophy count is not added up but taken from the player's current number.
    d->myInfo.trophies = 12;
    d->updateTrophyAchievement();
    EXPECT_EQ(at(4).progress, 12);
    EXPECT_EQ(at(4).finished, 1);
    EXPECT_EQ(at(2).progress, 0) << "other kinds are not counted";

    struct Building {
        const char* type;
        int level;
    };
    int id = 1;
    // Of these four, the first two count for "DEF_6": one of its own at level 2 and its pair DEF_7
    // at level 3. The third is below level 2 and the fourth has another code.
    for (const Building& b : std::vector<Building>{{"DEF_6", 2}, {"DEF_7", 3}, {"DEF_6", 1}, {"DEF_1", 4}}) {
        MapObject* o = cityObject(id++, b.type);
        o->level = b.level;
        d->addToList(o);
    }
    // The update works just for achievements with the code it is given, so the matching defences
    // already in the city stay uncounted until their own code is named.
    d->updateBuildingAchievement("DEF_1");
    EXPECT_EQ(at(5).progress, 0) << "another code's achievement";
    d->updateBuildingAchievement("DEF_6");
    EXPECT_EQ(at(5).progress, 2) << "level 2 and up, the paired kind counted too";
}

TEST_F(GameDataAchievements, TheRewardPaysAndMovesToTheNextStep) {
    data->myInfo.coin = 0;
    // Achievement 3 waits at step 2, achievement 4 at its last step, and achievement 5 is
    // unfinished with 3 of 10. So two rewards can be collected.
    receive({{3, 2, 1, 23}, {4, 5, 1, 55}, {5, 1, 0, 3}});
    EXPECT_EQ(data->countFinishedAchievements(), 2);

    // The argument is the index, not the id: 2 is achievement 3. Its step 2 pays 200, and the
    // progress of 23 is then measured against 30, so it is open again.
    data->getRewardAchievement(2);
    EXPECT_EQ(data->myInfo.coin, 200);
    EXPECT_EQ(at(2).level, 3) << "the next step";
    EXPECT_EQ(at(2).number, 30);
    EXPECT_EQ(at(2).progress, 23) << "keeps its progress";
    EXPECT_EQ(at(2).finished, 0);
    EXPECT_EQ(right->getAchievementNotify(), 1);

    // The last step pays 500 on top of the 200. With no step after it, the entry is marked 2 and
    // the badge falls to 0.
    data->getRewardAchievement(3);
    EXPECT_EQ(data->myInfo.coin, 700);
    EXPECT_EQ(at(3).level, 5) << "the last step stays";
    EXPECT_EQ(at(3).finished, 2) << "collected";
    EXPECT_EQ(right->getAchievementNotify(), 0);

    // Nothing waits on these: no reward.
    data->getRewardAchievement(3);
    data->getRewardAchievement(4);
    // An index past the end is ignored, just like the collected and the unfinished entry before
    // it.
    data->getRewardAchievement(40);
    EXPECT_EQ(data->myInfo.coin, 700);
    EXPECT_EQ(at(4).level, 1);
}

TEST_F(GameDataAchievements, TheServersAnswersReachThePlayerState) {
    // Delivers the raw reply the way the server's would arrive, instead of calling the player
    // state directly, so the link between reply and state is tested as well.
    ASSERT_TRUE(reply_fixtures::deliver(achievementReply({{1, 2, 0, 4}})));
    ASSERT_EQ(data->getAchievements().size(), 16u);
    EXPECT_EQ(at(0).level, 2);
    // A refusal leaves the list as it was, with a line in the log.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(8002, 3, Body())));
    EXPECT_EQ(at(0).level, 2);
    EXPECT_TRUE(log->contains("reply 8002 failed with 3"));
}

TEST_F(GameDataAchievements, AReplyThatLiesAboutItsCountIsNotRead) {
    Body b;
    // The count must be checked against the bytes that follow. One whole entry is there, yet it is
    // not kept either: a short reply leaves no entries at all.
    b.byte(3).byte(1).byte(1).byte(0).intv(5); // three announced, one there
    const std::vector<char> bytes = wire_bytes::reply(8002, 0, b);
    CmdReceiveAchievement reply(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_FALSE(reply.readData());
    EXPECT_TRUE(reply.entries.empty());
}

// ---- gift card and daily quest ----------------------------------------------------------------

TEST_F(GameDataFeatures, GiftCardRaisesTheNewMessageMarkInsideItsDays) {
    Utility::setCurTime(1'700'000'000);
    // The card's limits are day numbers, so today goes through the same conversion from seconds
    // and the cases are set around it.
    const int today = static_cast<int>(Utility::timeToTime(Utility::getCurTime()));
    struct Case {
        const char* name;
        int startDay;
        int endDay;
        bool mark;
    };
    // The mark needs a start before today and an end not before today. A card that starts today
    // therefore raises none, while one that ends today still does.
    const std::vector<Case> cases = {
        {"started yesterday, ends today", today - 1, today, true},
        {"starts today", today, today + 5, false},
        {"ended yesterday", today - 5, today - 1, false},
        {"runs on", today - 1, today + 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mark is cleared before each case, since the call is expected to raise it or leave it
        // alone.
        CityMgr::getInstance()->setNewMessage(false);
        data->setDataGiftCard(300, c.startDay, c.endDay, 0);
        EXPECT_EQ(CityMgr::getInstance()->isNewMessage(), c.mark);
        EXPECT_EQ(data->getGiftCardValue(), 300);
        EXPECT_EQ(data->getGiftCardStartDay(), c.startDay);
        EXPECT_EQ(data->getGiftCardEndDay(), c.endDay);
    }
}

TEST_F(GameDataFeatures, GiftCardReductionLastsUntilItsEndTime) {
    constexpr long kNow = 1'700'000'000;
    Utility::setCurTime(kNow);
    EventConfig::eventCardReduceSpellTrainTime = 40;
    AddGBonus* bonus = AddGBonus::getInstance();
    struct Case {
        long long endTime;
        float reduction;
    };
    int updates = 0;
    // The reduction holds while the end time is still ahead: one second left gives the configured
    // 40, and at the end time itself it is already 0.
    for (const Case& c : std::vector<Case>{{kNow + 1, 40.f}, {kNow, 0.f}, {kNow - 1, 0.f}}) {
        SCOPED_TRACE(c.endTime - kNow);
        data->setDataGiftCard(0, 0, 0, c.endTime);
        EXPECT_EQ(data->getGiftCardReduction(), c.reduction);
        EXPECT_EQ(data->getGiftCardEndTime(), c.endTime);
        // The bonus window is refreshed for every card set, including one that has already run
        // out.
        EXPECT_EQ(bonus->getUpdateCount(), ++updates);
    }
}

TEST_F(GameDataFeatures, DailyQuestNoticeShowsOnceTheTargetIsReached) {
    withCityGuis();
    engine::RefPtr<engine::Node> stage(engine::Node::create());
    // The quest screen is put on a stage so that it is open and takes the updates counted below.
    stage->addChild(DailyQuestGUI::getInstance());
    struct Case {
        const char* name;
        std::function<void(GameDataMgr*)> act;
        bool notice;
    };
    // Fills in just the target and the progress, the two numbers the notice depends on.
    auto quest = [](int target, int progress) {
        DailyQuestData q;
        q.number = target;
        q.progress = progress;
        return q;
    };
    // The notice needs progress to reach the target: 3 + 1 = 4 of 5 is short, 3 + 2 = 5 is enough.
    // updateDailyQuest adds to the progress, setDailyQuestNumber replaces it.
    const std::vector<Case> cases = {
        {"set below the target", [&](GameDataMgr* d) { d->setDailyQuest(quest(5, 4)); }, false},
        {"set at the target", [&](GameDataMgr* d) { d->setDailyQuest(quest(5, 5)); }, true},
        {"one short", [&](GameDataMgr* d) { d->setDailyQuest(quest(5, 3)), d->updateDailyQuest(1); }, false},
        {"counted up to it", [&](GameDataMgr* d) { d->setDailyQuest(quest(5, 3)), d->updateDailyQuest(2); }, true},
        {"number set to it", [&](GameDataMgr* d) { d->setDailyQuest(quest(5, 0)), d->setDailyQuestNumber(5); }, true},
        {"number set short", [&](GameDataMgr* d) { d->setDailyQuest(quest(5, 0)), d->setDailyQuestNumber(4); }, false},
        {"keyed count does nothing",
         [&](GameDataMgr* d) { d->setDailyQuest(quest(5, 4)), d->updateDailyQuest("x", 3); }, false},
    };
    int screenUpdates = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes down the notice of the case before, as otherwise it could still be showing when
        // the next one expects none.
        topLeft->hideNotify("daily_quest");
        c.act(data);
        EXPECT_EQ(topLeft->isNotifyShown("daily_quest"), c.notice);
        // Each case makes one setDailyQuest call and expects one more refresh. Counting up or
        // setting the number adds none of its own.
        EXPECT_EQ(DailyQuestGUI::getInstance()->getUpdateCount(), ++screenUpdates);
    }
    // The last case set the progress to 4 and then used the keyed count with 3, so a 4 here shows
    // that nothing was added.
    EXPECT_EQ(data->getDailyQuest().progress, 4);
}

// ---- buffs ------------------------------------------------------------------------------------

TEST_F(GameDataFeatures, DefenceBuffEffectsShowWhileTheirTotalIsNotZero) {
    MapObject* defence = cityObject(1, "DEF_1");
    MapObject* storage = cityObject(2, "STO_1");
    data->addToList(defence);
    data->addToList(storage);
    struct Case {
        const char* type;
        float amount;
        bool damage;
        bool hp;
    };
    // The amounts add up from case to case, so the order matters: damage goes 5 and back to 0, and
    // hit points go 3 and back to 0 in the last case. An effect is dropped when its total reaches
    // zero.
    const std::vector<Case> cases = {
        {"DAMA_DEF", 5, true, false}, {"HP_DEF", 3, true, true},        {"DAMA_DEF", -5, false, true},
        {"HP_TROOP", 2, false, true}, {"NO_SUCH_BUFF", 1, false, true}, {"HP_DEF", -3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.amount));
        data->updateBuff(c.type, c.amount);
        EXPECT_EQ(defence->hasEffect("DAMA_DEF"), c.damage);
        EXPECT_EQ(defence->hasEffect("HP_DEF"), c.hp);
        EXPECT_TRUE(storage->getOtherEffects().empty()) << "only defences show them";
        // The city has one defence, so the size of the registry must equal the number of its
        // effects. This catches an effect left behind or registered twice.
        EXPECT_EQ(data->getGameEffect()->size(), defence->getOtherEffects().size()) << "each one registered";
    }
    // A troop buff is stored though it shows nothing on defences. An unknown name is not stored at
    // all and reads as 0.
    EXPECT_EQ(data->getBuff("HP_TROOP"), 2.f);
    EXPECT_EQ(data->getBuff("NO_SUCH_BUFF"), 0.f);
}

TEST_F(GameDataFeatures, DamageEffectRisesHalfThePictureOverTheDefence) {
    MapObject* defence = cityObject(1, "DEF_2");
    defence->getDisplayNode()->setPosition(10, 20);
    engine::RefPtr<engine::Node> map(engine::Node::create());
    // The defence hangs in a map and its picture is moved off the origin before the buffs arrive,
    // because the effects take their place from the picture.
    map->addChild(defence);
    data->addToList(defence);
    data->updateBuff("DAMA_DEF", 1);
    data->updateBuff("HP_DEF", 1);
    ASSERT_EQ(defence->getOtherEffects().size(), 2u);
    // The effects stand in the order the buffs were raised, damage first, so the index tells which
    // is which.
    const engine::Node* damage = defence->getOtherEffects()[0];
    const engine::Node* hp = defence->getOtherEffects()[1];
    EXPECT_EQ(damage->getParent(), defence);
    EXPECT_EQ(damage->getZOrder(), 30000);
    EXPECT_EQ(hp->getZOrder(), 2);
    // The picture is 60 high, so half of it is 30, multiplied by the map's scale. Just the damage
    // effect is lifted by it; the hit point effect stays at the picture's own position.
    const float rise = 30 * static_cast<float>(MapMgr::scale);
    EXPECT_EQ(damage->getPosition(), engine::Vec2(10, 20 + rise));
    EXPECT_EQ(hp->getPosition(), engine::Vec2(10, 20));
    EXPECT_FLOAT_EQ(hp->getScale(), 1.4f);
    EXPECT_FLOAT_EQ(damage->getScale(), 1.f);
    // The map going first, then the defence: its effects leave the registry with it.
    data->resetDataCity();
    map.reset();
    // The registry is read after one pass of the main loop, once the city's list and the map have
    // both let go of the defence.
    engine::Director::getInstance()->mainLoop(0);
    EXPECT_EQ(data->getGameEffect()->size(), 0u);
}

} // namespace
