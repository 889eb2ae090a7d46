/*
 * Drives two windows that share one layout and choose how many items to spend.
 * ItemCountWindow::init wires the buttons once, and its callbacks reach the subclass through
 * virtual methods. Each start method checks that there is something to spend on, sets up the
 * counter and the labels, and then opens the dialog. The pack window shows a copy of the stack and
 * looks up the real one on accept; the time window keeps the job alive and asks for its stack at
 * each use.
 */
#include "Game/GUIs/Items/UseItemGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/RepeatButtons.h"
#include "Game/MapObject/LaboratoryObject.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

constexpr int kAcceptTag = 1;
constexpr int kCloseTag = 2;

struct PackTexts {
    int type;
    const char* key;
    const char* title;
};
// Ties a pack type to its money key and its title text. A type without a row here opens no window.
constexpr PackTexts kPacks[] = {
    {DataInventoryItem::kGoldPack, "gold", "title_gold"},
    {DataInventoryItem::kElixirPack, "elixir", "title_elixir"},
    {DataInventoryItem::kDarkElixirPack, "darkElixir", "title_dElixir"},
};

} // namespace

bool ItemCountWindow::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    // The button is made visible and enabled whatever state the layout gives it.
    if (fr::Button* ok = wireButton(root, "button", kAcceptTag, control_selector(ItemCountWindow::accept))) {
        ok->setVisible(true);
        ok->setEnabled(true);
    }
    wireButton(root, "close", kCloseTag, control_selector(ItemCountWindow::close));
    setLabel(root, "cancel_label", localizedText("CANCEL"));
    setLabel(root, "accept_label", localizedText("CONFIRM"));
    // The steps are virtual calls made at press time, so this shared init serves both windows
    // although it knows neither counter.
    repeat = RepeatButtons::create([this] { plusStep(); }, [this] { minusStep(); }, [this] { onRepeatPressed(); });
    if (!repeat) return false;
    addChild(repeat);
    repeat->wire(hostedButton(root, "+"), hostedButton(root, "-"));
    return true;
}

// ---- resource packs ---------------------------------------------------------------------------

void UseItemGUI::startWithItem(const DataInventoryItem& stack) {
    const PackTexts* texts = nullptr;
    for (const PackTexts& p : kPacks)
        if (p.type == stack.type) texts = &p;
    if (!texts) return;
    // The item, the counter, the key and the held amount must all be set before updateValue, which
    // reads them. held is read once here, so the preview builds on the storage as it was at
    // opening.
    item = stack;
    count = item_counters::PackCount();
    key = texts->key;
    std::string title = localizedText(texts->title);
    // The title names the worth of a single pack; the sum for the chosen number goes into a label
    // of its own.
    CStringUtils::replace(title, "%s", Utility::standardNumber(item.value));
    setLabel(root, "title", title);
    held = GameDataMgr::getInstance()->getMoney(key);
    updateValue();
    startDialog();
}

void UseItemGUI::updateValue() {
    // The cast comes before the product: 3,000 packs of 1,000,000 make 3,000,000,000, which does
    // not fit a signed 32-bit int.
    const long long adding = static_cast<long long>(item.value) * count.n;
    setLabel(root, "num", Utility::standardNumber(count.n));
    setLabel(root, "sum", Utility::standardNumber(static_cast<long>(adding)));
    setLabel(root, "total_resource",
             Utility::standardNumber(static_cast<long>(item_counters::storageAfter(key, held, adding))));
}

void UseItemGUI::accept(engine::Ref*, unsigned) {
    repeat->stop();
    // The copy in item is for display; the spending goes to the inventory's own stack, found by
    // type and level. If it is gone, nothing is spent and the window still closes.
    if (DataInventoryItem* stack = GameDataMgr::getInstance()->getDataItem(item.type, item.level))
        stack->useItem(count.n);
    closeDialog();
}

void UseItemGUI::close(engine::Ref*, unsigned) {
    repeat->stop();
    destroyInstance();
}

// ---- time items ---------------------------------------------------------------------------------

namespace {

// The research that runs in a laboratory not itself upgrading.
LaboratoryObject* runningResearch(MapObject* object) {
    // A null object or one that is no laboratory gives null. So does a laboratory in another
    // state, and the caller then goes by the building's own timer.
    auto* lab = dynamic_cast<LaboratoryObject*>(object);
    return lab && lab->isResearching && lab->state == MapObject::kStateNormal ? lab : nullptr;
}

} // namespace

DataInventoryItem* ReduceTimeGUI::getStack() const {
    return GameDataMgr::getInstance()->getDataItem(DataInventoryItem::kTimeReduction, 0);
}

void ReduceTimeGUI::startWithBuilding(MapObject* object) {
    if (!object) return;
    // Research is looked at first, and lab decides below which remaining time and which use count
    // are read. Both must come from the same job.
    LaboratoryObject* lab = runningResearch(object);
    if (!lab && !object->isBusy()) return;
    const DataInventoryItem* stack = getStack();
    if (!stack || stack->count <= 0) return;
    const long long remaining = lab ? lab->getResearchTime() : object->getRemainingTime();
    const int used = lab ? lab->researchItemCount : object->reduceItemCount;
    count = item_counters::ReduceCount::forJob(remaining, used, stack->value);
    // The reference keeps the object alive while the window shows it; closeDialog and close let it
    // go.
    building = object;
    std::string title = localizedText(object->type) + " " + localizedText("LEVEL") + " ";
    title += std::to_string(object->level);
    setLabel(root, "title", title);
    std::string usedText = localizedText("ITEM_REDUCE_USED");
    CStringUtils::replace(usedText, "%d", used);
    CStringUtils::replace(usedText, "%d", item_counters::ReduceCount::kMostPerJob);
    setLabel(root, "L_NUM_TO_USE", usedText);
    setLabel(root, "L_SUM_WHEN_USE", localizedText("TOP_TIME_RESET"));
    // These labels belong to the storage preview of the pack window and have no meaning for time,
    // so they are hidden in the shared layout.
    for (const char* hidden : {"L_FUTURE_RESOURCE", "L_FUTURE_RESOURCE_S", "total_resource"})
        if (find(root, hidden)) setShown(root, hidden, false);
    updateValue();
    startDialog();
}

void ReduceTimeGUI::updateValue() {
    setLabel(root, "num", Utility::standardNumber(count.n));
    // The chosen items can be worth more than the time left: a rest of -400 is shown as 0.
    setLabel(root, "sum", Utility::timeToShortString(static_cast<long>(std::max<long long>(0, count.left()))));
}

void ReduceTimeGUI::plusStep() {
    const DataInventoryItem* stack = getStack();
    // The limit is the current stack count, or 0 once the stack is gone.
    count.plus(stack ? stack->count : 0);
    updateValue();
}

void ReduceTimeGUI::minusStep() {
    count.minus();
    updateValue();
}

void ReduceTimeGUI::accept(engine::Ref*, unsigned) {
    repeat->stop();
    DataInventoryItem* stack = getStack();
    if (count.n > 0 && stack && building) {
        // The stack may have shrunk since the number was chosen: 5 chosen with 3 left spends 3.
        const int n = std::min(count.n, stack->count);
        // Copied before useItem, which changes the stack; the building then gets the item as it
        // was when spent.
        const DataInventoryItem spent = *stack;
        stack->useItem(n);
        building->useReduceItem(spent, n);
    }
    closeDialog();
}

// Overridden so that closing by this path also drops the job, after which isShowing is false.
void ReduceTimeGUI::closeDialog() {
    building.reset();
    BasePopupDialog::closeDialog();
}

void ReduceTimeGUI::close(engine::Ref*, unsigned) {
    repeat->stop();
    // This path does not pass through closeDialog, so the job is released here. destroyInstance
    // stays last, as the window may be gone after it.
    building.reset();
    destroyInstance();
}
