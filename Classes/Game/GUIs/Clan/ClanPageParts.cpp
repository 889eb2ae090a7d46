/*
 * Turns a JSON layout into the working parts of a clan page. The root widget that load returns is
 * what wire and tableAt search by name, so load comes first. A table takes its geometry from a
 * placeholder widget, while rowSize and typeKey need no layout at all.
 */
#include "Game/GUIs/Clan/ClanPageParts.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/ScreenUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

namespace clan_page {

CustomExt::UIWidget* load(engine::Node* parent, const char* file, const char* who) {
    CustomExt::UIWidget* root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file);
    if (!root) {
        engine::log("%s: %s cannot be read", who, file);
        // Nothing has been added to the parent yet, so a failed load leaves the page as it was.
        return nullptr;
    }
    CustomExt::UILayer* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    parent->addChild(layer);
    // The page takes the layout's size as its own.
    parent->setContentSize(root->getSize());
    return root;
}

fr::Button* wire(CustomExt::UIWidget* root, const std::string& name, engine::Ref* target,
                 engine::SEL_ControlHandler handler, int tag) {
    fr::Button* button = layout_widgets::buttonOrPlainBox(root, name, "clan page");
    if (!button) return nullptr;
    // The tag travels with the button, so a handler shared by several buttons can read from its
    // sender which one was pressed.
    button->setTag(tag);
    button->addTargetWithActionForControlEvents(target, handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    return button;
}

engine::TableView* tableAt(CustomExt::UIWidget* root, engine::Node* parent, engine::TableViewDataSource* source,
                           engine::TableViewDelegate* delegate, const engine::Size& fallback, const char* slotName) {
    engine::Vec2 place(0, 0);
    engine::Size size = fallback;
    if (CustomExt::UIWidget* slot = layout_widgets::find(root, slotName)) {
        place = slot->getPosition();
        size = slot->getSize();
        slot->setVisible(false);
        // The slot's position is relative to its widget parent, so the table must hang under that
        // parent's node; under the caller's parent the same coordinates could land elsewhere.
        if (slot->getWidgetParent()) parent = slot->getWidgetParent()->getRenderer();
    }
    engine::TableView* table = engine::TableView::create(source, size);
    if (!table) return nullptr;
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setDelegate(delegate);
    table->setPosition(place);
    parent->addChild(table, 3);
    return table;
}

const char* typeKey(int type) {
    switch (type) {
    case 1: return "TYPE_OPEN";
    case 2: return "TYPE_CONFIRM";
    case 3: return "TYPE_CLOSE";
    default: return "";
    }
}

engine::Size rowSize(const char* frame, const engine::Size& fallback) {
    // The sprite is created just to be measured and is not added to any node.
    if (engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame)) {
        engine::Size size = s->getContentSize();
        size.height += BORDER_SIZE;
        return size;
    }
    return engine::Size(fallback.width, fallback.height + BORDER_SIZE);
}

} // namespace clan_page
