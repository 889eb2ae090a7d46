// The farmer and the eagle on exact logic ticks: the farmer's trips from building to building and
// home to the town hall, its buildings during an attack, a fresh farmer hurrying home; the
// eagle's edges by the draws, its flaps and its end where it lands.
#include "support/AppFixture.h"
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/LogCapture.h"
#include "support/ScriptedDraws.h"

#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GameProviders.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/Eagle.h"
#include "Game/MapObject/Farmer.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/TownHallObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::fineCellOf;
using testing_support::placeFootprint;
using testing_support::ScriptedDraws;

// Runs farmers and eagles by calling loop() by hand, one call per logic tick, so distances and
// waiting times can be counted exactly. Chance is taken out either by the numbers given to
// draws.use() or by the fixed seed. Buildings are placed in city cells, while walkers stand on a
// grid three times as fine: a town hall at cell 20 begins at fine cell 60.
class FarmerEagle : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        installGameProviders();
        testing_support::useSampleCityMap();
        JsonMgr::getInstance()->init();
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        BattleMgr::destroyInstance();
        BattleMgr::getInstance()->init();
        Utility::seedRandom(3);
    }
    void TearDown() override {
        // The scripted draws are a member of the fixture and are destroyed after TearDown(), so
        // the source is taken out of Utility first and no later draw can reach a dead object.
        Utility::setDrawSource(nullptr);
        city()->destroyCityAvatar();
        BattleMgr::destroyInstance();
        GameDataMgr::gameState = 0;
        AppFixture::TearDown();
    }
    static CityMgr* city() { return CityMgr::getInstance(); }
    static BattleMap* fine() { return BattleMap::current(); }
    // Compares pointers only and never looks into the farmer, so it can also be asked about one
    // the city has already removed.
    static bool listedFarmer(const Farmer* f) {
        const auto& list = city()->getFarmers();
        return std::find(list.begin(), list.end(), f) != list.end();
    }
    static bool listedEagle(const Eagle* e) {
        const auto& list = city()->getEagles();
        return std::find(list.begin(), list.end(), e) != list.end();
    }
    // A defender's building in the battle list.
    static void battleBuilding(const std::string& code, int kind, int x, int y, int w, int h) {
        auto* b = new BuildingObject();
        b->typeCode = code;
        b->kind = kind;
        // The cell is packed row by row into one number: x 6 and y 30 become 6 + 30 * kGridSize.
        b->cell = x + y * MapMgr::kGridSize;
        b->width = w;
        b->height = h;
        BattleMgr::getInstance()->getBattleData()->addObj(b);
    }
    ScriptedDraws draws;
};

// ---- the farmer --------------------------------------------------------------------------------

TEST_F(FarmerEagle, AFarmerStartsAtTheTownHallWithItsFigureAndSpeed) {
    placeFootprint<TownHallObject>(1, "TOW_1", 20, 20, 4, 4);
    // The two draws are the offsets inside the town hall. It covers 4 * 3 = 12 fine cells each way
    // from 60, so the offsets 11 and 5 give 71 and 65.
    draws.use({11, 5});
    engine::RefPtr<Farmer> farmer(Farmer::create(7));
    ASSERT_TRUE(farmer);
    EXPECT_EQ(farmer->walkerId, 7);
    EXPECT_EQ(farmer->stop.type, "TOW_1");
    EXPECT_EQ(farmer->homeX, 60);
    EXPECT_EQ(farmer->homeY, 60);
    EXPECT_EQ(farmer->speed, 70);
    EXPECT_EQ(farmer->idleTicks, 100);
    EXPECT_EQ(farmer->trips, 0);
    EXPECT_EQ(fineCellOf(farmer.get()), std::make_pair(71, 65)) << "on the town hall's last column";
    ASSERT_NE(farmer->getAvatar(), nullptr);
    EXPECT_EQ(farmer->getAvatar()->getAvatarName(), "GOA_1");
    EXPECT_EQ(farmer->getAvatar()->getParent(), fine());
    farmer->destroy();
}

TEST_F(FarmerEagle, AFarmerVisitsFourBuildingsThenLeavesAtTheTownHall) {
    placeFootprint<TownHallObject>(1, "TOW_1", 20, 20, 4, 4);
    placeFootprint<MapObject>(2, "BAR_1", 6, 6, 3, 3);
    placeFootprint<MapObject>(3, "RES_1", 34, 8, 3, 3);
    Farmer* farmer = Farmer::create(7);
    ASSERT_NE(farmer, nullptr);
    city()->addFarmer(farmer);
    // The city lets go of the farmer inside loop(), and the test still reads its trips afterwards
    // in the same pass. This reference keeps the object alive for that.
    engine::RefPtr<Farmer> held(farmer);

    std::vector<int> trips;
    std::vector<std::string> stops;
    int hallTicks = 0;
    int t = 0;
    // The limit turns a farmer that never leaves into a failed check below instead of an endless
    // loop.
    for (; t < 20000 && listedFarmer(farmer); ++t) {
        const int before = farmer->trips;
        farmer->loop();
        // The count goes up when the next stop is chosen, so `stop` already names the new
        // destination here.
        if (farmer->trips != before) {
            trips.push_back(farmer->trips);
            stops.push_back(farmer->stop.type);
        }
        if (farmer->trips == 5 && farmer->getCurrentAction() == Farmer::kWorking) ++hallTicks;
    }
    ASSERT_FALSE(listedFarmer(farmer)) << "removed in the end";
    EXPECT_EQ(trips, std::vector<int>({1, 2, 3, 4, 5}));
    ASSERT_EQ(stops.size(), 5u);
    // Which buildings the first four trips choose is left to chance; the test only asks that each
    // has one.
    for (size_t i = 0; i < 4; ++i) EXPECT_NE(stops[i], "") << "trip " << i + 1;
    EXPECT_EQ(stops[4], "TOW_1") << "the fifth goes home";
    // The wait at the hall is 240 ticks, not the 100 idle ticks a new farmer starts with.
    EXPECT_EQ(hallTicks, 240) << "it works its idle ticks at the hall before it goes";
}

TEST_F(FarmerEagle, AFarmerOfACityWithoutBuildingsStaysWhereItIs) {
    placeFootprint<TownHallObject>(1, "TOW_1", 20, 20, 4, 4);
    engine::RefPtr<Farmer> farmer(Farmer::create(7));
    // The city is emptied only after the farmer has been created at its town hall, so it then has
    // nowhere to go.
    testing_support::setCity({});
    const auto start = fineCellOf(farmer.get());
    testing_support::LogCapture log;
    for (int t = 0; t < 400; ++t) farmer->loop();
    EXPECT_EQ(fineCellOf(farmer.get()), start);
    EXPECT_FALSE(farmer->mover.moving);
    // With no buildings to choose from, the farmer must not ask for a random number from an empty
    // range, and no message about one may be logged.
    EXPECT_FALSE(log.contains("randomBetween"));
    farmer->destroy();
}

TEST_F(FarmerEagle, DuringAnAttackAFarmerGoesAmongTheDefendersBuildings) {
    placeFootprint<TownHallObject>(1, "TOW_1", 2, 2, 4, 4); // the player's own: not in the battle
    GameDataMgr::gameState = 1;
    battleBuilding("TOW_1", BattleObject::KIND_TOWN_HALL, 20, 20, 4, 4);
    battleBuilding("BAR_1", BattleObject::KIND_BUILDING, 6, 6, 3, 3);
    battleBuilding("DEF_1", BattleObject::KIND_DEFENCE, 10, 30, 3, 3);
    battleBuilding("WAL_1", BattleObject::KIND_WALL, 12, 12, 1, 1);
    battleBuilding("STO_1", BattleObject::KIND_RESOURCE, 30, 10, 3, 3);
    battleBuilding("TRA_1", BattleObject::KIND_TRAP, 14, 14, 1, 1);
    engine::RefPtr<Farmer> farmer(Farmer::create(7));
    ASSERT_TRUE(farmer);
    // The defender's hall at cell 20 gives 60; the player's own at cell 2 would give 6, so the
    // value tells which hall was taken.
    EXPECT_EQ(farmer->homeX, 60) << "the defender's town hall";

    struct Case {
        int trips;
        int draw;
        const char* type;
    };
    // The hall, the wall and the trap are no targets for a random trip, which leaves three
    // buildings in list order for the draws 0 to 2. Up to four trips a building is drawn; from
    // five on the answer is the town hall, whatever the draw.
    const Case cases[] = {
        {0, 0, "BAR_1"}, {0, 1, "DEF_1"}, {0, 2, "STO_1"}, {4, 2, "STO_1"}, {5, 0, "TOW_1"}, {9, 0, "TOW_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.trips << " trips, draw " << c.draw);
        farmer->trips = c.trips;
        draws.use({c.draw});
        const std::optional<StopBuilding> next = farmer->getRandomHouse();
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->type, c.type);
        EXPECT_EQ(farmer->trips, c.trips) << "an attack counts no trips";
        if (c.trips <= 4) {
            // The upper bound is exclusive, so asking for 0 to 3 picks one of exactly three
            // buildings.
            EXPECT_EQ(draws.asked, (std::vector<std::pair<int, int>>{{0, 3}}));
        }
    }
    const std::optional<StopBuilding> hall = farmer->getTowHall();
    ASSERT_TRUE(hall.has_value());
    // The hall's position comes back in city cells, unlike homeX, which is 60 for the same
    // building.
    EXPECT_EQ(std::make_pair(hall->x, hall->y), std::make_pair(20, 20));
    farmer->destroy();
}

TEST_F(FarmerEagle, AFreshFarmerTriplesItsSpeedAndHeadsHome) {
    struct Case {
        int gameState;
        int tripsAfter;
    };
    // Hurrying home puts the farmer at five trips. In the own city choosing the hall counts as one
    // more and gives 6; during an attack trips are not counted and it stays at 5.
    const Case cases[] = {{0, 6}, {1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameState);
        testing_support::setCity({});
        placeFootprint<TownHallObject>(1, "TOW_1", 20, 20, 4, 4);
        placeFootprint<MapObject>(2, "BAR_1", 6, 6, 3, 3);
        // The battle list outlives a pass of this loop, so it is emptied before the case adds its
        // own town hall.
        BattleMgr::getInstance()->getBattleData()->clearAllObj();
        GameDataMgr::gameState = c.gameState;
        if (c.gameState == 1) battleBuilding("TOW_1", BattleObject::KIND_TOWN_HALL, 20, 20, 4, 4);
        engine::RefPtr<Farmer> farmer(Farmer::create(7));
        ASSERT_TRUE(farmer);
        farmer->fresh = true;
        const auto start = fineCellOf(farmer.get());
        farmer->loop();
        EXPECT_FALSE(farmer->fresh);
        // Three times the usual 70. The flag is cleared on the same tick, so the speed is not
        // tripled again on the next one.
        EXPECT_EQ(farmer->speed, 210);
        EXPECT_EQ(farmer->trips, c.tripsAfter);
        EXPECT_EQ(farmer->idleTicks, 3);
        EXPECT_EQ(farmer->stop.type, "TOW_1");
        EXPECT_EQ(fineCellOf(farmer.get()), start) << "nothing else moves on that tick";
        farmer->destroy();
    }
}

// ---- the eagle ---------------------------------------------------------------------------------

TEST_F(FarmerEagle, AnEagleCrossesFromItsDrawnEdgeToTheOppositeOne) {
    struct Case {
        int side;
        int from;
        int to;
        std::pair<int, int> start;
        std::pair<int, int> end;
    };
    // The draws are the side, the place along it and the place along the opposite side. Side 1
    // starts at y 0 and ends at y 131, side 3 runs the other way, and side 2 goes from x 131 to x
    // 0. The fine grid's last index is 131.
    const Case cases[] = {
        {1, 40, 90, {40, 0}, {90, 131}},
        {2, 10, 120, {131, 10}, {0, 120}},
        {3, 130, 0, {130, 131}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        draws.use({c.side, c.from, c.to});
        Eagle* eagle = Eagle::create(4);
        ASSERT_NE(eagle, nullptr);
        EXPECT_EQ(draws.asked.front(), std::make_pair(1, 4)) << "side 4 is never drawn";
        EXPECT_EQ(eagle->startSide, c.side);
        EXPECT_EQ(eagle->speed, 80);
        EXPECT_EQ(fineCellOf(eagle), c.start);
        EXPECT_TRUE(eagle->mover.moving);
        ASSERT_NE(eagle->getAvatar(), nullptr);
        EXPECT_EQ(eagle->getAvatar()->getAvatarName(), "eagle");
        EXPECT_EQ(eagle->getAvatar()->getSheetCount(), 2);
        EXPECT_EQ(eagle->getAvatar()->getAction(), Avatar::RUN) << "it flies off flapping";
        city()->addEagle(eagle);
        // Keeps the eagle readable after the city has removed it, since its last cell is checked
        // after the loop.
        engine::RefPtr<Eagle> held(eagle);
        std::pair<int, int> last;
        int t = 0;
        for (; t < 20000 && listedEagle(eagle); ++t) {
            last = fineCellOf(eagle);
            eagle->loop();
        }
        EXPECT_FALSE(listedEagle(eagle)) << "removed where it lands";
        EXPECT_EQ(fineCellOf(eagle), c.end);
    }
    // Asked directly, because no created eagle ever starts on side 4.
    EXPECT_EQ(Eagle::oppositeSide(4), 2);
}

TEST_F(FarmerEagle, AGlidingEagleFlapsEverySeventyTicks) {
    // Almost a full diagonal, so that the flight is long enough for several glides.
    draws.use({1, 0, 130});
    engine::RefPtr<Eagle> eagle(Eagle::create(4));
    ASSERT_TRUE(eagle);
    EXPECT_EQ(eagle->getAvatar()->getRepeatLimit(), 2) << "a flap is two runs of its frames";
    // The ticks it glides between two flaps: the 70th gliding tick starts the next flap.
    std::vector<int> glides;
    int gliding = 0;
    bool wasGliding = false;
    // The action is read after each tick, and the tick that starts a flap already reads as RUN. A
    // full glide therefore shows 69 idle readings, and the one added makes 70. The flapping at
    // take-off is not counted, nor is a last glide cut short by the landing.
    for (int t = 1; t <= 600 && eagle->mover.moving; ++t) {
        eagle->loop();
        const bool glidingNow = eagle->getAvatar()->getAction() == Avatar::IDLE;
        if (glidingNow) ++gliding;
        if (!glidingNow && wasGliding) {
            glides.push_back(gliding + 1);
            gliding = 0;
        }
        wasGliding = glidingNow;
    }
    // Without this check an eagle that never glided would pass, because the comparison below would
    // be between two empty lists.
    ASSERT_GE(glides.size(), 2u);
    EXPECT_EQ(glides, std::vector<int>(glides.size(), 70));
    eagle->destroy();
}

} // namespace
