// The city controller's share of the logic tick, run frame by frame through the director on the
// game screen: what runs before and after the troop information, the draw-order cadence and the
// depths it gives, the walker timer, the sort by height, the log-in watchdog, and the requests
// and state changes of going from city to city, to the world map and the clan war, and of
// resetting and resuming the game.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Network/packet/CPacket.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameProviders.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/ListMapBuildingGUI.h"
#include "Game/GUIs/Login/LoginErrorGui.h"
#include "Game/GUIs/Payment/LevelInvestmentGUI.h"
#include "Game/GUIs/Replay/ReplayPanels.h"
#include "Engine/Utility/LanguageManager.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/Builder.h"
#include "Game/MapObject/CityKingQueen.h"
#include "Game/MapObject/CityTroop.h"
#include "Game/MapObject/Eagle.h"
#include "Game/MapObject/Farmer.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/Player/CmdReceiveGetPlayerInfo.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/WorldMap/WorldMapCommands.h"
#include "Game/Screens/GameScreen.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Event/GitfForUseGGUI.h"
#include "support/AnalyticsRecorder.h"
#include "support/AppFixture.h"
#include "support/CityData.h"
#include "support/MessageBoxProbe.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// What the tick calls, written down in order.
std::string calls;

// Keeps the real draw-order pass but notes, before it runs, the render counter and the walls flag
// it was called with. The two birth methods are stubs that only note the tick count, so they add
// no farmer or bird, and the letters in calls come from walkers a test added itself.
class ProbeCity : public CityMgr {
public:
    void renderObj(bool withWalls) override {
        renderCounterAtRender.push_back(getRenderCounter());
        renderWithWalls.push_back(withWalls);
        CityMgr::renderObj(withWalls);
    }
    void createFarmer() override { farmerTicks.push_back(getTickCount()); }
    void createAngryBird() override { birdTicks.push_back(getTickCount()); }
    std::vector<int> renderCounterAtRender;
    std::vector<bool> renderWithWalls;
    std::vector<int> farmerTicks;
    std::vector<int> birdTicks;
};

// Writes W in place of the world map's tick. The base loop is not called, so none of its work runs
// in these tests.
class ProbeWorldMap : public WorldMapMgr {
public:
    void loop() override { calls += 'W'; }
};

// Does the same for the clan war, with K as its mark.
class ProbeClanWar : public ClanWarMgr {
public:
    void loop() override { calls += 'K'; }
};

// Counts the ways home and still runs the base method, so a test can check the effects of going
// home as well as the number of calls.
class ProbeBattle : public BattleMgr {
public:
    void returnHome() override {
        ++homes;
        BattleMgr::returnHome();
    }
    int homes = 0;
};

// A walker that writes its letter on each tick and is drawn with nodes of its own.
template <class Base> class LetterWalker : public Base {
public:
    // Follows the engine's create convention: the new walker goes to the autorelease pool, so the
    // caller must not delete it.
    static LetterWalker* make(char letter) {
        auto* w = new LetterWalker();
        w->init();
        w->autorelease();
        w->letter = letter;
        return w;
    }
    void loop() override { calls += letter; }
    // Null until a test sets a picture, which is how a walker without a picture is made for the
    // depth test.
    engine::Node* getPicture() const override { return picture.get(); }
    engine::Node* getShadow() const override { return shadow.get(); }
    char letter = '?';
    engine::RefPtr<engine::Node> picture;
    engine::RefPtr<engine::Node> shadow;
};

class CityTick : public testing_support::AppFixture {
protected:
    // The probes are installed before the screen is created, so whatever the screen's start-up
    // asks for through getInstance is already the probe. The packet observer comes last on
    // purpose: requests sent while the screen is being set up are not recorded, and commands holds
    // only what the test itself caused.
    void SetUp() override {
        AppFixture::SetUp();
        installGameProviders();
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
        calls.clear();
        commands.clear();
        bodies.clear();
        city = CityMgr::makeInstanceAs<ProbeCity>();
        WorldMapMgr::makeInstanceAs<ProbeWorldMap>();
        ClanWarMgr::makeInstanceAs<ProbeClanWar>();
        battle = BattleMgr::makeInstanceAs<ProbeBattle>();
        screen = GameScreen::create();
        fr::GuiMgr::shared()->addScreen(screen, 2);
        screen->initGame();
        MapMgr::getInstance()->initMap();
        fr::GuiMgr::shared()->viewScreenById(2, -1, true);
        screen->startUpdate();
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            commands.push_back(p.getCommandId());
            bodies.emplace_back(p.getData(), p.getData() + p.getSize());
        };
    }
    void TearDown() override {
        // The observer is static and its lambda holds this fixture's address, so it has to be gone
        // before the fixture is.
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }
    // One logic tick per frame at 30 frames a second.
    void ticks(int n) { step(1.f / 30, n); }
    // The walker timer test needs a town hall in the player's data. An entry of this class and
    // type in the data is enough, with no position or picture set.
    void addTownHall() {
        auto* hall = new TownHallObject();
        hall->id = 1;
        hall->type = "TOW_1";
        data->addToList(hall);
    }

    ProbeCity* city = nullptr;
    ProbeBattle* battle = nullptr;
    GameScreen* screen = nullptr;
    GameDataMgr* data = nullptr;
    std::vector<int> commands;
    std::vector<std::vector<char>> bodies;
};

// Runs three ticks per state before the city is started. States 9 and 11 still call their map's
// loop, giving WWW and KKK, while the waiting troop, the frame counter and the draw order stay
// untouched. Once the city is started, the same three ticks give ttt and a count of 3.
TEST_F(CityTick, NothingOfTheCityRunsBeforeTheTroopInformationButTheMapLoopsDo) {
    struct Case {
        int state;
        const char* before; // what 3 ticks call before the troop information
    };
    const Case cases[] = {{0, ""}, {9, "WWW"}, {11, "KKK"}, {2, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        calls.clear();
        // The cases share one city, so the start mark and the frame counter are put back before
        // each one.
        city->setStarted(false);
        city->resetFrameCounter();
        GameDataMgr::gameState = c.state;
        // This troop is the bait: if walkers ran before the start, a t would turn up among the
        // calls.
        city->addCityTroop(LetterWalker<CityTroop>::make('t'));
        ticks(3);
        EXPECT_EQ(calls, c.before);
        EXPECT_EQ(city->getTickCount(), 0);
        EXPECT_TRUE(city->renderCounterAtRender.empty());
        // Empties the walker lists again. Without this the troops of the four cases would pile up
        // and the last part would see more than one t per tick.
        city->destroyCityAvatar();
    }
    GameDataMgr::gameState = 0;
    // The calls are still empty here because the last case expects none, so ttt comes from these
    // three ticks alone.
    city->addCityTroop(LetterWalker<CityTroop>::make('t'));
    city->setStarted(true);
    ticks(3);
    EXPECT_EQ(calls, "ttt");
    EXPECT_EQ(city->getTickCount(), 3);
}

TEST_F(CityTick, TheWalkersRunInListOrderOnlyWhereACityIsShown) {
    city->setStarted(true);
    // The walkers are added in exactly the reverse of the expected order tbfeh. The result can
    // therefore only come from the fixed order in which the controller goes through its lists, not
    // from the order of adding.
    city->addCityHero(LetterWalker<CityKingQueen>::make('h'));
    city->addEagle(LetterWalker<Eagle>::make('e'));
    city->addFarmer(LetterWalker<Farmer>::make('f'));
    city->addBuilder(LetterWalker<Builder>::make('b'));
    city->addCityTroop(LetterWalker<CityTroop>::make('t'));
    struct Case {
        int state;
        const char* calls;
    };
    // States 0, 2, 7 and 12 run the walkers. States 9 and 11 run only the loop of their own map,
    // and 1, 4 and -1 run neither.
    const Case cases[] = {{0, "tbfeh"}, {2, "tbfeh"}, {7, "tbfeh"}, {12, "tbfeh"}, {1, ""},
                          {4, ""},      {9, "W"},     {11, "K"},    {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        calls.clear();
        GameDataMgr::gameState = c.state;
        // Read anew for each case, since the count goes on rising from case to case.
        const int frames = city->getTickCount();
        ticks(1);
        EXPECT_EQ(calls, c.calls);
        // The frame counter counts in every state once started.
        EXPECT_EQ(city->getTickCount(), frames + 1);
    }
    // After the lists are emptied, a tick in state 0, which ran all five walkers above, must call
    // nothing.
    city->destroyCityAvatar();
    EXPECT_TRUE(city->getCityTroops().empty());
    EXPECT_TRUE(city->getCityHeroes().empty());
    calls.clear();
    GameDataMgr::gameState = 0;
    ticks(1);
    EXPECT_EQ(calls, "");
}

// A troop whose tick sends another troop (by walker id) off the map.
class RemovingTroop : public CityTroop {
public:
    static RemovingTroop* make() { return engine::create<RemovingTroop>(); }
    // Writes its letter first and then removes the victim while the controller is still going
    // through the troops, which is the situation the next test is about.
    void loop() override {
        calls += 'r';
        CityMgr::getInstance()->removeCityTroop(victimId);
    }
    int victimId = -1;
};

// The list starts as remover, victim, after. When the remover takes out walker 1, walker 2 moves
// from index 1 + 1 to index 1, so a plain index loop could pass over it and a stale copy could
// still tick the victim. The expected calls ra rule out both.
TEST_F(CityTick, AWalkerTakenOffByAnEarlierOneInTheSameTickNoLongerWalks) {
    city->setStarted(true);
    RemovingTroop* remover = RemovingTroop::make();
    remover->walkerId = 0;
    remover->victimId = 1;
    auto* victim = LetterWalker<CityTroop>::make('v');
    victim->walkerId = 1;
    auto* after = LetterWalker<CityTroop>::make('a');
    after->walkerId = 2;
    city->addCityTroop(remover);
    city->addCityTroop(victim);
    city->addCityTroop(after);
    ticks(1);
    EXPECT_EQ(calls, "ra");
    ASSERT_EQ(city->getCityTroops().size(), 2u);
    EXPECT_EQ(city->getCityTroops().back()->walkerId, 2);
    city->destroyCityAvatar();
}

// The counter stands at 0 on tick 1 and at 150 on tick 2, then falls by one per tick: 140 on tick
// 12, 10 on tick 142, 0 again on tick 152. Multiples of ten refresh the order, so 0 and 150 do so
// on neighbouring ticks and a full round takes 151 ticks with 16 refreshes. By tick 302 that makes
// 32.
TEST_F(CityTick, TheDrawOrderIsRefreshedOnTheCountersMultiplesOfTen) {
    city->setStarted(true);
    struct Case {
        int ticks;
        size_t renders;
    };
    const Case cases[] = {{1, 1}, {2, 2}, {11, 2}, {12, 3}, {142, 16}, {151, 16}, {152, 17}, {302, 32}};
    int done = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        // The tick numbers are totals on one running city, so only the difference is run and the
        // cases must stay in rising order.
        ticks(c.ticks - done);
        done = c.ticks;
        EXPECT_EQ(city->renderCounterAtRender.size(), c.renders);
    }
    // Sixteen records are one whole round, from 0 through 150 down to 10; the seventeenth is the 0
    // that opens the next round.
    const std::vector<int> firstRound(city->renderCounterAtRender.begin(), city->renderCounterAtRender.begin() + 16);
    EXPECT_EQ(firstRound, (std::vector<int>{0, 150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
    // Walls are part of the city's draw order.
    EXPECT_TRUE(std::all_of(city->renderWithWalls.begin(), city->renderWithWalls.end(), [](bool w) { return w; }));
}

// The timer starts at 0. A tick that finds it below 1 brings the walkers and sets it to 300
// without lowering it; other ticks take one off. So it reads 299 after tick 2 and 0 after tick
// 301, and tick 302 is the next birth. Without a town hall nothing sets it back, and 400 ticks
// leave it at -400.
TEST_F(CityTick, TheWalkerTimerBringsWalkersEvery301TicksWhileTheCityHasATownHall) {
    struct Case {
        const char* name;
        bool townHall;
        int ticks;
        std::vector<int> births; // frame counts of the births
        int timer;               // after the ticks
    };
    const Case cases[] = {
        {"first tick", true, 1, {1}, 300},        {"not lowered on the birth tick", true, 2, {1}, 299},
        {"down to 0", true, 301, {1}, 0},         {"again below 1", true, 302, {1, 302}, 300},
        {"third", true, 603, {1, 302, 603}, 300}, {"no town hall", false, 400, {}, -400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh application, since the tick count and the timer have to start
        // from zero. SetUp also replaces city, data and the other fixture pointers, so nothing
        // taken from them earlier may be used after this.
        TearDown();
        SetUp();
        if (c.townHall) addTownHall();
        city->setStarted(true);
        ticks(c.ticks);
        EXPECT_EQ(city->farmerTicks, c.births);
        EXPECT_EQ(city->birdTicks, c.births);
        EXPECT_EQ(city->getWalkerTimer(), c.timer);
    }
}

// Pictures at these heights, sorted.
std::vector<float> sortedHeights(const std::vector<float>& heights, int low, int high) {
    // Holds a reference to each node until the heights have been read back from the sorted list.
    std::vector<engine::RefPtr<engine::Node>> nodes;
    std::vector<CityMgr::CityPicture> list;
    for (float y : heights) {
        engine::Node* n = engine::Node::create();
        n->setPosition(0, y);
        nodes.emplace_back(n);
        list.push_back({n, nullptr});
    }
    CityMgr::quicksort(list, low, high);
    std::vector<float> out;
    for (const auto& p : list) out.push_back(p.picture->getPositionY());
    return out;
}

// Both bounds are inclusive indexes, so five pictures are sorted with 0 and 4, and an empty list
// is passed as 0 and -1. Entries outside the bounds keep their places: sorting 1 to 3 of 1, 2, 3,
// 4, 5 turns only the middle round and gives 1, 4, 3, 2, 5.
TEST_F(CityTick, QuicksortOrdersPicturesByHeightHighestFirst) {
    struct Case {
        const char* name;
        std::vector<float> heights;
        int low;
        int high;
        std::vector<float> sorted;
    };
    const Case cases[] = {
        {"empty", {}, 0, -1, {}},
        {"one", {5}, 0, 0, {5}},
        {"already highest first", {9, 7, 5, 3, 1}, 0, 4, {9, 7, 5, 3, 1}},
        {"lowest first", {1, 3, 5, 7, 9}, 0, 4, {9, 7, 5, 3, 1}},
        {"ties", {4, 8, 4, 8, 4, 1}, 0, 5, {8, 8, 4, 4, 4, 1}},
        {"all equal", {2, 2, 2, 2}, 0, 3, {2, 2, 2, 2}},
        {"mixed with negatives", {-3, 10, 0, 7.5f, -20, 3}, 0, 5, {10, 7.5f, 3, 0, -3, -20}},
        {"only the middle part", {1, 2, 3, 4, 5}, 1, 3, {1, 4, 3, 2, 5}},
        {"a range past the end stops at the end", {1, 2, 3}, 0, 9, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sortedHeights(c.heights, c.low, c.high), c.sorted);
    }
}

// With the factor at 2 the expected depth is minus the height divided by 200: the troop at 300
// gets -1.5, the hero at 50 gets -0.25 and the building at -40 gets 0.2. The higher a picture
// stands, the smaller its depth. The AMC_1 and RIP objects get no depth at all, and WAL_1 gets one
// only when walls are asked for.
TEST_F(CityTick, RenderGivesEachPictureTheDepthOfItsHeight) {
    MapMgr::getInstance()->getCityMap()->setDepthFactor(2.f);
    auto* troop = LetterWalker<CityTroop>::make('t');
    troop->picture = engine::Node::create();
    troop->picture->setPosition(40, 300);
    troop->shadow = engine::Node::create(); // a node of its own on the map
    city->addCityTroop(troop);
    auto* hero = LetterWalker<CityKingQueen>::make('h');
    hero->picture = engine::Node::create();
    hero->picture->setPosition(0, 50);
    hero->shadow = engine::Node::create();
    hero->picture->addChild(hero->shadow.get()); // drawn with its picture
    city->addCityHero(hero);
    city->addBuilder(LetterWalker<Builder>::make('b')); // no picture yet
    struct Building {
        const char* type;
        float y;
    };
    const Building buildings[] = {{"TOW_1", 100}, {"AMC_1", 200}, {"RIP", 60}, {"WAL_1", 80}, {"DEF_1", -40}};
    std::vector<MapObject*> objects;
    int id = 1;
    for (const Building& b : buildings) {
        auto* o = new MapObject();
        o->id = id++;
        o->type = b.type;
        o->setPosition(engine::Vec2(0, b.y));
        objects.push_back(o);
    }
    testing_support::setCity(objects);
    struct Case {
        bool withWalls;
        std::vector<float> buildingDepths; // in the order above
    };
    const Case cases[] = {{false, {-0.5f, 0, 0, 0, 0.2f}}, {true, {-0.5f, 0, 0, -0.4f, 0.2f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withWalls);
        // Puts the depths back to 0, so that a 0 afterwards means the pass left the object alone,
        // and nothing written in the first case can pass for a result of the second.
        for (MapObject* o : data->getBuildingList()) o->setVertexZ(0);
        city->renderObj(c.withWalls);
        std::vector<float> depths;
        for (MapObject* o : data->getBuildingList()) depths.push_back(o->getVertexZ());
        EXPECT_EQ(depths, c.buildingDepths);
        EXPECT_FLOAT_EQ(troop->picture->getVertexZ(), -1.5f);
        EXPECT_FLOAT_EQ(troop->shadow->getVertexZ(), -1.5f);
        EXPECT_FLOAT_EQ(hero->picture->getVertexZ(), -0.25f);
        EXPECT_FLOAT_EQ(hero->shadow->getVertexZ(), 0.f);
    }
    // The builder without a picture is left out, the others come walkers first.
    const std::vector<CityMgr::CityPicture> list = city->getArrObj(true);
    // The five are the troop, the hero, TOW_1, WAL_1 and DEF_1. This stops the test on a shorter
    // list, since the lines below index into it.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].picture, troop->picture.get());
    EXPECT_EQ(list[0].shadow, troop->shadow.get());
    EXPECT_EQ(list[1].picture, hero->picture.get());
    // The hero's shadow is a child of its picture, so the list carries none for it. That is why
    // the shadow kept depth 0 above, while the troop's separate shadow got the same depth as its
    // picture.
    EXPECT_EQ(list[1].shadow, nullptr);
}

// The watchdog reports the last step noted and opens the log-in error window, once. Both firing
// and the arrival of the player information end the waiting, so it is pending only in the case
// that stops short of 60 seconds.
TEST_F(CityTick, TheLogInWatchdogFiresAfterExactlySixtySecondsUnlessThePlayerArrives) {
    struct Case {
        const char* name;
        bool playerArrives;
        std::vector<float> frames; // after 59 one-second frames
        bool fired;
    };
    const Case cases[] = {
        {"59.9 s", false, {0.5f, 0.4f}, false},
        {"60 s", false, {0.5f, 0.4f, 0.1f}, true},
        {"a long wait fires once", false, {0.5f, 0.4f, 0.1f, 60.f, 60.f}, true},
        {"the player information stops it", true, {0.5f, 0.4f, 0.1f, 60.f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        testing_support::AnalyticsRecorder* sender = testing_support::AnalyticsRecorder::install();
        // The reported event is built from this text, which gives send login/critical.
        sender->lastStep = "send login";
        city->startTimeOutForLogin();
        if (c.playerArrives) {
            // The reply is made from no bytes at all and its user id is filled in by hand, as only
            // its arrival matters here.
            CmdReceiveGetPlayerInfo reply(nullptr, 0);
            reply.info.userId = 4242;
            city->onGetPlayerInfo(&reply);
        }
        // All cases share the first 59 seconds, and the finer frames then find the edge: 59 + 0.5
        // + 0.4 is 59.9 and stays quiet, and another 0.1 reaches 60 and fires.
        step(1.f, 59);
        for (float dt : c.frames) step(dt);
        EXPECT_EQ(sender->errorEvents,
                  c.fired ? std::vector<std::string>{"send login/critical"} : std::vector<std::string>{});
        // The window may never have been created in the quiet cases, so the null check has to come
        // first.
        EXPECT_EQ(LoginErrorGui::getCurInstance() != nullptr && LoginErrorGui::getCurInstance()->isOpen(), c.fired);
        EXPECT_EQ(city->isLoginTimeOutPending(), !c.fired && !c.playerArrives);
    }
}

// Going home is a visit to the player's own id, so it sends VISIT_FRIEND with 4242 and ends in
// state 0. Two ways home lead to the world map instead, with ISLAND_MAP_INFO and state 9: a visit
// that began there, and an island attack, where both the game state and the battle state are 10.
TEST_F(CityTick, NavigationSendsItsRequestAndSwitchesTheState) {
    struct Case {
        const char* name;
        int from;
        bool fromWorldMap; // the visit started from the world map
        int battleState;
        void (*go)(CityMgr*);
        int command;
        Body body;
        int state;
    };
    const Case cases[] = {
        {"visit", 0, false, 1, [](CityMgr* c) { c->sendVisitPlayer(77); }, player_cmd::VISIT_FRIEND, Body().intv(77),
         2},
        {"visit from the world map", 9, false, 1, [](CityMgr* c) { c->sendVisitPlayer(78); }, player_cmd::VISIT_FRIEND,
         Body().intv(78), 2},
        {"scout", 0, false, 1, [](CityMgr* c) { c->sendScoutPlayer(77); }, clan_war_cmd::WAR_CITY_INFO, Body().intv(77),
         12},
        {"scout again", 12, false, 1, [](CityMgr* c) { c->sendScoutPlayer(79); }, clan_war_cmd::WAR_CITY_INFO,
         Body().intv(79), 12},
        {"world map", 0, false, 1, [](CityMgr* c) { c->visitWorldMap(); }, world_map_cmd::ISLAND_MAP_INFO, Body(), 9},
        {"clan war", 0, false, 1, [](CityMgr* c) { c->visitClanWar(); }, clan_war_cmd::WAR_INFO, Body().intv(31), 11},
        {"home", 2, false, 1, [](CityMgr* c) { c->returnMyHome(); }, player_cmd::VISIT_FRIEND, Body().intv(4242), 0},
        {"home after a visit from the world map", 2, true, 1, [](CityMgr* c) { c->returnMyHome(); },
         world_map_cmd::ISLAND_MAP_INFO, Body(), 9},
        {"home after an island attack", 10, false, 10, [](CityMgr* c) { c->returnMyHome(); },
         world_map_cmd::ISLAND_MAP_INFO, Body(), 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // These two ids come back in the expected bodies: 4242 when going home and 31 when asking
        // for the clan war.
        data->myInfo.userId = 4242;
        data->myInfo.clan.id = 31;
        GameDataMgr::gameState = c.from;
        WorldMapMgr::getInstance()->visitFromWorldMap = c.fromWorldMap;
        // The map is open only for the case that starts on it, so the last check shows that
        // visiting from there closes it.
        WorldMapMgr::getInstance()->setOpen(c.from == 9);
        battle->battleState = c.battleState;
        c.go(city);
        // Exactly one request may go out. Stopping here on a mismatch also protects the read of
        // the first body below.
        ASSERT_EQ(commands, std::vector<int>{c.command});
        EXPECT_EQ(bodies[0], c.body.bytes());
        EXPECT_EQ(GameDataMgr::gameState, c.state);
        EXPECT_FALSE(WorldMapMgr::getInstance()->isOpen() && c.state != 9);
    }
}

// The answer to whether the player may attack is carried to the world map manager only when
// leaving the own city for a visit or the world map. Leaving it for the clan war saves the
// building layout instead, and starting from somebody else's city does neither.
TEST_F(CityTick, LeavingTheOwnCityKeepsWhatTheWorldMapAndTheClanWarNeed) {
    struct Case {
        const char* name;
        int from;
        void (*go)(CityMgr*);
        bool canAttackKept;
        int layoutsSaved;
    };
    const Case cases[] = {
        {"visit from the own city", 0, [](CityMgr* c) { c->sendVisitPlayer(77); }, true, 0},
        {"world map from the own city", 0, [](CityMgr* c) { c->visitWorldMap(); }, true, 0},
        {"world map from a visit", 2, [](CityMgr* c) { c->visitWorldMap(); }, false, 0},
        {"clan war from the own city", 0, [](CityMgr* c) { c->visitClanWar(); }, false, 1},
        {"clan war from a visit", 2, [](CityMgr* c) { c->visitClanWar(); }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto* altar = new KQBarrack(); // a hero: the player may attack
        altar->id = 9;
        altar->type = "KQB_1";
        data->addToList(altar);
        // Without this the cases that expect true could fail for lack of an attacker and not
        // because the value was lost on the way.
        ASSERT_TRUE(data->canAttack());
        GameDataMgr::gameState = c.from;
        c.go(city);
        EXPECT_EQ(WorldMapMgr::getInstance()->canAttack, c.canAttackKept);
        // A static counter. The last case expects 0 right after one that expects 1, so it relies
        // on the restart above putting the counter back.
        EXPECT_EQ(ListMapBuildingGUI::saves, c.layoutsSaved);
    }
}

// States 0 and 2 clear the clan data, 9 closes the world map, 11 and 12 hide the clan war map, and
// the others end the battle. State 13 ends the battle and hides the clan war map too, and the
// replay's end panel goes only in 4 and -1. The screen, the clan ranking reset and the new
// connection are the same for every state.
TEST_F(CityTick, ResettingUndoesWhatEachStateHoldsAndConnectsAgain) {
    struct Case {
        int state;
        bool battleHome;
        bool clanWarMapHidden;
        bool worldMapClosed;
        bool clanDataCleared; // seen in the single-map mark that goes with it
        bool replayHidden;
    };
    const Case cases[] = {
        {0, false, false, false, true, false},  {2, false, false, false, true, false},
        {1, true, false, false, false, false},  {4, true, false, false, false, true},
        {-1, true, false, false, false, true},  {5, true, false, false, false, false},
        {10, true, false, false, false, false}, {13, true, true, false, false, false},
        {15, true, false, false, false, false}, {9, false, false, true, false, false},
        {11, false, true, false, false, false}, {12, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        TearDown();
        SetUp();
        GameDataMgr::gameState = c.state;
        // Everything a reset could undo is switched on first, so each check below can tell an
        // undone item from one that was left alone.
        WorldMapMgr::getInstance()->setOpen(true);
        ClanWarMgr::getInstance()->setMapShown(true);
        battle->finishedWithResult = true;
        data->singleMapLoaded = true;
        ReplayPanelsView::get().showReplayEndGui();
        ASSERT_NE(ReplayPanels::shared().getEndGui(), nullptr);
        city->resetGame();
        runFor(2.0);
        EXPECT_EQ(ReplayPanels::shared().getEndGui() == nullptr, c.replayHidden);
        EXPECT_EQ(battle->homes, c.battleHome ? 1 : 0);
        EXPECT_EQ(battle->finishedWithResult, !c.battleHome);
        EXPECT_EQ(ClanWarMgr::getInstance()->isMapShown(), !c.clanWarMapHidden);
        EXPECT_EQ(WorldMapMgr::getInstance()->isOpen(), !c.worldMapClosed);
        EXPECT_EQ(data->singleMapLoaded, !c.clanDataCleared);
        EXPECT_EQ(fr::GuiMgr::shared()->getCurrentScreenId(), 2);
        EXPECT_EQ(TopClanMgr::getInstance()->getResetCount(), 1);
        EXPECT_NE(ServerCommunication::getInstance()->getClient(), nullptr); // connecting again
    }
}

// The city states 0, 2 and 12 ask for the player's own city and end in 0. States 1, 4, 5 and 15
// leave it to the battle, which is sent home once with no request and no change of state within
// the two seconds. State 9 does neither.
TEST_F(CityTick, ResumingOnTheGameScreenGoesHomeFromTheCityOrTheBattle) {
    struct Case {
        int state;
        int battleHomes;
        std::vector<int> commands;
        int endState;
    };
    const Case cases[] = {
        {0, 0, {player_cmd::VISIT_FRIEND}, 0},
        {2, 0, {player_cmd::VISIT_FRIEND}, 0},
        {12, 0, {player_cmd::VISIT_FRIEND}, 0},
        {1, 1, {}, 1},
        {4, 1, {}, 4},
        {5, 1, {}, 5},
        {15, 1, {}, 15},
        {9, 0, {}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        TearDown();
        SetUp();
        GameDataMgr::gameState = c.state;
        city->resumeGame();
        runFor(2.0);
        EXPECT_EQ(battle->homes, c.battleHomes);
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(GameDataMgr::gameState, c.endState);
    }
}

TEST_F(CityTick, AnOpenedFeatureIsAnnouncedOnceAndItsAcceptLeadsToIt) {
    struct Case {
        const char* name;
        engine::SEL_SCHEDULE timer;
        const char* textKey; // empty: no box, the level-investment offer opens
        bool tapAccept;
        int giftOffers;
    };
    const Case cases[] = {
        {"clan war", schedule_selector(CityMgr::openClanWarFeature), "L_Open_Clan_War", true, 0},
        {"treasure hunt", schedule_selector(CityMgr::openTresureHuntFeature), "L_Open_Resure_Hunt", true, 1},
        {"level investment", schedule_selector(CityMgr::showLvInvestment), "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The timer repeats every 2 seconds until it is taken off. Six seconds leave room for
        // three calls, so the checks for an unscheduled timer and a single opening show that each
        // callback removes itself on its first call.
        engine::Director::getInstance()->getScheduler()->schedule(c.timer, city, 2.f, false);
        step(1.f, 6);
        EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(c.timer, city));
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        if (*c.textKey) {
            EXPECT_TRUE(box.showing);
            EXPECT_TRUE(box.onlyAccept);
            EXPECT_EQ(box.text, localizedText(c.textKey));
        } else {
            EXPECT_FALSE(box.showing);
            ASSERT_NE(LevelInvestmentGUI::getCurInstance(), nullptr);
            EXPECT_EQ(LevelInvestmentGUI::getCurInstance()->getOpenCount(), 1);
        }
        if (c.tapAccept) {
            ASSERT_TRUE(testing_support::tapMessageBoxAccept());
            runFor(1.0);
        }
        // The clan war's accept is tapped as well and must leave this at 0; only the treasure
        // hunt's leads to the offer.
        EXPECT_EQ(CityScreens::getInstance()->getCityGUITopLeft()->giftOffersOpened, c.giftOffers);
        if (c.giftOffers > 0) {
            const GitfForUseGGUI* board = GitfForUseGGUI::getCurInstance();
            EXPECT_TRUE(board && board->isRunning()) << "the notice's accept opens the spend-G board";
        }
    }
}

// Covers only the handing on of the level, 7 in and 7 noted by the panel. How long the banner
// stays is tested on the panel itself.
TEST_F(CityTick, ALevelUpShowsItsEffectOnTheTopLeftPart) {
    ASSERT_NE(CityScreens::getInstance()->getCityGUITopLeft(), nullptr);
    city->showLevelUpEffect(7);
    EXPECT_EQ(CityScreens::getInstance()->getCityGUITopLeft()->levelUpShown, 7);
}

} // namespace
