/*
 * Builds item cells around one inner button that carries the icon, the count label and the stars,
 * and turns its touches into a tooltip or a use. A factory makes the cell and its button, then
 * setButtonWith chooses the record and redraws the icon and count; showStar has to come after it,
 * because setButtonWith takes the old stars away. Touch down stores its time in pressedAt, and the
 * release reads that to tell a quick tap from a long look. Icon, count and stars are scaled
 * against cellSize, which is set when the button is made.
 */
#include "Game/GUIs/Items/ItemButton.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/ClanSkills.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/City/ListStar.h"
#include "Game/GUIs/Common/Tooltips.h"
#include "Game/GUIs/Items/ItemInfoDialog.h"
#include "Game/Map/MapMgr.h"
#include "Game/Views/CityHudView.h"
#include "engine/base/Director.h"
#include "engine/base/SystemClock.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"

#include <algorithm>

namespace {

constexpr const char* kBackground = "login7day/bgItem.png";
constexpr const char* kStoredBackground = "train_troop_gui/slot.png";
constexpr float kMissingCellSide = 96;

// The frame's button, or a plain box of the file of that name where the pack lacks the frame.
fr::Button* backgroundButton(const std::string& frame) {
    // The cache is asked first, so the frame button is made only for a frame that is loaded;
    // otherwise the same name is tried as a picture file.
    if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
        return fr::Button::createWithFrameName("", frame);
    engine::Sprite* box = engine::Sprite::create(frame);
    if (!box) {
        // Without the picture the cell keeps its size, drawn as a box.
        box = engine::Sprite::create();
        // The cell takes its size from this box. With an empty size, cellSize would be zero and
        // the scales worked out from it would be of no use.
        if (box) box->setContentSize(engine::Size(kMissingCellSide, kMissingCellSide));
    }
    return box ? fr::Button::create(box) : nullptr;
}

} // namespace

ItemButton* ItemButton::createButtonItem() {
    auto* cell = new ItemButton();
    // The cell belongs to this function alone until autorelease, so a failed init deletes it
    // directly. Callers get null and have to check for it.
    if (!cell->init() || !cell->initWithBG(kBackground)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

engine::Node* ItemButton::createRewardRow(const std::vector<DataInventoryItem>& items, bool centredCells) {
    constexpr float kItemScale = 0.63f;
    constexpr float kSmallScreenScale = 0.6f;
    constexpr float kCountScale = 0.6f;
    constexpr int kCellPriority = -10001;
    engine::Node* row = engine::Node::create();
    float width = 0;
    float height = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        ItemButton* cell = createButtonItem();
        // A cell that cannot be made leaves no gap, but the later cells still get their index in
        // items as tag, so tags may skip a number.
        if (!cell) continue;
        cell->setButtonWith(items[i], true, kItemScale);
        cell->usable = false;
        // Must follow setButtonWith, whose updateData sets the label's scale anew. This fixed
        // scale replaces the one that fitted the count to the cell.
        if (MapMgr::scale > kSmallScreenScale && cell->getLabel()) cell->getLabel()->setScale(kCountScale);
        // Replaces the priority 0 that wireTouches gave the button.
        if (cell->getButton()) cell->getButton()->setTouchPriority(kCellPriority);
        const engine::Size size = cell->getContentSize();
        if (centredCells) {
            cell->ignoreAnchorPointForPosition(false);
            cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            // Here width is the right edge of the cells so far. With cells 96 wide, the centres
            // stand at 48 plus one border and 144 plus two borders, and the row ends 192 plus two
            // borders wide, level with the last cell's right edge.
            cell->setPosition(engine::Vec2(width + size.width / 2 + BORDER_SIZE, size.height / 2));
        } else {
            cell->setPosition(engine::Vec2(width + (BORDER_SIZE + size.width) / 2, 0));
        }
        row->addChild(cell, 0, static_cast<int>(i));
        width += size.width + BORDER_SIZE;
        height = std::max(height, size.height);
    }
    row->setContentSize(engine::Size(width, height));
    return row;
}

ItemButton* ItemButton::createButtonItemStored() {
    auto* cell = new ItemButton();
    cell->stored = true;
    if (!cell->init() || !cell->initWithBG(kStoredBackground)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

ItemButton* ItemButton::createItemNoBG(const engine::Size& size) {
    auto* cell = new ItemButton();
    if (!cell->init() || !cell->initNoBG(size)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool ItemButton::initWithBG(const std::string& frame) {
    button = backgroundButton(frame);
    if (!button) return false;
    // The size is recorded once, from the button at rest; later fitting uses this value and does
    // not measure the button again.
    cellSize = button->getContentSize();
    setContentSize(cellSize);
    button->setPosition(engine::Vec2(cellSize.width / 2, cellSize.height / 2));
    addChild(button);
    wireTouches();
    // The text is a placeholder that gives the label a height to be placed by; updateData writes
    // the real count. A label 30 high in a cell 96 high gets its middle at y 81, so its top
    // touches the cell's top edge.
    label = LabelBM::create("zz", FONT_TYPE_2, cellSize.width, engine::TextHAlignment::CENTER);
    if (label) {
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        label->setPosition(engine::Vec2(cellSize.width / 20, cellSize.height - label->getHeight() / 2));
        button->addChild(label, 1);
    }
    return true;
}

bool ItemButton::initNoBG(const engine::Size& size) {
    engine::Sprite* empty = engine::Sprite::create();
    if (!empty) return false;
    // The empty sprite has no picture to take a size from, so the requested size is set by hand
    // before the button is built on it.
    empty->setContentSize(size);
    button = fr::Button::create(empty);
    if (!button) return false;
    cellSize = size;
    setContentSize(size);
    button->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    button->setZoomOnTouchDown(false);
    // Kept in step with the button by hand, because isZoomOnTouchDown answers from this field.
    zoomOnTouch = false;
    addChild(button);
    wireTouches();
    label = LabelBM::create("zz", FONT_TYPE_2, size.width, engine::TextHAlignment::CENTER);
    if (label) {
        label->setPosition(engine::Vec2(size.width / 2, 0));
        button->addChild(label, 1);
    }
    return true;
}

// Needs button to be set. One of the release handlers ends what showInfo began: inside the button
// useItem runs, and outside it or on a cancelled touch hideInfo runs.
void ItemButton::wireTouches() {
    button->setTouchPriority(0);
    button->addTargetWithActionForControlEvents(this, control_selector(ItemButton::showInfo),
                                                engine::CONTROL_EVENT_TOUCH_DOWN);
    button->addTargetWithActionForControlEvents(this, control_selector(ItemButton::useItem),
                                                engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    button->addTargetWithActionForControlEvents(this, control_selector(ItemButton::hideInfo),
                                                engine::CONTROL_EVENT_TOUCH_UP_OUTSIDE |
                                                    engine::CONTROL_EVENT_TOUCH_CANCEL);
}

void ItemButton::setButtonWith(DataInventoryItem* shown, bool fixedScale, float scale) {
    // Only the pointer is kept, and the touch handlers read it later, so the caller's record must
    // outlive its use here or be replaced by another call. With null, getItem falls back to
    // ownItem for the icon, and the count label keeps its old text.
    item = shown;
    if (!button) return;
    // Old stars and icon go first, so a cell can be reused for another item without stacking
    // pictures. Stars are not drawn again here.
    button->removeChildByTag(kStarTag, true);
    button->removeChildByTag(kIconTag, true);
    const DataInventoryItem& record = getItem();
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(record.iconFrame())) {
        const engine::Size own = button->getContentSize();
        icon->setPosition(engine::Vec2(own.width / 2, own.height / 2));
        const engine::Size size = icon->getContentSize();
        const float border = 3.f * BORDER_SIZE;
        if (size.width > 0 && size.height > 0) {
            // The smaller ratio keeps the whole icon inside on both axes. With 60 of room each
            // way, an icon 120 by 80 gives f = 0.5 and is drawn at 0.5, or at `scale` when
            // fixedScale is set; an icon 50 by 50 gives 1.2 and keeps its own size in both cases.
            const float f = std::min((cellSize.width - border) / size.width, (cellSize.height - border) / size.height);
            if (f < 1) icon->setScale(fixedScale ? scale : f);
        }
        button->addChild(icon, 0, kIconTag);
    }
    if (item) updateData();
}

void ItemButton::setButtonWith(const DataInventoryItem& shown, bool fixedScale, float scale) {
    // The copy is made before the pointer to it is passed on, so the caller's record may go away
    // after this call.
    ownItem = shown;
    setButtonWith(&ownItem, fixedScale, scale);
}

void ItemButton::updateData() {
    if (!label) return;
    // Back to full scale first, so that a short count after a long one is not left shrunk. In a
    // cell 96 wide, a text 120 wide ends at 0.8.
    label->setScale(1);
    label->setText(prefix + Utility::standardNumber(getItem().count));
    if (label->getWidth() > cellSize.width && label->getWidth() > 0)
        label->setScale(cellSize.width / label->getWidth());
}

void ItemButton::showStar() {
    if (!button) return;
    button->removeChildByTag(kStarTag, true);
    engine::Node* stars = createListStar(getItem().level, 0);
    if (!stars) return;
    stars->setAnchorPoint(engine::Vec2(0, 0.5f));
    stars->setPosition(engine::Vec2(2.f * BORDER_SIZE, 4.f * BORDER_SIZE));
    const float width = stars->getContentSize().width;
    // Stars are only ever scaled down: the cap of 1 keeps a short row at its own size.
    if (width > 0) stars->setScale(std::min(1.f, (cellSize.width - 4.f * BORDER_SIZE) / width));
    button->addChild(stars, 2, kStarTag);
}

engine::Sprite* ItemButton::getIcon() const {
    return button ? dynamic_cast<engine::Sprite*>(button->getChildByTag(kIconTag)) : nullptr;
}

void ItemButton::setZoomOnTouchDown(bool zoom) {
    zoomOnTouch = zoom;
    if (button) button->setZoomOnTouchDown(zoom);
}

void ItemButton::setTag(int tag) {
    // The base method is named outright; calling setTag here would enter this override again.
    engine::Node::setTag(tag);
    if (button) button->setTag(tag);
}

void ItemButton::setTagAction(int tag) {
    if (button) button->setTag(tag);
}

void ItemButton::showInfo(engine::Ref*, unsigned) {
    // Stored before the early returns, so a press that shows no tooltip can still count as a tap.
    pressedAt = engine::SystemClock::monotonicSeconds();
    const DataInventoryItem& record = getItem();
    if (record.type == DataInventoryItem::kPremium) return;
    ItemInfoDialog* tip = ItemInfoDialog::getinstance();
    if (!tip || !button) return;
    tip->setData(record);
    tooltips::showBeside(tip, button);
}

void ItemButton::hideInfo(engine::Ref*, unsigned) {
    pressedAt = -1;
    if (ItemInfoDialog* tip = ItemInfoDialog::getCurInstance()) tip->removeFromParentAndCleanup(false);
}

void ItemButton::useItem(engine::Ref* sender, unsigned event) {
    // Copied before hideInfo, which resets pressedAt to -1. A negative value here means that no
    // touch down is on record, so nothing is used. Pressed at 10.0 and released at 10.2 is a tap;
    // released at 10.5 it is not.
    const double pressed = pressedAt;
    hideInfo(sender, event);
    // A long press was a look at the tooltip.
    if (!stored || !usable || pressed < 0 || engine::SystemClock::monotonicSeconds() - pressed >= kQuickTap) return;
    // The use may take the cell's window off the stage.
    engine::RefPtr<ItemButton> keep(this);
    if (useAction) {
        useAction(button);
        return;
    }
    if (item) item->showUseGUI();
}

void ItemButton::flyToInventory() {
    if (GameDataMgr::gameState != GameState::kOwnCity) return;
    const engine::Size size = getContentSize();
    // The flight gets a pointer to this local copy, not to the record that the cell shows.
    DataInventoryItem flying = getItem();
    CityHudView::get().flyItemToRightPanel(&flying, convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}
