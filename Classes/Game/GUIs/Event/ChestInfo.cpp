/*
 * Builds a panel of gift cells under a title, sizes itself around them and pops up in the middle
 * of the game screen. create and init only make a dark layer of zero size; startDialogWithItem
 * does the rest, with the cells first, because the title is placed from the width and height they
 * lead to. The first touch removes the panel.
 */
#include "Game/GUIs/Event/ChestInfo.h"

#include "Game/GUIs/Common/DialogInstance.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"

#include <algorithm>

namespace {
constexpr int kGameScreen = 2;
constexpr int kOpacity = 150;
constexpr int kTitleTag = 1000;
} // namespace

ChestInfo* ChestInfo::create() { return createDialog<ChestInfo>(); }

bool ChestInfo::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, kOpacity), 0, 0)) return false;
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    return true;
}

// The removal may drop the last reference to this layer, so no member is used after it.
bool ChestInfo::ccTouchBegan(engine::Touch*, engine::Event*) {
    removeFromParentAndCleanup(true);
    return false;
}

void ChestInfo::startDialogWithItem(const std::vector<DataInventoryItem>& gifts, const std::string& title) {
    items = gifts;
    const float border = BORDER_SIZE;
    float width = 3 * border;
    float height = 0;
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        ItemButton* cell = ItemButton::createButtonItem();
        if (!cell) continue;
        cell->setButtonWith(items[static_cast<size_t>(i)], true, kItemScale);
        cell->usable = false;
        if (items[static_cast<size_t>(i)].type == DataInventoryItem::kHiddenCount && cell->getLabel())
            cell->getLabel()->setVisible(false);
        if (cell->getButton()) cell->getButton()->setTouchPriority(kCellPriority);
        const engine::Size size = cell->getContentSize();
        // One row more than the gifts fill leaves room for the title: 7 gifts give 6 / 5 + 2 = 3
        // cell heights.
        if (i == 0) height = static_cast<float>((n - 1) / kPerRow + 2) * size.height;
        cell->ignoreAnchorPointForPosition(false);
        // The row number as the vertical anchor stacks the rows down from the middle line: row 0
        // stands on height / 2, row 1 hangs from it, row 2 starts one cell lower.
        cell->setAnchorPoint(engine::Vec2(0, static_cast<float>(i / kPerRow)));
        cell->setPosition(
            engine::Vec2(3 * border + (border + size.width) * (static_cast<float>(i % kPerRow) + 0.5f), height / 2));
        addChild(cell, 1, i);
        width = std::max(width, 3 * border + (border + size.width) * static_cast<float>(i % kPerRow + 1));
    }
    runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.f), engine::DelayTime::create(1.f)}));
    width += 3 * border;
    if (LabelBM* label = LabelBM::create(title, FONT_TYPE_2, 0)) {
        const engine::Size size = label->getContentSize();
        width = std::max(width, size.width);
        // With no gifts the height is still 0 here, so the title alone sets it.
        height = std::max(height, 4 * size.height);
        label->setPosition(engine::Vec2(width / 2, height - size.height));
        addChild(label, 2, kTitleTag);
    }
    setContentSize(engine::Size(width, height));
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    if (fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kGameScreen)) screen->addChild(this, kZOrder);
}
