/*
 * Runs a board game whose position, dice and received counts live in DataUseGMgr, while the window
 * keeps the state of the current throw. accept() takes a die and sends the request, onRollDice()
 * stores the answer, onRollFinish() polls for it once a second, and selectNext() then moves the
 * marker until setReceivedItem() pays the slot where the steps run out. busy and stepsLeft
 * together block a second throw from the request to the end of the walk. A separate one-second
 * update() drives the countdown and the change of day.
 */
#include "Game/GUIs/Event/GitfForUseGGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Events/VictoryStars.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ReceiveItemGUI.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Payment/DataUseGMgr.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Views/DialogsView.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

constexpr int kCloseTag = 100;
constexpr int kDiceTag = 101;
// Above the icon (1) and the received marks (2) on the same button.
constexpr int kBorderZ = 5;
constexpr float kSmallScreenScale = 0.6f;
constexpr float kMarkScale = 0.6f;
constexpr const char* kBorderPicture = "rose_event/select_border.png";
constexpr const char* kTriplePicture = "kho_do/x3move.png";
constexpr const char* kMarkPicture = "pontix_friend/1_0000_Shape-6.png";

DataUseGMgr* state() { return DataUseGMgr::getInstance(); }

std::string slotName(int i) { return "slot_" + std::to_string(i); }

// A missing frame yields an empty sprite, so callers can place and scale the result without a null
// check.
engine::Sprite* pictureOrBox(const std::string& frame) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
    if (!s) s = engine::Sprite::create();
    s->setName(frame);
    return s;
}

} // namespace

GitfForUseGGUI::~GitfForUseGGUI() {
    if (border) border->release();
}

bool GitfForUseGGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "dice_img", kDiceTag, control_selector(GitfForUseGGUI::accept));
    wireButton(root, "close", kCloseTag, control_selector(GitfForUseGGUI::close));
    if (!state()->hasSlots()) state()->loadConfig();
    border = pictureOrBox(kBorderPicture);
    // The border moves from button to button, and taking it off a parent drops that parent's
    // reference. This extra one keeps it alive in between and is given back in the destructor.
    border->retain();
    return true;
}

void GitfForUseGGUI::startDialog() {
    DataUseGMgr* mgr = state();
    for (int i = 0; i < DataUseGMgr::kSlotCount; ++i) {
        // The slot index doubles as the button's tag, which selectItem() reads back from the
        // sender.
        fr::Button* slot = wireButton(root, slotName(i), i, control_selector(GitfForUseGGUI::selectItem));
        if (!slot) continue;
        slot->removeChildByTag(kIconTag, true);
        const auto& gifts = mgr->slotGifts(i);
        const std::string frame = mgr->isTripleSlot(i) ? kTriplePicture
                                                       : (gifts.empty() ? "" : gifts.front().iconFrame());
        engine::Sprite* icon = pictureOrBox(frame);
        const engine::Size size = slot->getContentSize();
        icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        slot->addChild(icon, 1, kIconTag);
    }
    stepsLeft = 0;
    updateGUI();
    ServerCommunication::getInstance()->sendCustomMessage(player_cmd::SPENDING_GIFT_INFO);
    // dayEnd has to be set before update() runs, which computes the time label from it. The direct
    // call fills L_TIME at once instead of after the first second.
    dayEnd = victory_stars::endOfDay(Utility::getCurTime());
    // The countdown changes once a second.
    update(0);
    schedule(schedule_selector(GitfForUseGGUI::update), 1.f);
    setLabel(root, "L_ITEM_INFO", "");
    const bool allReceived = mgr->countRemain() == 0;
    setShown(root, "L_OUT_OF_GIFT_WAIT", allReceived);
    setShown(root, "panel_normal", !allReceived);
    BasePopupDialog::startDialog();
}

void GitfForUseGGUI::onExit() {
    unscheduleAllSelectors();
    BasePopupDialog::onExit();
    state()->boardClosed();
    dropInstance(this);
}

void GitfForUseGGUI::updateGUI() {
    if (!root) return;
    DataUseGMgr* mgr = state();
    setLabel(root, "L_NUM_DICE", std::to_string(mgr->diceCount));
    setLabel(root, "lb_curG",
             localizedText("L_USE_G_FOR_DICE") + Utility::standardNumber(static_cast<long>(mgr->spentG)) + "/" +
                 Utility::standardNumber(mgr->nextThreshold()));
    setShown(root, "panel_dice_info", mgr->spentG < kNoMoreDiceSpent);
    setShown(root, "L_NOTIFY_NO_MORE_DICE", mgr->spentG >= kNoMoreDiceSpent);
    for (int i = 0; i < DataUseGMgr::kSlotCount; ++i)
        if (mgr->receivedCounts[static_cast<size_t>(i)] > 0)
            setItemReceived(i, mgr->receivedCounts[static_cast<size_t>(i)]);
    setSelectItem(mgr->position);
}

void GitfForUseGGUI::setItemReceived(int slot, int count) {
    fr::Button* button = hostedButton(root, slotName(slot));
    if (!button) return;
    // updateGUI() calls this repeatedly for the same slot, so the old marks go first or they would
    // pile up. A count of 5 still shows three marks.
    for (int k = 0; k < kMarks; ++k) button->removeChildByTag(kFirstMarkTag + k, true);
    const float s = MapMgr::scale <= kSmallScreenScale ? 1.f : kMarkScale;
    const engine::Size size = button->getContentSize();
    for (int k = 0; k < kMarks && k < count; ++k) {
        engine::Sprite* mark = pictureOrBox(kMarkPicture);
        const engine::Size m = mark->getContentSize();
        mark->setScale(s);
        // Marks run down the right edge from the top corner. With a mark height of 20 and s = 0.6
        // their centres lie 6, 18 and 30 below the top.
        mark->setPosition(engine::Vec2(size.width - m.width * 0.5f * s - BORDER_SIZE,
                                       size.height - m.height * 0.5f * s * static_cast<float>(2 * k + 1)));
        button->addChild(mark, 2, kFirstMarkTag + k);
    }
}

void GitfForUseGGUI::setSelectItem(int position) {
    // Wraps a position that grows over several laps onto the ring; the added kSlotCount keeps
    // negative values in range. With 20 slots, 23 gives 3 and -1 gives 19.
    selectedSlot = ((position % DataUseGMgr::kSlotCount) + DataUseGMgr::kSlotCount) % DataUseGMgr::kSlotCount;
    if (fr::Button* slot = putBorderOn(selectedSlot)) TutorialMgr::getInstance()->createArrowOnObj(slot, "");
}

fr::Button* GitfForUseGGUI::putBorderOn(int slot) {
    fr::Button* button = hostedButton(root, slotName(slot));
    if (!button || !border) return nullptr;
    border->removeFromParentAndCleanup(false);
    const engine::Size size = button->getContentSize();
    border->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    button->addChild(border, kBorderZ);
    return button;
}

void GitfForUseGGUI::selectItem(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) selectItem(node->getTag());
}

// Previews a slot: the caption and border change, while selectedSlot and the manager's position
// stay, so the next setSelectItem() puts the border back on the marker's slot.
void GitfForUseGGUI::selectItem(int slot) {
    DataUseGMgr* mgr = state();
    const auto& gifts = mgr->slotGifts(slot);
    std::string text = localizedText("REWARD_LABEL");
    if (mgr->isTripleSlot(slot)) {
        text += localizedText("3XMOVE");
    } else if (!gifts.empty()) {
        const DataInventoryItem& g = gifts.front();
        // Dice are shown at their plain count. Other gifts are multiplied by the lap factor and
        // cut to a whole number, so 5 at a factor of 1.5 would read 7.
        const int count = g.type == DataUseGMgr::kDieType
                              ? g.count
                              : static_cast<int>(static_cast<float>(g.count) * mgr->lapFactor(mgr->position));
        text += g.getName() + "x" + std::to_string(count);
    }
    setLabel(root, "L_ITEM_INFO", text);
    putBorderOn(slot);
}

void GitfForUseGGUI::accept(engine::Ref*, unsigned) { accept(); }

void GitfForUseGGUI::accept() {
    // busy starts out true, so no throw is possible until a reply clears it. Once the die has
    // arrived busy is false again, and stepsLeft takes over the lock.
    if (busy || stepsLeft > 0) return;
    DataUseGMgr* mgr = state();
    if (mgr->diceCount < 1) {
        CustomDialog::startDialog(nullptr, "NOTIFY_TITLE", "DONT_HAVE_DICE", true);
        if (CustomDialog* box = CustomDialog::getCurInstance()) {
            box->showCloseButton(false);
            box->setAcceptLabel(localizedText("L_CONFIRM"));
        }
        return;
    }
    setShown(root, "dice_img", false);
    stepInterval = kStepSeconds;
    busy = true;
    // Cleared for every throw, or the previous result would start the walk without waiting for the
    // new die.
    resultArrived = false;
    schedule(schedule_selector(GitfForUseGGUI::onRollFinish), kRollCheckSeconds);
    mgr->takeDie();
    ServerCommunication::getInstance()->sendCustomMessage(player_cmd::ROLL_GIFT_DICE);
    updateGUI();
}

void GitfForUseGGUI::onStateArrived() {
    busy = false;
    updateGUI();
}

void GitfForUseGGUI::onRollDice(int value) {
    busy = false;
    stepsLeft = value;
    dieValue = value;
    resultArrived = true;
}

// The walk is scheduled on the first check after the answer: one that comes at 1.4 s is picked up
// at about 2 s. The die button hidden in accept() comes back here.
void GitfForUseGGUI::onRollFinish(float) {
    if (!resultArrived) return;
    unschedule(schedule_selector(GitfForUseGGUI::onRollFinish));
    setShown(root, "dice_img", true);
    schedule(schedule_selector(GitfForUseGGUI::selectNext), stepInterval);
}

void GitfForUseGGUI::selectNext(float) {
    if (stepsLeft <= 0) {
        unschedule(schedule_selector(GitfForUseGGUI::selectNext));
        return;
    }
    DataUseGMgr* mgr = state();
    // The marker stops at kMaxPosition - 1; steps left over are dropped, which also lets accept()
    // work again.
    if (mgr->position + 1 >= DataUseGMgr::kMaxPosition) {
        stepsLeft = 0;
        unschedule(schedule_selector(GitfForUseGGUI::selectNext));
        return;
    }
    ++mgr->position;
    setSelectItem(mgr->position);
    // A die of 3 thrown at position 5 moves the marker to 6, 7 and 8, and 8 is paid when the count
    // reaches 0.
    if (--stepsLeft > 0) return;
    unschedule(schedule_selector(GitfForUseGGUI::selectNext));
    setReceivedItem(mgr->position);
}

void GitfForUseGGUI::setReceivedItem(int position) {
    DataUseGMgr* mgr = state();
    const int slot = position % DataUseGMgr::kSlotCount;
    const bool triple = mgr->isTripleSlot(slot);
    const auto gifts = mgr->receiveAt(position);
    setItemReceived(slot, mgr->receivedCounts[static_cast<size_t>(slot)]);
    if (triple) {
        DialogsView::get().popUpNotify(localizedText("GET_X3_MOVE"), engine::Color3B(255, 255, 255));
    } else if (!gifts.empty()) {
        if (ReceiveItemGUI* pop = ReceiveItemGUI::getinstance()) pop->show(gifts);
    }
    updateGUI();
    const bool allReceived = mgr->countRemain() == 0;
    setShown(root, "L_OUT_OF_GIFT_WAIT", allReceived);
    setShown(root, "panel_normal", !allReceived);
}

void GitfForUseGGUI::update(float) {
    const long long now = Utility::getCurTime();
    // The day changes once now has passed dayEnd; at the equal second the label still shows zero
    // time left. Moving dayEnd forward first keeps the reset and the request from repeating on the
    // next tick.
    if (dayEnd > 0 && now > dayEnd) {
        dayEnd = victory_stars::endOfDay(now);
        state()->resetDay();
        ServerCommunication::getInstance()->sendCustomMessage(player_cmd::SPENDING_GIFT_INFO);
        updateGUI();
    }
    setLabel(root, "L_TIME", Utility::timeToStringCap(static_cast<long>(dayEnd > now ? dayEnd - now : 0)));
}

void GitfForUseGGUI::close(engine::Ref*, unsigned) { closeDialog(); }
