/*
 * Turns the price tables into a list of store products and shows it as a grid in which a tap leads
 * through a confirmation to the purchase. The grid's setData only keeps the list and update makes
 * the items from it, so a new list shows after the next update. Each item buys from its own copy
 * of its product.
 */
#include "Game/GUIs/Payment/BuyCoinByUSD.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Payment/PaymentGrid.h"
#include "Game/Map/MapMgr.h"
#include "Game/Payment/PaymentPrices.h"
#include "Game/Payment/StorePurchases.h"
#include "engine/actions/Actions.h"
#include "widgets/UIScrollView.h"
#include "widgets/UIWidget.h"

#include <cstdio>

namespace {
constexpr float kSmallScreen = 0.6f;

std::string dollars(float price) {
    char text[32];
    std::snprintf(text, sizeof text, "USD %.2f", static_cast<double>(price));
    return text;
}

// The localised question with the G in place of its first "%d" (a text with other conversions
// is shown as it stands).
std::string question(int g) {
    std::string text = localizedText("BuyGQuestion");
    const size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(g));
    return text;
}
} // namespace

std::vector<BuyCoinByUSDObject> storeProducts(int bonusPercent) {
    std::vector<BuyCoinByUSDObject> list;
    // Stops at the smaller of the table's length and the capacity, so products past the capacity
    // are left out of the list.
    for (int i = 0; i < G_ITEM_LENGTH && i < kStoreProductCapacity; ++i)
        list.push_back({G_ITEM[i], G_IEM_COST[i], bonusPercent, G_ITEM_ID[i]});
    return list;
}

bool BuyCoinByUSDItem::init() { return engine::Node::init(); }

void BuyCoinByUSDItem::setData(const BuyCoinByUSDObject& object) {
    data = object;
    // The old widget goes first, so a repeated call replaces it. If no new one can be made, item
    // is null and the node stays empty.
    if (item) item->removeFromParentAndCleanup(true);
    payment_grid::ItemText text;
    text.g = Utility::standardNumber(object.g);
    text.price = dollars(object.price);
    text.icon = "add_g_gui/ic_google_store.png";
    // Whole-number division rounds down: 250 G at 15 percent gives 37, and 5 G at 10 percent gives
    // 0, which shows no bonus text.
    const int bonus = object.g * object.bonusPercent / 100;
    if (bonus != 0) text.bonus = "+" + Utility::standardNumber(bonus);
    item = payment_grid::makeItem(text, this, control_selector(BuyCoinByUSDItem::onTap), 0, object.productId);
    if (!item) return;
    setContentSize(item->getSize());
    item->setAnchorPoint(engine::Vec2(0, 0));
    item->setPosition(engine::Vec2(0, 0));
    addChild(item);
}

void BuyCoinByUSDItem::onTap(engine::Ref*, unsigned) {
    // The accept may come after the grid was rebuilt: it keeps the item until it is dropped.
    engine::CallFunc* accept =
        engine::CallFunc::create([keep = engine::RefPtr<BuyCoinByUSDItem>(this)] { keep->doBuyG(); });
    CustomDialog::startDialog(nullptr, accept, "NOTIFY_TITLE", "CONFIRM_QUICK_FINISH", true);
    // The question and the accept label are set on the box that startDialog has just opened, so
    // this must follow that call.
    if (CustomDialog* box = CustomDialog::getCurInstance()) {
        box->setText(question(data.g));
        box->setAcceptLabel(localizedText("YES"));
    }
}

void BuyCoinByUSDItem::doBuyG() { buyStoreProduct(data.productId, data.g); }

bool BuyCoinByUSDGUI::init() {
    if (!engine::Node::init()) return false;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!root) return true; // an empty grid
    addChild(root);
    if (CustomExt::UIWidget* scroll = layout_widgets::find(root, "scr_buy_g")) {
        setContentSize(scroll->getSize());
        // Shifts the layout so that the scroll view's position falls on this node's origin. With
        // the size taken from the scroll view too, the centre anchor refers to the grid and not to
        // the whole layout.
        root->setPosition(engine::Vec2(-scroll->getPosition().x, -scroll->getPosition().y));
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return true;
}

void BuyCoinByUSDGUI::setData(const std::vector<BuyCoinByUSDObject>& list) { products = list; }

void BuyCoinByUSDGUI::update() {
    for (BuyCoinByUSDItem* old : items) old->removeFromParentAndCleanup(true);
    // The list holds plain pointers that don't keep the items alive, so it is emptied together
    // with their removal.
    items.clear();
    auto* scroll = dynamic_cast<CustomExt::UIScrollView*>(root ? layout_widgets::find(root, "scr_buy_g") : nullptr);
    engine::Node* holder = scroll ? scroll->getRenderer() : this;
    const float height = scroll ? scroll->getSize().height : getContentSize().height;
    const float border = static_cast<float>(BORDER_SIZE);
    // A scale of 0.6 or less closes the columns up; the rows keep their borders.
    const float gap = MapMgr::scale > kSmallScreen ? 2 * border : 0.f;
    for (size_t i = 0; i < products.size(); ++i) {
        BuyCoinByUSDItem* item = BuyCoinByUSDItem::create();
        item->setData(products[i]);
        const engine::Size size = item->getContentSize();
        // Rows fill from left to right and run down from the top. With a height of 400, items 100
        // high and a border of 5, the first row stands at y 290 and the second at 180.
        item->setPosition(engine::Vec2((i % payment_grid::kColumns) * (size.width + gap),
                                       height - (size.height + 2 * border) * (i / payment_grid::kColumns + 1)));
        holder->addChild(item);
        items.push_back(item);
    }
}
