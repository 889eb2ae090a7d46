/*
 * Shows the bomber event and plays out the opening of a chest. A spin goes to the manager;
 * openChest() then sends the soldier to the wall, his backHome callback breaks the wall and opens
 * the chest, and after a short delay the gift dialog leads to receiveGift(), which credits the
 * gift and resets the board. openingChest carries the chest through all these steps and is -1
 * between them. pressedChest does the same for the tooltip of a held chest and is independent of
 * it.
 */
#include "Game/GUIs/Bomber/BomberGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/BomberMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/TownHallGiftMgr.h"
#include "Game/GUIs/Bomber/Bomber.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/EventTutorial.h"
#include "Game/GUIs/Items/FriendInviteGiftDialog.h"
#include "Game/GUIs/Items/ReceiveItemGUI.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/ItemsView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"
#include "widgets/UILabel.h"
#include "widgets/UIWidget.h"

#include <cstdlib>
#include <ctime>

using namespace layout_widgets;

namespace {

constexpr int kExitTag = 100;
constexpr int kChargeTag = 101;
constexpr int kTutorialTag = 102;
constexpr int kSpinTag = 103;
constexpr int kUpperChests = 4;

BomberMgr* mgr() { return BomberMgr::getInstance(); }

// Indices count from 0 and the layout's names from 1: chest 0 is "btn_chest_1".
std::string chestName(int i) { return "btn_chest_" + std::to_string(i + 1); }
std::string wallName(int i) { return "img_wall_" + std::to_string(i + 1); }
std::string treasureTitle(int i) { return localizedText("L_TREASURE") + " " + std::to_string(i + 1); }

int dayOfYear(long t) {
    // A year takes 400 numbers, more than its 366 possible days, so days of different years never
    // share one: tm_year 124, day 0 gives 49600, while the last day of the year before gives
    // 49564.
    const std::tm* day = Utility::longToTM(t);
    return day ? day->tm_year * 400 + day->tm_yday : -1;
}

} // namespace

bool BomberGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "btn_exit", kExitTag, control_selector(BomberGUI::close));
    wireButton(root, "btn_charge", kChargeTag, control_selector(BomberGUI::onCharge));
    wireButton(root, "btn_tutorial", kTutorialTag, control_selector(BomberGUI::onButtonClick));
    wireButton(root, "btn_spin", kSpinTag, control_selector(BomberGUI::onSpin));
    for (int i = 0; i < BomberMgr::kChests; ++i) {
        // The chest's index is passed as its tag, and showInfo() reads it back to know which chest
        // is pressed.
        fr::Button* chest = wireButton(root, chestName(i), i, control_selector(BomberGUI::hideInfo));
        if (!chest) continue;
        chest->addTargetWithActionForControlEvents(this, control_selector(BomberGUI::showInfo),
                                                   engine::CONTROL_EVENT_TOUCH_DOWN);
        // A touch that slides off or is cancelled must end the tooltip as well, or it would stay
        // open with no finger on the chest.
        chest->addTargetWithActionForControlEvents(this, control_selector(BomberGUI::hideInfo),
                                                   engine::CONTROL_EVENT_TOUCH_UP_OUTSIDE |
                                                       engine::CONTROL_EVENT_TOUCH_CANCEL);
    }
    // The first wall's size is used for all the walls when openChest() works out where the soldier
    // stops.
    if (CustomExt::UIWidget* first = find(root, wallName(0))) wallSize = first->getContentSize();
    CustomExt::UIWidget* bg = find(root, "bgImage");
    soldier = Bomber::create();
    if (bg && soldier) {
        bg->addChild(soldier, kSoldierZOrder);
        const CustomExt::UIWidget* ground = find(root, "bg_ground");
        soldier->setPos(ground ? ground->getPosition() : engine::Vec2());
        // The callback holds a bare this, so the soldier must not outlive the dialog.
        soldier->backHome = [this] { setStatusOpenChest(); };
    }
    for (int i = 0; i < BomberMgr::kChests; ++i) {
        setWall(i, kWallFrame);
        setChest(i, kChestFrame);
    }
    return true;
}

void BomberGUI::startDialog() {
    updateGUI();
    BasePopupDialog::startDialog();
    GameDataMgr* data = GameDataMgr::getInstance();
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    const std::string key = data->getKeyForUser(kFirstShowKey);
    // With nothing stored the time is 0, a day in 1970, so the very first opening counts as a new
    // day.
    const long last = std::atol(defaults->getStringForKey(key.c_str(), "0").c_str());
    const long now = Utility::getCurTime();
    if (!isNewDay(last, now)) return;
    // Stored before the tutorial opens, so a second opening on the same day skips it.
    defaults->setStringForKey(key.c_str(), std::to_string(now));
    defaults->flush();
    showTutorial();
}

bool BomberGUI::isNewDay(long last, long now) { return dayOfYear(last) != dayOfYear(now); }

std::string BomberGUI::chargeText(long long charged) {
    return localizedText("L_Charge") + " " + Utility::standardNumber(static_cast<long>(charged)) + "/" +
           Utility::standardNumber(static_cast<long>(BomberMgr::nextGoal(charged)));
}

engine::Vec2 BomberGUI::chestTarget(int chest, const engine::Vec2& wall, float wallHeight) {
    // The soldier stops at the wall's edge, not its middle: with a wall at y 300 and 80 high,
    // chest 0 gives y 260 and chest 4 gives y 340.
    const float half = wallHeight / 2;
    return engine::Vec2(wall.x, chest < kUpperChests ? wall.y - half : wall.y + half);
}

void BomberGUI::updateGUI() {
    if (!root) return;
    BomberMgr* m = mgr();
    // One condition drives both the button and the colour: without a bomber the spin is disabled
    // and the count turns red.
    const bool canSpin = m->bombers >= 1;
    setLabel(root, "lb_num_bomber", "x" + std::to_string(m->bombers));
    if (CustomExt::UIWidget* count = find(root, "lb_num_bomber"))
        count->setColor(canSpin ? engine::Color3B(255, 255, 255) : engine::Color3B(255, 0, 0));
    if (fr::Button* spin = hostedButton(root, "btn_spin")) spin->setEnabled(canSpin);
    setLabel(root, "lb_g_need_charge", chargeText(m->gCharged));
    setLabel(root, "lb_date",
             TownHallGiftMgr::eventTimeText(EventConfig::bomberEventStart, EventConfig::bomberEventEnd));
}

void BomberGUI::openChest(int chest) {
    if (!BomberMgr::isChest(chest) || !root) return;
    openingChest = chest;
    CustomExt::UIWidget* wall = find(root, wallName(chest));
    // With no wall or no soldier the walk is left out and the chest opens at once, so the gift
    // still gets through.
    if (!wall || !soldier) {
        setStatusOpenChest();
        return;
    }
    const engine::Vec2 target = chestTarget(chest, wall->getPosition(), wallSize.height);
    const engine::Vec2 home = soldier->getPos();
    // Two legs, first sideways at the soldier's own height, then straight up or down to the wall.
    // getDir() has no diagonal directions, so each leg gets a fitting one. If the soldier already
    // stands at the wall's x, the first leg takes one tick.
    soldier->moveToPos(std::vector<engine::Vec2>{engine::Vec2(target.x, home.y), target});
}

std::string BomberGUI::wallFrame(int i) const { return imagePicture(root, wallName(i)); }

std::string BomberGUI::chestFrame(int i) const { return buttonPicture(root, chestName(i)); }

// The layout's walls and chests are hosted pictures: their widgets draw nothing themselves.
void BomberGUI::setWall(int i, const std::string& frame) { setImagePicture(root, wallName(i), frame); }

void BomberGUI::setChest(int i, const std::string& frame) { setButtonPicture(root, chestName(i), frame); }

void BomberGUI::setStatusOpenChest() {
    // Does nothing when no chest is under way, for instance when the soldier gets home after
    // openingChest was cleared.
    if (!BomberMgr::isChest(openingChest)) return;
    setWall(openingChest, kBrokenWallFrame);
    setChest(openingChest, kOpenedChestFrame);
    scheduleOnce(schedule_selector(BomberGUI::openGift), kGiftDelay);
}

void BomberGUI::openGift(float) {
    const int chest = openingChest;
    FriendInviteGiftDialog* gift = FriendInviteGiftDialog::getInstance();
    // Without the gift dialog nothing would call receiveGift() later, so the gift is credited here
    // and the board reset.
    if (!gift) {
        receiveGift();
        return;
    }
    gift->startDialog(
        treasureTitle(chest), "", mgr()->giftOf(chest), [this] { receiveGift(); }, nullptr,
        ItemsView::kGiftListReceive);
    // The gift is credited from the dialog's callback, so the dialog gets no close button beside
    // it.
    gift->showCloseButton(false);
}

void BomberGUI::receiveGift() {
    // The gift is credited while openingChest still names the chest; clearing it first would lose
    // the gift. A second call finds -1 and credits nothing more.
    if (BomberMgr::isChest(openingChest)) mgr()->receiveGift(openingChest);
    openingChest = -1;
    reset();
}

void BomberGUI::reset() {
    for (int i = 0; i < BomberMgr::kChests; ++i) {
        setWall(i, kWallFrame);
        setChest(i, kChestFrame);
    }
    // Clears the pending spin and refreshes this dialog.
    mgr()->giftDone();
}

void BomberGUI::loop() {
    if (soldier) soldier->loop();
}

void BomberGUI::close(engine::Ref*, unsigned) {
    // A pending spin still has its chest to open, so the exit button does nothing until giftDone()
    // has cleared it.
    if (mgr()->spinPending) return;
    // The badge is cleared only when the last bomber is used up; while some are left it stays as a
    // reminder.
    if (mgr()->bombers < 1) GameDataMgr::getInstance()->notifyBadgeCleared(BomberMgr::kBadge);
    closeDialog();
}

void BomberGUI::onCharge(engine::Ref*, unsigned) {
    CityHudView::get().showAddG();
    closeDialog();
}

void BomberGUI::onButtonClick(engine::Ref*, unsigned) { showTutorial(); }

void BomberGUI::showTutorial() {
    if (EventTutorialSmallDialog* tutorial = EventTutorialSmallDialog::getInstance())
        tutorial->startDialog(nullptr, nullptr, localizedText("L_TUTORIAL"), mgr()->tutorialUrls);
}

void BomberGUI::onSpin(engine::Ref*, unsigned) {
    // Refreshes only when the manager accepted the spin. The walk does not start here but in
    // openChest().
    if (mgr()->spinGacha()) updateGUI();
}

void BomberGUI::showInfo(engine::Ref* sender, unsigned) {
    auto* chest = dynamic_cast<engine::Node*>(sender);
    if (!chest) return;
    pressedChest = chest->getTag();
    // The tooltip waits 0.2 s, and hideInfo() cancels the wait, so a quick tap shows nothing.
    scheduleOnce(schedule_selector(BomberGUI::showTooltip), kTooltipDelay);
}

void BomberGUI::showTooltip(float) {
    if (!BomberMgr::isChest(pressedChest) || !root) return;
    fr::Button* chest = hostedButton(root, chestName(pressedChest));
    if (GiftInfo* info = GiftInfo::getInstance())
        info->startDialogWithItem(chest, mgr()->giftOf(pressedChest), treasureTitle(pressedChest));
}

void BomberGUI::hideInfo(engine::Ref*, unsigned) {
    pressedChest = -1;
    unschedule(schedule_selector(BomberGUI::showTooltip));
    GiftInfo::destroyInstance();
}
