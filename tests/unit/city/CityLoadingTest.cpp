// The city controller's four handlers of the main road: the log-in, the player information, the
// buildings and the troops, each with what it changes of the player state and what it asks the
// server for.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameProviders.h"
#include "Game/GUIs/Friends/FriendGuiBottomRight.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/RangeMap.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/Builder.h"
#include "Game/MapObject/CityKingQueen.h"
#include "Game/MapObject/CityTroop.h"
#include "Game/MapObject/DefenseObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/Network/Achievement/AchievementCommands.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/City/CmdReceiveBuildingInfo.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/Player/CmdReceiveGetPlayerInfo.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/Quest/QuestCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Tournament/TournamentCommands.h"
#include "Game/Network/Training/CmdReceiveTroopInfo.h"
#include "Game/Screens/GameScreen.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/files/UserDefault.h"
#include "support/AnalyticsRecorder.h"
#include "support/AppFixture.h"
#include "support/CityData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

// The server clock that the replies carry. Last-attack times are written as offsets from it, so a
// case such as kServerTime - 240 reads directly as an age in seconds.
constexpr long long kServerTime = 1700000100;

// Calls the city controller's handlers directly with replies filled in by hand, then compares the
// player state and the list of requests sent. No bytes are parsed: every reply is built on a null
// buffer of size 0 and its fields are assigned afterwards.
class CityLoading : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        installGameProviders();
        screen = GameScreen::create();
        // The game screen goes in under id 2 and a plain screen under id 1, and the plain one is
        // shown. A handler that brings up the game screen is therefore visible as a change of the
        // current id from 1 to 2.
        fr::GuiMgr::shared()->addScreen(screen, 2);
        fr::GuiMgr::shared()->addScreen(fr::Screen::create(), 1);
        fr::GuiMgr::shared()->viewScreenById(1, -1, false);
        screen->initGame();
        MapMgr::getInstance()->initMap();
        city = CityMgr::getInstance();
        data = GameDataMgr::getInstance();
        // State 0 is the player's own city in these tests; the visiting and scouting cases
        // overwrite it with 2 or 12 after this point. A test that calls SetUp again has to set its
        // state afterwards, or it is back to 0.
        GameDataMgr::gameState = 0;
        GameDataMgr::uId = 4242;
        // Installed as the last step, so requests sent while the screen and map are prepared are
        // not in the list. The observer is static and captures this fixture, which is why TearDown
        // has to take it away.
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            commands.push_back(p.getCommandId());
            // An empty packet is noted as 0 instead of being skipped, so entry i of lastBytes
            // belongs to entry i of commands.
            lastBytes.push_back(p.getSize() > 0 ? p.getData()[p.getSize() - 1] : 0);
        };
    }
    // The observer is cleared before the base class tears the application down, so a packet sent
    // during that time can't write into the fixture's vectors. Two tests also call this between
    // their cases, paired with SetUp, to start each case from a new application.
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }

    // Delivers one player information reply. The defaults describe a player without a last attack
    // and with theme 0, so a test names only the value it is about. The reply lives on the stack
    // and is gone when this returns.
    void playerInfo(int userId, long long lastAttack = 0, int theme = 0) {
        CmdReceiveGetPlayerInfo reply(nullptr, 0);
        reply.info.userId = userId;
        reply.info.timeC = lastAttack;
        reply.info.themeInUse = theme;
        reply.info.tutorialStep = 99;
        reply.serverTime = kServerTime;
        city->onGetPlayerInfo(&reply);
    }

    // Makes an object of the concrete class the handler expects for its code, since the handlers
    // and the tests cast to these classes. State 2 is the ordinary one here; the builder test
    // overwrites it to make an object busy.
    template <class T> static T* object(int id, const std::string& code, int x, int y) {
        auto* o = new T();
        o->id = id;
        o->type = code;
        o->state = 2;
        o->posX = x;
        o->posY = y;
        return o;
    }

    // A city of a producer, a trap, a hidden defence and a defence with a mode, one grave stone
    // and one research level.
    void buildingInfo() {
        CmdReceiveBuildingInfo reply(nullptr, 0);
        // DEF_8 is the hidden defence: with the trap it is what drops out of the list when the
        // city is not the player's own.
        reply.objects = {object<ResourcesObject>(5, "RES_1", 5, 6), object<TrapObject>(12, "TRA_1", 8, 3),
                         object<DefenseObject>(13, "DEF_8", 30, 30), object<DefenseObject>(14, "DEF_11", 33, 33),
                         object<DefenseObject>(15, "DEF_1", 36, 36)};
        // The two lists are parallel: object 15 is paired with mode 3 and object 14 with mode 1.
        // Their order is the reverse of the objects' order, so a match by position instead of by
        // id would give 14 the wrong mode.
        reply.modeIds = {15, 14};
        reply.modes = {3, 1};
        reply.graveStones = {object<RIPStoneObject>(30, "RIP", 40, 40)};
        reply.researchLevels = {{"ARM_1", 2, 0}};
        city->onGetBuildingInfo(&reply);
    }

    // Keeps the order of the building list, so comparing with an expected vector checks the order
    // and duplicates as well as which codes are there.
    std::vector<std::string> codes() const {
        std::vector<std::string> out;
        for (MapObject* o : data->getBuildingList()) out.push_back(o->type);
        return out;
    }

    // For tests that care about one request among others. Where the whole traffic matters, the
    // tests compare commands itself, which also fails on an extra request or a changed order.
    bool sent(int command) const { return std::find(commands.begin(), commands.end(), command) != commands.end(); }

    GameScreen* screen = nullptr;
    CityMgr* city = nullptr;
    GameDataMgr* data = nullptr;
    // Command ids in the order they were sent. It grows through the whole test, so a test with
    // several cases clears it before the call it wants to look at.
    std::vector<int> commands;
    std::vector<char> lastBytes; // each request's last byte
};

TEST_F(CityLoading, TheLogInAsksForThePlayerAloneAndHandsTheStoreItsKey) {
    city->onLoginSuccess();
    EXPECT_EQ(GameDataMgr::gameState, 0);
    EXPECT_EQ(commands, std::vector<int>{player_cmd::GET_PLAYER_INFO}) << "the city and the troops come with it";
    auto* map = dynamic_cast<CityMap*>(MapMgr::getInstance()->getCityMap());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getResMapType(), 1);
    EXPECT_TRUE(map->lastLoadMadeBatchNodes());
    EXPECT_FALSE(AppSettings::getInstance()->getString(AppSettings::kStorePublicKey).empty());
}

// Both ends of the window count: a difference of 1 and of 240 seconds is recent, 0 and 241 are
// not. A last attack later than the server time gives a negative difference and is not recent
// either.
TEST_F(CityLoading, ALastAttackOneTo240SecondsAgoMarksTheCityRecentlyAttacked) {
    struct Case {
        const char* name;
        long long lastAttack;
        int state;
        bool attacked;
    };
    const Case cases[] = {
        {"1 s before", kServerTime - 1, 0, true},
        {"240 s before", kServerTime - 240, 0, true},
        {"241 s before", kServerTime - 241, 0, false},
        {"the same second", kServerTime, 0, false},
        {"a time ahead of the server", kServerTime + 5, 0, false},
        {"never attacked", 0, 0, false},
        {"another player's city", kServerTime - 10, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = c.state;
        // Starting from true means that a case expecting false passes only if the handler really
        // writes the flag.
        data->recentlyAttacked = true;
        playerInfo(4242, c.lastAttack);
        EXPECT_EQ(data->recentlyAttacked, c.attacked);
        // The static check knows only the two times and not whose city it is. For the other
        // player's city the difference is 10 s, so it answers true while the player's flag stays
        // false. The shortcut with c.state holds only as long as each case with a state other than
        // 0 has a recent time.
        EXPECT_EQ(CityMgr::isRecentlyAttacked(kServerTime, c.lastAttack), c.attacked || c.state != 0);
    }
    // The handler also sets the client's clock from the reply.
    EXPECT_EQ(Utility::getCurTime(), kServerTime);
}

// Guards the arithmetic at the limits of long long. The differences kMin - 1 and -5 - kMax do not
// fit the type, and signed overflow is undefined in C++. Adding 240 to the attack time instead
// would overflow for kMax - 10, where the right answer is true because the difference is 10.
TEST_F(CityLoading, TimesFarApartAreNeverARecentAttack) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    struct Case {
        const char* name;
        long long serverTime, lastAttack;
        bool attacked;
    };
    const Case cases[] = {
        {"the first second after the start of time", kMin, 1, false},
        {"a server time far below the attack", -5, kMax, false},
        {"the server at the limit, an attack at the start", kMax, 1, false},
        {"both at the limit, 10 s apart", kMax, kMax - 10, true},
        {"both at the limit, the same second", kMax, kMax, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CityMgr::isRecentlyAttacked(c.serverTime, c.lastAttack), c.attacked);
    }
}

// The lower end of a band belongs to it and the upper end does not: 299 is in "0 - 300", 300
// already in "300 - 600". For 830, 830 / 300 is 2, which gives 600 to 900. A negative count lands
// in the first band, as -5 / 300 is 0 in integer division.
TEST_F(CityLoading, ThePlayersTrophiesGoToTheAnalyticsInBandsOf300) {
    struct Case {
        int trophies;
        const char* band;
    };
    const Case cases[] = {{0, "0 - 300"}, {299, "0 - 300"}, {300, "300 - 600"}, {830, "600 - 900"}, {-5, "0 - 300"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trophies);
        // Each case installs its own recorder and the sender is destroyed at the end of the pass,
        // so designEvents can be compared with exactly one event. The events have to be read
        // before that destruction.
        testing_support::AnalyticsRecorder* sender = testing_support::AnalyticsRecorder::install();
        CmdReceiveGetPlayerInfo reply(nullptr, 0);
        reply.info.userId = 4242;
        reply.info.trophies = c.trophies;
        reply.serverTime = kServerTime;
        city->onGetPlayerInfo(&reply);
        EXPECT_EQ(sender->designEvents, std::vector<std::string>{std::string("PLAYER|PLAYER_INFO|TROPHY|") + c.band +
                                                                 "|" + std::to_string(c.trophies) + "|AREA_TH_LEVEL_"});
        GALogSender::destroyInstance();
    }
}

TEST_F(CityLoading, ATesterAccountMarksTheDeviceOnceWithTheFirstTesterSeen) {
    // The ids come from the controller's own table, so the cases stay right when the table
    // changes, as long as it has two different entries and neither is 4242.
    const int* testers = CityMgr::UID_TESTER_ARR();
    const int first = testers[0], second = testers[1];
    struct Case {
        const char* name;
        int storedBefore;
        std::vector<int> userIds;
        int stored;
    };
    const Case cases[] = {
        {"no tester", -1, {4242}, -1},
        {"a tester", -1, {4242, second}, second},
        {"only the first tester counts", -1, {first, second}, first},
        {"a device marked before keeps its mark", 77, {first}, 77},
    };
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A stored -1 stands for a device without a mark: the second case starts from it and still
        // gets its tester written. Any other value, such as 77, is kept.
        defaults->setIntegerForKey("UID_TESTER", c.storedBefore);
        // The ids arrive one after another as separate logins, so {first, second} checks that the
        // second tester does not replace the first.
        for (int id : c.userIds) playerInfo(id);
        EXPECT_EQ(defaults->getIntegerForKey("UID_TESTER", -1), c.stored);
    }
}

// The setting is stored per player, with the user id in front of the key, so a value under 99 has
// no effect on player 4242.
TEST_F(CityLoading, CityTroopsWalkUnlessThePlayerTurnedThemOff) {
    struct Case {
        const char* name;
        const char* key; // stored false under this key, or nothing
        bool shown;
    };
    const Case cases[] = {
        {"nothing stored", nullptr, true},
        {"turned off by this player", "4242KEY_SHOW_CITY_TROOP", false},
        {"turned off by another player", "99KEY_SHOW_CITY_TROOP", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::UserDefault* defaults = engine::UserDefault::getInstance();
        // Stored defaults outlast a pass of the loop, so both keys are removed before a case
        // stores its own. Otherwise the second case's false would still be there in the third.
        defaults->deleteValueForKey("4242KEY_SHOW_CITY_TROOP");
        defaults->deleteValueForKey("99KEY_SHOW_CITY_TROOP");
        if (c.key) defaults->setBoolForKey(c.key, false);
        // Starts from the opposite of the expected value, so the handler has to write the flag in
        // every case, also when nothing is stored.
        GameDataMgr::showCityTroop = !c.shown;
        playerInfo(4242);
        EXPECT_EQ(GameDataMgr::showCityTroop, c.shown);
    }
}

TEST_F(CityLoading, AnotherThemeLoadsTheBackgroundAgain) {
    auto* map = dynamic_cast<CityMap*>(MapMgr::getInstance()->getCityMap());
    ASSERT_NE(map, nullptr);
    struct Case {
        int theme;
        int loads;
    };
    // The rows depend on their order, since each is compared with the theme the row before left.
    // From 0, theme 0 loads nothing, 2 loads once, 2 again loads nothing and going back to 0 loads
    // once more.
    const Case cases[] = {{0, 0}, {2, 1}, {2, 0}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        // The load count is a running total that includes earlier loads, so only the difference
        // across the call is compared.
        const int before = map->getLoadCount();
        playerInfo(4242, 0, c.theme);
        EXPECT_EQ(GameDataMgr::currentTheme, c.theme);
        EXPECT_EQ(map->getLoadCount() - before, c.loads);
        if (c.loads) {
            EXPECT_EQ(map->getResMapType(), 1);
        }
    }
}

TEST_F(CityLoading, ThePlayerInformationAsksForWhatTheOwnCityNeedsAndTheFirstOneForTheMapData) {
    struct Case {
        const char* name;
        int state;
        std::vector<int> commands;
    };
    // The order of the rows matters: the first reply also asks for the single map information and
    // twice for the map data, and the second row is the same list without those three. A visit
    // asks for nothing.
    const Case cases[] = {
        {"the first, at home",
         0,
         {quest_cmd::DAILY_QUEST_INFO, event_cmd::MONTH_GIFT_INFO, battle_cmd::GET_SINGLE_MAP_INFO,
          mail_cmd::GET_MAIL_V3, friend_cmd::GAME_FRIENDS, friend_cmd::GET_MESSAGES, friend_cmd::GIFT_INFO,
          city_cmd::GET_MAP_DATA, city_cmd::GET_MAP_DATA}},
        {"the next, at home",
         0,
         {quest_cmd::DAILY_QUEST_INFO, event_cmd::MONTH_GIFT_INFO, mail_cmd::GET_MAIL_V3, friend_cmd::GAME_FRIENDS,
          friend_cmd::GET_MESSAGES, friend_cmd::GIFT_INFO}},
        {"visiting", 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = c.state;
        commands.clear();
        lastBytes.clear();
        playerInfo(4242);
        EXPECT_EQ(commands, c.commands);
        // The map data's two requests carry the bytes 0, then 1.
        if (commands.size() == 7) {
            EXPECT_EQ(std::vector<char>(lastBytes.end() - 2, lastBytes.end()), (std::vector<char>{0, 1}));
        }
    }
    // Read after the last row, so the visit at the end has not reset what the first profile set.
    EXPECT_TRUE(data->singleMapLoaded);
    EXPECT_FALSE(city->isFirstProfile());
}

TEST_F(CityLoading, TheGratefulGiftIsAskedForWhenBothTimesAreBeforeItsPmTime) {
    struct Case {
        const char* name;
        bool eventRuns;
        long long start, end;
        bool asked;
    };
    // Both times must be strictly before the configured 500: a time of exactly 500 is refused. A
    // first time of 0 is refused as well, although it is below 500.
    const Case cases[] = {
        {"both before", true, 100, 200, true},
        {"no first time", true, 0, 200, false},
        {"the first at the pm time", true, 500, 200, false},
        {"the second at the pm time", true, 100, 500, false},
        {"the event is over", false, 100, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This text is spliced in after "startTime": and so supplies both ends of the event. The
        // running event spans 1600000000 to 1800000000, around the server time of 1700000100; the
        // finished one lasts from 1 to 2.
        const std::string window = c.eventRuns ? "1600000000, \"endTime\": 1800000000" : "1, \"endTime\": 2";
        // The joined string is a temporary, so the pointer from c_str() is valid only until this
        // statement ends.
        testing_support::useConfig(
            {{"GratefulGift.json", (R"({"config": {"pmTime": 500, "startTime": )" + window + "}}").c_str()}});
        commands.clear();
        CmdReceiveGetPlayerInfo reply(nullptr, 0);
        reply.info.userId = 4242;
        reply.serverTime = kServerTime;
        reply.gratefulStart = c.start;
        reply.gratefulEnd = c.end;
        city->onGetPlayerInfo(&reply);
        // Only this one request is looked for, because the same reply also sends the own city's
        // other requests, and more of them on the first pass.
        EXPECT_EQ(sent(event_cmd::GRATEFUL_GIFT), c.asked);
    }
}

TEST_F(CityLoading, AVisitorSeesNoTrapsAndAScoutNoGraveStonesOrResearch) {
    struct Case {
        const char* name;
        int state;
        std::vector<std::string> codes;
        size_t graveStones;
        bool research;
    };
    // State 12 is the scout. It loses the trap and the hidden defence as a visitor does, and the
    // grave stones and research besides.
    const Case cases[] = {
        {"own city", 0, {"RES_1", "TRA_1", "DEF_8", "DEF_11", "DEF_1"}, 1, true},
        {"visiting", 2, {"RES_1", "DEF_11", "DEF_1"}, 1, true},
        {"scouting", 12, {"RES_1", "DEF_11", "DEF_1"}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = c.state;
        // Research left by the case before would make the scout's case fail, as the handler is
        // expected not to fill the list there.
        data->researchLevels.clear();
        buildingInfo();
        // The same reply is delivered in each pass, so an exact match also shows that the building
        // list is replaced and not added to.
        EXPECT_EQ(codes(), c.codes);
        EXPECT_EQ(data->getGraveStones().size(), c.graveStones);
        EXPECT_EQ(!data->researchLevels.empty(), c.research);
        // Only the mode defence takes its mode from the parallel lists.
        EXPECT_EQ(dynamic_cast<DefenseObject*>(data->getBuilding(14))->mode, 1);
        EXPECT_EQ(dynamic_cast<DefenseObject*>(data->getBuilding(15))->mode, 0);
        // Each object stands on the grid at its cell.
        BaseMap* map = MapMgr::getInstance()->getCityMap();
        // The producer placed at (5, 6) is in the list in all three cases, so its cell is taken in
        // each; the neighbouring cell (4, 6) must stay free.
        EXPECT_EQ(map->getIsoType(5, 6), 3);
        EXPECT_EQ(map->getIsoType(4, 6), 0);
    }
}

TEST_F(CityLoading, TheOwnCityAsksForItsExtrasAndTheRangeMapShowsItsZone) {
    RangeMap* range = MapMgr::getInstance()->getRangeMap();
    ASSERT_NE(range, nullptr);
    struct Case {
        const char* name;
        int state;
        int clanId;
        std::vector<int> commands;
        bool noClan;
        bool portal;
    };
    // Both cities have clan id 0, so the differences in requests, in noClan and in the portal come
    // from the state alone.
    const Case cases[] = {
        {"own city without a clan",
         0,
         0,
         // then the event configuration's: the card event and the spending gift (no event runs)
         {achievement_cmd::ACHIEVEMENT_INFO, player_cmd::GET_ITEM_INFO, friend_cmd::INVITE_INFO,
          tournament_cmd::TOP_FARM, event_cmd::CARD_EVENT_INFO, player_cmd::SPENDING_GIFT_INFO},
         true,
         true},
        {"visiting a city without a clan", 2, 0, {}, false, false},
    };
    // A synchronised clock: no event window of the empty configuration holds.
    Utility::setCurTime(1700000000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = c.state;
        data->shownInfo.clan.id = c.clanId;
        // These two flags are put back before each case, so that the checks see what this call did
        // and not the result of the previous pass.
        data->noClan = false;
        range->setActive(false);
        commands.clear();
        buildingInfo();
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(data->noClan, c.noClan);
        EXPECT_TRUE(range->isActive());
        EXPECT_NE(range->getViewRangeNode(), nullptr);
        // After the buildings alone, only the visited city counts as shown.
        EXPECT_EQ(city->isCityShown(), c.state != 0);
        CityMap* map = MapMgr::getInstance()->getCityMap();
        EXPECT_EQ(map && map->getPortalBase() != nullptr, c.portal);
        // The map is kept between the cases, so a portal left from the own city would be found
        // again in the visiting case, which expects none.
        if (map) map->removePortal();
    }
}

TEST_F(CityLoading, BuildersWalkToBusyObjectsAndHeroesAndTroopsToTheirHomes) {
    struct Case {
        const char* name;
        int state;
        bool cityTroops;
        std::vector<int> builderTargets;
        std::vector<int> troopCamps;
        size_t heroes;
    };
    // The second row shows that the one flag stops the builders and the hero as well as the
    // troops. A visitor sees troops and the hero but no builders.
    const Case cases[] = {
        {"own city", 0, true, {41, 43}, {50, 51, 50, 51}, 1},
        {"own city, troops kept off", 0, false, {}, {}, 0},
        {"visiting", 2, true, {}, {50, 51, 50, 51}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builders, heroes and walkers of the previous case go with the old application. SetUp
        // also refreshes city and data and resets the state, so the case's own values are set
        // after it.
        TearDown();
        SetUp();
        GameDataMgr::gameState = c.state;
        GameDataMgr::showCityTroop = c.cityTroops;
        CmdReceiveBuildingInfo city1002(nullptr, 0);
        city1002.objects = {object<MapObject>(41, "BAR_1", 2, 2),         object<MapObject>(42, "BAR_1", 6, 2),
                            object<MapObject>(43, "LAB_1", 10, 2),        object<ArmyCampObject>(50, "AMC_1", 20, 2),
                            object<ArmyCampObject>(51, "AMC_1", 26, 2),   object<KQBarrack>(60, "KQB_1", 32, 2),
                            object<BuilderHutObject>(70, "BDH_1", 38, 2), object<BuilderHutObject>(71, "BDH_1", 38, 6)};
        // Objects 41 and 43 are the busy ones. The barrack 42 keeps state 2 and no hut names it,
        // so no builder may have it as a target.
        city1002.objects[0]->state = MapObject::kStateBuilding;
        city1002.objects[2]->state = MapObject::kStateUpgrading;
        // Each hut's job names the building its builder walks to.
        for (auto [at, target] : {std::pair<size_t, int>{6, 41}, {7, 43}}) {
            // Positions 6 and 7 are the two huts in the list above. Moving an object in that list
            // means changing these numbers, as the static_cast does not check the type.
            auto* hut = static_cast<BuilderHutObject*>(city1002.objects[at]);
            hut->workTargetId = target;
            hut->busyUntil = 1700003600;
        }
        city->onGetBuildingInfo(&city1002);
        std::vector<int> targets;
        for (Builder* b : city->getBuilders()) targets.push_back(b->targetId);
        EXPECT_EQ(targets, c.builderTargets);
        // Stops the test on a wrong count, because the checks below take element 0.
        ASSERT_EQ(city->getCityHeroes().size(), c.heroes);
        if (c.heroes > 0) {
            EXPECT_EQ(city->getCityHeroes()[0]->altarType, "KQB_1");
            // The link goes both ways: the hero names its altar by type, and the altar points back
            // to the same walker.
            EXPECT_EQ(GameDataMgr::getInstance()->getKingOject("KQB_1")->getHeroWalker(), city->getCityHeroes()[0]);
        }

        // The troops come after the buildings because the walkers are assigned to the camps 50 and
        // 51 from that reply. Three of ARM_1 and one of ARM_2 make four walkers, dealt out in
        // turn: 50, 51, 50, 51.
        CmdReceiveTroopInfo troops(nullptr, 0);
        troops.troops = {{"ARM_1", 3, 0}, {"ARM_2", 1, 0}};
        city->onGetTroopInfo(&troops);
        std::vector<int> camps;
        for (CityTroop* t : city->getCityTroops()) camps.push_back(t->campId);
        EXPECT_EQ(camps, c.troopCamps);
        // The same troops again: the walkers there before go.
        CmdReceiveTroopInfo again(nullptr, 0);
        again.troops = {{"ARM_1", 3, 0}, {"ARM_2", 1, 0}};
        city->onGetTroopInfo(&again);
        // The count stays at four after the second reply instead of rising to eight.
        EXPECT_EQ(city->getCityTroops().size(), c.troopCamps.size());
    }
}

TEST_F(CityLoading, TheTroopsShowTheGameScreenAndStartTheCity) {
    struct Case {
        const char* name;
        int state;
        std::vector<int> commands;
        bool friendPanel;
    };
    const Case cases[] = {
        {"own city", 0, {battle_cmd::REPLAY_BATTLE_LIST, event_cmd::TOWN_HALL_EVENT}, false},
        {"visiting", 2, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The later check for screen 2 means something only if the plain screen is the current one
        // here.
        ASSERT_EQ(fr::GuiMgr::shared()->getCurrentScreenId(), 1);
        GameDataMgr::gameState = c.state;
        data->shownInfo.userId = 777;
        data->myInfo.tutorialStep = 99;
        // Set by hand so that isStarted below can only be true through the troop reply.
        city->setStarted(false);
        commands.clear();
        CmdReceiveTroopInfo reply(nullptr, 0);
        reply.troops = {{"ARM_1", 20, 0}};
        city->onGetTroopInfo(&reply);
        EXPECT_TRUE(city->isStarted());
        EXPECT_TRUE(data->troopsKnown);
        EXPECT_TRUE(data->cityShown);
        // The list has one entry per troop type, so twenty of ARM_1 count as 1.
        EXPECT_EQ(data->troopList.size(), 1u);
        EXPECT_EQ(fr::GuiMgr::shared()->getCurrentScreenId(), 2);
        EXPECT_EQ(commands, c.commands);
        FriendGuiBottomRight* friends = CityScreens::getInstance()->getFriendGui();
        // The panel may be missing or belong to someone else in the own city; while visiting it
        // must exist and carry the id of the shown player, 777.
        EXPECT_EQ(friends != nullptr && friends->getPlayerId() == 777, c.friendPanel);
        // Only an increase is required, so the test does not depend on how many ticks a step
        // makes.
        const int ticks = city->getTickCount();
        step(1.f / 30, 3);
        EXPECT_GT(city->getTickCount(), ticks) << "the game screen's update runs the city";
    }
}

} // namespace
