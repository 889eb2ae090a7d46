/*
 * Builds the gift pop-up, the receive-all dialog and the daily gift dialog on one helper,
 * olympusItemRow, which lays item buttons in a tagged row under a panel of the layout. Each dialog
 * copies its items from the Olympus state whenever it opens, then fills the row and comes on
 * screen. Claims go through OlympusMgr::receiveGift by the gift's position in the list, and the
 * row's buttons are sent flying before the dialog closes. The daily gift dialog only displays its
 * items and claims nothing.
 */
#include "Game/GUIs/Olympus/OlympusGiftDialogs.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Events/OlympusMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Olympus/OlympusDialogs.h"
#include "Game/GUIs/Olympus/OlympusScreens.h"
#include "Game/Map/MapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <string>

using namespace layout_widgets;

namespace {

constexpr int kGameScreen = 2;
constexpr float kItemScale = 0.63f;
constexpr float kSmallScale = 0.7f;
constexpr double kSmallScreen = 0.6;

OlympusMgr* mgr() { return OlympusMgr::getInstance(); }
Olympus* state() { return mgr()->getOlympusObject(); }

} // namespace

// A null holder gives 0, so callers can pass on a failed panel lookup. An empty list still adds an
// empty row, which clears what an earlier opening left there.
float olympusItemRow(engine::Node* holder, const std::vector<DataInventoryItem>& items, bool stored) {
    if (!holder) return 0;
    holder->removeChildByTag(GiftDialog::kRowTag, true);
    engine::Node* row = engine::Node::create();
    float x = 0;
    float height = 0;
    for (const DataInventoryItem& item : items) {
        ItemButton* button = stored ? ItemButton::createButtonItemStored() : ItemButton::createButtonItem();
        if (!button) continue;
        button->setButtonWith(item, true, kItemScale);
        // The content size ignores the button's own scale, so it is multiplied in here; otherwise
        // neighbours would be spaced by their unscaled widths.
        const engine::Size size(button->getContentSize().width * button->getScale(),
                                button->getContentSize().height * button->getScale());
        button->setPosition(engine::Vec2(x + size.width / 2, size.height / 2));
        row->addChild(button);
        x += size.width + BORDER_SIZE;
        height = std::max(height, size.height);
    }
    // Takes off the border added after the last button. With two buttons 50 wide and a border of
    // 5, x ends at 110 and the width is 105. For an empty list the max keeps the width from going
    // negative.
    const float width = std::max(0.f, x - BORDER_SIZE);
    row->setContentSize(engine::Size(width, height));
    // Scaling the row shrinks buttons and gaps together, and the returned width follows: 105
    // becomes 73.5.
    if (MapMgr::scale <= kSmallScreen) row->setScale(kSmallScale);
    holder->addChild(row, 1, GiftDialog::kRowTag);
    return width * row->getScale();
}

// ---- the gift pop-up ----------------------------------------------------------------------------

void GiftDialog::closeShown() {
    // Having a parent is the test for being shown. Removal without cleanup leaves the instance fit
    // to be added again by the next show().
    GiftDialog* shown = getCurInstance();
    if (shown && shown->getParent()) shown->removeFromParentAndCleanup(false);
}

bool GiftDialog::init() {
    if (!engine::Layer::init()) return false;
    root = clan_page::load(this, kLayoutFile, "GiftDialog");
    if (!root) return false;
    clan_page::wire(root, "btn_recive", this, control_selector(GiftDialog::onButtonClick));
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    return true;
}

// The button's tag is the index into the gift list. A null button counts as -1 and, like a tag
// past the end, returns before the row, the labels or the position change.
void GiftDialog::show(fr::Button* giftButton) {
    const Olympus* o = state();
    index = giftButton ? giftButton->getTag() : -1;
    if (index < 0 || index >= static_cast<int>(o->gifts.size())) return;
    button = giftButton;
    const OlympusGift& gift = o->gifts[static_cast<size_t>(index)];
    items = gift.items;
    CustomExt::UIWidget* holder = find(root, "panel_gift");
    olympusItemRow(holder ? holder->getRenderer() : nullptr, items, false);
    setLabel(root, "lb_title", localizedText("L_GIFT"));
    // Exactly one of three widgets shows. With a threshold of 9, 7 stars show the message ending
    // in 9; 9 stars show the receive button, or the received label once the gift is taken.
    const bool below = o->totalStars < gift.threshold;
    setShown(root, "panel_message", below);
    setShown(root, "btn_recive", !below && !gift.received);
    setShown(root, "L_HAS_RECEIVED", !below && gift.received);
    if (below) setLabel(root, "lb_message", localizedText("L_NOT_AVAIABLE") + " " + std::to_string(gift.threshold));
    // The same instance serves every gift button and a node can have one parent only, so it must
    // leave the old place before addChild below.
    if (getParent()) removeFromParentAndCleanup(false);
    // The button's lower left corner in world space becomes the pop-up's lower right one: a corner
    // at x 500 and a pop-up 300 wide give x 200. This needs a screen whose origin is the world's.
    const engine::Vec2 at = giftButton->convertToWorldSpace(engine::Vec2(0, 0));
    setPosition(engine::Vec2(at.x - getContentSize().width, at.y));
    if (fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kGameScreen)) screen->addChild(this, kScreenZ);
}

bool GiftDialog::ccTouchBegan(engine::Touch*, engine::Event*) {
    // While hidden or off the screen the layer declines the touch, leaving it to others. Otherwise
    // a touch reaching it closes the pop-up wherever it lands.
    if (!isVisible() || !getParent()) return false;
    OlympusScreens::getInstance()->updateRightPanel();
    closeShown();
    return true;
}

void GiftDialog::onButtonClick(engine::Ref*, unsigned) { onReceive(); }

void GiftDialog::onReceive() {
    // A refused claim leaves the pop-up open and unchanged. After a granted one the flights start
    // first, while the row still hangs on the screen, then the right panel is refreshed and the
    // pop-up goes.
    if (!mgr()->receiveGift(index)) return;
    if (CustomExt::UIWidget* holder = find(root, "panel_gift"))
        if (engine::Node* row = holder->getRenderer()->getChildByTag(kRowTag))
            for (engine::Node* child : row->getChildren())
                if (auto* item = dynamic_cast<ItemButton*>(child)) item->flyToInventory();
    OlympusScreens::getInstance()->updateRightPanel();
    closeShown();
}

// ---- receive all --------------------------------------------------------------------------------

bool ReceiAllGiftDialog::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    // The number given to each button comes back as the sender's tag and tells accept from cancel.
    wireButton(root, "btn_accept", kAccept, control_selector(ReceiAllGiftDialog::onButtonClick));
    wireButton(root, "btn_cancel", kCancel, control_selector(ReceiAllGiftDialog::onButtonClick));
    return true;
}

void ReceiAllGiftDialog::startDialog() {
    // Asked for anew at each opening, since stars and claims may have changed since the last one.
    items = state()->getResidualGift();
    CustomExt::UIWidget* holder = find(root, "panel_gift");
    olympusItemRow(holder ? holder->getRenderer() : nullptr, items, false);
    BasePopupDialog::startDialog();
}

void ReceiAllGiftDialog::onButtonClick(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) onButtonClick(node->getTag());
}

void ReceiAllGiftDialog::onButtonClick(int tag) {
    if (tag == kAccept) {
        const Olympus* o = state();
        // Stops at the first gift not reached, so the list must be ordered from the easiest gift
        // to the hardest. If the first two of three are reached and the first is already received,
        // only index 1 is claimed and index 2 ends the loop.
        for (int i = 0; i < static_cast<int>(o->gifts.size()); ++i) {
            const OlympusGift& g = o->gifts[static_cast<size_t>(i)];
            if (!o->isReached(g)) break;
            if (!g.received) mgr()->receiveGift(i);
        }
        if (CustomExt::UIWidget* holder = find(root, "panel_gift"))
            if (engine::Node* row = holder->getRenderer()->getChildByTag(kRowTag))
                for (engine::Node* child : row->getChildren())
                    if (auto* item = dynamic_cast<ItemButton*>(child)) item->flyToInventory();
        if (!restart) {
            mgr()->hideOlympusGUI();
        } else if (OlympusResetDialog* d = OlympusResetDialog::getInstance()) {
            d->startDialog();
        }
    }
    // Cancel comes straight here: it claims nothing, and neither hides the Olympus screen nor
    // opens the restart dialog.
    closeDialog();
}

// ---- the daily gift -----------------------------------------------------------------------------

bool DailyGiftGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    setLabel(root, "L_ROSE_EVENT_DAILY_GIFT_MSG", localizedText("L_OLYMPUS_EVENT_DAILY_GIFT_MSG"));
    wireButton(root, "button_ok", 0, control_selector(DailyGiftGUI::onButtonClick));
    // The exact comparison matches only a scale of precisely 1.0; all other scales, larger or
    // smaller, take the second offset.
    if (CustomExt::UIWidget* panel = find(root, "panel_gift"))
        panel->setPosition(MapMgr::scale == 1.0 ? engine::Vec2(-140, -90) : engine::Vec2(-75, -64));
    return true;
}

void DailyGiftGUI::startDialog() {
    items = state()->dailyGiftItems();
    CustomExt::UIWidget* holder = find(root, "panel_gift");
    olympusItemRow(holder ? holder->getRenderer() : nullptr, items, true);
    BasePopupDialog::startDialog();
}

void DailyGiftGUI::onButtonClick(engine::Ref*, unsigned) { closeDialog(); }
