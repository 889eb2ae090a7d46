/*
 * Runs the island selection popup, which shows island values, tickets and swords, starts raids and
 * leads to the ranking, the shops and the tutorial. The figures are read from ResIslandMgr at each
 * updateGUI; the screen itself keeps just its widgets and the bounce effects. Its buttons fall
 * into three groups: onButton reads a tag as a screen to open, onRaid reads it as an island kind,
 * and the item buttons show a tooltip while held. A raid passes checkRaid first, which leads
 * either to the attack or to a dialog.
 */
#include "Game/GUIs/ResIsland/SelectIslandGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Effects/SeedResourcesEffect.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/Tooltips.h"
#include "Game/GUIs/Event/EventTutorial.h"
#include "Game/GUIs/Items/ItemInfoDialog.h"
#include "Game/GUIs/ResIsland/ResIslandRankingGUI.h"
#include "Game/GUIs/ResIsland/ResIslandShops.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "widgets/UIScrollView.h"
#include "widgets/UIWidget.h"

#include <cstdio>

using namespace layout_widgets;

namespace {

ResIslandMgr* islands() { return ResIslandMgr::getInstance(); }

struct Island {
    int kind;
    const char* attack;
    const char* value;
    const char* ticket;
    const char* ticketCount;
    const char* addTicket;
    const char* storageName;
};

// The order matters: updateGUI pairs row i with entry i of getIslandValue, so moving a row would
// put values on the wrong islands.
const Island kIslands[] = {
    {ResIslandMgr::kGold, "btn_gold_attack", "lb_gold_island_value", "btn_gold_ticket", "lb_gold_ticket_num",
     "btn_add_gold_ticket", "Gold"},
    {ResIslandMgr::kElixir, "btn_elixir_attack", "lb_elixir_island_value", "btn_elixir_ticket", "lb_elixir_ticket_num",
     "btn_add_elixir_ticket", "Elixir"},
    {ResIslandMgr::kDarkElixir, "btn_dElixir_attack", "lb_dElixir_island_value", "btn_dElixir_ticket",
     "lb_dElixir_ticket_num", "btn_add_dElixir_ticket", "dElixir"},
};

// Gives null for a kind without a row; bounce and raid both check for that.
const Island* islandOf(int kind) {
    for (const Island& i : kIslands)
        if (i.kind == kind) return &i;
    return nullptr;
}

// The small-screen threshold of the map scale.
constexpr double kSmallScale = 0.6;

} // namespace

bool SelectIslandGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    // Tag 0 has no case in onButton and so ends in its default, which closes the screen.
    wireButton(root, "btn_exit", 0, control_selector(SelectIslandGUI::onButton));
    wireButton(root, "btn_ranking", kRankingTag, control_selector(SelectIslandGUI::onButton));
    wireButton(root, "btn_add_ares_sword", kSwordShopTag, control_selector(SelectIslandGUI::onButton));
    wireButton(root, "btn_info", kInfoTag, control_selector(SelectIslandGUI::onButton));
    for (const Island& i : kIslands) {
        // The three add buttons share one tag because they open the same shop. The attack buttons
        // carry the island's kind and have a handler of their own, so kinds and screen tags need
        // not differ.
        wireButton(root, i.addTicket, kTicketShopTag, control_selector(SelectIslandGUI::onButton));
        wireButton(root, i.attack, i.kind, control_selector(SelectIslandGUI::onRaid));
    }
    const std::pair<const char*, int> items[] = {{"btn_gold_ticket", ResIslandMgr::kGold},
                                                 {"btn_elixir_ticket", ResIslandMgr::kElixir},
                                                 {"btn_dElixir_ticket", ResIslandMgr::kDarkElixir},
                                                 {"btn_ares_sword", ResIslandMgr::kSword}};
    for (const auto& [name, type] : items)
        if (fr::Button* b = hostedButton(root, name)) {
            // The tag is the item's type, which onItemDown reads back to fill the tooltip.
            b->setTag(type);
            b->setZoomOnTouchDown(false);
            b->addTargetWithActionForControlEvents(this, control_selector(SelectIslandGUI::onItemDown),
                                                   engine::CONTROL_EVENT_TOUCH_DOWN);
            // Every way a touch can end is bound, as the tooltip must also go when the finger
            // slides off the button or the touch is cancelled.
            b->addTargetWithActionForControlEvents(this, control_selector(SelectIslandGUI::onItemUp),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE |
                                                       engine::CONTROL_EVENT_TOUCH_UP_OUTSIDE |
                                                       engine::CONTROL_EVENT_TOUCH_CANCEL);
        }
    if (auto* scroll = dynamic_cast<CustomExt::UIScrollView*>(find(root, "scr_island")))
        scroll->setBounceEnabled(MapMgr::scale <= kSmallScale);
    return true;
}

void SelectIslandGUI::startDialog() {
    updateGUI();
    // Undoes an enableRaids(false) left from before, which would otherwise keep the attack buttons
    // dead on this opening.
    enableRaids(true);
    BasePopupDialog::startDialog();
}

void SelectIslandGUI::updateGUI() {
    if (!root) return;
    ResIslandMgr* m = islands();
    const std::array<int, 3> values = m->getIslandValue();
    for (size_t i = 0; i < 3; ++i) {
        setLabel(root, kIslands[i].value, Utility::standardNumber(values[i]));
        setLabel(root, kIslands[i].ticketCount, std::to_string(m->getCount(kIslands[i].kind)));
    }
    setLabel(root, "lb_ares_sword_num", std::to_string(m->swords));
    std::string require = localizedText("L_DARK_ELIXIR_ISLAND_LEVEL_REQUIRE");
    // The level is put in by replacing the text "%d", so the translated string is not itself used
    // as a printf format.
    CStringUtils::replace(require, "%d", std::to_string(m->getDarkTownhallLevel()));
    setLabel(root, "lb_level_require", require);
    // The attack panel and the level notice take turns: exactly one of them is meant to show,
    // depending on whether the player has dark elixir.
    const bool dark = m->isHasDarkElixir();
    setShown(root, "panel_attack_dElixir", dark);
    setShown(root, "lb_level_require", !dark);
    if (fr::Button* add = hostedButton(root, "btn_add_dElixir_ticket")) {
        add->setVisible(dark);
        add->setEnabled(dark);
    }
}

void SelectIslandGUI::enableRaids(bool on) {
    for (const Island& i : kIslands)
        if (fr::Button* b = hostedButton(root, i.attack)) b->setEnabled(on);
}

SelectIslandGUI::~SelectIslandGUI() {
    // Each effect was made with new in bounce, and the map holds that one reference, which is
    // given back here.
    for (auto& entry : bounces) entry.second->release();
}

void SelectIslandGUI::bounce(int type) {
    // The sword has no row in kIslands, so its button is named here. A type that is neither sword
    // nor island leaves the name null, and nothing bounces.
    const char* name = type == ResIslandMgr::kSword ? "btn_ares_sword" : nullptr;
    if (const Island* i = islandOf(type)) name = i->ticket;
    fr::Button* b = name ? hostedButton(root, name) : nullptr;
    if (!b) return;
    // The first bounce of a type adds an empty entry and fills it at once; later ones run the same
    // effect again. The entry is made only after the button is found, so no null is left for the
    // destructor to release.
    SeedResourcesEffect*& effect = bounces[type];
    if (!effect) {
        effect = new SeedResourcesEffect();
        effect->create(b);
    }
    effect->runEffect();
}

void SelectIslandGUI::onButton(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
    case kRankingTag:
        if (ResIslandRankingGUI* r = ResIslandRankingGUI::getInstane()) r->startDialog();
        return;
    case kTicketShopTag:
        if (BuyTicketGUI* shop = BuyTicketGUI::getInstane()) shop->startDialog();
        return;
    case kSwordShopTag:
        if (BuyAresSwordGUI* shop = BuyAresSwordGUI::getInstane()) shop->startDialog();
        return;
    case kInfoTag:
        if (EventTutorial* t = EventTutorial::getInstance())
            t->startDialog(nullptr, nullptr, localizedText("L_TUTORIAL"), islands()->getTutorialPictures());
        return;
    default: closeDialog();
    }
}

void SelectIslandGUI::onRaid(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) raid(node->getTag());
}

// Only kReady sends the attack at once. A full storage asks for confirmation first, and a missing
// ticket or army leads to the shop or to troop training instead.
void SelectIslandGUI::raid(int kind) {
    ResIslandMgr* m = islands();
    switch (m->checkRaid(kind)) {
    case ResIslandMgr::Raid::kNoTicket:
        CustomDialog::showMessage(
            localizedText("thongbao"), localizedText("L_NEED_TO_BUY_TICKET"), localizedText("L_BUY_DICE"),
            [] {
                if (BuyTicketGUI* shop = BuyTicketGUI::getInstane()) shop->startDialog();
            },
            false);
        return;
    case ResIslandMgr::Raid::kNoArmy:
        // This box is given the screen itself as its callback, so accepting it ends in
        // acceptCallBack; the other two messages carry their own lambdas.
        CustomDialog::startDialog(this, "thongbao", "NeedArmyToAttack", true);
        if (CustomDialog* box = CustomDialog::getCurInstance()) {
            box->setAcceptLabel(localizedText("TrainTroop"));
            box->showOnlyAcceptButton();
        }
        return;
    case ResIslandMgr::Raid::kOverStorage: {
        std::string text = localizedText("RI_OVER_LIMIT_STORAGE");
        const Island* island = islandOf(kind);
        // The storage name is a text key and is translated before it takes the place of "%s".
        CStringUtils::replace(text, "%s", localizedText(island ? island->storageName : ""));
        // The lambda copies the kind and fetches the manager anew, because the player may confirm
        // long after this call and its locals are gone.
        CustomDialog::showMessage(
            localizedText("NOTIFY_TITLE"), text, localizedText("CONFIRM"),
            [kind] { ResIslandMgr::getInstance()->sendAttack(kind); }, false);
        return;
    }
    case ResIslandMgr::Raid::kReady: m->sendAttack(kind); return;
    }
}

void SelectIslandGUI::acceptCallBack() {
    // Reached from the box raid opens when there is no army. The screen closes before training
    // starts, and without a barracks closing is all that happens.
    MapObject* barracks = GameDataMgr::getInstance()->getBuilding("BAR_1");
    closeDialog();
    if (barracks) barracks->trainTroop(nullptr, 0);
}

void SelectIslandGUI::onItemDown(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    ItemInfoDialog* tip = ItemInfoDialog::getinstance();
    if (!node || !tip) return;
    // The tooltip describes an item made up on the spot, with the type from the button's tag and
    // level 1. It is filled before it is placed beside the button.
    DataInventoryItem item;
    item.type = node->getTag();
    item.level = 1;
    tip->setData(item);
    tooltips::showBeside(tip, node);
}

void SelectIslandGUI::onItemUp(engine::Ref*, unsigned) {
    // Uses the current instance, so letting go does not build a tooltip just to remove it. It is
    // detached without cleanup, as onItemDown shows the shared dialog again at the next press.
    if (ItemInfoDialog* tip = ItemInfoDialog::getCurInstance()) tip->removeFromParentAndCleanup(false);
}
