/*
 * Fills and sizes the item tooltip. Both setData forms set the title and build one content node,
 * then hand it to place, which swaps it for the old content and fits the panel around it. The
 * sizes that init reads from the layout are the starting point of each fit, so one tooltip can be
 * filled again and again without growing. For an investment chest, the content is a stack of rows
 * built from the bottom up.
 */
#include "Game/GUIs/Items/ItemInfoDialog.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/LevelInvestmentData.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/MapObject/InfoBar.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

#include <algorithm>

namespace {

const engine::Color3B kMet(0, 255, 0);
const engine::Color3B kUnmet(255, 0, 0);

// A node's content size leaves out its own scale, so the scale is multiplied in to get the space
// it takes up in its parent.
engine::Size scaledSize(const engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return engine::Size(s.width * node->getScaleX(), s.height * node->getScaleY());
}

// Stacks `row` on the top edge of `node`, centred, growing the node.
void stackOnTop(engine::Node* node, engine::Node* row) {
    // The height so far is the new row's bottom edge. Rows 20 and then 30 high stand at y 0 and 20
    // and leave the node 50 high, so the order of the calls is the order from bottom to top.
    engine::Size size = node->getContentSize();
    const engine::Size own = scaledSize(row);
    row->setAnchorPoint(engine::Vec2(0.5f, 0));
    size.width = std::max(size.width, own.width);
    row->setPosition(engine::Vec2(0, size.height));
    node->addChild(row);
    size.height += own.height;
    node->setContentSize(size);
}

} // namespace

bool ItemInfoDialog::init() {
    if (!engine::Layer::init()) return false;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!root) {
        engine::log("ItemInfoDialog: %s cannot be read", kLayoutFile);
        return false;
    }
    CustomExt::UILayer* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    panel = layout_widgets::find(root, "panel");
    // A layout without these widgets still works: the root stands in for the panel, and the panel
    // for the icon area. place checks for the second case.
    if (!panel) panel = root;
    panelIcon = layout_widgets::find(root, "panelIcon");
    if (!panelIcon) panelIcon = panel;
    // Read before anything is resized; place starts from these two sizes and never writes to them.
    panelSize = panel->getSize();
    iconSize = panelIcon->getSize();
    // The layout's own title is hidden, and a bitmap label that place can measure and move takes
    // its position at the top.
    layout_widgets::setShown(root, "title", false);
    title = LabelBM::create("", FONT_TYPE_3);
    if (title) panel->getRenderer()->addChild(title, 2);
    // A layer ignores its anchor point for positioning by default; without this line the anchor at
    // the bottom right corner would not affect where the tooltip stands.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(1, 0));
    setContentSize(panelSize);
    return true;
}

void ItemInfoDialog::setData(const DataInventoryItem& item) {
    engine::Node* content = nullptr;
    // The four resource types pass this value in the argument that belongs to their resource and
    // zero in the others.
    const int v = item.getValue();
    switch (item.type) {
    case DataInventoryItem::kPremium:
        content = createListLabelRes(0, 0, 0, v, FONT_TYPE_0, false, -1.f, engine::TextHAlignment::CENTER);
        break;
    case DataInventoryItem::kGoldPack:
        content = createListLabelRes(v, 0, 0, 0, FONT_TYPE_0, false, -1.f, engine::TextHAlignment::CENTER);
        break;
    case DataInventoryItem::kElixirPack:
        content = createListLabelRes(0, v, 0, 0, FONT_TYPE_0, false, -1.f, engine::TextHAlignment::CENTER);
        break;
    case DataInventoryItem::kDarkElixirPack:
        content = createListLabelRes(0, 0, v, 0, FONT_TYPE_0, false, -1.f, engine::TextHAlignment::CENTER);
        break;
    case DataInventoryItem::kInvestmentChest:
        content = engine::Node::create();
        // If the chest's list is not found, the node stays empty and the tooltip shows little more
        // than the name.
        addLevelInvestmentInfo(content, item);
        break;
    // The text gets the layout's panel width less a border, not the width left by an earlier,
    // larger content.
    default: content = item.getInfoLabelBM(FONT_TYPE_10, static_cast<int>(panelSize.width) - BORDER_SIZE);
    }
    if (title) title->setText(item.getName());
    place(content);
}

void ItemInfoDialog::setData(const std::string& titleText, const std::string& text) {
    if (title) title->setText(titleText);
    place(LabelBM::create(text, FONT_TYPE_10, panelSize.width - BORDER_SIZE, engine::TextHAlignment::CENTER));
}

void ItemInfoDialog::place(engine::Node* content) {
    engine::Size size = panelSize;
    engine::Size holder = iconSize;
    const float border = static_cast<float>(BORDER_SIZE);
    // The title must already hold its new text, because its width can widen the panel; this is why
    // both setData forms set it before calling place.
    if (title && title->getWidth() > size.width) size.width = title->getWidth() + 2 * border;
    // Done even when the new content is null, so text of the previous item cannot stay under a new
    // title.
    panelIcon->getRenderer()->removeChildByTag(kContentTag, true);
    if (content) {
        const engine::Size own = scaledSize(content);
        if (own.height > holder.height || own.width > holder.width) {
            // The panel grows by as much as the content is higher than the icon area. With a panel
            // 200 by 150, an icon area 100 by 80 and content 120 by 100, the panel becomes 200 by
            // 170 and the area 120 by 100.
            size = engine::Size(std::max(size.width, own.width), size.height + own.height - holder.height);
            holder = engine::Size(std::max(holder.width, own.width), own.height);
        }
        content->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        content->setPosition(engine::Vec2(holder.width / 2, holder.height / 2));
        panelIcon->getRenderer()->addChild(content, 1, kContentTag);
    }
    panel->setSize(size);
    // When the panel stands in for the icon area, setting the holder size here would undo the
    // panel size set just above.
    if (panelIcon != panel) {
        panelIcon->setSize(holder);
        // Anchored at the middle of its bottom edge and left at its old y, the area grows upwards
        // and stays centred in a widened panel.
        panelIcon->setAnchorPoint(engine::Vec2(0.5f, 0));
        panelIcon->setPosition(engine::Vec2(size.width / 2, panelIcon->getPosition().y));
    }
    // Placed last, since it hangs from the top edge of the final size.
    if (title) title->setPosition(engine::Vec2(size.width / 2, size.height - border - title->getHeight() / 2));
    setContentSize(size);
}

void ItemInfoDialog::addLevelInvestmentInfo(engine::Node* node, const DataInventoryItem& item) {
    const std::vector<DataInventoryItem>* content = LevelInvestmentData::getInstance()->getListItemInChest(item.level);
    // The list is borrowed from LevelInvestmentData and only read here.
    if (!node || !content) return;
    const int townHall = GameDataMgr::getInstance()->myInfo.townHallLevel;
    std::string text = localizedText("TOWNHALL_LEVEL_REQUIRE");
    CStringUtils::replaceAll(text, "@level", item.level);
    if (LabelBM* need = LabelBM::create(text, FONT_TYPE_10)) {
        // A chest of level 8 shows green from town hall 8 on and red at 7.
        need->setColor(townHall >= item.level ? kMet : kUnmet);
        // Height 0 lets the first row start at the bottom; the width leaves a border on both sides
        // of the text.
        node->setContentSize(engine::Size(need->getWidth() + 2 * BORDER_SIZE, 0));
        stackOnTop(node, need);
    }
    // The row with the next level's chest is left out at the top level. With a highest level of
    // 10, a chest of level 9 shows the one of level 10, and a chest of level 10 shows none.
    if (item.level < JsonMgr::getInstance()->getMaxLevel("TOW_1")) {
        engine::Node* row = engine::Node::create();
        LabelBM* one = LabelBM::create("1x", FONT_TYPE_2);
        // A copy is raised by one level, so the item passed in keeps its own.
        DataInventoryItem next = item;
        next.level = item.level + 1;
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(next.iconFrame());
        float width = 0, height = 0;
        if (one) {
            one->setAnchorPoint(engine::Vec2(1, 0.5f));
            row->addChild(one);
            width += one->getWidth();
            height = one->getHeight();
        }
        if (icon) {
            icon->setScale(0.5f);
            const engine::Size s = scaledSize(icon);
            icon->setAnchorPoint(engine::Vec2(0, 0.5f));
            row->addChild(icon);
            width += s.width;
            height = std::max(height, s.height);
        }
        row->setContentSize(engine::Size(width, height));
        // Placed only now, because both are centred on the height of the taller one. A label 30 by
        // 20 and an icon 40 by 30 after scaling make a row 70 by 30: the label ends at x 30, where
        // the icon begins, and both have their middle at y 15.
        if (one) one->setPosition(engine::Vec2(one->getWidth(), height / 2));
        if (icon) icon->setPosition(engine::Vec2(one ? one->getWidth() : 0, height / 2));
        stackOnTop(node, row);
    }
    if (engine::Node* pack = createListLabelResPack(*content, FONT_TYPE_2, false)) stackOnTop(node, pack);
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
}

std::string ItemInfoDialog::getTitle() const { return title ? title->getString() : ""; }

engine::Node* ItemInfoDialog::getContent() const {
    // Null until place has put content in, and again after a call without content.
    return panelIcon ? panelIcon->getRenderer()->getChildByTag(kContentTag) : nullptr;
}
