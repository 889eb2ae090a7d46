// The city controller with no screens installed (the neutral views): a state switch still stores
// the state, resets the battle and the city and loads the place's background, and nothing is
// shown.
#include "support/DialogStage.h"

#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/GameViews.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/RangeMap.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "support/CityData.h"

#include <vector>

namespace {

using namespace GameState;

class CityWithoutScreens : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        removeGameViews();
        data = GameDataMgr::getInstance();
        MapMgr::getInstance()->initMap();
        shown = screen->getChildrenCount();
        city = CityMgr::getInstance();
        city->init();
        map = dynamic_cast<CityMap*>(MapMgr::getInstance()->getCityMap());
        ASSERT_NE(map, nullptr);
    }

    // What the screens would hold: nothing was made, and the game screen holds no more than
    // `shown`, what the stage and the map put there.
    void expectNothingShown() const {
        EXPECT_FALSE(CityHudView::isInstalled());
        EXPECT_EQ(screen->getChildrenCount(), shown);
        if (CityScreens* screens = CityScreens::getCurInstance()) {
            EXPECT_EQ(screens->getLoadingGui(), nullptr);
            EXPECT_EQ(screens->getCityGUITopRight(), nullptr);
            EXPECT_EQ(screens->getChatGui(), nullptr);
            EXPECT_EQ(screens->getServerNotification(), nullptr);
            EXPECT_EQ(screens->getShopGUI(), nullptr);
            EXPECT_EQ(screens->getFriendGui(), nullptr);
            EXPECT_EQ(screens->getDropGoatButton(), nullptr);
        }
    }

    GameDataMgr* data = nullptr;
    CityMgr* city = nullptr;
    CityMap* map = nullptr;
    size_t shown = 0;
};

TEST_F(CityWithoutScreens, EachStateDoesItsOwnPartAndShowsNothing) {
    struct Case {
        const char* name;
        int previous;
        int state;
        int kind;          // the background after (6 before)
        bool battleReset;  // BattleMgr::resetData
        bool cityReset;    // the city's buildings let go
        float holy;        // what the world map took along of the god altar (-1 before)
        bool rangeActive;  // the range map's flag after
        int battleState;   // the battle manager's pending mode after (3 before)
        int citiesSaved;   // the clan war kept the own city
        bool clanWarShown; // the clan-war map still up
        bool deselected;   // the map's selected building let go
    };
    const std::vector<Case> cases = {
        {"own city from an attack", kAttack, kOwnCity, CityMap::kHomeCity, false, false, -1, true, 3, 0, true, false},
        {"attack", kOwnCity, kAttack, 6, true, false, -1, true, 3, 0, true, false},
        {"visit from the world map", kWorldMap, kVisit, CityMap::kHomeCity, false, false, -1, true, 3, 0, true, false},
        {"replay", kOwnCity, kReplay, 6, true, false, -1, true, 3, 0, true, false},
        {"single-player map", kOwnCity, kSinglePlayer, CityMap::kSinglePlayerMap, true, false, -1, true, 3, 0, true,
         false},
        {"layout editing", kOwnCity, kLayoutEditing, 6, false, false, -1, true, 3, 0, true, true},
        {"world map", kOwnCity, kWorldMap, CityMap::kWorldMap, false, true, 300, false, kResultShown, 0, true, false},
        {"island attack", kOwnCity, kIsland, CityMap::kIsland, true, false, -1, true, 3, 0, true, false},
        {"clan-war map from home", kOwnCity, kClanWarMap, 6, false, true, -1, true, 3, 1, true, false},
        {"scouting", kClanWarMap, kScouting, CityMap::kDungeon, false, false, -1, true, 3, 0, false, false},
        {"clan-war attack", kScouting, kClanWarAttack, CityMap::kDungeon, true, false, -1, true, 3, 0, false, false},
        {"clan-war replay", kClanWarMap, kClanWarReplay, CityMap::kDungeon, true, false, -1, true, 3, 0, false, false},
        {"going home: only stored", kAttack, kGoingHome, 6, false, false, -1, true, 3, 0, true, false},
    };
    expectNothingShown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleMgr* battle = BattleMgr::getInstance();
        battle->setTick(250);
        battle->stars = 2;
        battle->battleState = 3;
        testing_support::setCity({});
        auto* altar = engine::create<KQBarrack>();
        altar->type = "KQB_3";
        altar->hitPointsAtMark = 300;
        altar->maxHitPoints = 300;
        altar->markTime = Utility::getCurTime();
        altar->retain(); // the list takes this reference over
        data->addToList(altar);
        engine::RefPtr<MapObject> selected(engine::create<MapObject>());
        map->setSelectedBuilding(selected.get());
        map->loadResMapByType(6, false);
        MapMgr::getInstance()->getRangeMap()->setActive(true);
        WorldMapMgr::getInstance()->holyHitPoints = -1;
        ClanWarMgr::destroyInstance();
        ClanWarMgr::getInstance()->setMapShown(true);
        MapMgr::speed = 2;
        GameDataMgr::gameState = c.previous;
        // The selection's own dialog is the map's, not the city's.
        shown = screen->getChildrenCount();

        city->setState(c.state);

        EXPECT_EQ(GameDataMgr::gameState, c.state);
        EXPECT_EQ(city->getPreviousState(), c.previous);
        EXPECT_EQ(MapMgr::speed, 1);
        EXPECT_EQ(map->getResMapType(), c.kind);
        EXPECT_EQ(battle->getTick() == 0 && battle->stars == 0, c.battleReset);
        EXPECT_EQ(data->getBuildingList().empty(), c.cityReset);
        EXPECT_FLOAT_EQ(WorldMapMgr::getInstance()->holyHitPoints, c.holy);
        EXPECT_EQ(MapMgr::getInstance()->getRangeMap()->isActive(), c.rangeActive);
        EXPECT_EQ(battle->battleState, c.battleState);
        EXPECT_EQ(ClanWarMgr::getInstance()->getSavedCities(), c.citiesSaved);
        EXPECT_EQ(ClanWarMgr::getInstance()->isMapShown(), c.clanWarShown);
        EXPECT_EQ(map->getSelectedBuilding() == nullptr, c.deselected);
        expectNothingShown();
    }
}

} // namespace
