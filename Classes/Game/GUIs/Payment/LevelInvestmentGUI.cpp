/*
 * Sells a level-based reward plan and lists its rewards in a table, one row per town-hall level.
 * Each opening runs `initData`, which reads from `LevelInvestmentData` whether the chest was
 * received and sets the button's text and state, and then reloads the table. `chestReady` and
 * `hasChest` choose what `invest` does: pay or open the shop, play the chest effect, or nothing.
 * The server's announcement sets `chestReady` and reopens the window. The window is the table's
 * data source and delegate, so it detaches itself when destroyed.
 */
#include "Game/GUIs/Payment/LevelInvestmentGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/LevelInvestmentData.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/OfferPayments.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "Game/Map/MapMgr.h"
#include "Game/Payment/PaymentPrices.h"
#include "Game/Views/CityHudView.h"
#include "engine/base/Log.h"
#include "widgets/UIWidget.h"

#include <cstdio>

using namespace layout_widgets;

namespace {

constexpr int kRowLayerTag = 141;
constexpr int kButtonPriority = -10002;
constexpr float kItemScale = 0.9f;
constexpr float kIconScale = 0.63f;
constexpr float kSmallScreen = 0.6f;
constexpr int kChestEffectLevel = 5;

LevelInvestmentData* investment() { return LevelInvestmentData::getInstance(); }

} // namespace

// A failed `init` deletes the cell and returns null. The cell can also come back with a null `row`
// when its layout is not adopted, so callers check `getRow` as well.
LevelInvestRow* LevelInvestRow::create() {
    auto* cell = new LevelInvestRow();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->row = table_rows::adoptRow(cell, LevelInvestmentGUI::kItemFile, "item", false, "LevelInvestmentGUI",
                                     kRowLayerTag);
    return cell;
}

LevelInvestmentGUI::~LevelInvestmentGUI() {
    // The table holds plain pointers to this window. Clearing them keeps a table that outlives the
    // window from calling into a destroyed object.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool LevelInvestmentGUI::init() { return BasePopupDialog::init(); }

// With the old charge shown, the price is the card value the shop finds for `kPriceG`, with the
// shop's currency suffix. Otherwise it is the first store price with two decimals: 4.99 becomes
// "4.99USD", and an empty price list gives "0.00USD".
std::string LevelInvestmentGUI::priceText() {
    AddGGUI* shop = AddGGUI::getInstance();
    if (shop && shop->isShowOldCharge())
        return Utility::standardNumber(shop->getMinCardGreater(kPriceG)) + shop->getConfig().currencySuffix;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%s", G_ITEM_LENGTH > 0 ? G_IEM_COST[0] : 0.f, "USD");
    return text;
}

void LevelInvestmentGUI::initGUI() {
    root = loadLayout(kLayoutFile);
    if (!root) return;
    clan_page::wire(root, "btn_exit", this, control_selector(LevelInvestmentGUI::close));
    if (fr::Button* b = clan_page::wire(root, "btn_invest", this, control_selector(LevelInvestmentGUI::invest)))
        b->setTouchPriority(kButtonPriority);
    setLabel(root, "L_REQUEST", localizedText("L_REQUEST"));
    // The price text is set once, when the layout is built; later openings do not refresh it.
    setLabel(root, "L_LEVEL_INVESTMENT_REQUIRE",
             offer_payments::replaced("L_LEVEL_INVESTMENT_REQUIRE", "@number", priceText()));
    // Measured before the table is made, because the table asks this window for the size of its
    // cells.
    cellSize = table_rows::cellSize(nullptr, kItemFile, engine::Size(800, 90), "item", static_cast<float>(BORDER_SIZE));
    table = clan_page::tableAt(root, root->getRenderer(), this, this, engine::Size(600, 300), "panel_gift_list");
}

void LevelInvestmentGUI::startDialog() {
    ++opened;
    if (!root) initGUI();
    initData();
    if (table) table->reloadData();
    BasePopupDialog::startDialog();
}

// The button has three states, checked from the last to the first: received, ready to receive, and
// not yet bought. A received chest also counts as ready, so the picture "img_selected" shows in
// both of the later states, while the button is disabled only in the received one.
void LevelInvestmentGUI::initData() {
    hasChest = investment()->isReceiveReward();
    if (hasChest) chestReady = true;
    const char* text = hasChest ? "L_HAS_RECEIVED" : chestReady ? "L_LEVEL_INVESTMENT_RECEIVE" : "L_INVEST";
    setLabel(root, "L_INVEST", localizedText(text));
    if (fr::Button* b = hostedButton(root, "btn_invest")) b->setEnabled(!hasChest);
    setShown(root, "img_selected", chestReady);
}

void LevelInvestmentGUI::invest(engine::Ref*, unsigned) {
    if (hasChest) return;
    if (!GameDataMgr::paymentOn) {
        CityMgr::getInstance()->showCommingSoon();
        return;
    }
    // A ready chest must be handled before the payment code below, or the tap would pay again. It
    // plays the effect and leaves `hasChest` alone, which only `initData` updates.
    if (chestReady) {
        receiveInvestChestEffect();
        return;
    }
    AddGGUI* shop = AddGGUI::getInstance();
    // Direct payment needs a shop that shows the old charge and a region outside `isPaymentSea`.
    // In the other cases the shop opens, if there is one, and the player pays from there.
    if (!shop || !shop->isShowOldCharge() || PaymentSeaGUI::isPaymentSea()) {
        if (shop) shop->showDialog(false);
        return;
    }
    CityMgr::getInstance()->payByMessenger(shop->getMinCardGreater(kPriceG), kInvestChannel,
                                           GameDataMgr::getInstance()->partnerTag);
}

void LevelInvestmentGUI::receiveInvestChestEffect() {
    ++chestEffects;
    // This item exists just for the flight; nothing is added to the inventory here.
    DataInventoryItem chest;
    chest.type = DataInventoryItem::kInvestmentChest;
    chest.level = kChestEffectLevel;
    chest.count = 1;
    // The start is one of two fixed points chosen by the map scale: a scale of 1 starts at (400,
    // 240), and 0.6 or less at (160, 120).
    const engine::Vec2 from = MapMgr::scale > kSmallScreen ? engine::Vec2(400, 240) : engine::Vec2(160, 120);
    CityHudView::get().flyItemToRightPanel(&chest, from);
}

void LevelInvestmentGUI::onChestAnnounced() {
    // Set before opening, because `initData` reads it to choose the button's text.
    chestReady = true;
    startDialog();
}

void LevelInvestmentGUI::close(engine::Ref*, unsigned) { closeDialog(); }

int LevelInvestmentGUI::numberOfCellsInTableView(engine::TableView*) { return investment()->getRewardCount(); }

engine::Size LevelInvestmentGUI::tableCellSizeForIndex(engine::TableView*, int) { return cellSize; }

engine::TableViewCell* LevelInvestmentGUI::tableCellAtIndex(engine::TableView* t, int idx) {
    // Cells are reused while scrolling, so everything below must overwrite or remove what the cell
    // showed for its previous level.
    auto* cell = dynamic_cast<LevelInvestRow*>(t->dequeueCell());
    if (!cell) cell = LevelInvestRow::create();
    if (!cell || !cell->getRow()) return cell;
    // The rows begin one level above `townHallLevel`: with 5 there, index 0 shows level 6 and
    // index 2 shows level 8.
    const int level = investment()->townHallLevel + idx + 1;
    char picture[48];
    std::snprintf(picture, sizeof picture, "clan_war/TH/lv%d.png", level);
    layout_widgets::setImagePicture(cell->getRow(), "th_avatar", picture);
    setLabel(cell->getRow(), "lb_level", std::to_string(level));
    const std::vector<DataInventoryItem>* rewards = investment()->getListItemInChest(level);
    // The widgets are numbered from 1 and the rewards from 0, so "panel_gift_1" shows
    // `(*rewards)[0]`. Rewards beyond `kMaxRewards` are not shown, and a level without a list
    // leaves all the places empty.
    for (int j = 1; j <= kMaxRewards; ++j) {
        const std::string panelName = "panel_gift_" + std::to_string(j);
        CustomExt::UIWidget* panel = find(cell->getRow(), panelName);
        const bool has = rewards && static_cast<int>(rewards->size()) >= j;
        // An empty text clears the count that a reused cell may still hold.
        setLabel(cell->getRow(), "lb_gift_num_" + std::to_string(j),
                 has ? Utility::standardNumber((*rewards)[static_cast<size_t>(j - 1)].count) : "");
        if (!panel) continue;
        engine::Node* holder = panel->getRenderer();
        // The old picture goes before the `has` check, or a reused row would keep a picture in a
        // place that is now empty.
        if (engine::Node* old = holder->getChildByTag(kRowLayerTag)) old->removeFromParentAndCleanup(true);
        if (!has) continue;
        const float side = panel->getSize().height;
        ItemButton* button = ItemButton::createItemNoBG(engine::Size(side, side));
        if (!button) continue;
        button->setButtonWith((*rewards)[static_cast<size_t>(j - 1)], true, kIconScale);
        button->setScale(kItemScale);
        button->setZoomOnTouchDown(false);
        button->usable = false;
        // The count already stands in "lb_gift_num_", so the button's own label would repeat it.
        if (button->getLabel()) button->getLabel()->setVisible(false);
        button->setTagNode(kRowLayerTag);
        // This tag is how the next reuse of the cell finds the button to remove.
        holder->addChild(button, 0, kRowLayerTag);
    }
    return cell;
}
