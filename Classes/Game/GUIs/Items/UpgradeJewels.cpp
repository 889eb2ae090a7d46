/*
 * Shows one selected jewel stack with its merge cost and chance, and carries out the merge.
 * startWithItem selects a stack, fills the list and opens the window; a tap on a list cell selects
 * again. The step methods change n and finish in updateValue, which rewrites the two numbers. The
 * selection is kept as an id and looked up anew at each use, because a merge or an inventory
 * change can invalidate a stack pointer. selectJewel must come before anything that counts, since
 * it loads the merge settings into next.
 */
#include "Game/GUIs/Items/UpgradeJewels.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Items/RepeatButtons.h"
#include "Game/Items/JewelSockets.h"
#include "Game/Map/MapMgr.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/ItemsView.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {

constexpr int kAcceptTag = 1;
constexpr int kCloseTag = 2;
constexpr int kMaxTag = 3;
// Before the window, which swallows what reaches it.
constexpr int kCellPriority = -1;

void notice(const char* key) {
    DialogsView& box = DialogsView::get();
    box.startDialog(nullptr, "NOTIFY_TITLE", key, false);
    box.showOnlyAcceptButton();
}

// An id that now belongs to another kind of item counts as not found, so callers get a jewel stack
// or null.
DataInventoryItem* stackOf(int id) {
    DataInventoryItem* stack = GameDataMgr::getInstance()->getDataItemById(id);
    return stack && stack->type == DataInventoryItem::kJewel ? stack : nullptr;
}

// A cell of that stack in the panel, without background.
void showIn(CustomExt::UIWidget* panel, const DataInventoryItem& item) {
    if (!panel) return;
    engine::Node* holder = panel->getRenderer();
    // The previous cell goes first, so a new selection replaces it instead of piling up. The list
    // reuses this tag, but its cells sit under a different parent, so the two cannot clash.
    holder->removeChildByTag(UpgradeJewels::kFirstCellTag, true);
    const engine::Size size = panel->getSize();
    ItemButton* cell = ItemButton::createItemNoBG(size);
    if (!cell) return;
    cell->setButtonWith(item, false, 1.f);
    cell->showStar();
    holder->addChild(cell, 1, UpgradeJewels::kFirstCellTag);
}

} // namespace

bool UpgradeJewels::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "accept", kAcceptTag, control_selector(UpgradeJewels::accept));
    wireButton(root, "close", kCloseTag, control_selector(UpgradeJewels::close));
    wireButton(root, "maxium", kMaxTag, control_selector(UpgradeJewels::setToMax));
    // The callbacks hold a bare pointer to the window. That holds because the repeater is added as
    // its child below; it runs its steps from its own update.
    repeat = RepeatButtons::create([this] { plusStep(); }, [this] { minusStep(); });
    if (!repeat) return false;
    addChild(repeat);
    repeat->wire(hostedButton(root, "+"), hostedButton(root, "-"));
    return true;
}

// Reads the live count, so the cost and the limits follow a merge without any cached number to
// refresh.
int UpgradeJewels::held() const {
    const DataInventoryItem* stack = GameDataMgr::getInstance()->getDataItemById(selectedId);
    return stack && stack->type == DataInventoryItem::kJewel ? stack->count : 0;
}

void UpgradeJewels::startWithItem(const DataInventoryItem& jewel) {
    n = 1;
    selectJewel(jewel.id);
    ItemsView::get().closeStore();
    // With no jewel stack at all the window stays shut, though the item store has been closed by
    // then.
    if (selectedId < 0) return;
    updateListJewel();
    startDialog();
}

// Resets the count to 1 and refreshes both previews, the chance and the numbers. An unknown id
// falls back to a held stack; with none, selectedId becomes -1 and the labels keep their old text.
void UpgradeJewels::selectJewel(int stackId) {
    DataInventoryItem* stack = stackOf(stackId);
    if (!stack) stack = GameDataMgr::getInstance()->getDataItem(DataInventoryItem::kJewel, 0);
    if (!stack) {
        selectedId = -1;
        return;
    }
    selectedId = stack->id;
    selectedLevel = stack->level;
    // The cap keeps the lookups within the known levels: a stack already at kMaxJewelLevel gets
    // its own level as the next one, and both panels show the same level.
    const int nextLevel = std::min(stack->level + 1, jewel_sockets::kMaxJewelLevel);
    next = JsonMgr::getInstance()->configUpgradeJewel(nextLevel);
    showIn(find(root, "panel_cur_lv"), *stack);
    DataInventoryItem made = JsonMgr::getInstance()->getDataInventoryItem(DataInventoryItem::kJewel, nextLevel);
    showIn(find(root, "panel_next_lv"), made);
    n = 1;
    setLabel(root, "succes_percentage", localizedText("L_SUCCESS_PERCENTAGE") + std::to_string(next.percentUp) + "%");
    updateValue();
}

// Has to run after every change of n, the selection or the held count, as the cost is worked out
// from all three.
void UpgradeJewels::updateValue() {
    setLabel(root, "num_will_get", Utility::standardNumber(n));
    setLabel(root, "num_to_use", Utility::standardNumber(jewel_sockets::mergeCost(n, held(), next.requireUp)));
}

void UpgradeJewels::updateListJewel() {
    ++updates;
    // A merge may have used up the selected stack; -1 asks for the fallback selection.
    if (!stackOf(selectedId)) selectJewel(-1);
    auto* host = dynamic_cast<ORVOGUIObject*>(find(root, "scrollview"));
    auto* scroll = host ? dynamic_cast<ORVOGUIScollView*>(host->hostedNode) : nullptr;
    if (!scroll) return;
    engine::Node* holder = scroll->getInnerContainer();
    // One cell at most is made per level, so this range covers every tag handed out below. Levels
    // 1, 3 and 4, for example, get tags 142, 143 and 144.
    for (int tag = kFirstCellTag; tag < kFirstCellTag + jewel_sockets::kMaxJewelLevel; ++tag)
        while (holder->getChildByTag(tag)) holder->removeChildByTag(tag, true);
    const engine::Size view = scroll->getSize();
    float cellWidth = 0;
    int k = 0;
    for (int level = 1; level <= jewel_sockets::kMaxJewelLevel; ++level) {
        DataInventoryItem* stack = GameDataMgr::getInstance()->getDataItem(DataInventoryItem::kJewel, level);
        if (!stack || stack->count <= 0) continue;
        ItemButton* cell = ItemButton::createButtonItemStored();
        if (!cell) continue;
        // A copy: the item list may grow or be replaced while the window stands.
        cell->setButtonWith(*stack, true, 1.f);
        cell->showStar();
        cell->setTagAction(stack->id);
        if (cell->getButton()) cell->getButton()->setTouchPriority(kCellPriority);
        // The tap handler captures the id by value, as the stack pointer may be stale by the time
        // of the tap.
        const int id = stack->id;
        cell->setUseItemFunc([this, id](fr::Button*) { selectJewel(id); });
        const engine::Size own = cell->getContentSize();
        // Cells are shrunk to fit but not enlarged: a height of 200 in a view of 150 gives 0.75, a
        // height of 100 stays at 1.
        const float scale = own.height > view.height && own.height > 0 ? view.height / own.height : 1.f;
        cell->setScale(scale);
        if (LabelBM* label = cell->getLabel())
            label->setScale(1.f / std::max(static_cast<float>(MapMgr::scale), scale));
        cellWidth = own.width * scale;
        cell->ignoreAnchorPointForPosition(false);
        cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // With the anchor in the middle, k + 0.5 centres each cell in its slot. A border of 10 and
        // a cell width of 100 put the centres at 55, 165 and 275. k counts cells made, not levels,
        // so missing levels leave no gap.
        cell->setPosition(engine::Vec2((BORDER_SIZE + cellWidth) * (k + 0.5f), view.height / 2));
        holder->addChild(cell, 1, kFirstCellTag + k);
        ++k;
    }
    // The width of the last cell stands for all slots. The content is at least as wide as the
    // view, which also covers an empty list, where k is 0.
    scroll->setInnerContainerSize(engine::Size(std::max(view.width, (BORDER_SIZE + cellWidth) * k), view.height));
}

void UpgradeJewels::plusStep() {
    n = jewel_sockets::mergePlus(n, held(), next.requireUp);
    updateValue();
}

void UpgradeJewels::minusStep() {
    n = jewel_sockets::mergeMinus(n);
    updateValue();
}

void UpgradeJewels::setToMax(engine::Ref*, unsigned) {
    n = jewel_sockets::mergeMaximum(held(), next.requireUp);
    updateValue();
}

void UpgradeJewels::accept(engine::Ref*, unsigned) {
    DataInventoryItem* stack = stackOf(selectedId);
    if (!stack) return;
    // Two outcomes end in a notice and leave selection and count as they were. Any other outcome
    // falls through to the refresh below.
    const jewel_sockets::Outcome done = jewel_sockets::merge(*stack, n);
    if (done == jewel_sockets::Outcome::MaxLevel) {
        notice("JEWEL_MAX_LEVEL_NOTIFY");
        return;
    }
    if (done == jewel_sockets::Outcome::NeedJewels) {
        notice("NOT_ENOUGH_JEWEL");
        return;
    }
    const int id = selectedId;
    // The stack pointer is not used after the merge. Selecting by id again finds the stack or its
    // fallback, and puts n back to 1 before the list is rebuilt.
    selectJewel(id);
    updateListJewel();
}

void UpgradeJewels::close(engine::Ref*, unsigned) {
    // Ends a hold still in progress, so the closed window's count does not go on changing.
    repeat->stop();
    closeDialog();
}
