/*
 * Four dialogs lead from a quest tap to a battle, a restart or a plain close. Each startDialog
 * builds the layout through the shared base, writes the labels from the current Olympus state and
 * then opens through BasePopupDialog. Clicks arrive at one handler in the base, which passes the
 * sender's tag to the dialog's own onButtonClick. Paying goes through OlympusMgr, and a battle
 * starts only when payAttack accepts.
 */
#include "Game/GUIs/Olympus/OlympusDialogs.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Events/OlympusMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Map/MapMgr.h"
#include "Game/Views/CityHudView.h"
#include "widgets/UIImageView.h"
#include "widgets/UIWidget.h"

#include <cstdio>
#include <string>

using namespace layout_widgets;

namespace {

constexpr const char* kAttackAgainPicture = "tarn_gui/NewProject/ic_olympus_attack_again.png";
constexpr double kSmallScreen = 0.6;

OlympusMgr* mgr() { return OlympusMgr::getInstance(); }
Olympus* state() { return mgr()->getOlympusObject(); }

std::string tickets(int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%d / 1", n);
    return text;
}

// The G button or the ticket button, whichever pays.
void offerPayments(OlympusDialogBase& d, int ticketCount) {
    // Exactly one way to pay is enabled: with 1 ticket the G button is off and the label reads "1
    // / 1", with 0 tickets the G button is on and the label reads "0 / 1".
    if (fr::Button* g = d.button("btn_accept")) g->setEnabled(ticketCount <= 0);
    if (fr::Button* t = d.button("btn_accept_by_ticket")) t->setEnabled(ticketCount > 0);
    setLabel(d.getRoot(), "lb_accept_by_ticket_cost", tickets(ticketCount));
}

// The attack itself, once the clouds have closed.
class CloudsClosed : public engine::Ref {
public:
    // Gives up the reference that startBattle created, so it must run exactly once and touch
    // nothing after the release.
    void go() {
        mgr()->attack();
        release();
    }
};

} // namespace

// ---- shared -------------------------------------------------------------------------------------

bool OlympusDialogBase::build(const char* file, std::initializer_list<std::pair<const char*, int>> wired) {
    // A second opening returns here, so the buttons are wired once and only the labels are written
    // again. When the layout fails to load the result is false and the callers return without
    // opening.
    if (root) return true;
    root = loadLayout(file);
    if (!root) return false;
    for (const auto& [name, tag] : wired)
        wireButton(root, name, tag, control_selector(OlympusDialogBase::onButtonClick));
    return true;
}

fr::Button* OlympusDialogBase::button(const char* name) const { return root ? hostedButton(root, name) : nullptr; }

void OlympusDialogBase::onButtonClick(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) onButtonClick(node->getTag());
}

void OlympusDialogBase::startBattle() {
    auto* next = new CloudsClosed();
    // When closeCurtain returns false the attack starts at once, which also releases the helper.
    if (!CityHudView::get().closeCurtain(callfunc_selector(CloudsClosed::go), next)) next->go();
}

// ---- first attack -------------------------------------------------------------------------------

void AttackDialog::startDialog() {
    if (!build(kLayoutFile, {{"btn_accept", kAccept}, {"btn_cancel", kCancel}})) return;
    setLabel(root, "L_MESSAGE", localizedText("L_ATTACK_OLYMPUS"));
    BasePopupDialog::startDialog();
}

void AttackDialog::onButtonClick(int tag) {
    // The first attack is paid with a price of 0. The dialog closes whether or not the payment is
    // accepted.
    if (tag == kAccept && mgr()->payAttack(0)) startBattle();
    closeDialog();
}

// ---- attack again -------------------------------------------------------------------------------

int AttackAgainDialog::getPrice() const { return state()->attackPrice(quest.attacks); }

// The price comes from the quest copy, so setQuest has to come before this call.
void AttackAgainDialog::startDialog() {
    if (!build(kLayoutFile, {{"btn_accept", kByG}, {"btn_cancel", kCancel}, {"btn_accept_by_ticket", kByTicket}}))
        return;
    // The layout is the one OlympusResetDialog uses, so its message and ticket picture are
    // replaced here.
    setLabel(root, "L_OLYMPUS_RESET", localizedText("L_ATTACK_AGAIN"));
    if (auto* picture = dynamic_cast<CustomExt::UIImageView*>(find(root, "ic_reset_ticket")))
        picture->loadTexture(kAttackAgainPicture);
    setLabel(root, "lb_accept_cost", std::to_string(getPrice()));
    offerPayments(*this, state()->attackAgainTickets);
    BasePopupDialog::startDialog();
}

void AttackAgainDialog::onButtonClick(int tag) {
    // The ticket is the server's to take: the next state brings its count.
    if (tag == kByTicket && state()->attackAgainTickets > 0 && mgr()->payAttack(0)) startBattle();
    // The price is worked out again at the click instead of being read back from the label. Cancel
    // matches neither branch and just closes.
    if (tag == kByG && mgr()->payAttack(getPrice())) startBattle();
    closeDialog();
}

// ---- three stars --------------------------------------------------------------------------------

void QuestCompleteDialog::startDialog() {
    if (!build(kLayoutFile, {{"btn_accept", 0}})) return;
    BasePopupDialog::startDialog();
}

void QuestCompleteDialog::onButtonClick(int) { closeDialog(); }

// ---- restart ------------------------------------------------------------------------------------

void OlympusResetDialog::startDialog() {
    if (!build(kLayoutFile, {{"btn_accept", kByG}, {"btn_cancel", kCancel}, {"btn_accept_by_ticket", kByTicket}}))
        return;
    const Olympus* o = state();
    // From kMostStars upwards the short message is shown, and with fewer stars the long one.
    setLabel(
        root, "L_OLYMPUS_RESET",
        localizedText(o->totalStars > Olympus::kMostStars - 1 ? "L_OLYMPUS_RESET" : "L_OLYMPUS_RESET_LONG_MESSAGE"));
    setLabel(root, "lb_accept_cost", std::to_string(o->rePlayCost));
    offerPayments(*this, o->resetTickets);
    BasePopupDialog::startDialog();
}

void OlympusResetDialog::onButtonClick(int tag) {
    if (tag == kByTicket) mgr()->restart(true);
    if (tag == kByG) mgr()->restart(false);
    closeDialog();
}

// The base exit runs first and the drop comes last, so no member is used after it. A scale of
// exactly 0.6 counts as small.
void OlympusResetDialog::onExit() {
    BasePopupDialog::onExit();
    // Small screens build it again on its next use.
    if (MapMgr::scale <= kSmallScreen) dropInstance(this);
}
