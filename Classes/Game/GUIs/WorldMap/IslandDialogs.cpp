/*
 * Runs the world map's island dialogs. Each init loads a layout and gives its buttons tags, and
 * the click handlers branch on those tags. The show methods store the island before opening, so a
 * later click acts on that stored record. Attacks, visits and help requests go through the world
 * map manager, and a refused attack or help request leaves the dialog open. The chest dialog
 * alternates between two states: chests enabled for one pick, then chests locked until the player
 * buys another or goes home.
 */
#include "Game/GUIs/WorldMap/IslandDialogs.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/ClanBadges.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/Items/GiftLists.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/WorldMap/WorldMapCommands.h"
#include "Game/Views/CityHudView.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

constexpr int kCloseTag = 1;
constexpr int kOkTag = 2;
constexpr int kAttackTag = 3;
constexpr int kVisitTag = 4;
constexpr int kHelpTag = 5;
constexpr int kHomeTag = 6;
constexpr int kMoreTag = 7;
// Marks nodes that code adds to the layout, so that they can be found and removed again without
// touching the layout's own children.
constexpr int kAddedTag = 360;
constexpr float kGiftScale = 0.63f;
constexpr const char* kOpenChest = "god_clan/open_chest.png";

WorldMapMgr* world() { return WorldMapMgr::getInstance(); }

} // namespace

// ---- a free island ----------------------------------------------------------------------------

bool AttackIslandGui::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", kCloseTag, control_selector(AttackIslandGui::onButtonClick));
    wireButton(root, "button_ok", kOkTag, control_selector(AttackIslandGui::onButtonClick));
    return true;
}

void AttackIslandGui::showIsland(int id) {
    islandId = id;
    startDialog();
}

// A click without a node as sender counts as close. Any other tag than close means attack, and
// when the attack is refused the dialog stays open for another try.
void AttackIslandGui::onButtonClick(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || button->getTag() == kCloseTag) {
        closeDialog();
        return;
    }
    // Behind the clouds the dialog goes with the map.
    if (world()->attackFreeIsland(islandId)) remove();
}

// ---- a taken island ---------------------------------------------------------------------------

bool OccupyIslandGui::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", kCloseTag, control_selector(OccupyIslandGui::onButtonClick));
    wireButton(root, "button_atk", kAttackTag, control_selector(OccupyIslandGui::onButtonClick));
    wireButton(root, "button_visit", kVisitTag, control_selector(OccupyIslandGui::onButtonClick));
    wireButton(root, "button_help", kHelpTag, control_selector(OccupyIslandGui::onButtonClick));
    return true;
}

void OccupyIslandGui::onExit() {
    BasePopupDialog::onExit();
    // Made anew for every showing.
    dropInstance(this);
}

// Fills in what both kinds of taken island show. The layout's attacker_name is hidden and serves
// only as the position for a new label, in which the holder's name gets its own colour. Nodes from
// an earlier fill are removed by tag first, so they don't pile up. A clan avatar below 1 means
// there is no badge to draw.
void OccupyIslandGui::fillBoth() {
    setShown(root, "attacker_name", false);
    if (CustomExt::UIWidget* bg = find(root, "bgImage")) {
        bg->removeChildByTag(kAddedTag, true);
        std::string text = localizedText("TEXT_OCCUPIED");
        CStringUtils::replace(text, "@name", island.holderName);
        if (LabelBM* label = LabelBM::create(text, FONT_TYPE_2, -1, engine::TextHAlignment::CENTER)) {
            label->setColorSegment(Utility::getColor(2), island.holderName);
            if (CustomExt::UIWidget* at = find(root, "attacker_name")) label->setPosition(at->getPosition());
            bg->addChild(label, 0, kAddedTag);
        }
    }
    if (island.holderClanAvatar >= 1)
        if (CustomExt::UIWidget* icon = find(root, "panel_icon")) {
            icon->removeChildByTag(kAddedTag, true);
            if (engine::Sprite* avatar =
                    engine::Sprite::create(clan_badges::pictureName(clan_badges::kMedium, island.holderClanAvatar))) {
                avatar->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
                icon->addChild(avatar, 0, kAddedTag);
            }
        }
    setLabel(root, "clan_name", island.holderClanName);
}

void OccupyIslandGui::showMyIsland(const DataIsland& record) {
    island = record;
    fillBoth();
    setLabel(root, "owner_name", localizedText("TEXT_MY_ISLAND"));
    setShown(root, "button_visit", false);
    setShown(root, "button_help", true);
    helpPrice = world()->nextHelpPrice();
    fr::Button* help = hostedButton(root, "button_help");
    // A negative price means help can't be asked for: the button stays visible but disabled. A
    // price of 0 still counts as available.
    if (helpPrice >= 0) {
        setLabel(root, "cost", Utility::standardNumber(helpPrice));
        if (help) help->setEnabled(true);
    } else if (help) {
        help->setEnabled(false);
    }
    startDialog();
}

void OccupyIslandGui::showFriendIsland(const DataIsland& record) {
    island = record;
    fillBoth();
    setLabel(root, "owner_name", island.ownerName);
    setShown(root, "button_help", false);
    setShown(root, "button_atk", island.helpRequested);
    CustomExt::UIWidget* visit = find(root, "button_visit");
    CustomExt::UIWidget* help = find(root, "button_help");
    setShown(root, "button_visit", true);
    // The help button is hidden here, so when the attack button shows, the visit button takes the
    // help button's place. Without a help request the attack button is hidden and visit stays
    // where it is.
    if (island.helpRequested && visit && help) visit->setPosition(help->getPosition());
    startDialog();
}

// A missing sender or an unknown tag falls through to closing. The holder's id is read before
// remove(), because leaving the screen also drops this instance.
void OccupyIslandGui::onButtonClick(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    const int tag = button ? button->getTag() : kCloseTag;
    if (tag == kAttackTag) {
        if (world()->attackHeldIsland(island.holderId, island.islandId)) remove();
    } else if (tag == kVisitTag) {
        world()->visitHolder(island.holderId);
        remove();
    } else if (tag == kHelpTag) {
        // Without G useG has said so and the dialog stays.
        if (world()->askHelp(island.islandId)) closeDialog();
    } else {
        closeDialog();
    }
}

// ---- the chests -------------------------------------------------------------------------------

bool ChestIslandGui::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "buttonHome", kHomeTag, control_selector(ChestIslandGui::onButtonClick));
    moreButton = wireButton(root, "buttonGetMore", kMoreTag, control_selector(ChestIslandGui::onButtonClick));
    // The chests are tagged 0 to 4, which overlaps the button tags above. That does no harm
    // because chests report to onChest and the other buttons to onButtonClick. A chest absent from
    // the layout is skipped.
    for (int k = 0; k < kChests; ++k)
        if (CustomExt::UIWidget* chest = find(root, "chest_" + std::to_string(k)))
            wireButton(chest, "button", k, control_selector(ChestIslandGui::onChest));
    return true;
}

void ChestIslandGui::onExit() {
    BasePopupDialog::onExit();
    dropInstance(this);
}

fr::Button* ChestIslandGui::chestButton(int k) const {
    CustomExt::UIWidget* chest = find(root, "chest_" + std::to_string(k));
    return chest ? hostedButton(chest, "button") : nullptr;
}

// An opened chest is recognised by its hidden button and is passed over, so enabling the rest
// never brings it back into play.
void ChestIslandGui::enableChests(bool on) {
    for (int k = 0; k < kChests; ++k)
        if (fr::Button* b = chestButton(k))
            if (b->isVisible()) b->setEnabled(on);
}

// The state is reset before the base class opens the dialog: one free pick, no buttons below, and
// nothing to buy until a chest has been opened.
void ChestIslandGui::startDialog() {
    opened = 0;
    enableChests(true);
    setShown(root, "panel_button", false);
    if (moreButton) moreButton->setEnabled(false);
    BasePopupDialog::startDialog();
}

// Opens one chest: its button gives way to the gift's cell at the same position. Hiding the button
// first also makes a second touch on the same chest return early. When no gift can be shown this
// is only logged, and the pick still counts.
void ChestIslandGui::onChest(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int k = node->getTag();
    fr::Button* button = chestButton(k);
    if (!button || !button->isVisible()) return;
    button->setVisible(false);
    WorldMapGift gift;
    CustomExt::UIWidget* chest = find(root, "chest_" + std::to_string(k));
    if (world()->getConfig().chestGift(giftIndex, gift) && chest) {
        const DataInventoryItem item = gift_lists::itemOf(gift.id, gift.level, gift.number);
        if (ItemButton* cell = ItemButton::createButtonItem()) {
            cell->setButtonWith(item, true, kGiftScale);
            cell->setPosition(button->getPosition());
            chest->addChild(cell, 0, kAddedTag);
        }
    } else {
        engine::log("ChestIslandGui: no gift %d to show", giftIndex);
    }
    // The next gift comes with the next paid chest.
    giftIndex = -1;
    enableChests(false);
    setShown(root, "panel_button", true);
    ++opened;
    // The first pick makes opened 1 and the second makes it 2, and both allow a purchase. The
    // third makes it 3, which disables the button; opened is then set back to 2, so the price
    // lookup stays at index 2.
    if (moreButton) moreButton->setEnabled(opened <= kMostOpened);
    if (opened > kMostOpened) opened = kMostOpened;
    nextPrice = world()->getConfig().chestPrice(opened);
    setLabel(root, "cost", Utility::standardNumber(nextPrice < 0 ? 0 : nextPrice));
}

// Stores only the index, which the next onChest uses up and sets back to -1.
void ChestIslandGui::onMoreChests(int index) { giftIndex = index; }

void ChestIslandGui::goHome() {
    // Holds a reference to the dialog, so that it is still alive for remove() even if returning
    // home lets go of it.
    engine::RefPtr<ChestIslandGui> keep(this);
    BattleMgr::getInstance()->returnHome();
    remove();
}

void ChestIslandGui::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int tag = node ? node->getTag() : kHomeTag;
    if (tag == kMoreTag) {
        if (nextPrice < 0 || !moreButton || !moreButton->isEnabled()) return;
        // Payment comes first: if it fails, no message is sent and the chests stay locked. After
        // it the buy button is disabled until the next chest is opened, so one pick can't be paid
        // for twice.
        if (!CityMgr::getInstance()->useG(nextPrice)) return;
        ServerCommunication::getInstance()->sendCustomMessage(world_map_cmd::MORE_GIFT);
        enableChests(true);
        moreButton->setEnabled(false);
        return;
    }
    // When the curtain can't be closed, goHome runs at once, so the player still leaves.
    if (!CityHudView::get().closeCurtain(callfunc_selector(ChestIslandGui::goHome), this)) goHome();
}
