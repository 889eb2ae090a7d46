// The player state's features: event windows, payment marks, items, clan members, the gift card,
// the daily quest and the buff effects.
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Engine/GUI/FramesEffect.h"
#include "Game/Clan/ClanOnlineMgr.h"
#include "Game/Data/GameDataMgr.h"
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
#include "Game/Network/Player/CmdReceiveItemInfo.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "support/AppFixture.h"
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
        data = GameDataMgr::getInstance();
    }
    // A city with the head-up display parts and the chat panel the features speak to.
    void withCityGuis() {
        topLeft = CityGUITopLeft::create();
        right = CityGUIRight::create();
        chat = ChatGui::create();
        CityMgr::getInstance()->setCityGuiParts(nullptr, right, topLeft, nullptr, chat);
    }
    GameDataMgr* data = nullptr;
    CityGUITopLeft* topLeft = nullptr;
    CityGUIRight* right = nullptr;
    ChatGui* chat = nullptr;
};

// ---- event windows ----------------------------------------------------------------------------

using EventTest = bool (GameDataMgr::*)() const;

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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::resetProcessState();
        data = GameDataMgr::getInstance();
        EventConfig::roseEventTownHallLevelRequire = 4;
        EventConfig::vicStarRequireTownHallLevel = 5;
        EventConfig::olympusTownHallLevelRequire = 6;
        EventConfig::resIslandTownHallLevelRequire = 7;
        *c.window.start = kStart;
        *c.window.end = kEnd;
        data->myInfo.townHallLevel = c.townHallLevel;
        Utility::setCurTime(c.now);
        EXPECT_EQ((data->*c.test)(), c.running);
    }
}

TEST_F(GameDataFeatures, NoEventRunsBeforeTheConfigurationArrives) {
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

TEST_F(GameDataFeatures, PaymentMarksCompareCardAndSmsCounts) {
    struct Case {
        int card;
        int sms;
        bool smsCharged;
        bool cardCharged;
    };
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
    DataInventoryItem i;
    i.id = id;
    i.type = type;
    i.level = level;
    i.count = count;
    return i;
}

// type/level/count of every stack, in order.
std::string stacks(const std::vector<DataInventoryItem>& list) {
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
        data->itemList = {item(1, 7, 1, 2), item(2, 7, 2, 1), item(3, 10, 0, 3)};
        data->addItem(c.added);
        EXPECT_EQ(stacks(data->itemList), c.after);
    }
}

TEST_F(GameDataFeatures, ItemLookUpsFindTheFirstStackOfATypeAndLevelZeroMeansAny) {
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
    ASSERT_NE(data->getDataItemById(2), nullptr);
    EXPECT_EQ(data->getDataItemById(2)->type, 7);
    EXPECT_EQ(data->getDataItemById(4), nullptr);

    data->setNumOfItem(7, 9);
    EXPECT_EQ(stacks(data->itemList), "7/2x9 7/1x2 10/0x3 ");
    data->setNumOfItem(11, 4);
    EXPECT_EQ(data->getNumOfItem(11), 0) << "no stack is made by setting a count";
    data->addNumOfItem(10, 2);
    EXPECT_EQ(data->getNumOfItem(10), 5);
}

std::vector<char> itemReply(const std::vector<DataInventoryItem>& items) {
    Body b;
    b.shortv(static_cast<int>(items.size()));
    for (const DataInventoryItem& i : items) b.intv(i.id).byte(i.type).byte(i.level).intv(i.count);
    return wire_bytes::reply(player_cmd::GET_ITEM_INFO, 0, b);
}

TEST_F(GameDataFeatures, ItemReplyReplacesTheInventoryWithTheUraniumAsItem201) {
    withCityGuis();
    data->itemList = {item(5, 31, 0, 6)};
    data->myInfo.uranium = 345;
    LevelInvestmentData::getInstance()->rewardDue = true;
    engine::RefPtr<engine::Node> stage(engine::Node::create());
    stage->addChild(MyStore::getInstance());
    UpgradeJewels::getInstance(); // made, but not open

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::vector<char> bytes = itemReply({item(1, 7, 1, 2), item(2, 10, 0, 3)});
        CmdReceiveItemInfo reply(bytes.data(), static_cast<int>(bytes.size()));
        ASSERT_TRUE(reply.readData());
        data->onItemInfoReceived(&reply);
        EXPECT_EQ(stacks(data->itemList), "7/1x2 10/0x3 201/1x345 ");
        EXPECT_EQ(data->getNumOfItem(201), 345);
        EXPECT_EQ(MyStore::getInstance()->getUpdateCount(), round + 1);
        EXPECT_EQ(UpgradeJewels::getInstance()->getUpdateCount(), 0) << "a closed screen is left alone";
    }
    // The level investment is looked at once per run, and its notice is up.
    EXPECT_EQ(LevelInvestmentData::getInstance()->getCheckCount(), 1);
    EXPECT_TRUE(topLeft->isNotifyShown("btn_lv_investment"));
}

TEST_F(GameDataFeatures, NoInvestmentNoticeWhenNoRewardIsDue) {
    withCityGuis();
    const std::vector<char> bytes = itemReply({});
    CmdReceiveItemInfo reply(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_TRUE(reply.readData());
    data->onItemInfoReceived(&reply);
    EXPECT_EQ(LevelInvestmentData::getInstance()->getCheckCount(), 1);
    EXPECT_FALSE(topLeft->isNotifyShown("btn_lv_investment"));
    EXPECT_EQ(stacks(data->itemList), "201/1x0 ");
}

// ---- clan -------------------------------------------------------------------------------------

UserInfoStruct member(int id, const std::string& name) {
    UserInfoStruct u;
    u.userId = id;
    u.name = name;
    return u;
}

TEST_F(GameDataFeatures, ClanMembersAreLookedUpByIdWhileInAClan) {
    EXPECT_EQ(data->getClanMembers(), nullptr);
    EXPECT_EQ(data->getClanMember(7), nullptr);
    EXPECT_FALSE(data->isClanmate(7));

    data->setClanMemBer({member(7, "Ada"), member(8, "Bo")}, {{7, 100, 1}}, {});
    EXPECT_EQ(ClanOnlineMgr::getInstance()->getRequestCount(), 1) << "fresh online data is asked for";
    struct Case {
        int id;
        const char* name;
    };
    for (const Case& c : std::vector<Case>{{7, "Ada"}, {8, "Bo"}, {9, ""}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(data->getClanMemberName(c.id), c.name);
        EXPECT_EQ(data->isClanmate(c.id), *c.name != 0);
    }
    EXPECT_EQ(data->getUraniumRanking().size(), 1u);
}

TEST_F(GameDataFeatures, RemovingAMemberReachesTheChatTheDonationAndTheOnlineList) {
    withCityGuis();
    data->setClanMemBer({member(7, "Ada"), member(8, "Bo")}, {}, {});
    engine::RefPtr<engine::Node> stage(engine::Node::create());
    DonateTroopGui* donate = DonateTroopGui::getInstance();
    stage->addChild(donate);
    struct Case {
        int removed;
        int donatingTo;
        bool donationOpenAfter;
        size_t membersLeft;
    };
    const std::vector<Case> cases = {
        {8, 7, true, 1},  // another member's donation stays open
        {7, 7, false, 0}, // the member's own one closes
        {9, 7, true, 0},  // no such member: the lists stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        if (!donate->isOpen()) stage->addChild(donate);
        donate->setUserId(c.donatingTo);
        data->removeClanMember(c.removed);
        EXPECT_EQ(data->getClanMember(c.removed), nullptr);
        EXPECT_EQ(data->getClanMembers()->size(), c.membersLeft);
        EXPECT_EQ(donate->isOpen(), c.donationOpenAfter);
        EXPECT_EQ(chat->getRemovedMembers().back(), c.removed);
        EXPECT_EQ(ClanOnlineMgr::getInstance()->getRemovedMembers().back(), c.removed);
    }
}

TEST_F(GameDataFeatures, LeavingTheClanKeepsTheServerTimeAndDropsTheMembers) {
    data->myInfo.clan.id = 55;
    data->myInfo.clan.godName = "ARM_13";
    data->setClanMemBer({member(7, "Ada")}, {}, {});
    Utility::setCurTime(1'700'000'123);
    data->leaveClan();
    EXPECT_EQ(data->myInfo.clan.id, 0);
    EXPECT_EQ(data->myInfo.clan.godName, "");
    EXPECT_EQ(data->myInfo.clanLeaveTime, 1'700'000'123);
    EXPECT_EQ(data->getClanMembers(), nullptr);
    EXPECT_FALSE(data->isClanmate(7));
    EXPECT_TRUE(ClanOnlineMgr::getInstance()->hasLeft());
}

TEST_F(GameDataFeatures, OwnClanSkillLevelsGoUpOneAtATime) {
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

TEST_F(GameDataFeatures, UraniumDevoteLooksForTheOwnEntryNotYetRewarded) {
    data->myInfo.userId = 42;
    struct Case {
        const char* name;
        std::vector<LastWeekUraniumClanRank> ranking;
        int giftId;
        int rank;
    };
    const std::vector<Case> cases = {
        {"none", {}, 0, -1},
        {"third", {{5, 900, 11, false}, {6, 800, 12, false}, {42, 700, 13, false}}, 13, 2},
        {"rewarded already", {{42, 700, -1, true}}, 0, -1},
        {"others only", {{5, 900, 11, false}}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->setClanMemBer({}, {}, c.ranking);
        EXPECT_EQ(data->getUraniumDevoteGiftId(), c.giftId);
        EXPECT_EQ(data->getRankDevoteUraniumLastWeek(), c.rank);
        EXPECT_EQ(data->isReceiveTopUraniumDevote(), c.rank >= 0);
    }
}

TEST_F(GameDataFeatures, ClearingTheGameDataDropsMembersAndAsksForTheSingleMapAgain) {
    data->setClanMemBer({member(7, "Ada")}, {}, {});
    data->singleMapLoaded = true;
    data->clearGameData();
    EXPECT_EQ(data->getClanMembers(), nullptr);
    EXPECT_TRUE(data->getClanSkills().empty());
    EXPECT_FALSE(data->singleMapLoaded);
}

// ---- gift card and daily quest ----------------------------------------------------------------

TEST_F(GameDataFeatures, GiftCardRaisesTheNewMessageMarkInsideItsDays) {
    Utility::setCurTime(1'700'000'000);
    const int today = static_cast<int>(Utility::timeToTime(Utility::getCurTime()));
    struct Case {
        const char* name;
        int startDay;
        int endDay;
        bool mark;
    };
    const std::vector<Case> cases = {
        {"started yesterday, ends today", today - 1, today, true},
        {"starts today", today, today + 5, false},
        {"ended yesterday", today - 5, today - 1, false},
        {"runs on", today - 1, today + 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
    for (const Case& c : std::vector<Case>{{kNow + 1, 40.f}, {kNow, 0.f}, {kNow - 1, 0.f}}) {
        SCOPED_TRACE(c.endTime - kNow);
        data->setDataGiftCard(0, 0, 0, c.endTime);
        EXPECT_EQ(data->getGiftCardReduction(), c.reduction);
        EXPECT_EQ(data->getGiftCardEndTime(), c.endTime);
        EXPECT_EQ(bonus->getUpdateCount(), ++updates);
    }
}

TEST_F(GameDataFeatures, DailyQuestNoticeShowsOnceTheTargetIsReached) {
    withCityGuis();
    engine::RefPtr<engine::Node> stage(engine::Node::create());
    stage->addChild(DailyQuestGUI::getInstance());
    struct Case {
        const char* name;
        std::function<void(GameDataMgr*)> act;
        bool notice;
    };
    auto quest = [](int target, int progress) {
        DailyQuestData q;
        q.number = target;
        q.progress = progress;
        return q;
    };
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
        topLeft->hideNotify("daily_quest");
        c.act(data);
        EXPECT_EQ(topLeft->isNotifyShown("daily_quest"), c.notice);
        EXPECT_EQ(DailyQuestGUI::getInstance()->getUpdateCount(), ++screenUpdates);
    }
    EXPECT_EQ(data->getDailyQuest().progress, 4);
}

// ---- buffs ------------------------------------------------------------------------------------

// A map object with its picture; the reference returned is the building list's to take.
MapObject* cityObject(int id, const std::string& type) {
    auto* o = engine::create<MapObject>();
    o->retain();
    o->id = id;
    o->type = type;
    o->getDisplayNode()->setContentSize(engine::Size(40, 60));
    return o;
}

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
        EXPECT_EQ(data->getGameEffect()->size(), defence->getOtherEffects().size()) << "each one registered";
    }
    EXPECT_EQ(data->getBuff("HP_TROOP"), 2.f);
    EXPECT_EQ(data->getBuff("NO_SUCH_BUFF"), 0.f);
}

TEST_F(GameDataFeatures, DamageEffectRisesHalfThePictureOverTheDefence) {
    MapObject* defence = cityObject(1, "DEF_2");
    defence->getDisplayNode()->setPosition(10, 20);
    engine::RefPtr<engine::Node> map(engine::Node::create());
    map->addChild(defence);
    data->addToList(defence);
    data->updateBuff("DAMA_DEF", 1);
    data->updateBuff("HP_DEF", 1);
    ASSERT_EQ(defence->getOtherEffects().size(), 2u);
    const engine::Node* damage = defence->getOtherEffects()[0];
    const engine::Node* hp = defence->getOtherEffects()[1];
    EXPECT_EQ(damage->getParent(), defence);
    EXPECT_EQ(damage->getZOrder(), 30000);
    EXPECT_EQ(hp->getZOrder(), 2);
    const float rise = 30 * static_cast<float>(MapMgr::scale);
    EXPECT_EQ(damage->getPosition(), engine::Vec2(10, 20 + rise));
    EXPECT_EQ(hp->getPosition(), engine::Vec2(10, 20));
    EXPECT_FLOAT_EQ(hp->getScale(), 1.4f);
    EXPECT_FLOAT_EQ(damage->getScale(), 1.f);
    // The map going first, then the defence: its effects leave the registry with it.
    data->resetDataCity();
    map.reset();
    engine::Director::getInstance()->mainLoop(0);
    EXPECT_EQ(data->getGameEffect()->size(), 0u);
}

} // namespace
