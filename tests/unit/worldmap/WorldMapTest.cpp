// The clan's world map: the islands built for the clan's level, their states, the uranium they
// make and the harvest's share, taps, and the world-map replies as the server sends them.
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/WorldMap/WorldMapCommands.h"
#include "Game/Views/WorldMapView.h"
#include "Game/WorldMap/IslandObject.h"
#include "Game/WorldMap/IslandRules.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "engine/files/JsonLimits.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// The three ids differ only in how the tests use them. kMe is stored as the current user's id in
// SetUp. An owner or holder id of 0 stands for nobody, so none of these may be 0.
constexpr int kMe = 77;
constexpr int kMate = 78;
constexpr int kStranger = 900;
// The clock is fixed at this value and moved by hand, so uranium amounts come from exact
// differences and never from the real time.
constexpr long kNow = 1700000000;

// The clan array is picked by clan level, first entry for level 1. There numIsland 3 gives four
// nodes with the home island, and level 2 gives ten. Two gifts make 0 and 1 the valid chest
// indexes. Several tests depend on these numbers, so a change here changes what they expect.
constexpr const char* kConfig = R"({
  "config": {"production": 1000, "capacity": 1000, "maxHelp": 2, "moneyHelp": [10, 20],
             "moneyOpen": [0, 5, 7], "maxLevelClan": 9},
  "clan": [{"numIsland": 3, "maxIslandOwner": 2, "costChangeHoly": 100},
           {"numIsland": 9, "maxIslandOwner": 2, "costChangeHoly": 200}],
  "gift": [{"id": 1, "level": 1, "number": 100}, {"id": 2, "level": 1, "number": 50}]
})";
// Place 0 the home island; places 1 to 9 all of picture type 5; two cloud places.
constexpr const char* kPlaces = R"({"IslandMap": [
  {"x": 100, "y": 100, "type": 0}, {"x": 400, "y": 100, "type": 5}, {"x": 700, "y": 100, "type": 5},
  {"x": 1000, "y": 100, "type": 5}, {"x": 1300, "y": 100, "type": 5}, {"x": 1600, "y": 100, "type": 5},
  {"x": 1900, "y": 100, "type": 5}, {"x": 2200, "y": 100, "type": 5}, {"x": 2500, "y": 100, "type": 5},
  {"x": 2800, "y": 100, "type": 5}, {"x": 50, "y": 50, "type": 101}, {"x": 60, "y": 60, "type": 103}]})";

// Fields not set here, such as islandTime and helpRequested, keep the defaults of DataIsland.
// Tests about uranium must set islandTime themselves.
DataIsland island(int id, int owner, int holder) {
    DataIsland d;
    d.islandId = id;
    d.ownerId = owner;
    d.holderId = holder;
    d.ownerName = "owner" + std::to_string(owner);
    d.holderName = "holder" + std::to_string(holder);
    return d;
}

// One island of 14001 on the wire.
void putIsland(Body& b, const DataIsland& d) {
    // The order and width of these writes are the wire layout, so they must stay in step with the
    // reader. The time travels as a double. The second time is not part of this record; it comes
    // in the list at the end of the reply.
    b.intv(d.islandId).dbl(static_cast<double>(d.islandTime)).intv(d.ownerId).intv(d.holderId);
    b.str(d.ownerName).str(d.holderName).shortv(d.holderClanAvatar).str(d.holderClanName).boolean(d.helpRequested);
}

// Builds a successful map reply: a leading int, the island count, the records, the help count,
// then one id and time pair for each island. The 55.0 is what a node later shows as secondTime.
std::vector<char> islandMap(const std::vector<DataIsland>& list, int helps = 0) {
    Body b;
    b.intv(1234).intv(static_cast<int>(list.size()));
    for (const DataIsland& d : list) putIsland(b, d);
    b.intv(helps);
    // This second list has no count of its own here; it is as long as the list of records above.
    for (const DataIsland& d : list) b.intv(d.islandId).dbl(55.0);
    return wire_bytes::reply(world_map_cmd::ISLAND_MAP_INFO, 0, b);
}

// What the world map asked of its dialogs.
class RecordingView : public WorldMapView {
public:
    // Each override stores its argument and opens nothing, so a test can check which dialog was
    // asked for, with what value and how many times.
    void showAttackIsland(int id) override { attacked.push_back(id); }
    void showMyIsland(const DataIsland& d) override { mine.push_back(d.islandId); }
    void showFriendIsland(const DataIsland& d) override { friends.push_back(d.islandId); }
    void flyUraniumHome(int amount, const engine::Vec2&) override { home.push_back(amount); }
    void flyUraniumToClan(int amount, const engine::Vec2&) override { clan.push_back(amount); }
    void setChestGift(int index) override { gifts.push_back(index); }
    void moreChests(int index) override { more.push_back(index); }
    void addHelpIslandRequest(const std::string& name) override { chatRequests.push_back(name); }
    std::vector<int> attacked, mine, friends, home, clan, gifts, more;
    std::vector<std::string> chatRequests;
};

class WorldMap : public dialog_testing::DialogStage {
protected:
    // Prepares a level 1 clan on the world map screen with a fixed clock. The configuration is set
    // before the old map instance is dropped, so the instance made next finds these files.
    void SetUp() override {
        DialogStage::SetUp();
        WorldMapView::install(&view);
        testing_support::recordPackets(sent);
        Utility::setCurTime(kNow);
        // At scale 1 the coordinates in kPlaces can be used directly as touch points.
        MapMgr::scale = 1;
        GameDataMgr* d = GameDataMgr::getInstance();
        d->myInfo.userId = kMe;
        d->myInfo.clan.id = 5;
        d->myInfo.clan.level = 1;
        testing_support::useConfig(
            {{"WorldMap.json", kConfig}, {"IslandMap.json", kPlaces}, {"Water.json", "[]"}, {"NewCloud.json", "[]"}});
        WorldMapMgr::destroyInstance();
        // Must follow destroyInstance, because a share set earlier would be lost with the old
        // instance. It is a percentage: 30 of 950 uranium gives 285.
        map()->uraniumShare = 30;
        GameDataMgr::gameState = GameState::kWorldMap;
    }
    // The view and the packet list are members of this fixture, so both hooks are cleared before
    // it goes away. getCurInstance is checked for null, as a test may leave no map to close.
    void TearDown() override {
        if (WorldMapMgr* m = WorldMapMgr::getCurInstance()) m->closeWorldMap();
        ServerCommunication::sendObserver = nullptr;
        WorldMapView::install(nullptr);
        DialogStage::TearDown();
    }
    static WorldMapMgr* map() { return WorldMapMgr::getInstance(); }
    // A failed ASSERT here returns from this helper only, and the calling test goes on to its next
    // line.
    static void deliver(const std::vector<char>& reply) { ASSERT_TRUE(reply_fixtures::deliver(reply)); }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    const testing_support::SentPacket* last(int command) const { return testing_support::lastOf(sent, command); }
    // The map of a clan of level 1 (the home island and three more) from these records.
    void open(const std::vector<DataIsland>& list) { deliver(islandMap(list)); }

    RecordingView view;
    std::vector<testing_support::SentPacket> sent;
};

TEST(IslandRules, StatesFollowTheOwnerAndTheHolder) {
    struct Case {
        int id, owner, holder, state;
    };
    // Island id 0 is home even though its owner and holder match the later kMine row. For other
    // islands an equal owner and holder means it is held by its owner, and a different holder
    // means it is taken.
    const Case cases[] = {
        {0, kMe, kMe, island_rules::kHome},
        {3, 0, 0, island_rules::kFree},
        {3, kMe, kMe, island_rules::kMine},
        {3, kMate, kMate, island_rules::kClanMate},
        {3, kMe, kStranger, island_rules::kMineTaken},
        {3, kMate, kStranger, island_rules::kClanMateTaken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        EXPECT_EQ(island_rules::checkState(island(c.id, c.owner, c.holder), kMe), c.state);
    }
}

TEST(IslandRules, UraniumStartsAfterTheGraceAndStopsAtTheCapacity) {
    struct Case {
        long long seconds;
        int capacity, made;
    };
    // The first 5 seconds make nothing, then 1000 an hour. So 3605 seconds count as 3600 and give
    // 1000, 1805 give 500, and 6 give a fraction below 1 that is cut to 0. With a capacity of 800
    // the full hour stops at 800.
    const Case cases[] = {{5, 1000, 0}, {6, 1000, 0}, {3605, 1000, 1000}, {3605, 800, 800}, {1805, 1000, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(island_rules::uraniumMade(c.seconds, 1000, c.capacity), c.made);
    }
}

TEST(IslandRules, TheHarvestShareIsCutToTheFreeRoom) {
    // The share is 950 * 30 / 100 = 285, then cut to the free room. Negative room, as when the
    // store is over its limit, must give 0 and not a negative credit.
    EXPECT_EQ(island_rules::harvestShare(950, 30, 100000), 285);
    EXPECT_EQ(island_rules::harvestShare(950, 30, 100), 100);
    EXPECT_EQ(island_rules::harvestShare(950, 30, -5), 0);
    EXPECT_EQ(island_rules::harvestShare(950, 0, 1000), 0);
}

TEST_F(WorldMap, ConfiguredNumbersOutOfRangeAreHeldAtTheEndsAndATooDeepFileReadsAsEmpty) {
    testing_support::useConfig(
        {{"WorldMap.json", R"({"config": {"production": 1e30, "capacity": -1e30, "maxHelp": 7.9}})"}});
    // A separate config object, so the map's own configuration is not touched by these values.
    WorldMapConfig c;
    c.load();
    EXPECT_EQ(c.production, INT_MAX);
    EXPECT_EQ(c.capacity, INT_MIN);
    EXPECT_EQ(c.maxHelp, 7);
    // One bracket more than the allowed depth, and it already sits inside an object, so the text
    // passes the limit while remaining well formed.
    const std::string deep(engine::json_limits::kMaxDepth + 1, '[');
    const std::string text = R"({"config": {"production": 5}, "deep": )" + deep + std::string(deep.size(), ']') + "}";
    testing_support::useConfig({{"WorldMap.json", text.c_str()}});
    // The same object is loaded again. The result must be 0: neither the 5 that stands before the
    // deep part nor the INT_MAX of the first load may remain.
    c.load();
    EXPECT_EQ(c.production, 0);
}

TEST_F(WorldMap, AClanOfLevelOneGetsTheHomeIslandAndThreeMore) {
    open({island(0, kMe, kMe), island(1, 0, 0), island(2, kMe, kMe), island(3, kMate, kMate), island(4, 0, 0),
          island(5, 0, 0)});
    ASSERT_EQ(map()->getIslands().size(), 4u);
    EXPECT_TRUE(map()->isOpen());
    // Records beyond the nodes are left.
    EXPECT_EQ(map()->getIslandById(4), nullptr);
    EXPECT_EQ(map()->getClanHome(), map()->getIslandById(0));
    EXPECT_EQ(map()->getIslandById(2)->getState(), island_rules::kMine);
    EXPECT_EQ(map()->getIslandById(3)->getState(), island_rules::kClanMate);
    // The home island also belongs to kMe but is not counted, so only island 2 is.
    EXPECT_EQ(map()->ownIslandCount(), 1);
    // The node keeps its place on the map whatever the record says.
    EXPECT_EQ(map()->getIslandById(1)->getData().x, 400);
    EXPECT_EQ(map()->getIslandById(1)->getData().secondTime, 55);
}

TEST_F(WorldMap, EveryThirdIslandOfAPictureTypeIsMirrored) {
    // The level is raised before the reply arrives, because the nodes are built for the clan's
    // level when the map opens. The empty list shows that they are built even without records.
    GameDataMgr::getInstance()->myInfo.clan.level = 2;
    open({});
    ASSERT_EQ(map()->getIslands().size(), 10u);
    // Places 1 to 9 are the 1st to 9th islands of type 5.
    std::vector<bool> mirrored;
    // Index 0 is the home island with another picture type, so it is skipped and does not shift
    // the count.
    for (size_t i = 1; i < 10; ++i) mirrored.push_back(map()->getIslands()[i]->isMirrored());
    EXPECT_EQ(mirrored, (std::vector<bool>{false, false, true, false, false, true, false, false, true}));
}

TEST_F(WorldMap, AnOwnIslandMakesUraniumAndItsLabelChangesOnlyWithTheAmount) {
    DataIsland mine = island(2, kMe, kMe);
    mine.islandTime = kNow;
    open({island(0, kMe, kMe), island(1, 0, 0), mine});
    IslandObject* node = map()->getIslandById(2);
    map()->loop();
    EXPECT_EQ(node->getStoredUranium(), 0);
    EXPECT_FALSE(node->hasCollectNotice());
    // 5 seconds of grace and one full hour, which reaches exactly the production of 1000.
    Utility::setCurTime(kNow + 3605);
    map()->loop();
    // The second pass sees the same amount and must not write the label again, hence the single
    // write expected below.
    map()->loop();
    EXPECT_EQ(node->getStoredUranium(), 1000);
    EXPECT_EQ(node->collectNoticeText(), "1,000");
    EXPECT_EQ(node->getCollectNoticeWrites(), 1);
}

TEST_F(WorldMap, AHarvestSendsItsIslandAndCreditsTheShareOnTheAnswer) {
    testing_support::giveUraniumRoom(100000);
    GameDataMgr::getInstance()->setMoney("uranium", 0);
    DataIsland mine = island(2, kMe, kMe);
    // 3420 seconds after the grace at 1000 an hour make 950.
    mine.islandTime = kNow - 5 - 3420; // 950 made
    open({island(0, kMe, kMe), island(1, 0, 0), mine});
    IslandObject* node = map()->getIslandById(2);
    map()->loop();
    ASSERT_EQ(node->getStoredUranium(), 950);
    node->onClickIsland();
    ASSERT_NE(last(world_map_cmd::HARVEST_URANIUM), nullptr);
    // The player's flight shows the share of 285, while the clan's flight shows the whole 950.
    EXPECT_EQ(view.home, std::vector<int>{285});
    EXPECT_EQ(view.clan, std::vector<int>{950});
    // The island's clock restarts as soon as the request is sent, but the money waits for the
    // answer. The server's time in the answer then replaces the local one.
    EXPECT_EQ(node->getData().islandTime, kNow);
    EXPECT_EQ(GameDataMgr::getInstance()->getMoney("uranium"), 0);
    deliver(wire_bytes::reply(world_map_cmd::HARVEST_URANIUM, 0, Body().intv(9).intv(2).dbl(kNow + 1.0)));
    EXPECT_EQ(GameDataMgr::getInstance()->getMoney("uranium"), 285);
    EXPECT_EQ(node->getData().islandTime, kNow + 1);
    EXPECT_EQ(map()->pendingHarvestCount(), 0);
}

TEST_F(WorldMap, AFullStoreShowsWhatFitsAndARefusedHarvestLeavesTheUraniumOnTheIsland) {
    // Room for 1100 with 1000 already stored leaves 100, so the share of 285 is cut to 100 while
    // the clan's amount stays 950.
    testing_support::giveUraniumRoom(1100);
    GameDataMgr::getInstance()->setMoney("uranium", 1000);
    DataIsland mine = island(2, kMe, kMe);
    mine.islandTime = kNow - 5 - 3420;
    open({island(0, kMe, kMe), island(1, 0, 0), mine});
    IslandObject* node = map()->getIslandById(2);
    map()->loop();
    node->onClickIsland();
    // The store is full: the question first.
    EXPECT_EQ(sentCount(world_map_cmd::HARVEST_URANIUM), 0);
    ASSERT_TRUE(testing_support::shownMessageBox().showing);
    ASSERT_TRUE(testing_support::tapMessageBoxAccept());
    // One second of frames lets the accepted box finish, after which the request is expected to
    // have been sent.
    for (int i = 0; i < 60; ++i) step(1.f / 60);
    ASSERT_EQ(sentCount(world_map_cmd::HARVEST_URANIUM), 1);
    EXPECT_EQ(view.home, std::vector<int>{100});
    EXPECT_EQ(view.clan, std::vector<int>{950});
    // A nonzero result is a refusal and carries no body. The old island time must come back, or
    // the 950 uranium would be lost to the player.
    deliver(wire_bytes::reply(world_map_cmd::HARVEST_URANIUM, 7, Body()));
    EXPECT_EQ(GameDataMgr::getInstance()->getMoney("uranium"), 1000);
    EXPECT_EQ(node->getData().islandTime, kNow - 5 - 3420);
}

TEST_F(WorldMap, TapsOnIslandsByState) {
    DataIsland taken = island(2, kMe, kStranger);
    DataIsland mateTaken = island(3, kMate, kStranger);
    open({island(0, kMe, kMe), island(1, 0, 0), taken, mateTaken});
    // The touch points are places 1, 2 and 3 of kPlaces: a free island, an own island that was
    // taken and a clan mate's that was taken.
    map()->onTouchEnd(engine::Vec2(400, 100));
    EXPECT_EQ(view.attacked, std::vector<int>{1});
    map()->onTouchEnd(engine::Vec2(700, 100));
    EXPECT_EQ(view.mine, std::vector<int>{2});
    map()->onTouchEnd(engine::Vec2(1000, 100));
    EXPECT_EQ(view.friends, std::vector<int>{3});
    // The water between islands.
    map()->onTouchEnd(engine::Vec2(550, 100));
    EXPECT_EQ(view.attacked.size() + view.mine.size() + view.friends.size(), 3u);
}

TEST_F(WorldMap, AFreeIslandBeyondTheOwnersLimitIsRefusedWithTheClanLevelAndTheLimit) {
    // Island 3 is held by a stranger but still owned by kMe, so it counts towards the limit. With
    // island 2 that makes 2, equal to maxIslandOwner.
    open({island(0, kMe, kMe), island(1, 0, 0), island(2, kMe, kMe), island(3, kMe, kStranger)});
    ASSERT_EQ(map()->ownIslandCount(), 2);
    map()->getIslandById(1)->onClickIsland();
    EXPECT_TRUE(view.attacked.empty());
    const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
    EXPECT_TRUE(box.showing);
    EXPECT_EQ(box.text, "A member of a level 1 clan may hold 2 islands.");
}

TEST_F(WorldMap, ARefusedTakingInAnIslandBattleReturnsToTheMapWithItsMessage) {
    open({island(0, kMe, kMe), island(1, 0, 0)});
    CityMgr::getInstance()->setState(GameState::kIsland);
    // Clears earlier packets, so that the one map request counted below comes from the return to
    // the map.
    sent.clear();
    deliver(wire_bytes::reply(world_map_cmd::ATTACK_OCCUPY, WorldMapMgr::kHelpOccupyLimit, Body()));
    EXPECT_EQ(GameDataMgr::gameState, GameState::kWorldMap);
    EXPECT_EQ(sentCount(world_map_cmd::ISLAND_MAP_INFO), 1);
    const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
    EXPECT_TRUE(box.showing);
    EXPECT_EQ(box.text, localizedText("HELP_OCCUPY_LIMIT"));
}

TEST_F(WorldMap, ATakenIslandChangesHandsByTheTakersClan) {
    open({island(0, kMe, kMe), island(1, 0, 0), island(2, kMe, kMe)});
    // The clan id decides the outcome. For clan 99 just the holder changes and the island counts
    // as taken; for clan 5, the player's own, the taker of a free island becomes its owner too.
    auto taking = [](int holder, int islandId, int clan) {
        Body b;
        b.intv(holder).str("taker").intv(islandId).intv(clan).intv(4).str("Crows").dbl(0);
        return wire_bytes::reply(world_map_cmd::ATTACK_OCCUPY, 0, b);
    };
    deliver(taking(kStranger, 2, 99));
    EXPECT_EQ(map()->getIslandById(2)->getState(), island_rules::kMineTaken);
    EXPECT_EQ(map()->getIslandById(2)->getData().holderClanName, "Crows");
    // Losing the hold on island 2 does not lower the count, since ownership is what is counted.
    EXPECT_EQ(map()->ownIslandCount(), 1);
    deliver(taking(kMate, 1, 5));
    EXPECT_EQ(map()->getIslandById(1)->getState(), island_rules::kClanMate);
    EXPECT_EQ(map()->getIslandById(1)->getData().ownerName, "taker");
    EXPECT_EQ(map()->ownIslandCount(), 1);
}

TEST_F(WorldMap, AHelpRequestMarksTheIslandOnTheMapAndGoesToTheChatInTheCity) {
    DataIsland taken = island(2, kMe, kStranger);
    open({island(0, kMe, kMe), island(1, 0, 0), taken});
    const auto request = wire_bytes::reply(world_map_cmd::HELP_OCCUPY, 0, Body().intv(kMe).str("me").intv(2));
    deliver(request);
    EXPECT_TRUE(map()->getIslandById(2)->hasHelpMark());
    EXPECT_TRUE(view.chatRequests.empty());
    // The identical reply is delivered again, so only the current screen can account for the
    // different outcome.
    GameDataMgr::gameState = GameState::kOwnCity;
    deliver(request);
    EXPECT_EQ(view.chatRequests, std::vector<std::string>{"me"});
}

TEST_F(WorldMap, ChestGiftIndexesOutsideTheGiftsShowNone) {
    // The second byte is the gift index. With two gifts configured, 1 is valid, while 2 and the
    // negative number below become -1, which stands for no gift. No map needs to be open for this.
    deliver(wire_bytes::reply(world_map_cmd::ISLAND_GIFT, 0, Body().byte(0).byte(1)));
    deliver(wire_bytes::reply(world_map_cmd::ISLAND_GIFT, 0, Body().byte(0).byte(2)));
    deliver(wire_bytes::reply(world_map_cmd::MORE_GIFT, 0, Body().intv(-4)));
    deliver(wire_bytes::reply(world_map_cmd::MORE_GIFT, 0, Body().intv(0)));
    EXPECT_EQ(view.gifts, (std::vector<int>{1, -1}));
    EXPECT_EQ(view.more, (std::vector<int>{-1, 0}));
}

TEST_F(WorldMap, AShortIslandListChangesNothing) {
    open({island(0, kMe, kMe), island(1, 0, 0)});
    Body b;
    // The reply ends right after the count, so it has to be rejected before any node is changed or
    // space is taken for a million records.
    b.intv(1).intv(1000000); // a count no body holds
    deliver(wire_bytes::reply(world_map_cmd::ISLAND_MAP_INFO, 0, b));
    EXPECT_EQ(map()->getIslands().size(), 4u);
    EXPECT_EQ(map()->getIslandById(1)->getState(), island_rules::kFree);
}

TEST_F(WorldMap, ARefusedFreeIslandAttackReturnsToTheMap) {
    open({island(0, kMe, kMe), island(1, 0, 0)});
    map()->canAttack = true;
    sent.clear();
    ASSERT_TRUE(map()->attackFreeIsland(1));
    // The screen changes to the island before the server has answered, so a refusal has to undo
    // it: back to the world map, a fresh map request, and no search left waiting.
    EXPECT_EQ(GameDataMgr::gameState, GameState::kIsland);
    ASSERT_NE(last(battle_cmd::GET_BATTLE_INFO), nullptr);
    deliver(wire_bytes::reply(battle_cmd::GET_BATTLE_INFO, 4, Body()));
    EXPECT_EQ(GameDataMgr::gameState, GameState::kWorldMap);
    EXPECT_EQ(sentCount(world_map_cmd::ISLAND_MAP_INFO), 1);
    EXPECT_FALSE(MatchSearch::getInstance()->isWaiting());
}

} // namespace
