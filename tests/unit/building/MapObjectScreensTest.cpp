// What the map objects tell the screens: through the building screens' view when the screens are
// there, nothing at all when they are not (the jobs run all the same), and the player state's
// notices for the head-up display once per change.
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/MessageBoxProbe.h"
#include "support/SentPackets.h"

#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataListener.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/Building/ObjectDialog.h"
#include "Game/GUIs/GameViews.h"
#include "Game/GUIs/Items/ReduceTimeGUI.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/StorageObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/BuildingInfoView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr long long kNow = 1700000000;

// Counts the notices of the player state the map objects give.
class NoticeCounter : public GameDataListener {
public:
    NoticeCounter() { GameDataMgr::getInstance()->addListener(this); }
    ~NoticeCounter() override { GameDataMgr::getInstance()->removeListener(this); }
    void onBuildersChanged() override { ++builders; }
    void onDarkElixirStorageBuilt() override { ++darkElixirStorages; }
    int builders = 0;
    int darkElixirStorages = 0;
};

class MapObjectScreens : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::recordCommands(sent);
        Utility::setCurTime(kNow);
        testing_support::giveCapacities(100000, 100000, 10000);
        data()->setMoney({{"gold", 50000}, {"elixir", 50000}, {"darkElixir", 500}, {"coin", 1000}});
        GameDataMgr::gameState = GameState::kOwnCity;
        testing_support::addObject<MapObject>(1, "TOW_1", 2, 5);
        testing_support::addObject<BuilderHutObject>(50, "BDH_1");
        object = testing_support::addObject<MapObject>(7, "BAR_1", 2, 1);
        object->maxLevel = 5;
        object->duration = 3600;
        object->costElixir = 1000;
        object->townHallLevelRequired = 3;
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }

    MapObject* object = nullptr;
    std::vector<int> sent;
};

// Without the screens a tap, the information and upgrade buttons and the time items open
// nothing and no bar is held, while the job itself starts and ends as ever.
TEST_F(MapObjectScreens, WithoutTheScreensNothingOpensAndTheJobsRunAllTheSame) {
    removeGameViews();
    object->setSelected(true);
    EXPECT_FALSE(object->holdsObjectBar());
    EXPECT_EQ(object->getObjectDialog(), nullptr);
    EXPECT_EQ(ObjectDialog::getCurInstance(), nullptr) << "no bar made";

    object->infoBuilding(nullptr, 0);
    object->upgrade(nullptr, 0);
    EXPECT_EQ(BuildingInfoGUI::getCurInstance(), nullptr) << "no information screen made";

    object->upgrade();
    EXPECT_EQ(object->state, MapObject::kStateUpgrading);
    EXPECT_EQ(sentCount(city_cmd::UPGRADE), 1);
    EXPECT_EQ(data()->getMoney("elixir"), 49000);
    object->reduceTime(nullptr, 0);
    EXPECT_EQ(ReduceTimeGUI::getCurInstance(), nullptr) << "no time items offered";

    data()->setMoney("elixir", 0);
    MapObject* poorer = testing_support::addObject<MapObject>(8, "BAR_1", 2, 1);
    poorer->costElixir = 1000;
    poorer->upgrade();
    EXPECT_EQ(BuyResDialog::getCurInstance(), nullptr) << "no shortfall offer";
    EXPECT_FALSE(testing_support::shownMessageBox().showing);

    object->finishUpgrade(false);
    EXPECT_EQ(object->state, MapObject::kStateNormal);
    EXPECT_EQ(object->level, 2);
}

// With the screens, the bar an object opens is the bar there is; another object taking it over
// leaves it open when the first lets go, and a bar made anew is no longer the first one's.
TEST_F(MapObjectScreens, AnObjectHoldsTheBarItOpenedWhileThatBarLasts) {
    MapObject* other = testing_support::addObject<MapObject>(8, "BAR_1", 2, 1);
    object->showInfo(true);
    ASSERT_NE(ObjectDialog::getCurInstance(), nullptr);
    EXPECT_EQ(object->getObjectDialog(), ObjectDialog::getCurInstance());
    EXPECT_EQ(BuildingInfoView::get().currentObjectBar(), static_cast<void*>(ObjectDialog::getCurInstance()));
    EXPECT_EQ(ObjectDialog::getCurInstance()->getMapObject(), object);

    other->showInfo(true);
    EXPECT_EQ(ObjectDialog::getCurInstance()->getMapObject(), other);
    object->showInfo(false);
    EXPECT_FALSE(object->holdsObjectBar());
    EXPECT_EQ(ObjectDialog::getCurInstance()->getMapObject(), other) << "the bar is the other one's to close";

    ObjectDialog::destroyInstance();
    EXPECT_FALSE(other->holdsObjectBar()) << "a bar gone is held by nobody";
    EXPECT_EQ(other->getObjectDialog(), nullptr);
}

// The builders' notice comes once for each change of the builders a job makes.
TEST_F(MapObjectScreens, TheBuildersNoticeComesOncePerChange) {
    const struct {
        const char* name;
        std::function<void(MapObject*)> act;
        int notices;
    } cases[] = {
        {"an upgrade starts", [](MapObject* o) { o->upgrade(); }, 1},
        {"a job of no time starts and ends",
         [](MapObject* o) {
             o->duration = 0;
             o->upgrade();
         },
         2},
        {"a job ends",
         [](MapObject* o) {
             o->upgrade();
             o->finishUpgrade(false);
         },
         2},
        {"an upgrade is cancelled",
         [](MapObject* o) {
             o->upgrade();
             o->doCancelUpgrade();
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        object->canShowInfo = false;
        NoticeCounter counter;
        c.act(object);
        EXPECT_EQ(counter.builders, c.notices);
    }
}

// Only the end of the dark-elixir storage's construction tells that it is built.
TEST_F(MapObjectScreens, TheDarkElixirStorageIsToldBuiltOnceConstructed) {
    const struct {
        const char* name;
        const char* code;
        int state;
        int notices;
    } cases[] = {
        {"constructed", "STO_3", MapObject::kStateBuilding, 1},
        {"upgraded", "STO_3", MapObject::kStateUpgrading, 0},
        {"a gold storage constructed", "STO_1", MapObject::kStateBuilding, 0},
    };
    int id = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StorageObject* store = testing_support::addObject<StorageObject>(++id, c.code, c.state);
        store->loadConfigData();
        NoticeCounter counter;
        store->finishUpgrade(false);
        EXPECT_EQ(counter.darkElixirStorages, c.notices);
    }
}

} // namespace
