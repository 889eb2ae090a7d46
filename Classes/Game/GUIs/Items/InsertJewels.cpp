/*
 * Lets the player fill a decoration's sockets with jewels, collecting the choices in `pending`
 * until they are confirmed. `pending` holds for each socket either kNoPending or the id of the
 * chosen jewel stack; selectItem and selectSlot change it and then redraw the socket and the list
 * from it. accept asks for confirmation and doAccept hands the choices to jewel_sockets. Opening a
 * socket and upgrading an inserted jewel bypass `pending` and have their own confirmations.
 * closeDialog clears `decoration`, which the confirmed actions test first, so an answer that comes
 * after closing does nothing.
 */
#include "Game/GUIs/Items/InsertJewels.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <cstdio>

using namespace layout_widgets;

namespace {

constexpr int kAcceptTag = 1;
constexpr int kCloseTag = 2;
// At or below this scale the jewel list is a single row instead of a grid.
constexpr float kSmallScreenScale = 0.6f;

std::string socketName(int i) { return "slot_" + std::to_string(i); }

// Takes a localization key or a finished text: selectSlot passes one with its number already
// filled in.
void notice(const std::string& text) {
    DialogsView& box = DialogsView::get();
    box.startDialog(nullptr, "NOTIFY_TITLE", text, false);
    box.showOnlyAcceptButton();
}

} // namespace

bool InsertJewels::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "accept", kAcceptTag, control_selector(InsertJewels::accept));
    wireButton(root, "close", kCloseTag, control_selector(InsertJewels::close));
    // The socket's index travels as the button's tag, which onSocketTap reads back. It may equal
    // the tag of accept or close without harm, since those have other handlers.
    for (int i = 0; i < jewel_sockets::kSockets; ++i)
        wireButton(root, socketName(i), i, control_selector(InsertJewels::onSocketTap));
    return true;
}

void InsertJewels::startWithDec(DecorationObject* shown) {
    decoration = shown;
    // Choices left from another decoration must go before drawSocket and updateListJewel run, as
    // both read them. A null decoration still resets this state but opens nothing.
    pending = jewel_sockets::nonePending();
    selectedSocket = -1;
    if (!decoration) return;
    setLabel(root, "name", localizedText(decoration->type));
    if (CustomExt::UIWidget* avatar = find(root, "avatar_panel")) {
        engine::Node* holder = avatar->getRenderer();
        holder->removeChildByTag(kSocketIconTag, true);
        // The decoration's type names both its picture folder and its localized name. Without a
        // picture the panel stays empty and the dialog still opens.
        if (engine::Sprite* picture = engine::Sprite::create("buildings/" + decoration->type + "/idle/image0000.png")) {
            const engine::Size size = avatar->getSize();
            picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            holder->addChild(picture, 1, kSocketIconTag);
        }
    }
    for (int i = 0; i < jewel_sockets::kSockets; ++i) drawSocket(i);
    updateListJewel();
    startDialog();
}

// Redraws one socket from the decoration and `pending`, replacing the icon found by its tag. Call
// it after either has changed for that socket.
void InsertJewels::drawSocket(int i) {
    fr::Button* button = hostedButton(root, socketName(i));
    if (!button || !decoration) return;
    button->removeChildByTag(kSocketIconTag, true);
    const int status = jewel_sockets::shownStatus(*decoration, pending, i);
    const engine::Size size = button->getContentSize();
    engine::Sprite* icon = nullptr;
    // kSlotOpen marks a socket that can be opened, not one already opened: it shows the lock too,
    // but its button works and leads to startOpenSlotDialog. A kSlotLocked one ignores taps.
    if (status == DecorationObject::kSlotLocked || status == DecorationObject::kSlotOpen) {
        icon = engine::Sprite::createWithSpriteFrameName(kLock);
        if (!icon) icon = engine::Sprite::create(kLock);
        button->setEnabled(status == DecorationObject::kSlotOpen);
    } else {
        button->setEnabled(true);
        int level = 0;
        // An inserted jewel has its level stored in the decoration. For a pending one the status
        // is the id of its stack, which gives the level; if that stack is gone the level is 0 and
        // no icon is drawn.
        if (decoration->jewelSlots[i] > 0) {
            level = decoration->jewelLevels[i];
        } else if (status != jewel_sockets::kNoPending) {
            const DataInventoryItem* stack = GameDataMgr::getInstance()->getDataItemById(status);
            level = stack ? stack->level : 0;
        }
        if (level > 0) {
            DataInventoryItem jewel;
            jewel.type = DataInventoryItem::kJewel;
            jewel.level = level;
            icon = engine::Sprite::createWithSpriteFrameName(jewel.iconFrame());
            // The smaller ratio keeps the whole icon inside the button without distortion: a 120
            // by 80 icon on a 60 by 60 button gets min(0.5, 0.75) = 0.5.
            if (icon && icon->getContentSize().width > 0 && icon->getContentSize().height > 0)
                icon->setScale(
                    std::min(size.width / icon->getContentSize().width, size.height / icon->getContentSize().height));
        }
    }
    if (!icon) return;
    icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    button->addChild(icon, 1, kSocketIconTag);
}

// Rebuilds the list of jewels still free to choose, one cell per level, and refreshes the buff
// figure. It must follow each change of `pending` or of the stacks.
void InsertJewels::updateListJewel() {
    CustomExt::UIWidget* panel = find(root, "jewel_panel");
    if (!panel) return;
    auto* host = dynamic_cast<ORVOGUIObject*>(panel);
    auto* scroll = host ? dynamic_cast<ORVOGUIScollView*>(host->hostedNode) : nullptr;
    // The cells go into the scroll view's inner container when the panel hosts one, else straight
    // onto the panel. shownJewels makes the same choice and has to stay in step.
    engine::Node* holder = scroll ? scroll->getInnerContainer() : panel->getRenderer();
    // Old cells are found by tag alone, so other children of the holder survive. Cells are
    // numbered without gaps and there is at most one per level, which keeps the tags within this
    // range.
    for (int tag = kFirstCellTag; tag < kFirstCellTag + jewel_sockets::kMaxJewelLevel; ++tag)
        while (holder->getChildByTag(tag)) holder->removeChildByTag(tag, true);
    const engine::Size size = panel->getSize();
    // A small screen gets one row of square cells as high as the panel, others a grid of three by
    // three.
    const bool small = MapMgr::scale <= kSmallScreenScale;
    const int columns = small ? jewel_sockets::kMaxJewelLevel : 3;
    const int rows = small ? 1 : 3;
    const engine::Size cell = small ? engine::Size(size.height, size.height)
                                    : engine::Size(size.width / columns, size.height / rows);
    int k = 0;
    GameDataMgr* data = GameDataMgr::getInstance();
    for (int level = 1; level <= jewel_sockets::kMaxJewelLevel; ++level) {
        DataInventoryItem* stack = data->getDataItem(DataInventoryItem::kJewel, level);
        // Pending jewels are still counted in their stack, so they are subtracted here: 5 held
        // with 2 pending shows x3, and 2 held with 2 pending drops the level from the list.
        const int free = stack ? stack->count - jewel_sockets::pendingOfLevel(pending, level) : 0;
        if (free <= 0) continue;
        ItemButton* button = ItemButton::createButtonItemStored();
        if (!button) continue;
        button->setButtonWith(*stack, true, 1.f);
        button->showStar();
        const engine::Size own = button->getContentSize();
        const float scale = own.width > 0 && own.height > 0 ? std::min(cell.width / own.width, cell.height / own.height)
                                                            : 1.f;
        button->setScale(scale);
        if (LabelBM* label = button->getLabel()) {
            label->setText("x" + std::to_string(free));
            // The label is a child of the button and shrinks with it, which this partly or wholly
            // undoes: a button at 0.5 with a map scale of 0.8 gives the label 1 / 0.8 = 1.25.
            label->setScale(1.f / std::max(static_cast<float>(MapMgr::scale), scale));
        }
        button->setTagAction(stack->id);
        // The callback keeps the id, not the stack pointer, because it runs long after this loop.
        const int id = stack->id;
        button->setUseItemFunc([this, id](fr::Button*) { selectItem(id); });
        button->ignoreAnchorPointForPosition(false);
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Cells fill from the top left while y grows upwards, hence the count down from `rows`. In
        // the grid, k = 0 sits at 0.5 and 2.5 cells, and k = 4 at 1.5 and 1.5, the middle.
        button->setPosition(engine::Vec2(cell.width * (k % columns + 0.5f), cell.height * (rows - k / columns - 0.5f)));
        holder->addChild(button, 1, kFirstCellTag + k);
        ++k;
    }
    if (scroll)
        scroll->setInnerContainerSize(engine::Size(std::max(size.width, (BORDER_SIZE + cell.width) * k), size.height));
    updateValue();
}

// Reads the list back from the cells on display, as stack id and label text in the order shown.
std::vector<std::pair<int, std::string>> InsertJewels::shownJewels() const {
    std::vector<std::pair<int, std::string>> out;
    CustomExt::UIWidget* panel = find(root, "jewel_panel");
    if (!panel) return out;
    auto* host = dynamic_cast<ORVOGUIObject*>(panel);
    auto* scroll = host ? dynamic_cast<ORVOGUIScollView*>(host->hostedNode) : nullptr;
    engine::Node* holder = scroll ? scroll->getInnerContainer() : panel->getRenderer();
    for (int tag = kFirstCellTag; tag < kFirstCellTag + jewel_sockets::kMaxJewelLevel; ++tag)
        if (auto* cell = dynamic_cast<ItemButton*>(holder->getChildByTag(tag)))
            out.emplace_back(cell->getItem().id, cell->getLabel() ? cell->getLabel()->getString() : "");
    return out;
}

// The figure already includes the pending jewels, so the player sees the effect before confirming.
// A buff of 12.34 prints as " 12.3%", the space parting it from the localized name.
void InsertJewels::updateValue() {
    if (!decoration) return;
    char figure[48];
    std::snprintf(figure, sizeof figure, " %.1f%%",
                  static_cast<double>(jewel_sockets::buffWithPending(*decoration, pending)));
    setLabel(root, "info_lb", localizedText(decoration->config.typeBuff) + figure);
}

std::string InsertJewels::getInfoText() const { return labelText(root, "info_lb"); }

// Assigns one jewel of the stack to the socket that socketForJewel picks. A negative answer means
// that none can take it, and `pending` stays as it was.
void InsertJewels::selectItem(int stackId) {
    if (!decoration) return;
    const int socket = jewel_sockets::socketForJewel(*decoration, pending);
    if (socket < 0) {
        notice("NOTIFY_NO_SOCKET_FOUND");
        return;
    }
    pending[socket] = stackId;
    drawSocket(socket);
    updateListJewel();
}

void InsertJewels::onSocketTap(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) selectSlot(node->getTag());
}

// The order of the tests matters: locked sockets and empty ones without a choice are dropped
// first, then come openable ones, then pending ones. What is left holds an inserted jewel, and the
// tap offers its upgrade.
void InsertJewels::selectSlot(int socket) {
    if (!decoration || socket < 0 || socket >= jewel_sockets::kSockets) return;
    const int status = jewel_sockets::shownStatus(*decoration, pending, socket);
    if (status == DecorationObject::kSlotLocked || status == jewel_sockets::kNoPending) return;
    if (status == DecorationObject::kSlotOpen) {
        startOpenSlotDialog();
        return;
    }
    // Empty in the decoration, yet not kNoPending above, so the socket holds only a choice and can
    // be cleared without asking.
    if (decoration->jewelSlots[socket] == DecorationObject::kSlotEmpty) {
        // A pending jewel goes back to the list.
        pending[socket] = jewel_sockets::kNoPending;
        drawSocket(socket);
        updateListJewel();
        return;
    }
    // Remembered for upgradeJewel, which runs only when the confirmation is accepted.
    selectedSocket = socket;
    const jewel_sockets::Outcome allowed = jewel_sockets::canUpgradeSocket(*decoration, socket);
    // Only a shortage of jewels is reported at this point. A jewel at its top level still reaches
    // the confirmation, and upgradeJewel then gives that notice.
    if (allowed == jewel_sockets::Outcome::NeedJewels) {
        std::string text = localizedText("NOTIFY_NEED_JEWEL");
        CStringUtils::replace(text, "%d", decoration->jewelLevels[socket]);
        notice(text);
        return;
    }
    DialogsView& box = DialogsView::get();
    box.startDialog(nullptr, engine::CallFunc::create([this] { upgradeJewel(); }), "NOTIFY_TITLE",
                    "NOTIFY_CONFIRM_UPGRADE_JEWEL", true);
    box.setAcceptLabel(localizedText("YES"));
}

void InsertJewels::upgradeJewel() {
    if (!decoration) return;
    const jewel_sockets::Outcome done = jewel_sockets::upgradeSocket(*decoration, selectedSocket);
    if (done == jewel_sockets::Outcome::MaxLevel) {
        notice("JEWEL_MAX_LEVEL_NOTIFY");
        return;
    }
    // Any other outcome ends without a notice, and nothing is redrawn.
    if (done != jewel_sockets::Outcome::Done) return;
    drawSocket(selectedSocket);
    updateListJewel();
}

void InsertJewels::accept(engine::Ref*, unsigned) {
    // With nothing chosen there is nothing to confirm, so the dialog just closes.
    if (!decoration ||
        std::all_of(pending.begin(), pending.end(), [](int id) { return id == jewel_sockets::kNoPending; })) {
        closeDialog();
        return;
    }
    DialogsView& box = DialogsView::get();
    box.startDialog(nullptr, engine::CallFunc::create([this] { doAccept(); }), "NOTIFY_TITLE", "CONFIRM_ADD_JEWEL",
                    true);
    box.setAcceptLabel(localizedText("CONFIRM"));
    // Declining closes the jewel dialog as well, and closeDialog discards the pending choices.
    box.setCloseCallFunc(engine::CallFunc::create([this] { closeDialog(); }));
}

void InsertJewels::doAccept() {
    // Must come before closeDialog, which clears both the decoration and the choices.
    if (decoration) jewel_sockets::insertPending(*decoration, pending);
    closeDialog();
}

void InsertJewels::startOpenSlotDialog() {
    if (!decoration) return;
    // The terms asked for are those of the next socket: with 2 opened, the entry for 3 is read.
    const int k = jewel_sockets::openedSockets(*decoration, pending);
    const DataDecorationSlotStruct next = JsonMgr::getInstance()->configUpgradeDEC(k + 1);
    DialogsView& box = DialogsView::get();
    box.startDialog(nullptr, engine::CallFunc::create([this] { sendOpenSlot(); }), "NOTIFY_TITLE",
                    "L_NOTIFY_OPEN_SOCKET", true);
    box.setAcceptLabel(localizedText("L_UNLOCK"));
    std::string text = localizedText("L_NOTIFY_OPEN_SOCKET");
    CStringUtils::replace(text, "%d", jewel_sockets::openChance(*decoration, next));
    // The keys held against the keys asked.
    const int held = GameDataMgr::getInstance()->getNumOfItem(DataInventoryItem::kSocketKey);
    // The dialog was started with the bare key; this puts in the text with the chance filled in. A
    // last line of 3/5 means three keys held and five required.
    box.setMessageText(text + "\n" + std::to_string(held) + "/" + std::to_string(next.requirePrick));
}

void InsertJewels::sendOpenSlot() {
    if (!decoration) return;
    // Only missing keys are answered here. The socket is not redrawn until socketOpened is called.
    if (jewel_sockets::requestOpen(*decoration, pending) == jewel_sockets::Outcome::NeedKeys)
        notice("NOTIFY_NEED_RICK");
}

void InsertJewels::socketOpened(const DecorationObject& opened, int socket) {
    // Compared by address, so a result for another decoration, or one arriving after closeDialog,
    // is ignored.
    if (decoration == &opened) drawSocket(socket);
}

void InsertJewels::close(engine::Ref*, unsigned) { closeDialog(); }

// Clears the state first and calls the base class only if a decoration was set and the dialog is
// on the stage. A second call, such as from a confirmation answered late, therefore does nothing
// more.
void InsertJewels::closeDialog() {
    const bool up = decoration != nullptr;
    decoration = nullptr;
    pending = jewel_sockets::nonePending();
    if (up && isRunning()) BasePopupDialog::closeDialog();
}
