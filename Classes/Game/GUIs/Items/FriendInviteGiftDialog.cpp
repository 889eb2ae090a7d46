/*
 * Shows a row of gift items under a title and a message, and on the accept sends the items flying
 * and runs the caller's action. The long startDialog stores the caller's data, lets initData
 * redraw the dialog for the chosen mode and then opens it. onButtonClick and close each take their
 * stored action out before running it, so neither runs twice in one opening. The flights run on
 * after the dialog has closed and share a single arrival effect.
 */
#include "Game/GUIs/Items/FriendInviteGiftDialog.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Items/ItemFlight.h"
#include "Game/Map/MapMgr.h"
#include "Game/Views/CityHudView.h"
#include "engine/actions/Actions.h"
#include "widgets/UIWidget.h"

#include <algorithm>

namespace {

constexpr int kExitTag = 1;
constexpr int kAcceptTag = 2;
constexpr float kSmallScreenScale = 0.6f;

} // namespace

// Gives back the reference taken by `new` in init; the pointer is still null if init stopped
// before that.
FriendInviteGiftDialog::~FriendInviteGiftDialog() {
    if (arrival) arrival->release();
}

bool FriendInviteGiftDialog::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    // A scale of exactly 0.6 still counts as small and limits the row to 180 instead of 360.
    maxRowWidth = MapMgr::scale <= kSmallScreenScale ? kSmallMaxRowWidth : kMaxRowWidth;
    wireButton(root, "btn_exit", kExitTag, control_selector(FriendInviteGiftDialog::close));
    wireButton(root, "btn_accept", kAcceptTag, control_selector(FriendInviteGiftDialog::onButtonClick));
    arrival = new SeedResourcesEffect();
    return true;
}

void FriendInviteGiftDialog::startDialog(const std::string& title, const std::string& text,
                                         const std::vector<DataInventoryItem>& list, std::function<void()> onAccept,
                                         std::function<void()> onClose, int shownMode) {
    titleKey = title;
    message = text;
    items = list;
    acceptAction = std::move(onAccept);
    closeAction = std::move(onClose);
    mode = shownMode;
    // The same dialog serves many openings, so the mark of the last accept must go or the button
    // would stay dead.
    accepted = false;
    initData();
    startDialog();
}

void FriendInviteGiftDialog::initData() {
    layout_widgets::setLabel(root, "lb_title", localizedText(titleKey));
    layout_widgets::setLabel(root, "lb_message", message.empty() ? "" : localizedText(message));
    fr::Button* accept = layout_widgets::hostedButton(root, "btn_accept");
    // The accept button's label and state and the exit button follow from the mode. A mode outside
    // this table changes none of them, leaving what the previous opening showed.
    const struct {
        int mode;
        const char* label;
        bool acceptEnabled;
        bool exitShown;
    } kModes[] = {
        {ItemsView::kGiftListClose, "CLOSE", true, false},
        {ItemsView::kGiftListReceive, "L_RECEIVE", true, true},
        {ItemsView::kGiftListReceived, "L_HAS_RECEIVED", false, true},
    };
    for (const auto& m : kModes) {
        if (m.mode != mode) continue;
        layout_widgets::setLabel(root, "lb_accept", localizedText(m.label));
        if (accept) accept->setEnabled(m.acceptEnabled);
        layout_widgets::setShown(root, "btn_exit", m.exitShown);
    }
    CustomExt::UIWidget* panel = layout_widgets::find(root, "panel_gift");
    engine::Node* holder = panel ? panel->getRenderer() : root->getRenderer();
    // The row of the previous opening is still attached and is found by its tag; without this the
    // rows would pile up.
    holder->removeChildByTag(kRowTag, true);
    row = ItemButton::createRewardRow(items, true);
    const float width = row->getContentSize().width;
    const float height = row->getContentSize().height;
    // Wide rows shrink and narrow ones keep their size: 480 against a limit of 360 gives 0.75,
    // while 200 stays at 1.
    const float scale = width > maxRowWidth ? maxRowWidth / width : 1.f;
    row->ignoreAnchorPointForPosition(false);
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const float panelWidth = panel ? panel->getSize().width : 0;
    // With no message the row is shifted by twice the panel's own offset, the other way: a panel
    // at y = 30 gives -60.
    const float y = message.empty() && panel ? -2 * panel->getPosition().y : 0;
    row->setPosition(engine::Vec2(panelWidth / 2, y + height / 2));
    row->setScale(scale);
    // The pop is a multiple of the fitted scale, so that a row shrunk to 0.75 swells to 0.9 and
    // settles at 0.75 again, not at 1.
    row->runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.2f * scale),
                                             engine::ScaleTo::create(0.1f, scale), engine::DelayTime::create(1.f)}));
    holder->addChild(row, 1, kRowTag);
}

// Call this after the long startDialog, whose initData sets the exit button from the mode.
void FriendInviteGiftDialog::showCloseButton(bool shown) { layout_widgets::setShown(root, "btn_exit", shown); }

// The argument is not read: the exit button is hidden for either value.
void FriendInviteGiftDialog::showAcceptOnly(bool) { layout_widgets::setShown(root, "btn_exit", false); }

void FriendInviteGiftDialog::setAcceptLabel(const std::string& text) {
    layout_widgets::setLabel(root, "lb_accept", text);
}

void FriendInviteGiftDialog::onButtonClick(engine::Ref*, unsigned) {
    if (accepted) return;
    // Set before the flights and the action, so a tap arriving during them is refused. Modes other
    // than kGiftListReceive only close the dialog, without running either caller action.
    accepted = true;
    if (mode == ItemsView::kGiftListReceive) {
        if (row)
            for (engine::Node* child : row->getChildren())
                if (auto* cell = dynamic_cast<ItemButton*>(child)) {
                    const engine::Size size = cell->getContentSize();
                    // The start is the cell's centre in world coordinates, because the flight's
                    // target sits under another parent.
                    getItemEffect(cell->getItem(),
                                  cell->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
                }
        // The caller's action runs here, once, also for a list of G alone.
        if (std::function<void()> action = std::move(acceptAction)) {
            // Cleared before the call: an action that stores a new callback here keeps it.
            acceptAction = nullptr;
            action();
        }
    }
    closeDialog();
}

void FriendInviteGiftDialog::close(engine::Ref*, unsigned) {
    if (std::function<void()> action = std::move(closeAction)) {
        closeAction = nullptr;
        action();
    }
    closeDialog();
}

void FriendInviteGiftDialog::getItemEffect(const DataInventoryItem& item, const engine::Vec2& start) {
    DataInventoryItem flying = item;
    if (item.type == DataInventoryItem::kPremium || !flyTarget) {
        // The head-up display's own flights: G to its counter, the rest to the storage button.
        CityHudView::get().flyItemToRightPanel(&flying, start);
        return;
    }
    // The dialog closes right after the flights start, and flyTarget may be replaced meanwhile.
    // The callback therefore holds its own references to both nodes until the flight lands.
    engine::RefPtr<engine::Node> target = flyTarget;
    engine::RefPtr<FriendInviteGiftDialog> self(this);
    item_flight::flyTo(flying, start, target.get(), kFlightSeconds, [self, target] {
        if (!self->arrival) return;
        self->arrival->create(target.get());
        self->arrival->runEffect();
    });
}
