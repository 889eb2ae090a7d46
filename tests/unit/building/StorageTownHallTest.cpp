// Storages show how full they are and top the tutorial's stock up; the town hall's flames and
// clan badge follow its level and rank, and the end of its upgrade opens what the new level
// brings: the second tutorial or the gift dialog, the events' refreshes and the features.
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/TopClanMgr.h"
#include "support/TournamentBrackets.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/StorageObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Base of the event windows and production times below, which are set as offsets from it.
constexpr long long kNow = 1700000000;

// Besides the dialogs this stage puts up a city map. Much of what the tests touch is static or a
// singleton, so SetUp and TearDown both bring it back to a known state.
class StorageTownHall : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::useConfig({});
        map = testing_support::stageCityMapOn(screen, 1760, 880, 880, 20, 10);
        // The lambda writes into this fixture's list, so TearDown has to take it off before the
        // fixture is gone.
        ServerCommunication::sendObserver = [this](const CPacket& p) { sent.push_back(p.getCommandId()); };
        Utility::setCurTime(kNow);
        GameDataMgr::getInstance(); // made before the state is set: making it sets -1
        GameDataMgr::gameState = 0;
        // The dialog, the clan list and the tutorial live longer than one test, so they are
        // cleared at the start as well as at the end.
        UpgradeTHGiftDialog::destroyInstance();
        TopClanMgr::getInstance()->clanList.clear();
        TutorialMgr::getInstance()->setDoing(false);
        CityMgr::getInstance()->initCityGui();
        // Saved before closing, since the windows are static settings shared with other tests.
        // With all of them closed, the end of a town hall's upgrade asks for no event unless a
        // test opens them.
        savedEvents = events();
        closeEvents();
    }
    void TearDown() override {
        setEvents(savedEvents);
        ServerCommunication::sendObserver = nullptr;
        // These two calls may still be waiting on the shared city manager after a town hall has
        // reached level 3 or 4. Left in the scheduler, they could run during a later test.
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        scheduler->unschedule(schedule_selector(CityMgr::openTresureHuntFeature), CityMgr::getInstance());
        scheduler->unschedule(schedule_selector(CityMgr::showLvInvestment), CityMgr::getInstance());
        UpgradeTHGiftDialog::destroyInstance();
        TopClanMgr::getInstance()->clanList.clear();
        TutorialMgr::getInstance()->setDoing(false);
        DialogStage::TearDown();
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }

    // The event windows this test opens and closes.
    struct Events {
        // The brace lists in events(), closeEvents() and openEvents() fill these fields by
        // position, so a new or moved field must be changed in all of them. The goat and maze
        // events have no level field.
        int roseStart, roseEnd, roseLevel, starStart, starEnd, starLevel, goatStart, goatEnd, mazeStart, mazeEnd,
            olympusStart, olympusEnd, olympusLevel, islandStart, islandEnd, islandLevel;
    };
    static Events events() {
        using E = EventConfig;
        return {E::roseEventStart,
                E::roseEventEnd,
                E::roseEventTownHallLevelRequire,
                E::vicStarStart,
                E::vicStarEnd,
                E::vicStarRequireTownHallLevel,
                E::goatEventStart,
                E::goatEventEnd,
                E::rockMazeStart,
                E::rockMazeEnd,
                E::olympusEventStart,
                E::olympusEventEnd,
                E::olympusTownHallLevelRequire,
                E::resIslandEventStart,
                E::resIslandEventEnd,
                E::resIslandTownHallLevelRequire};
    }
    // Writes every field back, so setEvents(events()) changes nothing; that is how the saved
    // windows are restored.
    static void setEvents(const Events& e) {
        using E = EventConfig;
        E::roseEventStart = e.roseStart;
        E::roseEventEnd = e.roseEnd;
        E::roseEventTownHallLevelRequire = e.roseLevel;
        E::vicStarStart = e.starStart;
        E::vicStarEnd = e.starEnd;
        E::vicStarRequireTownHallLevel = e.starLevel;
        E::goatEventStart = e.goatStart;
        E::goatEventEnd = e.goatEnd;
        E::rockMazeStart = e.mazeStart;
        E::rockMazeEnd = e.mazeEnd;
        E::olympusEventStart = e.olympusStart;
        E::olympusEventEnd = e.olympusEnd;
        E::olympusTownHallLevelRequire = e.olympusLevel;
        E::resIslandEventStart = e.islandStart;
        E::resIslandEventEnd = e.islandEnd;
        E::resIslandTownHallLevelRequire = e.islandLevel;
    }
    static void closeEvents() { setEvents({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}); }
    static void openEvents() {
        // The windows reach 100 s to either side of kNow, so now lies well inside. The settings
        // are ints, and 1700000100 still fits.
        const int from = static_cast<int>(kNow - 100), to = static_cast<int>(kNow + 100);
        // The 1 in four places is the required town hall level, low enough for each level used
        // here.
        setEvents({from, to, 1, from, to, 1, from, to, from, to, from, to, 1, from, to, 1});
    }
    // Keeps the command ids from 7000 to 7999 in the order they were sent. Other commands that the
    // end of an upgrade may send are left out, so a test can compare the whole list.
    std::vector<int> sentEventRequests() const {
        std::vector<int> out;
        for (int c : sent)
            if (c >= 7000 && c < 8000) out.push_back(c);
        return out;
    }

    // A town hall at `level` in `state`, on the map with its pictures.
    TownHallObject* townHall(int level, int state = MapObject::kStateNormal) {
        // The id is always 1, so a test that needs several halls removes each from the player's
        // data before placing the next.
        return testing_support::placeObject<TownHallObject>(1, "TOW_1", 20, 20, state, level);
    }
    // The town hall's upgrade to `level` ends.
    TownHallObject* finishTownHallAt(int level) {
        // Placed one level lower and in the upgrading state, because finishing the upgrade is what
        // raises the level and opens its features.
        TownHallObject* hall = townHall(level - 1, MapObject::kStateUpgrading);
        hall->duration = 0;
        // Placing the hall may send commands too; only those of the finish are to be counted.
        sent.clear();
        hall->finishUpgrade(false);
        return hall;
    }

    CityMap* map = nullptr;
    std::vector<int> sent;
    Events savedEvents{};
};

TEST_F(StorageTownHall, AStorageShowsItsFillLevelInFourStages) {
    // Each stage includes its upper bound: 190 of 1000 is still stage 5 and 191 is already 6;
    // likewise 450 and 451, 750 and 751. A capacity of 0 gives stage 5 whatever the amount.
    const struct {
        const char* name;
        int amount, capacity, stage;
    } cases[] = {
        {"empty", 0, 1000, 5},    {"19 %", 190, 1000, 5},   {"19.1 %", 191, 1000, 6},
        {"45 %", 450, 1000, 6},   {"45.1 %", 451, 1000, 7}, {"75 %", 750, 1000, 7},
        {"75.1 %", 751, 1000, 8}, {"full", 1000, 1000, 8},  {"no capacity: shown empty, nothing divided", 10, 0, 5},
    };
    StorageObject* store = testing_support::addObject<StorageObject>(5, "STO_1");
    store->loadAvatar();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The amount and the capacity are set directly, so the stage depends on update() alone and
        // not on the player's stock.
        store->shownAmount = c.amount;
        store->capacity = c.capacity;
        store->update();
        EXPECT_EQ(store->fillStage, c.stage);
        // The stage is also the picture's direction, so the two must not drift apart.
        if (store->avatar) {
            EXPECT_EQ(store->avatar->getDirection(), c.stage);
        }
    }
}

// The tutorial's first gold and elixir storages come filled up to 250 below their capacity.
TEST_F(StorageTownHall, TheTutorialFillsItsFirstStorages) {
    // The stock is given only if the tutorial runs, the storage is newly built and it holds gold
    // or elixir. Each of the last three cases breaks one of these conditions and expects nothing.
    const struct {
        const char* name;
        const char* code;
        const char* key;
        int levelBefore, stateBefore;
        bool tutorial;
        long long added;
    } cases[] = {
        {"gold storage built", "STO_1", "gold", 1, MapObject::kStateBuilding, true, 1500 - 250},
        {"elixir storage built", "STO_2", "elixir", 1, MapObject::kStateBuilding, true, 1500 - 250},
        {"no tutorial", "STO_1", "gold", 1, MapObject::kStateBuilding, false, 0},
        {"an upgrade to level 2", "STO_1", "gold", 1, MapObject::kStateUpgrading, true, 0},
        {"dark elixir", "STO_3", "darkElixir", 1, MapObject::kStateBuilding, true, 0},
    };
    // Raised before each use, so every storage gets an id of its own, starting with 11.
    int id = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from zero, the balance after the finish is exactly what was added.
        data()->setMoney({{"gold", 0}, {"elixir", 0}, {"darkElixir", 0}});
        TutorialMgr::getInstance()->setDoing(c.tutorial);
        StorageObject* store = testing_support::addObject<StorageObject>(++id, c.code, c.stateBefore, c.levelBefore);
        store->loadConfigData();
        store->finishUpgrade(false);
        EXPECT_EQ(data()->getMoney(c.key), c.added);
        // Taken out again, so its capacity does not add to that of the next case.
        data()->removeBuilding(store);
    }
}

TEST_F(StorageTownHall, AStorageSmallerThanTheTutorialsRoomTakesNothing) {
    // A capacity of 100 is below the 250 to be left free. The difference, -150, must not be
    // booked, or the 40 gold the player has would shrink.
    testing_support::useConfig({{"Storage.json", R"({"STO_1": {"1": {"capacity": 100}}})"}});
    TutorialMgr::getInstance()->setDoing(true);
    data()->setMoney("gold", 40);
    StorageObject* store = testing_support::addObject<StorageObject>(11, "STO_1", MapObject::kStateBuilding);
    store->finishUpgrade(false);
    EXPECT_EQ(store->capacity, 100);
    EXPECT_EQ(data()->getMoney("gold"), 40);
    testing_support::useConfig({{"Storage.json", ""}});
}

TEST_F(StorageTownHall, TheFirstDarkElixirStorageShowsItsCounter) {
    CityGUITopRight* hud = CityScreens::getInstance()->getCityGUITopRight();
    StorageObject* upgraded = testing_support::addObject<StorageObject>(11, "STO_3", MapObject::kStateUpgrading);
    // Cleared by hand, so that only the finish that follows can switch the counter on.
    hud->darkElixirShown = false;
    upgraded->finishUpgrade(false);
    EXPECT_FALSE(hud->darkElixirShown) << "an upgrade is not the first storage";

    StorageObject* built = testing_support::addObject<StorageObject>(12, "STO_3", MapObject::kStateBuilding);
    // A second storage, this time newly built and not upgraded; that state is what brings the
    // counter up.
    built->loadConfigData();
    built->finishUpgrade(false);
    EXPECT_TRUE(hud->darkElixirShown);
    // Both dark elixir storages are in the player's data and their capacities add up to 4500.
    EXPECT_EQ(data()->getMaxCapacity("darkElixir"), 1500 + 3000) << "the capacities follow";
}

TEST_F(StorageTownHall, ADarkElixirStorageOfNoBuildTimeNeedsNoBuilder) {
    // Only the dark elixir storage with a next build time of 0 goes without a builder. The same
    // storage with 60 s needs one, and so does a gold storage with 0.
    const struct {
        const char* code;
        int nextBuildTime;
        bool needed;
    } cases[] = {{"STO_3", 0, false}, {"STO_3", 60, true}, {"STO_1", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.nextBuildTime));
        const std::string level2 = std::to_string(c.nextBuildTime);
        // Builds a table of two levels for the one type. For STO_3 and 60, level 1 has a capacity
        // of 10 and level 2 a buildTime of 60 and a capacity of 20.
        testing_support::useConfig(
            {{"Storage.json", (std::string(R"({")") + c.code + R"(": {"1": {"capacity": 10}, "2": {"buildTime": )" +
                               level2 + R"(, "capacity": 20}}})")
                                  .c_str()}});
        // A plain local object that is never added to the city, so nothing has to be removed
        // afterwards.
        StorageObject store;
        store.type = c.code;
        store.level = 1;
        store.loadConfigData();
        // At level 1 the duration is the build time of level 2, the next upgrade, and the need for
        // a builder follows from it.
        EXPECT_EQ(store.duration, c.nextBuildTime);
        EXPECT_EQ(store.needBuilder, c.needed);
    }
    testing_support::useConfig({{"Storage.json", ""}});
}

TEST_F(StorageTownHall, FlamesBurnAtLevelsSevenToNine) {
    const struct {
        int level;
        double scale;
        std::vector<engine::Vec2> offsets; // before the map's scale
    } cases[] = {
        {6, 1, {}},  {7, 1, {{51, -50}, {86, -24}}},   {8, 1, {{55, -50}, {82, -28}}},   {9, 1, {{55, -50}, {82, -28}}},
        {10, 1, {}}, {7, 0.5, {{51, -50}, {86, -24}}}, {9, 0.5, {{55, -50}, {82, -28}}},
    };
    // The scale is static and other tests use it, so it is put back at the end.
    const double savedScale = MapMgr::scale;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " at scale " + std::to_string(c.scale));
        // Has to be set before the hall is placed, because the flames get their positions while it
        // is being set up.
        MapMgr::scale = c.scale;
        // The offsets depend on the level alone; the scale comes in only when the flames are
        // placed.
        EXPECT_EQ(TownHallObject::flameOffsets(c.level), c.offsets);
        TownHallObject* hall = townHall(c.level);
        ASSERT_NE(hall->avatar, nullptr);
        std::vector<engine::Vec2> shown, wanted;
        for (FramesEffect* f : hall->getFlames()) {
            EXPECT_EQ(f->getParent(), hall->avatar);
            EXPECT_EQ(f->getDirectory(), "towhall_flame");
            shown.push_back(f->getPosition());
        }
        const float scale = static_cast<float>(c.scale);
        // At scale 0.5 the offset (51, -50) puts the flame at (25.5, -25) on the picture. The
        // order counts as well, since the two lists are compared as a whole.
        for (const engine::Vec2& o : c.offsets) wanted.emplace_back(o.x * scale, o.y * scale);
        EXPECT_EQ(shown, wanted);
        // Destroying the hall must also empty its list of flames, or it would keep pointers to
        // effects that are no longer shown.
        hall->destroy();
        EXPECT_TRUE(hall->getFlames().empty());
        data()->removeBuilding(hall);
    }
    MapMgr::scale = savedScale;
}

// The badge's lift over the picture: fine maps one way, coarse maps another while placed and
// while moved with the building.
TEST_F(StorageTownHall, TheClanBadgesLiftFollowsTheLevelTheMapAndTheMove) {
    // The border lies at 0.6, which still counts as coarse: level 7 gets 90 at 0.61 but 160 at
    // 0.6. On a coarse map a moving building gets 100 at either level, while on a fine map moving
    // makes no difference.
    const struct {
        int level;
        double scale;
        bool moving;
        int lift;
    } cases[] = {
        {7, 1, false, 90},    {8, 1, false, 75},    {7, 1, true, 90},     {8, 1, true, 75},
        {7, 0.61, false, 90}, {7, 0.6, false, 160}, {8, 0.6, false, 140}, {7, 0.5, false, 160},
        {8, 0.5, false, 140}, {7, 0.5, true, 100},  {8, 0.5, true, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.scale) + (c.moving ? " moving" : ""));
        EXPECT_EQ(TownHallObject::topClanLift(c.level, c.scale, c.moving), c.lift);
    }
}

// The badge's picture is on the map's layer: it stands over the town hall's picture there, and
// follows the town hall when it is moved.
TEST_F(StorageTownHall, TheClanBadgeStandsOverTheHallOnTheMapAndFollowsIt) {
    // The badge can only show a sprite if its first frame is in the cache, so a frame is made here
    // from a small texture and entered under the name the badge looks for.
    engine::Texture2D* texture = engine::Texture2D::create("warclan.png", 32, 32);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "warclan_1/00.png");
    TopClanMgr::getInstance()->clanList = testing_support::bracketOf(11);
    data()->myInfo.clan.id = 11; // the champion
    // The clan list and the player's clan are set before this line, because the badge is chosen
    // while the hall is being placed.
    TownHallObject* hall = townHall(5);
    FramesEffect* badge = hall->getTopClanEffect();
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->getSprite(), nullptr);
    ASSERT_NE(hall->avatar, nullptr);
    ASSERT_EQ(hall->avatar->getParent(), hall);
    // The badge hangs on the map and not on the hall, so it does not move along by itself; its
    // position has to be set anew whenever the hall moves.
    EXPECT_EQ(badge->getSprite()->getParent(), map);
    const float scale = static_cast<float>(MapMgr::scale);
    const float height = hall->avatar->getContentSize().height;
    // Works out where the badge belongs. The picture's position is relative to the hall, so the
    // two are added to get map coordinates. The lift is in two-hundredths of the picture's scaled
    // height: a lift of 100 raises the badge by half of it.
    auto expectOver = [&](bool moving) {
        const engine::Vec2 at = hall->getPosition() + hall->avatar->getPosition();
        const float lift = height * scale * TownHallObject::topClanLift(5, MapMgr::scale, moving) / 200.f;
        EXPECT_FLOAT_EQ(badge->getSprite()->getPositionX(), at.x - 8 * scale);
        EXPECT_FLOAT_EQ(badge->getSprite()->getPositionY(), at.y + lift);
    };
    expectOver(false);
    const engine::Vec2 before = badge->getSprite()->getPosition();
    // The hall goes from cell 20, 20 to 30, 12. A change of position counts as a move, so the lift
    // for moving buildings applies from here on.
    hall->setPosition(30, 12);
    EXPECT_NE(badge->getSprite()->getPosition(), before);
    expectOver(true);
    hall->destroy();
    data()->removeBuilding(hall);
    // The cache is shared, so the made-up frame must not stay behind for other tests.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("warclan_1/00.png");
}

TEST_F(StorageTownHall, AHallUnderConstructionHasNoFlames) {
    TownHallObject* hall = townHall(7, MapObject::kStateBuilding);
    EXPECT_TRUE(hall->getFlames().empty());
    // The player's record takes the hall's level even while the hall is still being built; only
    // the flames are missing.
    EXPECT_EQ(data()->myInfo.townHallLevel, 7);
}

TEST_F(StorageTownHall, OnlyTheTopThreeClansGetTheBadge) {
    // Clan 11 the champion, 43 the losing finalist, 27 a losing semi-finalist, 19 out in the
    // quarter-finals.
    TopClanMgr::getInstance()->clanList = testing_support::bracketOf(11);
    // Both losers of the semi-finals would rank third; 27 stands for them. Clan 299 is not
    // expected among the winners, and 0 stands for a player without a clan.
    const struct {
        int clan;
        const char* badge; // null: none
    } cases[] = {{11, "warclan_1"}, {43, "warclan_2"}, {27, "warclan_3"}, {19, nullptr}, {299, nullptr}, {0, nullptr}};
    TownHallObject* hall = townHall(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clan);
        data()->myInfo.clan.id = c.clan;
        // Called again on the same hall for each clan, so it has to replace the earlier badge and,
        // from 27 to 19, take it away altogether.
        hall->addEffectTopClan();
        if (c.badge) {
            ASSERT_NE(hall->getTopClanEffect(), nullptr);
            EXPECT_EQ(hall->getTopClanEffect()->getDirectory(), c.badge);
            EXPECT_NE(hall->getTopClanEffect()->getRegistry(), nullptr);
        } else {
            EXPECT_EQ(hall->getTopClanEffect(), nullptr);
        }
    }
    // The last case left the hall without a badge, so one is put back first to give the removal
    // something to remove.
    data()->myInfo.clan.id = 11;
    hall->addEffectTopClan();
    FramesEffect* badge = hall->getTopClanEffect();
    ASSERT_NE(badge, nullptr);
    hall->removeEffectTopClan();
    EXPECT_EQ(hall->getTopClanEffect(), nullptr);
}

TEST_F(StorageTownHall, TheNewLevelOpensTheSecondTutorialOrTheGiftDialog) {
    // Level 7 starts the second tutorial and shows no gift dialog, even though the gift event is
    // running. Level 8 brings neither.
    const struct {
        int level;
        bool tutorial;
        int giftLevel; // 0: no dialog
    } cases[] = {{2, false, 2}, {6, false, 6}, {7, true, 0}, {8, false, 0}};
    data()->townHallEventStart = kNow; // the event runs, nothing received yet
    data()->townHallEventValue = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        UpgradeTHGiftDialog::destroyInstance();
        // The level 7 case leaves the tutorial running, which must not carry over into the case
        // for level 8.
        TutorialMgr::getInstance()->setDoing(false);
        TownHallObject* hall = finishTownHallAt(c.level);
        EXPECT_EQ(hall->level, c.level);
        // The finish must raise both the hall's own level and the level kept in the player's
        // record.
        EXPECT_EQ(data()->myInfo.townHallLevel, c.level);
        EXPECT_EQ(TutorialMgr::getInstance()->isDoing(), c.tutorial);
        if (c.tutorial) {
            EXPECT_EQ(TutorialMgr::getInstance()->getStep2(), 1);
        }
        EXPECT_EQ(UpgradeTHGiftDialog::getInstance()->isShowing(), c.giftLevel != 0);
        if (c.giftLevel) {
            EXPECT_EQ(UpgradeTHGiftDialog::getInstance()->getLevel(), c.giftLevel);
        }
        data()->removeBuilding(hall);
    }
}

// The second tutorial ends with the dark-elixir storage's construction: afterwards a new gold
// storage comes empty and a tap on a producer collects again.
TEST_F(StorageTownHall, TheSecondTutorialEndsWhenTheDarkElixirStorageIsBuilt) {
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    data()->myInfo.tutorialStep = TutorialMgr::kLastStep; // past the first tutorial
    TownHallObject* hall = finishTownHallAt(7);
    ASSERT_TRUE(tutorial->isDoing());
    // The guide's three dialogs, then the storage to build.
    for (int i = 0; i < 3; ++i) tutorial->nextStep();
    EXPECT_EQ(tutorial->getStep2(), TutorialMgr::kTutorial2BuildStep);
    // Building this storage is the task the tutorial waits for; its finish, not another nextStep()
    // from here, moves the tutorial on.
    StorageObject* dark = testing_support::addObject<StorageObject>(30, "STO_3", MapObject::kStateBuilding);
    dark->loadConfigData();
    dark->finishUpgrade(false);
    // The tutorial already counts as over while one dialog is left to show, so the running flag
    // and the step have to be checked separately.
    EXPECT_FALSE(tutorial->isDoing());
    EXPECT_EQ(tutorial->getStep2(), TutorialMgr::kTutorial2BuildStep + 1) << "the dialog after the storage";
    tutorial->nextStep();
    EXPECT_EQ(tutorial->getStep2(), TutorialMgr::kTutorial2LastStep);

    // From zero, any free stock given by mistake would show at once.
    data()->setMoney({{"gold", 0}, {"elixir", 0}, {"darkElixir", 0}});
    StorageObject* gold = testing_support::addObject<StorageObject>(31, "STO_1", MapObject::kStateBuilding);
    gold->loadConfigData();
    gold->finishUpgrade(false);
    EXPECT_EQ(data()->getMoney("gold"), 0) << "no free stock after the tutorial";

    auto* mine = testing_support::addObject<ResourcesObject>(32, "RES_1");
    mine->current.productivity = 3600;
    mine->current.capacity = 1000;
    mine->startTime = kNow;
    // 305 s of production are enough to bring up the collect icon, which is checked before the
    // tap.
    Utility::setCurTime(kNow + 305);
    mine->loop();
    ASSERT_TRUE(mine->isCollectIconVisible());
    sent.clear();
    // Selecting the building on the map is what a tap does. With the tutorial over, it must send
    // exactly one collect request.
    map->setSelectedBuilding(mine);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), city_cmd::COLLECT), 1) << "the tap collects";
    for (MapObject* o : std::vector<MapObject*>{mine, gold, dark, hall}) data()->removeBuilding(o);
}

// A dark-elixir storage built outside the second tutorial moves no tutorial on, and a running
// first tutorial goes on.
TEST_F(StorageTownHall, ADarkElixirStorageOutsideTheSecondTutorialEndsNoTutorial) {
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    for (bool firstRunning : {false, true}) {
        SCOPED_TRACE(firstRunning);
        // A new instance starts with the second tutorial at step 0. The pointer is fetched again,
        // because the old instance is gone.
        TutorialMgr::destroyInstance();
        tutorial = TutorialMgr::getInstance();
        tutorial->setDoing(firstRunning);
        StorageObject* dark = testing_support::addObject<StorageObject>(30, "STO_3", MapObject::kStateBuilding);
        dark->loadConfigData();
        dark->finishUpgrade(false);
        // The running flag must come out as it went in: the storage neither ends a first tutorial
        // nor starts anything.
        EXPECT_EQ(tutorial->isDoing(), firstRunning);
        EXPECT_EQ(tutorial->getStep2(), 0);
        data()->removeBuilding(dark);
    }
}

// The upgrade screen's hit-points row reads the same for a producer, a storage and the town hall.
TEST_F(StorageTownHall, TheUpgradeRowsReadTheSameForEveryBuilding) {
    // The gain is the next value minus the current one, 550 - 400 = 150, behind the slash stands
    // the highest level's value. A building that gains nothing still shows +0.
    EXPECT_EQ(MapObject::upgradeRowText(400, 1000, 550), "/1000 +150");
    EXPECT_EQ(MapObject::upgradeRowText(1000, 1000, 1000), "/1000 +0");
    auto* mine = testing_support::addObject<ResourcesObject>(40, "RES_1");
    mine->current.hitpoints = 400;
    mine->next.hitpoints = 550;
    mine->maxRecord.hitpoints = 1000;
    auto* store = testing_support::addObject<StorageObject>(41, "STO_1");
    store->current.hitpoints = 400;
    store->next.hitpoints = 550;
    store->maxRecord.hitpoints = 1000;
    auto* hall = testing_support::addObject<TownHallObject>(42, "TOW_1");
    hall->current.hitpoints = 400;
    hall->next.hitpoints = 550;
    hall->maxRecord.hitpoints = 1000;
    BuildingInfoGUI* info = BuildingInfoGUI::getInstance();
    // Three different classes fill the row, so the same figures have to give the same text for
    // each of them.
    for (MapObject* o : std::vector<MapObject*>{mine, store, hall}) {
        SCOPED_TRACE(o->type);
        // The rows go to the screen bound here, so the building has to be set before it adds them.
        info->setBuilding(o, 1);
        o->addInfoUpgrade();
        ASSERT_FALSE(info->getRows().empty());
        EXPECT_EQ(info->getRows()[0].icon, "Hitpoints_Icon");
        EXPECT_EQ(info->getRows()[0].value, 400);
        EXPECT_EQ(info->getRows()[0].extra, "/1000 +150");
        data()->removeBuilding(o);
    }
}

TEST_F(StorageTownHall, AFinishOnAStandingHallOpensNothing) {
    TownHallObject* hall = townHall(5);
    // Opened on purpose: the silence must come from the hall not being under upgrade and not from
    // closed events.
    openEvents();
    sent.clear();
    hall->finishUpgrade(false);
    EXPECT_FALSE(UpgradeTHGiftDialog::getInstance()->isShowing());
    EXPECT_TRUE(sentEventRequests().empty());
}

// The goat event's request names the player: its body is the user id alone.
TEST_F(StorageTownHall, TheGoatEventsRequestCarriesTheUserId) {
    std::vector<std::string> bodies;
    // Takes the place of the fixture's recorder for this test, so the command ids are not listed
    // and only the goat event's bodies are kept.
    ServerCommunication::sendObserver = [&](const CPacket& p) {
        // Copied with an explicit size, because the body is binary: 4321 as a four-byte number
        // contains zero bytes, at which a plain C string would end.
        if (p.getCommandId() == event_cmd::GOAT_EVENT_INFO) bodies.emplace_back(p.getData(), p.getSize());
    };
    data()->myInfo.userId = 4321;
    openEvents();
    TownHallObject* hall = finishTownHallAt(TownHallObject::kEventLevel);
    closeEvents();
    ASSERT_EQ(bodies.size(), 1u);
    // The bytes are put into a packet again, so the number is read back with the packet's own byte
    // order.
    CPacket body(bodies[0].data(), static_cast<int>(bodies[0].size()));
    EXPECT_EQ(body.getInt(), 4321);
    // Four bytes are exactly one int, which shows that nothing follows the user id.
    EXPECT_EQ(bodies[0].size(), 4u);
    data()->removeBuilding(hall);
}

// Each open event is asked for again, in this order, each followed by the event check; the goat
// and rock-maze events only at level 3.
TEST_F(StorageTownHall, TheOpenEventsAreRefreshedInOrder) {
    // At level 3 all six requests go out; at level 4 the goat and the maze requests drop out and
    // the order of the rest stays the same.
    const struct {
        int level;
        std::vector<int> requests;
    } cases[] = {
        {3,
         {event_cmd::VIC_STAR_INFO, event_cmd::ROSE_EVENT, event_cmd::GOAT_EVENT_INFO, event_cmd::ROCK_MAZE_INFO,
          event_cmd::OLYMPUS_INFO, event_cmd::RES_ISLAND_INFO}},
        {4, {event_cmd::VIC_STAR_INFO, event_cmd::ROSE_EVENT, event_cmd::OLYMPUS_INFO, event_cmd::RES_ISLAND_INFO}},
    };
    CityGUITopLeft* hud = CityScreens::getInstance()->getCityGUITopLeft();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        openEvents();
        // Counted from zero for each case, since there must be one check for each request: 6 at
        // level 3 and 4 at level 4.
        hud->eventChecks = 0;
        TownHallObject* hall = finishTownHallAt(c.level);
        EXPECT_EQ(sentEventRequests(), c.requests);
        EXPECT_EQ(hud->eventChecks, static_cast<int>(c.requests.size()));
        data()->removeBuilding(hall);
    }
    // Level 3 is used again because it would ask for all six events if they were open.
    closeEvents();
    sent.clear();
    TownHallObject* hall = finishTownHallAt(3);
    EXPECT_TRUE(sentEventRequests().empty()) << "closed events are not asked for";
    data()->removeBuilding(hall);
}

TEST_F(StorageTownHall, FeaturesOfTheNewLevelOpenTwoSecondsLater) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    CityMgr* city = CityMgr::getInstance();
    const auto treasure = schedule_selector(CityMgr::openTresureHuntFeature);
    const auto investment = schedule_selector(CityMgr::showLvInvestment);
    // The feature values are opening times: 0 has long passed at kNow, while 4102444800 lies ahead
    // of it and keeps both features closed even at level 3.
    const struct {
        const char* name;
        // The key "levelInvenstment" must keep this spelling; it is the name under which the case
        // hands over the opening time.
        const char* features;
        int level;
        bool treasureHunt, levelInvestment;
    } cases[] = {
        {"level 3", R"({"treasureHunt": 0, "levelInvenstment": 0})", 3, true, false},
        {"level 4", R"({"treasureHunt": 0, "levelInvenstment": 0})", 4, false, true},
        {"level 5", R"({"treasureHunt": 0, "levelInvenstment": 0})", 5, false, false},
        {"features not open yet", R"({"treasureHunt": 4102444800, "levelInvenstment": 4102444800})", 3, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What an earlier case scheduled would still be waiting and would be taken for the work of
        // this one.
        scheduler->unschedule(treasure, city);
        scheduler->unschedule(investment, city);
        testing_support::useConfig({{"OpeningConfig.json", c.features}});
        TownHallObject* hall = finishTownHallAt(c.level);
        // Only the waiting call is checked, so the test neither lets the two seconds pass nor runs
        // the feature itself.
        EXPECT_EQ(scheduler->isScheduled(treasure, city), c.treasureHunt);
        EXPECT_EQ(scheduler->isScheduled(investment, city), c.levelInvestment);
        data()->removeBuilding(hall);
    }
    testing_support::useConfig({{"OpeningConfig.json", ""}});
}

TEST_F(StorageTownHall, TheShareRunsTheTutorialStepAndThenTheGiftsSuccess) {
    TownHallObject* hall = townHall(4);
    data()->myInfo.tutorialStep = 12;
    for (bool running : {true, false}) {
        SCOPED_TRACE(running);
        // A new dialog has not been shared yet, so the flag checked at the end can only come from
        // this round's share.
        UpgradeTHGiftDialog::destroyInstance();
        TutorialMgr::getInstance()->setDoing(running);
        log->clear();
        // With the tutorial running, the share runs its current step, 12, once; without it no step
        // runs. The gift dialog counts as shared both times.
        hall->shareFB();
        EXPECT_EQ(log->count("tutorial step 12 runs"), running ? 1 : 0);
        EXPECT_TRUE(UpgradeTHGiftDialog::getInstance()->isShared());
    }
}

} // namespace
