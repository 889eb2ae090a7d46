// The Olympus screens: the mountain's quests, stars and arrow, the restart and the star bar, the
// quest dialogs' prices and payments, the slot machine's wheel on exact scheduler times, the spin
// shop, the gift pop-up and the receive-all dialog, and the map again after a refused battle.
#include "support/DialogStage.h"

#include "OlympusTesting.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/OlympusMgr.h"
#include "Game/Events/OlympusSlotWheel.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/OlympusBattleGui.h"
#include "Game/GUIs/Items/ReceiveItemGUI.h"
#include "Game/GUIs/Olympus/OlympusDialogs.h"
#include "Game/GUIs/Olympus/OlympusGUI.h"
#include "Game/GUIs/Olympus/OlympusGiftDialogs.h"
#include "Game/GUIs/Olympus/OlympusMap.h"
#include "Game/GUIs/Olympus/OlympusScreens.h"
#include "Game/GUIs/Olympus/SlotMachineGUI.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/files/UserDefault.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include <string>
#include <vector>

namespace {

using layout_widgets::hostedButton;
using layout_widgets::isShown;
using layout_widgets::labelText;
using wire_bytes::Body;

// The attack prices are picked by the number of attacks already made, and the last one, 40,
// applies from then on. The position of a pack in gachaPack is its slot on the wheel and the
// number the server answers with; pack 1 holds item 45, which gives three spins.
constexpr const char* kConfig = R"({
  "config": {"playTimes": 2, "rePlayCost": 300, "attackcost": [10, 20, 40]},
  "gachaCost": {"1": 5, "5": 20, "10": 35},
  "dailyGift": {"SPE_11": 1, "SPE_12": 2, "SPE_13": 3},
  "battle": {"1": [4, 5, 6, 7, 8, 9, 10, 11, 12]},
  "gachaPack": [{"40": 2}, {"45": 3}, {"41": 1, "42": 1}, {"47": 1}, {"46": 1}, {"44": 2}]
})";
// The numbers 3, 6, 9, 15, 21 and 27 are the stars at which a gift opens. In o->gifts they stand
// in this order, so gifts[0] opens at 3 stars with 500 gold and gifts[1] at 6.
constexpr const char* kGifts = R"({"1": {"3": {"16": {"1": 500}}, "6": {"17": {"1": 10}}, "9": {"0": {"1": 5}},
  "15": {"16": {"1": 1}}, "21": {"16": {"1": 1}}, "27": {"16": {"1": 1}}}})";

class OlympusScreensTest : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // Configured before the Olympus object is fetched below, since the tests rely on the
        // prices, packs and gifts given here.
        olympus_testing::configure(kConfig, kGifts);
        data = GameDataMgr::getInstance();
        testing_support::recordPackets(sent);
        o = OlympusMgr::getInstance()->getOlympusObject();
    }
    void TearDown() override {
        // The recorder fills the fixture's vector, so it is unhooked before anything else is taken
        // down.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    // Delivers a server reply as if it had arrived: code 0 with a body for success, another code
    // for a refusal. A failed ASSERT_TRUE leaves this helper but not the calling test, which goes
    // on and reports its own failures.
    void answer(int command, int code, const Body& body = Body()) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, code, body)));
    }
    // Shows the screen and runs one frame before returning the map. The pointer belongs to the
    // screens object, so callers do not delete it.
    OlympusMap* openMap() {
        OlympusMgr::getInstance()->showOlympusGUI();
        step(1.f / 60);
        return OlympusScreens::getInstance()->getMap();
    }
    // Looks through everything recorded since SetUp, as the list is not cleared within a test. An
    // expected false therefore means the command was not sent at any point so far.
    bool sentCommand(int command) const {
        for (const auto& p : sent)
            if (p.command == command) return true;
        return false;
    }
    // Runs the machine's scheduler one step interval at a time until its wheel stops.
    int runWheel(SlotMachineGUI* machine) {
        // The interval is read again before each update because it grows while the wheel slows
        // down; one update of that length is meant to give one step. The bound of 500 ends the
        // loop if the wheel fails to stop.
        int steps = 0;
        for (; steps < 500 && machine->getWheel().isRunning(); ++steps)
            engine::Director::getInstance()->getScheduler()->update(machine->getWheel().interval());
        return steps;
    }
    GameDataMgr* data = nullptr;
    Olympus* o = nullptr;
    std::vector<testing_support::SentPacket> sent;
};

TEST_F(OlympusScreensTest, TheMapOpensQuestsUpToTheCurrentOneWithTheirStarsAndTheArrow) {
    OlympusMap* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->questButton(0)->isEnabled());
    for (int i = 1; i < Olympus::kQuests; ++i) {
        EXPECT_FALSE(map->questButton(i)->isEnabled()) << i;
        EXPECT_FALSE(map->starPanel(i)->isVisible()) << i;
    }
    EXPECT_TRUE(map->isArrowShown());

    // Two of quest 0's three stars are enough to open quest 1.
    answer(event_cmd::OLYMPUS_INFO, 0, olympus_testing::info({{0, 2, 1}}, {}));
    EXPECT_TRUE(map->questButton(1)->isEnabled());
    EXPECT_EQ(map->starPanel(0)->getLitStars(), 2) << "two on, one off";
    EXPECT_TRUE(map->starPanel(0)->isVisible());

    o->luckyWin();
    // The test changes the model directly, so the screens have to be told to read it again.
    OlympusMgr::getInstance()->updateStatus();
    EXPECT_FALSE(map->isArrowShown()) << "the climb is done";
    OlympusGUILeft* left = OlympusScreens::getInstance()->getGui()->getLeft();
    EXPECT_TRUE(left->getButton(OlympusGUILeft::kRestart)->isVisible());
    // With all plays used up the restart button disappears, although the climb is done.
    o->playCount = o->playTimes;
    left->updateStatus();
    EXPECT_FALSE(left->getButton(OlympusGUILeft::kRestart)->isVisible());
}

TEST_F(OlympusScreensTest, TheStarBarAndTheGiftsWaiting) {
    openMap();
    OlympusGUIRight* right = OlympusScreens::getInstance()->getGui()->getRight();
    right->updateStatus(12);
    // The bar does not follow the plain share of stars: 12 of 27 would be 44 percent.
    EXPECT_EQ(right->getBarPercent(), 53);
    EXPECT_EQ(labelText(right->getRoot(), "lb_star"), "12");
    // 12 stars pass the thresholds 3, 6 and 9 but not 15, so three gifts wait.
    EXPECT_EQ(right->getWaiting(), 3);
    o->gifts[0].received = true;
    right->updateStatus(12);
    EXPECT_EQ(right->getWaiting(), 2) << "a received gift no longer waits";
}

TEST_F(OlympusScreensTest, HomeWithAWaitingGiftAsksToReceiveItAndCancelCreditsNothing) {
    openMap();
    // 7 stars open the gifts at 3 and 6 and not the one at 9, which gives the two items expected
    // below.
    o->totalStars = 7;
    const long long gold = data->getMoney("gold");
    OlympusGUILeft* left = OlympusScreens::getInstance()->getGui()->getLeft();
    left->onButtonClick(OlympusGUILeft::kHome);
    ReceiAllGiftDialog* all = ReceiAllGiftDialog::getCurInstance();
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->isVisible());
    EXPECT_EQ(all->getItems().size(), 2u);
    all->onButtonClick(ReceiAllGiftDialog::kCancel);
    EXPECT_FALSE(o->gifts[0].received);
    EXPECT_EQ(data->getMoney("gold"), gold);
    EXPECT_FALSE(sentCommand(event_cmd::OLYMPUS_RECEIVE_GIFT));
    EXPECT_TRUE(OlympusScreens::getInstance()->isScreenShown());

    // The same dialog object is opened again after the cancel, so the pointer taken above remains
    // in use.
    left->onButtonClick(OlympusGUILeft::kHome);
    all->onButtonClick(ReceiAllGiftDialog::kAccept);
    EXPECT_TRUE(o->gifts[0].received && o->gifts[1].received);
    // Just the first of the two gifts is gold, so both together raise the gold by 500.
    EXPECT_EQ(data->getMoney("gold"), gold + 500);
    EXPECT_FALSE(OlympusScreens::getInstance()->isScreenShown()) << "home mode leaves the screen";
}

TEST_F(OlympusScreensTest, AGiftBelowItsThresholdSaysWhenItOpensAndCreditsNothing) {
    openMap();
    // Between the thresholds of the first two gifts, so gift 0 can be taken and gift 1 cannot.
    o->totalStars = 4;
    OlympusGUIRight* right = OlympusScreens::getInstance()->getGui()->getRight();
    right->onGiftClick(1);
    GiftDialog* pop = GiftDialog::getInstance();
    ASSERT_NE(pop->getParent(), nullptr);
    EXPECT_TRUE(isShown(pop->getRoot(), "panel_message"));
    EXPECT_EQ(labelText(pop->getRoot(), "lb_message"), localizedText("L_NOT_AVAIABLE") + " 6");
    EXPECT_FALSE(isShown(pop->getRoot(), "btn_recive"));
    // Called although its button is hidden: the method itself has to refuse, not just the layout.
    pop->onReceive();
    EXPECT_FALSE(o->gifts[1].received);

    right->onGiftClick(0);
    EXPECT_TRUE(isShown(pop->getRoot(), "btn_recive"));
    pop->onReceive();
    EXPECT_TRUE(o->gifts[0].received);
    EXPECT_EQ(pop->getParent(), nullptr) << "the pop-up closes";
}

TEST_F(OlympusScreensTest, AttackAgainPricesTicketsAndAPaymentRefused) {
    AttackAgainDialog* d = AttackAgainDialog::getInstance();
    ASSERT_NE(d, nullptr);
    // A copy, so changing the attack count here leaves the quest in the shared Olympus object as
    // it was.
    OlympusQuest q = o->quests[0];
    q.attacks = 1;
    d->setQuest(q);
    d->startDialog();
    EXPECT_EQ(labelText(d->getRoot(), "lb_accept_cost"), "20");
    // Past the end of the three prices; the last one, 40, is used.
    q.attacks = 5;
    d->setQuest(q);
    d->startDialog();
    EXPECT_EQ(labelText(d->getRoot(), "lb_accept_cost"), "40");

    // Shown as tickets held and tickets needed. While a ticket is there, paying with G is switched
    // off.
    o->attackAgainTickets = 2;
    d->startDialog();
    EXPECT_EQ(labelText(d->getRoot(), "lb_accept_by_ticket_cost"), "2 / 1");
    EXPECT_FALSE(d->button("btn_accept")->isEnabled());
    EXPECT_TRUE(d->button("btn_accept_by_ticket")->isEnabled());

    o->attackAgainTickets = 0;
    data->myInfo.coin = 3;
    d->startDialog();
    // With 3 G against a price of 40 the button can still be pressed. The refusal comes with the
    // click: the dialog closes, no attack is sent and the 3 G remain.
    EXPECT_TRUE(d->button("btn_accept")->isEnabled());
    d->onButtonClick(AttackAgainDialog::kByG);
    step(1.f);
    EXPECT_FALSE(sentCommand(battle_cmd::OLYMPUS_ATTACK)) << "no battle without the G";
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(data->getMoney("coin"), 3);
}

TEST_F(OlympusScreensTest, TheRestartDialogsTitleAndItsTicket) {
    OlympusResetDialog* d = OlympusResetDialog::getInstance();
    o->luckyWin();
    d->startDialog();
    EXPECT_EQ(labelText(d->getRoot(), "L_OLYMPUS_RESET"), localizedText("L_OLYMPUS_RESET"));
    o->totalStars = 20;
    o->resetTickets = 1;
    d->startDialog();
    EXPECT_EQ(labelText(d->getRoot(), "L_OLYMPUS_RESET"), localizedText("L_OLYMPUS_RESET_LONG_MESSAGE"));
    EXPECT_EQ(labelText(d->getRoot(), "lb_accept_cost"), "300");
    d->onButtonClick(OlympusResetDialog::kByTicket);
    // The ticket is used up as soon as the button is pressed, before any answer.
    EXPECT_EQ(o->resetTickets, 0);
    EXPECT_TRUE(sentCommand(event_cmd::OLYMPUS_RESET));
}

TEST_F(OlympusScreensTest, TheWheelRunsFullSpeedAfterTheAnswerThenSlowsToTheEndSlot) {
    OlympusSlotWheel wheel;
    wheel.start(9, 9);
    // The wheel has no end slot yet, so it keeps running at full speed however long the answer
    // takes.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(wheel.next(), OlympusSlotWheel::Step::Run) << "no answer yet";
    wheel.setEnd(4);
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(wheel.next(), OlympusSlotWheel::Step::Run) << i;
        EXPECT_FLOAT_EQ(wheel.interval(), 0.05f);
    }
    // The first step lights slot 0, so after 3 + 21 = 24 steps the wheel is at 23, which on nine
    // slots is slot 5.
    EXPECT_EQ(wheel.selectedSlot(), 5);
    // From here the interval grows by 0.025 s a step, and the slot wraps from 8 to 0. The float
    // sums pile up small errors, hence the tolerance in the comparison.
    const std::vector<std::pair<int, float>> slower = {{6, 0.075f}, {7, 0.1f}, {8, 0.125f}, {0, 0.15f},
                                                       {1, 0.175f}, {2, 0.2f}, {3, 0.225f}};
    for (const auto& [slot, interval] : slower) {
        EXPECT_EQ(wheel.next(), OlympusSlotWheel::Step::Slower);
        EXPECT_EQ(wheel.selectedSlot(), slot);
        EXPECT_NEAR(wheel.interval(), interval, 1e-5);
    }
    EXPECT_EQ(wheel.next(), OlympusSlotWheel::Step::Stop);
    EXPECT_EQ(wheel.selectedSlot(), 4);
    EXPECT_FALSE(wheel.isRunning());

    // The slow-down never goes past 0.3 s.
    wheel.start(9, 9);
    wheel.setEnd(8);
    for (int i = 0; i < 21; ++i) wheel.next();
    while (wheel.next() != OlympusSlotWheel::Step::Stop) EXPECT_LE(wheel.interval(), 0.3f + 1e-6f);
}

TEST_F(OlympusScreensTest, ASpinStopsOnItsPackAndASpinPackRaisesTheCount) {
    o->spins = 5;
    SlotMachineGUI::startWithConfig();
    SlotMachineGUI* machine = SlotMachineGUI::getCurInstance();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->getSlots(), 6) << "six packs, six slots";
    machine->accept(nullptr, 0);
    EXPECT_FALSE(machine->areSpinButtonsEnabled());
    EXPECT_EQ(labelText(machine->getRoot(), "L_NUM_SPIN"), "4");
    // Steps before the answer keep the wheel at full speed.
    for (int i = 0; i < 4; ++i) engine::Director::getInstance()->getScheduler()->update(0.05f);
    // Four steps light the slots 0, 1, 2 and 3.
    EXPECT_EQ(machine->getWheel().selectedSlot(), 3);
    // The first byte is the number of spins answered, the second the pack drawn. Pack 1 is also
    // the slot the wheel must stop on.
    answer(event_cmd::SLOT_MACHINE, 0, Body().byte(1).byte(1));
    // The 21 steps at full speed after the answer come before any slowing, so the whole run has to
    // be longer than that.
    EXPECT_GT(runWheel(machine), 21);
    EXPECT_EQ(machine->getWheel().selectedSlot(), 1);
    // 5 spins less the one played is 4, and the pack adds 3. The label still had 4 before the
    // wheel ran.
    EXPECT_EQ(labelText(machine->getRoot(), "L_NUM_SPIN"), "7") << "the pack's three spins at the stop";
    EXPECT_TRUE(machine->areSpinButtonsEnabled());
}

TEST_F(OlympusScreensTest, ARefusedSpinStopsTheWheelAndGivesTheSpinBack) {
    o->spins = 1;
    SlotMachineGUI::startWithConfig();
    SlotMachineGUI* machine = SlotMachineGUI::getCurInstance();
    machine->accept(nullptr, 0);
    // The spin is taken when the button is pressed, which is why a refusal has to give it back.
    EXPECT_EQ(o->spins, 0);
    answer(event_cmd::SLOT_MACHINE, 2);
    EXPECT_FALSE(machine->getWheel().isRunning());
    EXPECT_TRUE(machine->areSpinButtonsEnabled());
    EXPECT_EQ(labelText(machine->getRoot(), "L_NUM_SPIN"), "1");
    EXPECT_EQ(o->healthItems + o->strengthItems + o->speedItems, 0) << "nothing credited";
}

// The map has to be open from the start, because the lucky win is played on it.
TEST_F(OlympusScreensTest, TenSpinsWithALuckyWinRunItWhenThePopUpCloses) {
    OlympusMap* map = openMap();
    o->spins = 10;
    SlotMachineGUI::startWithConfig();
    SlotMachineGUI* machine = SlotMachineGUI::getCurInstance();
    machine->spin10(nullptr, 0);
    EXPECT_EQ(o->spins, 0);
    answer(event_cmd::SLOT_MACHINE, 0,
           Body().byte(10).byte(0).byte(0).byte(2).byte(3).byte(4).byte(5).byte(0).byte(1).byte(0).byte(0));
    ReceiveItemGUI* popup = ReceiveItemGUI::getCurInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getItems().size(), 10u);
    // Five of the ten answered packs are pack 0 with two of item 40, which makes 10.
    EXPECT_EQ(o->healthItems, 10);
    // All ten spins were taken at the start; the single pack 1 among the answers brings 3 new
    // ones.
    EXPECT_EQ(o->spins, 3);
    EXPECT_TRUE(o->hasKnight);
    EXPECT_FALSE(map->isWinning()) << "not before the pop-up closes";
    popup->close(nullptr, 0);
    step(1.f);
    EXPECT_TRUE(map->isWinning()) << "the lucky win, the knight notice skipped";
    // Steps through 15 seconds so that the win can play to its end, where all 27 stars are
    // reached.
    for (int i = 0; i < 60; ++i) step(0.25f);
    EXPECT_EQ(o->totalStars, 27);
}

TEST_F(OlympusScreensTest, ARefusedQuestBattleReopensTheMap) {
    openMap();
    OlympusMgr::getInstance()->attack(0);
    // The screen closes as soon as the attack is asked for, before the answer, so a refusal has to
    // bring it back.
    EXPECT_FALSE(OlympusScreens::getInstance()->isScreenShown());
    answer(battle_cmd::OLYMPUS_ATTACK, 9);
    EXPECT_TRUE(OlympusScreens::getInstance()->isScreenShown());
    EXPECT_EQ(GameDataMgr::gameState, GameState::kOwnCity);
}

// A battle that only records the god spells cast.
struct SpellRecorder : BattleMgr {
    // Keeps the code and does not call the base method, so no real spell is cast.
    void addSpellOlympus(const std::string& code, int, int) override { cast.push_back(code); }
    std::vector<std::string> cast;
};

TEST_F(OlympusScreensTest, SpellButtonTwoCastsSpeed) {
    // Put in place as the battle manager's instance, so the panel's casts arrive at the recorder.
    // The pointer is dead after destroyInstance at the end, which also keeps the recorder away
    // from later tests.
    SpellRecorder* battle = BattleMgr::makeInstanceAs<SpellRecorder>();
    OlympusBattleGui* panel = OlympusBattleGui::create();
    panel->useSpell(2);
    // The spell buttons count from zero, so 3 is past the last one and must cast nothing. The list
    // checked below has just the cast of button 2.
    panel->useSpell(3);
    EXPECT_EQ(battle->cast, std::vector<std::string>{"SPE_13"});
    BattleMgr::destroyInstance();
}

TEST_F(OlympusScreensTest, TheDailyGiftShowsTheThreeItems) {
    // The last argument marks the daily gift as waiting, and the information reply alone opens its
    // window.
    answer(event_cmd::OLYMPUS_INFO, 0, olympus_testing::info({}, {}, 0, 0, true));
    DailyGiftGUI* d = DailyGiftGUI::getCurInstance();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->getItems().size(), 3u);
    // SPE_11 from the configuration appears as item type 40, and the second item has the count 2
    // given for SPE_12.
    EXPECT_EQ(d->getItems()[0].type, 40);
    EXPECT_EQ(d->getItems()[1].count, 2);
    EXPECT_EQ(labelText(d->getRoot(), "L_ROSE_EVENT_DAILY_GIFT_MSG"), localizedText("L_OLYMPUS_EVENT_DAILY_GIFT_MSG"));
    EXPECT_FALSE(OlympusScreens::getInstance()->isScreenShown());
}

} // namespace

namespace {

TEST_F(OlympusScreensTest, FingersReachTheSpinButtonAndTheMachinesSpinOverTheMap) {
    openMap();
    o->spins = 1;
    OlympusSpinButton* spin = OlympusScreens::getInstance()->getGui()->getSpinButton();
    // The tap goes through the stage's touch handling, unlike the direct calls of accept in the
    // tests above. It therefore also fails if something lies over the button and takes the touch.
    tapNode(hostedButton(spin->getRoot(), "btn_spin_machine"));
    step(1.f / 60);
    SlotMachineGUI* machine = SlotMachineGUI::getCurInstance();
    ASSERT_NE(machine, nullptr) << "the slot machine opens";
    // Gives the machine a second on stage before its own button is tapped.
    step(1.f);
    tapNode(hostedButton(machine->getRoot(), "button_spin"));
    EXPECT_TRUE(sentCommand(event_cmd::SLOT_MACHINE));
}

} // namespace
