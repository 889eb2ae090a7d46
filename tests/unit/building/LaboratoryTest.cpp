// The laboratory's research: its price and start, the end on the laboratory's own tick at zero
// time left, the time items, a research the server's record names, the hold over the
// laboratory's upgrade, the finish now, the research screen's items and the refused answers.
#include "support/AnalyticsRecorder.h"
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/GameViews.h"
#include "Game/GUIs/Items/ReduceTimeGUI.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/GUIs/Train/ResearchDialogGUI.h"
#include "Game/GUIs/Train/SpellInfo.h"
#include "Game/GUIs/Train/TroopInfoGUI.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/LaboratoryObject.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Training/TrainingCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

constexpr long long kNow = 1700000000;
constexpr int kHour = 3600;
// ARM_2 takes an hour and 500 elixir to level 2; ARM_3 three hours and 200 dark elixir; SPE_1 an
// hour and 700 elixir. The laboratory's level 2 is an upgrade of an hour.
constexpr const char* kTroops = R"({
    "ARM_2": {"1": {}, "2": {"researchElixir": 500, "researchTime": 3600, "laboratoryLevelRequired": 1}},
    "ARM_3": {"1": {}, "2": {"researchDarkElixir": 200, "researchTime": 10800, "laboratoryLevelRequired": 1}},
    "ARM_4": {"1": {}, "2": {"researchElixir": 100, "researchTime": 60, "laboratoryLevelRequired": 1}},
    "ARM_5": {"1": {}, "2": {"researchElixir": 100, "researchTime": 86400, "laboratoryLevelRequired": 1}},
    "ARM_6": {"1": {}, "2": {"researchElixir": 900, "researchTime": 60, "laboratoryLevelRequired": 2}},
    "DAR_6": {"1": {}, "2": {"researchDarkElixir": 300, "researchTime": 60, "laboratoryLevelRequired": 1}}})";
constexpr const char* kSpells = R"({
    "SPE_1": {"1": {}, "2": {"researchElixir": 700, "researchTime": 3600, "laboratoryLevelRequired": 1}},
    "SPE_2": {"1": {}, "2": {"researchElixir": 700, "researchTime": 3600, "laboratoryLevelRequired": 3}}})";
constexpr const char* kCaps = R"({"LAB_1": 3, "ARM_2": 2, "ARM_3": 2, "ARM_4": 2, "ARM_5": 2, "ARM_6": 2, "DAR_6": 2,
    "SPE_1": 2, "SPE_2": 2})";
constexpr const char* kLaboratory = R"({"LAB_1": {
    "1": {"hitpoints": 500, "elixir": 100, "buildTime": 1800, "width": 4, "height": 4},
    "2": {"hitpoints": 1000, "elixir": 200, "buildTime": 3600, "width": 4, "height": 4},
    "3": {"hitpoints": 1500, "elixir": 300, "buildTime": 7200, "width": 4, "height": 4}}})";

class Laboratory : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        analytics = testing_support::AnalyticsRecorder::install();
        analytics->designEvents.clear();
        sent.clear();
        packets.clear();
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            sent.push_back(p.getCommandId());
            packets.emplace_back(p.getData(), static_cast<size_t>(p.getCapacity()));
        };
        Utility::setCurTime(kNow);
        testing_support::useConfig({{"Troop.json", kTroops},
                                    {"SpellLevel.json", kSpells},
                                    {"Laboratory.json", kLaboratory},
                                    {"BuildCap.json", kCaps}});
        testing_support::giveCapacities(100000, 100000, 10000);
        data()->setMoney({{"gold", 0}, {"elixir", 1000}, {"darkElixir", 1000}, {"coin", 0}});
        data()->researchLevels.clear();
        GameDataMgr::gameState = 0; // the own city (made after the player state, which sets -1)
        lab = testing_support::addObject<LaboratoryObject>(6, "LAB_1", 2, 1);
        lab->canShowInfo = false;
        lab->loadConfigData();
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }

public:
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    // The body of the last request of that command ("" when none went).
    std::string lastPacket(int command) const {
        for (size_t i = sent.size(); i-- > 0;)
            if (sent[i] == command) return packets[i];
        return "";
    }
    void tickAt(long long seconds) {
        Utility::setCurTime(kNow + seconds);
        lab->loop();
    }
    static DataInventoryItem hourItem() {
        DataInventoryItem item;
        item.type = 4;
        item.value = kHour;
        return item;
    }
    // Starts the research of that type at kNow, paid from what the player holds.
    void start(const std::string& type) {
        if (LaboratoryObject::isSpell(type))
            lab->upgradeSpell(type);
        else
            lab->upgradeTroop(type);
    }

    testing_support::AnalyticsRecorder* analytics = nullptr;
    LaboratoryObject* lab = nullptr;
    std::vector<int> sent;
    std::vector<std::string> packets;
};

// Paid at once: the price taken, one 11005, the analytics; it ends on the first tick with no
// time left (0 ends it, unlike a job), locally, and the level rises.
TEST_F(Laboratory, AResearchEndsOnTheFirstTickWithNoTimeLeft) {
    const struct {
        const char* type;
        int elixirLeft;
        int darkLeft;
        int seconds;
        const char* event;
    } cases[] = {
        {"ARM_2", 500, 1000, 3600,
         "RESOURCE|RESOURCE_ELIXIR|EVENT_RESOURCE_USE|ACTION_UPGRADE_TROOP|500|AREA_TH_LEVEL_"},
        {"ARM_3", 1000, 800, 10800,
         "RESOURCE|RESOURCE_ELIXIR|EVENT_RESOURCE_USE|ACTION_UPGRADE_TROOP|0|AREA_TH_LEVEL_"},
        {"SPE_1", 300, 1000, 3600,
         "RESOURCE|RESOURCE_ELIXIR|EVENT_RESOURCE_USE|ACTION_UPGRADE_TROOP|700|AREA_TH_LEVEL_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        start(c.type);
        EXPECT_TRUE(lab->isResearching);
        EXPECT_EQ(lab->researchType, c.type);
        EXPECT_EQ(lab->startTime, kNow);
        EXPECT_EQ(lab->researchDuration, c.seconds);
        EXPECT_EQ(data()->getMoney("elixir"), c.elixirLeft);
        EXPECT_EQ(data()->getMoney("darkElixir"), c.darkLeft);
        EXPECT_EQ(sentCount(training_cmd::RESEARCH), 1);
        EXPECT_NE(lastPacket(training_cmd::RESEARCH).find(c.type), std::string::npos);
        EXPECT_EQ(analytics->designEvents, std::vector<std::string>{c.event});
        tickAt(c.seconds - 1);
        EXPECT_EQ(lab->getResearchTime(), 1);
        EXPECT_TRUE(lab->isResearching);
        EXPECT_TRUE(lab->isResearchBarShown());
        EXPECT_EQ(data()->getTroopLevel(c.type), 1);
        tickAt(c.seconds);
        EXPECT_FALSE(lab->isResearching);
        EXPECT_EQ(data()->getTroopLevel(c.type), 2);
        EXPECT_EQ(lab->researchType, "");
        EXPECT_EQ(lab->startTime, 0);
        EXPECT_FALSE(lab->isResearchBarShown());
        EXPECT_EQ(sent, std::vector<int>{training_cmd::RESEARCH}) << "no finish request";
    }
}

// (The working effect needs the laboratory's picture, which this stage does not draw.)
TEST_F(Laboratory, TheBarShowsTheResearchedTypesIcon) {
    const struct {
        const char* type;
        const char* icon;
    } cases[] = {{"ARM_2", "train_troop_gui/small_icon/ARM_2.png"}, {"SPE_1", "spell/spell_icon_small/SPE_1.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        start(c.type);
        tickAt(100);
        EXPECT_EQ(lab->getResearchBar().getIcon(), c.icon);
    }
}

// One research at a time: a second choice while one runs changes nothing and costs nothing.
TEST_F(Laboratory, OneResearchAtATime) {
    start("ARM_2");
    start("SPE_1");
    EXPECT_EQ(lab->researchType, "ARM_2");
    EXPECT_EQ(data()->getMoney("elixir"), 500);
    EXPECT_EQ(sentCount(training_cmd::RESEARCH), 1);
}

// Short of elixir or dark elixir: the shortfall is offered and nothing starts.
TEST_F(Laboratory, TooLittleToPayOffersTheShortfallAndStartsNothing) {
    const struct {
        const char* type;
        int elixir;
        int darkElixir;
        int shortElixir;
        int shortDark;
    } cases[] = {{"ARM_2", 100, 1000, 400, 0}, {"ARM_3", 1000, 50, 0, 150}, {"SPE_1", 0, 0, 700, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        data()->setMoney({{"gold", 0}, {"elixir", c.elixir}, {"darkElixir", c.darkElixir}, {"coin", 0}});
        start(c.type);
        BuyResDialog* offer = BuyResDialog::getCurInstance();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->getShortElixir(), c.shortElixir);
        EXPECT_EQ(offer->getShortDarkElixir(), c.shortDark);
        EXPECT_FALSE(lab->isResearching);
        EXPECT_EQ(lab->startTime, 0);
        EXPECT_EQ(lab->researchType, c.type) << "the chosen type is named already";
        EXPECT_EQ(data()->getMoney("elixir"), c.elixir);
        EXPECT_EQ(data()->getMoney("darkElixir"), c.darkElixir);
        EXPECT_EQ(sentCount(training_cmd::RESEARCH), 0);
    }
}

// Two one-hour items on a three-hour research: it ends two hours earlier, the items counted and
// told to the server with the research's target.
TEST_F(Laboratory, TimeItemsDuringResearchShortenTheResearch) {
    start("ARM_3");
    tickAt(100);
    DataInventoryItem held = hourItem();
    held.count = 2;
    data()->addItem(held);
    lab->reduceTime(nullptr, 0);
    EXPECT_EQ(ReduceTimeGUI::getInstance()->getBuilding(), lab) << "the items' screen opens on the research";
    ReduceTimeGUI::getInstance()->closeDialog();
    lab->useReduceItem(hourItem(), 2);
    EXPECT_EQ(lab->researchItemCount, 2);
    EXPECT_EQ(lab->researchReduction, 2 * kHour);
    EXPECT_EQ(lab->timeReduction, 0);
    EXPECT_EQ(sentCount(player_cmd::USE_TIME_ITEM), 1);
    EXPECT_NE(lastPacket(player_cmd::USE_TIME_ITEM).find("R&D"), std::string::npos);
    tickAt(kHour - 1);
    EXPECT_TRUE(lab->isResearching);
    tickAt(kHour);
    EXPECT_FALSE(lab->isResearching);
    EXPECT_EQ(data()->getTroopLevel("ARM_3"), 2);
}

// With no research running, or while the laboratory's upgrade holds one, the items go to the
// upgrade.
TEST_F(Laboratory, TimeItemsWithoutARunningResearchShortenTheUpgrade) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "research held" : "idle");
        TearDown();
        SetUp();
        testing_support::addObject<BuilderHutObject>(50, "BDH_1");
        if (held) start("ARM_3");
        lab->upgrade();
        ASSERT_EQ(lab->state, MapObject::kStateUpgrading);
        sent.clear();
        packets.clear();
        lab->useReduceItem(hourItem(), 2);
        EXPECT_EQ(lab->reduceItemCount, 2);
        EXPECT_EQ(lab->timeReduction, 2 * kHour);
        EXPECT_EQ(lab->researchItemCount, 0);
        EXPECT_EQ(lab->researchReduction, 0);
        EXPECT_NE(lastPacket(player_cmd::USE_TIME_ITEM).find("LAB_1"), std::string::npos);
        // The hour's upgrade is over at once: below zero on the next tick.
        tickAt(1);
        EXPECT_EQ(lab->state, MapObject::kStateNormal);
        EXPECT_EQ(lab->level, 2);
        EXPECT_EQ(lab->isResearching, held);
    }
}

// As the city reply leaves it: the type, the start, the items; the laboratory added to the
// city goes on with the research.
TEST_F(Laboratory, AResearchFromTheServersRecordGoesOn) {
    const struct {
        const char* name;
        int state;
        long long start;
        const char* type;
        bool resumes;
    } cases[] = {
        {"researching", MapObject::kStateNormal, kNow - 600, "ARM_2", true},
        {"no start", MapObject::kStateNormal, 0, "ARM_2", false},
        {"no type", MapObject::kStateNormal, kNow - 600, "", false},
        {"upgrading", MapObject::kStateUpgrading, kNow - 600, "ARM_2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        lab->state = c.state;
        lab->startTime = c.start;
        lab->researchType = c.type;
        lab->researchItemCount = 1;
        lab->researchReduction = 120;
        lab->isResearching = !lab->researchType.empty();
        lab->addAnimation();
        EXPECT_EQ(lab->isResearching, c.resumes);
        if (!c.resumes) continue;
        EXPECT_EQ(lab->getResearchTime(), kHour - 600 - 120);
        tickAt(kHour - 600 - 120 - 1);
        EXPECT_TRUE(lab->isResearching);
        tickAt(kHour - 600 - 120);
        EXPECT_FALSE(lab->isResearching);
        EXPECT_EQ(data()->getTroopLevel("ARM_2"), 2);
        EXPECT_EQ(sentCount(training_cmd::RESEARCH), 0);
    }
}

// The laboratory's upgrade holds the research: the elapsed time waits, nothing ends while it
// upgrades, and its end or its cancel starts the research again from there.
TEST_F(Laboratory, TheUpgradeHoldsTheResearch) {
    const struct {
        const char* name;
        std::function<void(LaboratoryObject&)> end;
        int level;
    } cases[] = {
        {"finished", [](LaboratoryObject& l) { l.finishUpgrade(true); }, 2},
        {"cancelled", [](LaboratoryObject& l) { l.doCancelUpgrade(); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        testing_support::addObject<BuilderHutObject>(50, "BDH_1");
        start("ARM_2");
        Utility::setCurTime(kNow + 1000);
        lab->upgrade();
        ASSERT_EQ(lab->state, MapObject::kStateUpgrading);
        EXPECT_EQ(lab->pausedElapsed, 1000);
        tickAt(1500);
        EXPECT_FALSE(lab->isResearchBarShown());
        // The research's hour has passed, the upgrade's time not yet: nothing ends.
        lab->duration = 100000;
        tickAt(5000);
        EXPECT_EQ(lab->state, MapObject::kStateUpgrading);
        EXPECT_EQ(data()->getTroopLevel("ARM_2"), 1);
        c.end(*lab);
        EXPECT_EQ(lab->level, c.level);
        EXPECT_EQ(lab->startTime, kNow + 5000 - 1000);
        EXPECT_TRUE(lab->isResearching);
        EXPECT_EQ(lab->getResearchTime(), kHour - 1000);
        tickAt(5000 + kHour - 1000);
        EXPECT_EQ(data()->getTroopLevel("ARM_2"), 2);
    }
}

// An idle laboratory is idle after its upgrade too: no start time left behind.
TEST_F(Laboratory, AnIdleLaboratoryStaysIdleOverItsUpgrade) {
    testing_support::addObject<BuilderHutObject>(50, "BDH_1");
    lab->upgrade();
    ASSERT_EQ(lab->state, MapObject::kStateUpgrading);
    tickAt(kHour + 1);
    EXPECT_EQ(lab->state, MapObject::kStateNormal);
    EXPECT_EQ(lab->startTime, 0);
    EXPECT_FALSE(lab->isResearching);
}

// The time left priced in G: paid, the research ends now with its 11007; short of G, nothing.
TEST_F(Laboratory, FinishNowPaysTheTimeLeftInG) {
    const int price = Utility::getCostToBuyTime(kHour - 100).amount;
    ASSERT_GT(price, 0);
    const struct {
        const char* name;
        int coin;
        bool finished;
    } cases[] = {{"enough", price, true}, {"one short", price - 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        start("ARM_2");
        data()->setMoney("coin", c.coin);
        analytics->designEvents.clear();
        tickAt(100);
        lab->quickResearch();
        EXPECT_EQ(!lab->isResearching, c.finished);
        EXPECT_EQ(data()->getTroopLevel("ARM_2"), c.finished ? 2 : 1);
        EXPECT_EQ(data()->getMoney("coin"), c.finished ? 0 : c.coin);
        EXPECT_EQ(sentCount(training_cmd::QUICK_RESEARCH), c.finished ? 1 : 0);
        const std::vector<std::string> events = {"RESOURCE|RESOURCE_G|EVENT_RESOURCE_USE|ACTION_BUY_QUICKFINISH|" +
                                                 std::to_string(price) + "|AREA_TH_LEVEL_"};
        EXPECT_EQ(analytics->designEvents, c.finished ? events : std::vector<std::string>{});
    }
}

// Refused research requests ask for the player and the city again; accepted ones ask nothing.
TEST_F(Laboratory, RefusedResearchAnswersResynchronise) {
    const struct {
        int command;
        int error;
        bool resync;
    } cases[] = {{training_cmd::RESEARCH, 5, true},
                 {training_cmd::RESEARCH, 0, false},
                 {training_cmd::QUICK_RESEARCH, 3, true},
                 {training_cmd::QUICK_RESEARCH, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " error " + std::to_string(c.error));
        sent.clear();
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, c.error, Body())));
        EXPECT_EQ(sentCount(player_cmd::GET_PLAYER_INFO), c.resync ? 1 : 0);
        EXPECT_EQ(sentCount(city_cmd::GET_BUILDING_INFO), c.resync ? 1 : 0);
    }
}

// ---- the research screen ----

class ResearchScreen : public Laboratory {
protected:
    void SetUp() override {
        Laboratory::SetUp();
        testing_support::addObject<BarrackObject>(2, "BAR_1", 2, 5);
        testing_support::addObject<BarrackObject>(3, "BAR_2", 2, 4);
        testing_support::addObject<SpellFactoryObject>(30, "SPF_1", 2, 1);
        data()->researchLevels = {{"ARM_4", 0, 2}};
    }
    void TearDown() override {
        ResearchDialogGUI::destroyInstance();
        TroopInfoGUI::destroyInstance();
        SpellInfo::destroyInstance();
        Laboratory::TearDown();
    }

public:
    static ResearchDialogGUI::ItemState stateOf(const std::string& type) {
        for (const ResearchDialogGUI::Item& item : ResearchDialogGUI::items())
            if (item.type == type) return ResearchDialogGUI::getInstance()->itemState(item);
        ADD_FAILURE() << type << " is not listed";
        return {};
    }
};

TEST_F(ResearchScreen, ListsTheResearchableTroopsAndSpellsInOrder) {
    std::vector<std::string> types;
    std::vector<std::string> buildings;
    for (const auto& item : ResearchDialogGUI::items()) {
        types.push_back(item.type);
        buildings.push_back(item.requiredBuilding + ">=" + std::to_string(item.requiredLevel));
    }
    EXPECT_EQ(types,
              (std::vector<std::string>{"ARM_1", "ARM_2",  "ARM_3",  "ARM_4",  "ARM_5", "ARM_6", "ARM_7", "ARM_8",
                                        "ARM_9", "ARM_10", "ARM_16", "ARM_17", "DAR_1", "DAR_2", "DAR_3", "DAR_4",
                                        "DAR_6", "SPE_1",  "SPE_2",  "SPE_3",  "SPE_4", "SPE_5"}));
    EXPECT_EQ(buildings[5], "BAR_1>=6");
    EXPECT_EQ(buildings[16], "BAR_2>=5");
    EXPECT_EQ(buildings[21], "SPF_1>=5");
}

// Barracks 5 and 4, a factory of level 1, a laboratory of level 1, ARM_4 at its highest level.
TEST_F(ResearchScreen, EachItemIsOpenOrSaysWhyNot) {
    ResearchDialogGUI::startDialog(lab);
    const struct {
        const char* type;
        bool open;
        const char* reason;
        int elixir;
        int darkElixir;
    } cases[] = {
        {"ARM_2", true, "", 500, 0},
        {"ARM_3", true, "", 0, 200},
        {"ARM_4", false, "Max level", 0, 0},
        {"ARM_6", false, "Laboratory level 2 needed", 0, 0},
        {"DAR_6", false, "Dark Barracks level 5 needed", 0, 0},
        {"SPE_1", true, "", 700, 0},
        {"SPE_2", false, "Spell factory level 2 needed", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const ResearchDialogGUI::ItemState s = stateOf(c.type);
        EXPECT_EQ(s.open, c.open);
        EXPECT_EQ(s.reason, c.reason);
        if (c.open) {
            EXPECT_EQ(s.elixir, c.elixir);
            EXPECT_EQ(s.darkElixir, c.darkElixir);
        }
        fr::Button* button = ResearchDialogGUI::getInstance()->getItemButton(c.type);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), c.open);
    }
    // A barracks below the troop's number names it.
    lab->level = 2;
    EXPECT_EQ(stateOf("ARM_6").reason, "Barracks level 6 needed");
}

// Choosing an item opens its popup in the upgrade view, whose button starts the research; the
// screen then shows it running and locks every item.
TEST_F(ResearchScreen, ChoosingAnItemStartsItsResearchThroughThePopup) {
    const struct {
        const char* type;
        std::function<ResearchInfoPopup*()> popup;
    } cases[] = {
        {"ARM_2", [] { return static_cast<ResearchInfoPopup*>(TroopInfoGUI::getCurInstance()); }},
        {"SPE_1", [] { return static_cast<ResearchInfoPopup*>(SpellInfo::getCurInstance()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        lab->research(nullptr, 0);
        ResearchDialogGUI* screen = ResearchDialogGUI::getCurInstance();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isShowing());
        EXPECT_EQ(lab->researchDialog, screen);
        CustomExt::UIWidget* root = screen->getRoot();
        EXPECT_FALSE(layout_widgets::isShown(root, "training"));
        EXPECT_TRUE(layout_widgets::isShown(root, "waiting_notify"));
        screen->onButtonClick(screen->getItemButton(c.type), 0);
        ResearchInfoPopup* popup = c.popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isShowing());
        EXPECT_TRUE(popup->isUpgradeView());
        EXPECT_EQ(popup->getType(), c.type);
        EXPECT_EQ(popup->getLevel(), 1);
        popup->upgrade();
        for (int i = 0; i < 30; ++i) step(1.f / 60); // the popup's closing
        EXPECT_FALSE(popup->isShowing()) << "the popup closes once the research starts";
        EXPECT_EQ(lab->researchType, c.type);
        EXPECT_TRUE(lab->isResearching);
        EXPECT_TRUE(layout_widgets::isShown(root, "training"));
        EXPECT_FALSE(layout_widgets::isShown(root, "waiting_notify"));
        EXPECT_FALSE(stateOf("ARM_3").open);
        EXPECT_EQ(stateOf("ARM_3").reason, "");
        tickAt(600);
        EXPECT_EQ(layout_widgets::labelText(root, "time"), Utility::timeToString(kHour - 600));
        EXPECT_EQ(layout_widgets::labelText(root, "g_cost"),
                  std::to_string(Utility::getCostToBuyTime(kHour - 600).amount));
        tickAt(kHour);
        EXPECT_FALSE(layout_widgets::isShown(root, "training"));
        EXPECT_FALSE(stateOf(c.type).open) << "at its highest level now";
    }
}

// A laboratory that leaves the city (a new city from the server) is let go by its screen.
TEST_F(ResearchScreen, ALaboratoryThatGoesIsLetGoByTheScreen) {
    lab->research(nullptr, 0);
    ResearchDialogGUI* screen = ResearchDialogGUI::getCurInstance();
    ASSERT_EQ(screen->getBuilding(), lab);
    data()->removeBuilding(lab);
    lab = nullptr;
    step(1.f / 60); // the city's reference goes at the end of the frame
    EXPECT_EQ(screen->getBuilding(), nullptr);
    EXPECT_FALSE(screen->isShowing());
}

// Finishing now asks first only when the price is above the notice's and the player can pay.
// With no screens' views the laboratory opens no screen, yet one it is bound to still lets it go.
TEST_F(ResearchScreen, ALaboratoryThatGoesWithNoViewsIsLetGoByTheScreen) {
    ResearchDialogGUI::startDialog(lab);
    ResearchDialogGUI* screen = ResearchDialogGUI::getCurInstance();
    ASSERT_EQ(lab->researchDialog, screen);
    removeGameViews();
    data()->removeBuilding(lab);
    lab = nullptr;
    step(1.f / 60);
    EXPECT_EQ(screen->getBuilding(), nullptr);
    EXPECT_FALSE(screen->isShowing());
}

TEST_F(ResearchScreen, FinishNowAsksFirstOnlyForABigPriceThePlayerCanPay) {
    const struct {
        const char* name;
        long long elapsed;
        int coinAbovePrice; // the player's G less the price
        bool asks;
    } cases[] = {{"cheap", 86400 - 60, 1000, false}, {"dear", 0, 1000, true}, {"dear and short", 0, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        lab->research(nullptr, 0);
        start("ARM_5");
        Utility::setCurTime(kNow + c.elapsed);
        const int price = Utility::getCostToBuyTime(static_cast<int>(lab->getResearchTime())).amount;
        ASSERT_EQ(price > GameDataMgr::NUM_OF_G_USE_NOTIFY, c.asks || c.coinAbovePrice < 0) << price;
        data()->setMoney("coin", price + c.coinAbovePrice);
        ResearchDialogGUI::getCurInstance()->quickFinish();
        // (Short of G, the box that offers G comes up instead.)
        const bool asked = CustomDialog::isShowing() &&
                           CustomDialog::getCurInstance()->getText() == localizedText("CONFIRM_QUICK_FINISH");
        EXPECT_EQ(asked, c.asks);
        if (c.asks) {
            EXPECT_TRUE(lab->isResearching);
            CustomDialog::getCurInstance()->pressShownButton();
            for (int i = 0; i < 30; ++i) step(1.f / 60); // the box closes, then runs the answer
        }
        EXPECT_EQ(lab->isResearching, c.coinAbovePrice < 0);
        EXPECT_EQ(data()->getTroopLevel("ARM_5"), c.coinAbovePrice < 0 ? 1 : 2);
    }
}

} // namespace
