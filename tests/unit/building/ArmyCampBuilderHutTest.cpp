// Army camps, the army manager object and builder huts as the player meets them: a camp's sign,
// fire, label, rows and what it houses; the army page's title; what the next hut costs, buying
// it for G, and a hut's labels.
#include "support/AnalyticsRecorder.h"
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/SentPackets.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/MapObject/StatusBuilding.h"
#include "Game/GUIs/City/CityGUITopCenter.h"
#include "Game/GUIs/Train/ArmyManagerGUI.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/ArmyManagerObject.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr long long kNow = 1700000000;

// Records what the huts ask of the G spending; spending itself stays the real one.
class ProbeCity : public CityMgr {
public:
    int useG(int amount) override {
        asked.push_back(amount);
        return CityMgr::useG(amount);
    }
    std::vector<int> asked;
};

class ArmyCampBuilderHut : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        CityMgr::destroyInstance();
        city = CityMgr::makeInstanceAs<ProbeCity>();
        analytics = testing_support::AnalyticsRecorder::install();
        map = testing_support::stageCityMapOn(screen, 1760, 880, 880, 20, 10);
        // Made first: a new player state starts outside the own city.
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        Utility::setCurTime(kNow);
        testing_support::recordCommands(sent);
        testing_support::useConfig(
            {{"BuilderHut.json", R"({"BDH_1": {"1": {"coin": 11, "hitpoints": 250, "width": 2, "height": 2},
                "2": {"coin": 22, "hitpoints": 260, "width": 2, "height": 2}, "3": {"coin": 33},
                "4": {"coin": 44}, "5": {"coin": 55}, "6": {"coin": 66}, "7": {"coin": 77}, "8": {"coin": 88}}})"},
             {"ArmyCamp.json", R"({"AMC_1": {
                "1": {"capacity": 20, "hitpoints": 250, "elixir": 250, "buildTime": 300, "width": 5, "height": 5},
                "2": {"capacity": 30, "hitpoints": 270, "elixir": 2500, "darkElixir": 7, "buildTime": 900,
                      "townHallLevelRequired": 2, "width": 5, "height": 5},
                "3": {"capacity": 35, "hitpoints": 290, "elixir": 10000, "buildTime": 3600, "width": 5, "height": 5}}})"},
             {"TroopBase.json", R"({"ARM_1": {"housingSpace": 1}, "ARM_3": {"housingSpace": 5}})"},
             {"BuildCap.json", R"({"AMC_1": 3, "BDH_1": 5})"}});
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    ArmyCampObject* camp(int id, int level, int state = 2) {
        auto* c = testing_support::addObject<ArmyCampObject>(id, "AMC_1", state, level);
        c->posX = 10;
        c->posY = 10;
        c->loadConfigData();
        return c;
    }
    // `owned` huts of the player, and a new one from the shop.
    BuilderHutObject* newHutWith(int owned) {
        testing_support::setCity({});
        for (int i = 0; i < owned; ++i) testing_support::addObject<BuilderHutObject>(60 + i, "BDH_1");
        auto* hut = new BuilderHutObject();
        hut->id = 90;
        hut->type = "BDH_1";
        hut->level = 1;
        hut->state = MapObject::kStateNotPlaced;
        hut->posX = 30;
        hut->posY = 30;
        hut->loadConfigData();
        held.reset(hut);
        hut->release();
        return hut;
    }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }

    ProbeCity* city = nullptr;
    testing_support::AnalyticsRecorder* analytics = nullptr;
    CityMap* map = nullptr;
    std::vector<int> sent;
    engine::RefPtr<BuilderHutObject> held;
};

// ---- builder huts ------------------------------------------------------------------------------

TEST_F(ArmyCampBuilderHut, TheNextHutCostsTheRecordOneAboveTheHutsOwnedUntilFiveThenTheRecordOfTheCount) {
    const struct {
        int owned;
        int coin;
    } cases[] = {{0, 11}, {1, 22}, {2, 33}, {3, 44}, {4, 55}, {5, 55}, {6, 66}, {7, 77}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        BuilderHutObject* hut = newHutWith(c.owned);
        EXPECT_EQ(hut->costG, c.coin);
        EXPECT_EQ(hut->nextHut.coin, c.coin);
        // Nothing but G, no time, no town-hall level; the footprint of its own level.
        EXPECT_EQ(hut->costGold + hut->costElixir + hut->costDarkElixir, 0);
        EXPECT_EQ(hut->duration, 0);
        EXPECT_EQ(hut->townHallLevelRequired, 0);
        EXPECT_EQ(hut->width, 2);
        EXPECT_EQ(hut->hitPoints, 250);
        EXPECT_EQ(hut->firstHut.coin, 11);
    }
}

TEST_F(ArmyCampBuilderHut, AHutIsBoughtForGAndStandsAtOnceOrTheShortfallIsOffered) {
    const struct {
        const char* name;
        long long g;
        bool bought;
    } cases[] = {{"too little G", 32, false}, {"just enough", 33, true}, {"plenty", 500, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BuilderHutObject* hut = newHutWith(2);
        data()->setMoney("coin", c.g);
        city->asked.clear();
        analytics->designEvents.clear();
        sent.clear();
        hut->upgrade();
        const std::string bought = "RESOURCE|RESOURCE_G|EVENT_RESOURCE_USE|ACTION_BUY_BUILDER|33|AREA_TH_LEVEL_";
        const bool logged = std::find(analytics->designEvents.begin(), analytics->designEvents.end(), bought) !=
                            analytics->designEvents.end();
        if (c.bought) {
            EXPECT_EQ(hut->state, MapObject::kStateNormal) << "no time to wait";
            EXPECT_EQ(data()->getMoney("coin"), c.g - 33);
            EXPECT_EQ(sentCount(city_cmd::PLACE_BUILDING), 1);
            EXPECT_TRUE(logged);
            EXPECT_EQ(hut->builderIndex, 0);
            EXPECT_EQ(data()->getBuilding(90), hut);
        } else {
            EXPECT_EQ(city->asked, std::vector<int>{33}) << "the G spending offers what is missing";
            EXPECT_EQ(hut->state, MapObject::kStateNotPlaced);
            EXPECT_EQ(data()->getMoney("coin"), c.g);
            EXPECT_EQ(sentCount(city_cmd::PLACE_BUILDING), 0);
            EXPECT_FALSE(logged);
        }
    }
}

TEST_F(ArmyCampBuilderHut, ASelectedHutShowsItsNameButNoLevel) {
    BuilderHutObject* hut = testing_support::addObject<BuilderHutObject>(60, "BDH_1");
    hut->posX = 8;
    hut->posY = 8;
    hut->loadConfigData();
    hut->loadAvatar();
    hut->addToCity();
    ASSERT_NE(hut->nameLabel, nullptr);
    ASSERT_NE(hut->levelLabel, nullptr);
    for (bool asked : {true, false}) {
        SCOPED_TRACE(asked);
        hut->effectDeselect();
        hut->effectSelect(asked);
        EXPECT_TRUE(hut->nameLabel->isVisible());
        EXPECT_FALSE(hut->levelLabel->isVisible());
    }
}

// ---- army camps --------------------------------------------------------------------------------

TEST_F(ArmyCampBuilderHut, ACampTakesItsLevelsCapacityAndTheNextLevelsPrices) {
    const struct {
        int level;
        int capacity;
        int elixir;
        int darkElixir;
        long long duration;
        int townHall;
    } cases[] = {{1, 20, 2500, 7, 900, 2}, {2, 30, 10000, 0, 3600, 0}, {3, 35, 10000, 0, 3600, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        testing_support::setCity({});
        ArmyCampObject* a = camp(5, c.level);
        EXPECT_EQ(a->armyCamp.capacity, c.capacity);
        EXPECT_EQ(a->costElixir, c.elixir);
        EXPECT_EQ(a->costDarkElixir, c.darkElixir);
        EXPECT_EQ(a->duration, c.duration);
        EXPECT_EQ(a->townHallLevelRequired, c.townHall);
        EXPECT_EQ(a->costGold + a->costG, 0);
        EXPECT_EQ(a->maxArmyCamp.capacity, 35);
        EXPECT_EQ(data()->getTotalTroopCapacity(), c.capacity);
    }
}

TEST_F(ArmyCampBuilderHut, OnlyStandingCampsHouseTroops) {
    const struct {
        int state;
        int total;
    } cases[] = {{MapObject::kStateNormal, 50},
                 {MapObject::kStateUpgrading, 50},
                 {MapObject::kStateBuilding, 20},
                 {MapObject::kStateRuined, 20},
                 {MapObject::kStateNotPlaced, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        testing_support::setCity({});
        camp(5, 1);
        camp(6, 2, c.state);
        EXPECT_EQ(data()->getTotalTroopCapacity(), c.total);
    }
}

TEST_F(ArmyCampBuilderHut, TheFullSignShowsOnEveryCampWhenTheHousingIsUsedUp) {
    ArmyCampObject* first = camp(5, 1);
    ArmyCampObject* second = camp(6, 2);
    ArmyCampObject* building = camp(7, 1, MapObject::kStateBuilding);
    for (ArmyCampObject* a : {first, second, building}) {
        a->loadAvatar();
        a->addToCity();
        ASSERT_NE(a->fullSign, nullptr);
        EXPECT_FALSE(a->fullSign->isVisible()) << "hidden until the army is full";
        EXPECT_EQ(a->fullSign->getParent(), a);
        ASSERT_NE(a->fullSign->label, nullptr);
        EXPECT_EQ(a->fullSign->label->getString(), localizedText("STATUS_FULL"));
    }
    // 20 + 30 standing: five wizards take 25 of it.
    const struct {
        const char* name;
        std::vector<TroopStruct> army;
        bool full;
    } cases[] = {
        {"room left", {{"ARM_1", 49, 1}}, false},
        {"exactly full", {{"ARM_1", 25, 1}, {"ARM_3", 5, 1}}, true},
        {"over full", {{"ARM_1", 51, 1}}, true},
        {"empty", {}, false},
    };
    CityGUITopCenter* hud = CityGUITopCenter::create();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data()->setTroopList(std::vector<TroopStruct>(c.army));
        hud->updateTotalTroop();
        for (ArmyCampObject* a : {first, second}) EXPECT_EQ(a->fullSign->isVisible(), c.full);
        EXPECT_FALSE(building->fullSign->isVisible()) << "a camp being built is no camp of the army yet";
    }
    first->setStatusFull(false);
    EXPECT_FALSE(first->fullSign->isVisible());
    first->setStatusFull(true);
    EXPECT_TRUE(first->fullSign->isVisible());
}

TEST_F(ArmyCampBuilderHut, TheCampFireBurnsByLevel) {
    const struct {
        int level;
        const char* name;
        int frames;
        float x;
        float y;
    } cases[] = {
        {1, "armycam_1", 5, 0, 30},
        {2, "armycam_2", 5, 0, 45},
        {5, "armycam_2", 5, 0, 45},
        {6, "armycamp_puplefire", 15, 8, 43},
        {7, "armycamp_puplefire", 15, 10, 43},
        {8, "armycamp_puplefire", 15, 4, 43},
        {9, "armycamp_puplefire", 15, 0, 0},
        {12, "armycamp_puplefire", 15, 0, 0},
    };
    MapMgr::scale = 0.5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const ArmyCampObject::CampFire fire = ArmyCampObject::campFireFor(c.level);
        EXPECT_STREQ(fire.name, c.name);
        EXPECT_EQ(fire.frames, c.frames);
        EXPECT_EQ(fire.x, c.x);
        EXPECT_EQ(fire.y, c.y);

        testing_support::setCity({});
        ArmyCampObject* a = camp(5, 1);
        a->level = c.level;
        a->loadAvatar();
        a->addToCity();
        ASSERT_NE(a->campFire, nullptr);
        EXPECT_EQ(a->campFire->getName(), c.name);
        EXPECT_EQ(a->campFire->getParent(), a);
        const engine::Vec2 centre = a->ground ? a->ground->getPosition() : engine::Vec2(0, 0);
        EXPECT_EQ(a->campFire->getPosition(), centre + engine::Vec2(c.x * 0.5f, c.y * 0.5f));
        ASSERT_NE(a->avatar, nullptr);
        EXPECT_EQ(a->avatar->getZOrder(), 3);
        EXPECT_EQ(a->avatar->getVertexZ(), -9.f);
        EXPECT_EQ(a->campFire->getVertexZ(), -9.f);
        a->destroy();
        EXPECT_EQ(a->campFire, nullptr);
    }
}

TEST_F(ArmyCampBuilderHut, ASelectedCampNamesItsHousingAndItsRowsShowTheCapacity) {
    ArmyCampObject* a = camp(5, 1);
    camp(6, 2);
    data()->setTroopList({{"ARM_1", 12, 1}});
    a->loadAvatar();
    a->addToCity();
    a->effectSelect(true);
    ASSERT_NE(a->nameLabel, nullptr);
    EXPECT_EQ(a->nameLabel->getString(), localizedText("AMC_1") + " (12/50)");
    EXPECT_EQ(ArmyCampObject::nameLabelText("Camp", 0, 0), "Camp (0/0)");

    BuildingInfoGUI* info = BuildingInfoGUI::getInstance();
    info->setBuilding(a, 0);
    a->addInfo();
    ASSERT_EQ(info->getRows().size(), 2u);
    EXPECT_EQ(info->getRows()[0].icon, "Hitpoints_Icon");
    EXPECT_EQ(info->getRows()[0].value, 250);
    EXPECT_EQ(info->getRows()[1].icon, "TroopCapacity_Icon");
    EXPECT_EQ(info->getRows()[1].value, 12);
    EXPECT_EQ(info->getRows()[1].extra, "/50");
}

TEST_F(ArmyCampBuilderHut, TheUpgradeScreenShowsOneRowPerStatWithWhatTheNextLevelAdds) {
    const struct {
        int level;
        const char* hitpoints;
        int capacity;
        const char* capacityExtra;
    } cases[] = {{1, "/290 +20", 20, "/35 +10"}, {2, "/290 +20", 30, "/35 +5"}};
    const int hitpointsOf[] = {0, 250, 270, 290};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        testing_support::setCity({});
        ArmyCampObject* a = camp(5, c.level);
        BuildingInfoGUI* info = BuildingInfoGUI::getInstance();
        info->setBuilding(a, 1);
        a->addInfoUpgrade();
        ASSERT_EQ(info->getRows().size(), 2u);
        EXPECT_EQ(info->getRows()[0].icon, "Hitpoints_Icon");
        EXPECT_EQ(info->getRows()[0].value, hitpointsOf[c.level]);
        EXPECT_EQ(info->getRows()[0].extra, c.hitpoints);
        EXPECT_EQ(info->getRows()[1].icon, "TroopCapacity_Icon");
        EXPECT_EQ(info->getRows()[1].value, c.capacity);
        EXPECT_EQ(info->getRows()[1].extra, c.capacityExtra);
    }
}

TEST_F(ArmyCampBuilderHut, ANewCampIsDrawnFlippedWithItsSignAQuarterUpItsHalfHeight) {
    engine::RefPtr<ArmyCampObject> fresh(new ArmyCampObject());
    fresh->release();
    EXPECT_EQ(fresh->id, 2) << "until the server gives its own";

    ArmyCampObject* a = camp(5, 1);
    a->loadAvatar();
    a->addToCity();
    ASSERT_NE(a->avatar, nullptr);
    EXPECT_EQ(a->avatar->getScaleX(), -1.f);
    ASSERT_NE(a->fullSign, nullptr);
    const engine::Vec2 centre = a->ground ? a->ground->getPosition() : engine::Vec2(0, 0);
    ASSERT_GT(a->bgSize.height, 0.f);
    EXPECT_EQ(a->fullSign->getPosition(), centre + engine::Vec2(0, a->bgSize.height / 8));
    // It stays there when the camp moves.
    a->setPosition(14, 12);
    const engine::Vec2 moved = a->ground ? a->ground->getPosition() : engine::Vec2(0, 0);
    EXPECT_EQ(a->fullSign->getPosition(), moved + engine::Vec2(0, a->bgSize.height / 8));
}

TEST_F(ArmyCampBuilderHut, AFinishedCampUpgradeRefreshesTheArmyCount) {
    CityGUITopCenter* hud = CityGUITopCenter::create();
    CityScreens::getInstance()->setCityGuiParts(nullptr, nullptr, nullptr, hud, nullptr);
    ArmyCampObject* a = camp(5, 1, MapObject::kStateUpgrading);
    data()->setTroopList({{"ARM_1", 25, 1}});
    const int before = hud->troopTotalUpdates;
    a->finishUpgrade(false);
    EXPECT_EQ(hud->troopTotalUpdates, before + 1);
    EXPECT_EQ(a->level, 2);
}

// ---- the army manager object -------------------------------------------------------------------

TEST_F(ArmyCampBuilderHut, TheArmyPageOpensTitledArmyManagerOnTheArmyScreen) {
    engine::RefPtr<ArmyManagerObject> army(ArmyManagerObject::create());
    army->showTrainDialog();
    TrainDialogGUI* dialog = TrainDialogGUI::getInstance();
    EXPECT_TRUE(dialog->isShowing());
    EXPECT_EQ(dialog->getBuilding(), static_cast<ObjectWithTrainDialog*>(army.get()));
    EXPECT_EQ(dialog->getTitle(), localizedText("L_ARMY_MANAGER"));
    EXPECT_EQ(army->getDialog(), ArmyManagerGUI::getInstane());
    EXPECT_NE(army->getDialog(), nullptr);
    EXPECT_TRUE(army->isCloseAble());
    EXPECT_EQ(army->getTips(), "");
}

} // namespace
