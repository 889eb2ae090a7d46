/*
 * Fills a table cell with a layout row and a fixed set of item buttons that are reused for
 * whatever gifts the row shows. create() builds the buttons hidden, showItems() finds them again
 * by tag to fill or hide them, and flyItems() sends off those left visible. When the layout does
 * not load, slot stays null and the later calls do nothing.
 */
#include "Game/GUIs/Event/GiftItem.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

GiftItem* GiftItem::create(engine::Ref* target, engine::SEL_ControlHandler handler) {
    GiftItem* cell = engine::create<GiftItem>();
    if (cell) cell->createSlot(target, handler);
    return cell;
}

void GiftItem::createSlot(engine::Ref* target, engine::SEL_ControlHandler handler) {
    slot = table_rows::adoptRow(this, kLayoutFile, false, typeName().c_str());
    if (!slot) return;
    if (fr::Button* button = clan_page::wire(slot, "button", target, handler)) button->setDefaultTouchPriority(-1);
    setLabel(slot, "button_label", localizedText("GET_NOW"));
    // The items stand on the middle line of "panelItem", from its left edge.
    engine::Vec2 start(0, 0);
    // The buttons are added to the slot, not to panelItem, so the panel's own position goes into
    // their start point.
    if (CustomExt::UIWidget* items = find(slot, "panelItem"))
        start = items->getPosition() + engine::Vec2(0, items->getSize().height / 2);
    for (int i = 0; i < kItemCount; ++i) {
        ItemButton* button = ItemButton::createButtonItem();
        if (!button) continue;
        button->setButtonWith(DataInventoryItem(), true, kItemScale);
        button->usable = false;
        const float w = button->getContentSize().width * kItemScale;
        // Centres lie one unit more than a button's width apart: with w = 50 they are 25, 76 and
        // 127 to the right of the start.
        button->setPosition(engine::Vec2(start.x + w / 2 + i * (w + 1), start.y));
        button->setVisible(false);
        slot->getRenderer()->addChild(button, 2, kFirstItemTag + i);
    }
}

void GiftItem::showItems(const std::vector<DataInventoryItem>& items) {
    if (!slot) return;
    engine::Node* holder = slot->getRenderer();
    for (int i = 0; i < kItemCount; ++i) {
        auto* button = dynamic_cast<ItemButton*>(holder->getChildByTag(kFirstItemTag + i));
        if (!button) continue;
        // Three gifts fill buttons 0 to 2 and hide 3 and 4; gifts past the fifth are not shown.
        button->setVisible(static_cast<size_t>(i) < items.size());
        if (static_cast<size_t>(i) < items.size())
            button->setButtonWith(items[static_cast<size_t>(i)], true, kItemScale);
    }
}

void GiftItem::flyItems() {
    if (!slot) return;
    for (int i = 0; i < kItemCount; ++i)
        if (auto* button = dynamic_cast<ItemButton*>(slot->getRenderer()->getChildByTag(kFirstItemTag + i)))
            if (button->isVisible()) button->flyToInventory();
}
