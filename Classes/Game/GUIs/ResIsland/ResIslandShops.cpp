/*
 * Runs the ticket shop and the sword shop, which work alike. The texts are filled before the
 * dialog is shown, a button's tag is turned into a purchase or a close, and buy hands the purchase
 * to ResIslandMgr and acts on the result. Neither shop keeps prices or counts of its own:
 * updateGUI reads them from the manager, so it has to run again after they change.
 */
#include "Game/GUIs/ResIsland/ResIslandShops.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "widgets/UIWidget.h"

#include <cstdio>

using namespace layout_widgets;

namespace {

ResIslandMgr* islands() { return ResIslandMgr::getInstance(); }

// Apart from the sword places (0 to 2) and the ticket tags.
constexpr int kExitTag = 100;

// Ties a ticket kind to its button's tag and its widgets. Tag and kind are different numbers, so
// onButton finds the shelf by tag and buys by its kind.
struct Shelf {
    int kind;
    int tag;
    const char* button;
    const char* count;
    const char* cost;
    const char* bought;
};

const Shelf kShelves[] = {
    {ResIslandMgr::kElixir, BuyTicketGUI::kElixirTag, "btn_buy_elixir", "lb_elixir_ticket_num_one_buy",
     "lb_elixir_ticket_cost", "lb_elixir_ticket_buy_num"},
    {ResIslandMgr::kGold, BuyTicketGUI::kGoldTag, "btn_buy_gold", "lb_gold_ticket_num_one_buy", "lb_gold_ticket_cost",
     "lb_gold_ticket_buy_num"},
    {ResIslandMgr::kDarkElixir, BuyTicketGUI::kDarkElixirTag, "btn_buy_dElixir", "lb_dElixir_ticket_num_one_buy",
     "lb_dElixir_ticket_cost", "lb_dElixir_ticket_buy_num"},
};

// A price in red when the player has fewer G, else white.
void price(CustomExt::UIWidget* root, const std::string& name, int cost) {
    // The colour is worked out along with the text, so it reflects the player's money at the last
    // updateGUI and not at the moment of a press.
    setLabel(root, name, Utility::standardNumber(cost));
    if (CustomExt::UIWidget* w = find(root, name)) w->setColor(Utility::getColorMoney("coin", cost));
}

// Lets a picture take no touches of its own; a name the layout does not have is passed over.
void untouchable(CustomExt::UIWidget* root, const std::string& name) {
    if (CustomExt::UIWidget* w = find(root, name)) w->setTouchEnabled(false);
}

} // namespace

// ---- tickets --------------------------------------------------------------------------------------

bool BuyTicketGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "btn_exit", kExitTag, control_selector(BuyTicketGUI::onButton));
    for (const char* picture : {"btn_elixir_ticket", "btn_gold_ticket", "btn_dElixir_ticket"})
        untouchable(root, picture);
    for (const Shelf& s : kShelves) wireButton(root, s.button, s.tag, control_selector(BuyTicketGUI::onButton));
    return true;
}

void BuyTicketGUI::startDialog() {
    updateGUI();
    BasePopupDialog::startDialog();
}

void BuyTicketGUI::updateGUI() {
    if (!root) return;
    ResIslandMgr* m = islands();
    for (const Shelf& s : kShelves) {
        const ResIslandMgr::Offer next = m->nextTicketOffer(s.kind);
        setLabel(root, s.count, std::to_string(next.num));
        price(root, s.cost, next.cost);
        char line[32];
        // With 2 bought out of 5 tiers the label reads "2/5". Two 32-bit numbers take at most 11
        // characters each, so with the slash and the end mark 24 of the 32 bytes are enough.
        std::snprintf(line, sizeof line, "%d/%d", m->getBought(s.kind), m->getTierCount());
        setLabel(root, s.bought, line);
        // The manager decides whether the kind can still be bought; the offer's texts are filled
        // in either way.
        if (fr::Button* b = hostedButton(root, s.button)) b->setEnabled(m->canBuyTicket(s.kind));
    }
}

void BuyTicketGUI::onButton(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // Tags 1001 to 1003 find a shelf. One that matches none, such as the exit button's 100, closes
    // the shop.
    for (const Shelf& s : kShelves)
        if (s.tag == node->getTag()) return buy(s.kind);
    closeDialog();
}

void BuyTicketGUI::buy(int kind) {
    // A purchase that is sent or still pending leaves the shop open; the other results close it,
    // and only the limit is explained to the player here.
    switch (islands()->buyTicket(kind)) {
    case ResIslandMgr::Buy::kSent:
    case ResIslandMgr::Buy::kPending:
        // The answer refreshes the shop.
        return;
    case ResIslandMgr::Buy::kLimit:
        closeDialog();
        CustomDialog::showMessage(localizedText("NOTIFY_TITLE"), localizedText("L_LIMITED_BUY_RI_TICKET"), "");
        return;
    case ResIslandMgr::Buy::kNoOffer:
    case ResIslandMgr::Buy::kNoMoney: closeDialog(); return;
    }
}

// ---- swords ---------------------------------------------------------------------------------------

bool BuyAresSwordGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "btn_exit", kExitTag, control_selector(BuyAresSwordGUI::onButton));
    // The place number is at once the button's tag, the end of the widget's name and the index of
    // the pack: btn_buy_ares_sword_2 carries tag 2 and buys pack 2. The exit tag must therefore
    // stay outside 0 to 2.
    for (int i = 0; i < kPlaces; ++i) {
        wireButton(root, "btn_buy_ares_sword_" + std::to_string(i), i, control_selector(BuyAresSwordGUI::onButton));
        untouchable(root, "btn_ares_sword_" + std::to_string(i));
    }
    return true;
}

void BuyAresSwordGUI::startDialog() {
    updateGUI();
    BasePopupDialog::startDialog();
}

void BuyAresSwordGUI::updateGUI() {
    if (!root) return;
    const std::vector<ResIslandMgr::Offer>& packs = islands()->getSwordPacks();
    for (int i = 0; i < kPlaces; ++i) {
        const std::string n = std::to_string(i);
        // There may be fewer packs than places. With two packs, place 2 gets empty texts and a
        // disabled button, so nothing is left over from an earlier fill; a fourth pack would not
        // be shown.
        const bool offered = static_cast<size_t>(i) < packs.size();
        const ResIslandMgr::Offer pack = offered ? packs[static_cast<size_t>(i)] : ResIslandMgr::Offer{};
        setLabel(root, "lb_ares_sword_num_" + n, offered ? std::to_string(pack.num) : "");
        if (offered)
            price(root, "lb_ares_sword_cost_" + n, pack.cost);
        else
            setLabel(root, "lb_ares_sword_cost_" + n, "");
        // Only the presence of a pack counts here. A lack of money shows in the price's colour and
        // in the result of buy.
        if (fr::Button* b = hostedButton(root, "btn_buy_ares_sword_" + n)) b->setEnabled(offered);
    }
}

void BuyAresSwordGUI::onButton(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // The range check keeps other tags, the exit's among them, from being taken for a place.
    if (node->getTag() >= 0 && node->getTag() < kPlaces) return buy(node->getTag());
    closeDialog();
}

void BuyAresSwordGUI::buy(int place) {
    const ResIslandMgr::Buy result = islands()->buyAresSword(place);
    // Only a lack of money or of a pack closes the shop; after the other results it stays open.
    if (result == ResIslandMgr::Buy::kNoMoney || result == ResIslandMgr::Buy::kNoOffer) closeDialog();
}
