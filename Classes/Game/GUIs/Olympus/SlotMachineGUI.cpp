/*
 * Runs the slot machine and the shop selling its spins. A spin is first accepted by the manager,
 * which later answers through onSpin10 or onSpinFailed; the spin buttons stay off in between. A
 * single spin turns the wheel on a timer until the answer gives it an end, while ten spins have no
 * wheel and show their items in one popup. Rewards are applied by applyPacks before they are
 * displayed. The manager's status refresh and a lucky win come last, often from a popup's
 * callback.
 */
#include "Game/GUIs/Olympus/SlotMachineGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/Events/OlympusMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Items/ReceiveItemGUI.h"
#include "Game/GUIs/Olympus/OlympusScreens.h"
#include "Game/Map/MapMgr.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <string>

using namespace layout_widgets;

namespace {

constexpr float kItemScale = 0.63f;
constexpr float kSmallItemScale = 0.6f;
constexpr double kSmallScreen = 0.6;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRed(255, 0, 0);

OlympusMgr* mgr() { return OlympusMgr::getInstance(); }
Olympus* state() { return mgr()->getOlympusObject(); }

void notice(const char* text, const char* acceptKey, std::function<void()> onAccept = nullptr) {
    CustomDialog::showMessage(localizedText("NOTIFY_TITLE"), localizedText(text), localizedText(acceptKey),
                              std::move(onAccept), true);
}

// "Received: 3 x Spin", the name in red.
void receivedNotice(int count, const std::string& name) {
    DialogsView::get().popUpNotifyTextColor(localizedText("L_TITLE_RECEIVE_ITEM"), kWhite,
                                            " " + std::to_string(count) + " x ", kWhite, name, kRed, "", kWhite);
}

} // namespace

// ---- the machine --------------------------------------------------------------------------------

bool SlotMachineGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "button_spin", 0, control_selector(SlotMachineGUI::accept));
    wireButton(root, "button_spin_10", 0, control_selector(SlotMachineGUI::spin10));
    wireButton(root, "close", 0, control_selector(SlotMachineGUI::close));
    wireButton(root, "buy_turn", 0, control_selector(SlotMachineGUI::showShop));
    if (CustomExt::UIWidget* panel = find(root, "panel")) {
        // A plain node over the panel carries the item buttons and the frame, so both share one
        // coordinate space and setSelectItem can copy a button's position as it is.
        board = engine::Node::create();
        board->setContentSize(panel->getSize());
        panel->getRenderer()->addChild(board, 1);
    }
    frame = engine::Sprite::createWithSpriteFrameName(kFrame);
    // The fallback keeps the frame non-null for the calls below. It sits at order 10, above the
    // item buttons at order 1.
    if (!frame) frame = engine::Sprite::create();
    frame->setVisible(false);
    if (board) board->addChild(frame, 10);
    return true;
}

void SlotMachineGUI::onExit() {
    // Stops the wheel's timer before the instance is let go; dropping comes last, as it may
    // release this object.
    unschedule(schedule_selector(SlotMachineGUI::selectNext));
    BasePopupDialog::onExit();
    // Every opening builds the machine anew.
    dropInstance(this);
}

void SlotMachineGUI::startWithConfig() {
    if (SlotMachineGUI* machine = getInstance()) machine->startWithItem(mgr()->getPacks());
}

void SlotMachineGUI::startWithItem(const std::vector<OlympusPack>& list) {
    packs = list;
    slots = std::min(static_cast<int>(packs.size()), kMostSlots);
    // The list holds plain pointers that removal may leave dangling, so it is emptied straight
    // after.
    for (ItemButton* b : buttons) b->removeFromParentAndCleanup(true);
    buttons.clear();
    const engine::Size size = board ? board->getContentSize() : engine::Size(400, 300);
    for (int i = 0; i < slots; ++i) {
        ItemButton* button = ItemButton::createButtonItemStored();
        if (!button) continue;
        button->setZoomOnTouchDown(false);
        button->setButtonWith(Olympus::displayItem(packs[static_cast<size_t>(i)]), true, kItemScale);
        button->setTag(i);
        if (MapMgr::scale <= kSmallScreen) button->setScale(kSmallItemScale);
        // Three columns at 2, 5 and 8 tenths of the width, and rows at 8, 5 and 2 tenths of the
        // height, from the top down. On a board of 400 by 300, slot 4 lands at 200, 150, the
        // centre.
        button->setPosition(engine::Vec2(((i % 3) * 3 + 2) * size.width / 10, (8 - 3 * (i / 3)) * size.height / 10));
        if (board) board->addChild(button, 1);
        buttons.push_back(button);
    }
    wheel = OlympusSlotWheel();
    // -1 means that no answer has come yet.
    endPack = -1;
    updateGUI();
    // If the machine is opened again while a spin still awaits its answer, both buttons stay off
    // until that answer arrives.
    enableSpins(!mgr()->isSpinPending());
    startDialog();
}

void SlotMachineGUI::updateGUI() { setLabel(root, "L_NUM_SPIN", std::to_string(state()->spins)); }

ItemButton* SlotMachineGUI::slotButton(int slot) const {
    return slot >= 0 && slot < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(slot)] : nullptr;
}

void SlotMachineGUI::enableSpins(bool enabled) {
    // Both buttons switch together, so no second spin of either kind can start while one is
    // pending.
    for (const char* name : {"button_spin", "button_spin_10"})
        if (fr::Button* b = hostedButton(root, name)) b->setEnabled(enabled);
}

bool SlotMachineGUI::areSpinButtonsEnabled() const {
    fr::Button* one = hostedButton(root, "button_spin");
    fr::Button* ten = hostedButton(root, "button_spin_10");
    return one && ten && one->isEnabled() && ten->isEnabled();
}

void SlotMachineGUI::accept(engine::Ref*, unsigned) {
    if (state()->spins <= 0) return notice("DONT_HAVE_GACHA_TICKET", "L_CONFIRM");
    // An empty board is refused before the manager is asked, so no spin is requested that the
    // wheel could not show. A refusal by the manager leaves the buttons on.
    if (slots <= 0 || !mgr()->spin(1)) return;
    enableSpins(false);
    wheel.start(slots, static_cast<int>(packs.size()));
    endPack = -1;
    // The interval is read after wheel.start, so that the timer takes the pace of the new run.
    schedule(schedule_selector(SlotMachineGUI::selectNext), wheel.interval());
    updateGUI();
}

void SlotMachineGUI::spin10(engine::Ref*, unsigned) {
    if (state()->spins < 10) return notice("DONT_HAVE_GACHA_TICKET", "L_CONFIRM");
    // Nothing turns while waiting: the frame stays where it was and the items appear when onSpin10
    // is called.
    if (!mgr()->spin(10)) return;
    enableSpins(false);
    updateGUI();
}

void SlotMachineGUI::close(engine::Ref*, unsigned) { closeDialog(); }

void SlotMachineGUI::showShop(engine::Ref*, unsigned) {
    if (BuySpinGui* shop = BuySpinGui::getInstance()) shop->startDialog();
}

void SlotMachineGUI::onSpin10(const std::vector<int>& indexes) {
    luckyWinFlag = false;
    // One index is the answer to a single spin and goes to the wheel, which applies it when it
    // stops. Longer lists are applied and shown at once.
    if (indexes.size() == 1) return setEndGift(indexes.front());
    knightMark = false;
    std::vector<DataInventoryItem> shown;
    std::vector<engine::Node*> targets;
    OlympusScreens* screens = OlympusScreens::getInstance();
    const OlympusPackEffect effect = mgr()->applyPacks(indexes);
    knightMark = effect.knight;
    luckyWinFlag = effect.luckyWin;
    // Indexes outside the pack list are left out of the popup, though applyPacks has been given
    // the full list.
    for (int index : indexes)
        if (index >= 0 && index < static_cast<int>(packs.size()))
            shown.push_back(Olympus::displayItem(packs[static_cast<size_t>(index)]));
    // Adds at most one target for each type, however many items of that type were won.
    for (int type : {Olympus::kHealthItem, Olympus::kSpeedItem, Olympus::kStrengthItem})
        if (std::any_of(shown.begin(), shown.end(), [type](const DataInventoryItem& i) { return i.type == type; }))
            if (engine::Node* t = screens->flightTarget(type)) targets.push_back(t);
    enableSpins(true);
    updateGUI();
    ReceiveItemGUI* popup = ReceiveItemGUI::getinstance();
    if (!popup) return;
    popup->show(shown);
    if (!targets.empty()) popup->setTargets(targets);
    // The popup may close after the machine is gone: the machine is kept for it.
    engine::RefPtr<SlotMachineGUI> self(this);
    // Runs once the popup is done. A lucky win takes precedence over the knight warning, and each
    // of the two refreshes the manager's status itself, so the plain refresh is only for the
    // remaining case.
    popup->setCallBack([self] {
        if (self->luckyWinFlag)
            self->onReceiveLuckyWinTicket();
        else if (self->knightMark)
            self->showWarningKinght();
        else
            mgr()->updateStatus();
    });
}

void SlotMachineGUI::onSpinFailed() {
    // The wheel has no end to run to, so it is halted where it stands before the buttons are
    // released.
    stopWheel();
    enableSpins(true);
    updateGUI();
}

void SlotMachineGUI::stopWheel() {
    unschedule(schedule_selector(SlotMachineGUI::selectNext));
    wheel.halt();
}

void SlotMachineGUI::setEndGift(int pack) {
    endPack = pack;
    // With the machine off the screen or the wheel at rest no tick would ever deliver the gift, so
    // it is given at once. Otherwise it waits in endPack for selectNext.
    if (!isRunning() || !wheel.isRunning()) return setReceivedItem(pack);
    // A pack past the board's slots stops on the slot that stands for it.
    wheel.setEnd(pack);
}

void SlotMachineGUI::selectNext(float) {
    const OlympusSlotWheel::Step step = wheel.next();
    setSelectItem(wheel.selectedSlot());
    // While the wheel keeps its pace the present timer goes on. For any other step it is removed,
    // either for good or to be set again below with the new interval.
    if (step == OlympusSlotWheel::Step::Run) return;
    unschedule(schedule_selector(SlotMachineGUI::selectNext));
    if (step == OlympusSlotWheel::Step::Stop) {
        lastStop = wheel.selectedSlot();
        // Rewards endPack and not the slot under the frame, because several packs can share one
        // slot when there are more packs than slots.
        return setReceivedItem(endPack);
    }
    schedule(schedule_selector(SlotMachineGUI::selectNext), wheel.interval());
}

void SlotMachineGUI::setSelectItem(int slot) {
    ItemButton* button = slotButton(slot);
    // A slot without a button leaves the frame on its last place.
    if (!frame || !button) return;
    frame->setPosition(button->getPosition());
    frame->setVisible(true);
}

void SlotMachineGUI::setReceivedItem(int pack) {
    if (pack < 0 || pack >= static_cast<int>(packs.size())) return;
    const OlympusPack& items = packs[static_cast<size_t>(pack)];
    // Applied once for the whole pack; the loops below only announce its items, so an item must
    // not be applied again there.
    const OlympusPackEffect effect = mgr()->applyPacks({pack});
    for (const DataInventoryItem& item : items) receivedNotice(item.count, item.getName());
    updateGUI();
    if (effect.knight) showWarningKinght();
    for (const DataInventoryItem& item : items) {
        if (item.type != Olympus::kLuckyWin) continue;
        if (ReceiveItemGUI* popup = ReceiveItemGUI::getinstance()) {
            popup->show(item);
            if (engine::Node* t = OlympusScreens::getInstance()->flightTarget(-1)) popup->setTarget(t);
            engine::RefPtr<SlotMachineGUI> self(this);
            // The lucky win waits for the popup, since receiving it closes this machine.
            popup->setCallBack([self] { self->onReceiveLuckyWinTicket(); });
        }
    }
    mgr()->updateStatus();
    enableSpins(true);
}

void SlotMachineGUI::showWarningKinght() {
    engine::RefPtr<SlotMachineGUI> self(this);
    notice("WARNING_KINGHT_OLYMPUS", "CONFIRM",
           luckyWinFlag ? std::function<void()>([self] { self->onReceiveLuckyWinTicket(); }) : nullptr);
    mgr()->updateStatus();
}

void SlotMachineGUI::onReceiveLuckyWinTicket() {
    // Closing may drop the shared instance. The callbacks that lead here hold a reference of their
    // own, and the calls after this one use only the manager. The machine is out of the way before
    // the lucky win starts.
    closeDialog();
    mgr()->updateStatus();
    mgr()->luckyWin();
}

// ---- the spin shop ------------------------------------------------------------------------------

bool BuySpinGui::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    // The number of spins becomes the button's tag, so buy_1 asks for 5 and no table is needed at
    // the click.
    const int offers[] = {1, 5, 10};
    for (int i = 0; i < 3; ++i)
        wireButton(root, "buy_" + std::to_string(i), offers[i], control_selector(BuySpinGui::onClickBuyDice));
    wireButton(root, "close", 0, control_selector(BuySpinGui::close));
    return true;
}

void BuySpinGui::startDialog() {
    const Olympus* o = state();
    // The costs are read again at each opening, and their order must match the offers in init:
    // cost_0 for 1 spin, cost_1 for 5, cost_2 for 10.
    setLabel(root, "cost_0", std::to_string(o->gachaCost1));
    setLabel(root, "cost_1", std::to_string(o->gachaCost5));
    setLabel(root, "cost_2", std::to_string(o->gachaCost10));
    BasePopupDialog::startDialog();
}

void BuySpinGui::onClickBuyDice(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) onClickBuyDice(node->getTag());
}

void BuySpinGui::onClickBuyDice(int spins) {
    // A refused purchase shows no notice here. The shop stays open either way, so the player can
    // buy again.
    if (!mgr()->buySpins(spins)) return;
    receivedNotice(spins, localizedText("ITEM_45"));
}

void BuySpinGui::close(engine::Ref*, unsigned) { closeDialog(); }
