/*
 * Turns a layout file's row widget into the content of a table cell, and works out the cell size,
 * a bar's fill and a percentage. adoptRow and cellSize look the row up separately, so a size taken
 * from the layout matches the adopted row only when both get the same file and row name.
 */
#include "Game/GUIs/Common/TableRows.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"
#include "widgets/UILoadingBar.h"
#include "widgets/UIWidget.h"

#include <algorithm>

namespace table_rows {

CustomExt::UIWidget* adoptRow(engine::Node* cell, const char* file, bool centred, const char* who) {
    return adoptRow(cell, file, "slot_0", centred, who);
}

CustomExt::UIWidget* adoptRow(engine::Node* cell, const char* file, const char* rowName, bool centred, const char* who,
                              int layerTag) {
    CustomExt::UIWidget* tree = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file);
    if (!tree) {
        engine::log("%s: %s cannot be read", who, file);
        return nullptr;
    }
    CustomExt::UIWidget* row = tree->getChildByName(rowName);
    if (!row) row = tree;
    // A row found inside the tree must leave its parent before it can join the new layer.
    if (row != tree) row->removeFromParentAndCleanup(false);
    row->setPosition(engine::Vec2(0, 0));
    CustomExt::UILayer* layer = CustomExt::UILayer::create();
    layer->setTag(layerTag);
    layer->addWidget(row);
    if (centred) {
        const engine::Size size = row->getSize();
        // A row of 200 x 80 puts the layer at (100, 40), so a row anchored at its middle covers
        // the cell from the lower-left corner.
        layer->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    }
    cell->addChild(layer);
    return row;
}

engine::Size cellSize(const char* picture, const char* file, const engine::Size& fallback, const char* rowName) {
    return cellSize(picture, file, fallback, rowName, static_cast<float>(BORDER_SIZE));
}

engine::Size cellSize(const char* picture, const char* file, const engine::Size& fallback, const char* rowName,
                      float extraHeight) {
    // Stays in use when neither the frame nor the named row is found; unlike adoptRow, this does
    // not turn to the whole tree.
    engine::Size size = fallback;
    engine::Sprite* frame = picture ? engine::Sprite::createWithSpriteFrameName(picture) : nullptr;
    if (frame)
        size = frame->getContentSize();
    else if (CustomExt::UIWidget* tree = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file))
        if (CustomExt::UIWidget* row = tree->getChildByName(rowName)) size = row->getSize();
    size.height += extraHeight;
    return size;
}

void setBar(CustomExt::UIWidget* scope, const char* name, int percent) {
    if (auto* bar = dynamic_cast<CustomExt::UILoadingBar*>(layout_widgets::find(scope, name))) bar->setPercent(percent);
}

int percentOf(int progress, int target) {
    if (target <= 0) return 100;
    // Widened before multiplying, as 30,000,000 * 100 would not fit a 32-bit int. 1 of 3 gives 33;
    // 5 of 4 gives 125, cut to 100.
    const long long percent = static_cast<long long>(progress) * 100 / target;
    return static_cast<int>(std::clamp<long long>(percent, 0, 100));
}

void removeTagged(engine::Node* parent, int tag) {
    if (engine::Node* child = parent ? parent->getChildByTag(tag) : nullptr) parent->removeChild(child, true);
}

} // namespace table_rows
