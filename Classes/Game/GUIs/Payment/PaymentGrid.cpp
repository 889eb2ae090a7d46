#include "Game/GUIs/Payment/PaymentGrid.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Map/MapMgr.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace payment_grid {

namespace {
const engine::Color3B kTextColor(239, 255, 194);
const engine::Color3B kGreenColor(33, 240, 13);
constexpr float kSmallScreen = 0.6f;

bool small() { return MapMgr::scale <= kSmallScreen; }

void drawLabel(CustomExt::UIWidget* item, const char* control, const char* name, const std::string& text, FontType font,
               const engine::Color3B& color, float anchorX) {
    CustomExt::UIWidget* place = find(item, control);
    if (!place) return;
    setLabel(item, control, "");
    LabelBM* label = LabelBM::create(text, font);
    if (!label) return;
    label->setName(name);
    label->setColor(color);
    label->setAnchorPoint(engine::Vec2(anchorX, 0.5f));
    label->setPosition(place->getPosition());
    if (engine::Node* parent = place->getParent()) parent->addChild(label, 10);
}

engine::Node* named(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = named(child, name)) return found;
    return nullptr;
}

std::string labelOf(CustomExt::UIWidget* item, const char* name) {
    auto* label = dynamic_cast<LabelBM*>(named(item, name));
    return label ? label->getString() : std::string();
}
} // namespace

float maxGridWidth(float wide, float smallWidth) { return small() ? smallWidth : wide; }

CustomExt::UIWidget* makeItem(const ItemText& text, engine::Ref* target, engine::SEL_ControlHandler handler, int tag,
                              const std::string& name) {
    CustomExt::UIWidget* item = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kItemLayout);
    if (!item) return nullptr;
    drawLabel(item, "num_g_old", kGLabel, text.g, small() ? FONT_TYPE_2 : FONT_TYPE_4, kTextColor, 0.5f);
    drawLabel(item, "cost", kPriceLabel, text.price, small() ? FONT_TYPE_0 : FONT_TYPE_2, kTextColor, 0.5f);
    const bool bonus = !text.bonus.empty();
    setShown(item, "bg_g_bonus", bonus);
    if (bonus)
        drawLabel(item, "num_g_bonus", kBonusLabel, text.bonus, small() ? FONT_TYPE_2 : FONT_TYPE_3, kGreenColor, 1.f);
    if (CustomExt::UIWidget* icon = find(item, "ic_type")) {
        if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(text.icon)) {
            picture->setName(text.icon);
            icon->getRenderer()->removeAllChildrenWithCleanup(true);
            icon->getRenderer()->addChild(picture);
        }
        if (!bonus)
            if (CustomExt::UIWidget* frame = find(item, "bgImage"))
                icon->setPosition(engine::Vec2(frame->getPosition().x,
                                               frame->getPosition().y - 4 * static_cast<float>(MapMgr::scale)));
    }
    if (fr::Button* b = buttonOrPlainBox(item, "bgImage", "the G shop's item")) {
        b->setTag(tag);
        b->setName(name);
        if (target && handler)
            b->addTargetWithActionForControlEvents(target, handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    return item;
}

engine::Node* grid(const std::vector<CustomExt::UIWidget*>& items, int rows, float maxWidth) {
    engine::Node* content = engine::Node::create();
    if (items.empty()) return content;
    const engine::Size item = items.front()->getSize();
    const float border = static_cast<float>(BORDER_SIZE);
    const float rowHeight = item.height + 2 * border;
    const int used = std::min<int>(kColumns, static_cast<int>(items.size()));
    const float width = 2 * border + (border + item.width) * used;
    for (size_t i = 0; i < items.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        items[i]->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        items[i]->setPosition(
            engine::Vec2(border + (border + item.width) * (column + 0.5f), rowHeight * (rows - row - 0.5f)));
        content->addChild(items[i]);
    }
    content->setContentSize(engine::Size(width, rowHeight * rows));
    content->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (width > maxWidth) content->setScale(maxWidth / width);
    return content;
}

void replaceContent(CustomExt::UIWidget* panel, engine::Node* content) {
    if (!panel || !content) return;
    engine::Node* holder = panel->getRenderer();
    if (engine::Node* old = holder->getChildByTag(kGridTag)) old->removeFromParentAndCleanup(true);
    content->setTag(kGridTag);
    content->setPosition(engine::Vec2(panel->getSize().width / 2, panel->getSize().height / 2));
    holder->addChild(content);
}

ItemText shownText(CustomExt::UIWidget* item) {
    ItemText t;
    t.g = labelOf(item, kGLabel);
    t.price = labelOf(item, kPriceLabel);
    t.bonus = labelOf(item, kBonusLabel);
    return t;
}

} // namespace payment_grid
