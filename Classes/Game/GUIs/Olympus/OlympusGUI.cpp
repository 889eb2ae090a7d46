/*
 * Four panels are created, placed and refreshed by one OlympusGUI layer over the map. Each panel
 * loads its layout in init, wires its buttons to its own handlers and takes its size and scale
 * there, which the layer then needs to place it. The left, right and top-left panels hold no copy
 * of the event's data: their updateStatus reads the Olympus object again, so it has to be called
 * after a change. Clicks lead on to the gift, reset, tutorial, shop or slot machine screens.
 */
#include "Game/GUIs/Olympus/OlympusGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/OlympusMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Event/EventTutorial.h"
#include "Game/GUIs/Olympus/OlympusDialogs.h"
#include "Game/GUIs/Olympus/OlympusGiftDialogs.h"
#include "Game/GUIs/Olympus/SlotMachineGUI.h"
#include "Game/Views/CityHudView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "widgets/UIWidget.h"

#include <string>

using namespace layout_widgets;

namespace {

Olympus* state() { return OlympusMgr::getInstance()->getOlympusObject(); }

// Without a ScreenUtils the panel keeps the scale it has.
void scaleToScreen(engine::Node* panel) {
    if (ScreenUtils* screen = ScreenUtils::share()) panel->setScale(screen->getMinScale());
}

// The layout in the panel, its size the panel's, scaled to the screen.
CustomExt::UIWidget* loadPanel(engine::Layer* panel, const char* file, const char* who) {
    CustomExt::UIWidget* root = clan_page::load(panel, file, who);
    // The content size is the unscaled one, so code that places the panel has to multiply it by
    // the scale.
    if (root) panel->setContentSize(root->getSize());
    scaleToScreen(panel);
    return root;
}

// One beat takes 0.82 seconds of scaling, ends at the normal size and rests for a second before
// the next.
engine::Action* pulse() {
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 1.25f), engine::ScaleTo::create(0.1f, 1.1f),
         engine::ScaleTo::create(0.17f, 1.2f), engine::ScaleTo::create(0.1f, 1.f),
         engine::ScaleTo::create(0.15f, 1.05f), engine::ScaleTo::create(0.1f, 1.f), engine::DelayTime::create(1.f)}));
}

// Three turns of 0.14 seconds each, then a pause of half a second. A turn ends at -10 degrees, so
// the button rests tilted, and whoever stops the shake must set the rotation back to 0.
engine::Action* shake() {
    auto* turn =
        engine::Sequence::create({engine::RotateTo::create(0.07f, 10.f), engine::RotateTo::create(0.07f, -10.f)});
    return engine::RepeatForever::create(
        engine::Sequence::create({engine::Repeat::create(turn, 3), engine::DelayTime::create(0.5f)}));
}

} // namespace

// ---- left ---------------------------------------------------------------------------------------

OlympusGUILeft* OlympusGUILeft::create() { return engine::create<OlympusGUILeft>(); }

bool OlympusGUILeft::init() {
    if (!engine::Layer::init()) return false;
    root = loadPanel(this, kLayoutFile, "OlympusGUILeft");
    // A missing layout still counts as a successful init: the panel stays empty and its button
    // pointers stay null.
    if (!root) return true;
    // The position in this list becomes the button's tag, so the order must match kHome, kRestart
    // and kTutorial.
    const char* names[] = {"btn_home", "btn_reset", "btn_tutorial"};
    for (int tag = 0; tag < 3; ++tag)
        buttons[static_cast<size_t>(tag)] = clan_page::wire(root, names[tag], this,
                                                            control_selector(OlympusGUILeft::onButtonClick), tag);
    // The pulse is started once here; updateStatus only shows or hides the button.
    if (fr::Button* restart = getButton(kRestart)) restart->runAction(pulse());
    updateStatus();
    return true;
}

// A tag outside 0 to 2 gives null, as does a button that was not wired, so callers test the
// result.
fr::Button* OlympusGUILeft::getButton(int tag) const {
    return tag >= 0 && tag < 3 ? buttons[static_cast<size_t>(tag)] : nullptr;
}

void OlympusGUILeft::updateStatus() {
    if (fr::Button* restart = getButton(kRestart)) restart->setVisible(state()->canRestart());
}

void OlympusGUILeft::onButtonClick(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) onButtonClick(node->getTag());
}

void OlympusGUILeft::onButtonClick(int tag) {
    const Olympus* o = state();
    switch (tag) {
    case kHome:
        // Leaving is possible only once all gifts are received; until then the gift dialog opens
        // instead.
        if (o->hasReceivedAllGift()) {
            OlympusMgr::getInstance()->hideOlympusGUI();
        } else if (ReceiAllGiftDialog* d = ReceiAllGiftDialog::getInstance()) {
            // Both home and restart set this flag before opening, so the dialog does not keep the
            // value of an earlier opening.
            d->setReset(false);
            d->startDialog();
        }
        break;
    case kRestart:
        // Restart has the same condition as home: unclaimed gifts come first, and only then does
        // the reset dialog open.
        if (o->hasReceivedAllGift()) {
            if (OlympusResetDialog* d = OlympusResetDialog::getInstance()) d->startDialog();
        } else if (ReceiAllGiftDialog* d = ReceiAllGiftDialog::getInstance()) {
            d->setReset(true);
            d->startDialog();
        }
        break;
    case kTutorial:
        if (EventTutorial* t = EventTutorial::getInstance())
            t->startDialog(nullptr, nullptr, "L_TUTORIAL", o->tutorialUrls);
        break;
    default: break;
    }
}

// ---- right --------------------------------------------------------------------------------------

OlympusGUIRight* OlympusGUIRight::create() { return engine::create<OlympusGUIRight>(); }

bool OlympusGUIRight::init() {
    if (!engine::Layer::init()) return false;
    root = loadPanel(this, kLayoutFile, "OlympusGUIRight");
    if (!root) return true;
    // Tags count from 0 and widget names from 1, so btn_gift_1 has tag 0 and btn_gift_6 has tag 5.
    // The tag is also the index into the event's gifts.
    for (int i = 0; i < kGifts; ++i)
        buttons[static_cast<size_t>(i)] = clan_page::wire(root, "btn_gift_" + std::to_string(i + 1), this,
                                                          control_selector(OlympusGUIRight::onGiftClick), i);
    clan_page::wire(root, "btn_gift", this, control_selector(OlympusGUIRight::onToggle));
    // The list starts closed, and the flag is set along with the widget because onToggle decides
    // by the flag alone.
    setShown(root, "panel_scroll", false);
    open = false;
    updateStatus();
    return true;
}

fr::Button* OlympusGUIRight::giftButton(int index) const {
    return index >= 0 && index < kGifts ? buttons[static_cast<size_t>(index)] : nullptr;
}

void OlympusGUIRight::updateStatus() { updateStatus(state()->totalStars); }

// Gifts and bar are judged by the stars passed in, not by the state's total, so a caller can show
// another count.
void OlympusGUIRight::updateStatus(int stars) {
    const Olympus* o = state();
    setLabel(root, "lb_star", std::to_string(stars));
    // The count is built anew on every refresh and covers gifts that are reached but not received.
    waiting = 0;
    for (int i = 0; i < kGifts; ++i) {
        fr::Button* button = buttons[static_cast<size_t>(i)];
        if (!button) continue;
        button->setEnabled(true);
        // Buttons beyond the event's gifts are hidden: with 4 gifts the fifth and sixth disappear.
        button->setVisible(i < static_cast<int>(o->gifts.size()));
        if (i >= static_cast<int>(o->gifts.size())) continue;
        const OlympusGift& gift = o->gifts[static_cast<size_t>(i)];
        // A gift is reached at its threshold exactly: with a threshold of 10, 9 stars skip it and
        // 10 go on.
        if (gift.threshold > stars) continue;
        if (!gift.received) {
            ++waiting;
            // The tag tells whether the shake is already running, so repeated refreshes don't
            // stack several on one button.
            if (!button->getActionByTag(kShakeTag)) {
                engine::Action* a = shake();
                a->setTag(kShakeTag);
                button->runAction(a);
            }
        } else {
            // A received gift stops shaking, is set upright because the shake can end at an angle,
            // and turns grey.
            button->stopActionByTag(kShakeTag);
            button->setRotation(0);
            button->setColor(engine::Color3B(128, 128, 128));
        }
    }
    updateProgressBar(stars);
}

void OlympusGUIRight::updateProgressBar(int stars) {
    const int percent = state()->barPercent(stars);
    // A negative percentage leaves both the bar and the stored value as they were.
    if (percent < 0) return;
    barPercent = percent;
    table_rows::setBar(root, "progressbar", percent);
}

void OlympusGUIRight::onToggle(engine::Ref*, unsigned) { open ? hideGiftList() : showGiftList(); }

void OlympusGUIRight::showGiftList() {
    open = true;
    setShown(root, "panel_scroll", true);
}

void OlympusGUIRight::hideGiftList() {
    open = false;
    setShown(root, "panel_scroll", false);
}

void OlympusGUIRight::onGiftClick(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) onGiftClick(node->getTag());
}

void OlympusGUIRight::onGiftClick(int index) {
    fr::Button* button = giftButton(index);
    if (!button) return;
    // A gift dialog already on show is closed before the new one opens at this button.
    GiftDialog::closeShown();
    // The button is stilled so that it stands upright under the dialog. If the gift remains
    // reached and unreceived, the next updateStatus starts the shake again.
    button->stopActionByTag(kShakeTag);
    button->setRotation(0);
    if (GiftDialog* d = GiftDialog::getInstance()) d->show(button);
}

// ---- top left -----------------------------------------------------------------------------------

OlympusGUITopLeft* OlympusGUITopLeft::create() { return engine::create<OlympusGUITopLeft>(); }

bool OlympusGUITopLeft::init() {
    if (!engine::Layer::init()) return false;
    root = loadPanel(this, kLayoutFile, "OlympusGUITopLeft");
    if (!root) return true;
    clan_page::wire(root, "buttonBuyG", this, control_selector(OlympusGUITopLeft::onBuyG));
    initData();
    return true;
}

void OlympusGUITopLeft::initData() {
    const Olympus* o = state();
    setLabel(root, "lb_health_item_num", "x" + std::to_string(o->healthItems));
    setLabel(root, "lb_speed_item_num", "x" + std::to_string(o->speedItems));
    setLabel(root, "lb_strength_item_num", "x" + std::to_string(o->strengthItems));
    setShown(root, "panel_penka", o->hasKnight);
    updateCoin();
}

void OlympusGUITopLeft::updateStatus() { initData(); }

// Separate from initData so that the G label can be refreshed without rewriting the items.
void OlympusGUITopLeft::updateCoin() {
    setLabel(root, "label_G", Utility::standardNumber(static_cast<long>(GameDataMgr::getInstance()->getMoney("coin"))));
}

void OlympusGUITopLeft::onBuyG(engine::Ref*, unsigned) { showAddG(); }

void OlympusGUITopLeft::showAddG() {
    // With payments switched off a notice is shown and the shop stays closed.
    if (!GameDataMgr::paymentOn) {
        CustomDialog::startDialog(nullptr, "thongbao", "COMING_SOON", false);
        return;
    }
    CityHudView::get().showAddG();
}

// Never gives null: an unknown item type or a button missing from the layout falls back to the
// panel itself. The cast is needed because the method is const while the result is not.
engine::Node* OlympusGUITopLeft::flightTarget(int type) const {
    const char* name = type == Olympus::kHealthItem     ? "btn_health_item"
                       : type == Olympus::kSpeedItem    ? "btn_speed_item"
                       : type == Olympus::kStrengthItem ? "btn_strength_item"
                                                        : nullptr;
    fr::Button* button = name ? hostedButton(root, name) : nullptr;
    return button ? static_cast<engine::Node*>(button) : const_cast<OlympusGUITopLeft*>(this);
}

// ---- spin button --------------------------------------------------------------------------------

OlympusSpinButton* OlympusSpinButton::create() { return engine::create<OlympusSpinButton>(); }

bool OlympusSpinButton::init() {
    if (!engine::Layer::init()) return false;
    root = clan_page::load(this, kLayoutFile, "OlympusSpinButton");
    if (!root) return true;
    CustomExt::UIWidget* bg = find(root, "bg_spin_machine");
    // The machine's background gives the size when the layout has one, since initGUI centres the
    // button by this size.
    setContentSize(bg ? bg->getSize() : root->getSize());
    scaleToScreen(this);
    clan_page::wire(root, "btn_spin_machine", this, control_selector(OlympusSpinButton::onSpin));
    return true;
}

void OlympusSpinButton::onSpin(engine::Ref*, unsigned) { SlotMachineGUI::startWithConfig(); }

// ---- the panels' layer --------------------------------------------------------------------------

OlympusGUI* OlympusGUI::create() { return engine::create<OlympusGUI>(); }

bool OlympusGUI::init() {
    if (!engine::Layer::init()) return false;
    initGUI();
    return true;
}

// The panels must exist before they are placed, because their size and scale are set in their
// init.
void OlympusGUI::initGUI() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    setContentSize(visible);
    left = OlympusGUILeft::create();
    right = OlympusGUIRight::create();
    topLeft = OlympusGUITopLeft::create();
    spin = OlympusSpinButton::create();
    left->setPosition(engine::Vec2(0, 0));
    // The scaled width is taken off the right edge: on a screen 960 wide, a panel of 300 at scale
    // 0.8 covers 240 and stands at 720.
    right->setPosition(engine::Vec2(visible.width - right->getContentSize().width * right->getScale(), 0));
    topLeft->setPosition(engine::Vec2(0, visible.height - topLeft->getContentSize().height * topLeft->getScale()));
    // Half the scaled width is taken off the middle: on a screen 960 wide, a button of 200 at
    // scale 0.8 stands at 480 - 80 = 400.
    spin->setPosition(engine::Vec2(visible.width / 2 - spin->getContentSize().width * spin->getScale() / 2, 0));
    for (engine::Node* panel : {static_cast<engine::Node*>(left), static_cast<engine::Node*>(right),
                                static_cast<engine::Node*>(topLeft), static_cast<engine::Node*>(spin)})
        addChild(panel);
}

// The spin button displays nothing from the event's state, so it is left out here.
void OlympusGUI::updateStatus() {
    right->updateStatus(state()->totalStars);
    topLeft->updateStatus();
    left->updateStatus();
}
