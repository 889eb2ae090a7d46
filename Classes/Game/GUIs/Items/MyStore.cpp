/*
 * Shows the player's stacks as pages of cells laid side by side in a scroll view. init loads the
 * layout, makes the first cells and derives columns and rows from the measured size of one cell;
 * updateUI then refills the same cells from GameDataMgr's itemList each time the inventory
 * changes. Cells are reused by index and never given back before the window dies, so the pool only
 * grows. A tap finds its stack by id and not through the cell.
 */
#include "Game/GUIs/Items/MyStore.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCloseTag = 1;
// The cells' inner buttons take touches before the window, which swallows what reaches it.
constexpr int kCellPriority = -1;
// Pages are narrower than the view by this much (times the map's scale).
constexpr float kPageMargin = 30.f;

// Tests for the icon by trying to make a sprite of its frame; the sprite itself is not kept.
bool hasIcon(const DataInventoryItem& item) {
    return engine::Sprite::createWithSpriteFrameName(item.iconFrame()) != nullptr;
}

} // namespace

MyStore::~MyStore() {
    // Gives back the reference makeCell took on each cell.
    for (ItemButton* cell : cells) cell->release();
}

bool MyStore::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    layout_widgets::setLabel(root, "title", localizedText("KHO_DO"));
    if (layout_widgets::find(root, "tips")) layout_widgets::setLabel(root, "tips", localizedText("TIPS_KHO_DO"));
    wireButton(root, "close", kCloseTag, control_selector(MyStore::close));
    // A layout without the scroll view is tolerated: scroll stays null, and makeCell puts the
    // cells on the window itself.
    if (auto* host = dynamic_cast<ORVOGUIObject*>(layout_widgets::find(root, "scrollview")))
        scroll = dynamic_cast<ORVOGUIScollView*>(host->hostedNode);
    if (scroll) {
        scroll->setBounceable(true);
        pageSize = scroll->getSize();
    }
    // Both sides are kept at 1 or more, because the size may still be zero without a scroll view
    // and getShownPage divides by the width.
    pageSize.width = std::max(1.f, pageSize.width - kPageMargin * static_cast<float>(MapMgr::scale));
    pageSize.height = std::max(1.f, pageSize.height);
    for (int i = 0; i < kFirstCells; ++i) makeCell();
    if (!cells.empty()) {
        const engine::Size cell = cells.front()->getContentSize();
        const float w = cell.width * kCellScale;
        const float h = cell.height * kCellScale;
        // Rounded down, but at least 1, since cellPosition and updateUI divide by columns * rows.
        // If a scaled cell and its two borders take 70, a page 300 wide gets 4 columns, which
        // cellPosition then spreads 75 apart.
        columns = std::max(1, static_cast<int>(std::floor(pageSize.width / (2 * BORDER_SIZE + w))));
        rows = std::max(1, static_cast<int>(std::floor(pageSize.height / (BORDER_SIZE + h))));
    }
    return true;
}

ItemButton* MyStore::makeCell() {
    ItemButton* cell = ItemButton::createButtonItemStored();
    if (!cell) return nullptr;
    cell->retain();
    cell->setScale(kCellScale);
    cell->setVisible(false);
    if (cell->getButton()) cell->getButton()->setTouchPriority(kCellPriority);
    cell->ignoreAnchorPointForPosition(false);
    cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (scroll)
        scroll->addChildORVO(cell);
    else
        addChild(cell);
    cells.push_back(cell);
    return cell;
}

// Fills a page row by row from the top before going on to the next. With 4 columns and 3 rows,
// cell 17 is on page 1 at place 5, so column 1 of row 1: x is 1.375 page widths and y half the
// page height. The result is cut to whole units.
engine::Vec2 MyStore::cellPosition(int i) const {
    const int perPage = columns * rows;
    const int page = i / perPage;
    const int inPage = i % perPage;
    const float x = page * pageSize.width + (inPage % columns + 0.5f) * pageSize.width / columns;
    const float y = (rows - inPage / columns - 0.5f) * pageSize.height / rows;
    return engine::Vec2(std::trunc(x), std::trunc(y));
}

void MyStore::startDialog() {
    BasePopupDialog::startDialog();
    ServerCommunication::getInstance()->sendGetItemInfo();
}

void MyStore::updateData() {
    ++updates;
    updateUI();
}

void MyStore::updateUI() {
    // All cells are hidden first, so those left over from a longer list stay out of sight.
    for (ItemButton* cell : cells) cell->setVisible(false);
    std::vector<DataInventoryItem>& inventory = GameDataMgr::getInstance()->itemList;
    int shown = 0;
    for (size_t position = 0; position < inventory.size(); ++position) {
        DataInventoryItem& stack = inventory[position];
        if (stack.count <= 0 || !hasIcon(stack)) continue;
        // Shown stacks take cells 0, 1, 2 and so on without gaps; a new cell is appended exactly
        // at index shown.
        ItemButton* cell = static_cast<size_t>(shown) < cells.size() ? cells[shown] : makeCell();
        if (!cell) break;
        // The tag is the place in itemList, not in the grid: if stack 0 is skipped, stack 1 sits
        // in cell 0 with tag 1.
        cell->setTag(static_cast<int>(position));
        // A copy, and the stack found again by its id at the tap: the list may grow meanwhile.
        cell->setButtonWith(stack, false, kCellScale);
        const int id = stack.id;
        cell->setUseItemFunc([id](fr::Button*) {
            if (DataInventoryItem* held = GameDataMgr::getInstance()->getDataItemById(id)) held->showUseGUI();
        });
        if (stack.type == DataInventoryItem::kJewel) cell->showStar();
        if (cell->getButton()) cell->getButton()->setName(stack.getType(false));
        cell->setPosition(cellPosition(shown));
        cell->setVisible(true);
        ++shown;
    }
    const int perPage = columns * rows;
    // Rounds up: 13 stacks at 12 a page make 2 pages. With no stacks pages is 0, yet the scroll
    // content keeps the width of one.
    pages = (shown + perPage - 1) / perPage;
    if (scroll) scroll->setInnerContainerSize(engine::Size(std::max(1, pages) * pageSize.width, pageSize.height));
}

std::vector<ItemButton*> MyStore::shownCells() const {
    std::vector<ItemButton*> out;
    for (ItemButton* cell : cells)
        if (cell->isVisible()) out.push_back(cell);
    return out;
}

int MyStore::getShownPage() const {
    if (!scroll || !scroll->getInnerContainer() || pageSize.width <= 0) return 1;
    // The inner container moves left as the player scrolls, hence the minus sign. The nearest page
    // wins: an offset of 0.4 pages is page 1, of 1.6 pages page 3. A pull past the left edge is
    // held at page 1.
    const float offset = -scroll->getInnerContainer()->getPosition().x;
    return std::max(1, static_cast<int>(std::floor(offset / pageSize.width + 0.5f)) + 1);
}

void MyStore::close(engine::Ref*, unsigned) { closeDialog(); }
