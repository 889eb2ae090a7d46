// The army window and its troop and spell pages: the slots and their troops, the buttons' enabling
// and locks, the hold that adds and the cancel that refunds, the sending of the picks before a
// page changes, the building buttons, the star row, the information popups and the research
// screen's finish now.
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/SentPackets.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GameClient.h"
#include "Game/GUIs/City/ListStar.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/GameDialogs.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Train/CreateSpellGUI.h"
#include "Game/GUIs/Train/ResearchDialogGUI.h"
#include "Game/GUIs/Train/SpellInfo.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/GUIs/Train/TrainTroopGUI.h"
#include "Game/GUIs/Train/TrainingTexts.h"
#include "Game/GUIs/Train/TrainningTroopObj.h"
#include "Game/GUIs/Train/TroopInfoGUI.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/ArmyManagerObject.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/MapObject/LaboratoryObject.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/MapObject/StorageObject.h"
#include "Game/Network/Training/TrainingCommands.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::SentPacket;

constexpr long long kNow = 1700000000;
// ARM_1 one space for 25 elixir; ARM_2 five spaces for 50; DAR_1 one space for 10 dark elixir.
constexpr const char* kTroopBase = R"({"ARM_1": {"housingSpace": 1, "trainingTime": 20},
    "ARM_2": {"housingSpace": 5, "trainingTime": 30}, "DAR_1": {"housingSpace": 1, "trainingTime": 30}})";
constexpr const char* kTroops = R"({"ARM_1": {"1": {"trainingElixir": 25}},
    "ARM_2": {"1": {"trainingElixir": 50}}, "DAR_1": {"1": {"trainingDarkElixir": 10}}})";

// The message boxes' view, counting the offers to buy a shortfall.
struct CountingDialogs : GameDialogs {
    int offers = 0;
    void startBuyResDialog(engine::CallFunc* onBought, int gold, int elixir, int darkElixir, int g) override {
        ++offers;
        GameDialogs::startBuyResDialog(onBought, gold, elixir, darkElixir, g);
    }
};

class TrainingPages : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        DialogsView::install(&dialogs);
        testing_support::recordPackets(sent);
        Utility::setCurTime(kNow);
        testing_support::useConfig({{"TroopBase.json", kTroopBase}, {"Troop.json", kTroops}});
        testing_support::giveCapacities(100000, 100000, 10000);
        data()->setMoney({{"gold", 0}, {"elixir", 1000}, {"darkElixir", 100}, {"coin", 0}});
        camp = testing_support::addObject<ArmyCampObject>(40, "AMC_1");
        camp->armyCamp.capacity = 40;
        data()->setTroopList({});
        GameDataMgr::gameState = 0;
        // The elixir storages the refunds are checked against hold 1000 + 20000.
        auto* storage = testing_support::addObject<StorageObject>(41, "STO_2");
        storage->capacity = 20000;
        barrack = addBarrack(7, "BAR_1", 1);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        TutorialMgr::getInstance()->setDoing(false);
        DialogsView::install(nullptr);
        DialogStage::TearDown();
    }

public:
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static BarrackObject* addBarrack(int id, const char* type, int level) {
        auto* b = testing_support::addObject<BarrackObject>(id, type, 2, level);
        b->canShowInfo = false;
        b->loadConfigData();
        return b;
    }
    static TrainTroopGUI* open(BarrackObject* b) {
        b->showTrainDialog();
        return TrainTroopGUI::getInstance();
    }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    // The message box closed by its close button, its closing played out.
    void closeBox() {
        if (!CustomDialog::isShowing()) return;
        CustomDialog::getCurInstance()->close(nullptr, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        for (int i = 0; i < 30; ++i) step(1.f / 60);
    }

    CountingDialogs dialogs;
    std::vector<SentPacket> sent;
    ArmyCampObject* camp = nullptr;
    BarrackObject* barrack = nullptr;
};

// ---- the troop page ----

// Slot positions by barracks kind: the ordinary barracks' eleventh and twelfth are ARM_16 and
// ARM_17, the dark one's fifth is DAR_6, and nothing lies past a kind's slots.
TEST_F(TrainingPages, EachSlotTrainsItsTroop) {
    const struct {
        const char* barracks;
        int slot;
        const char* troop;
    } cases[] = {{"BAR_1", 1, "ARM_1"}, {"BAR_1", 10, "ARM_10"}, {"BAR_1", 11, "ARM_16"}, {"BAR_1", 12, "ARM_17"},
                 {"BAR_1", 13, ""},     {"BAR_2", 1, "DAR_1"},   {"BAR_2", 4, "DAR_4"},   {"BAR_2", 5, "DAR_6"},
                 {"BAR_2", 6, ""},      {"BAR_1", 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.barracks) + " slot " + std::to_string(c.slot));
        EXPECT_EQ(TrainTroopGUI::slotTroop(c.barracks, c.slot), c.troop);
    }
    // The page names its fifth dark slot's troop so, and draws it in the widget "ARM_5".
    TrainTroopGUI* page = open(addBarrack(8, "BAR_2", 5));
    EXPECT_EQ(page->kindCount(), 5);
    EXPECT_EQ(page->getTroopName(5), "DAR_6");
    EXPECT_EQ(page->getTroopButton(5)->getTag(), TrainTroopGUI::kSlotTagBase + 5);
    page = open(barrack);
    EXPECT_EQ(page->kindCount(), 12);
    EXPECT_EQ(page->getTroopName(16), "ARM_16");
}

// A slot above the barracks' level is locked: by the level it needs, or as coming soon past the
// type's highest level (the pack's barracks go to level 2).
TEST_F(TrainingPages, LockedSlotsSayWhy) {
    const int most = JsonMgr::getInstance()->getMaxLevel("BAR_1");
    ASSERT_EQ(most, 2);
    TrainTroopGUI* page = open(barrack);
    const std::string needed = "Barracks level 2 needed";
    const struct {
        int slot;
        std::string lock;
    } cases[] = {
        {1, ""}, {2, needed}, {3, localizedText("NOTIFY_COMING_SOON")}, {12, localizedText("NOTIFY_COMING_SOON")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(page->slotLock(c.slot), c.lock);
        EXPECT_EQ(page->getTroopButton(c.slot)->getChildByTag(TrainTroopGUI::kLockTag) != nullptr, !c.lock.empty());
    }
}

// A troop button is enabled while the queue has room for the troop's housing; in the tutorial
// none is once the camps and the queue are full.
TEST_F(TrainingPages, TroopButtonsFollowTheRoomLeft) {
    const struct {
        const char* name;
        int queueLength; // the level's room
        int queued;      // ARM_1 already queued
        bool tutorial;
        int campsUsed;
        bool arm1;
        bool arm2;
    } cases[] = {
        {"room for both", 25, 0, false, 0, true, true},
        {"room for four spaces", 25, 21, false, 0, true, false},
        {"room for five spaces", 25, 20, false, 0, true, true},
        {"full", 25, 25, false, 0, false, false},
        {"tutorial, camps not full", 25, 0, true, 10, true, true},
        {"tutorial, camps and queue full", 25, 5, true, 35, false, false},
        {"camps full outside the tutorial", 25, 5, false, 35, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        barrack->level = 2; // both slots open
        barrack->barrack.queueLength = c.queueLength;
        if (c.queued) barrack->pendingQueue = {TroopStruct("ARM_1", c.queued, 1)};
        data()->setTroopList(c.campsUsed ? std::vector<TroopStruct>{TroopStruct("ARM_1", c.campsUsed, 1)}
                                         : std::vector<TroopStruct>{});
        TutorialMgr::getInstance()->setDoing(c.tutorial);
        TrainTroopGUI* page = open(barrack);
        EXPECT_EQ(page->getTroopButton(1)->isEnabled(), c.arm1);
        EXPECT_EQ(page->getTroopButton(2)->isEnabled(), c.arm2);
    }
}

// A hold adds one a tick for four ticks, then two a tick; the page is redrawn once a tick.
TEST_F(TrainingPages, AHoldAddsFasterAfterFourTicks) {
    TrainTroopGUI* page = open(barrack);
    fr::Button* arm1 = page->getTroopButton(1);
    page->holdAddTroop(arm1, engine::CONTROL_EVENT_TOUCH_DOWN);
    EXPECT_TRUE(page->isBusy());
    EXPECT_FALSE(barrack->isCloseAble()) << "the window may not close during a press";
    const int expected[] = {1, 1, 1, 1, 2, 2, 2, 2};
    for (int tick = 0; tick < 8; ++tick) {
        SCOPED_TRACE(tick + 1);
        const int before = barrack->getTotalOfType("ARM_1");
        const int drawn = page->getRefreshes().training;
        page->holdAddTick(TrainTroopGUI::kRepeatInterval);
        EXPECT_EQ(barrack->getTotalOfType("ARM_1") - before, expected[tick]);
        EXPECT_EQ(page->getRefreshes().training - drawn, 1);
    }
    page->addTroop(arm1, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    EXPECT_EQ(barrack->getTotalOfType("ARM_1"), 12) << "the release adds nothing after a hold";
    EXPECT_FALSE(page->isBusy());
    EXPECT_EQ(data()->getMoney("elixir"), 1000 - 12 * 25);
    EXPECT_EQ(page->stripTypes(), std::vector<std::string>{"ARM_1"}) << "one item over both queues";
    EXPECT_EQ(page->getQueueItem("ARM_1")->getLabel()->getString(), "x12");
}

// Running out of elixir mid-hold ends the press and offers the shortfall once.
TEST_F(TrainingPages, RunningOutMidHoldEndsThePressWithOneOffer) {
    data()->setMoney("elixir", 75); // three barbarians
    TrainTroopGUI* page = open(barrack);
    fr::Button* arm1 = page->getTroopButton(1);
    page->holdAddTroop(arm1, engine::CONTROL_EVENT_TOUCH_DOWN);
    for (int tick = 0; tick < 6; ++tick) page->holdAddTick(TrainTroopGUI::kRepeatInterval);
    EXPECT_EQ(barrack->getTotalOfType("ARM_1"), 3);
    EXPECT_EQ(dialogs.offers, 1);
    EXPECT_FALSE(page->isBusy());
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled("TrainTroopGUI::holdAddTick", page));
    page->addTroop(arm1, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    EXPECT_EQ(dialogs.offers, 1) << "the release offers nothing more";
    EXPECT_EQ(barrack->getTotalOfType("ARM_1"), 3);
}

// A tap adds exactly one, on the release; with the scheduler's ticks running a hold adds on its own.
TEST_F(TrainingPages, ATapAddsOneOnRelease) {
    TrainTroopGUI* page = open(barrack);
    fr::Button* arm1 = page->getTroopButton(1);
    page->holdAddTroop(arm1, engine::CONTROL_EVENT_TOUCH_DOWN);
    step(0.05f);
    EXPECT_EQ(barrack->getTotalOfType("ARM_1"), 0) << "nothing on the touch down";
    page->addTroop(arm1, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    EXPECT_EQ(barrack->getTotalOfType("ARM_1"), 1);
    for (int i = 0; i < 30; ++i) step(1.f / 60);
    EXPECT_EQ(barrack->getTotalOfType("ARM_1"), 1) << "no tick after the release";
    // A release of another slot's button, or with no press, adds nothing.
    page->addTroop(arm1, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    EXPECT_EQ(barrack->getTotalOfType("ARM_1"), 1);
    page->holdAddTroop(arm1, engine::CONTROL_EVENT_TOUCH_DOWN);
    for (int i = 0; i < 20; ++i) step(1.f / 60);
    EXPECT_GE(barrack->getTotalOfType("ARM_1"), 2) << "the 0.15 s tick adds while the press lasts";
    page->addTroop(arm1, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
}

// A cancel whose refund the elixir storages cannot hold shows the storage message, keeps the
// troop and sends nothing; one they can hold goes to the server for a sent troop.
TEST_F(TrainingPages, ACancelTheStoragesCannotRefundIsRefused) {
    barrack->realQueue = {TroopStruct("ARM_1", 2, 1)};
    barrack->startTime = kNow;
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "storages full" : "room");
        ASSERT_EQ(data()->getTotalResourceStorage("STO_2"), 21000);
        data()->setMoney("elixir", full ? 21000 - 24 : 21000 - 25);
        TrainTroopGUI* page = open(barrack);
        TrainningTroopObj* item = page->getQueueItem("ARM_1");
        ASSERT_NE(item, nullptr);
        const int before = sentCount(training_cmd::CANCEL_TRAIN_TROOP);
        page->holdCancelTrainTroop(item->getButton(), engine::CONTROL_EVENT_TOUCH_DOWN);
        page->stopHoldCancelTrainTroop(item->getButton(), engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        EXPECT_EQ(CustomDialog::isShowing() &&
                      CustomDialog::getCurInstance()->getText() == localizedText("NOTIFY_UPGRADE_STORAGE"),
                  full);
        EXPECT_EQ(sentCount(training_cmd::CANCEL_TRAIN_TROOP) - before, full ? 0 : 1);
        EXPECT_EQ(barrack->getTotalOfType("ARM_1"), 2) << "kept until the server answers";
        closeBox();
    }
}

// The finish now is enabled only while the camps can take the whole queue.
TEST_F(TrainingPages, FinishNowNeedsRoomInTheCamps) {
    barrack->realQueue = {TroopStruct("ARM_1", 5, 1)};
    barrack->startTime = kNow;
    for (const auto& [used, enabled] : {std::pair{35, true}, std::pair{36, false}}) {
        SCOPED_TRACE(used);
        data()->setTroopList({TroopStruct("ARM_1", used, 1)});
        TrainTroopGUI* page = open(barrack);
        EXPECT_EQ(page->getQuickFinishButton()->isEnabled(), enabled);
    }
}

// ---- the window ----

// Switching barracks sends the local queue (11001) before the next page shows; the background
// sends it too.
TEST_F(TrainingPages, PicksGoOutBeforeThePageChanges) {
    BarrackObject* second = addBarrack(8, "BAR_1", 1);
    barrack->realQueue = {TroopStruct("ARM_1", 1, 1)};
    barrack->pendingQueue = {TroopStruct("ARM_1", 3, 1)};
    barrack->showTrainDialog();
    TrainDialogGUI* window = TrainDialogGUI::getInstance();
    std::vector<const ObjectWithTrainDialog*> shownAtSend;
    ServerCommunication::sendObserver = [&](const CPacket& p) {
        if (p.getCommandId() == training_cmd::TRAIN_TROOP) shownAtSend.push_back(window->getBuilding());
    };
    window->onButtonClick(window->getBuildingButton(2), engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    EXPECT_EQ(window->getBuilding(), static_cast<ObjectWithTrainDialog*>(second));
    ASSERT_EQ(shownAtSend.size(), 1u);
    EXPECT_EQ(shownAtSend[0], static_cast<ObjectWithTrainDialog*>(barrack));
    EXPECT_TRUE(barrack->pendingQueue.empty());

    second->pendingQueue = {TroopStruct("ARM_1", 2, 1)};
    GameClient().saveData();
    EXPECT_EQ(shownAtSend.size(), 2u);
    EXPECT_TRUE(second->pendingQueue.empty());
}

// "next" does nothing while a troop button is held; otherwise it walks on, and past the end
// comes the one army overview.
TEST_F(TrainingPages, NextWaitsForThePressAndWrapsToTheOneOverview) {
    TrainTroopGUI* page = open(barrack);
    TrainDialogGUI* window = TrainDialogGUI::getInstance();
    page->holdAddTroop(page->getTroopButton(1), engine::CONTROL_EVENT_TOUCH_DOWN);
    window->nextBarrack(nullptr, 0);
    EXPECT_EQ(window->getBuilding(), static_cast<ObjectWithTrainDialog*>(barrack));
    page->addTroop(page->getTroopButton(1), engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    window->nextBarrack(nullptr, 0);
    ArmyManagerObject* overview = data()->getArmyManager();
    EXPECT_EQ(window->getBuilding(), static_cast<ObjectWithTrainDialog*>(overview));
    EXPECT_TRUE(window->isMarked(TrainDialogGUI::kArmyTag));
    window->previousBarrack(nullptr, 0);
    window->nextBarrack(nullptr, 0);
    EXPECT_EQ(window->getBuilding(), static_cast<ObjectWithTrainDialog*>(overview)) << "the same object again";
    window->onButtonClick(window->getBuildingButton(TrainDialogGUI::kArmyTag), 0);
    EXPECT_EQ(window->getBuilding(), static_cast<ObjectWithTrainDialog*>(overview));
}

// Two barracks and a dark one: buttons 3, 4 and dark 2 stay disabled; an upgrading barracks
// shows the building icon and cannot be chosen, a training one the training icon; the title
// reads the type, the number among its kind and the queue's room.
TEST_F(TrainingPages, BuildingButtonsFollowTheBarracks) {
    BarrackObject* second = addBarrack(8, "BAR_1", 1);
    addBarrack(9, "BAR_2", 1);
    second->state = MapObject::kStateUpgrading;
    barrack->realQueue = {TroopStruct("ARM_1", 2, 1)};
    barrack->startTime = kNow;
    open(barrack);
    TrainDialogGUI* window = TrainDialogGUI::getInstance();
    const struct {
        int tag;
        bool enabled;
        const char* icon;
    } cases[] = {{TrainDialogGUI::kArmyTag, true, ""},
                 {1, true, TrainDialogGUI::kTrainingIcon},
                 {2, false, TrainDialogGUI::kBuildingIcon},
                 {3, false, ""},
                 {4, false, ""},
                 {10, true, ""},
                 {11, false, ""},
                 {TrainDialogGUI::kSpellFactoryTag, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        ASSERT_NE(window->getBuildingButton(c.tag), nullptr);
        EXPECT_EQ(window->getBuildingButton(c.tag)->isEnabled(), c.enabled);
        EXPECT_EQ(window->stateIconOf(c.tag), c.icon);
    }
    EXPECT_TRUE(window->isMarked(1));
    EXPECT_EQ(window->getTitle(), localizedText("BAR_1") + " 1 (2/25)");
    second->state = MapObject::kStateNormal;
    second->showTrainDialog();
    EXPECT_EQ(window->getTitle(), localizedText("BAR_1") + " 2 (0/25)");
    EXPECT_TRUE(window->isMarked(2));
    EXPECT_FALSE(window->isMarked(1));
}

// ---- the star row ----

TEST_F(TrainingPages, TheStarRowScalesOnlyWhenNarrower) {
    engine::Node* one = createListStar(1, 0);
    const float star = one->getContentSize().width;
    ASSERT_GT(star, 0);
    const struct {
        int count;
        int maxWidth;
        float width;
        float scale;
    } cases[] = {{3, 0, 3 * star, 1.f},
                 {5, static_cast<int>(2 * star), 5 * star, 2.f / 5},
                 {2, static_cast<int>(10 * star), 2 * star, 1.f},
                 {0, 0, 0, 1.f},
                 {-4, 0, 0, 1.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        engine::Node* row = createListStar(c.count, c.maxWidth);
        EXPECT_FLOAT_EQ(row->getContentSize().width, c.width);
        EXPECT_NEAR(row->getScale(), c.scale, 1e-5);
        EXPECT_EQ(static_cast<int>(row->getChildren().size()), std::max(c.count, 0));
    }
}

// ---- the troop information popup ----

// A dark troop's cost is in dark elixir; ARM_8 heals instead of striking; the clan's speed skill
// and a training bonus show beside the figures.
TEST_F(TrainingPages, TheTroopPopupsInformationView) {
    const struct {
        const char* type;
        std::vector<std::string> bars;
    } cases[] = {{"ARM_1", {"TrainingCost_Icon", "Hitpoints_Icon", "Damage_Icon"}},
                 {"DAR_1", {"TrainingCost_Icon2", "Hitpoints_Icon", "Damage_Icon"}},
                 {"ARM_8", {"TrainingCost_Icon", "Hitpoints_Icon", "Heal_Icon"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TroopInfoGUI::startDialog(c.type, 1, false);
        TroopInfoGUI* popup = TroopInfoGUI::getCurInstance();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getBarKeys(), c.bars);
        EXPECT_FALSE(popup->isUpgradeView());
        ASSERT_NE(popup->getDescription(), nullptr);
        EXPECT_TRUE(popup->getDescription()->isVisible());
    }
    EXPECT_EQ(layout_widgets::labelText(TroopInfoGUI::getCurInstance()->getRoot(), "space"),
              std::to_string(JsonMgr::getInstance()->getTroopInfo("ARM_8", 1).housingSpace));
    TroopInfoGUI::startDialog("ARM_1", 1, true);
    EXPECT_FALSE(TroopInfoGUI::getCurInstance()->getDescription()->isVisible()) << "none in the upgrade view";
}

// The clan's speed skill and a training bonus worth a second or more show after the bare figure,
// in green, in a label of their own; a bonus under a second shows nothing.
TEST_F(TrainingPages, TheTroopPopupsBonusPartsAreGreenAndFollowTheFigure) {
    const struct {
        const char* name;
        int skillLevel;     // of the speed skill, in a clan of that level; 0: no clan
        float trainBonus;   // the whole percent off ARM_1's 20 s
        const char* faster; // "" for no part
        int savedSeconds;   // 0 for no part
    } cases[] = {
        {"nothing", 0, 0, "", 0},     {"skill level 1", 1, 0, " + 2.5", 0}, {"skill level 2", 2, 0, " + 5.0", 0},
        {"0.8 s saved", 0, 4, "", 0}, {"1 s saved", 0, 5, "", 1},           {"both", 1, 50, " + 2.5", 10}};
    const TroopInfoStruct archer = JsonMgr::getInstance()->getTroopInfo("ARM_1", 1);
    ASSERT_EQ(archer.trainingTime, 20);
    // The buff makes up the rest of the bonus beside the sample's running event.
    const float event = static_cast<float>(JsonMgr::getInstance()->getBonusForTroopFromEvent("ARM_1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data()->shownInfo.clan.id = c.skillLevel > 0 ? 9 : 0;
        data()->shownInfo.clan.level = c.skillLevel;
        data()->shownInfo.clanSkills = {{1, c.skillLevel}};
        data()->updateBuff("TRAIN_TROOP_TIME", c.trainBonus - event - data()->getBuff("TRAIN_TROOP_TIME"));
        ASSERT_EQ(JsonMgr::getInstance()->getBonusForTroop("ARM_1"), static_cast<int>(c.trainBonus));
        TroopInfoGUI::startDialog("ARM_1", 1, false);
        CustomExt::UIWidget* root = TroopInfoGUI::getCurInstance()->getRoot();
        EXPECT_EQ(layout_widgets::labelText(root, "move_speed"), std::to_string(static_cast<int>(archer.moveSpeed)));
        EXPECT_EQ(layout_widgets::labelText(root, "train_time"), Utility::timeToShortString(20));
        const std::string saved = c.savedSeconds ? " - " + Utility::timeToShortString(c.savedSeconds) : "";
        for (const auto& [figure, part] : {std::pair<std::string, std::string>{"move_speed", c.faster},
                                           std::pair<std::string, std::string>{"train_time", saved}}) {
            SCOPED_TRACE(figure);
            CustomExt::UIWidget* label = layout_widgets::find(root, figure);
            ASSERT_NE(label, nullptr);
            const std::string name = figure + TroopInfoGUI::kColouredPart;
            EXPECT_EQ(layout_widgets::isShown(label, name), !part.empty());
            if (part.empty()) continue;
            EXPECT_EQ(layout_widgets::labelText(label, name), part);
            CustomExt::UIWidget* green = layout_widgets::find(label, name);
            EXPECT_EQ(green->getColor(), engine::Color3B(35, 165, 20));
            EXPECT_FLOAT_EQ(green->getPosition().x, label->getContentSize().width) << "right after the figure";
        }
    }
    data()->updateBuff("TRAIN_TROOP_TIME", -data()->getBuff("TRAIN_TROOP_TIME"));
}

// A troop stands on its background with the level's picture (the next level's in the upgrade
// view); a god has its own large picture.
TEST_F(TrainingPages, TheTroopPopupsPictureFollowsTheLevel) {
    const struct {
        const char* type;
        int level;
        bool upgradeView;
        const char* picture;
        const char* standing; // "" for none
        engine::Vec2 anchor;
    } cases[] = {
        {"ARM_1", 1, false, "upgrade_troop/icon/troop_bg.png", "upgrade_troop/icon/ARM_1_1.png", {0.56f, 0.5f}},
        {"ARM_1", 1, true, "upgrade_troop/icon/troop_bg.png", "upgrade_troop/icon/ARM_1_2.png", {0.56f, 0.5f}},
        {"DAR_1", 2, false, "upgrade_troop/icon/troop_bg.png", "upgrade_troop/icon/DAR_1_2.png", {0.5f, 0}},
        {"ARM_14", 1, false, "tarn_gui/NewProject/unpack_god/big_god_1.png", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.upgradeView ? " upgrade" : " information"));
        ASSERT_EQ(JsonMgr::getInstance()->getImageName(c.type, c.upgradeView ? c.level + 1 : c.level),
                  c.upgradeView ? c.level + 1 : c.level);
        TroopInfoGUI::startDialog(c.type, c.level, c.upgradeView);
        engine::Node* holder = TroopInfoGUI::getCurInstance()->getAvatarHolder();
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->getChildren().size(), 1u);
        engine::Node* picture = holder->getChildren().front();
        EXPECT_EQ(picture->getName(), c.picture);
        EXPECT_FLOAT_EQ(picture->getPosition().x, holder->getContentSize().width / 2);
        const std::string standing = c.standing;
        ASSERT_EQ(picture->getChildren().size(), standing.empty() ? 0u : 1u);
        if (standing.empty()) continue;
        engine::Node* troop = picture->getChildren().front();
        EXPECT_EQ(troop->getName(), standing);
        EXPECT_EQ(troop->getAnchorPoint(), c.anchor);
        EXPECT_FLOAT_EQ(troop->getPosition().x, picture->getContentSize().width / 2);
    }
}

// The texts of a resource row's labels, depth first (empty for none).
std::vector<std::string> rowTexts(const engine::Node* row) {
    std::vector<std::string> out;
    if (!row) return out;
    for (const engine::Node* child : row->getChildren()) {
        if (auto* label = dynamic_cast<const LabelBM*>(child)) out.push_back(label->getString());
        for (const std::string& t : rowTexts(child)) out.push_back(t);
    }
    return out;
}

// The heroes' popup upgrades their altar, not a research; without the altar nothing starts; a town
// hall below the altar's need shows the message and disables the button.
TEST_F(TrainingPages, TheHeroesPopupUpgradesTheirAltar) {
    struct WatchedAltar : MapObject {
        int upgrades = 0;
        void upgrade() override { ++upgrades; }
    };
    auto* lab = testing_support::addObject<LaboratoryObject>(6, "LAB_1", 2, 1);
    lab->canShowInfo = false;
    lab->loadConfigData();
    auto* hall = testing_support::addObject<MapObject>(1, "TOW_1", 2, 5);
    auto* altar = testing_support::addObject<WatchedAltar>(61, "KQB_2", 2, 1);
    altar->townHallLevelRequired = 5;
    ResearchDialogGUI::startDialog(lab);

    TroopInfoGUI::startDialog("ARM_12", 1, true);
    TroopInfoGUI* popup = TroopInfoGUI::getCurInstance();
    EXPECT_FALSE(layout_widgets::isShown(popup->getRoot(), "level_required"));
    EXPECT_TRUE(layout_widgets::hostedButton(popup->getRoot(), "upgrade")->isEnabled());
    popup->upgrade();
    EXPECT_EQ(altar->upgrades, 1);
    EXPECT_FALSE(popup->isShowing());
    EXPECT_EQ(lab->researchType, "") << "no research of a hero";

    hall->level = 4;
    TroopInfoGUI::startDialog("ARM_12", 1, true);
    EXPECT_TRUE(layout_widgets::isShown(popup->getRoot(), "level_required"));
    EXPECT_EQ(layout_widgets::labelText(popup->getRoot(), "level_required"),
              training_texts::fillFirst(localizedText("NOTIFY_TOWN_HALL_LEVEL"), "%d", "5"));
    EXPECT_FALSE(layout_widgets::hostedButton(popup->getRoot(), "upgrade")->isEnabled());

    TroopInfoGUI::startDialog("ARM_11", 1, true);
    popup->upgrade();
    EXPECT_EQ(altar->upgrades, 1) << "the king has no altar here";
    EXPECT_EQ(lab->researchType, "");

    TroopInfoGUI::startDialog("ARM_1", 1, true);
    popup->upgrade();
    EXPECT_EQ(altar->upgrades, 1);
    EXPECT_EQ(lab->researchType, "ARM_1") << "an ordinary troop is researched";
}

// The upgrade view's price row: a hero's (and a god's) is its building's next upgrade, any other
// troop's the next level's research, the building there or not.
TEST_F(TrainingPages, TheUpgradeViewsPriceRowShowsWhatTheUpgradeCosts) {
    testing_support::useConfig({{"TroopBase.json", R"({"ARM_1": {"housingSpace": 1}, "ARM_12": {"housingSpace": 25}})"},
                                {"Troop.json", R"({"ARM_1": {"1": {}, "2": {"researchElixir": 5000}},
             "ARM_12": {"1": {}, "2": {}}})"},
                                {"BuildCap.json", R"({"ARM_1": 3, "KQB_2": 3})"}});
    const struct {
        const char* type;
        bool altar;
        int gold, elixir, darkElixir, g;
    } cases[] = {
        {"ARM_1", false, 0, 5000, 0, 0},
        {"ARM_1", true, 0, 5000, 0, 0},
        {"ARM_12", true, 1234, 0, 5678, 9},
    };
    MapObject* altar = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.altar ? " with the altar" : " without it"));
        if (c.altar && !altar) {
            altar = testing_support::addObject<MapObject>(61, "KQB_2", 2, 1);
            altar->costGold = 1234;
            altar->costDarkElixir = 5678;
            altar->costG = 9;
        }
        TroopInfoGUI::startDialog(c.type, 1, true);
        const TroopInfoGUI* popup = TroopInfoGUI::getCurInstance();
        ASSERT_NE(popup->getPriceRow(), nullptr);
        EXPECT_EQ(popup->getPriceRow()->getTag(), 360);
        EXPECT_EQ(rowTexts(popup->getPriceRow()), rowTexts(createListLabelRes(c.gold, c.elixir, c.darkElixir, c.g)));
    }
}

// ---- the spell page ----

class SpellPage : public TrainingPages {
protected:
    void SetUp() override {
        TrainingPages::SetUp();
        factory = testing_support::addObject<SpellFactoryObject>(30, "SPF_1", 2, 2);
        factory->canShowInfo = false;
        factory->loadConfigData();
        factory->factory.capacity = 2;
        data()->spellList.clear();
        data()->setMoney("elixir", 60000);
    }

public:
    DataSpell spell(const char* type, int count) const {
        DataSpell s = JsonMgr::getInstance()->getDataSpell(type, 1);
        s.type = type;
        s.count = count;
        return s;
    }
    CreateSpellGUI* openFactory() {
        factory->showTrainDialog();
        return CreateSpellGUI::getInstance();
    }
    SpellFactoryObject* factory = nullptr;
};

// A full factory (spells held and queued fill it) disables every spell button; an empty queue
// disables the finish now, whose price would come from a negative time.
TEST_F(SpellPage, RoomAndTheFinishNowDecideTheButtons) {
    const struct {
        const char* name;
        int held;
        int queued;
        bool spellOpen;
        bool finishNow;
    } cases[] = {{"empty", 0, 0, true, false},
                 {"one queued", 0, 1, true, true},
                 {"full of queued", 0, 2, false, true},
                 {"full of held", 2, 0, false, false},
                 {"one of each", 1, 1, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data()->spellList = c.held ? std::vector<DataSpell>{spell("SPE_1", c.held)} : std::vector<DataSpell>{};
        factory->spellQueue = c.queued ? std::vector<DataSpell>{spell("SPE_1", c.queued)} : std::vector<DataSpell>{};
        factory->startTime = kNow;
        CreateSpellGUI* page = openFactory();
        EXPECT_EQ(page->getSpellButton(1)->isEnabled(), c.spellOpen);
        EXPECT_EQ(page->getQuickFinishButton()->isEnabled(), c.finishNow);
        // The factory of level 2 opens the second spell too; the pack's factories stop there.
        EXPECT_EQ(page->getSpellButton(2)->isEnabled(), c.spellOpen);
        for (int k = 3; k <= CreateSpellGUI::kSpells; ++k) EXPECT_FALSE(page->getSpellButton(k)->isEnabled()) << k;
        const long long coin = data()->getMoney("coin");
        data()->setMoney("coin", 1000);
        EXPECT_EQ(page->quickTrain(), c.finishNow);
        EXPECT_EQ(sentCount(training_cmd::QUICK_CREATE_SPELL) > 0, c.finishNow);
        data()->setMoney("coin", coin);
        sent.clear();
    }
}

// A brew is sent once paid: at once with the elixir, after the purchase without it.
TEST_F(SpellPage, NothingIsBrewedUntilTheShortfallIsBought) {
    CreateSpellGUI* page = openFactory();
    const int price = JsonMgr::getInstance()->getDataSpell("SPE_1", 1).elixir;
    data()->setMoney("elixir", price - 1);
    page->addSpell(page->getSpellButton(1), engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    EXPECT_EQ(dialogs.offers, 1);
    EXPECT_EQ(sentCount(training_cmd::CREATE_SPELL), 0);
    EXPECT_TRUE(factory->spellQueue.empty());
    data()->setMoney("elixir", price);
    page->addSpell(page->getSpellButton(1), engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    EXPECT_EQ(sentCount(training_cmd::CREATE_SPELL), 1);
    EXPECT_EQ(factory->getTotalOfType("SPE_1"), 1);
    EXPECT_EQ(data()->getMoney("elixir"), 0);
    EXPECT_NE(page->getQueueItem("SPE_1"), nullptr);
}

// A cancel asks first and sends only on the accept; one whose refund would overflow the elixir
// storages shows the storage message alone.
TEST_F(SpellPage, ACancelAsksFirst) {
    factory->spellQueue = {spell("SPE_1", 1)};
    factory->startTime = kNow;
    for (const bool overflow : {true, false}) {
        SCOPED_TRACE(overflow ? "overflow" : "room");
        const int price = JsonMgr::getInstance()->getDataSpell("SPE_1", 1).elixir;
        data()->setMoney("elixir", 21000 - price + (overflow ? 1 : 0));
        CreateSpellGUI* page = openFactory();
        TrainningTroopObj* item = page->getQueueItem("SPE_1");
        ASSERT_NE(item, nullptr);
        page->cancelSpell(item->getButton(), engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        ASSERT_TRUE(CustomDialog::isShowing());
        EXPECT_EQ(CustomDialog::getCurInstance()->getText(),
                  localizedText(overflow ? "NOTIFY_UPGRADE_STORAGE" : "NOTIFY_CANCEL_SPELL_MSG"));
        EXPECT_EQ(sentCount(training_cmd::CANCEL_SPELL), 0) << "nothing before the answer";
        if (!overflow) {
            CustomDialog::getCurInstance()->pressShownButton();
            for (int i = 0; i < 30; ++i) step(1.f / 60);
            EXPECT_EQ(sentCount(training_cmd::CANCEL_SPELL), 1);
        } else {
            closeBox();
        }
    }
}

// ---- the research screen ----

// The finish now asks nothing up to 100 G; at 101 it asks when the player can pay.
TEST_F(TrainingPages, ResearchFinishNowAsksAbove100G) {
    auto* lab = testing_support::addObject<LaboratoryObject>(6, "LAB_1", 2, 1);
    lab->canShowInfo = false;
    lab->loadConfigData();
    // The shortest times priced 100 and 101 G.
    int at100 = 0, at101 = 0;
    for (int s = 1; s < 10000000 && !at101; s += 1) {
        const int price = Utility::getCostToBuyTime(s).amount;
        if (price == 100 && !at100) at100 = s;
        if (price == 101) at101 = s;
        if (price > 101) break;
        if (price < 99) s += price < 50 ? 60 : 0;
    }
    ASSERT_GT(at100, 0);
    ASSERT_GT(at101, 0);
    for (const auto& [seconds, asks] : {std::pair{at100, false}, std::pair{at101, true}}) {
        SCOPED_TRACE(seconds);
        lab->isResearching = true;
        lab->researchType = "ARM_1";
        lab->startTime = kNow;
        lab->researchDuration = seconds;
        lab->researchReduction = 0;
        ResearchDialogGUI::startDialog(lab);
        ASSERT_EQ(lab->getResearchTime(), seconds);
        data()->setMoney("coin", 1000);
        ResearchDialogGUI::getCurInstance()->quickFinish();
        const bool asked = CustomDialog::isShowing() &&
                           CustomDialog::getCurInstance()->getText() == localizedText("CONFIRM_QUICK_FINISH");
        EXPECT_EQ(asked, asks);
        EXPECT_EQ(lab->isResearching, asks);
        if (asked) closeBox();
    }
}

// A troop at its highest level shows its full star row.
TEST_F(TrainingPages, TheResearchItemsShowTheirLevelsStars) {
    auto* lab = testing_support::addObject<LaboratoryObject>(6, "LAB_1", 2, 1);
    lab->canShowInfo = false;
    lab->loadConfigData();
    const int most = JsonMgr::getInstance()->getMaxLevel("ARM_3");
    ASSERT_GT(most, 1);
    data()->researchLevels = {{"ARM_3", 0, most}};
    ResearchDialogGUI::startDialog(lab);
    for (const auto& [type, stars] : {std::pair{"ARM_3", most}, std::pair{"ARM_2", 1}}) {
        SCOPED_TRACE(type);
        fr::Button* item = ResearchDialogGUI::getCurInstance()->getItemButton(type);
        ASSERT_NE(item, nullptr);
        engine::Node* row = item->getChildByTag(ResearchDialogGUI::kStarTag);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(static_cast<int>(row->getChildren().size()), stars);
    }
}

} // namespace
