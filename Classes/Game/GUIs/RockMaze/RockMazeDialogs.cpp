/*
 * Fills and drives the pop-ups around the board. Layout widgets are found by name, and the shops'
 * buy and info buttons carry an offer's index as their tag. A press looks the offer up again in
 * the manager by that index; a purchase must be paid there before its request is sent. The
 * received-gift dialogs hand control or an effect back to the board on closing, if a board is
 * open. The contents pop-up picks its layout when shown, not in init.
 */
#include "Game/GUIs/RockMaze/RockMazeDialogs.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/Utility.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/GUIs/Battle/BattleTroopItem.h"
#include "Game/GUIs/Clan/ChatRowParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/RockMaze/RockMazeEnd.h"
#include "Game/GUIs/RockMaze/RockMazeGUI.h"
#include "Game/GUIs/Train/SpellInfo.h"
#include "Game/GUIs/Train/TroopInfoGUI.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

RockMazeMgr* maze() { return RockMazeMgr::getInstance(); }
constexpr int kPictureTag = 100;
constexpr int kStarsTag = 101;
constexpr float kBorder = 5.f;

// Passes null through, so the result of a find can be used directly and a widget absent from the
// layout is skipped by the callers.
engine::Node* nodeOf(CustomExt::UIWidget* w) { return w ? w->getRenderer() : nullptr; }

// Does nothing without an open board or a starting node. The start is the node's origin in world
// space, as the node and the board's effect need not share a parent.
void flyDieFrom(engine::Node* from) {
    RockMazeGUI* board = RockMazeGUI::getCurrentInstance();
    if (board && from) board->runFlyEffect(from->convertToWorldSpace(engine::Vec2()));
}

// A row of troop cards centred in the panel.
engine::Node* troopRow(engine::Node* panel, const std::vector<TroopStruct>& troops) {
    engine::Node* row = engine::Node::create();
    float width = 0;
    for (size_t i = 0; i < troops.size(); ++i) {
        BattleTroopItem* card = BattleTroopItem::create();
        if (!card) continue;
        card->setDeployTroop(troops[i], static_cast<int>(i));
        const engine::Size size = card->getContentSize();
        // Places go by index, half a width in: with cards 80 wide they are 40, 120 and 200. The
        // three make a row 240 wide, which starts at x = 80 in a panel of 400.
        card->setPosition(engine::Vec2(size.width * (i + 0.5f), 0));
        row->addChild(card);
        width += size.width;
    }
    row->setContentSize(engine::Size(width, 0));
    if (panel) {
        const engine::Size ps = panel->getContentSize();
        row->setPosition(engine::Vec2((ps.width - width) / 2, ps.height / 2));
        panel->addChild(row);
    }
    return row;
}

} // namespace

namespace rock_maze_dialogs {

// The type's family picks the folder: a "SPE" type takes the big spell icon, any other valid code
// the training icon. A code that fails the check gives "", which fillTroopPanel takes as no
// picture.
std::string troopPicture(const std::string& type) {
    if (!rock_maze::isTypeCode(type)) return "";
    if (Utility::getObjectType(type) == "SPE") return "spell/spell_icon_big/" + type + ".png";
    return "train_troop_gui/icon/" + type + ".png";
}

void fillTroopPanel(CustomExt::UIWidget* panel, const TroopStruct& troop, int cost) {
    if (fr::Button* button = hostedButton(panel, "button")) {
        // The old picture goes even when the new type has none, so a panel filled again neither
        // stacks pictures nor keeps a stale one.
        button->removeChildByTag(kPictureTag, true);
        const std::string picture = troopPicture(troop.type);
        if (!picture.empty()) {
            engine::Sprite* s = chat_rows::picture(picture);
            s->setScale(0.8f);
            const engine::Size size = button->getContentSize();
            s->setPosition(engine::Vec2(size.width / 2, size.height / 2 + 2));
            button->addChild(s, 1, kPictureTag);
        }
        button->setEnabled(true);
    }
    if (engine::Node* bar = nodeOf(find(panel, "cost_bar"))) {
        bar->removeChildByTag(kStarsTag, true);
        engine::Node* stars = engine::Node::create();
        constexpr int kMaxStars = 10;
        // Stars stop at ten: level 12 shows 10, level 0 none. With stars 12 wide, level 3 puts
        // them at x = 5, 17 and 29.
        for (int j = 0; j < std::min(troop.level, kMaxStars); ++j) {
            engine::Sprite* star = chat_rows::picture("train_troop_gui/star_troop.png");
            star->setPosition(
                engine::Vec2(kBorder + j * star->getContentSize().width, bar->getContentSize().height / 2));
            stars->addChild(star);
        }
        bar->addChild(stars, 1, kStarsTag);
    }
    setLabel(panel, "num_troop", "x" + Utility::standardNumber(troop.count));
    setLabel(panel, "label_cost", Utility::standardNumber(cost));
}

} // namespace rock_maze_dialogs

// Must succeed before the root is used. A layout that does not load makes it false, and the init
// methods built on it then fail before wiring a button.
bool RockMazeDialog::initWith(const char* layout) {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(layout);
    return root != nullptr;
}

// ---- the dice shop -----------------------------------------------------------------------------

bool DiceShop::init() {
    if (!initWith(kLayoutFile)) return false;
    wireButton(root, "close", 0, control_selector(DiceShop::close));
    loadConfigShop();
    return true;
}

// Widget names and button tags share the pack's index: pack 0 fills "num_dice_0" and "cost_0" and
// wires "buy_0". A pack the manager cannot give is skipped, leaving its widgets as the layout has
// them.
void DiceShop::loadConfigShop() {
    RockMazeMgr* m = maze();
    for (int i = 0; i < m->dicePackCount(); ++i) {
        RockMazeMgr::DicePack pack;
        if (!m->dicePack(i, pack)) continue;
        const std::string n = std::to_string(i);
        setLabel(root, "num_dice_" + n, "x" + std::to_string(pack.num));
        setLabel(root, "cost_" + n, std::to_string(pack.cost));
        wireButton(root, "buy_" + n, i, control_selector(DiceShop::onClickBuyDice));
    }
}

// The tag set in loadConfigShop is the pack's index, and it is also what the server is sent. The
// price is read again here, not taken from the label, and a failed payment sends nothing.
void DiceShop::onClickBuyDice(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    RockMazeMgr::DicePack pack;
    if (!button || !maze()->dicePack(button->getTag(), pack)) return;
    if (maze()->pay(event_cmd::BUY_DICE, pack.cost)) ServerCommunication::getInstance()->sendBuyDice(button->getTag());
}

// The index has to match the one used in loadConfigShop, since it names the picture the die starts
// from. No pack is added to the count here; this is only the effect.
void DiceShop::onGetBuyDice(int pack) { flyDieFrom(nodeOf(find(root, "dice_" + std::to_string(pack)))); }

// ---- how to get dice ---------------------------------------------------------------------------

bool RockMazeGetDice::init() {
    if (!initWith(kLayoutFile)) return false;
    wireButton(root, "buttonOK", 0, control_selector(RockMazeGetDice::close));
    wireButton(root, "buttonBuyDice", 0, control_selector(RockMazeGetDice::buyDice));
    return true;
}

// The shop is opened first and this dialog closed after it; if no shop can be had, the dialog
// still closes.
void RockMazeGetDice::buyDice(engine::Ref*, unsigned) {
    if (DiceShop* shop = DiceShop::getInstance()) shop->startDialog();
    closeDialog();
}

// ---- the day's free dice -----------------------------------------------------------------------

bool FreeDiceGui::init() {
    if (!initWith(kLayoutFile)) return false;
    wireButton(root, "button_ok", 0, control_selector(FreeDiceGui::close));
    setShown(root, "L_ROSE_EVENT_DAILY_GIFT_MSG", false);
    setShown(root, "L_ROSE_EVENT_DAILY_GIFT_MSG_SD", false);
    return true;
}

// Builds the die anew at each showing, so the count on it is the manager's present one. The die is
// made even without a panel, as the label is attached to it.
void FreeDiceGui::startGetDiceFree() {
    engine::Node* panel = nodeOf(find(root, "panel_gift"));
    if (die && die->getParent()) die->removeFromParent();
    die = chat_rows::picture("rock_maze/dice/1.png");
    if (panel) {
        const engine::Size ps = panel->getContentSize();
        die->setPosition(engine::Vec2(ps.width / 2, ps.height / 2));
        panel->addChild(die);
    }
    // The count on the die's upper left corner.
    if (LabelBM* count = LabelBM::create("x" + std::to_string(maze()->numDiceFree()), FONT_TYPE_3, -1.f,
                                         engine::TextHAlignment::CENTER)) {
        const engine::Size ls = count->getContentSize();
        // Half the label's size in from the corner: a label of 20 by 10 on a die 60 high goes to
        // (10, 55).
        count->setPosition(engine::Vec2(ls.width / 2, die->getContentSize().height - ls.height / 2));
        die->addChild(count, 1);
    }
    startDialog();
    // Done after startDialog, so that it raises whatever order the dialog has once started.
    setZOrder(getZOrder() + 1);
}

// The flight starts from the die's place on the stage, so it is launched before the dialog closes.
// The manager's flag is set whether or not a board is there to show it.
void FreeDiceGui::close(engine::Ref*, unsigned) {
    maze()->freeDiceShown = true;
    flyDieFrom(die);
    closeDialog();
}

// ---- the board's troop shop --------------------------------------------------------------------

bool TroopPackageShop::init() {
    if (!initWith(kLayoutFile)) return false;
    wireButton(root, "close", 0, control_selector(TroopPackageShop::close));
    createTroopPackage();
    return true;
}

// Panels are numbered from 1 and offers from 0: offer 0 fills "TROOP_1" but keeps tag 0. The same
// false goes to the count here and to the lookups in both click handlers, so that a tag names the
// same offer throughout.
void TroopPackageShop::createTroopPackage() {
    RockMazeMgr* m = maze();
    for (int a = 0; a < m->troopOfferCount(false); ++a) {
        RockMazeMgr::TroopOffer offer;
        CustomExt::UIWidget* panel = find(root, "TROOP_" + std::to_string(a + 1));
        if (!panel || !m->troopOffer(false, a, offer)) continue;
        rock_maze_dialogs::fillTroopPanel(panel, offer.troop, offer.cost);
        wireButton(panel, "button", a, control_selector(TroopPackageShop::onClickBuyTroop));
        wireButton(panel, "info", a, control_selector(TroopPackageShop::onClickInfoTroop));
    }
}

// The cards are rebuilt at each showing because the run's troops can change between two of them,
// while the offers are filled once, in init.
void TroopPackageShop::startDialog() {
    updateCurrentTroops();
    BasePopupDialog::startDialog();
}

void TroopPackageShop::removeAllItem() {
    for (engine::Node* card : troopCards) {
        card->removeAllChildren();
        card->removeFromParent();
    }
    // The vector holds plain pointers without a reference, so it must not keep cards that have
    // been taken off.
    troopCards.clear();
}

void TroopPackageShop::updateCurrentTroops() {
    removeAllItem();
    engine::Node* list = nodeOf(find(root, "scrollview1"));
    const std::vector<TroopStruct>& troops = maze()->troops;
    for (size_t i = 0; i < troops.size(); ++i) {
        BattleTroopItem* card = BattleTroopItem::create();
        if (!card) continue;
        card->setDeployTroop(troops[i], static_cast<int>(i));
        const engine::Size size = card->getContentSize();
        // Cards start at the list's left edge, not centred as in troopRow: with a width of 80 they
        // stand at 0, 80 and 160.
        card->setPosition(engine::Vec2(i * size.width, size.height / 2));
        if (list) list->addChild(card);
        troopCards.push_back(card);
    }
}

// Pays and asks only; the run's troops and the cards shown are not changed here. A button whose
// tag matches no offer does nothing.
void TroopPackageShop::onClickBuyTroop(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    RockMazeMgr::TroopOffer offer;
    if (!button || !maze()->troopOffer(false, button->getTag(), offer)) return;
    if (maze()->pay(event_cmd::BUY_TROOP_ROCK_MAZE, offer.cost))
        ServerCommunication::getInstance()->sendBuyTroopRockMaze(button->getTag());
}

void TroopPackageShop::onClickInfoTroop(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    RockMazeMgr::TroopOffer offer;
    if (!button || !maze()->troopOffer(false, button->getTag(), offer)) return;
    // Spells and troops have separate information dialogs, told apart by the same type test that
    // picks the picture.
    if (Utility::getObjectType(offer.troop.type) == "SPE")
        SpellInfo::startDialog(offer.troop.type, offer.troop.level, false);
    else
        TroopInfoGUI::startDialog(offer.troop.type, offer.troop.level, false);
}

// ---- received troops ---------------------------------------------------------------------------

bool FreeMazeTroopGUI::init() {
    if (!initWith(kLayoutFile)) return false;
    wireButton(root, "button_ok", 0, control_selector(FreeMazeTroopGUI::close));
    return true;
}

// Each call adds the troops to the run, not the closing of the dialog, so one gift must be shown
// once: a second call with the same list would add it again. An earlier row is removed first, so
// two gifts never overlap.
void FreeMazeTroopGUI::startDialogWithTroop(const std::vector<TroopStruct>& troops) {
    if (row) row->removeFromParent();
    row = troopRow(nodeOf(find(root, "panel_gift")), troops);
    for (const TroopStruct& t : troops) maze()->addToListTroop(t);
    startDialog();
}

void FreeMazeTroopGUI::close(engine::Ref*, unsigned) {
    // From here on only the manager and the board are used, no member of the dialog.
    closeDialog();
    RockMazeMgr* m = maze();
    RockMazeGUI* board = RockMazeGUI::getCurrentInstance();
    if (!board) return;
    // Setting the flag lets the challenge open this way once: closing a later gift on a battle
    // point, with the flag still set, leads to the arrow. Without a board the flag is left as it
    // was.
    if (!m->freeTroopTaken && m->boardKind(m->curCol, m->curRow) == rock_maze::kBattle) {
        m->freeTroopTaken = true;
        board->showBattleGui();
    } else {
        board->createArrowOnDice();
    }
}

// ---- the contents pop-up -----------------------------------------------------------------------

bool MazeSlotInfo::ccTouchBegan(engine::Touch*, engine::Event*) {
    // The touch is used only to dismiss the pop-up; returning false leaves it unclaimed.
    remove();
    return false;
}

void MazeSlotInfo::onExit() {
    // A newer pop-up may already have taken the pointer. If A is open and B is shown, A's exit
    // must leave B in place.
    if (shown == this) shown = nullptr;
    RockMazeDialog::onExit();
}

void MazeSlotInfo::startDialogWithTroop(const std::vector<TroopStruct>& troops, const std::string&) {
    // Troops and items use different layouts, so the root is loaded here. If that fails nothing is
    // shown and the shown pointer keeps its value.
    if (!(root = loadLayout("tarn_gui/NewProject/maze_army_info.json"))) return;
    updatePanelWithTroop(find(root, "panel_troop"), troops);
    shown = this;
    startDialog();
}

void MazeSlotInfo::startDialogWithItem(const std::vector<DataInventoryItem>& items,
                                       const std::vector<DataInventoryItem>& possible, const std::string&) {
    if (!(root = loadLayout("tarn_gui/NewProject/maze_gift_info.json"))) return;
    // Two rows from two lists: the contents go to "panel_gift", the possible ones to
    // "panel_random". An empty list adds an empty row.
    updatePanelWithItem(find(root, "panel_gift"), items);
    updatePanelWithItem(find(root, "panel_random"), possible);
    shown = this;
    startDialog();
}

void MazeSlotInfo::updatePanelWithTroop(CustomExt::UIWidget* panel, const std::vector<TroopStruct>& troops) {
    troopRow(nodeOf(panel), troops);
}

void MazeSlotInfo::updatePanelWithItem(CustomExt::UIWidget* panel, const std::vector<DataInventoryItem>& items) {
    engine::Node* into = nodeOf(panel);
    if (!into) return;
    engine::Node* row = engine::Node::create();
    float width = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        ItemButton* b = ItemButton::createButtonItem();
        if (!b) continue;
        b->setButtonWith(items[i], true, 0.63f);
        b->setTag(static_cast<int>(i));
        // The border is part of each button's share of the row: a button 75 wide takes 80, so two
        // stand at 40 and 120. The row is then 160 wide and starts at x = 70 in a panel of 300.
        const float w = kBorder + b->getContentSize().width;
        b->setPosition(engine::Vec2(w * (i + 0.5f), 0));
        row->addChild(b);
        width += w;
    }
    const engine::Size ps = into->getContentSize();
    row->setPosition(engine::Vec2((ps.width - width) / 2, ps.height / 2));
    into->addChild(row);
}
