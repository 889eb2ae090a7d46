/*
 * Shows a row of gifts under a title and a message, and runs the caller's action when the button
 * is pressed. The full startDialog stores what the caller gave, has initData fill the layout from
 * it and then opens the window. As the window is reused, each of these steps replaces what the
 * previous opening left. The showing flag arms the button for one press per opening.
 */
#include "Game/GUIs/Event/EventDailyGiftGUI.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {
constexpr int kOkTag = 1;
constexpr int kRowTag = 141;
} // namespace

bool EventDailyGiftGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "button_ok", kOkTag, control_selector(EventDailyGiftGUI::onButtonClick));
    return true;
}

void EventDailyGiftGUI::startDialog(const std::string& title, const std::string& message,
                                    const std::vector<DataInventoryItem>& gifts, std::function<void()> onAccept,
                                    std::function<void()> onClose, bool fly) {
    titleKey = title;
    textKey = message;
    items = gifts;
    acceptCallback = std::move(onAccept);
    closeCallback = std::move(onClose);
    flyToInventory = fly;
    // Set with the other fields before initData, which reads the stored keys and gifts. It also
    // arms the button again after an earlier press.
    showing = true;
    initData();
    startDialog();
}

void EventDailyGiftGUI::startDialog(const std::string& title, const std::string& text,
                                    std::vector<DataInventoryItem> gifts) {
    startDialog(title, text, gifts, nullptr, nullptr, true);
}

void EventDailyGiftGUI::initData() {
    setLabel(root, "L_ROSE_EVENT_DAILY_GIFT_TITLE", localizedText(titleKey));
    setLabel(root, "L_ROSE_EVENT_DAILY_GIFT_MSG", localizedText(textKey));
    setLabel(root, "L_BUTTON_RECIEVE", localizedText("L_RECEIVE"));
    CustomExt::UIWidget* panel = find(root, "panel_gift");
    if (!panel) return;
    engine::Node* holder = panel->getRenderer();
    // The row of the previous opening is still in the panel and would lie under the new one.
    holder->removeChildByTag(kRowTag, true);
    engine::Node* row = engine::Node::create();
    float width = 0;
    // With no gifts the row is still added, 0 wide and 1 high.
    float height = 1;
    for (size_t i = 0; i < items.size(); ++i) {
        ItemButton* cell = ItemButton::createButtonItemStored();
        if (!cell) continue;
        cell->setButtonWith(items[i], true, kItemScale);
        cell->usable = false;
        const engine::Size size = cell->getContentSize();
        // Cells are placed by their centres, edge to edge: two cells 60 wide stand at 30 and 90 in
        // a row of 120.
        cell->ignoreAnchorPointForPosition(false);
        cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        cell->setPosition(engine::Vec2(width + size.width / 2, size.height / 2));
        row->addChild(cell, 0, static_cast<int>(i));
        width += size.width;
        height = std::max(height, size.height);
    }
    row->setContentSize(engine::Size(width, height));
    row->ignoreAnchorPointForPosition(false);
    row->setAnchorPoint(engine::Vec2(0.5f, 0));
    // Centres the row over the button, in the panel's coordinates: a button at 400 and a panel at
    // 150 give 250. This relies on both having the same parent.
    if (CustomExt::UIWidget* ok = find(root, "button_ok"))
        row->setPosition(engine::Vec2(ok->getPosition().x - panel->getPosition().x, 0));
    holder->addChild(row, 1, kRowTag);
}

void EventDailyGiftGUI::onButtonClick(engine::Ref*, unsigned) { onButtonClick(); }

void EventDailyGiftGUI::onButtonClick() {
    if (!showing) return;
    // Cleared before anything else runs, so a second press while the window closes does nothing.
    showing = false;
    // The action is moved out and the member emptied before the call, so a callback set by the
    // action itself is not wiped afterwards.
    if (std::function<void()> action = std::move(acceptCallback)) {
        acceptCallback = nullptr;
        action();
    }
    if (flyToInventory)
        if (CustomExt::UIWidget* panel = find(root, "panel_gift"))
            if (engine::Node* row = panel->getRenderer()->getChildByTag(kRowTag))
                for (engine::Node* child : row->getChildren())
                    if (auto* cell = dynamic_cast<ItemButton*>(child)) cell->flyToInventory();
    closeDialog();
}

// Leaves without running the accept action, which stays stored until the next startDialog replaces
// it.
void EventDailyGiftGUI::close() {
    showing = false;
    remove();
}
