// A resource producer on the synchronised clock: what it holds after so many seconds, when its
// collect icon shows, and a collection by the button or a tap, booked here and then set by the
// server's total.
#include "support/AnalyticsRecorder.h"
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/NoticeTexts.h"
#include "support/SentPackets.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Effects/TextEffect.h"
#include "Game/GUIs/Building/ObjectDialog.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/Map/CityMap.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/StorageObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "Engine/GUI/framework/control/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr long long kNow = 1700000000;

class Producer : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        map = testing_support::stageCityMapOn(screen, 1760, 880, 880, 20, 10);
        ServerCommunication::sendObserver = [this](const CPacket& p) { sent.push_back(p.getCommandId()); };
        Utility::setCurTime(kNow);
        GameDataMgr::getInstance(); // made before the state is set: making it sets -1
        GameDataMgr::gameState = 0;
        testing_support::giveCapacities(1000, 1000, 1000);
        // The dark elixir's room is its storages' alone.
        auto* store = testing_support::addObject<StorageObject>(90, "STO_3");
        store->capacity = 1000;
        data()->setMoney({{"gold", 0}, {"elixir", 0}, {"darkElixir", 0}});
        mine = producer(7, "RES_1", 3600, 1000);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }

    // A standing producer at (4, 14), 3 x 3, making `perHour` up to `capacity`, started now.
    static ResourcesObject* producer(int id, const char* code, int perHour, int capacity) {
        auto* p = testing_support::addObject<ResourcesObject>(id, code);
        p->posX = 4;
        p->posY = 14;
        p->width = p->height = 3;
        p->current.productivity = perHour;
        p->current.capacity = capacity;
        p->startTime = kNow;
        return p;
    }
    // One loop of the producer `seconds` after its start.
    static void runAt(ResourcesObject* p, long long seconds) {
        Utility::setCurTime(p->startTime + seconds);
        p->loop();
    }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    // The texts of the floating numbers on the city map.
    std::vector<std::string> floatingTexts() const {
        std::vector<std::string> texts;
        for (engine::Node* child : map->getChildren())
            if (auto* text = dynamic_cast<TextEffect*>(child))
                if (text->getLabel()) texts.push_back(text->getLabel()->getString());
        return texts;
    }
    static std::vector<std::string> noticeTexts() { return testing_support::noticeTexts(); }

    CityMap* map = nullptr;
    ResourcesObject* mine = nullptr;
    std::vector<int> sent;
};

TEST_F(Producer, HoldsWhatItMadeAfterTheGraceSecondsWithinItsCapacity) {
    const struct {
        const char* name;
        int perHour, capacity;
        long long seconds;
        int stored;
        bool icon;
    } cases[] = {
        {"five seconds make nothing", 3600, 1000, 5, 0, false},
        {"the sixth makes a whole second's worth", 3600, 1000, 6, 1, false},
        {"twice as fast", 7200, 1000, 6, 2, false},
        {"a part of a unit is not held", 1800, 1000, 6, 0, false},
        {"exactly full", 3600, 1000, 1005, 1000, true},
        {"one more is clipped", 3600, 1000, 1006, 1000, true},
        {"long after", 3600, 1000, 100000, 1000, true},
        {"a hundredth of the capacity keeps the icon hidden", 3600, 1000, 15, 10, false},
        {"one unit more shows it", 3600, 1000, 16, 11, true},
        {"capacity 150: one unit is not above 150 / 100", 1800, 150, 7, 1, false},
        {"capacity 150: one and a half is", 1800, 150, 8, 1, true},
        {"a start in the future makes nothing", 3600, 1000, -50, 0, false},
        {"no capacity holds nothing", 3600, 0, 100, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mine->current.productivity = c.perHour;
        mine->current.capacity = c.capacity;
        runAt(mine, c.seconds);
        EXPECT_EQ(mine->getStoredAmount(), c.stored);
        EXPECT_EQ(mine->isCollectIconVisible(), c.icon);
    }
}

TEST_F(Producer, OnlyAStandingProducerInTheOwnCityProduces) {
    runAt(mine, 100);
    ASSERT_TRUE(mine->isCollectIconVisible());
    ASSERT_EQ(mine->getStoredAmount(), 95);

    GameDataMgr::gameState = 2; // visiting
    runAt(mine, 500);
    EXPECT_EQ(mine->getStoredAmount(), 95) << "nothing changes outside the own city";
    EXPECT_TRUE(mine->isCollectIconVisible());

    GameDataMgr::gameState = 0;
    for (int busy : {MapObject::kStateBuilding, MapObject::kStateUpgrading}) {
        SCOPED_TRACE(busy);
        mine->state = MapObject::kStateNormal;
        runAt(mine, 100);
        ASSERT_TRUE(mine->isCollectIconVisible());
        mine->state = busy;
        runAt(mine, 200);
        EXPECT_FALSE(mine->isCollectIconVisible());
    }
}

// Each kind books into its own money, with its burst and its floating number; what does not fit
// is lost (dark elixir is not capped by the player state, so the producer's clip is all there is).
TEST_F(Producer, ACollectionAddsWhatFitsAndRestartsTheProducer) {
    const struct {
        const char* code;
        const char* key;
        int kind;
    } kinds[] = {{"RES_1", "gold", 22}, {"RES_2", "elixir", 21}, {"RES_3", "darkElixir", 23}};
    int id = 20;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.code);
        sent.clear();
        ResourcesObject* p = producer(++id, k.code, 3600, 1000);
        data()->setMoney(k.key, 900);
        runAt(p, 305);
        ASSERT_EQ(p->getStoredAmount(), 300);
        const long long at = Utility::getCurTime();
        p->collect(nullptr, 0);
        EXPECT_EQ(sentCount(city_cmd::COLLECT), 1);
        EXPECT_EQ(data()->getMoney(k.key), 1000) << "100 of the 300 fit";
        EXPECT_EQ(p->getStoredAmount(), 0);
        EXPECT_EQ(p->startTime, at);
        EXPECT_EQ(p->getLastBurst().getType(), k.kind);
        const std::vector<std::string> texts = floatingTexts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), "100");
        runAt(p, 5);
        EXPECT_EQ(p->getStoredAmount(), 0) << "it starts again from nothing";
        data()->setMoney(k.key, 0);
    }
}

TEST_F(Producer, TheBurstHasAParticleForEveryFiveUnitsAndAtLeastOne) {
    const struct {
        int amount;
        int particles;
    } cases[] = {{3, 1}, {5, 1}, {10, 2}, {29, 5}, {300, EffectHarvestResources::kMaxCount}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        data()->setMoney("gold", 0);
        mine->collectedEffect(c.amount, kNow);
        EXPECT_EQ(mine->getLastBurst().getCount(), c.particles);
        EXPECT_EQ(data()->getMoney("gold"), c.amount);
    }
}

TEST_F(Producer, NothingCollectedBooksNothing) {
    mine->startTime = kNow - 50;
    mine->collectedEffect(0, kNow);
    EXPECT_EQ(mine->startTime, kNow - 50);
    EXPECT_TRUE(floatingTexts().empty());
}

// A stock already at or over the capacity takes nothing and loses nothing.
TEST_F(Producer, AStockOverTheCapacityIsNotTakenFrom) {
    data()->setMoney("darkElixir", 1500);
    ResourcesObject* drill = producer(30, "RES_3", 3600, 1000);
    drill->collectedEffect(200, kNow);
    EXPECT_EQ(data()->getMoney("darkElixir"), 1500);
    EXPECT_TRUE(floatingTexts().empty());
}

TEST_F(Producer, IntoFullStorageOnlyTheNoticeShows) {
    data()->setMoney("gold", 1000);
    runAt(mine, 305);
    const long long start = mine->startTime;
    mine->collect(nullptr, 0);
    EXPECT_EQ(sentCount(city_cmd::COLLECT), 0);
    EXPECT_EQ(mine->getStoredAmount(), 300);
    EXPECT_EQ(mine->startTime, start);
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{localizedText("NOTIFY_UPGRADE_STORAGE")});
}

TEST_F(Producer, ATapCollectsOnlyWhenTheIconShows) {
    const struct {
        const char* name;
        bool full;
        long long seconds; // produced before the tap
        bool collects;
        int requests;
    } cases[] = {
        {"icon shown", false, 305, true, 1},
        {"icon hidden", false, 10, false, 0},
        {"full, icon shown: the notice", true, 305, true, 0},
        {"full, icon hidden", true, 10, false, 0},
    };
    int id = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        data()->setMoney("gold", c.full ? 1000 : 0);
        ResourcesObject* p = producer(++id, "RES_1", 3600, 1000);
        runAt(p, c.seconds);
        EXPECT_EQ(p->collectByTouch(), c.collects);
        EXPECT_EQ(sentCount(city_cmd::COLLECT), c.requests);
        EXPECT_EQ(p->iconHiddenUntil, c.full ? Utility::getCurTime() + 10 : -1);
    }
}

// The icon goes with the request: a second tap before the next loop sends nothing more.
TEST_F(Producer, ASecondTapBeforeTheNextLoopSendsNoSecondCollection) {
    runAt(mine, 305);
    sent.clear();
    ASSERT_TRUE(mine->collectByTouch());
    EXPECT_FALSE(mine->isCollectIconVisible());
    EXPECT_FALSE(mine->collectByTouch());
    EXPECT_EQ(sentCount(city_cmd::COLLECT), 1);
}

TEST_F(Producer, ATapOnAFullProducerHidesItsIconForTenSeconds) {
    data()->setMoney("gold", 1000);
    runAt(mine, 305);
    ASSERT_TRUE(mine->collectByTouch());
    runAt(mine, 314);
    EXPECT_FALSE(mine->isCollectIconVisible());
    runAt(mine, 315);
    EXPECT_TRUE(mine->isCollectIconVisible());
}

TEST_F(Producer, TheServersAnswerSetsTheTotalAndTheStart) {
    const struct {
        const char* code;
        const char* key;
    } kinds[] = {{"RES_1", "gold"}, {"RES_2", "elixir"}, {"RES_3", "darkElixir"}};
    int id = 50;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.code);
        ResourcesObject* p = producer(++id, k.code, 3600, 1000);
        data()->setMoney(k.key, 10);
        p->collected(777, kNow + 42);
        EXPECT_EQ(data()->getMoney(k.key), 777);
        EXPECT_EQ(p->startTime, kNow + 42);
    }
}

// While the producer is selected with its bar open, the collect button says whether there is
// anything to take: lit and live once something is stored, dimmed and dead at nothing, even with
// room left in the storages (a tap on it then sends nothing).
TEST_F(Producer, TheCollectButtonIsLitOnlyWhileSomethingIsStored) {
    engine::Texture2D* texture = engine::Texture2D::create("bar_sheet.png", 64, 64);
    for (const char* frame : {"harvest_gold.png", "info_icon.png", "upgrade_icon.png"})
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 64)), frame);
    const struct {
        const char* name;
        long long seconds;
        bool enabled;
        int opacity;
    } cases[] = {
        {"nothing yet", 5, false, 153},
        {"one unit", 6, true, 255},
        {"full", 2000, true, 255},
        {"nothing again", 3, false, 153},
    };
    map->setSelectedBuilding(mine);
    ASSERT_EQ(map->getSelectedBuilding(), mine);
    mine->showInfo(true);
    ObjectDialog* bar = mine->getObjectDialog();
    ASSERT_NE(bar, nullptr);
    fr::Button* button = bar->getButton("harvest_gold.png");
    ASSERT_NE(button, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runAt(mine, c.seconds);
        EXPECT_EQ(button->isEnabled(), c.enabled);
        EXPECT_EQ(static_cast<int>(button->getOpacity()), c.opacity);
    }
    ASSERT_LT(data()->getMoney("gold"), data()->getTotalResourceStorage("STO_1")) << "room left";
    sent.clear();
    tapNode(button);
    EXPECT_EQ(sentCount(city_cmd::COLLECT), 0);
}

// The server's total reaches the storages' fill and the full badge of every producer of the kind.
TEST_F(Producer, TheServersTotalFillsTheStoragesAndSwitchesTheBadge) {
    auto* store = testing_support::addObject<StorageObject>(91, "STO_1");
    store->capacity = 500;
    data()->updateMaxCapacity();
    const long long room = data()->getTotalResourceStorage("STO_1");
    ResourcesObject* other = producer(92, "RES_1", 3600, 1000);
    const struct {
        const char* name;
        long long total;
        int shown; // in the storage (the town hall's share is not on this map)
        bool full;
    } cases[] = {
        {"some", 300, 300, false},
        {"full", room, 500, true},
        {"some again", 10, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mine->collected(static_cast<int>(c.total), kNow);
        EXPECT_EQ(store->shownAmount, c.shown);
        EXPECT_EQ(mine->fullIconShown, c.full);
        EXPECT_EQ(other->fullIconShown, c.full);
    }
}

// A job that ended while nobody looked produces from its real end.
TEST_F(Producer, AFinishedUpgradeProducesFromTheJobsEnd) {
    const struct {
        const char* name;
        long long startedAgo, paused, duration;
        long long start; // relative to now
    } cases[] = {
        {"on time", 100, 0, 100, 0},
        {"early", 40, 0, 100, 0},
        {"late", 500, 0, 100, -400},
        {"carried production within the job", 0, 30, 100, 0},
        {"carried production past it", 0, 300, 100, -200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mine->state = MapObject::kStateUpgrading;
        mine->level = 1;
        mine->duration = c.duration;
        mine->pausedElapsed = c.paused;
        mine->startTime = kNow - c.startedAgo;
        Utility::setCurTime(kNow);
        mine->finishUpgrade(false);
        EXPECT_EQ(mine->state, MapObject::kStateNormal);
        EXPECT_EQ(mine->startTime, kNow + c.start);
        EXPECT_EQ(mine->pausedElapsed, 0) << "the carried production is taken once";
    }
}

TEST_F(Producer, AStandingProducerAcceptedStartsAtOnce) {
    for (int state : {MapObject::kStateNormal, MapObject::kStateBuilding}) {
        SCOPED_TRACE(state);
        mine->state = state;
        mine->startTime = 5;
        mine->acceptCallBack();
        EXPECT_EQ(mine->startTime, state == MapObject::kStateNormal ? kNow : 5);
    }
}

// At (4, 14), 3 x 3: the icon adds the two cells past the far corner.
TEST_F(Producer, TheIconsCellsHitOnlyWhileItShows) {
    const struct {
        const char* name;
        long long seconds;
        float x, y;
        bool hit;
    } cases[] = {
        {"footprint, nothing held", 0, 5, 15, true},
        {"past the corner, nothing held", 0, 7, 17, false},
        {"past the corner", 100, 7, 17, true},
        {"two past the corner", 100, 8, 18, true},
        {"three past", 100, 9, 19, false},
        {"beside the corner", 100, 7, 16, false},
        {"footprint", 100, 6, 16, true},
        {"before it", 100, 3, 14, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runAt(mine, c.seconds);
        EXPECT_EQ(mine->isInside(engine::Vec2(c.x, c.y)), c.hit);
    }
    // Held, but the icon kept away by a tap on a full producer.
    runAt(mine, 100);
    mine->iconHiddenUntil = static_cast<int>(Utility::getCurTime() + 10);
    mine->loop();
    EXPECT_FALSE(mine->isInside(engine::Vec2(7, 17)));
    EXPECT_TRUE(mine->isInside(engine::Vec2(6, 16)));
}

// On the map: its working animation registered, its icon on the map's effect layer with the
// resource picture and the (hidden) full badge; all of it goes with the object's pictures.
TEST_F(Producer, AProducerOnTheMapComesAndGoesWithItsPictures) {
    mine->loadAvatar();
    mine->addToCity();
    ASSERT_NE(mine->getCollectIcon(), nullptr);
    EXPECT_EQ(mine->getCollectIcon()->getParent(), map);
    ASSERT_NE(mine->getFullBadge(), nullptr);
    EXPECT_FALSE(mine->getFullBadge()->isVisible());
    mine->showIconHarvest(true);
    EXPECT_TRUE(mine->getFullBadge()->isVisible());
    ASSERT_NE(mine->workEffect, nullptr);
    EXPECT_NE(mine->workEffect->getRegistry(), nullptr);
    runAt(mine, 100);
    EXPECT_TRUE(mine->getCollectIcon()->isVisible());

    mine->destroy();
    EXPECT_EQ(mine->getCollectIcon(), nullptr);
    EXPECT_EQ(mine->workEffect, nullptr);
    // Rebuilt, as a finished upgrade does: the badge keeps the storages' state.
    mine->loadAvatar();
    mine->addToCity();
    ASSERT_NE(mine->getFullBadge(), nullptr);
    EXPECT_TRUE(mine->getFullBadge()->isVisible());
    mine->destroy();
}

// The icon lives on the map's layer, the picture inside the object: its point is the object's
// point plus the picture's, wherever the object is moved.
TEST_F(Producer, TheIconStandsOverTheBuildingWhereverItIsMoved) {
    mine->loadAvatar();
    mine->addToCity();
    ASSERT_NE(mine->getCollectIcon(), nullptr);
    ASSERT_NE(mine->workEffect, nullptr);
    ASSERT_EQ(mine->workEffect->getParent(), mine);
    for (const auto& cell : {engine::Vec2(4, 14), engine::Vec2(20, 30)}) {
        SCOPED_TRACE(cell.x);
        mine->setPosition(static_cast<int>(cell.x), static_cast<int>(cell.y));
        const engine::Node* shown = mine->workEffect;
        const float above = shown->getContentSize().height / 2 - 6 * 5;
        EXPECT_FLOAT_EQ(mine->getCollectIcon()->getPositionX(), mine->getPositionX() + shown->getPositionX());
        EXPECT_FLOAT_EQ(mine->getCollectIcon()->getPositionY(), mine->getPositionY() + shown->getPositionY() + above);
    }
    mine->destroy();
}

TEST_F(Producer, GoldAndElixirCollectionsAreReported) {
    testing_support::AnalyticsRecorder* sender = testing_support::AnalyticsRecorder::install();
    const struct {
        const char* code;
        std::vector<std::string> events;
    } cases[] = {
        {"RES_1", {"RESOURCE|RESOURCE_GOLD|EVENT_RESOURCE_GET|ACTION_RESOURCE_COLLECT|50|AREA_TH_LEVEL_"}},
        {"RES_2", {"RESOURCE|RESOURCE_ELIXIR|EVENT_RESOURCE_GET|ACTION_RESOURCE_COLLECT|50|AREA_TH_LEVEL_"}},
        {"RES_3", {}},
    };
    int id = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        sender->designEvents.clear();
        producer(++id, c.code, 3600, 1000)->collectedEffect(50, kNow);
        EXPECT_EQ(sender->designEvents, c.events);
    }
    GALogSender::destroyInstance();
}

} // namespace
